#include "printing/EtykietyWydruku.h"

#include "core/FormatDaty.h"
#include "core/FormatLiczby.h"
#include "core/RodzajKlucza.h"
#include "core/TBazaPLU.h"
#include "core/TOpcje.h"
#include "layouts/KodEAN.h"
#include "layouts/TekstyElementow.h"
#include "printing/TZapisWydruku.h"

#include <algorithm>
#include <cmath>
#include <array>

using enum TRodzajElementu;

namespace {

// The name without the blanks at its end, but never shorter than 2 characters: a one-letter
// name followed by blanks keeps one blank.
QString NazwaDoDruku(QString nazwa)
{
    while (nazwa.size() > 2 && nazwa.endsWith(u' '))
        nazwa.chop(1);
    return nazwa;
}

struct CenaEtykiety {
    TRodzajElementu cena;
    TRodzajElementu grosze;
    double tPLU::*pole;
};

// In the order of recording: each price's grosze before the price.
constexpr CenaEtykiety Ceny[] = {
    {elCena1, elGrCena1, &tPLU::Cena1},
    {elCena2, elGrCena2, &tPLU::Cena2},
    {elCena3, elGrCena3, &tPLU::Cena3},
};

} // namespace

EtykietyWydruku::EtykietyWydruku(TZapisWydruku& zapis, const TKrojCenowki& kroj, const TOpcje& opcje,
                                 const QLocale& locale, QDateTime chwila, QHash<QString, Obnizka> obnizki)
    : zapis_(zapis), kroj_(kroj), opcje_(opcje), locale_(locale),
      data_(FormatujDate(kroj.Element(elDataCzas).tekst, chwila, locale)),
      bezCenyWEuro_(opcje.Cena3WEuro && opcje.KursEuro == 0.0), obnizki_(std::move(obnizki))
{
}

bool EtykietyWydruku::PokazujeObnizki(const TKrojCenowki& kroj)
{
    return std::ranges::any_of(std::array{elNapis1, elNapis2, elNapis3, elNapis4}, [&](TRodzajElementu napis) {
        const TElementKroju& e = kroj.Element(napis);
        return e.widoczny && TekstyElementow::MaZnacznikObnizki(e.tekst);
    });
}

const QString& EtykietyWydruku::KluczObnizki(const tPLU& p, const TOpcje& opcje)
{
    return KluczWedlug(RodzajKluczaZOpcji(opcje), p.Kod, p.KodPaskowy);
}

bool EtykietyWydruku::PominieCeneWEuro(const TKrojCenowki& kroj, const TOpcje& opcje)
{
    return opcje.Cena3WEuro && opcje.KursEuro == 0.0
        && (kroj.Element(elCena3).widoczny || kroj.Element(elGrCena3).widoczny);
}

void EtykietyWydruku::Zapisz(const tPLU& p, int strona, int x0, int y0)
{
    if (kroj_.drukujRamki)
        zapis_.DodajProstokat(strona, x0, y0, x0 + kroj_.szerEtykiety + 1, y0 + kroj_.wysEtykiety + 1, 0x000000, 1,
                              TTrybPiora::Copy, TStylPiora::Ciagly, 0xFFFFFF, TStylPedzla::Brak);
    if (Widoczny(elNazwa))
        ZapiszTekst(elNazwa, strona, x0, y0, NazwaDoDruku(p.Nazwa), true);
    ZapiszCeny(p, strona, x0, y0);
    const QString jednostka = TekstyElementow::JednostkaNormatywna(p.JednostkaCala);
    if (Widoczny(elCenaZaKilo) && p.Cena4 > 0)
        ZapiszTekst(elCenaZaKilo, strona, x0, y0,
                    TekstyElementow::CenaZaJednostke(kroj_.Element(elCenaZaKilo).nrFormatu, p.Cena4, jednostka, locale_));
    if (Widoczny(elKod))
        ZapiszTekst(elKod, strona, x0, y0, p.Kod);
    if (Widoczny(elKodPas))
        ZapiszKodPaskowy(p, strona, x0, y0);
    const Obnizka* obnizka = ObnizkaEtykiety(p);
    for (const TRodzajElementu napis : {elNapis1, elNapis2, elNapis3, elNapis4})
        if (Widoczny(napis))
            if (const std::optional<QString> tekst = TekstyElementow::Napis(kroj_.Element(napis).tekst, obnizka, locale_))
                ZapiszTekst(napis, strona, x0, y0, *tekst);
    if (Widoczny(elJedn))
        ZapiszTekst(elJedn, strona, x0, y0, p.Jednostka);
    const TElementKroju& logo = kroj_.Element(elLogo);
    if (logo.widoczny && !logo.jednoNaStronie)
        ZapiszObraz(strona, x0 + logo.x, y0 + logo.y);
    if (Widoczny(elDataCzas))
        ZapiszTekst(elDataCzas, strona, x0, y0, data_);
    if (Widoczny(elGramatura) && p.Gramatura > 0)
        ZapiszTekst(elGramatura, strona, x0, y0,
                    FormatujLiczbe(kroj_.Element(elGramatura).tekst, p.Gramatura, locale_) + jednostka);
    if (Widoczny(elOpis1))
        ZapiszTekst(elOpis1, strona, x0, y0, p.Opis1);
    if (Widoczny(elOpis2))
        ZapiszTekst(elOpis2, strona, x0, y0, p.Opis2);
}

const Obnizka* EtykietyWydruku::ObnizkaEtykiety(const tPLU& p) const
{
    const auto obnizka = obnizki_.constFind(KluczObnizki(p, opcje_));
    if (obnizka == obnizki_.cend() || !ObnizkaCeny(*obnizka, p.Cena1))
        return nullptr;
    return &*obnizka;
}

void EtykietyWydruku::ZapiszObrazStrony(int strona)
{
    const TElementKroju& logo = kroj_.Element(elLogo);
    ZapiszObraz(strona, logo.x, logo.y);
}

// Each price's grosze, then the price; a price whose grosze are printed apart shows whole złote.
void EtykietyWydruku::ZapiszCeny(const tPLU& p, int strona, int x0, int y0)
{
    for (const CenaEtykiety& c : Ceny) {
        if (c.cena == elCena3 && bezCenyWEuro_)
            continue;
        double cena = p.*c.pole;
        if (c.cena == elCena3 && opcje_.Cena3WEuro)
            cena /= opcje_.KursEuro;
        const bool groszeOsobno = Widoczny(c.grosze);
        if (groszeOsobno)
            ZapiszTekst(c.grosze, strona, x0, y0, TekstyElementow::Grosze(cena, locale_));
        if (Widoczny(c.cena))
            ZapiszTekst(c.cena, strona, x0, y0,
                        TekstyElementow::Cena(cena, kroj_.Element(c.cena).tekst, groszeOsobno, locale_));
    }
}

// Bars for a valid EAN-13 or EAN-8 made of the code's leading digits; any other code as text.
void EtykietyWydruku::ZapiszKodPaskowy(const tPLU& p, int strona, int x0, int y0)
{
    const TElementKroju& e = kroj_.Element(elKodPas);
    const QString kod = p.KodPaskowy.left(20);
    if (e.graficznie) {
        const auto cyfr = std::count_if(kod.begin(), kod.end(), [](QChar c) { return c >= u'0' && c <= u'9'; });
        const QString cyfry = kod.left(cyfr);
        const RodzajEAN rodzaj = RodzajKoduEAN(cyfry);
        if (rodzaj == RodzajEAN::Ean13 || rodzaj == RodzajEAN::Ean8) {
            zapis_.DodajKodPaskowy(strona, x0 + e.x, y0 + e.y, e.wysokoscKodu, e.dlugosc, e.skalaKodu, e.kolor, cyfry);
            return;
        }
    }
    ZapiszTekst(elKodPas, strona, x0, y0, kod);
}

void EtykietyWydruku::ZapiszObraz(int strona, int x, int y)
{
    const TElementKroju& logo = kroj_.Element(elLogo);
    zapis_.DodajObraz(strona, x, y, logo.wysokosc, logo.dlugosc, logo.skala1do1);
}

// Texts are cut to their box, never ended with "..."; only the name goes on to a second line.
void EtykietyWydruku::ZapiszTekst(TRodzajElementu rodzaj, int strona, int x0, int y0, const QString& tekst,
                                  bool zawijaj)
{
    const TElementKroju& e = kroj_.Element(rodzaj);
    zapis_.DodajTekst({.strona = strona,
                       .x = x0 + e.x,
                       .y = y0 + e.y,
                       .wysokosc = e.wysokosc,
                       .szerokosc = e.dlugosc,
                       .kolor = e.kolor,
                       .pogrubiona = e.pogrubiona,
                       .kursywa = e.kursywa,
                       .podkreslona = e.podkreslona,
                       .przekreslona = e.przekreslona,
                       .obetnij = true,
                       .wielokropek = false,
                       .zawijaj = zawijaj,
                       .wyrownanie = e.wyrownanie,
                       .czcionka = e.czcionka,
                       .tekst = tekst});
}
