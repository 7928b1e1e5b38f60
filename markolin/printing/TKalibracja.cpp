#include "printing/TKalibracja.h"

#include <QLocale>

#include <cmath>

namespace {

double DoKroku(double wartosc, double krok)
{
    return std::round(wartosc / krok) * krok;
}

// Ranges are checked with a little room: a value read back from text may be off in its last bit.
constexpr double Luz = 1e-9;

} // namespace

QTransform TKalibracja::NaUrzadzenie(double pikseliNaMmX, double pikseliNaMmY) const
{
    return QTransform(skalaX / 100, 0, 0, skalaY / 100, przesuniecieX * pikseliNaMmX, przesuniecieY * pikseliNaMmY);
}

bool PrzesuniecieWZakresie(double mm)
{
    return mm >= TKalibracja::NajmniejszePrzesuniecie - Luz && mm <= TKalibracja::NajwiekszePrzesuniecie + Luz;
}

bool SkalaWZakresie(double procent)
{
    return procent >= TKalibracja::NajmniejszaSkala - Luz && procent <= TKalibracja::NajwiekszaSkala + Luz;
}

double ZaokraglijPrzesuniecie(double mm)
{
    return DoKroku(mm, TKalibracja::KrokPrzesuniecia);
}

double ZaokraglijSkale(double procent)
{
    return DoKroku(procent, TKalibracja::KrokSkali);
}

QString ZakresPrzesuniecia(const QLocale& locale)
{
    return QStringLiteral("%1 .. %2 mm")
        .arg(locale.toString(TKalibracja::NajmniejszePrzesuniecie), locale.toString(TKalibracja::NajwiekszePrzesuniecie));
}

QString ZakresSkali(const QLocale& locale)
{
    return QStringLiteral("%1 .. %2 %")
        .arg(locale.toString(TKalibracja::NajmniejszaSkala), locale.toString(TKalibracja::NajwiekszaSkala));
}
