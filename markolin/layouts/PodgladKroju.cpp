#include "layouts/PodgladKroju.h"

#include "core/FormatDaty.h"
#include "core/FormatLiczby.h"
#include "core/Pomocnicze.h"
#include "layouts/CzcionkaKroju.h"
#include "layouts/KodEAN.h"
#include "layouts/KolorKroju.h"
#include "layouts/TekstyElementow.h"

#include <QFileInfo>
#include <QFontMetrics>
#include <QImageReader>
#include <QPainter>

#include <algorithm>
#include <cmath>
#include <utility>

using enum TRodzajElementu;

namespace {

// The largest printable area, 200 x 290 mm, outlined with the elements' boxes.
constexpr int ObszarSzerokosc = 2000;
constexpr int ObszarWysokosc = 2900;

int R(double v)
{
    return NaPikselePodgladu(v);
}

// The price element and its grosze element, by either of them.
struct ParaCeny {
    TRodzajElementu cena;
    TRodzajElementu grosze;
};
constexpr ParaCeny Pary[] = {{elCena1, elGrCena1}, {elCena2, elGrCena2}, {elCena3, elGrCena3}};

QString TekstCenyZaKilo(int nrFormatu, double v, const QLocale& locale)
{
    switch (nrFormatu) {
    case 0: return FormatujLiczbe(QStringLiteral("#,##0.00"), v, locale);
    case 1: return FormatujLiczbe(QStringLiteral("#,##0.00 zł"), v, locale);
    case 2: return FormatujLiczbe(QStringLiteral("#,##0.00 zł/kg"), v, locale);
    case 3: return FormatujLiczbe(QStringLiteral("#,##0.00 zł za 1 kg"), v, locale);
    case 4: return FormatujLiczbe(QStringLiteral("Cana za 1 kg:  #,##0.00 zł"), v, locale);
    default: return {};
    }
}

} // namespace

std::optional<QString> TekstPodgladu(const TKrojCenowki& kroj, TRodzajElementu rodzaj, const QDateTime& teraz,
                                     const QLocale& locale)
{
    const TElementKroju& e = kroj.Element(rodzaj);
    for (const ParaCeny& para : Pary) {
        const double cena = TekstNaLiczbeZero(kroj.Element(para.cena).przyklad);
        if (rodzaj == para.cena)
            return TekstyElementow::Cena(cena, e.tekst, kroj.Element(para.grosze).widoczny, locale);
        if (rodzaj == para.grosze)
            return TekstyElementow::Grosze(cena, locale);
    }
    switch (rodzaj) {
    case elNazwa: return e.tekst.left(std::max(e.maxDlugoscTekstu, 0));
    case elCenaZaKilo: return TekstCenyZaKilo(e.nrFormatu, TekstNaLiczbeZero(e.przyklad), locale);
    case elKod: return PrzykladowyKod;
    case elKodPas: return e.graficznie ? std::nullopt : std::optional<QString>(PrzykladowyKodPaskowy);
    case elJedn: return e.przyklad;
    case elDataCzas: return FormatujDate(e.tekst, teraz, locale);
    case elGramatura: return FormatujLiczbe(e.tekst, TekstNaLiczbeZero(e.przyklad), locale) + QStringLiteral("kg");
    case elLogo: return std::nullopt;
    case elNapis1:
    case elNapis2:
    case elNapis3:
    case elNapis4: return TekstyElementow::Napis(e.tekst, &PrzykladowaObnizka, locale);
    default: return e.tekst; // the descriptions
    }
}

namespace {

// The outline between two corners, the second one just outside it, as the printed frames are.
QRect Obrys(int x1, int y1, int x2, int y2)
{
    return QRect(QPoint(x1, y1), QPoint(x2 - 1, y2 - 1));
}

void RysujRamki(QPainter& malarz, const TKrojCenowki& kroj, const UstawieniaPodgladu& u)
{
    malarz.setPen(QPen(Qt::black, 1, Qt::DashLine));
    malarz.setBrush(Qt::NoBrush);
    const double s = u.skala;
    if (kroj.drukujRamki)
        malarz.drawRect(Obrys(0, 0, R(kroj.szerEtykiety * s), R(kroj.wysEtykiety * s)));
    if (!u.obwiednie)
        return;
    for (const TRodzajElementu rodzaj : WszystkieRodzaje()) {
        const TElementKroju& e = kroj.Element(rodzaj);
        if (rodzaj == elLogo || !e.widoczny)
            continue;
        const int h = rodzaj == elNazwa && e.zawijaj ? 2 * e.wysokosc : e.wysokosc;
        malarz.drawRect(Obrys(R(e.x * s), R(e.y * s), R(e.x * s + e.dlugosc * s), R(e.y * s + h * s)));
    }
    malarz.drawRect(Obrys(0, 0, R(s * ObszarSzerokosc), R(s * ObszarWysokosc)));
}

void RysujObrazPodgladu(QPainter& malarz, const TKrojCenowki& kroj, double s, PamiecPodgladu& pamiec)
{
    const TElementKroju& logo = kroj.Element(elLogo);
    if (!logo.widoczny || logo.jednoNaStronie)
        return;
    const QImage& obraz = pamiec.Obraz(logo.tekst);
    if (obraz.isNull())
        return;
    const QPoint rog(R(logo.x * s), R(logo.y * s));
    if (logo.skala1do1)
        malarz.drawImage(rog, obraz);
    else
        malarz.drawImage(QRect(rog, QPoint(R((logo.dlugosc + logo.x) * s), R((logo.wysokosc + logo.y) * s))), obraz);
}

// The sample barcode, unchecked, where and as wide as a label printed on "Plik PDF" has it (whole
// dots of 300 dpi), at the preview's resolution (s pixels per 0.1 mm is s x 254 dpi).
void RysujKodPodgladu(QPainter& malarz, const TElementKroju& e, double s)
{
    const QColor kolor = KolorZKroju(e.kolor);
    const UkladKodu uklad = UlozKod(e.skalaKodu, e.dlugosc, ModulyEAN13,
                                    {.dpi = DpiSkaliKodu, .pikseleNaKropke = s * 254.0 / DpiSkaliKodu});
    RysujKodWUkladzie(RodzajEAN::Ean13, PrzykladowyKodPaskowy, malarz, uklad,
                      QRect(R(e.x * s), R(e.y * s), R(e.dlugosc * s), R(e.wysokoscKodu * s)),
                      {.kreski = kolor, .cyfry = kolor, .tlo = Qt::white});
}

} // namespace

const QImage& PamiecPodgladu::Obraz(const QString& plik)
{
    const QFileInfo info(plik);
    if (plik.isEmpty() || !info.isFile()) {
        plik_.clear();
        obraz_ = QImage();
        return obraz_;
    }
    if (plik != plik_ || info.size() != rozmiar_ || info.lastModified() != zmiana_) {
        plik_ = plik;
        rozmiar_ = info.size();
        zmiana_ = info.lastModified();
        // A file that is no picture gives none; the rest of the label is drawn all the same.
        obraz_ = QImageReader(plik).read();
    }
    return obraz_;
}

size_t qHash(const KluczNapisu& k, size_t ziarno)
{
    return qHashMulti(ziarno, k.czcionka, k.styl, k.wysokosc, k.szerokosc, k.wyrownanie, k.kolor, k.tekst);
}

const PamiecPodgladu::Napis& PamiecPodgladu::NapisElementu(const KluczNapisu& klucz,
                                                           const std::function<Napis()>& rysuj)
{
    if (const auto jest = napisy_.constFind(klucz); jest != napisy_.cend())
        return *jest;
    const auto poprzedni = poprzednie_.constFind(klucz);
    return *napisy_.insert(klucz, poprzedni != poprzednie_.cend() ? *poprzedni : rysuj());
}

void PamiecPodgladu::ZapomnijNieuzyte()
{
    poprzednie_ = std::exchange(napisy_, {});
}

int NaPikselePodgladu(double wartosc)
{
    const double r = ZaokraglijDoParzystej(wartosc);
    return std::isfinite(r) ? int(std::clamp(r, -1e9, 1e9)) : 0;
}

std::uint32_t RozjasnijKolor(std::uint32_t kolor)
{
    std::uint32_t wynik = 0;
    for (int przesuniecie : {0, 8, 16}) {
        const std::uint32_t b = (kolor >> przesuniecie) & 0xFFu;
        wynik |= (b + 127 - b / 2) << przesuniecie;
    }
    return wynik;
}

std::uint32_t KolorElementu(const TElementKroju& element, TRodzajElementu rodzaj, std::optional<TRodzajElementu> aktywny)
{
    const bool staly = rodzaj == elJedn || rodzaj == elDataCzas || rodzaj == elGramatura || rodzaj == elKodPas;
    return staly || rodzaj == aktywny ? element.kolor : RozjasnijKolor(element.kolor);
}

QString DopasujDoPodgladu(const QString& tekst, int szerokosc, bool wielokropek, const QFontMetrics& metryka)
{
    return TekstyElementow::Obetnij(tekst, szerokosc, wielokropek, metryka, true);
}

namespace {

// A text element laid out: its font, its text cut to the box, and where its baseline starts.
struct UlozonyNapis {
    QFont czcionka;
    QString tekst;
    QPoint poczatek;
};

std::optional<UlozonyNapis> UlozNapis(const QPainter& malarz, double skala, const TElementKroju& e,
                                      const QString& tekst)
{
    const int wysokosc = R(e.wysokosc * skala);
    if (wysokosc < 1 || e.wyrownanie < 1 || e.wyrownanie > 3)
        return std::nullopt;
    const QFont czcionka = CzcionkaZKroju(e, wysokosc);
    const QFontMetrics metryka(czcionka, malarz.device());
    const int w = R(e.dlugosc * skala);
    const QString t = DopasujDoPodgladu(tekst, w, false, metryka);
    const int x = R(e.x * skala);
    const int szerokosc = metryka.horizontalAdvance(t);
    const int lewa = e.wyrownanie == 1 ? x : e.wyrownanie == 2 ? x + w / 2 - szerokosc / 2 : x + w - szerokosc;
    return UlozonyNapis{czcionka, t, QPoint(lewa, R(e.y * skala) + metryka.ascent())};
}

} // namespace

void RysujTekstElementu(QPainter& malarz, double skala, const TElementKroju& e, const QString& tekst,
                        std::uint32_t kolor)
{
    const std::optional<UlozonyNapis> napis = UlozNapis(malarz, skala, e, tekst);
    if (!napis)
        return;
    malarz.setFont(napis->czcionka);
    malarz.setPen(KolorZKroju(kolor));
    malarz.drawText(napis->poczatek, napis->tekst);
}

namespace {

// At large scales most elements lie outside the preview; drawing their big glyphs only to clip them
// would cost most of a redraw. The margin of one element height covers glyphs reaching past the box.
bool WidocznyWPodgladzie(const TElementKroju& e, double skala, QSize rozmiar)
{
    const int h = R(e.wysokosc * skala);
    const QRect pole(R(e.x * skala), R(e.y * skala), R(e.dlugosc * skala), h);
    return pole.adjusted(-h, -h, h, h).intersects(QRect(QPoint(0, 0), rozmiar));
}

// Qt keeps the glyphs of texts up to this height; higher ones it draws from their outlines.
constexpr int WysokoscDuzegoNapisu = 64;

// The element drawn with its corner at (0, 0) onto an image that holds its glyphs, the lines
// under or through them, and the pixels antialiasing adds; a null image when the text would be
// larger than four previews (it is drawn straight then) or draws nothing.
PamiecPodgladu::Napis NarysujNapis(const QPainter& malarz, QSize rozmiar, double skala, TElementKroju e,
                                   const QString& tekst, std::uint32_t kolor)
{
    e.x = 0;
    e.y = 0;
    const std::optional<UlozonyNapis> napis = UlozNapis(malarz, skala, e, tekst);
    if (!napis || napis->tekst.isEmpty())
        return {};
    const QFontMetrics metryka(napis->czcionka, malarz.device());
    const QRect linia(napis->poczatek.x(), napis->poczatek.y() - metryka.ascent(),
                      metryka.horizontalAdvance(napis->tekst), metryka.height());
    const int margines = 2 + metryka.lineWidth();
    const QRect obszar = (metryka.boundingRect(napis->tekst).translated(napis->poczatek) | linia)
                             .adjusted(-margines, -margines, margines, margines);
    if (qint64(obszar.width()) * obszar.height() > 4 * qint64(rozmiar.width()) * rozmiar.height())
        return {};
    QImage obraz(obszar.size(), QImage::Format_ARGB32_Premultiplied);
    obraz.fill(Qt::transparent);
    QPainter naObrazie(&obraz);
    naObrazie.setRenderHints(malarz.renderHints());
    naObrazie.setFont(napis->czcionka);
    naObrazie.setPen(KolorZKroju(kolor));
    naObrazie.drawText(napis->poczatek - obszar.topLeft(), napis->tekst);
    return {obraz, obszar.topLeft()};
}

// A large text from the preview's memory, a small one (or one too large to keep) drawn straight.
void RysujTekstPodgladu(QPainter& malarz, QSize rozmiar, double skala, const TElementKroju& e, const QString& tekst,
                        std::uint32_t kolor, PamiecPodgladu& pamiec)
{
    const int wysokosc = R(e.wysokosc * skala);
    if (wysokosc < WysokoscDuzegoNapisu) {
        RysujTekstElementu(malarz, skala, e, tekst, kolor);
        return;
    }
    const KluczNapisu klucz{.czcionka = e.czcionka,
                            .styl = e.pogrubiona | e.kursywa << 1 | e.podkreslona << 2 | e.przekreslona << 3,
                            .wysokosc = wysokosc,
                            .szerokosc = R(e.dlugosc * skala),
                            .wyrownanie = e.wyrownanie,
                            .kolor = kolor,
                            .tekst = tekst};
    const PamiecPodgladu::Napis& napis =
        pamiec.NapisElementu(klucz, [&] { return NarysujNapis(malarz, rozmiar, skala, e, tekst, kolor); });
    if (napis.obraz.isNull())
        RysujTekstElementu(malarz, skala, e, tekst, kolor);
    else
        malarz.drawImage(QPoint(R(e.x * skala), R(e.y * skala)) + napis.przesuniecie, napis.obraz);
}

} // namespace

void RysujPodgladKroju(QPainter& malarz, QSize rozmiar, const TKrojCenowki& kroj, const UstawieniaPodgladu& u,
                       const QLocale& locale, PamiecPodgladu& pamiec)
{
    malarz.save();
    malarz.fillRect(QRect(QPoint(0, 0), rozmiar), Qt::white);
    RysujRamki(malarz, kroj, u);
    RysujObrazPodgladu(malarz, kroj, u.skala, pamiec);
    malarz.setBrush(Qt::NoBrush);
    static constexpr TRodzajElementu Kolejnosc[] = {
        elNazwa,  elCena1,  elCena2,     elCena3,  elGrCena1,  elGrCena2,   elGrCena3,   elCenaZaKilo, elKod, elKodPas,
        elNapis1, elNapis2, elNapis3,    elNapis4, elJedn,     elDataCzas,  elGramatura, elOpis1,      elOpis2};
    for (const TRodzajElementu rodzaj : Kolejnosc) {
        const TElementKroju& e = kroj.Element(rodzaj);
        if (!e.widoczny || !WidocznyWPodgladzie(e, u.skala, rozmiar))
            continue;
        if (rodzaj == elKodPas && e.graficznie) {
            RysujKodPodgladu(malarz, e, u.skala);
            continue;
        }
        if (const std::optional<QString> tekst = TekstPodgladu(kroj, rodzaj, u.teraz, locale))
            RysujTekstPodgladu(malarz, rozmiar, u.skala, e, *tekst, KolorElementu(e, rodzaj, u.aktywny), pamiec);
    }
    pamiec.ZapomnijNieuzyte();
    malarz.restore();
}

QSize RozmiarRysunkuPodgladu(const TKrojCenowki& kroj, double skala, int najwiecej)
{
    qint64 szerokosc = kroj.szerEtykiety;
    qint64 wysokosc = kroj.wysEtykiety;
    for (const TElementKroju& e : kroj.elementy)
        if (e.widoczny) {
            szerokosc = std::max(szerokosc, qint64(e.x) + e.dlugosc);
            wysokosc = std::max(wysokosc, qint64(e.y) + e.wysokosc);
        }
    const auto piksele = [&](qint64 v) { return int(std::clamp(qint64(std::ceil(v * skala)) + 1, qint64(1), qint64(najwiecej))); };
    return {piksele(szerokosc), piksele(wysokosc)};
}
