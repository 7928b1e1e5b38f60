/*
 * Describes the product browser's columns. A fixed table of ten listed fields gives each field its
 * title, option column, alignment and column mode. PrzebudujKolumny applies that table and the
 * options to every field of PolaPrzegladarki. ZapamietajSzerokosci writes widths back through the
 * same option columns, and SortowanieKolumny turns a title click into a column mode. Field names
 * are matched ignoring letter case, so "Cena1Str" finds "CENA1STR".
 */
#include "shopdb/KolumnyPrzegladarki.h"

#include "shopdb/ZapytanieTowarow.h"

#include <array>

namespace {

// Only the four fields a column mode sorts by have `tryb` set, so only those can ever be drawn
// bold.
struct OpisPola {
    const char* pole;
    const char* tytul;
    TKolumna kolumna;
    bool doPrawej;
    std::optional<TrybKolumny> tryb;
};

const std::array<OpisPola, 10>& OpisyPol()
{
    static const std::array<OpisPola, 10> opisy = {{
        {"NAZWA_TOW", "Nazwa", TKolumna::Nazwa, false, TrybKolumny::Nazwa},
        {"CENA1STR", "Cena 1", TKolumna::Cena1, true, std::nullopt},
        {"CENA2STR", "Cena 2", TKolumna::Cena2, true, std::nullopt},
        {"CENA3STR", "Cena 3", TKolumna::Cena3, true, std::nullopt},
        {"KOD", "Kod", TKolumna::Kod, false, TrybKolumny::Kod},
        {"PASKOWY", "Kod paskowy", TKolumna::KodPaskowy, false, TrybKolumny::Paskowy},
        {"JEDNOSTKA", "J. m.", TKolumna::Jednostka, false, std::nullopt},
        {"JEDNOS_CALOSCI", "Jed. cał.", TKolumna::JednostkaCala, false, std::nullopt},
        {"GRUPA", "Grupa", TKolumna::Grupa, false, TrybKolumny::Grupa},
        {"ILOSCSTR", "Ilość", TKolumna::StanMag, true, std::nullopt},
    }};
    return opisy;
}

// Null for a field outside the table; PrzebudujKolumny then leaves that field hidden.
const OpisPola* Opis(const QString& pole)
{
    for (const OpisPola& o : OpisyPol())
        if (pole.compare(QLatin1String(o.pole), Qt::CaseInsensitive) == 0)
            return &o;
    return nullptr;
}

} // namespace

const QStringList& PolaPrzegladarki()
{
    // The four display fields follow the query's own columns, and ModelTowarow::Tekst picks a
    // cell's text by this position.
    static const QStringList pola = ZapytanieTowarow::Kolumny()
                                    + QStringList{QStringLiteral("Cena1Str"), QStringLiteral("Cena2Str"),
                                                  QStringLiteral("Cena3Str"), QStringLiteral("IloscStr")};
    return pola;
}

std::vector<KolumnaPrzegladarki> PrzebudujKolumny(const TOpcje& opcje, TrybKolumny tryb)
{
    std::vector<KolumnaPrzegladarki> kolumny;
    for (const QString& pole : PolaPrzegladarki()) {
        // An unlisted field keeps these defaults: hidden, titled with its own name, zero width and
        // no option column.
        KolumnaPrzegladarki k{.pole = pole, .tytul = pole};
        if (const OpisPola* o = Opis(pole)) {
            const TKolumnaListy& opcja = opcje.Kolumna(o->kolumna);
            k.kolumnaOpcji = o->kolumna;
            k.widoczna = opcja.Widoczna;
            k.tytul = QString::fromUtf8(o->tytul);
            k.szerokosc = opcja.Szerokosc;
            k.doPrawej = o->doPrawej;
            // An empty optional never equals the mode, so with tryb Kod only the KOD column is
            // bold.
            k.pogrubiona = o->tryb == tryb;
        }
        kolumny.push_back(k);
    }
    return kolumny;
}

void ZapamietajSzerokosci(TOpcje& opcje, const std::vector<KolumnaPrzegladarki>& kolumny,
                          const std::vector<int>& szerokosci)
{
    // Widths pair with columns by index up to the shorter list: with 18 columns and 10 widths,
    // only the first 10 columns are considered.
    for (size_t i = 0; i < kolumny.size() && i < szerokosci.size(); ++i) {
        const KolumnaPrzegladarki& k = kolumny[i];
        // Hidden and unlisted columns keep their stored widths. The TKolumna value is used
        // directly as the index into opcje.Kolumny.
        if (k.widoczna && k.kolumnaOpcji)
            opcje.Kolumny[size_t(*k.kolumnaOpcji)].Szerokosc = szerokosci[i];
    }
}

std::optional<SortowanieTytulu> SortowanieKolumny(const QString& pole)
{
    static const std::array<std::pair<const char*, SortowanieTytulu>, 4> sortowania = {{
        {"NAZWA_TOW", {TrybKolumny::Nazwa, QStringLiteral("Sort-Nazwa")}},
        {"KOD", {TrybKolumny::Kod, QStringLiteral("Sort-Kod")}},
        {"PASKOWY", {TrybKolumny::Paskowy, QStringLiteral("Sort-Paskowy")}},
        {"GRUPA", {TrybKolumny::Grupa, QStringLiteral("Sort-GRUPA")}},
    }};
    for (const auto& [nazwa, sortowanie] : sortowania)
        if (pole.compare(QLatin1String(nazwa), Qt::CaseInsensitive) == 0)
            return sortowanie;
    return std::nullopt;
}
