#include "layouts/MyszKroju.h"

#include "core/Pomocnicze.h"

#include <algorithm>
#include <cmath>

namespace {

constexpr int Tolerancja = 5; // 0.5 mm either side of an edge

int R(double v)
{
    const double r = ZaokraglijDoParzystej(v);
    return std::isfinite(r) ? int(std::clamp(r, -1e9, 1e9)) : 0;
}

} // namespace

TrybCiagniecia StrefaMyszy(const ProstokatElementu& e, QPoint mysz, double skala)
{
    if (skala <= 0)
        return TrybCiagniecia::Brak;
    const int mx = R(mysz.x() / skala);
    const int my = R(mysz.y() / skala);
    // Wide: a layout from a file may hold any numbers.
    const qint64 prawa = qint64(e.x) + e.dlugosc;
    const qint64 dol = qint64(e.y) + e.wysokosc;
    TrybCiagniecia tryb = TrybCiagniecia::Brak;
    if (e.x < mx && mx < prawa - Tolerancja && e.y < my && my < dol)
        tryb = TrybCiagniecia::Przesun;
    if (prawa - Tolerancja < mx && mx < prawa + Tolerancja && e.y < my && my < dol)
        tryb = TrybCiagniecia::Dlugosc;
    if (e.x < mx && mx < prawa + Tolerancja && dol - Tolerancja < my && my < dol + Tolerancja)
        tryb = TrybCiagniecia::Wysokosc;
    return tryb;
}

void MyszKroju::Nacisnij(const ProstokatElementu& element, QPoint mysz, double skala)
{
    ostatni_ = mysz;
    tryb_ = StrefaMyszy(element, mysz, skala);
}

std::optional<KrokCiagniecia> MyszKroju::Ciagnij(QPoint mysz, double skala)
{
    if (tryb_ == TrybCiagniecia::Brak || mysz == ostatni_ || skala <= 0)
        return std::nullopt;
    const int dx = R((mysz.x() - ostatni_.x()) / skala);
    const int dy = R((mysz.y() - ostatni_.y()) / skala);
    ostatni_ = mysz;
    switch (tryb_) {
    case TrybCiagniecia::Przesun: return KrokCiagniecia{.x = dx, .y = dy};
    case TrybCiagniecia::Dlugosc: return KrokCiagniecia{.dlugosc = dx};
    case TrybCiagniecia::Wysokosc: return KrokCiagniecia{.wysokosc = dy};
    case TrybCiagniecia::Brak: break;
    }
    return std::nullopt;
}
