// The price checkers' exchange files in SYS600: the same bytes as Konfig.txt (the checkers),
// Raport.txt (a tool's result) and a prepared TowOut file (its items counted). The first checker
// of Konfig.txt is then reset as the transmission window resets one: all its slots to be cleared.
#include "Wspolne.h"

#include "core/TBazaRejestru.h"
#include "devices/Sprawdzarki.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* dane, std::size_t rozmiar)
{
    Fuzz::Program& p = Fuzz::Program::Jeden();
    Fuzz::WyczyscKomunikaty();
    const QByteArray bajty = Fuzz::Bajty(dane, rozmiar);
    p.Zapisz(QStringLiteral("SYS600/Konfig.txt"), bajty);
    p.Zapisz(QStringLiteral("SYS600/Raport.txt"), bajty);
    p.Zapisz(QStringLiteral("SYS600/TowOut1.txt"), bajty);

    const std::optional<QStringList> konfig = Sprawdzarki::CzytajKonfig(p.srodowisko);
    Fuzz::Sprawdz(konfig.has_value(), "odczyt Konfig.txt");
    for (const QString& linia : *konfig)
        (void)Sprawdzarki::CzytajKonfigSprawdzarki(linia);
    // The window resets one checker at a time: the first.
    if (!konfig->isEmpty()) {
        static const TBazaRejestru rejestr;
        const Sprawdzarki::TSprawdzarka pierwsza = Sprawdzarki::CzytajKonfigSprawdzarki(konfig->first());
        (void)Sprawdzarki::PrzygotujTowKas(p.srodowisko, pierwsza.Numer, true, pierwsza.LiczbaMiejsc, rejestr);
    }
    Fuzz::Sprawdz(Sprawdzarki::CzytajRaport(p.srodowisko).has_value(), "odczyt Raport.txt");
    Fuzz::Sprawdz(Sprawdzarki::PoliczPozycje(p.srodowisko, p.Plik(QStringLiteral("SYS600/TowOut1.txt"))) >= 0,
                  "liczba pozycji");
    return 0;
}
