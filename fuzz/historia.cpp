// A history file (Store<n>.plu): the header and the product records, read into the product
// table, written back record by record and read again; the picker's list of names read from the
// same file must be the names the table got.
#include "Wspolne.h"

#include "core/Historia.h"
#include "core/SpisHistorii.h"
#include "core/TBazaPLU.h"

#include <QBuffer>

namespace {

bool Czytaj(const QByteArray& bajty, TBazaPLU& produkty)
{
    Fuzz::Program& p = Fuzz::Program::Jeden();
    QBuffer plik;
    plik.setData(bajty);
    plik.open(QIODevice::ReadOnly);
    return CzytajHistorie(p.srodowisko, plik, QStringLiteral("Store1.plu"), produkty);
}

QByteArray Zapisz(const TBazaPLU& produkty)
{
    QByteArray bajty = Historia::Naglowek(false);
    for (int i = 1; i <= produkty.LiczbaPLU; ++i)
        bajty += Historia::RekordProduktu(produkty[i]);
    return bajty;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* dane, std::size_t rozmiar)
{
    // The table holds 30000 products: made once, as the program makes it once.
    static TBazaPLU produkty;
    static TBazaPLU drugie;
    Fuzz::WyczyscKomunikaty();
    const QByteArray bajty = Fuzz::Bajty(dane, rozmiar);
    if (!Czytaj(bajty, produkty)) {
        Fuzz::Sprawdz(!Fuzz::Program::Jeden().komunikaty.pokazane.isEmpty(), "odrzucona historia zgłoszona");
        return 0;
    }
    const QByteArray zapisane = Zapisz(produkty);
    Fuzz::Sprawdz(Czytaj(zapisane, drugie) && drugie.LiczbaPLU == produkty.LiczbaPLU, "odczyt zapisanej historii");
    Fuzz::Sprawdz(Zapisz(drugie) == zapisane, "historia po zapisie i odczycie");

    Fuzz::Program::Jeden().Zapisz(QStringLiteral("Store1.plu"), bajty);
    const QStringList nazwy = CzytajNazwyHistorii(Fuzz::Program::Jeden().Plik(QStringLiteral("Store1.plu")));
    Fuzz::Sprawdz(nazwy.size() == produkty.LiczbaPLU, "liczba nazw w wyborze historii");
    for (int i = 1; i <= produkty.LiczbaPLU; ++i)
        Fuzz::Sprawdz(nazwy[i - 1] == produkty[i].Nazwa, "nazwa w wyborze historii");
    return 0;
}
