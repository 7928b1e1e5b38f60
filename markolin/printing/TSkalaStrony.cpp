#include "printing/TSkalaStrony.h"

#include "core/Pomocnicze.h"

#include <algorithm>
#include <limits>

namespace {

// Out-of-range values are held at the ends of int instead of overflowing.
int NaCalkowita(double wartosc)
{
    constexpr double najmniejsza = std::numeric_limits<int>::min();
    constexpr double najwieksza = std::numeric_limits<int>::max();
    return int(std::clamp(ZaokraglijDoParzystej(wartosc), najmniejsza, najwieksza));
}

double Skala(int piksele, double milimetry)
{
    return milimetry == 0 ? 0.0 : piksele / milimetry;
}

int Podziel(int piksele, double zoom)
{
    return zoom > 0 ? NaCalkowita(piksele / zoom) : 0;
}

} // namespace

int TSkalaStrony::NaPikseleX(int v) const
{
    return NaCalkowita(v * 0.1 * skalaX);
}

int TSkalaStrony::NaPikseleY(int v) const
{
    return NaCalkowita(v * 0.1 * skalaY);
}

TSkalaStrony ObliczStaleDrukarki(QSize stronaPx, QSizeF papierMm, double dpiKropek)
{
    return {.stronaPx = stronaPx,
            .papierMm = papierMm,
            .skalaX = Skala(stronaPx.width(), papierMm.width()),
            .skalaY = Skala(stronaPx.height(), papierMm.height()),
            .dpiKropek = dpiKropek};
}

TSkalaStrony ObliczStalePodgladu(QSize stronaDrukarkiPx, double zoom, double dpiKropekDrukarki)
{
    const QSizeF a4(210, 296);
    const QSize strona(Podziel(stronaDrukarkiPx.width(), zoom), Podziel(stronaDrukarkiPx.height(), zoom));
    const double dpiKropek =
        dpiKropekDrukarki > 0 ? dpiKropekDrukarki : ObliczStaleDrukarki(stronaDrukarkiPx, a4).DpiX();
    return ObliczStaleDrukarki(strona, a4, dpiKropek);
}

double ZoomCalejStrony(QSize stronaDrukarkiPx, QSize obszarPx)
{
    if (stronaDrukarkiPx.isEmpty() || obszarPx.isEmpty())
        return 0;
    return std::max(double(stronaDrukarkiPx.width()) / obszarPx.width(),
                    double(stronaDrukarkiPx.height()) / obszarPx.height());
}
