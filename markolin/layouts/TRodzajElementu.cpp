/*
 * Lists the element kinds in record order and gives each kind its enumerator's spelling as text;
 * both tables are indexed by the enum's value.
 */
#include "layouts/TRodzajElementu.h"

const std::array<TRodzajElementu, LiczbaElementow>& WszystkieRodzaje()
{
    using enum TRodzajElementu;
    static constexpr std::array<TRodzajElementu, LiczbaElementow> rodzaje = {
        elNazwa,  elCena1,  elCena2,  elCena3, elGrCena1, elGrCena2, elGrCena3,  elCenaZaKilo, elKod,   elKodPas,
        elNapis1, elNapis2, elNapis3, elNapis4, elJedn,   elLogo,    elDataCzas, elGramatura,  elOpis1, elOpis2,
    };
    return rodzaje;
}

QString NazwaRodzaju(TRodzajElementu rodzaj)
{
    // Entries must stay in the enum's order because the kind's value picks the name; for example,
    // elLogo (15) gives "elLogo".
    static constexpr std::array<const char*, LiczbaElementow> nazwy = {
        "elNazwa",  "elCena1",  "elCena2",  "elCena3",  "elGrCena1", "elGrCena2", "elGrCena3",
        "elCenaZaKilo", "elKod", "elKodPas", "elNapis1", "elNapis2", "elNapis3",  "elNapis4",
        "elJedn",   "elLogo",   "elDataCzas", "elGramatura", "elOpis1", "elOpis2",
    };
    return QString::fromLatin1(nazwy[static_cast<std::size_t>(rodzaj)]);
}
