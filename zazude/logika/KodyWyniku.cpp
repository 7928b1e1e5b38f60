/*
 * Maps a result code to its Polish message for the error window. The table is indexed directly by
 * the code, so entry 0 is the empty text.
 */
#include "logika/KodyWyniku.h"

#include <array>

namespace KodWyniku {

QString Komunikat(int kod)
{
    static const std::array<const char16_t*, 17> teksty = {
        u"",
        u"Nie można otworzyć portu COM!",
        u"Transmisja przerwana!\n(Naciśnięto ESC na komputerze?)",
        u"Zły kierunek transmisji???",
        u"Kolektor zakończył transmisję!\n(Naciśnięto ESC na kolektorze?)",
        u"Przekroczono ilość prób nawiązania łączności???",
        u"Nie można utworzyć/otworzyć pliku!",
        u"Transmisja przerwana (utrata synchronizacji)!",
        u"Nieudany zapis do pliku lub odczyt z pliku!",
        u"Nieudana inicjalizacja portu COM (nieprawidłowa szybkość?)!",
        u"Nieudana inicjalizacja urządzenia IR (doku 80xx/83xx/85xx lub IR7xx)!",
        u"Nieznany lub nieprawidłowy parametr\nw \"linii komend\"!",
        u"Przekroczony czas oczekiwania!",
        u"Plik jest zbyt duży by mógł zmieścić się\nw pamięci kolektora!",
        u"Za mało wolnego miejsca na dysku by odebrać plik z kolektora!",
        u"Plik wysyłany do kolektora ma nieprawidłowy format!",
        u"Inny błąd???",
    };
    return QString::fromUtf16(teksty[kod >= 1 && kod <= 16 ? kod : 16]);
}

} // namespace KodWyniku
