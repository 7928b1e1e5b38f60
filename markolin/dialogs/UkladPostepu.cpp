#include "dialogs/UkladPostepu.h"

#include <algorithm>

int SzerokoscNapisuPostepu(int szerokoscTekstu)
{
    return std::min(szerokoscTekstu, UkladPostepu::NajszerszyNapis);
}

UkladPostepu UlozPostep(QSize napis, QSize krok, bool ikona)
{
    constexpr int Margines = 15;
    UkladPostepu u;
    u.napis = QRect(QPoint(ikona ? 50 : Margines, 23), napis);
    // A short text keeps the window at its usual width; a longer one gets 60 pixels beside it.
    const int szerokosc = napis.width() <= 290 ? 340 : napis.width() + 60;
    u.klient.setWidth(std::max(szerokosc, krok.width() + 2 * Margines));
    const int wnetrze = u.klient.width() - 2 * Margines;
    u.pasek = QRect(Margines, napis.height() + 40, wnetrze, 15);
    u.krok = QRect(Margines, napis.height() + 60, wnetrze, krok.height());
    u.klient.setHeight(std::max(napis.height() + 80, u.krok.bottom() + 1 + 5));
    return u;
}
