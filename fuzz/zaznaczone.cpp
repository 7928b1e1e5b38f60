// A selection file (.zaz): its counts given to a small product table by either key, the marked
// products written back and read again into a cleared table: every count must come back.
#include "Wspolne.h"

#include "core/TBazaPLU.h"
#include "core/Zaznaczone.h"

#include <QBuffer>

namespace {

// Products whose codes the corpus's files name, and codes with Polish letters and blanks.
TBazaPLU Produkty()
{
    TBazaPLU produkty;
    const QStringList kody = {QStringLiteral("1"), QStringLiteral("ABC"), QStringLiteral("Żółw 12"),
                              QStringLiteral("5901234123457"), QStringLiteral("28000012"),
                              QString(50, u'Ł'), QStringLiteral(" ")};
    for (const QString& kod : kody) {
        tPLU p;
        p.Nazwa = QStringLiteral("Towar ") + kod;
        p.Kod = kod;
        p.KodPaskowy = kod;
        produkty.Dodaj(p);
    }
    return produkty;
}

void WyczyscIlosci(TBazaPLU& produkty)
{
    for (int i = 1; i <= produkty.LiczbaPLU; ++i)
        produkty[i].IloscDoDruku = 0;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* dane, std::size_t rozmiar)
{
    if (rozmiar < 1)
        return 0;
    Fuzz::Program& p = Fuzz::Program::Jeden();
    Fuzz::WyczyscKomunikaty();
    static TBazaPLU produkty = Produkty();
    const RodzajKlucza rodzaj = dane[0] % 2 ? RodzajKlucza::KodPaskowy : RodzajKlucza::Kod;
    WyczyscIlosci(produkty);

    p.Zapisz(QStringLiteral("Fuzz.zaz"), Fuzz::Bajty(dane + 1, rozmiar - 1));
    Fuzz::Sprawdz(WczytajZaznaczone(p.srodowisko, p.Plik(QStringLiteral("Fuzz.zaz")), produkty, rodzaj),
                  "odczyt pliku zaznaczonych");
    QList<std::uint16_t> ilosci;
    for (int i = 1; i <= produkty.LiczbaPLU; ++i)
        ilosci.append(produkty[i].IloscDoDruku);

    Fuzz::Sprawdz(ZapiszZaznaczone(p.srodowisko, p.Plik(QStringLiteral("Zapisany.zaz")), produkty, rodzaj),
                  "zapis pliku zaznaczonych");
    WyczyscIlosci(produkty);
    Fuzz::Sprawdz(WczytajZaznaczone(p.srodowisko, p.Plik(QStringLiteral("Zapisany.zaz")), produkty, rodzaj),
                  "odczyt zapisanego pliku");
    for (int i = 1; i <= produkty.LiczbaPLU; ++i)
        Fuzz::Sprawdz(produkty[i].IloscDoDruku == ilosci[i - 1], "ilość po zapisie i odczycie");
    return 0;
}
