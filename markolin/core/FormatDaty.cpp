#include "core/FormatDaty.h"

#include <cstdlib>

namespace {

QString DwieCyfry(int liczba)
{
    return QString::number(liczba).rightJustified(2, u'0');
}

QString Liczba(int liczba, qsizetype dlugosc)
{
    return dlugosc == 1 ? QString::number(liczba) : DwieCyfry(liczba);
}

QString Rok(int rok, qsizetype dlugosc)
{
    return dlugosc <= 2 ? DwieCyfry(std::abs(rok) % 100) : QString::number(rok).rightJustified(4, u'0');
}

// Names in the nominative ("grudzień", not "grudnia"): the element shows the month on its own.
QString Miesiac(int miesiac, qsizetype dlugosc, const QLocale& locale)
{
    if (dlugosc <= 2)
        return Liczba(miesiac, dlugosc);
    return locale.standaloneMonthName(miesiac, dlugosc == 3 ? QLocale::ShortFormat : QLocale::LongFormat);
}

QString Dzien(const QDate& data, qsizetype dlugosc, const QLocale& locale)
{
    if (dlugosc <= 2)
        return Liczba(data.day(), dlugosc);
    return locale.standaloneDayName(data.dayOfWeek(), dlugosc == 3 ? QLocale::ShortFormat : QLocale::LongFormat);
}

// One run of a pattern letter (already lower case); `poGodzinie` makes "m"/"mm" minutes.
QString Pole(char16_t litera, qsizetype dlugosc, bool poGodzinie, const QDateTime& kiedy, const QLocale& locale)
{
    const QDate data = kiedy.date();
    const QTime czas = kiedy.time();
    switch (litera) {
    case u'y':
        return Rok(data.year(), dlugosc);
    case u'm':
        return poGodzinie && dlugosc <= 2 ? Liczba(czas.minute(), dlugosc) : Miesiac(data.month(), dlugosc, locale);
    case u'd':
        return Dzien(data, dlugosc, locale);
    case u'h':
        return Liczba(czas.hour(), dlugosc);
    case u'n':
        return Liczba(czas.minute(), dlugosc);
    case u's':
        return Liczba(czas.second(), dlugosc);
    }
    return {};
}

// The pattern letter of a character, in lower case, or 0 when it is not one.
char16_t LiteraWzorca(QChar z)
{
    if (z.unicode() >= 0x80)
        return 0;
    const char16_t mala = z.toLower().unicode();
    return QStringView(u"ymdhns").contains(QChar(mala)) ? mala : 0;
}

// The locale's long time carries a time-zone letter ("HH:mm:ss t") that a label has no use for;
// it goes together with the blank before it.
QString CzasBezStrefy(const QString& format)
{
    QString wynik;
    for (qsizetype i = 0; i < format.size();) {
        if (format[i] == u'\'') {
            const qsizetype koniec = format.indexOf(u'\'', i + 1);
            const qsizetype dalej = koniec < 0 ? format.size() : koniec + 1;
            wynik += format.sliced(i, dalej - i);
            i = dalej;
        } else if (format[i] == u't') {
            while (i < format.size() && format[i] == u't')
                ++i;
            while (!wynik.isEmpty() && wynik.back().isSpace())
                wynik.chop(1);
        } else {
            wynik += format[i++];
        }
    }
    return wynik.trimmed();
}

} // namespace

QString FormatujDzien(const QDate& dzien, const QLocale& locale)
{
    return locale.toString(dzien, locale.dateFormat(QLocale::ShortFormat));
}

QString FormatujCzas(const QTime& czas, const QLocale& locale)
{
    return locale.toString(czas, CzasBezStrefy(locale.timeFormat(QLocale::LongFormat)));
}

namespace {

QString FormaDomyslna(const QDateTime& kiedy, const QLocale& locale)
{
    return FormatujDzien(kiedy.date(), locale) + u' ' + FormatujCzas(kiedy.time(), locale);
}

} // namespace

QString FormatujDate(const QString& wzorzec, const QDateTime& kiedy, const QLocale& locale)
{
    if (!kiedy.isValid())
        return {};
    if (wzorzec.isEmpty())
        return FormaDomyslna(kiedy, locale);

    QString wynik;
    bool poGodzinie = false;
    for (qsizetype i = 0; i < wzorzec.size();) {
        const QChar z = wzorzec[i];
        if (z == u'"' || z == u'\'') {
            // Quoted text is copied and keeps an hour's minutes together ("hh\" h \"mm").
            const qsizetype zamkniecie = wzorzec.indexOf(z, i + 1);
            const qsizetype koniecTresci = zamkniecie < 0 ? wzorzec.size() : zamkniecie;
            wynik += wzorzec.sliced(i + 1, koniecTresci - i - 1);
            i = koniecTresci + 1;
            continue;
        }
        const char16_t litera = LiteraWzorca(z);
        if (litera == 0) {
            // Other letters are copied but part an hour from its minutes.
            poGodzinie = poGodzinie && !z.isLetter();
            wynik += z;
            ++i;
            continue;
        }
        qsizetype dlugosc = 1;
        while (i + dlugosc < wzorzec.size() && LiteraWzorca(wzorzec[i + dlugosc]) == litera)
            ++dlugosc;
        wynik += Pole(litera, dlugosc, poGodzinie, kiedy, locale);
        poGodzinie = litera == u'h';
        i += dlugosc;
    }
    return wynik;
}
