// EAN check digits, the classification of codes, and the geometry of the drawn symbols,
// measured on an image.

#include "layouts/KodEAN.h"

#include <QFontInfo>
#include <QFontMetrics>
#include <QImage>
#include <QPainter>
#include <QTest>

#include <cmath>
#include <limits>

namespace {

const QColor Szary(0x80, 0x80, 0x80);

bool Ciemny(const QImage& obraz, int x, int y)
{
    return qGray(obraz.pixel(x, y)) < 100;
}

bool Bialy(const QImage& obraz, int x, int y)
{
    return obraz.pixel(x, y) == qRgb(255, 255, 255);
}

// The smallest rectangle holding every pixel that is not the grey of the empty canvas.
QRect ObszarRysunku(const QImage& obraz)
{
    QRect obszar;
    for (int y = 0; y < obraz.height(); ++y)
        for (int x = 0; x < obraz.width(); ++x)
            if (obraz.pixel(x, y) != Szary.rgb())
                obszar |= QRect(x, y, 1, 1);
    return obszar;
}

// Runs of dark pixels along row y between columns od and do_ (exclusive).
int IleKresek(const QImage& obraz, int y, int od, int do_)
{
    int kreski = 0;
    bool wKresce = false;
    for (int x = od; x < do_; ++x) {
        const bool ciemny = Ciemny(obraz, x, y);
        kreski += ciemny && !wKresce;
        wKresce = ciemny;
    }
    return kreski;
}

int PierwszyCiemny(const QImage& obraz, int y, int od)
{
    for (int x = std::max(od, 0); x < obraz.width(); ++x)
        if (Ciemny(obraz, x, y))
            return x;
    return -1;
}

// Dark pixels in a rectangle.
int Tusz(const QImage& obraz, const QRect& obszar)
{
    int ile = 0;
    for (int y = obszar.top(); y <= obszar.bottom(); ++y)
        for (int x = obszar.left(); x <= obszar.right(); ++x)
            ile += qGray(obraz.pixel(x, y)) < 160;
    return ile;
}

QImage PustePlotno()
{
    QImage obraz(720, 140, QImage::Format_RGB32);
    obraz.fill(Szary);
    return obraz;
}

// The symbol's rectangle; x and W become its left edge and width.
QRect Rysuj(int ean, const QString& kod, QPainter& malarz, int& x, int a, int h, int& W, int y)
{
    const QRect obszar = ean == 13 ? RysujKodEAN13(kod, malarz, x, a, h, W, y, KoloryKodu{})
                                   : RysujKodEAN8(kod, malarz, x, a, h, W, y, KoloryKodu{});
    x = obszar.x();
    W = obszar.width();
    return obszar;
}

} // namespace

class TestKodEAN : public QObject {
    Q_OBJECT

private slots:
    void cyfraKontrolna_data();
    void cyfraKontrolna();
    void rodzajKodu_data();
    void rodzajKodu();
    void geometria_data();
    void geometria();
    void nieczytelnyKodNicNieRysuje_data();
    void nieczytelnyKodNicNieRysuje();
    void stylCyfr();
    void modulNaUrzadzeniu_data();
    void modulNaUrzadzeniu();
    void ulozKod_data();
    void ulozKod();
    void wysokoscKomorkiCyfr();
};

void TestKodEAN::cyfraKontrolna_data()
{
    QTest::addColumn<int>("ean");
    QTest::addColumn<QString>("tekst");
    QTest::addColumn<int>("cyfra");

    QTest::newRow("EAN-13 4008118060110") << 13 << "400811806011" << 0;
    QTest::newRow("EAN-13 5901234123457") << 13 << "590123412345" << 7;
    QTest::newRow("EAN-13 5945642585634 ma 6") << 13 << "594564258563" << 6;
    QTest::newRow("EAN-13 2800273000432 ma 5") << 13 << "280027300043" << 5;
    QTest::newRow("EAN-13 dalsze znaki pominięte") << 13 << "40081180601199x" << 0;
    QTest::newRow("EAN-8 96385074") << 8 << "9638507" << 4;
    QTest::newRow("EAN-8 55123457") << 8 << "5512345" << 7;
    QTest::newRow("EAN-8 40170725") << 8 << "40170725" << 5;
    QTest::newRow("EAN-13 pięć znaków") << 13 << "40081" << -1;
    QTest::newRow("EAN-8 pięć znaków") << 8 << "96385" << -1;
    QTest::newRow("EAN-13 jedenaście znaków") << 13 << "40081180601" << -1;
    QTest::newRow("EAN-13 spacja w środku") << 13 << "4008 18060110" << -1;
    QTest::newRow("EAN-8 litera") << 8 << "963850x4" << -1;
    QTest::newRow("EAN-8 pusty") << 8 << "" << -1;
}

void TestKodEAN::cyfraKontrolna()
{
    QFETCH(int, ean);
    QFETCH(QString, tekst);
    QFETCH(int, cyfra);
    QCOMPARE(ean == 13 ? CyfraKontrolnaEAN13(tekst) : CyfraKontrolnaEAN8(tekst), cyfra);
}

void TestKodEAN::rodzajKodu_data()
{
    QTest::addColumn<QString>("tekst");
    QTest::addColumn<RodzajEAN>("rodzaj");

    QTest::newRow("EAN-13 poprawny") << "4008118060110" << RodzajEAN::Ean13;
    QTest::newRow("EAN-13 poprawny z zerem na początku") << "0012345678905" << RodzajEAN::Ean13;
    QTest::newRow("EAN-13 zła cyfra (powinna być 6)") << "5945642585634" << RodzajEAN::Ean13ZlaKontrolna;
    QTest::newRow("EAN-13 zła cyfra (powinna być 5)") << "2800273000432" << RodzajEAN::Ean13ZlaKontrolna;
    QTest::newRow("EAN-8 poprawny") << "96385074" << RodzajEAN::Ean8;
    QTest::newRow("EAN-8 zła cyfra") << "96385075" << RodzajEAN::Ean8ZlaKontrolna;
    QTest::newRow("13 znaków ze spacją") << "4008118 60110" << RodzajEAN::Zaden;
    QTest::newRow("13 cyfr i spacja na końcu") << "4008118060110 " << RodzajEAN::Zaden;
    QTest::newRow("12 cyfr") << "400811806011" << RodzajEAN::Zaden;
    QTest::newRow("14 cyfr") << "40081180601100" << RodzajEAN::Zaden;
    QTest::newRow("9 cyfr") << "963850740" << RodzajEAN::Zaden;
    QTest::newRow("cyfra spoza ASCII") << QStringLiteral("9638507\uFF14") << RodzajEAN::Zaden;
    QTest::newRow("pusty") << "" << RodzajEAN::Zaden;
}

void TestKodEAN::rodzajKodu()
{
    QFETCH(QString, tekst);
    QFETCH(RodzajEAN, rodzaj);
    QCOMPARE(RodzajKoduEAN(tekst), rodzaj);
}

void TestKodEAN::geometria_data()
{
    QTest::addColumn<int>("ean");
    QTest::addColumn<int>("a");
    QTest::addColumn<int>("W");
    QTest::addColumn<int>("h");
    QTest::addColumn<int>("x");
    QTest::addColumn<int>("xPo");
    QTest::addColumn<int>("WPo");
    QTest::addColumn<int>("hPo");
    QTest::addColumn<int>("s");           // digit height
    QTest::addColumn<int>("pierwszaKreska"); // x of the first dark module
    QTest::addColumn<int>("modulCyfr");   // the first module of the first bar-coded digit

    // The designer's sample: drawn although its check digit is wrong.
    QTest::newRow("EAN-13 a=0 W=234: moduł 2, cyfry 22, h 20 rośnie do 28")
        << 13 << 0 << 234 << 20 << 10 << 10 << 234 << 28 << 22 << 10 + 22 << 14;
    QTest::newRow("EAN-13 a=0 W=234 h=27 o piksel za niska") << 13 << 0 << 234 << 27 << 10 << 10 << 234 << 28 << 22 << 32
                                                            << 14;
    QTest::newRow("EAN-13 a=0 W=234 h=60 zostaje") << 13 << 0 << 234 << 60 << 10 << 10 << 234 << 60 << 22 << 32 << 14;
    QTest::newRow("EAN-13 a=3: W 351 niezależnie od podanego")
        << 13 << 3 << 100 << 50 << 10 << 10 << 351 << 50 << 32 << 10 + 33 << 14;
    QTest::newRow("EAN-13 a=3 h=20 rośnie do 41") << 13 << 3 << 999 << 20 << 10 << 10 << 351 << 41 << 32 << 43 << 14;
    QTest::newRow("EAN-13 x=-500 W=234: od 383") << 13 << 0 << 234 << 40 << -500 << 383 << 234 << 40 << 22
                                                << 383 + 22 << 14;
    // Not 2,564 pixels rounded bar by bar: 2 whole pixels, the symbol centred in the 300.
    QTest::newRow("EAN-13 a=0 W=300: moduł 2 wyśrodkowany")
        << 13 << 0 << 300 << 20 << 10 << 43 << 234 << 28 << 22 << 43 + 22 << 14;
    QTest::newRow("EAN-13 x=-500 a=0 W=300: środek w 500") << 13 << 0 << 300 << 40 << -500 << 383 << 234 << 40
                                                           << 22 << 383 + 22 << 14;
    QTest::newRow("EAN-8 a=3: W 243") << 8 << 3 << 10 << 50 << 10 << 10 << 243 << 50 << 32 << 10 + 18 << 9;
    QTest::newRow("EAN-8 a=0 W=162: h 28 wystarcza") << 8 << 0 << 162 << 28 << 10 << 10 << 162 << 28 << 22 << 22
                                                    << 9;
    QTest::newRow("EAN-8 x=-300 W=162: od 219") << 8 << 0 << 162 << 40 << -300 << 219 << 162 << 40 << 22 << 231 << 9;
}

void TestKodEAN::geometria()
{
    QFETCH(int, ean);
    QFETCH(int, a);
    QFETCH(int, W);
    QFETCH(int, h);
    QFETCH(int, x);
    QFETCH(int, xPo);
    QFETCH(int, WPo);
    QFETCH(int, hPo);
    QFETCH(int, s);
    QFETCH(int, pierwszaKreska);
    QFETCH(int, modulCyfr);

    const QString kod = ean == 13 ? QStringLiteral("2800273000432") : QStringLiteral("96385074");
    const int y = 7;
    QImage obraz = PustePlotno();
    QPainter malarz(&obraz);
    const QFont czcionka(QStringLiteral("Arial"), 9);
    malarz.setFont(czcionka);
    malarz.setPen(Qt::red);
    const QRect obszar = Rysuj(ean, kod, malarz, x, a, h, W, y);
    QCOMPARE(malarz.font(), czcionka);
    QCOMPARE(malarz.pen().color(), QColor(Qt::red));
    malarz.end();

    QCOMPARE(x, xPo);
    QCOMPARE(W, WPo);
    // The white background is the whole symbol; nothing is drawn outside it.
    QCOMPARE(ObszarRysunku(obraz), QRect(xPo, y, WPo, hPo));
    QCOMPARE(obszar, QRect(xPo, y, WPo, hPo)); // the drawers say where they drew
    const int b = y + hPo;
    const double m = a != 0 ? a : double(WPo) / (ean == 13 ? 117 : 81);

    // The quiet zone ends where the first bar starts.
    QCOMPARE(PierwszyCiemny(obraz, y, xPo), pierwszaKreska);
    QCOMPARE(IleKresek(obraz, y, xPo, xPo + WPo), ean == 13 ? 30 : 22);
    // The start guard reaches half-way into the digits ...
    QVERIFY(Ciemny(obraz, pierwszaKreska, b - s / 2 - 1));
    QVERIFY(Bialy(obraz, pierwszaKreska, b - s / 2));
    // ... the digits' bars stop above the digits' cells, which start at b - s - 1.
    const int kreskaCyfry = PierwszyCiemny(obraz, y, xPo + int(std::nearbyint(modulCyfr * m)));
    QVERIFY(Ciemny(obraz, kreskaCyfry, b - s - 1));
    QVERIFY(Bialy(obraz, kreskaCyfry, b - s));
    // The digits stay inside their cells: the bottom row is background only.
    for (int kolumna = xPo; kolumna < xPo + WPo; ++kolumna)
        QVERIFY2(Bialy(obraz, kolumna, b - 1), qPrintable(QString::number(kolumna)));
    // EAN-13 writes its first digit left of the bars, in the quiet zone, and only in the
    // digits' line.
    if (ean == 13) {
        const int od = xPo + int(std::nearbyint(4 * m));
        const int do_ = pierwszaKreska - 1;
        QVERIFY(Tusz(obraz, QRect(QPoint(od, b - s - 1), QPoint(do_, b - 2))) > 0);
        QCOMPARE(Tusz(obraz, QRect(QPoint(xPo, y), QPoint(do_, b - s - 2))), 0);
    }
}

void TestKodEAN::nieczytelnyKodNicNieRysuje_data()
{
    QTest::addColumn<int>("ean");
    QTest::addColumn<QString>("kod");
    QTest::addColumn<int>("a");
    QTest::addColumn<int>("W");
    QTest::addColumn<int>("WPo");

    QTest::newRow("EAN-13 W=0, moduł 0") << 13 << "4008118060110" << 0 << 0 << 0;
    QTest::newRow("EAN-8 moduł ujemny") << 8 << "96385074" << -2 << 100 << -162;
    QTest::newRow("EAN-13 12 znaków") << 13 << "400811806011" << 2 << 0 << 234;
    QTest::newRow("EAN-13 litera") << 13 << "40081180601x0" << 2 << 0 << 234;
    QTest::newRow("EAN-8 spacja") << 8 << "9638 074" << 0 << 162 << 162;
}

void TestKodEAN::nieczytelnyKodNicNieRysuje()
{
    QFETCH(int, ean);
    QFETCH(QString, kod);
    QFETCH(int, a);
    QFETCH(int, W);
    QFETCH(int, WPo);

    QImage obraz = PustePlotno();
    QPainter malarz(&obraz);
    int x = 10;
    Rysuj(ean, kod, malarz, x, a, 30, W, 5);
    malarz.end();
    QCOMPARE(W, WPo);
    QCOMPARE(ObszarRysunku(obraz), QRect());
}

// EAN-8 digits take the style of the painter's font, EAN-13 digits never do.
void TestKodEAN::stylCyfr()
{
    auto tuszCyfr = [](int ean, bool pogrubiona) {
        QImage obraz = PustePlotno();
        QPainter malarz(&obraz);
        QFont czcionka(QStringLiteral("Arial"));
        czcionka.setBold(pogrubiona);
        malarz.setFont(czcionka);
        int x = 0;
        int W = ean == 13 ? 351 : 243;
        Rysuj(ean, ean == 13 ? QStringLiteral("4008118060110") : QStringLiteral("96385074"), malarz, x, 3, 0, W, 0);
        malarz.end();
        const int s = 32;
        const int b = 3 * 3 + s; // the minimum height
        // The digits' line between the guards' ends, where only digits are drawn.
        return Tusz(obraz, QRect(QPoint(0, b - s / 2), QPoint(W - 1, b - 1)));
    };
    QCOMPARE(tuszCyfr(13, true), tuszCyfr(13, false));
    QVERIFY2(tuszCyfr(8, true) > tuszCyfr(8, false) * 11 / 10,
             qPrintable(QStringLiteral("%1 %2").arg(tuszCyfr(8, true)).arg(tuszCyfr(8, false))));
}

void TestKodEAN::modulNaUrzadzeniu_data()
{
    QTest::addColumn<int>("skalaKodu");
    QTest::addColumn<double>("dpi");
    QTest::addColumn<int>("modul");

    QTest::newRow("300 dpi: tyle kropek, ile skala") << 4 << 300.0 << 4;
    QTest::newRow("600 dpi: dwa razy tyle") << 4 << 600.0 << 8;
    // "Plik PDF": A4 is 9921 pixels on 210 mm.
    QTest::newRow("Plik PDF 1200 dpi") << 4 << 9921 / 210.0 * 25.4 << 16;
    QTest::newRow("skala 1 na 1200 dpi") << 1 << 1200.0 << 4;
    QTest::newRow("drukarka termiczna 203 dpi") << 5 << 203.0 << 3;
    QTest::newRow("połowa do parzystej w dół") << 3 << 250.0 << 2;
    QTest::newRow("połowa do parzystej w górę") << 3 << 350.0 << 4;
    QTest::newRow("podgląd 0,4 (101,6 dpi): co najmniej piksel") << 1 << 101.6 << 1;
    QTest::newRow("podgląd 1,6 (406,4 dpi)") << 4 << 406.4 << 5;
    QTest::newRow("urządzenie bez rozmiaru") << 4 << 0.0 << 1;
    QTest::newRow("0: moduł z szerokości") << 0 << 1200.0 << 0;
    QTest::newRow("ujemna skala z uszkodzonego pliku") << -3 << 1200.0 << -3;
    QTest::newRow("ogromna skala: symbol mieści się w int") << 100000 << 1e12 << std::numeric_limits<int>::max() / 117;
}

// The layout's module is in dots of a 300 dpi printer: on any device the same size, whole pixels.
void TestKodEAN::modulNaUrzadzeniu()
{
    QFETCH(int, skalaKodu);
    QFETCH(double, dpi);
    QFETCH(int, modul);
    QCOMPARE(ModulNaUrzadzeniu(skalaKodu, dpi), modul);
}

void TestKodEAN::ulozKod_data()
{
    QTest::addColumn<int>("skalaKodu");
    QTest::addColumn<int>("szerokosc"); // 0.1 mm
    QTest::addColumn<int>("moduly");
    QTest::addColumn<double>("dpi");
    QTest::addColumn<double>("pikseleNaKropke");
    QTest::addColumn<int>("kropki");
    QTest::addColumn<int>("modul");        // drawing units: pixels, or dots where skala is not 1
    QTest::addColumn<int>("przesuniecie"); // drawing units
    QTest::addColumn<double>("skala");

    // 30 mm, the width most layouts give their code: 354 dots, of which 3 x 117 fit.
    QTest::newRow("30 mm, 300 dpi: 3 kropki, 1 z lewej") << 0 << 300 << 117 << 300.0 << 1.0 << 3 << 3 << 1 << 1.0;
    QTest::newRow("30 mm, Plik PDF: 3 kropki po 4 piksele") << 0 << 300 << 117 << 300.0 << 4.0 << 3 << 12 << 6 << 1.0;
    // "Plik PDF" is 595 points, 9916 pixels, on 210 mm: 3.998 pixels a dot are 4.
    QTest::newRow("30 mm, Plik PDF A4") << 0 << 300 << 117 << 300.0 << 9916 / 210.0 * 25.4 / 300 << 3 << 12 << 6
                                        << 1.0;
    QTest::newRow("30 mm, 600 dpi: 6 kropek") << 0 << 300 << 117 << 600.0 << 1.0 << 6 << 6 << 3 << 1.0;
    QTest::newRow("30 mm, 203 dpi: 2 kropki") << 0 << 300 << 117 << 203.0 << 1.0 << 2 << 2 << 3 << 1.0;
    QTest::newRow("30 mm, EAN-8: 4 kropki") << 0 << 300 << 81 << 300.0 << 1.0 << 4 << 4 << 15 << 1.0;
    // 4953 x 300 / 254 is 5850 dots, 117 x 50 exactly; 0.1 mm less gives a dot less.
    QTest::newRow("dokładnie 50 kropek") << 0 << 4953 << 117 << 300.0 << 1.0 << 50 << 50 << 0 << 1.0;
    QTest::newRow("o 0,1 mm za wąski na 50") << 0 << 4952 << 117 << 300.0 << 1.0 << 49 << 49 << 58 << 1.0;
    QTest::newRow("za wąski: 1 kropka, od krawędzi") << 0 << 50 << 117 << 300.0 << 1.0 << 1 << 1 << 0 << 1.0;
    // A preview whose dot is not a whole number of pixels draws in dots, scaled.
    QTest::newRow("podgląd 1:1 (0,4 piksela na 0,1 mm)")
        << 0 << 300 << 117 << 300.0 << 0.4 * 254 / 300 << 3 << 3 << 1 << 0.4 * 254 / 300;
    QTest::newRow("podgląd wydruku, zoom 2 Pliku PDF") << 0 << 300 << 117 << 300.0 << 2.0 << 3 << 6 << 3 << 1.0;
    QTest::newRow("skala 4 na Plik PDF: od krawędzi") << 4 << 300 << 117 << 300.0 << 4.0 << 4 << 16 << 0 << 1.0;
    QTest::newRow("skala 4 przy 600 dpi") << 4 << 300 << 117 << 600.0 << 1.0 << 8 << 8 << 0 << 1.0;
    QTest::newRow("ujemna skala: nic") << -3 << 300 << 117 << 300.0 << 1.0 << -3 << -3 << 0 << 1.0;
    QTest::newRow("ujemna szerokość z uszkodzonego pliku") << 0 << -100 << 117 << 300.0 << 1.0 << 1 << 1 << 0 << 1.0;
}

// Every module is the same whole number of the printer's dots; a symbol sized from the width
// takes the most dots that fit and is centred in the element.
void TestKodEAN::ulozKod()
{
    QFETCH(int, skalaKodu);
    QFETCH(int, szerokosc);
    QFETCH(int, moduly);
    QFETCH(double, dpi);
    QFETCH(double, pikseleNaKropke);
    QFETCH(int, kropki);
    QFETCH(int, modul);
    QFETCH(int, przesuniecie);
    QFETCH(double, skala);
    const UkladKodu uklad = UlozKod(skalaKodu, szerokosc, moduly, {.dpi = dpi, .pikseleNaKropke = pikseleNaKropke});
    QCOMPARE(uklad.kropki, kropki);
    QCOMPARE(uklad.modul, modul);
    QCOMPARE(uklad.przesuniecie, przesuniecie);
    QCOMPARE(uklad.skala, skala);
}

// Fonts are rendered at whole pixel sizes, and one pixel of em adds about 1.13 pixels of cell,
// so some cell heights cannot be had exactly: then the cell is one pixel lower, never higher,
// so that the digits stay inside the symbol.
void TestKodEAN::wysokoscKomorkiCyfr()
{
    QImage obraz(10, 10, QImage::Format_RGB32);
    for (int s = 6; s <= 300; ++s) {
        const QFont czcionka = CzcionkaOWysokosciKomorki(QFont(QStringLiteral("Courier New")), s, &obraz);
        QCOMPARE(QFontInfo(czcionka).family(), QStringLiteral("Liberation Mono"));
        const int komorka = QFontMetrics(czcionka, &obraz).height();
        QFont wieksza = czcionka;
        wieksza.setPixelSize(czcionka.pixelSize() + 1);
        QVERIFY2(komorka == s || (komorka == s - 1 && QFontMetrics(wieksza, &obraz).height() > s),
                 qPrintable(QStringLiteral("s %1, %2 px: cell %3").arg(s).arg(czcionka.pixelSize()).arg(komorka)));
    }
    // A damaged layout may ask for a cell of millions of pixels, past the sizes the font engine
    // renders (where the cell stops growing): the search ends, and the cell is still no higher.
    const int ogromna = 12725131;
    const QFont czcionka = CzcionkaOWysokosciKomorki(QFont(QStringLiteral("Courier New")), ogromna, &obraz);
    QVERIFY(QFontMetrics(czcionka, &obraz).height() <= ogromna);
}

QTEST_MAIN(TestKodEAN)
#include "tst_KodEAN.moc"
