#include "core/Historia.h"

#include "core/PolaRekordu.h"
#include "core/Srodowisko.h"
#include "core/TBazaPLU.h"

#include <QFile>
#include <QFileInfo>

namespace Historia {

namespace {

// One product's 416-byte record (the header record has the same layout); the bytes at 51..55,
// 209 and 414..415 are padding.
constexpr auto PolaProduktu = std::tuple{
    Pole{"Nazwa", 0, &tPLU::Nazwa, 50},
    Pole{"Cena1", 56, &tPLU::Cena1},
    Pole{"Cena2", 64, &tPLU::Cena2},
    Pole{"Cena3", 72, &tPLU::Cena3},
    Pole{"Cena4", 80, &tPLU::Cena4},
    Pole{"Kod", 88, &tPLU::Kod, 20},
    Pole{"KodPaskowy", 109, &tPLU::KodPaskowy, 20},
    Pole{"Jednostka", 130, &tPLU::Jednostka, 5},
    Pole{"JednostkaCala", 136, &tPLU::JednostkaCala, 5},
    Pole{"Grupa", 142, &tPLU::Grupa, 15},
    Pole{"RezerwaA", 158, &tPLU::RezerwaA},
    Pole{"Kroj", 159, &tPLU::Kroj},
    Pole{"StanMag", 160, &tPLU::StanMag},
    Pole{"Gramatura", 168, &tPLU::Gramatura},
    Pole{"IloscDoDruku", 176, &tPLU::IloscDoDruku},
    Pole{"Napis4", 178, &tPLU::Napis4, 25},
    Pole{"RezerwaB", 204, &tPLU::RezerwaB},
    Pole{"RezerwaC", 208, &tPLU::RezerwaC},
    Pole{"NumerDodatkowy", 210, &tPLU::NumerDodatkowy},
    Pole{"Opis1", 212, &tPLU::Opis1, 100},
    Pole{"Opis2", 313, &tPLU::Opis2, 100},
};
static_assert(PolaWRekordzie(PolaProduktu, RozmiarRekordu));

} // namespace

QString NazwaPliku(int numer)
{
    return QStringLiteral("Store%1.plu").arg(numer);
}

QByteArray RekordProduktu(const tPLU& p)
{
    QByteArray bajty(RozmiarRekordu, '\0');
    ZapiszProdukt(ZapisRekordu(bajty), p);
    return bajty;
}

void ZapiszProdukt(ZapisRekordu r, const tPLU& p)
{
    ZapiszPola(PolaProduktu, r, p);
}

tPLU ProduktZRekordu(const OdczytRekordu& r)
{
    tPLU p;
    CzytajPola(PolaProduktu, r, p);
    return p;
}

QJsonObject ProduktNaJson(const tPLU& p)
{
    return PolaNaJson(PolaProduktu, p);
}

QByteArray Naglowek(bool daneZKompresji)
{
    QByteArray bajty(RozmiarRekordu, '\0');
    ZapisRekordu r(bajty);
    r.UstawTekst(0, 50, QStringLiteral("Historia"));
    r.UstawBajt(OffsetDanychZKompresji, daneZKompresji ? 1 : 0);
    return bajty;
}

} // namespace Historia

QString TekstNiezapisanejHistorii(const WynikZapisu& zapis)
{
    return TekstBleduZapisu(zapis) + QStringLiteral("\r\nWydruk nie został zapisany w historii wydruków.");
}

namespace {

// The files from Store1 up to the first free place move one place up (StoreN becomes StoreN+1);
// with no place free, Store51 is dropped first. A place that a stopped rotation left empty is so
// filled, and nothing is dropped while there is room. It stops at the first step that fails: a
// rename refused because its target is still there (a file that could not be removed or moved,
// open in another program) would otherwise cascade down to Store1, which the new printout then
// writes over.
WynikZapisu PrzesunHistorie(const KatalogProgramu& katalog)
{
    using namespace Historia;
    const auto sciezka = [&katalog](int n) { return katalog.Plik(NazwaPliku(n)); };
    int wolne = 1;
    while (wolne <= LiczbaPlikow && QFileInfo::exists(sciezka(wolne)))
        ++wolne;
    WynikZapisu krok{};
    if (wolne > LiczbaPlikow) {
        wolne = LiczbaPlikow;
        krok = UsunPlik(sciezka(wolne));
    }
    for (int n = wolne - 1; n >= 1 && krok; --n)
        krok = ZmienNazwePliku(sciezka(n), sciezka(n + 1));
    return krok;
}

} // namespace

WynikZapisu ZapiszHistorie(Srodowisko& s, const TBazaPLU& produkty)
{
    using namespace Historia;
    s.dziennik.DopiszLog(QStringLiteral("Start-ZapiszHistorie"));
    int ile = 0;
    for (int i = 1; i <= produkty.LiczbaPLU; ++i)
        ile += produkty[i].IloscDoDruku == 1;
    QByteArray dane = Naglowek(false);
    dane.resize(RozmiarRekordu * (ile + 1), '\0');
    ZapisRekordu zapis(dane);
    qsizetype offset = RozmiarRekordu;
    for (int i = 1; i <= produkty.LiczbaPLU; ++i) {
        if (produkty[i].IloscDoDruku == 1) {
            ZapiszProdukt(zapis.Czesc(offset, RozmiarRekordu), produkty[i]);
            offset += RozmiarRekordu;
        }
    }
    // The files move only once the new printout is written whole beside them: a full disk
    // leaves the history as it was.
    return ZapiszPlikAtomowo(s.katalog.Plik(NazwaPliku(1)), dane, [&s] { return PrzesunHistorie(s.katalog); });
}

bool CzytajHistorie(Srodowisko& s, const QString& sciezka, TBazaPLU& produkty)
{
    s.dziennik.DopiszLog(QStringLiteral("Start-CzytajHistorie"));
    QFile plik(sciezka);
    if (!plik.open(QIODevice::ReadOnly)) {
        s.PokazBladPliku({.numer = 4, .sciezka = sciezka, .kod = KodBleduOtwarcia(sciezka)});
        return false;
    }
    return CzytajHistorie(s, plik, sciezka, produkty);
}

bool CzytajHistorie(Srodowisko& s, QIODevice& plik, const QString& sciezka, TBazaPLU& produkty)
{
    using namespace Historia;
    // The whole file is read before the table is touched: a read that fails half-way leaves
    // the table as it was. Records beyond the table's capacity have no place and are left out,
    // and a cut-off last record is not a product.
    const std::optional<QByteArray> naglowek = CzytajReszte(plik, RozmiarRekordu);
    const std::optional<QByteArray> dane =
        naglowek && naglowek->size() == RozmiarRekordu ? CzytajReszte(plik, RozmiarRekordu * TBazaPLU::Pojemnosc)
                                                       : std::nullopt;
    if (!dane) {
        const bool krotki = naglowek && naglowek->size() < RozmiarRekordu;
        s.PokazBladPliku(
            {.numer = 4, .sciezka = sciezka, .kod = krotki ? KodIO::BladOdczytuZDysku : KodIO::BladOdczytu});
        return false;
    }
    const OdczytRekordu rekordy(*dane);
    int n = 0;
    for (qsizetype offset = 0; offset + RozmiarRekordu <= dane->size(); offset += RozmiarRekordu)
        produkty[++n] = ProduktZRekordu(rekordy.Czesc(offset, RozmiarRekordu));
    produkty.LiczbaPLU = n;
    for (int i = n + 1; i <= TBazaPLU::Pojemnosc; ++i) {
        tPLU& p = produkty[i];
        p.Nazwa.clear();
        p.Cena1 = p.Cena2 = p.Cena3 = p.Cena4 = 0.0;
        p.Kod.clear();
        p.KodPaskowy.clear();
        p.Jednostka.clear();
        p.JednostkaCala.clear();
        p.Grupa.clear();
        p.RezerwaA = 0;
        p.Napis4.clear();
    }
    produkty.ZHistorii = true;
    return true;
}

std::optional<bool> CzytajNaglowekHistorii(Srodowisko& s, const QString& sciezka)
{
    const std::optional<QByteArray> naglowek = s.CzytajRekord(sciezka, Historia::RozmiarRekordu, 4, 18);
    if (!naglowek)
        return std::nullopt;
    return (*naglowek)[Historia::OffsetDanychZKompresji] != 0;
}
