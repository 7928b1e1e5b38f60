#include "dialogs/Podpowiedz.h"

#include <algorithm>

int CzasZamknieciaPodpowiedzi(int czas, const QString& tekst)
{
    if (czas > 0)
        return czas;
    if (czas == CzasPodpowiedzi::WedlugTekstu)
        return std::max(1, int(std::min<qsizetype>(tekst.size(), 1'000'000)) * CzasPodpowiedzi::MsNaZnak);
    return 0;
}

namespace {

// The start of a span of `dlugosc` placed at `poczatek`, kept within [od, od + zakres) as far as
// it fits; a span longer than the range starts at its beginning.
int WZakresie(int poczatek, int dlugosc, int od, int zakres)
{
    return std::max(od, std::min(poczatek, od + zakres - dlugosc));
}

} // namespace

QPoint PolozeniePodpowiedzi(QPoint punkt, QSize okno, const QRect& ekran, bool srodek)
{
    if (srodek)
        return {ekran.x() + (ekran.width() - okno.width()) / 2, ekran.y() + (ekran.height() - okno.height()) / 2};
    // The note's own edge decides, not the point's: a note just left of the right edge would
    // otherwise hang its close button off the screen.
    return {WZakresie(punkt.x() + 10, okno.width(), ekran.x(), ekran.width()),
            WZakresie(punkt.y() + 20, okno.height(), ekran.y(), ekran.height())};
}
