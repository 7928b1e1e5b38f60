// One page of a recorded job drawn onto an image at one pixel per 0.1 mm and checked pixel by
// pixel: texts at their aligned places, cut and wrapped, only the page's own commands,
// barcodes only for valid codes, pictures over everything else.

#include "StronaTestowa.h"

#include <QFile>
#include <QFontMetrics>
#include <QImage>
#include <QPainter>
#include <QTemporaryDir>
#include <QTest>

using namespace StronaTestowa;

namespace {

QFont Czcionka(const QString& nazwa, int piksele, bool styl = false)
{
    QFont czcionka(nazwa);
    czcionka.setPixelSize(piksele);
    czcionka.setBold(styl);
    czcionka.setItalic(styl);
    czcionka.setUnderline(styl);
    return czcionka;
}

// The picture a page of only these texts must give: each text with its top at the point.
QImage Wzor(const QFont& czcionka, const QStringList& teksty, const QList<QPoint>& miejsca)
{
    QImage obraz = Plotno();
    QPainter malarz(&obraz);
    malarz.setFont(czcionka);
    malarz.setPen(QColor(Czerwony));
    for (qsizetype i = 0; i < teksty.size(); ++i)
        malarz.drawText(miejsca[i] + QPoint(0, malarz.fontMetrics().ascent()), teksty[i]);
    return obraz;
}

void Zapisz(const QString& sciezka, const QByteArray& dane)
{
    QFile plik(sciezka);
    QVERIFY(plik.open(QIODevice::WriteOnly));
    QCOMPARE(plik.write(dane), dane.size());
}

} // namespace

class TestRysujStrone : public QObject {
    Q_OBJECT

private slots:
    void tekstWyrownany_data();
    void tekstWyrownany();
    void tekstObcietyIZawiniety_data();
    void tekstObcietyIZawiniety();
    void tylkoWybranaStrona();
    void kodKreskowy_data();
    void kodKreskowy();
    void obrazNaWierzchu();
    void obrazBrakujacyLubZly();
};

void TestRysujStrone::tekstWyrownany_data()
{
    QTest::addColumn<int>("wyrownanie");
    QTest::addColumn<QString>("czcionka");
    QTest::addColumn<bool>("styl");
    QTest::addColumn<double>("skala");  // pixels per mm
    QTest::addColumn<int>("kotwica");   // pixels; -1: nothing is drawn
    QTest::addColumn<QPoint>("poczatek"); // the top-left corner at one pixel per 0.1 mm
    QTest::addColumn<int>("wysokosc"); // pixels

    // The box starts at x 101 and is 401 wide: its middle is at 101 + 401 div 2 = 301, its
    // right end at 502. Text 40 high at y 50.
    QTest::newRow("do lewej") << 1 << "Arial" << false << 10.0 << 101 << QPoint(101, 50) << 40;
    QTest::newRow("do środka") << 2 << "Arial" << false << 10.0 << 301 << QPoint(101, 50) << 40;
    QTest::newRow("do prawej") << 3 << "Arial" << false << 10.0 << 502 << QPoint(101, 50) << 40;
    QTest::newRow("do środka, pogrubiona kursywa podkreślona")
        << 2 << "Courier New" << true << 10.0 << 301 << QPoint(101, 50) << 40;
    QTest::newRow("nieznana czcionka") << 1 << "Nie Ma Takiej Czcionki" << false << 10.0 << 101 << QPoint(101, 50)
                                       << 40;
    // At half a pixel per 0.1 mm the middle is R(150.5) = 150, not R(50.5) + R(200.5) div 2;
    // the left end, 101 x 0.1 x 5, comes out a hair above 50.5 in floating point: 51.
    QTest::newRow("do lewej, 5 px/mm") << 1 << "Arial" << false << 5.0 << 51 << QPoint(51, 25) << 20;
    QTest::newRow("do środka, 5 px/mm") << 2 << "Arial" << false << 5.0 << 150 << QPoint(50, 25) << 20;
    QTest::newRow("do prawej, 5 px/mm") << 3 << "Arial" << false << 5.0 << 251 << QPoint(50, 25) << 20;
    QTest::newRow("wyrównanie 0") << 0 << "Arial" << false << 10.0 << -1 << QPoint() << 40;
    QTest::newRow("wyrównanie 4") << 4 << "Arial" << false << 10.0 << -1 << QPoint() << 40;
}

void TestRysujStrone::tekstWyrownany()
{
    QFETCH(int, wyrownanie);
    QFETCH(QString, czcionka);
    QFETCH(bool, styl);
    QFETCH(double, skala);
    QFETCH(int, kotwica);
    QFETCH(QPoint, poczatek);
    QFETCH(int, wysokosc);

    const QString tekst = QStringLiteral("Żółw, 3,2% HOLE");
    TZapisWydruku zapis;
    zapis.DodajTekst({.strona = 1,
                      .x = 101,
                      .y = 50,
                      .wysokosc = 40,
                      .szerokosc = 401,
                      .kolor = CzerwonyKroju,
                      .pogrubiona = styl,
                      .kursywa = styl,
                      .podkreslona = styl,
                      .wyrownanie = wyrownanie,
                      .czcionka = czcionka,
                      .tekst = tekst});
    QImage strona = Plotno();
    {
        QPainter malarz(&strona);
        const TSkalaStrony stale = ObliczStaleDrukarki(QSize(qRound(210 * skala), qRound(296 * skala)), QSizeF(210, 296));
        RysujStrone(1, malarz, TKrojCenowki{}, stale, zapis);
    }
    if (kotwica < 0) {
        QCOMPARE(ObszarRysunku(strona, Bialy), QRect());
        return;
    }
    const QFont f = Czcionka(czcionka, wysokosc, styl);
    const int szerokosc = QFontMetrics(f, &strona).horizontalAdvance(tekst);
    const int odsuniecie = wyrownanie == 1 ? 0 : wyrownanie == 2 ? szerokosc / 2 : szerokosc;
    QVERIFY(ObszarRysunku(strona, Bialy).isValid());
    QCOMPARE(strona, Wzor(f, {tekst}, {QPoint(kotwica - odsuniecie, poczatek.y())}));
}

void TestRysujStrone::tekstObcietyIZawiniety_data()
{
    QTest::addColumn<QString>("tekst");
    QTest::addColumn<int>("wyrownanie");
    QTest::addColumn<bool>("obetnij");
    QTest::addColumn<bool>("wielokropek");
    QTest::addColumn<bool>("zawijaj");
    QTest::addColumn<QStringList>("linie");
    QTest::addColumn<QList<QPoint>>("miejsca");

    // Courier New at 20 pixels is 12 pixels a character, and the box 86 pixels: 7 characters
    // and the 2 pixels of margin fit, 8 do not.
    const QString mleko = QStringLiteral("Mleko UHT 3,2%");
    QTest::newRow("nieobcięty wychodzi poza pole") << mleko << 1 << false << false << false << QStringList{mleko}
                                                   << QList<QPoint>{{100, 50}};
    QTest::newRow("obcięty do 7 znaków") << mleko << 1 << true << false << false << QStringList{"Mleko U"}
                                         << QList<QPoint>{{100, 50}};
    QTest::newRow("obcięty z wielokropkiem") << mleko << 1 << true << true << false << QStringList{"Mlek..."}
                                             << QList<QPoint>{{100, 50}};
    QTest::newRow("obcięty do prawej") << mleko << 3 << true << false << false << QStringList{"Mleko U"}
                                       << QList<QPoint>{{186 - 84, 50}};
    // The first line breaks after the blank found backwards from 7; the rest is cut again.
    QTest::newRow("zawinięty") << mleko << 1 << true << false << true << QStringList{"Mleko ", "UHT 3,2"}
                               << QList<QPoint>{{100, 50}, {100, 70}};
    QTest::newRow("zawinięty do prawej, każda linia swoją szerokością")
        << mleko << 3 << true << false << true << QStringList{"Mleko ", "UHT 3,2"}
        << QList<QPoint>{{186 - 72, 50}, {186 - 84, 70}};
    QTest::newRow("zawinięty do środka") << mleko << 2 << true << false << true << QStringList{"Mleko ", "UHT 3,2"}
                                         << QList<QPoint>{{143 - 36, 50}, {143 - 42, 70}};
    QTest::newRow("zawinięty, reszta się mieści") << "Ser żółty" << 1 << true << false << true
                                                  << QStringList{"Ser ", "żółty"} << QList<QPoint>{{100, 50}, {100, 70}};
    QTest::newRow("zawijany bez cięcia: jedna linia") << mleko << 1 << false << false << true << QStringList{mleko}
                                                      << QList<QPoint>{{100, 50}};
}

void TestRysujStrone::tekstObcietyIZawiniety()
{
    QFETCH(QString, tekst);
    QFETCH(int, wyrownanie);
    QFETCH(bool, obetnij);
    QFETCH(bool, wielokropek);
    QFETCH(bool, zawijaj);
    QFETCH(QStringList, linie);
    QFETCH(QList<QPoint>, miejsca);

    const QFont czcionka = Czcionka(QStringLiteral("Courier New"), 20);
    const QImage probka = Plotno();
    QCOMPARE(QFontMetrics(czcionka, &probka).horizontalAdvance(QStringLiteral("Mleko U")), 7 * 12);

    TZapisWydruku zapis;
    zapis.DodajTekst({.strona = 1,
                      .x = 100,
                      .y = 50,
                      .wysokosc = 20,
                      .szerokosc = 86,
                      .kolor = CzerwonyKroju,
                      .obetnij = obetnij,
                      .wielokropek = wielokropek,
                      .zawijaj = zawijaj,
                      .wyrownanie = wyrownanie,
                      .czcionka = QStringLiteral("Courier New"),
                      .tekst = tekst});
    QCOMPARE(Rysuj(zapis, 1), Wzor(czcionka, linie, miejsca));
}

void TestRysujStrone::tylkoWybranaStrona()
{
    auto dodajStrone = [](TZapisWydruku& zapis, int strona) {
        DodajCzerwonyProstokat(zapis, strona, QRect(100 * strona, 10, 50, 50));
        zapis.DodajKodPaskowy(strona, 100 * strona, 100, 65, 300, 0, 0, "5901234123457");
        zapis.DodajTekst({.strona = strona,
                          .x = 100 * strona,
                          .y = 400,
                          .wysokosc = 40,
                          .szerokosc = 100,
                          .czcionka = "Arial",
                          .tekst = "X"});
        zapis.DodajObraz(strona, 100 * strona, 500, 20, 20, false);
    };
    TZapisWydruku wszystkie;
    for (int strona : {1, 2, 3, 2, 1})
        dodajStrone(wszystkie, strona);
    TZapisWydruku druga;
    dodajStrone(druga, 2);
    dodajStrone(druga, 2);

    const QImage strona = Rysuj(wszystkie, 2);
    QVERIFY(strona != Plotno());
    QCOMPARE(strona, Rysuj(druga, 2));
    QCOMPARE(Rysuj(wszystkie, 4), Plotno());
}

void TestRysujStrone::kodKreskowy_data()
{
    QTest::addColumn<QString>("kod");
    QTest::addColumn<int>("x");
    QTest::addColumn<int>("modul");
    QTest::addColumn<QRect>("obszar"); // empty: nothing drawn
    QTest::addColumn<int>("pierwszaKreska");

    // 30 mm at one pixel per 0.1 mm: an EAN-13 module of 2 whole pixels (not 300 / 117 = 2.56),
    // the symbol of 234 centred in the 300, the first bar after 11 modules; an EAN-8 module of 3
    // (not 3.7), 243 wide, the first bar after 6.
    QTest::newRow("EAN-13") << "5901234123457" << 100 << 0 << QRect(133, 50, 234, 65) << 133 + 22;
    QTest::newRow("EAN-8") << "96385074" << 100 << 0 << QRect(128, 50, 243, 65) << 128 + 18;
    QTest::newRow("EAN-13 moduł 2 piksele") << "5901234123457" << 100 << 2 << QRect(100, 50, 234, 65) << 122;
    // The module is given in dots of a 300 dpi printer: 4 of them are 3 pixels of this 254 dpi page.
    QTest::newRow("EAN-13 skala 4 przy 254 dpi") << "5901234123457" << 100 << 4 << QRect(100, 50, 351, 65) << 133;
    QTest::newRow("EAN-13 ujemne x to środek") << "5901234123457" << -500 << 0 << QRect(383, 50, 234, 65) << 405;
    QTest::newRow("EAN-13 zła cyfra kontrolna") << "5901234123458" << 100 << 0 << QRect() << 0;
    QTest::newRow("EAN-8 zła cyfra kontrolna") << "96385075" << 100 << 0 << QRect() << 0;
    QTest::newRow("12 cyfr") << "590123412345" << 100 << 0 << QRect() << 0;
    QTest::newRow("13 cyfr i spacja") << "5901234123457 " << 100 << 0 << QRect() << 0;
    QTest::newRow("litera") << "59012341234S7" << 100 << 0 << QRect() << 0;
    QTest::newRow("pusty") << "" << 100 << 0 << QRect() << 0;
}

void TestRysujStrone::kodKreskowy()
{
    QFETCH(QString, kod);
    QFETCH(int, x);
    QFETCH(int, modul);
    QFETCH(QRect, obszar);
    QFETCH(int, pierwszaKreska);

    TZapisWydruku zapis;
    zapis.DodajKodPaskowy(1, x, 50, 65, 300, modul, CzerwonyKroju, kod);
    const QImage strona = Rysuj(zapis, 1, {}, Szary);
    QCOMPARE(ObszarRysunku(strona, Szary), obszar);
    if (obszar.isEmpty())
        return;
    // Bars in the recorded colour on white.
    QCOMPARE(strona.pixel(pierwszaKreska - 1, 50), Bialy);
    QCOMPARE(strona.pixel(pierwszaKreska, 50), Czerwony);
}

void TestRysujStrone::obrazNaWierzchu()
{
    QTemporaryDir katalog;
    TKrojCenowki kroj;
    kroj.Element(TRodzajElementu::elLogo).tekst = katalog.filePath(QStringLiteral("logo.bmp"));
    QImage logo(10, 6, QImage::Format_RGB32);
    logo.fill(Niebieski);
    QVERIFY(logo.save(kroj.Element(TRodzajElementu::elLogo).tekst, "BMP"));

    // Recorded first, painted last: over the frame, the barcode and the text under it.
    TZapisWydruku zapis;
    zapis.DodajObraz(1, 500, 300, 20, 40, false);
    zapis.DodajObraz(1, 700, 300, 20, 40, true);
    DodajCzerwonyProstokat(zapis, 1, QRect(500, 300, 100, 100));
    zapis.DodajKodPaskowy(1, 690, 290, 65, 300, 0, 0, "5901234123457");
    zapis.DodajTekst(
        {.strona = 1, .x = 500, .y = 300, .wysokosc = 40, .szerokosc = 300, .czcionka = "Arial", .tekst = "WWW"});
    const QImage strona = Rysuj(zapis, 1, kroj);

    // Stretched into 40 x 20 ...
    for (QPoint p : {QPoint(500, 300), QPoint(539, 300), QPoint(500, 319), QPoint(539, 319)})
        QCOMPARE(strona.pixel(p), Niebieski);
    QCOMPARE(strona.pixel(540, 305), Czerwony);
    QCOMPARE(strona.pixel(520, 320), Czerwony);
    // ... and at its own 10 x 6 pixels, over the barcode's white quiet zone.
    QCOMPARE(strona.pixel(700, 300), Niebieski);
    QCOMPARE(strona.pixel(709, 305), Niebieski);
    QCOMPARE(strona.pixel(710, 300), Bialy);
    QCOMPARE(strona.pixel(700, 306), Bialy);
}

void TestRysujStrone::obrazBrakujacyLubZly()
{
    QTemporaryDir katalog;
    TKrojCenowki kroj;
    const QString plik = katalog.filePath(QStringLiteral("logo.bmp"));
    kroj.Element(TRodzajElementu::elLogo).tekst = plik;

    TZapisWydruku zapis;
    for (int strona = 1; strona <= 4; ++strona) {
        zapis.DodajObraz(strona, 500, 300, 20, 40, false);
        DodajCzerwonyProstokat(zapis, strona, QRect(100, 100, 10, 10));
    }
    // The pixel where the picture goes, and one of the frame: whatever happens to the picture,
    // the rest of the page is drawn.
    auto piksele = [&](int strona) {
        const QImage obraz = Rysuj(zapis, strona, kroj);
        return std::pair(obraz.pixel(500, 300), obraz.pixel(105, 105));
    };

    QCOMPARE(piksele(1), std::pair(Bialy, Czerwony)); // no file yet
    QImage logo(10, 6, QImage::Format_RGB32);
    logo.fill(Niebieski);
    QVERIFY(logo.save(plik, "BMP"));
    QCOMPARE(piksele(2), std::pair(Niebieski, Czerwony));
    // A file gone after an earlier page read it: that picture is drawn again.
    QVERIFY(QFile::remove(plik));
    QCOMPARE(piksele(3), std::pair(Niebieski, Czerwony));
    // A file that is no bitmap: no picture.
    Zapisz(plik, QByteArray("BM to nie jest obraz"));
    QCOMPARE(piksele(4), std::pair(Bialy, Czerwony));
}

QTEST_MAIN(TestRysujStrone)
#include "tst_RysujStrone.moc"
