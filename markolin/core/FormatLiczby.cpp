#include "core/FormatLiczby.h"

#include <QStringList>

#include <algorithm>
#include <cmath>
#include <vector>

namespace {

enum class RodzajElementu { Tekst, CyfraCalkowita, ZnakDziesietny, CyfraUlamkowa, Grupowanie };

struct ElementWzorca {
    RodzajElementu rodzaj = RodzajElementu::Tekst;
    QString tekst;      // only for Tekst
    bool zero = false;  // a "0" place rather than a "#" place
};

// One section of a pattern, read once and then filled with the digits of a value.
struct SekcjaWzorca {
    std::vector<ElementWzorca> elementy;
    bool grupowanie = false;
    int miejscaCalkowite = 0;
    int minCalkowitych = 0;  // integer digits always shown: every place from the first "0" on
    int miejscaUlamkowe = 0;
    int minUlamkowych = 0;   // decimals always shown: every place up to the last "0"
};

// The rounded absolute value as decimal digits: no leading zeros in the integer part,
// exactly as many decimals as the section has places.
struct CyfryLiczby {
    QString calkowite;
    QString ulamkowe;

    [[nodiscard]] bool Zero() const
    {
        const auto zero = [](QChar c) { return c == u'0'; };
        return calkowite.isEmpty() && std::all_of(ulamkowe.begin(), ulamkowe.end(), zero);
    }
};

bool Cudzyslow(QChar z)
{
    return z == u'"' || z == u'\'';
}

// Index just past the quoted text that starts at `poczatek`; an unclosed quote runs to the end.
qsizetype KoniecCytatu(QStringView wzorzec, qsizetype poczatek)
{
    const qsizetype zamkniecie = wzorzec.indexOf(wzorzec[poczatek], poczatek + 1);
    return zamkniecie < 0 ? wzorzec.size() : zamkniecie + 1;
}

// The text between the quotes; an unclosed quote has no closing one to drop.
QStringView TrescCytatu(QStringView wzorzec, qsizetype poczatek, qsizetype koniec)
{
    const bool zamkniety = koniec - poczatek >= 2 && wzorzec[koniec - 1] == wzorzec[poczatek];
    return wzorzec.sliced(poczatek + 1, koniec - poczatek - (zamkniety ? 2 : 1));
}

// Sections split at ";" outside quotes; a fourth and later sections are ignored.
QStringList DzielNaSekcje(const QString& wzorzec)
{
    QStringList sekcje;
    qsizetype poczatek = 0;
    for (qsizetype i = 0; i < wzorzec.size();) {
        if (Cudzyslow(wzorzec[i])) {
            i = KoniecCytatu(wzorzec, i);
        } else if (wzorzec[i] == u';') {
            sekcje.append(wzorzec.mid(poczatek, i - poczatek));
            poczatek = ++i;
        } else {
            ++i;
        }
    }
    sekcje.append(wzorzec.mid(poczatek));
    return sekcje.mid(0, 3);
}

std::vector<ElementWzorca> DzielNaElementy(QStringView sekcja)
{
    std::vector<ElementWzorca> elementy;
    bool poZnakuDziesietnym = false;
    for (qsizetype i = 0; i < sekcja.size();) {
        const QChar z = sekcja[i];
        if (Cudzyslow(z)) {
            const qsizetype koniec = KoniecCytatu(sekcja, i);
            elementy.push_back({RodzajElementu::Tekst, TrescCytatu(sekcja, i, koniec).toString(), false});
            i = koniec;
            continue;
        }
        if (z == u'0' || z == u'#') {
            const auto rodzaj = poZnakuDziesietnym ? RodzajElementu::CyfraUlamkowa : RodzajElementu::CyfraCalkowita;
            elementy.push_back({rodzaj, {}, z == u'0'});
        } else if (z == u'.' && !poZnakuDziesietnym) {
            elementy.push_back({RodzajElementu::ZnakDziesietny, {}, false});
            poZnakuDziesietnym = true;
        } else if (z == u',' && !poZnakuDziesietnym) {
            elementy.push_back({RodzajElementu::Grupowanie, {}, false});
        } else {
            elementy.push_back({RodzajElementu::Tekst, QString(z), false});
        }
        ++i;
    }
    return elementy;
}

// A "," groups thousands only inside the integer digits ("#,##0"); before them ("Cena, 0")
// or after them ("0 zł, netto") it is the operator's text.
void RozstrzygnijPrzecinki(SekcjaWzorca& sekcja)
{
    auto& el = sekcja.elementy;
    const auto rodzaju = [](RodzajElementu rodzaj) {
        return [rodzaj](const ElementWzorca& e) { return e.rodzaj == rodzaj; };
    };
    const auto pierwsza = std::find_if(el.begin(), el.end(), rodzaju(RodzajElementu::CyfraCalkowita)) - el.begin();
    const auto znak = std::find_if(el.begin(), el.end(), rodzaju(RodzajElementu::ZnakDziesietny)) - el.begin();
    const auto poOstatniej = el.rend() - std::find_if(el.rbegin(), el.rend(), rodzaju(RodzajElementu::CyfraCalkowita));
    const auto koniec = znak < std::ssize(el) ? znak : poOstatniej;
    for (std::ptrdiff_t i = 0; i < std::ssize(el); ++i) {
        if (el[i].rodzaj != RodzajElementu::Grupowanie)
            continue;
        const bool wsrodCyfr = pierwsza < i && i < koniec;
        sekcja.grupowanie = sekcja.grupowanie || wsrodCyfr;
        el[i] = {RodzajElementu::Tekst, wsrodCyfr ? QString() : QStringLiteral(","), false};
    }
}

SekcjaWzorca CzytajSekcje(QStringView tekst)
{
    SekcjaWzorca sekcja{DzielNaElementy(tekst)};
    RozstrzygnijPrzecinki(sekcja);
    int pierwszeZero = -1;
    for (const auto& e : sekcja.elementy) {
        if (e.rodzaj == RodzajElementu::CyfraCalkowita) {
            if (e.zero && pierwszeZero < 0)
                pierwszeZero = sekcja.miejscaCalkowite;
            ++sekcja.miejscaCalkowite;
        } else if (e.rodzaj == RodzajElementu::CyfraUlamkowa) {
            ++sekcja.miejscaUlamkowe;
            if (e.zero)
                sekcja.minUlamkowych = sekcja.miejscaUlamkowe;
        }
    }
    sekcja.minCalkowitych = pierwszeZero < 0 ? 0 : sekcja.miejscaCalkowite - pierwszeZero;
    return sekcja;
}

// Adds one unit in the last decimal place, carrying into the integer part.
void DodajJednostke(CyfryLiczby& cyfry)
{
    for (QString* czesc : {&cyfry.ulamkowe, &cyfry.calkowite}) {
        for (auto i = czesc->size() - 1; i >= 0; --i) {
            if ((*czesc)[i] != u'9') {
                (*czesc)[i] = QChar((*czesc)[i].unicode() + 1);
                return;
            }
            (*czesc)[i] = u'0';
        }
    }
    cyfry.calkowite.prepend(u'1');
}

// Rounds on the 15-significant-digit decimal form, i.e. the number as the operator wrote it:
// 1.005 is stored as 1.00499999999999989..., which must still round up to 1.01.
CyfryLiczby Zaokraglij(double modul, int miejsca)
{
    const QString zapis = QString::number(modul, 'e', 14);  // d.dddddddddddddde+XX
    const auto e = zapis.indexOf(u'e');
    const QString cyfry = zapis.left(1) + zapis.mid(2, e - 2);
    const int przed = zapis.mid(e + 1).toInt() + 1;  // digits before the decimal point

    CyfryLiczby wynik;
    wynik.calkowite = przed > 0 ? cyfry.left(przed).leftJustified(przed, u'0') : QString();
    const QString ulamkowe = przed >= 0 ? cyfry.mid(przed) : QString(-przed, u'0') + cyfry;
    wynik.ulamkowe = ulamkowe.left(miejsca).leftJustified(miejsca, u'0');
    if (ulamkowe.size() > miejsca && ulamkowe[miejsca] >= u'5')
        DodajJednostke(wynik);
    qsizetype zera = 0;
    while (zera < wynik.calkowite.size() && wynik.calkowite[zera] == u'0')
        ++zera;
    wynik.calkowite.remove(0, zera);
    return wynik;
}

// Decimals shown: all "0" places, and "#" places up to the last significant digit.
int PokazaneUlamkowe(const SekcjaWzorca& sekcja, const QString& ulamkowe)
{
    auto znaczace = ulamkowe.size();
    while (znaczace > 0 && ulamkowe[znaczace - 1] == u'0')
        --znaczace;
    return std::max(sekcja.minUlamkowych, int(znaczace));
}

// Puts the digits into the places of the section. Integer digits fill the places from the
// right; those beyond the places all go to the first place ("#0" shows 1234 whole), or before
// the decimal point when the section has no integer places. The minus sign, when asked for,
// stands right before the number, after any leading text ("Cena: -5,00").
QString Wypelnij(const SekcjaWzorca& sekcja, const CyfryLiczby& cyfry, bool minus, const QLocale& locale)
{
    const QString calkowite = cyfry.calkowite.rightJustified(sekcja.minCalkowitych, u'0');
    const auto nadmiar = calkowite.size() - sekcja.miejscaCalkowite;
    const int ulamkoweDoPokazania = PokazaneUlamkowe(sekcja, cyfry.ulamkowe);

    QString wynik;
    qsizetype nastepna = 0;
    const auto pokazCalkowiteDo = [&](qsizetype ostatnia) {
        for (; nastepna <= ostatnia; ++nastepna) {
            wynik += calkowite[nastepna];
            const auto dalszych = calkowite.size() - 1 - nastepna;
            if (sekcja.grupowanie && dalszych > 0 && dalszych % 3 == 0)
                wynik += locale.groupSeparator();
        }
    };

    bool znakPokazany = !minus;
    int miejsce = 0;
    int ulamkowa = 0;
    for (const auto& e : sekcja.elementy) {
        if (e.rodzaj != RodzajElementu::Tekst && !znakPokazany) {
            wynik += u'-';
            znakPokazany = true;
        }
        switch (e.rodzaj) {
        case RodzajElementu::Tekst:
            wynik += e.tekst;
            break;
        case RodzajElementu::CyfraCalkowita:
            pokazCalkowiteDo(nadmiar + miejsce++);
            break;
        case RodzajElementu::ZnakDziesietny:
            pokazCalkowiteDo(calkowite.size() - 1);
            if (ulamkoweDoPokazania > 0)
                wynik += locale.decimalPoint();
            break;
        case RodzajElementu::CyfraUlamkowa:
            if (ulamkowa < ulamkoweDoPokazania)
                wynik += cyfry.ulamkowe[ulamkowa];
            ++ulamkowa;
            break;
        case RodzajElementu::Grupowanie:
            break;  // settled when the section was read
        }
    }
    if (!znakPokazany)
        wynik.prepend(u'-');
    return wynik;
}

// The locale's general form: up to 15 significant digits, no grouping, an exponent for very
// large or small values.
QString FormaOgolna(double wartosc, QLocale locale)
{
    locale.setNumberOptions(locale.numberOptions() | QLocale::OmitGroupSeparator);
    return locale.toString(wartosc, 'g', 15);
}

// A value that rounds to zero is shown by the zero section, else by the first, never signed.
QString FormatujZero(const QStringList& sekcje, const QLocale& locale)
{
    const QString& tekst = sekcje.size() == 3 && !sekcje[2].isEmpty() ? sekcje[2] : sekcje[0];
    if (tekst.isEmpty())
        return FormaOgolna(0.0, locale);
    const SekcjaWzorca sekcja = CzytajSekcje(tekst);
    return Wypelnij(sekcja, Zaokraglij(0.0, sekcja.miejscaUlamkowe), false, locale);
}

} // namespace

QString FormatujLiczbe(const QString& wzorzec, double wartosc, const QLocale& locale)
{
    if (!std::isfinite(wartosc))
        return FormaOgolna(wartosc, locale);
    const QStringList sekcje = DzielNaSekcje(wzorzec);
    const bool ujemna = wartosc < 0;
    // The negative section carries its own sign (brackets, say); an empty one falls back to the first.
    const bool sekcjaUjemnych = ujemna && sekcje.size() >= 2 && !sekcje[1].isEmpty();
    const QString& tekst = sekcjaUjemnych ? sekcje[1] : sekcje[0];
    if (tekst.isEmpty())
        return wartosc == 0 ? FormatujZero(sekcje, locale) : FormaOgolna(wartosc, locale);

    const SekcjaWzorca sekcja = CzytajSekcje(tekst);
    const CyfryLiczby cyfry = Zaokraglij(std::fabs(wartosc), sekcja.miejscaUlamkowe);
    if (cyfry.Zero())
        return FormatujZero(sekcje, locale);
    return Wypelnij(sekcja, cyfry, ujemna && !sekcjaUjemnych, locale);
}
