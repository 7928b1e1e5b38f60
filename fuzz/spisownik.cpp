// The stocktaking collector's read-out, Spisownik\KavlaroGui\Odczytane.txt: the file read into
// lines and walked as the read-out walks it, codes known or not by a rule of their own.
#include "Wspolne.h"

#include "devices/DodawanieOdczytu.h"
#include "devices/OdczytSpisownika.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* dane, std::size_t rozmiar)
{
    Fuzz::Program& p = Fuzz::Program::Jeden();
    p.Zapisz(QStringLiteral("Spisownik/KavlaroGui/Odczytane.txt"), Fuzz::Bajty(dane, rozmiar));
    const Spisownik::LinieOdczytu plik = Spisownik::CzytajPlikOdczytu(p.srodowisko.katalog);
    Fuzz::Sprawdz(plik.linie.has_value(), "odczyt pliku spisownika");

    int dodane = 0;
    const auto dodaj = [&dodane](const QString& kod, int ilosc) -> std::optional<QString> {
        Fuzz::Sprawdz(ilosc >= 0 && ilosc <= 65535, "ilość w zakresie liczby etykiet");
        if (qHash(kod) % 2)
            return std::nullopt;
        ++dodane;
        return QStringLiteral("Towar ") + kod;
    };
    const Spisownik::WynikAnalizy wynik = Spisownik::AnalizujOdczyt(*plik.linie, dodaj);
    Fuzz::Sprawdz(wynik.raport.size() + dodane <= plik.linie->size(), "nie więcej pozycji niż linii");
    for (const QString& linia : *plik.linie) {
        if (const auto odczyt = Spisownik::CzytajLinie(linia))
            Fuzz::Sprawdz(linia.size() == Spisownik::DlugoscLinii, "tylko linie 42 znaków");
    }
    return 0;
}
