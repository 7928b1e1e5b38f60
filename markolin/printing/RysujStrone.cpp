#include "printing/RysujStrone.h"

#include "layouts/KodEAN.h"
#include "layouts/CzcionkaKroju.h"
#include "layouts/KolorKroju.h"
#include "layouts/TKrojCenowki.h"
#include "printing/LinieWydruku.h"
#include "printing/TSkalaStrony.h"
#include "printing/TZapisWydruku.h"
#include "printing/TekstWydruku.h"

#include <QFontMetrics>
#include <QPaintDevice>
#include <QPainter>

namespace {

// Alignment 1 left, 2 centre, 3 right within the box; divisions truncate towards zero.
int XWyrownane(const TKomendaTekstu& k, const TSkalaStrony& skala, int szerokoscTekstu)
{
    switch (k.wyrownanie) {
    case 2: return skala.NaPikseleX(k.x + k.szerokosc / 2) - szerokoscTekstu / 2;
    case 3: return skala.NaPikseleX(k.x + k.szerokosc) - szerokoscTekstu;
    default: return skala.NaPikseleX(k.x);
    }
}

// The painter's font and pen change only when a text asks for others: a new state costs the
// page's paint engine more than the comparison.
void UstawCzcionke(QPainter& malarz, const TKomendaTekstu& k, int wysokosc)
{
    const QFont czcionka = CzcionkaZKroju(k, wysokosc);
    if (malarz.font() != czcionka)
        malarz.setFont(czcionka);
    const QColor kolor = KolorZKroju(k.kolor);
    if (malarz.pen().color() != kolor || malarz.pen().style() != Qt::SolidLine)
        malarz.setPen(kolor);
}

void RysujTekst(QPainter& malarz, const TKomendaTekstu& k, const TSkalaStrony& skala, TZapisWydruku& zapis)
{
    // The recorded height is the character height without internal leading, i.e. the em
    // height, which is what a Qt pixel size sets. A text that would be under a pixel high, and
    // an unknown alignment, draw nothing.
    const int wysokosc = skala.NaPikseleX(k.wysokosc);
    if (wysokosc < 1 || k.wyrownanie < 1 || k.wyrownanie > 3)
        return;
    UstawCzcionke(malarz, k, wysokosc);
    const QFontMetrics metryka = malarz.fontMetrics();
    TMiaraTekstu miara{.czcionka = k.czcionka,
                       .wysokosc = wysokosc,
                       .styl = k.pogrubiona | k.kursywa << 1 | k.podkreslona << 2 | k.przekreslona << 3,
                       .dpi = malarz.device() ? malarz.device()->logicalDpiX() : 0,
                       .tekst = k.tekst};
    const auto szerokosc = [&](const QString& tekst) {
        miara.tekst = tekst;
        return zapis.Szerokosc(miara, metryka);
    };
    // `linia` is the baseline; a text aligned left is drawn without measuring it.
    const auto napisz = [&](const QString& tekst, int linia) {
        if (!tekst.isEmpty())
            malarz.drawText(QPoint(XWyrownane(k, skala, k.wyrownanie == 1 ? 0 : szerokosc(tekst)), linia), tekst);
    };
    const int w = skala.NaPikseleX(k.szerokosc);
    const int linia = skala.NaPikseleY(k.y) + metryka.ascent(); // the first line's baseline
    const int pelna = k.obetnij ? szerokosc(k.tekst) : 0;
    if (!k.obetnij || pelna < w) {
        napisz(k.tekst, linia);
        return;
    }
    const QString t = DopasujDoSzerokosci(k.tekst, pelna, w, k.wielokropek, metryka);
    if (!k.zawijaj) {
        napisz(t, linia);
        return;
    }
    // The first line takes as many characters as the cut text had and is not cut again.
    const TPodzialTekstu podzial = PodzielTekst(k.tekst, int(t.size()));
    if (!podzial.podzielony) {
        napisz(k.tekst, linia);
        return;
    }
    napisz(podzial.pierwsza, linia);
    napisz(DopasujDoSzerokosci(podzial.reszta, szerokosc(podzial.reszta), w, k.wielokropek, metryka),
           linia + wysokosc);
}

// The inside of a rectangle that its outline leaves to the brush; `grubosc` 0 is one pixel.
// A centred stroke of n pixels on the line at column c covers c - n/2 .. c - n/2 + n - 1.
QRect Wnetrze(int lewa, int gora, int prawa, int dol, int grubosc, bool wewnatrzRamki)
{
    const int n = std::max(grubosc, 1);
    const int przed = wewnatrzRamki ? n : (n + 1) / 2;
    const int za = wewnatrzRamki ? n : n / 2 + 1;
    return QRect(QPoint(lewa + przed, gora + przed), QPoint(prawa - 1 - za, dol - 1 - za));
}

void RysujProstokat(QPainter& malarz, const TKomendaProstokata& k, const TSkalaStrony& skala)
{
    const auto tryb = TrybKompozycji(k.trybPiora, malarz);
    const int lewa = std::min(skala.NaPikseleX(k.x1), skala.NaPikseleX(k.x2));
    const int prawa = std::max(skala.NaPikseleX(k.x1), skala.NaPikseleX(k.x2));
    const int gora = std::min(skala.NaPikseleY(k.y1), skala.NaPikseleY(k.y2));
    const int dol = std::max(skala.NaPikseleY(k.y1), skala.NaPikseleY(k.y2));
    if (!tryb || prawa <= lewa || dol <= gora)
        return;
    malarz.setCompositionMode(*tryb);
    const QPen pioro(KolorZKroju(k.kolorPiora), std::max(k.szerokoscPiora, 0), StylPioraQt(k.stylPiora),
                     Qt::SquareCap, Qt::MiterJoin);
    const QBrush pedzel(KolorZKroju(k.kolorPedzla), StylPedzlaQt(k.stylPedzla));
    const int grubosc = pioro.width();
    const bool wewnatrzRamki = k.stylPiora == TStylPiora::WewnatrzRamki && grubosc > 1;
    // Columns lewa..prawa-1 and rows gora..dol-1; a stroked QRect covers its size plus one.
    const QRect obrys(lewa, gora, prawa - lewa - 1, dol - gora - 1);
    const QRectF obrysWewnatrz(lewa + grubosc / 2.0, gora + grubosc / 2.0, prawa - lewa - grubosc,
                               dol - gora - grubosc);
    const bool kopia = *tryb == QPainter::CompositionMode_SourceOver;
    if (kopia || pioro.style() == Qt::NoPen) {
        // Without a pen the fill covers one pixel less each way, as it always did.
        malarz.setPen(pioro);
        malarz.setBrush(pedzel);
    } else {
        // A raster operation must reach every pixel once: the brush fills only what the
        // outline leaves, then the outline is drawn alone.
        malarz.fillRect(Wnetrze(lewa, gora, prawa, dol, grubosc, wewnatrzRamki), pedzel);
        malarz.setPen(pioro);
        malarz.setBrush(Qt::NoBrush);
    }
    if (wewnatrzRamki)
        malarz.drawRect(obrysWewnatrz); // the whole stroke stays within the corners
    else
        malarz.drawRect(obrys);
    malarz.setCompositionMode(QPainter::CompositionMode_SourceOver);
}

void RysujKod(QPainter& malarz, const TKomendaKodu& k, const TSkalaStrony& skala)
{
    const RodzajEAN rodzaj = RodzajKoduEAN(k.kod);
    if (rodzaj != RodzajEAN::Ean13 && rodzaj != RodzajEAN::Ean8)
        return;
    const QColor kolor = KolorZKroju(k.kolor);
    const KoloryKodu kolory{.kreski = kolor, .cyfry = kolor, .tlo = Qt::white};
    const int szerokosc = skala.NaPikseleX(k.szerokosc);
    const int y = skala.NaPikseleY(k.y);
    const int wysokosc = skala.NaPikseleY(k.wysokosc);
    // The drawers read a fixed number of characters; the padding keeps them inside the text.
    const QString kod = k.kod + QStringLiteral("000000000000");
    // Every module is the same whole number of the printer's dots; the preview's page has a
    // resolution of its own and shows those dots at its zoom.
    const KropkiDrukarki drukarka{.dpi = skala.DpiKropek(), .pikseleNaKropke = skala.DpiX() / skala.DpiKropek()};
    const UkladKodu uklad =
        UlozKod(k.modul, k.szerokosc, rodzaj == RodzajEAN::Ean13 ? ModulyEAN13 : ModulyEAN8, drukarka);
    RysujKodWUkladzie(rodzaj, kod, malarz, uklad, QRect(skala.NaPikseleX(k.x), y, szerokosc, wysokosc), kolory);
}

void RysujObraz(QPainter& malarz, const TKomendaObrazu& k, const TSkalaStrony& skala, const QImage& obraz)
{
    if (obraz.isNull())
        return;
    const QPoint rog(skala.NaPikseleX(k.x), skala.NaPikseleY(k.y));
    if (k.naturalny) {
        malarz.drawImage(rog, obraz);
        return;
    }
    const QSize rozmiar(skala.NaPikseleX(k.szerokosc), skala.NaPikseleY(k.wysokosc));
    if (!rozmiar.isEmpty())
        malarz.drawImage(QRect(rog, rozmiar), obraz);
}

} // namespace

void RysujStrone(int strona, QPainter& malarz, const TKrojCenowki& kroj, const TSkalaStrony& skala,
                 TZapisWydruku& zapis)
{
    zapis.WczytajObraz(kroj.Element(TRodzajElementu::elLogo).tekst);
    malarz.save();
    malarz.setBrush(Qt::NoBrush);
    for (const QString& linia : zapis.Linie(TRodzajKomendy::Tekst, strona))
        if (const auto komenda = CzytajKomendeTekstu(linia))
            RysujTekst(malarz, *komenda, skala, zapis);
    for (const QString& linia : zapis.Linie(TRodzajKomendy::Prostokat, strona))
        if (const auto komenda = CzytajKomendeProstokata(linia))
            RysujProstokat(malarz, *komenda, skala);
    for (const QString& linia : zapis.Linie(TRodzajKomendy::KodPaskowy, strona))
        if (const auto komenda = CzytajKomendeKodu(linia))
            RysujKod(malarz, *komenda, skala);
    for (const QString& linia : zapis.Linie(TRodzajKomendy::Obraz, strona))
        if (const auto komenda = CzytajKomendeObrazu(linia))
            RysujObraz(malarz, *komenda, skala, zapis.Obraz());
    malarz.restore();
}
