/*
 * Describes every page of the layout designer as data. Each page lists its controls, and each
 * control carries a name, a kind, limits and two lambdas: one reads the control's value from a
 * TKrojCenowki, the other writes it back. The pages are built once, on first use, in tab order.
 * WartosciZKroju walks every page to fill a map keyed by control name; the dialog edits that map,
 * and ZapiszWartosci writes back only the names the map holds. KrojDoPodgladu separately holds a
 * layout's lengths to a fixed range before it is drawn.
 */
#include "layouts/StronyProjektanta.h"

#include <algorithm>

using enum TRodzajElementu;
using enum RodzajKontrolki;

namespace {

// Positions may lie left of or above the label; sizes are never negative. Ten metres either way
// keep every sum of the preview's pixel arithmetic far inside an int.
constexpr int Zakres = 99999;
// The longest text a field keeps; longer input is cut with left() when it is written, not
// rejected.
constexpr int DlugoscTekstu = 100;
// Sample fields (przyklad) keep at most this many characters.
constexpr int DlugoscPrzykladu = 50;

// The texts "1" .. "ile", in order; empty when ile is below 1. Used for the count lists and for
// lists whose position maps to a value by an offset.
QStringList Liczby(int ile)
{
    QStringList liczby;
    for (int i = 1; i <= ile; ++i)
        liczby << QString::number(i);
    return liczby;
}

template <typename T>
const T* Jako(const WartoscKontrolki& w)
{
    // Returns the value when the variant holds T and null otherwise. Every writer below tests this
    // result, so a value of another type leaves the layout unchanged.
    return std::get_if<T>(&w);
}

// Every number box of the designer is a length in tenths of a millimetre; its caption says so on a
// second line, which keeps the pages as wide as the window.
OpisKontrolki OpisLiczby(const QString& nazwa, const QString& napis, int najmniej)
{
    // The lower limit comes from the caller (0 for sizes, -Zakres for positions); the upper limit
    // is always Zakres.
    return {.nazwa = nazwa, .napis = napis + QStringLiteral("\n[0,1 mm]"), .rodzaj = Liczba, .najmniej = najmniej,
            .najwiecej = Zakres};
}

OpisKontrolki LiczbaElementu(TRodzajElementu r, const QString& nazwa, const QString& napis,
                             std::int32_t TElementKroju::*pole, int najmniej)
{
    OpisKontrolki k = OpisLiczby(nazwa, napis, najmniej);
    // A member pointer selects the int32 field of element r, so this one helper serves the x, y,
    // length, height and barcode-height boxes. The reader widens the field to int, and the writer
    // stores whatever int the box holds, with no range check of its own.
    k.czytaj = [r, pole](const TKrojCenowki& kr) -> WartoscKontrolki { return int(kr.Element(r).*pole); };
    k.zapisz = [r, pole](TKrojCenowki& kr, const WartoscKontrolki& w) {
        if (const int* v = Jako<int>(w))
            kr.Element(r).*pole = *v;
    };
    return k;
}

OpisKontrolki PoleElementu(TRodzajElementu r, const QString& nazwa, const QString& napis, bool TElementKroju::*pole,
                           bool zaDrukuj = true)
{
    // zaDrukuj defaults to true; the Drukuj box itself and the ask-before-printing boxes pass
    // false.
    OpisKontrolki k{.nazwa = nazwa, .napis = napis, .rodzaj = Pole, .zaDrukuj = zaDrukuj};
    k.czytaj = [r, pole](const TKrojCenowki& kr) -> WartoscKontrolki { return kr.Element(r).*pole; };
    k.zapisz = [r, pole](TKrojCenowki& kr, const WartoscKontrolki& w) {
        if (const bool* v = Jako<bool>(w))
            kr.Element(r).*pole = *v;
    };
    return k;
}

// A text field shown by an edit or a list of texts; the field keeps `dlugosc` characters.
OpisKontrolki TekstElementu(TRodzajElementu r, const QString& nazwa, const QString& napis, QString TElementKroju::*pole,
                            RodzajKontrolki rodzaj = Tekst, const QStringList& pozycje = {})
{
    // Example: a przyklad field keeps 50 characters, while tekst and every other field keeps 100.
    // The writer cuts the text to the same length the control is given.
    const int dlugosc = pole == &TElementKroju::przyklad ? DlugoscPrzykladu : DlugoscTekstu;
    // Sample values stay usable while the element is not printed: they feed other elements.
    const bool zaDrukuj = pole != &TElementKroju::przyklad;
    // Only a tekst field gets a wide control, and not when it is shown as an editable list, as the
    // price and net-content formats are.
    OpisKontrolki k{.nazwa = nazwa, .napis = napis, .rodzaj = rodzaj, .pozycje = pozycje, .dlugosc = dlugosc,
                    .zaDrukuj = zaDrukuj, .szeroka = rodzaj != ListaEdytowalna && pole == &TElementKroju::tekst};
    k.czytaj = [r, pole](const TKrojCenowki& kr) -> WartoscKontrolki { return kr.Element(r).*pole; };
    k.zapisz = [r, pole, dlugosc](TKrojCenowki& kr, const WartoscKontrolki& w) {
        if (const QString* v = Jako<QString>(w))
            kr.Element(r).*pole = v->left(dlugosc);
    };
    return k;
}

// A list of `pozycje` whose position p stands for the field value p + `od`; a value outside
// the list shows no item, and no item leaves the field as it is.
OpisKontrolki PozycjaElementu(TRodzajElementu r, const QString& nazwa, const QString& napis,
                              std::int32_t TElementKroju::*pole, const QStringList& pozycje, int od)
{
    OpisKontrolki k{.nazwa = nazwa, .napis = napis, .rodzaj = ListaPozycji, .pozycje = pozycje};
    const int ile = int(pozycje.size());
    k.czytaj = [r, pole, od, ile](const TKrojCenowki& kr) -> WartoscKontrolki {
        // Example with od = 1 for the alignment: field value 1 reads as item 0, "do Lewej", and 3
        // reads as "do prawej". A stored 0 or 4 reads as -1, meaning no item; writing -1 is
        // ignored, so an unknown value survives a round trip through the dialog unchanged.
        const int p = kr.Element(r).*pole - od;
        return p >= 0 && p < ile ? p : -1;
    };
    k.zapisz = [r, pole, od, ile](TKrojCenowki& kr, const WartoscKontrolki& w) {
        if (const int* p = Jako<int>(w); p && *p >= 0 && *p < ile)
            kr.Element(r).*pole = *p + od;
    };
    return k;
}

OpisKontrolki CzcionkaPrzykladu(TRodzajElementu r, const QString& nazwa)
{
    OpisKontrolki k{.nazwa = nazwa, .rodzaj = Czcionka};
    k.czytaj = [r](const TKrojCenowki& kr) -> WartoscKontrolki {
        const TElementKroju& e = kr.Element(r);
        // The face name, colour and the four style flags are read and written as one value, so one
        // control covers all six fields.
        return CzcionkaElementu{e.czcionka, e.kolor, e.pogrubiona, e.kursywa, e.podkreslona, e.przekreslona};
    };
    k.zapisz = [r](TKrojCenowki& kr, const WartoscKontrolki& w) {
        const CzcionkaElementu* c = Jako<CzcionkaElementu>(w);
        if (!c)
            return;
        TElementKroju& e = kr.Element(r);
        // Only the face name is cut to the text length; the colour and style flags are copied as
        // given.
        e.czcionka = c->czcionka.left(DlugoscTekstu);
        e.kolor = c->kolor;
        e.pogrubiona = c->pogrubiona;
        e.kursywa = c->kursywa;
        e.podkreslona = c->podkreslona;
        e.przekreslona = c->przekreslona;
    };
    return k;
}

// The unit price's list gives both the presentation number and its text. The text is used
// nowhere, so it is rewritten only when the operator picks another presentation.
OpisKontrolki FormatCenyZaKilo()
{
    // A position in this list is the stored nrFormatu, so reordering the items would change the
    // meaning of layouts already saved.
    static const QStringList pozycje = {"#,##0.00", "#,##0.00 zł", "#,##0.00 zł/(kg/L)", "#,##0.00 zł za 1 (kg/L)",
                                        "Cena z 1 (kg/L): #,##0.00 zł"};
    OpisKontrolki k{.nazwa = QStringLiteral("cbCenaZaKiloFormat"), .napis = QStringLiteral("Format ceny"),
                    .rodzaj = ListaPozycji, .pozycje = pozycje};
    k.czytaj = [](const TKrojCenowki& kr) -> WartoscKontrolki {
        const int nr = kr.Element(elCenaZaKilo).nrFormatu;
        return nr >= 0 && nr < pozycje.size() ? nr : -1;
    };
    k.zapisz = [](TKrojCenowki& kr, const WartoscKontrolki& w) {
        TElementKroju& e = kr.Element(elCenaZaKilo);
        // Because the new position is compared with the stored number, confirming the dialog
        // without picking another item never overwrites tekst. A stored number outside the list
        // reads as no item and is then kept as it is.
        if (const int* p = Jako<int>(w); p && *p >= 0 && *p < pozycje.size() && *p != e.nrFormatu) {
            e.nrFormatu = *p;
            e.tekst = pozycje[*p];
        }
    };
    return k;
}

const QStringList& WzorceDaty()
{
    // Items of the date page's list. That control is a ListaTekstow bound to tekst, so the chosen
    // pattern text itself is stored, not its position.
    static const QStringList wzorce = {
        "\"Wydrukowano: \"yyyy-mmmm-dd hh:nn", "\"Wydruk.: \"yyyy-mmmm-dd hh:nn", "yyyy-mmmm-dd hh:nn",
        "\"Wydrukowano: \"yyyy-mm-dd hh:nn",   "\"Wydruk.: \"yyyy-mm-dd hh:nn",   "yyyy-mm-dd hh:nn",
        "\"Wydrukowano: \"yyyy-mm-dd",         "\"Wydruk.: \"yyyy-mm-dd",         "yyyy-mm-dd"};
    return wzorce;
}

// The page of one element: "Drukuj", the position and size, the alignment and the font (not
// on "Logo"), then the controls of its kind.
OpisStrony OpisStronyElementu(TRodzajElementu r, const QString& zakladka, const QString& rdzen, const QString& zrodlo,
                          std::vector<OpisKontrolki> wlasne)
{
    // Control names are built from rdzen with fixed prefixes: for "Cena1" they are tsCena1,
    // chbCena1Widoczny, seCena1X, seCena1Dlugosc and cbCena1Wyruwnanie. The font button of the
    // name, Opis1 and Opis2 ends in "Czcionka", the others in "Font". These names are the keys of
    // the value map, so they must stay unique across all pages.
    const bool logo = r == elLogo;
    const bool czcionkaPoPolsku = r == elNazwa || r == elOpis1 || r == elOpis2;
    OpisStrony s{.nazwa = "ts" + rdzen, .zakladka = zakladka, .rodzaj = r, .drukuj = "chb" + rdzen + "Widoczny",
                 .przyciskCzcionki = logo ? QString() : "sb" + rdzen + (czcionkaPoPolsku ? "Czcionka" : "Font"),
                 .przykladCzcionki = logo ? QString() : "l" + rdzen + "Demo", .zrodloPrzykladu = zrodlo,
                 .x = "se" + rdzen + "X", .y = "se" + rdzen + "Y", .dlugosc = "se" + rdzen + "Dlugosc",
                 .wysokosc = "se" + rdzen + "Wys"};
    // The controls are pushed in the order WartosciZKroju reads them and ZapiszWartosci writes
    // them back. The logo skips the font and alignment controls.
    s.kontrolki.push_back(PoleElementu(r, s.drukuj, TekstyProjektanta::Drukuj, &TElementKroju::widoczny, false));
    if (!logo)
        s.kontrolki.push_back(CzcionkaPrzykladu(r, s.przykladCzcionki));
    // Positions may be negative down to -Zakres, so an element can start left of or above the
    // label, while sizes start at 0.
    s.kontrolki.push_back(LiczbaElementu(r, s.x, QStringLiteral("Położenie X"), &TElementKroju::x, -Zakres));
    s.kontrolki.push_back(LiczbaElementu(r, s.dlugosc, QStringLiteral("Długość"), &TElementKroju::dlugosc, 0));
    s.kontrolki.push_back(LiczbaElementu(r, s.y, QStringLiteral("Położenie Y"), &TElementKroju::y, -Zakres));
    s.kontrolki.push_back(LiczbaElementu(r, s.wysokosc, QStringLiteral("Wysokość"), &TElementKroju::wysokosc, 0));
    if (!logo)
        s.kontrolki.push_back(PozycjaElementu(r, "cb" + rdzen + "Wyruwnanie", QStringLiteral("Wyrównanie"),
                                              &TElementKroju::wyrownanie,
                                              {QStringLiteral("do Lewej"), QStringLiteral("do środka"),
                                               QStringLiteral("do prawej")},
                                              1));
    for (OpisKontrolki& k : wlasne) {
        // On the logo page none of the page's own controls follows Drukuj; on the other pages each
        // control keeps its own setting.
        k.zaDrukuj = k.zaDrukuj && !logo;
        s.kontrolki.push_back(std::move(k));
    }
    return s;
}

OpisStrony StronaCeny(TRodzajElementu r, int n)
{
    const QString rdzen = QStringLiteral("Cena%1").arg(n);
    // The price formats are an editable list, so a pattern of the operator's own can be typed; the
    // przyklad edit is the page's sample source.
    std::vector<OpisKontrolki> wlasne = {
        TekstElementu(r, "cb" + rdzen + "Format", QStringLiteral("Format ceny"), &TElementKroju::tekst, ListaEdytowalna,
                      {"#,##0.00", "#,##0.00 zł", "Cena: #,##0.00", "Cena: #,##0.00 zł"}),
        TekstElementu(r, "e" + rdzen + "Przyklad", QStringLiteral("Przykład ceny"), &TElementKroju::przyklad)};
    // Only the third price offers asking for its value before printing.
    if (n == 3)
        wlasne.push_back(PoleElementu(r, QStringLiteral("chbCena3PytajPrzedWydr"),
                                      QStringLiteral("Pytaj o wartość przed wydrukiem"),
                                      &TElementKroju::pytajPrzedWydrukiem, false));
    return OpisStronyElementu(r, QStringLiteral("Cena %1").arg(n), rdzen, "e" + rdzen + "Przyklad", std::move(wlasne));
}

OpisStrony StronaNapisu(TRodzajElementu r, int n)
{
    const QString rdzen = QStringLiteral("Napis%1").arg(n);
    std::vector<OpisKontrolki> wlasne = {
        TekstElementu(r, "e" + rdzen + "Text", QStringLiteral("Treść"), &TElementKroju::tekst)};
    if (n == 4)
        wlasne.push_back(PoleElementu(r, QStringLiteral("chbNapis4PytajPrzedWydr"),
                                      QStringLiteral("Pytaj o treść przed wydrukiem"),
                                      &TElementKroju::pytajPrzedWydrukiem, false));
    // The first Napis tab is written without a space ("Napis1"), the others with one ("Napis 2").
    const QString zakladka = n == 1 ? QStringLiteral("Napis1") : QStringLiteral("Napis %1").arg(n);
    return OpisStronyElementu(r, zakladka, rdzen, "e" + rdzen + "Text", std::move(wlasne));
}

OpisStrony StronaOpisu(TRodzajElementu r, int n)
{
    const QString rdzen = QStringLiteral("Opis%1").arg(n);
    // The description's own text edit is both its only own control and the page's sample source.
    return OpisStronyElementu(r, QStringLiteral("Opis %1").arg(n), rdzen, "e" + rdzen + "Text",
                          {TekstElementu(r, "e" + rdzen + "Text", QStringLiteral("Przykładowy Opis"),
                                         &TElementKroju::tekst)});
}

OpisKontrolki LiczbaKroju(const QString& nazwa, const QString& napis, std::int32_t TKrojCenowki::*pole)
{
    // The sheet's margins and the label's size all have a lower limit of 0 and share the same
    // Zakres upper limit.
    OpisKontrolki k = OpisLiczby(nazwa, napis, 0);
    k.czytaj = [pole](const TKrojCenowki& kr) -> WartoscKontrolki { return int(kr.*pole); };
    k.zapisz = [pole](TKrojCenowki& kr, const WartoscKontrolki& w) {
        if (const int* v = Jako<int>(w))
            kr.*pole = *v;
    };
    return k;
}

OpisKontrolki IloscKroju(const QString& nazwa, const QString& napis, std::int32_t TKrojCenowki::*pole)
{
    OpisKontrolki k{.nazwa = nazwa, .napis = napis, .rodzaj = ListaPozycji, .pozycje = Liczby(100)};
    k.czytaj = [pole](const TKrojCenowki& kr) -> WartoscKontrolki {
        // Count k is shown as item k - 1 of "1" .. "100". A stored count outside 1..100 shows no
        // item and is left as it is when the dialog is saved.
        return kr.*pole >= 1 && kr.*pole <= 100 ? kr.*pole - 1 : -1;
    };
    k.zapisz = [pole](TKrojCenowki& kr, const WartoscKontrolki& w) {
        if (const int* p = Jako<int>(w); p && *p >= 0 && *p < 100)
            kr.*pole = *p + 1;
    };
    return k;
}

OpisStrony StronaOgolne()
{
    // The layout's name has no caption. It is cut to DlugoscNazwy both in the control and when it
    // is written back.
    OpisKontrolki nazwa{.nazwa = QStringLiteral("eNazwaCenowki"), .rodzaj = Tekst,
                        .dlugosc = TKrojCenowki::DlugoscNazwy, .szeroka = true};
    nazwa.czytaj = [](const TKrojCenowki& kr) -> WartoscKontrolki { return kr.nazwaKroju; };
    nazwa.zapisz = [](TKrojCenowki& kr, const WartoscKontrolki& w) {
        if (const QString* v = Jako<QString>(w))
            kr.nazwaKroju = v->left(TKrojCenowki::DlugoscNazwy);
    };
    OpisKontrolki ramki{.nazwa = QStringLiteral("chbDrukRamki"), .napis = QStringLiteral("Drukuj ramki etykiet"),
                        .rodzaj = Pole};
    ramki.czytaj = [](const TKrojCenowki& kr) -> WartoscKontrolki { return kr.drukujRamki; };
    ramki.zapisz = [](TKrojCenowki& kr, const WartoscKontrolki& w) {
        if (const bool* v = Jako<bool>(w))
            kr.drukujRamki = *v;
    };
    // The general page is the only one built without an element kind, a Drukuj box or position and
    // size controls.
    OpisStrony s{.nazwa = QStringLiteral("tsOgolne"), .zakladka = QStringLiteral("Ogólne")};
    s.kontrolki = {std::move(nazwa),
                   LiczbaKroju(QStringLiteral("spLewyMargin"), QStringLiteral("Lewy margines"), &TKrojCenowki::margLewy),
                   LiczbaKroju(QStringLiteral("spGornyMargin"), QStringLiteral("Górny margines"),
                               &TKrojCenowki::margGorny),
                   LiczbaKroju(QStringLiteral("seSzerEtyk"), QStringLiteral("Szer. etykiety"),
                               &TKrojCenowki::szerEtykiety),
                   LiczbaKroju(QStringLiteral("seWysEtyk"), QStringLiteral("Wys. etykiety"), &TKrojCenowki::wysEtykiety),
                   IloscKroju(QStringLiteral("cbLiczWx"), QStringLiteral("Ilość w poziomie"), &TKrojCenowki::ilePoziomo),
                   IloscKroju(QStringLiteral("cbLiczWy"), QStringLiteral("Ilość w pionie"), &TKrojCenowki::ilePionowo),
                   std::move(ramki)};
    return s;
}

std::vector<OpisStrony> ZbudujStrony()
{
    std::vector<OpisStrony> strony;
    // The order of push_back is the tab order. StronaElementu returns the first page whose kind
    // matches, so each element kind is added exactly once.
    strony.push_back(StronaOgolne());
    // The name page's length list uses od = 1, so position p stands for a maximum text length of p
    // + 1, from 1 to 100.
    strony.push_back(OpisStronyElementu(
        elNazwa, QStringLiteral("Nazwa"), QStringLiteral("Nazwa"), QStringLiteral("eNazwaFormat"),
        {PozycjaElementu(elNazwa, QStringLiteral("cbNazwaMaxDlTextu"), QStringLiteral("Długość tekstu"),
                         &TElementKroju::maxDlugoscTekstu, Liczby(100), 1),
         PoleElementu(elNazwa, QStringLiteral("chbNazwaZawijaj"), QStringLiteral("Zawijaj nazwę do drugiej lini"),
                      &TElementKroju::zawijaj),
         TekstElementu(elNazwa, QStringLiteral("eNazwaFormat"), QStringLiteral("Przykładowa nazwa"),
                       &TElementKroju::tekst)}));
    strony.push_back(StronaCeny(elCena1, 1));
    strony.push_back(StronaCeny(elCena2, 2));
    strony.push_back(StronaCeny(elCena3, 3));
    // The grosze pages have no own controls and no sample source: only Drukuj, position, size,
    // alignment and font.
    for (const auto& [r, n] : {std::pair{elGrCena1, 1}, {elGrCena2, 2}, {elGrCena3, 3}})
        strony.push_back(OpisStronyElementu(r, QStringLiteral("Grosze Ceny %1").arg(n), QStringLiteral("GrCena%1").arg(n),
                                        {}, {}));
    // The unit-price format is a ListaPozycji that stores both nrFormatu and its text, unlike the
    // price formats above, which store typed text.
    strony.push_back(OpisStronyElementu(elCenaZaKilo, QStringLiteral("Cena za (kg/L)"), QStringLiteral("CenaZaKilo"),
                                    QStringLiteral("eCenaZaKiloPrzyklad"),
                                    {FormatCenyZaKilo(),
                                     TekstElementu(elCenaZaKilo, QStringLiteral("eCenaZaKiloPrzyklad"),
                                                   QStringLiteral("Przykład ceny"), &TElementKroju::przyklad)}));
    strony.push_back(OpisStronyElementu(elKod, QStringLiteral("Kod towaru"), QStringLiteral("Kod"),
                                    QStringLiteral("eKodFormat"),
                                    {TekstElementu(elKod, QStringLiteral("eKodFormat"), QStringLiteral("Przykładowy kod"),
                                                   &TElementKroju::tekst)}));
    // Here od = 0, so list position p is barcode scale p, from 0 to 99; the text edit is the
    // page's sample source.
    strony.push_back(OpisStronyElementu(
        elKodPas, QStringLiteral("Kod paskowy"), QStringLiteral("KodPas"), QStringLiteral("eKodPasFormat"),
        {PoleElementu(elKodPas, QStringLiteral("chbKodPasGraf"), QStringLiteral("Graficznie"),
                      &TElementKroju::graficznie),
         PozycjaElementu(elKodPas, QStringLiteral("cbKodPasScala"), QStringLiteral("Skala graficznego"),
                         &TElementKroju::skalaKodu, Liczby(100), 0),
         LiczbaElementu(elKodPas, QStringLiteral("seKodPasGrafWys"), QStringLiteral("Graficznego"),
                        &TElementKroju::wysokoscKodu, 0),
         TekstElementu(elKodPas, QStringLiteral("eKodPasFormat"), QStringLiteral("Przykładowy kod"),
                       &TElementKroju::tekst)}));
    strony.push_back(OpisStronyElementu(elJedn, QStringLiteral("Jednostka"), QStringLiteral("Jedn"),
                                    QStringLiteral("eJednPrzyklad"),
                                    {TekstElementu(elJedn, QStringLiteral("eJednPrzyklad"),
                                                   QStringLiteral("Przykład jednoski"), &TElementKroju::przyklad)}));
    // The logo has no sample source; its tekst holds the picture's file path, cut to 100
    // characters like any other text.
    strony.push_back(OpisStronyElementu(
        elLogo, QStringLiteral("Logo"), QStringLiteral("Logo"), {},
        {TekstElementu(elLogo, QStringLiteral("eLogoText"), QStringLiteral("Plik z obrazem"), &TElementKroju::tekst),
         PoleElementu(elLogo, QStringLiteral("chbLogoSkala1Do1"), QStringLiteral("Skala 1:1"), &TElementKroju::skala1do1),
         PoleElementu(elLogo, QStringLiteral("chbLogoJednoNaStrone"), QStringLiteral("Tylko jedno na stronie"),
                      &TElementKroju::jednoNaStronie)}));
    strony.push_back(OpisStronyElementu(elDataCzas, QStringLiteral("Data (czas)"), QStringLiteral("DataCzas"), {},
                                    {TekstElementu(elDataCzas, QStringLiteral("cbDataCzasFormat"),
                                                   QStringLiteral("Format ceny"), &TElementKroju::tekst, ListaTekstow,
                                                   WzorceDaty())}));
    strony.push_back(StronaNapisu(elNapis1, 1));
    strony.push_back(StronaNapisu(elNapis2, 2));
    strony.push_back(StronaNapisu(elNapis3, 3));
    strony.push_back(StronaNapisu(elNapis4, 4));
    strony.push_back(OpisStronyElementu(
        elGramatura, QStringLiteral("Gramatura"), QStringLiteral("Gramatura"), QStringLiteral("eGramaturaPrzyklad"),
        {TekstElementu(elGramatura, QStringLiteral("cbGramaturaFormat"), QStringLiteral("Format gramatury"),
                       &TElementKroju::tekst, ListaEdytowalna, {"#,##0.00", "Gramatura: #,##0.00"}),
         TekstElementu(elGramatura, QStringLiteral("eGramaturaPrzyklad"), QStringLiteral("Przykład grama."),
                       &TElementKroju::przyklad)}));
    strony.push_back(StronaOpisu(elOpis1, 1));
    strony.push_back(StronaOpisu(elOpis2, 2));
    return strony;
}

} // namespace

const std::vector<OpisStrony>& StronyProjektanta()
{
    // Built on the first call and kept for the program's lifetime; every later call returns the
    // same vector.
    static const std::vector<OpisStrony> strony = ZbudujStrony();
    return strony;
}

const OpisStrony& StronaElementu(TRodzajElementu rodzaj)
{
    for (const OpisStrony& s : StronyProjektanta())
        if (s.rodzaj == rodzaj)
            return s;
    return StronyProjektanta().front(); // every kind has its page; never reached
}

WartosciKontrolek WartosciZKroju(const TKrojCenowki& kroj)
{
    WartosciKontrolek wartosci;
    // Every control on every page gets an entry keyed by its name. Since insert replaces an
    // existing key, a name repeated on a later page would keep only that page's value.
    for (const OpisStrony& s : StronyProjektanta())
        for (const OpisKontrolki& k : s.kontrolki)
            wartosci.insert(k.nazwa, k.czytaj(kroj));
    return wartosci;
}

void ZapiszWartosci(const WartosciKontrolek& wartosci, TKrojCenowki& kroj)
{
    for (const OpisStrony& s : StronyProjektanta())
        for (const OpisKontrolki& k : s.kontrolki)
            if (const auto w = wartosci.constFind(k.nazwa); w != wartosci.cend())
                k.zapisz(kroj, *w);
}

TKrojCenowki KrojDoPodgladu(TKrojCenowki kroj)
{
    // Works on a copy: the edited layout keeps its numbers, and only the drawing sees the sheet's
    // margins and sizes and each element's positions and sizes held to -Zakres..Zakres. Example:
    // an x of 250000 read from a file is drawn at 99999.
    const auto ogranicz = [](std::int32_t* v) { *v = std::clamp(*v, -Zakres, Zakres); };
    for (std::int32_t* v : {&kroj.margLewy, &kroj.margGorny, &kroj.szerEtykiety, &kroj.wysEtykiety})
        ogranicz(v);
    for (TElementKroju& e : kroj.elementy)
        for (std::int32_t* v : {&e.x, &e.y, &e.wysokosc, &e.dlugosc, &e.wysokoscKodu})
            ogranicz(v);
    return kroj;
}
