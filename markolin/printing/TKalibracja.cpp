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

struct Prosta {
    double a = 0; // measured = a + b * nominal
    double b = 0;
};

// Least squares over the pairs (nominal, measured); none for fewer than two distinct nominals.
std::optional<Prosta> Dopasuj(const QList<QPointF>& pary)
{
    if (pary.size() < 2)
        return std::nullopt;
    const double n = double(pary.size());
    double sn = 0, sm = 0;
    for (const QPointF& p : pary) {
        sn += p.x();
        sm += p.y();
    }
    const double srN = sn / n, srM = sm / n;
    double kow = 0, war = 0;
    for (const QPointF& p : pary) {
        kow += (p.x() - srN) * (p.y() - srM);
        war += (p.x() - srN) * (p.x() - srN);
    }
    if (war < 1e-9)
        return std::nullopt;
    const double b = kow / war;
    return Prosta{srM - b * srN, b};
}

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

std::optional<TKalibracja> ObliczKalibracje(const QList<PomiarZnaku>& pomiary)
{
    QList<QPointF> osX, osY;
    for (const PomiarZnaku& p : pomiary) {
        osX.append({p.nominalny.x(), p.zmierzony.x()});
        osY.append({p.nominalny.y(), p.zmierzony.y()});
    }
    const std::optional<Prosta> x = Dopasuj(osX);
    const std::optional<Prosta> y = Dopasuj(osY);
    if (!x || !y || x->b <= 0 || y->b <= 0)
        return std::nullopt;
    return TKalibracja{.przesuniecieX = ZaokraglijPrzesuniecie(-x->a / x->b),
                       .przesuniecieY = ZaokraglijPrzesuniecie(-y->a / y->b),
                       .skalaX = ZaokraglijSkale(100 / x->b),
                       .skalaY = ZaokraglijSkale(100 / y->b)};
}

bool KalibracjaWZakresie(const TKalibracja& k)
{
    return PrzesuniecieWZakresie(k.przesuniecieX) && PrzesuniecieWZakresie(k.przesuniecieY)
           && SkalaWZakresie(k.skalaX) && SkalaWZakresie(k.skalaY);
}
