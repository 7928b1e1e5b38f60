#include "core/Pomocnicze.h"

#include <QLocale>

#include <cfenv>
#include <cmath>

std::optional<double> TekstNaLiczbe(const QString& tekst)
{
    QString liczba;
    for (const QChar c : tekst) {
        if (c.isDigit() && c.unicode() < 0x80)
            liczba += c;
        else if (c == u',' || c == u'.')
            liczba += u'.';
        else if (c == u'-')
            liczba += c;
    }
    bool ok = false;
    const double wartosc = QLocale::c().toDouble(liczba, &ok);
    if (!ok)
        return std::nullopt;
    return wartosc;
}

double TekstNaLiczbeZero(const QString& tekst)
{
    return TekstNaLiczbe(tekst).value_or(0.0);
}

std::optional<int> TekstNaCalkowita(const QString& tekst)
{
    bool ok = false;
    const int wartosc = tekst.toInt(&ok, 10);
    if (!ok)
        return std::nullopt;
    return wartosc;
}

QString ObetnijDoSpacji(const QString& tekst)
{
    const qsizetype spacja = tekst.indexOf(u' ');
    return spacja < 0 ? tekst : tekst.left(spacja);
}

QString KopiaBezZer(const QString& tekst, int od, int ile)
{
    const int start = std::max(od, 1) - 1;
    if (ile <= 0 || start >= tekst.size())
        return {};
    QString wycinek = tekst.mid(start, ile);
    qsizetype zera = 0;
    while (zera < wycinek.size() && wycinek[zera] == u'0')
        ++zera;
    return wycinek.mid(zera);
}

int PozycjaZnaku(QChar znak, const QString& tekst, int n)
{
    int licznik = 0;
    for (qsizetype i = 0; i < tekst.size(); ++i)
        if (tekst[i] == znak && ++licznik == n)
            return int(i) + 1;
    return -1;
}

double ZaokraglijDoParzystej(double wartosc)
{
    // nearbyint follows the current rounding mode; the program never changes it from
    // round-to-nearest-even, and this makes sure of it.
    Q_ASSERT(std::fegetround() == FE_TONEAREST);
    return std::nearbyint(wartosc);
}

double ZaokraglijDoGroszy(double cena)
{
    return ZaokraglijDoParzystej(cena * 100.0) / 100.0;
}

ZloteIGrosze RozdzielCene(double cena)
{
    // A price divided by a zero euro rate is infinite: it has no grosze; nor has a double from
    // 2^52 on, which is always a whole number.
    if (!std::isfinite(cena) || std::fabs(cena) >= 0x1p52)
        return {.zlote = std::trunc(cena), .grosze = 0.0};
    // Whole grosze, then whole złote towards zero, without leaving doubles: a cast to an integer
    // type is undefined for values beyond its range. Splitting the rounded value keeps the two
    // parts of one price: the złote of 9.9953 are those of 10.00, as its grosze are.
    const double grosze = ZaokraglijDoParzystej(cena * 100.0);
    const double reszta = std::fmod(grosze, 100.0);
    return {.zlote = (grosze - reszta) / 100.0, .grosze = reszta};
}

double CzescGroszowa(double cena)
{
    return RozdzielCene(cena).grosze;
}
