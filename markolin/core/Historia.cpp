#include "core/Historia.h"

#include "core/RekordBajtow.h"
#include "core/Srodowisko.h"
#include "core/TBazaPLU.h"

#include <QFile>

namespace Historia {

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
    r.UstawTekst(0, 50, p.Nazwa);
    r.UstawRzeczywista(56, p.Cena1);
    r.UstawRzeczywista(64, p.Cena2);
    r.UstawRzeczywista(72, p.Cena3);
    r.UstawRzeczywista(80, p.Cena4);
    r.UstawTekst(88, 20, p.Kod);
    r.UstawTekst(109, 20, p.KodPaskowy);
    r.UstawTekst(130, 5, p.Jednostka);
    r.UstawTekst(136, 5, p.JednostkaCala);
    r.UstawTekst(142, 15, p.Grupa);
    r.UstawBajt(158, p.RezerwaA);
    r.UstawBajtZeZnakiem(159, p.Kroj);
    r.UstawRzeczywista(160, p.StanMag);
    r.UstawRzeczywista(168, p.Gramatura);
    r.UstawUint16(176, p.IloscDoDruku);
    r.UstawTekst(178, 25, p.Napis4);
    r.UstawInt32(204, p.RezerwaB);
    r.UstawBajt(208, p.RezerwaC);
    r.UstawUint16(210, p.NumerDodatkowy);
    r.UstawTekst(212, 100, p.Opis1);
    r.UstawTekst(313, 100, p.Opis2);
}

tPLU ProduktZRekordu(const OdczytRekordu& r)
{
    tPLU p;
    p.Nazwa = r.Tekst(0, 50);
    p.Cena1 = r.Rzeczywista(56);
    p.Cena2 = r.Rzeczywista(64);
    p.Cena3 = r.Rzeczywista(72);
    p.Cena4 = r.Rzeczywista(80);
    p.Kod = r.Tekst(88, 20);
    p.KodPaskowy = r.Tekst(109, 20);
    p.Jednostka = r.Tekst(130, 5);
    p.JednostkaCala = r.Tekst(136, 5);
    p.Grupa = r.Tekst(142, 15);
    p.RezerwaA = r.Bajt(158);
    p.Kroj = r.BajtZeZnakiem(159);
    p.StanMag = r.Rzeczywista(160);
    p.Gramatura = r.Rzeczywista(168);
    p.IloscDoDruku = r.Uint16(176);
    p.Napis4 = r.Tekst(178, 25);
    p.RezerwaB = r.Int32(204);
    p.RezerwaC = r.Bajt(208);
    p.NumerDodatkowy = r.Uint16(210);
    p.Opis1 = r.Tekst(212, 100);
    p.Opis2 = r.Tekst(313, 100);
    return p;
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

WynikZapisu ZapiszHistorie(Srodowisko& s, const TBazaPLU& produkty)
{
    using namespace Historia;
    s.dziennik.DopiszLog(QStringLiteral("Start-ZapiszHistorie"));
    QFile::remove(s.katalog.Plik(NazwaPliku(LiczbaPlikow)));
    for (int n = LiczbaPlikow - 1; n >= 1; --n) {
        const QString stary = s.katalog.Plik(NazwaPliku(n));
        if (QFile::exists(stary))
            QFile::rename(stary, s.katalog.Plik(NazwaPliku(n + 1)));
    }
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
    return ZapiszPlikAtomowo(s.katalog.Plik(NazwaPliku(1)), dane);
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
