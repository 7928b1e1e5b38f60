/*
 * Converts the options record Opcje.cfg to and from TOpcje through the field table PolaOpcji. The
 * raw bytes are kept so reserved bytes survive a rewrite, and factory defaults are used when the
 * file cannot be read. ZBajtow keeps the first 1440 bytes in surowe and decodes each field at its
 * offset. Bajty starts from surowe and writes the fields over it, and NaJson walks the same table.
 */
#include "core/TOpcje.h"

#include "core/PolaRekordu.h"
#include "core/Srodowisko.h"

namespace {

// 11 columns of 32 bytes fill offsets 0..351 of the record, ahead of IdZaznaczenia at 448.
constexpr qsizetype RozmiarKolumny = 32;

struct DomyslnaKolumna {
    bool widoczna;
    std::int32_t pozycja, maxZnakow;
    const char* tytul;
    std::int32_t szerokosc;
};

// Rows follow the TKolumna order. Each row gives visibility, Pozycja, MaxZnakow, title and grid
// width.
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

// Offsets are relative to the column's own 32 bytes; Szerokosc at 28 is the last 4 of them.
constexpr auto PolaKolumny = std::tuple{
    Pole{"Widoczna", 0, &TKolumnaListy::Widoczna},
    Pole{"Pozycja", 4, &TKolumnaListy::Pozycja},
    Pole{"MaxZnakow", 8, &TKolumnaListy::MaxZnakow},
    Pole{"Tytul", 12, &TKolumnaListy::Tytul, 15},
    Pole{"Szerokosc", 28, &TKolumnaListy::Szerokosc},
};

// The fields of Opcje.cfg at their offsets; bytes between them are reserved.
constexpr auto PolaOpcji = std::tuple{
    Tablica{"Kolumny", 0, RozmiarKolumny, &TOpcje::Kolumny, PolaKolumny},
    Pole{"IdZaznaczenia", 448, &TOpcje::IdZaznaczenia},
    Pole{"IdCenyWer", 452, &TOpcje::IdCenyWer},
    Pole{"RezerwaTekst", 456, &TOpcje::RezerwaTekst, 150},
    Pole{"TrybPorownania", 607, &TOpcje::TrybPorownania},
    Pole{"PrefKoduZakl", 608, &TOpcje::PrefKoduZakl, 11},
    Pole{"PodgladEtykiety", 961, &TOpcje::PodgladEtykiety},
    Pole{"WycinajPLU", 962, &TOpcje::WycinajPLU},
    Pole{"WycinajOd", 968, &TOpcje::WycinajOd},
    Pole{"WycinajIlosc", 972, &TOpcje::WycinajIlosc},
    Pole{"BrakJednosNormatywnej", 987, &TOpcje::BrakJednosNormatywnej},
    Pole{"SpisownikIloscRowna1", 988, &TOpcje::SpisownikIloscRowna1},
    Pole{"SpisownikAwaryjny", 989, &TOpcje::SpisownikAwaryjny},
    Pole{"Drukarka", 996, &TOpcje::Drukarka},
    Pole{"SpisownikModel", 1000, &TOpcje::SpisownikModel},
    Pole{"SpisownikPort", 1004, &TOpcje::SpisownikPort},
    Pole{"SpisownikSzybkosc", 1008, &TOpcje::SpisownikSzybkosc},
    Pole{"SpisownikCzasZakoncz", 1012, &TOpcje::SpisownikCzasZakoncz},
    Pole{"Cena3WEuro", 1423, &TOpcje::Cena3WEuro},
    Pole{"KursEuro", 1424, &TOpcje::KursEuro},
    Pole{"DataKursuEuro", 1432, &TOpcje::DataKursuEuro},
};
// The build stops here if PolaWRekordzie rejects the field table for the 1440-byte record.
static_assert(PolaWRekordzie(PolaOpcji, TOpcje::Rozmiar));

} // namespace

TOpcje TOpcje::ZBajtow(const QByteArray& bajty)
{
    Q_ASSERT(bajty.size() >= Rozmiar);
    TOpcje o;
    // Only the first 1440 bytes are kept; anything longer in the input is dropped.
    o.surowe = bajty.left(Rozmiar);
    CzytajPola(PolaOpcji, OdczytRekordu(o.surowe), o);
    return o;
}

QByteArray TOpcje::Bajty() const
{
    QByteArray bajty = surowe;
    // The resize pads a shorter surowe with zeros. The fields are written afterwards, so the
    // current field values replace the raw bytes at their offsets.
    bajty.resize(Rozmiar, '\0');
    ZapiszPola(PolaOpcji, ZapisRekordu(bajty), *this);
    return bajty;
}

QJsonObject TOpcje::NaJson() const
{
    return PolaNaJson(PolaOpcji, *this);
}

void UstawOpcjeDomyslne(TOpcje& o)
{
    for (int i = 0; i < LiczbaKolumn; ++i) {
        const DomyslnaKolumna& d = DomyslneKolumny[size_t(i)];
        // All 11 columns are replaced from the table, and titles are converted from UTF-8.
        o.Kolumny[size_t(i)] = {d.widoczna, d.pozycja, d.maxZnakow, QString::fromUtf8(d.tytul), d.szerokosc};
    }
    // The factory values: marking by Kod (1), the register compares Cena1, the internal code
    // prefix is "28", and the cut starts at 3 with length 4.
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
    // A failed read has already shown box 5 or 6. The defaults are then applied over whatever the
    // caller's options held.
    if (!bajty) {
        UstawOpcjeDomyslne(opcje);
        return false;
    }
    opcje = TOpcje::ZBajtow(*bajty);
    s.dziennik.DopiszLog(QStringLiteral("CzytajOpcje-OK"));
    return true;
}

bool ZapiszOpcje(Srodowisko& s, const TOpcje& opcje)
{
    // The log line is finished with OK only after the store write succeeds.
    s.dziennik.DopiszLogBezKonca(QStringLiteral("ZapiszOpcje-"));
    if (!s.ZapiszMagazyn(s.katalog.Plik(QStringLiteral("Opcje.cfg")), opcje.Bajty()))
        return false;
    s.dziennik.DopiszLog(QStringLiteral("OK"));
    return true;
}
