#include "layouts/KrojeWbudowane.h"

#include <span>

namespace {

using enum TRodzajElementu;
using Element = TElementKroju;

// One row of a built-in's element table: the arguments of UstawElementDomyslny, the
// visibility, then whatever else differs from the plain defaults.
struct Wiersz {
    TRodzajElementu rodzaj;
    int x;
    int y;
    int dlugosc;
    int wysokosc;
    bool widoczny;
    void (*inne)(Element&) = nullptr;
};

struct Arkusz {
    const char* nazwa;
    int margLewy;
    int margGorny;
    int szerEtykiety;
    int wysEtykiety;
    int ilePoziomo;
    int ilePionowo;
};

// Built-in 4 is called "1000x700" but its labels are 600 high; stored layouts carry that name.
constexpr std::array<Arkusz, LiczbaKrojowWbudowanych> arkusze = {{
    {"Domyślna 800x400", 50, 100, 800, 400, 2, 7},
    {"Domyślna 600x400", 50, 100, 600, 400, 3, 7},
    {"Lista duża", 0, 100, 2000, 400, 1, 7},
    {"Domyślna 1000x700", 5, 100, 1000, 600, 2, 4},
    {"Książka kasjera", 50, 100, 2000, 78, 1, 35},
    {"Warzywa B5", 0, 0, 2000, 1400, 1, 2},
}};

const Wiersz wbudowany1[] = {
    {elNazwa, 10, 10, 779, 40, true},
    {elCena1, 42, 96, 540, 199, true,
     [](Element& e) { e.kursywa = true; e.tekst = "#,##0"; e.wyrownanie = 3; e.przyklad = "9999.99"; }},
    {elCena2, 0, 0, 200, 20, false, [](Element& e) { e.tekst = "#,##0"; e.przyklad = "9999.99"; }},
    {elCena3, 0, 0, 200, 20, false, [](Element& e) { e.tekst = "#,##0"; e.przyklad = "9999.99"; }},
    {elGrCena1, 585, 87, 163, 110, true, [](Element& e) { e.kursywa = true; e.tekst.clear(); }},
    {elGrCena2, 0, 0, 200, 20, false},
    {elGrCena3, 0, 0, 200, 20, false},
    {elCenaZaKilo, 298, 302, 453, 35, true,
     [](Element& e) { e.nrFormatu = 2; e.wyrownanie = 3; e.tekst = "1234"; e.przyklad = "7.70"; }},
    {elKod, 0, 0, 200, 20, false, [](Element& e) { e.tekst = "123"; }},
    {elKodPas, 9, 330, 300, 25, true,
     [](Element& e) { e.kursywa = true; e.tekst = "4008118060110"; e.graficznie = true; e.wysokoscKodu = 65; }},
    {elNapis1, 582, 245, 130, 40, true, [](Element& e) { e.tekst = "Cena /"; }},
    {elNapis2, 0, 0, 200, 20, false, [](Element& e) { e.tekst = "Napis 2"; }},
    {elNapis3, 0, 0, 200, 20, false, [](Element& e) { e.tekst = "Napis 3"; }},
    {elNapis4, 0, 0, 200, 20, false, [](Element& e) { e.tekst = "Napis 4"; }},
    {elJedn, 710, 245, 67, 40, true, [](Element& e) { e.przyklad = "szt"; }},
    {elLogo, 0, 0, 200, 20, false},
    {elDataCzas, 309, 366, 200, 22, true, [](Element& e) { e.kursywa = true; e.tekst.clear(); }},
    {elGramatura, 0, 0, 200, 20, false, [](Element& e) { e.tekst = "0.250"; }},
    {elOpis1, 0, 0, 200, 20, false, [](Element& e) { e.tekst = "Opis 1"; }},
    {elOpis2, 0, 0, 200, 20, false, [](Element& e) { e.tekst = "Opis 2"; }},
};

void KursywaBezTekstu(Element& e)
{
    e.kursywa = true;
    e.tekst.clear();
}

void CenaDoPrawej(Element& e)
{
    e.kursywa = true;
    e.wyrownanie = 3;
}

void Tekst1234(Element& e)
{
    e.tekst = "1234";
}

const Wiersz wbudowany2[] = {
    {elNazwa, 10, 10, 580, 40, true},
    {elCena1, 5, 96, 402, 199, true, CenaDoPrawej},
    {elGrCena1, 411, 93, 135, 110, true, KursywaBezTekstu},
    {elCenaZaKilo, 105, 288, 448, 35, true, [](Element& e) { e.nrFormatu = 2; e.wyrownanie = 3; e.tekst = "1234"; }},
    {elKodPas, 9, 332, 300, 25, true, [](Element& e) { e.kursywa = true; e.wysokoscKodu = 65; }},
    {elNapis1, 411, 200, 104, 30, true, [](Element& e) { e.tekst = "Cena /"; }},
    {elJedn, 515, 200, 67, 30, true, Tekst1234},
    {elDataCzas, 309, 366, 200, 22, true, KursywaBezTekstu},
};

const Wiersz wbudowany3[] = {
    {elNazwa, 25, 95, 1266, 83, true},
    {elCena1, 1325, 91, 448, 259, true, CenaDoPrawej},
    {elGrCena1, 1783, 48, 205, 145, true, KursywaBezTekstu},
    {elCenaZaKilo, 1325, 343, 660, 45, true,
     [](Element& e) { e.kursywa = true; e.nrFormatu = 3; e.wyrownanie = 3; e.tekst = "1234"; }},
    {elKodPas, 9, 332, 300, 25, true, [](Element& e) { e.kursywa = true; e.wysokoscKodu = 65; }},
    {elDataCzas, 321, 369, 305, 22, true, KursywaBezTekstu},
};

const Wiersz wbudowany4[] = {
    {elNazwa, 21, 21, 965, 83, true},
    {elCena1, 47, 255, 548, 285, true, CenaDoPrawej},
    {elGrCena1, 603, 199, 213, 179, true, KursywaBezTekstu},
    {elCenaZaKilo, 525, 499, 461, 45, true,
     [](Element& e) { e.kursywa = true; e.nrFormatu = 2; e.wyrownanie = 3; e.tekst = "1234"; }},
    {elKodPas, 160, 522, 395, 60, true, [](Element& e) { e.wysokoscKodu = 65; }},
    {elNapis1, 14, 519, 141, 48, true, [](Element& e) { e.tekst = "KOD:"; }},
    {elNapis2, 602, 435, 153, 40, true, [](Element& e) { e.tekst = "Cena /"; e.wyrownanie = 3; }},
    {elNapis3, 0, 0, 200, 0, false},
    {elJedn, 760, 435, 67, 40, true, Tekst1234},
    {elDataCzas, 683, 564, 305, 22, true, KursywaBezTekstu},
};

const Wiersz wbudowany5[] = {
    {elNazwa, 10, 20, 1200, 42, true},
    {elKod, 1119, 20, 417, 44, true, [](Element& e) { e.kursywa = true; e.tekst = "1234"; }},
    {elKodPas, 1534, 10, 300, 25, true, [](Element& e) { e.skalaKodu = 4; e.wysokoscKodu = 67; }},
};

const Wiersz wbudowany6[] = {
    {elNazwa, 25, 40, 1951, 150, true},
    {elCena1, 45, 551, 1228, 499, true, CenaDoPrawej},
    {elGrCena1, 1313, 538, 375, 290, true, KursywaBezTekstu},
    {elKod, 419, 1200, 1000, 130, true, Tekst1234},
    {elKodPas, 9, 332, 300, 25, false, [](Element& e) { e.kursywa = true; e.wysokoscKodu = 65; }},
    {elNapis1, 45, 1200, 334, 130, true, [](Element& e) { e.tekst = "KOD"; }},
    {elNapis2, 1300, 545, 200, 521, true, [](Element& e) { e.kursywa = true; e.tekst = ","; }},
    {elNapis3, 1300, 1110, 398, 90, true,
     [](Element& e) { e.kursywa = true; e.tekst = "Cena /"; e.wyrownanie = 3; }},
    {elNapis4, 5, 140, 200, 22, false, [](Element& e) { e.kursywa = true; e.tekst = "Napis 4"; }},
    {elJedn, 1698, 1110, 201, 90, true, [](Element& e) { e.kursywa = true; e.tekst = "1234"; }},
};

const std::array<std::span<const Wiersz>, LiczbaKrojowWbudowanych> tabele = {
    wbudowany1, wbudowany2, wbudowany3, wbudowany4, wbudowany5, wbudowany6,
};

void UstawWiersz(TKrojCenowki& kroj, const Wiersz& w)
{
    Element& e = kroj.Element(w.rodzaj);
    UstawElementDomyslny(e, w.x, w.y, w.dlugosc, w.wysokosc);
    e.widoczny = w.widoczny;
    if (w.inne)
        w.inne(e);
}

// Built-ins 2..6 list only the elements they show; the other kinds up to elGramatura get the
// plain hidden defaults (the logo 200 high). The descriptions are left as they were.
void UstawNiewymienione(TKrojCenowki& kroj)
{
    for (TRodzajElementu rodzaj : WszystkieRodzaje()) {
        if (rodzaj == elOpis1 || rodzaj == elOpis2)
            continue;
        UstawWiersz(kroj, {rodzaj, 0, 0, 200, rodzaj == elLogo ? 200 : 20, false});
    }
}

// What built-ins 2..6 give these elements whether or not their tables list them.
void UstawWspolne(TKrojCenowki& kroj)
{
    for (TRodzajElementu cena : {elCena1, elCena2, elCena3}) {
        kroj.Element(cena).tekst = "#,##0";
        kroj.Element(cena).przyklad = "9999.99";
    }
    kroj.Element(elKodPas).tekst = "1234";
    kroj.Element(elKodPas).graficznie = true;
}

} // namespace

void UstawElementDomyslny(TElementKroju& element, int x, int y, int dlugosc, int wysokosc)
{
    element.widoczny = false;
    element.x = x;
    element.y = y;
    element.dlugosc = dlugosc;
    element.wysokosc = wysokosc;
    element.kolor = 0;
    element.pogrubiona = false;
    element.kursywa = false;
    element.podkreslona = false;
    element.przekreslona = false;
    element.czcionka = QStringLiteral("Arial");
    element.tekst = QStringLiteral("Masło EXTRA bez cholesterolu, z domieszką margaryny");
    element.nrFormatu = 0;
    element.maxDlugoscTekstu = 50;
    element.wyrownanie = 1;
    element.ZerujBajtZastrzezony();
    element.zawijaj = true;
    element.graficznie = false;
    element.pytajPrzedWydrukiem = false;
    element.skalaKodu = 0;
    element.wysokoscKodu = 0;
    element.skala1do1 = false;
    element.jednoNaStronie = false;
}

void WstawKrojWbudowany(TKrojCenowki& kroj, int k)
{
    if (k < 1 || k > LiczbaKrojowWbudowanych)
        return;
    const Arkusz& a = arkusze[std::size_t(k - 1)];
    kroj.aktywny = true;
    kroj.nazwaKroju = QString::fromUtf8(a.nazwa);
    kroj.margLewy = a.margLewy;
    kroj.margGorny = a.margGorny;
    kroj.szerEtykiety = a.szerEtykiety;
    kroj.wysEtykiety = a.wysEtykiety;
    kroj.ilePoziomo = a.ilePoziomo;
    kroj.ilePionowo = a.ilePionowo;
    kroj.drukujRamki = true;
    if (k > 1)
        UstawNiewymienione(kroj);
    for (const Wiersz& w : tabele[std::size_t(k - 1)])
        UstawWiersz(kroj, w);
    if (k > 1)
        UstawWspolne(kroj);
}

void WstawKrojWbudowany(TBazaKrojow& baza, int k, int n)
{
    WstawKrojWbudowany(baza.Kroj(n), k);
}

QString NazwaKrojuWbudowanego(int k)
{
    if (k < 1 || k > LiczbaKrojowWbudowanych)
        return {};
    return QString::fromUtf8(arkusze[std::size_t(k - 1)].nazwa);
}

void UstawKrojeDomyslne(TBazaKrojow& baza)
{
    for (int n = 1; n <= TBazaKrojow::LiczbaKrojow; ++n) {
        baza.Kroj(n).aktywny = false;
        baza.Kroj(n).nazwaKroju = QStringLiteral("Cenówka: %1").arg(n);
    }
    for (int k = 1; k <= LiczbaKrojowWbudowanych; ++k)
        WstawKrojWbudowany(baza, k, k);
    for (int k = 1; k <= LiczbaKrojowWbudowanych; ++k)
        baza.Kroj(k).aktywny = true;
}
