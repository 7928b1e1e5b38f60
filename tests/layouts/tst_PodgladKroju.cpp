// The layout preview: boxes and scale rounding, the sample texts, cutting and alignment, the
// barcode sample at the designer's scale, the colours of open and other pages, the picture.
#include "layouts/KodEAN.h"
#include "layouts/KrojeWbudowane.h"
#include "layouts/PodgladKroju.h"

#include <QFontMetrics>
#include <QImage>
#include <QPainter>
#include <QTemporaryDir>
#include <QTest>

using enum TRodzajElementu;

namespace {

const QLocale Polski(QLocale::Polish, QLocale::Poland);

// A layout with no element shown.
TKrojCenowki PustyKroj()
{
    TKrojCenowki k;
    k.aktywny = true;
    k.szerEtykiety = 800;
    k.wysEtykiety = 400;
    for (const TRodzajElementu rodzaj : WszystkieRodzaje())
        UstawElementDomyslny(k.Element(rodzaj), 0, 0, 200, 20);
    return k;
}

QImage Podglad(const TKrojCenowki& kroj, UstawieniaPodgladu u, QSize rozmiar = {400, 200})
{
    QImage obraz(rozmiar, QImage::Format_RGB32);
    QPainter malarz(&obraz);
    PamiecPodgladu pamiec;
    RysujPodgladKroju(malarz, rozmiar, kroj, u, Polski, pamiec);
    return obraz;
}

// The leftmost and rightmost columns with a dark pixel.
std::pair<int, int> CiemneKolumny(const QImage& obraz)
{
    int lewa = obraz.width();
    int prawa = -1;
    for (int y = 0; y < obraz.height(); ++y)
        for (int x = 0; x < obraz.width(); ++x)
            if (qGray(obraz.pixel(x, y)) < 128) {
                lewa = std::min(lewa, x);
                prawa = std::max(prawa, x);
            }
    return {lewa, prawa};
}

} // namespace

class TestPodgladuKroju : public QObject {
    Q_OBJECT
private slots:
    void obwiedniaWSkali();
    void tekstyPrzykladow_data();
    void tekstyPrzykladow();
    void dopasowanieDoPodgladu_data();
    void dopasowanieDoPodgladu();
    void wyrownanie_data();
    void wyrownanie();
    void kodPaskowyWSkali_data();
    void kodPaskowyWSkali();
    void kolory_data();
    void kolory();
    void obrazNieczytelnyPomijany();
    void duzeNapisyZPamieci();
};

// Scale 0.4, an element at x 25 and 1266 long: its box runs from pixel 10 to R(10 + 506.4) = 516.
void TestPodgladuKroju::obwiedniaWSkali()
{
    TKrojCenowki k = PustyKroj();
    TElementKroju& e = k.Element(elOpis1);
    e.widoczny = true;
    e.x = 25;
    e.y = 100;
    e.dlugosc = 1266;
    e.wysokosc = 50;
    e.tekst.clear();
    const QImage obraz = Podglad(k, {.skala = 0.4, .aktywny = {}, .obwiednie = true, .teraz = {}}, {600, 100});
    // Only the box: the printable area's outline runs along the image's top and left edges.
    const QImage pole = obraz.copy(1, 1, obraz.width() - 1, obraz.height() - 1);
    const auto [lewa, prawa] = CiemneKolumny(pole);
    QCOMPARE(lewa + 1, 10);
    QCOMPARE(prawa + 1, 516);
}

void TestPodgladuKroju::tekstyPrzykladow_data()
{
    QTest::addColumn<int>("rodzaj");
    QTest::addColumn<QString>("przyklad");
    QTest::addColumn<QString>("wzorzec");
    QTest::addColumn<bool>("groszeWidoczne");
    QTest::addColumn<QString>("tekst");
    const QString spacja(QChar(0x00A0));
    QTest::newRow("9999.99 z groszami") << int(elCena1) << "9999.99" << "#,##0" << true << "9" + spacja + "999";
    QTest::newRow("9999.99 bez groszy") << int(elCena1) << "9999.99" << "#,##0" << false << "10" + spacja + "000";
    QTest::newRow("grosze 9999.99") << int(elGrCena1) << "9999.99" << "" << true << "99";
    // 9,996 is 10,00 to the grosz: the whole part beside grosze "00" is 10, not 9.
    QTest::newRow("9,996 z groszami") << int(elCena1) << "9,996" << "0" << true << "10";
    QTest::newRow("grosze 9,996") << int(elGrCena1) << "9,996" << "" << true << "00";
    QTest::newRow("przecinek 12,5") << int(elCena2) << "12,5" << "0.00" << false << "12,50";
    QTest::newRow("kropka 12.5") << int(elCena2) << "12.5" << "0.00" << false << "12,50";
    QTest::newRow("nieczytelny przykład: 0") << int(elCena3) << "abc" << "0.00" << false << "0,00";
    QTest::newRow("cena za kilogram 2") << int(elCenaZaKilo) << "7.70" << "" << false << "7,70 zł/kg";
    QTest::newRow("gramatura") << int(elGramatura) << "0,5" << "0.000 " << false << "0,500 kg";
    QTest::newRow("kod towaru stały") << int(elKod) << "" << "" << false << "5945642585634";
    QTest::newRow("kod paskowy jako tekst") << int(elKodPas) << "" << "" << false << "2800273000432";
    QTest::newRow("jednostka") << int(elJedn) << "szt" << "" << false << "szt";
    // A fixed text shows a sample reduction in place of its placeholders.
    QTest::newRow("napis z najniższą ceną") << int(elNapis1) << "" << "Najniższa cena z 30 dni: {NAJNIZSZA30}" << false
                                            << "Najniższa cena z 30 dni: 12,00 zł";
    QTest::newRow("napis z obniżką") << int(elNapis4) << "" << "{OBNIZKA%}" << false << "-25%";
    QTest::newRow("napis stały") << int(elNapis2) << "" << "Cena /" << false << "Cena /";
}

void TestPodgladuKroju::tekstyPrzykladow()
{
    QFETCH(int, rodzaj);
    QFETCH(QString, przyklad);
    QFETCH(QString, wzorzec);
    QFETCH(bool, groszeWidoczne);
    QFETCH(QString, tekst);
    TKrojCenowki k = PustyKroj();
    const auto r = TRodzajElementu(rodzaj);
    // A grosze element takes its sample from its price.
    const TRodzajElementu zPrzykladem = r == elGrCena1 ? elCena1 : r;
    k.Element(zPrzykladem).przyklad = przyklad;
    k.Element(r).tekst = wzorzec;
    k.Element(r).nrFormatu = 2;
    k.Element(elGrCena1).widoczny = groszeWidoczne;
    QCOMPARE(TekstPodgladu(k, r, {}, Polski), std::optional<QString>(tekst));
}

void TestPodgladuKroju::dopasowanieDoPodgladu_data()
{
    QTest::addColumn<QString>("tekst");
    QTest::addColumn<int>("zapas"); // the box's width minus the text's
    QTest::newRow("węższy") << "Masło EXTRA" << 5;
    QTest::newRow("tak samo szeroki zostaje") << "Masło EXTRA" << 0;
    QTest::newRow("o piksel za szeroki") << "Masło EXTRA" << -1;
    QTest::newRow("dużo za szeroki") << "Masło EXTRA bez cholesterolu, z domieszką margaryny" << -200;
    QTest::newRow("nic się nie mieści") << "WWW" << -1000;
}

// A text at most as wide as the box stays whole; a cut one, plus 2 pixels, never passes the box.
void TestPodgladuKroju::dopasowanieDoPodgladu()
{
    QFETCH(QString, tekst);
    QFETCH(int, zapas);
    QFont czcionka(QStringLiteral("Arial"));
    czcionka.setPixelSize(20);
    const QFontMetrics miary(czcionka);
    const int szerokosc = std::max(0, miary.horizontalAdvance(tekst) + zapas);
    const QString wynik = DopasujDoPodgladu(tekst, szerokosc, false, miary);
    if (zapas >= 0) {
        QCOMPARE(wynik, tekst);
        return;
    }
    QVERIFY(tekst.startsWith(wynik) && wynik.size() < tekst.size());
    QVERIFY(wynik.isEmpty() || miary.horizontalAdvance(wynik) + 2 <= szerokosc);
    // The longest such prefix: one character more would not fit.
    QVERIFY(miary.horizontalAdvance(tekst.left(wynik.size() + 1)) + 2 > szerokosc);
    const QString zKropkami = DopasujDoPodgladu(tekst, szerokosc, true, miary);
    QVERIFY(zKropkami.endsWith(QStringLiteral("...")));
}

void TestPodgladuKroju::wyrownanie_data()
{
    QTest::addColumn<int>("wyrownanie");
    QTest::newRow("do lewej") << 1;
    QTest::newRow("do środka") << 2;
    QTest::newRow("do prawej") << 3;
    QTest::newRow("nieznane: nic") << 7;
}

// Left at X, centred at X + w div 2 - t div 2, right at X + w - t, with the box w at the scale.
void TestPodgladuKroju::wyrownanie()
{
    QFETCH(int, wyrownanie);
    TElementKroju e;
    UstawElementDomyslny(e, 100, 10, 250, 50); // at 0.4: X 40, box 100 pixels, font 20 pixels
    e.wyrownanie = wyrownanie;
    QImage obraz(300, 60, QImage::Format_RGB32);
    obraz.fill(Qt::white);
    QPainter malarz(&obraz);
    RysujTekstElementu(malarz, 0.4, e, QStringLiteral("IIII"), 0);
    malarz.end();
    QFont czcionka(e.czcionka);
    czcionka.setPixelSize(20);
    const int t = QFontMetrics(czcionka).horizontalAdvance(QStringLiteral("IIII"));
    const int x = wyrownanie == 1 ? 40 : wyrownanie == 2 ? 40 + 50 - t / 2 : 40 + 100 - t;
    const auto [lewa, prawa] = CiemneKolumny(obraz);
    if (wyrownanie > 3) {
        QCOMPARE(prawa, -1);
        return;
    }
    // The ink of "I" starts within a couple of pixels of the glyph's origin.
    QVERIFY2(lewa >= x && lewa <= x + 3, qPrintable(QStringLiteral("%1 vs %2").arg(lewa).arg(x)));
    QVERIFY(prawa < x + t);
}

void TestPodgladuKroju::kodPaskowyWSkali_data()
{
    QTest::addColumn<double>("skala");
    QTest::addColumn<int>("skalaKodu");
    QTest::addColumn<int>("kropki");       // dots of 300 dpi per module, as "Plik PDF" prints
    QTest::addColumn<int>("przesuniecie"); // dots of 300 dpi from the element's left edge
    // 30 mm are 354 dots: 117 modules of 3 fit, centred with 1 dot left.
    QTest::newRow("1:1 z długości: 3 kropki") << 0.4 << 0 << 3 << 1;
    QTest::newRow("1:1 skala 4") << 0.4 << 4 << 4 << 0;
    QTest::newRow("4:1 skala 4") << 1.6 << 4 << 4 << 0;
    QTest::newRow("4:1 z długości") << 1.6 << 0 << 3 << 1;
    QTest::newRow("2:1 z długości") << 0.8 << 0 << 3 << 1;
}

// A 300-long barcode element at x 100 stands where and as wide as the printed one, at the
// preview's zoom, within a pixel; the sample is drawn although its check digit is wrong.
void TestPodgladuKroju::kodPaskowyWSkali()
{
    QFETCH(double, skala);
    QFETCH(int, skalaKodu);
    QFETCH(int, kropki);
    QFETCH(int, przesuniecie);
    TKrojCenowki k = PustyKroj();
    TElementKroju& e = k.Element(elKodPas);
    e.widoczny = true;
    e.graficznie = true;
    e.skalaKodu = skalaKodu;
    e.x = 100;
    e.y = 10;
    e.dlugosc = 300;
    e.wysokoscKodu = 65;
    const QImage obraz = Podglad(k, {.skala = skala, .aktywny = {}, .obwiednie = false, .teraz = {}}, {1000, 200});
    // The top of the bars, above the digits (the first digit stands outside the bars).
    const int gora = int(std::nearbyint(10 * skala)) + 2;
    const auto [lewa, prawa] = CiemneKolumny(obraz.copy(0, gora, obraz.width(), 3));
    // A dot of 300 dpi in preview pixels; the first bar is module 11, the last ends with module 106.
    const double kropka = 254.0 / 300 * skala;
    const double x = 100 * skala + przesuniecie * kropka;
    QVERIFY2(std::abs(lewa - (x + 11 * kropki * kropka)) <= 1, qPrintable(QString::number(lewa)));
    QVERIFY2(std::abs(prawa + 1 - (x + 106 * kropki * kropka)) <= 1, qPrintable(QString::number(prawa)));
}

void TestPodgladuKroju::kolory_data()
{
    QTest::addColumn<int>("rodzaj");
    QTest::addColumn<int>("aktywny"); // -1: "Ogólne"
    QTest::addColumn<uint>("kolor");
    QTest::addColumn<uint>("wynik");
    QTest::newRow("czarny na innej stronie") << int(elNazwa) << int(elCena1) << 0u << 0x7F7F7Fu;
    QTest::newRow("biały zostaje") << int(elNazwa) << -1 << 0xFFFFFFu << 0xFFFFFFu;
    QTest::newRow("kolor pół drogi do bieli") << int(elCena1) << -1 << 0x0080FFu << 0x7FBFFFu;
    QTest::newRow("otwarta strona") << int(elCena1) << int(elCena1) << 0x0080FFu << 0x0080FFu;
    QTest::newRow("jednostka zawsze swoim") << int(elJedn) << int(elNazwa) << 0x112233u << 0x112233u;
    QTest::newRow("data zawsze swoim") << int(elDataCzas) << -1 << 0x112233u << 0x112233u;
    QTest::newRow("kod paskowy zawsze swoim") << int(elKodPas) << -1 << 0x112233u << 0x112233u;
}

void TestPodgladuKroju::kolory()
{
    QFETCH(int, rodzaj);
    QFETCH(int, aktywny);
    QFETCH(uint, kolor);
    QFETCH(uint, wynik);
    TElementKroju e;
    e.kolor = kolor;
    const std::optional<TRodzajElementu> otwarty =
        aktywny < 0 ? std::nullopt : std::optional<TRodzajElementu>(TRodzajElementu(aktywny));
    QCOMPARE(KolorElementu(e, TRodzajElementu(rodzaj), otwarty), wynik);
}

// A picture file that is no picture draws nothing, and the rest of the label is drawn.
void TestPodgladuKroju::obrazNieczytelnyPomijany()
{
    QTemporaryDir katalog;
    const QString plik = katalog.filePath(QStringLiteral("logo.bmp"));
    QFile zapis(plik);
    QVERIFY(zapis.open(QIODevice::WriteOnly) && zapis.write("BM to nie jest obraz") > 0);
    zapis.close();
    TKrojCenowki k = PustyKroj();
    k.Element(elLogo).widoczny = true;
    k.Element(elLogo).tekst = plik;
    TElementKroju& napis = k.Element(elNapis1);
    napis.widoczny = true;
    napis.tekst = QStringLiteral("MARKOLIN");
    napis.wysokosc = 50;
    napis.dlugosc = 900;
    const QImage obraz = Podglad(k, {.skala = 0.4, .aktywny = elNapis1, .obwiednie = false, .teraz = {}});
    QVERIFY(CiemneKolumny(obraz).second > 0);
    PamiecPodgladu pamiec;
    QVERIFY(pamiec.Obraz(plik).isNull());
    QVERIFY(pamiec.Obraz(katalog.filePath(QStringLiteral("nie-ma.bmp"))).isNull());
}

// The largest channel difference between two pictures of one size.
int NajwiekszaRoznica(const QImage& a, const QImage& b)
{
    int roznica = 0;
    for (int y = 0; y < a.height(); ++y)
        for (int x = 0; x < a.width(); ++x) {
            const QRgb p = a.pixel(x, y);
            const QRgb q = b.pixel(x, y);
            roznica = std::max({roznica, std::abs(qRed(p) - qRed(q)), std::abs(qGreen(p) - qGreen(q)),
                                std::abs(qBlue(p) - qBlue(q))});
        }
    return roznica;
}

// Large texts come from the preview's memory after their first drawing: whatever changes
// between two drawings (the text, the place, the colour of a page no longer open), each one
// looks as the elements drawn straight. The antialiased edges of a glyph may differ a little;
// a pixel of ink moved, missing or of another colour differs by far more.
void TestPodgladuKroju::duzeNapisyZPamieci()
{
    TKrojCenowki k = PustyKroj();
    k.drukujRamki = false;
    TElementKroju& duzy = k.Element(elNapis2);
    UstawElementDomyslny(duzy, 20, 10, 450, 100); // 160 pixels high at 4:1
    duzy.widoczny = true;
    duzy.tekst = QStringLiteral("Ćma żółta 12,99");
    duzy.wyrownanie = 2;
    duzy.podkreslona = true;
    duzy.kolor = 0x0080FF;
    TElementKroju& maly = k.Element(elNapis1); // drawn first, under the large text's image
    UstawElementDomyslny(maly, 20, 90, 300, 20);
    maly.widoczny = true;
    maly.tekst = QStringLiteral("mały napis");
    const QSize rozmiar(800, 300);
    UstawieniaPodgladu u{.skala = 1.6, .aktywny = elNapis2, .obwiednie = false, .teraz = {}};
    const auto wprost = [&] {
        QImage obraz(rozmiar, QImage::Format_RGB32);
        obraz.fill(Qt::white);
        QPainter malarz(&obraz);
        for (const TRodzajElementu rodzaj : {elNapis1, elNapis2})
            RysujTekstElementu(malarz, u.skala, k.Element(rodzaj), k.Element(rodzaj).tekst,
                               KolorElementu(k.Element(rodzaj), rodzaj, u.aktywny));
        return obraz;
    };
    PamiecPodgladu pamiec;
    QImage obraz(rozmiar, QImage::Format_RGB32);
    const auto zPamieci = [&] {
        QPainter malarz(&obraz);
        RysujPodgladKroju(malarz, rozmiar, k, u, Polski, pamiec);
    };
    const std::function<void()> zmiany[] = {
        [] {},
        [] {},
        [&] { duzy.tekst = QStringLiteral("Śliwki 7,49"); },
        [&] { duzy.x += 37; },
        [&] { u.aktywny = std::nullopt; },
    };
    for (const auto& zmiana : zmiany) {
        zmiana();
        zPamieci();
        const QImage wzor = wprost();
        QVERIFY(CiemneKolumny(wzor).second > 0);
        QVERIFY(NajwiekszaRoznica(obraz, wzor) <= 48);
    }
}

QTEST_MAIN(TestPodgladuKroju)
#include "tst_PodgladKroju.moc"
