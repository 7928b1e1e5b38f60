#include "printing/UstawieniaDrukarek.h"

#include "core/Dziennik.h"
#include "core/KatalogProgramu.h"

#include <QLocale>
#include <QSettings>

namespace {

QString KluczNastepnejWolnej(const QString& drukarka, int numerKroju)
{
    return drukarka + QStringLiteral("/NastepnaWolnaKroju%1").arg(numerKroju);
}

// One value of a printer's calibration in the file: its key and its range.
struct WartoscKalibracji {
    const char* klucz;
    double TKalibracja::*pole;
    bool (*wZakresie)(double);
    QString (*zakres)(const QLocale&);
};

const WartoscKalibracji WartosciKalibracji[] = {
    {"PrzesuniecieX", &TKalibracja::przesuniecieX, PrzesuniecieWZakresie, ZakresPrzesuniecia},
    {"PrzesuniecieY", &TKalibracja::przesuniecieY, PrzesuniecieWZakresie, ZakresPrzesuniecia},
    {"SkalaX", &TKalibracja::skalaX, SkalaWZakresie, ZakresSkali},
    {"SkalaY", &TKalibracja::skalaY, SkalaWZakresie, ZakresSkali},
};

QString KluczSchematu(const QString& schemat)
{
    return QStringLiteral("Schematy/") + schemat.toLower();
}

QString Klucz(const QString& drukarka, const char* nazwa)
{
    return drukarka + u'/' + QLatin1String(nazwa);
}

} // namespace

UstawieniaDrukarek::UstawieniaDrukarek(const KatalogProgramu& katalog)
    : plik_(katalog.Plik(NazwaPliku))
{
}

int UstawieniaDrukarek::NastepnaWolna(const QString& drukarka, int numerKroju, int naKartce) const
{
    const QSettings ini(plik_, QSettings::IniFormat);
    bool ok = false;
    const int pozycja = ini.value(KluczNastepnejWolnej(drukarka, numerKroju)).toInt(&ok);
    return ok && pozycja >= 1 && pozycja <= naKartce ? pozycja : 1;
}

bool UstawieniaDrukarek::ZapiszNastepnaWolna(const QString& drukarka, int numerKroju, int pozycja)
{
    QSettings ini(plik_, QSettings::IniFormat);
    ini.setValue(KluczNastepnejWolnej(drukarka, numerKroju), pozycja);
    ini.sync();
    return ini.status() == QSettings::NoError;
}

bool UstawieniaDrukarek::OdNastepnejWolnej(const QString& schemat) const
{
    return QSettings(plik_, QSettings::IniFormat).value(KluczSchematu(schemat)).toString() == u"dalej";
}

bool UstawieniaDrukarek::ZapiszOdNastepnejWolnej(const QString& schemat, bool dalej)
{
    QSettings ini(plik_, QSettings::IniFormat);
    if (dalej)
        ini.setValue(KluczSchematu(schemat), QStringLiteral("dalej"));
    else
        ini.remove(KluczSchematu(schemat));
    ini.sync();
    return ini.status() == QSettings::NoError;
}

TKalibracja UstawieniaDrukarek::Kalibracja(const QString& drukarka, TDziennik& dziennik) const
{
    const QSettings ini(plik_, QSettings::IniFormat);
    TKalibracja kalibracja;
    for (const WartoscKalibracji& w : WartosciKalibracji) {
        const QVariant zapisana = ini.value(Klucz(drukarka, w.klucz));
        if (!zapisana.isValid())
            continue;
        bool ok = false;
        const double wartosc = zapisana.toString().toDouble(&ok);
        if (ok && w.wZakresie(wartosc))
            kalibracja.*w.pole = wartosc;
        else
            dziennik.DopiszLog(QStringLiteral("%1: pominięto [%2] %3=%4, to nie jest liczba z zakresu %5")
                                   .arg(NazwaPliku, drukarka, QLatin1String(w.klucz), zapisana.toStringList().join(u','),
                                        w.zakres(QLocale::c())));
    }
    return kalibracja;
}

bool UstawieniaDrukarek::ZapiszKalibracje(const QString& drukarka, const TKalibracja& kalibracja)
{
    QSettings ini(plik_, QSettings::IniFormat);
    for (const WartoscKalibracji& w : WartosciKalibracji)
        ini.setValue(Klucz(drukarka, w.klucz), QString::number(kalibracja.*w.pole, 'f', 2));
    ini.sync();
    return ini.status() == QSettings::NoError;
}
