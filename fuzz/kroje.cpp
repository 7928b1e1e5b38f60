// The layouts: the store Schematy.cfg (first byte odd) or a .kri import (first byte even), read,
// written back and read again; every layout read is checked as the designer checks it.
#include "Wspolne.h"

#include "layouts/PlikiKrojow.h"
#include "layouts/SprawdzanieKroju.h"
#include "layouts/TBazaKrojow.h"

namespace {

// Every slot is checked, empty ones included; the results are discarded because only a fault
// matters.
void SprawdzKroje(const TBazaKrojow& baza)
{
    for (int n = 1; n <= TBazaKrojow::LiczbaKrojow; ++n) {
        (void)SprawdzArkusz(baza.Kroj(n));
        (void)baza.Aktywny(n);
    }
}

void Magazyn(const std::uint8_t* dane, std::size_t rozmiar)
{
    // The input is cut or zero-padded to the store's size, so every input gets past the reader's
    // size check.
    const TBazaKrojow baza = TBazaKrojow::ZBajtow(Fuzz::DoRozmiaru(dane, rozmiar, TBazaKrojow::Rozmiar));
    const QByteArray zapisane = baza.Bajty();
    Fuzz::Sprawdz(zapisane.size() == TBazaKrojow::Rozmiar, "rozmiar zapisanych krojów");
    // A written store must reproduce its own bytes after one more read.
    Fuzz::Sprawdz(TBazaKrojow::ZBajtow(zapisane).Bajty() == zapisane, "kroje po zapisie i odczycie");
    SprawdzKroje(baza);
    (void)baza.Nazwa(baza.Domyslny());
}

void Import(const std::uint8_t* dane, std::size_t rozmiar)
{
    Fuzz::Program& p = Fuzz::Program::Jeden();
    Fuzz::WyczyscKomunikaty();
    // Static, so imports land on slots left by earlier inputs rather than on a fresh store.
    static TBazaKrojow baza;
    // The slot, from 1 to LiczbaKrojow, is chosen from the input length, so different inputs reach
    // different slots.
    const int n = 1 + int(rozmiar % TBazaKrojow::LiczbaKrojow);
    // A snapshot taken to prove that a failed import leaves the slot as it was.
    const QByteArray przed = baza.Kroj(n).Bajty();
    p.Zapisz(QStringLiteral("Fuzz.kri"), Fuzz::Bajty(dane, rozmiar));
    const WynikImportu wynik = ImportSchematow(p.srodowisko, p.Plik(QStringLiteral("Fuzz.kri")), baza, n, nullptr);
    if (wynik != WynikImportu::Wczytany) {
        Fuzz::Sprawdz(baza.Kroj(n).Bajty() == przed, "nieudany import nie zmienia kroju");
        Fuzz::Sprawdz(!p.komunikaty.pokazane.isEmpty(), "nieudany import zgłoszony");
        return;
    }
    Fuzz::Sprawdz(bool(ExportSchematow(p.srodowisko, baza.Kroj(n), p.Plik(QStringLiteral("Zapisany.kri")))),
                  "eksport kroju");
    // The comparison uses the layout as imported, not the input's .kri bytes, which an export need
    // not reproduce.
    const QByteArray zapisany = baza.Kroj(n).Bajty();
    Fuzz::Sprawdz(ImportSchematow(p.srodowisko, p.Plik(QStringLiteral("Zapisany.kri")), baza, n, nullptr)
                      == WynikImportu::Wczytany,
                  "import wyeksportowanego kroju");
    Fuzz::Sprawdz(baza.Kroj(n).Bajty() == zapisany, "krój po eksporcie i imporcie");
    (void)SprawdzArkusz(baza.Kroj(n));
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* dane, std::size_t rozmiar)
{
    if (rozmiar < 1)
        return 0;
    // An odd first byte tests the store, an even one the import; the rest of the input is passed
    // on.
    if (dane[0] % 2)
        Magazyn(dane + 1, rozmiar - 1);
    else
        Import(dane + 1, rozmiar - 1);
    return 0;
}
