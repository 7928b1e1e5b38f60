#include "core/TOpcje.h"

#include "core/RekordBajtow.h"
#include "core/Srodowisko.h"

namespace {

constexpr qsizetype RozmiarKolumny = 32;

struct DomyslnaKolumna {
    bool widoczna;
    std::int32_t pozycja, maxZnakow;
    const char* tytul;
    std::int32_t szerokosc;
};

constexpr std::array<DomyslnaKolumna, LiczbaKolumn> DomyslneKolumny{{
    {true, 2, 40, "Nazwa", 200},
    {true, 490, 20, "Cena 1", 50},
    {false, 1, 40, "Cena2", 50},
    {false, 1, 40, "Cena3", 50},
    {false, 1, 40, "Cena4", 50},
    {false, 220, 40, "Kod", 70},
    {true, 230, 40, "Kod paskowy", 100},
    {true, 552, 40, "Jm.", 30},
    {false, 1, 40, "Jm. c.", 30},
    {true, 330, 40, "Grupa", 80},
    {true, 550, 40, "Stan mag.", 70},
}};

TKolumnaListy CzytajKolumne(const OdczytRekordu& r)
{
    return {.Widoczna = r.Logiczna(0),
            .Pozycja = r.Int32(4),
            .MaxZnakow = r.Int32(8),
            .Tytul = r.Tekst(12, 15),
            .Szerokosc = r.Int32(28)};
}

void ZapiszKolumne(ZapisRekordu r, const TKolumnaListy& k)
{
    r.UstawLogiczna(0, k.Widoczna);
    r.UstawInt32(4, k.Pozycja);
    r.UstawInt32(8, k.MaxZnakow);
    r.UstawTekst(12, 15, k.Tytul);
    r.UstawInt32(28, k.Szerokosc);
}

} // namespace

TOpcje TOpcje::ZBajtow(const QByteArray& bajty)
{
    Q_ASSERT(bajty.size() >= Rozmiar);
    const OdczytRekordu r(bajty);
    TOpcje o;
    o.surowe = bajty.left(Rozmiar);
    for (int i = 0; i < LiczbaKolumn; ++i)
        o.Kolumny[size_t(i)] = CzytajKolumne(r.Czesc(i * RozmiarKolumny, RozmiarKolumny));
    o.IdZaznaczenia = r.Int32(448);
    o.IdCenyWer = r.Int32(452);
    o.RezerwaTekst = r.Tekst(456, 150);
    o.TrybPorownania = r.Logiczna(607);
    o.PrefKoduZakl = r.Tekst(608, 11);
    o.PodgladEtykiety = r.Logiczna(961);
    o.WycinajPLU = r.Logiczna(962);
    o.WycinajOd = r.Int32(968);
    o.WycinajIlosc = r.Int32(972);
    o.BrakJednosNormatywnej = r.Logiczna(987);
    o.SpisownikIloscRowna1 = r.Logiczna(988);
    o.SpisownikAwaryjny = r.Logiczna(989);
    o.Drukarka = r.Int32(996);
    o.SpisownikModel = r.Int32(1000);
    o.SpisownikPort = r.Int32(1004);
    o.SpisownikSzybkosc = r.Int32(1008);
    o.SpisownikCzasZakoncz = r.Int32(1012);
    o.Cena3WEuro = r.Logiczna(1423);
    o.KursEuro = r.Rzeczywista(1424);
    o.DataKursuEuro = r.Rzeczywista(1432);
    return o;
}

QByteArray TOpcje::Bajty() const
{
    QByteArray bajty = surowe;
    bajty.resize(Rozmiar, '\0');
    ZapisRekordu r(bajty);
    for (int i = 0; i < LiczbaKolumn; ++i)
        ZapiszKolumne(r.Czesc(i * RozmiarKolumny, RozmiarKolumny), Kolumny[size_t(i)]);
    r.UstawInt32(448, IdZaznaczenia);
    r.UstawInt32(452, IdCenyWer);
    r.UstawTekst(456, 150, RezerwaTekst);
    r.UstawLogiczna(607, TrybPorownania);
    r.UstawTekst(608, 11, PrefKoduZakl);
    r.UstawLogiczna(961, PodgladEtykiety);
    r.UstawLogiczna(962, WycinajPLU);
    r.UstawInt32(968, WycinajOd);
    r.UstawInt32(972, WycinajIlosc);
    r.UstawLogiczna(987, BrakJednosNormatywnej);
    r.UstawLogiczna(988, SpisownikIloscRowna1);
    r.UstawLogiczna(989, SpisownikAwaryjny);
    r.UstawInt32(996, Drukarka);
    r.UstawInt32(1000, SpisownikModel);
    r.UstawInt32(1004, SpisownikPort);
    r.UstawInt32(1008, SpisownikSzybkosc);
    r.UstawInt32(1012, SpisownikCzasZakoncz);
    r.UstawLogiczna(1423, Cena3WEuro);
    r.UstawRzeczywista(1424, KursEuro);
    r.UstawRzeczywista(1432, DataKursuEuro);
    return bajty;
}

void UstawOpcjeDomyslne(TOpcje& o)
{
    for (int i = 0; i < LiczbaKolumn; ++i) {
        const DomyslnaKolumna& d = DomyslneKolumny[size_t(i)];
        o.Kolumny[size_t(i)] = {d.widoczna, d.pozycja, d.maxZnakow, QString::fromUtf8(d.tytul), d.szerokosc};
    }
    o.IdZaznaczenia = 1;
    o.IdCenyWer = 1;
    o.RezerwaTekst.clear();
    o.TrybPorownania = false;
    o.WycinajPLU = true;
    o.PrefKoduZakl = QStringLiteral("28");
    o.WycinajOd = 3;
    o.WycinajIlosc = 4;
    o.BrakJednosNormatywnej = false;
}

bool CzytajOpcje(Srodowisko& s, TOpcje& opcje)
{
    s.dziennik.DopiszLog(QStringLiteral("CzytajOpcje"));
    const std::optional<QByteArray> bajty =
        s.CzytajMagazyn(s.katalog.Plik(QStringLiteral("Opcje.cfg")), TOpcje::Rozmiar, 5, 6);
    if (!bajty) {
        UstawOpcjeDomyslne(opcje);
        return false;
    }
    opcje = TOpcje::ZBajtow(*bajty);
    s.dziennik.DopiszLog(QStringLiteral("CzytajOpcje-OK"));
    return true;
}

QString TekstNiezapisanychOpcji(const WynikZapisu& zapis)
{
    return TekstBleduZapisu(zapis)
           + QStringLiteral("\r\nOpcje obowiązują do końca pracy programu, ale nie zostały zapisane.");
}

WynikZapisu ZapiszOpcje(Srodowisko& s, const TOpcje& opcje)
{
    s.dziennik.DopiszLogBezKonca(QStringLiteral("ZapiszOpcje-"));
    WynikZapisu wynik = s.ZapiszMagazyn(s.katalog.Plik(QStringLiteral("Opcje.cfg")), opcje.Bajty());
    if (wynik)
        s.dziennik.DopiszLog(QStringLiteral("OK"));
    return wynik;
}
