#include "okna/EkranOkna.h"

#include "okna/fLoad.h"

#include <QMetaObject>

template <typename F> void EkranOkna::WOknie(F&& dzialanie)
{
    QMetaObject::invokeMethod(okno_.data(), std::forward<F>(dzialanie), Qt::QueuedConnection);
}

void EkranOkna::Pokaz(const StanOkna& stan)
{
    WOknie([okno = okno_, stan] { okno->Pokaz(stan); });
}

void EkranOkna::PokazUstawienia(const ustawienia& u)
{
    WOknie([okno = okno_, u] { okno->PokazUstawienia(u); });
}

void EkranOkna::UstawPokazanie(SposobPokazania sposob, bool naWierzchu)
{
    WOknie([okno = okno_, sposob, naWierzchu] { okno->UstawPokazanie(sposob, naWierzchu); });
}

void EkranOkna::PokazPomoc(SposobKonca koniec)
{
    WOknie([okno = okno_, koniec] { okno->PokazPomoc(koniec); });
}

void EkranOkna::Zakoncz(int kod, SposobKonca koniec, int sekundy)
{
    WOknie([okno = okno_, kod, koniec, sekundy] { okno->Zakoncz(kod, koniec, sekundy); });
}
