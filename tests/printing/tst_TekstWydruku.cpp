// Fitting texts into label boxes, and turning 0.1 mm into the pixels of a printer or preview.

#include "printing/TSkalaStrony.h"
#include "printing/TekstWydruku.h"

#include <QFontMetrics>
#include <QImage>
#include <QTest>

Q_DECLARE_METATYPE(TPodzialTekstu)

namespace {

QFontMetrics Metryka()
{
    QFont czcionka(QStringLiteral("Arial"));
    czcionka.setPixelSize(20);
    static QImage obraz(1, 1, QImage::Format_RGB32);
    return QFontMetrics(czcionka, &obraz);
}

} // namespace

class TestTekstWydruku : public QObject {
    Q_OBJECT

private slots:
    void podzielTekst_data();
    void podzielTekst();
    void dopasujDoSzerokosci_data();
    void dopasujDoSzerokosci();
    void naPiksele_data();
    void naPiksele();
    void staleDrukarki_data();
    void staleDrukarki();
    void stalePodgladu_data();
    void stalePodgladu();
    void calaStrona_data();
    void calaStrona();
};

void TestTekstWydruku::podzielTekst_data()
{
    QTest::addColumn<QString>("tekst");
    QTest::addColumn<int>("n");
    QTest::addColumn<TPodzialTekstu>("podzial");

    const QString bezSamoglosek = QStringLiteral("Grzmtskrzvbnckdfghjklpstw");
    QTest::newRow("po spacji znalezionej wstecz") << "Mleko UHT 3,2%" << 7 << TPodzialTekstu{"Mleko ", "UHT 3,2%", true};
    QTest::newRow("znak n+1 to spacja") << "Ser żółty" << 3 << TPodzialTekstu{"Ser", " żółty", true};
    QTest::newRow("po łączniku") << "Coca-Cola Zero" << 7 << TPodzialTekstu{"Coca-", "Cola Zero", true};
    QTest::newRow("po samogłosce") << "Czekoladowy" << 8 << TPodzialTekstu{"Czekola", "dowy", true};
    QTest::newRow("po polskiej samogłosce") << "Wędzkrtsnk" << 9 << TPodzialTekstu{"Wę", "dzkrtsnk", true};
    // The blank 15 places back is out of reach of the search for blanks, but the vowel after
    // it is not: the line breaks before the vowel.
    QTest::newRow("samogłoska po spacji")
        << " a" + bezSamoglosek.left(16) << 16 << TPodzialTekstu{" ", "a" + bezSamoglosek.left(16), true};
    QTest::newRow("samogłoska po łączniku")
        << "-O" + bezSamoglosek.left(16) << 16 << TPodzialTekstu{"-", "O" + bezSamoglosek.left(16), true};
    QTest::newRow("bez przerw i samogłosek: twardo po n")
        << bezSamoglosek << 10 << TPodzialTekstu{bezSamoglosek.left(10), bezSamoglosek.mid(10), true};
    QTest::newRow("samogłoska 15 znaków wstecz: twardo po n")
        << "Grzma" + bezSamoglosek << 20 << TPodzialTekstu{("Grzma" + bezSamoglosek).left(20),
                                                            ("Grzma" + bezSamoglosek).mid(20), true};
    QTest::newRow("samogłoska 14 znaków wstecz") << "Grzmta" + bezSamoglosek << 20
                                                  << TPodzialTekstu{"Grzmta", bezSamoglosek, true};
    QTest::newRow("spacja 14 znaków wstecz") << "Ala " + bezSamoglosek << 18
                                             << TPodzialTekstu{"Ala ", bezSamoglosek, true};
    QTest::newRow("spacja 15 znaków wstecz: twardo po n")
        << "Ala " + bezSamoglosek << 19
        << TPodzialTekstu{("Ala " + bezSamoglosek).left(19), ("Ala " + bezSamoglosek).mid(19), true};
    QTest::newRow("tekst równy n") << "Mleko" << 5 << TPodzialTekstu{"Mleko", "", false};
    QTest::newRow("tekst krótszy") << "Mleko" << 9 << TPodzialTekstu{"Mleko", "", false};
    QTest::newRow("pusty") << "" << 0 << TPodzialTekstu{"", "", false};
    QTest::newRow("n = 0") << "Ser" << 0 << TPodzialTekstu{"", "Ser", true};
    QTest::newRow("n ujemne jak 0") << "Ser" << -3 << TPodzialTekstu{"", "Ser", true};
}

void TestTekstWydruku::podzielTekst()
{
    QFETCH(QString, tekst);
    QFETCH(int, n);
    QFETCH(TPodzialTekstu, podzial);
    const TPodzialTekstu wynik = PodzielTekst(tekst, n);
    QCOMPARE(wynik.pierwsza, podzial.pierwsza);
    QCOMPARE(wynik.reszta, podzial.reszta);
    QCOMPARE(wynik.podzielony, podzial.podzielony);
}

void TestTekstWydruku::dopasujDoSzerokosci_data()
{
    QTest::addColumn<QString>("tekst");
    QTest::addColumn<int>("zapas"); // the width in pixels minus the text's own width
    QTest::addColumn<bool>("wielokropek");

    const QString nazwa = QStringLiteral("Masło EXTRA bez cholesterolu, z domieszką margaryny");
    QTest::newRow("węższy zostaje") << nazwa << 1 << false;
    QTest::newRow("równy szerokości jest cięty") << nazwa << 0 << false;
    QTest::newRow("równy szerokości, wielokropek") << nazwa << 0 << true;
    QTest::newRow("połowa szerokości") << nazwa << -Metryka().horizontalAdvance(nazwa) / 2 << false;
    QTest::newRow("połowa szerokości, wielokropek") << nazwa << -Metryka().horizontalAdvance(nazwa) / 2 << true;
    QTest::newRow("dziesiąta część") << nazwa << -Metryka().horizontalAdvance(nazwa) * 9 / 10 << false;
    QTest::newRow("bez ostatnich pikseli") << nazwa << -3 << true;
    // The search starts at the prefix in proportion to the widths; wide letters first put the
    // answer far from that guess, on either side.
    const QString szerokieNajpierw = QStringLiteral("WWWWWWWWWWWW") + QString(40, u'i');
    const QString waskieNajpierw = QString(40, u'i') + QStringLiteral("WWWWWWWWWWWW");
    QTest::newRow("szerokie litery na początku") << szerokieNajpierw << -Metryka().horizontalAdvance(szerokieNajpierw) / 2
                                                 << false;
    QTest::newRow("wąskie litery na początku") << waskieNajpierw << -Metryka().horizontalAdvance(waskieNajpierw) / 2
                                               << true;
    QTest::newRow("jeden znak") << "W" << -1 << false;
    QTest::newRow("pusty, szerokość 0") << "" << 0 << false;
    QTest::newRow("pusty, szerokość 0, wielokropek") << "" << 0 << true;
    QTest::newRow("szerokość ujemna") << "Ser" << -200 << true;
}

void TestTekstWydruku::dopasujDoSzerokosci()
{
    QFETCH(QString, tekst);
    QFETCH(int, zapas);
    QFETCH(bool, wielokropek);
    const QFontMetrics metryka = Metryka();
    const int szerokosc = metryka.horizontalAdvance(tekst) + zapas;
    const QString koncowka = wielokropek ? QStringLiteral("...") : QString();

    // Only a text narrower than the box stays whole; otherwise the longest prefix that leaves
    // 2 pixels with the ending, found here by trying every length.
    QString oczekiwany = koncowka;
    if (metryka.horizontalAdvance(tekst) < szerokosc)
        oczekiwany = tekst;
    else
        for (qsizetype k = 1; k <= tekst.size(); ++k)
            if (metryka.horizontalAdvance(tekst.left(k) + koncowka) + 2 <= szerokosc)
                oczekiwany = tekst.left(k) + koncowka;
    QCOMPARE(DopasujDoSzerokosci(tekst, szerokosc, wielokropek, metryka), oczekiwany);
    if (zapas <= 0 && !tekst.isEmpty())
        QVERIFY(oczekiwany != tekst);
}

void TestTekstWydruku::naPiksele_data()
{
    QTest::addColumn<double>("skala");
    QTest::addColumn<int>("v");
    QTest::addColumn<int>("piksele");

    QTest::newRow("0,5 do 0") << 5.0 << 1 << 0;
    QTest::newRow("2,5 do 2") << 5.0 << 5 << 2;
    QTest::newRow("7,5 do 8") << 5.0 << 15 << 8;
    QTest::newRow("12,5 do 12") << 5.0 << 25 << 12;
    QTest::newRow("-2,5 do -2") << 5.0 << -5 << -2;
    QTest::newRow("62,5 do 62") << 25.0 << 25 << 62;
    QTest::newRow("37,5 do 38") << 25.0 << 15 << 38;
    QTest::newRow("bez połówki") << 47.2428 << 300 << 1417;
    QTest::newRow("skala 0") << 0.0 << 1234 << 0;
    QTest::newRow("poza zakresem int") << 1e9 << 1000000 << std::numeric_limits<int>::max();
}

// The same value through X and Y, each with its own scale.
void TestTekstWydruku::naPiksele()
{
    QFETCH(double, skala);
    QFETCH(int, v);
    QFETCH(int, piksele);
    const TSkalaStrony poziomo{.skalaX = skala, .skalaY = 1.0};
    const TSkalaStrony pionowo{.skalaX = 1.0, .skalaY = skala};
    QCOMPARE(poziomo.NaPikseleX(v), piksele);
    QCOMPARE(pionowo.NaPikseleY(v), piksele);
}

void TestTekstWydruku::staleDrukarki_data()
{
    QTest::addColumn<QSize>("stronaPx");
    QTest::addColumn<QSizeF>("papierMm");
    QTest::addColumn<double>("skalaX");
    QTest::addColumn<double>("skalaY");

    QTest::newRow("A4 1200 dpi") << QSize(9921, 14031) << QSizeF(210, 297) << 9921 / 210.0 << 14031 / 297.0;
    QTest::newRow("A4 600 dpi") << QSize(4960, 7016) << QSizeF(210, 297) << 4960 / 210.0 << 7016 / 297.0;
    QTest::newRow("szerokość papieru 0") << QSize(4960, 7016) << QSizeF(0, 297) << 0.0 << 7016 / 297.0;
    QTest::newRow("papier 0 x 0") << QSize(4960, 7016) << QSizeF(0, 0) << 0.0 << 0.0;
}

void TestTekstWydruku::staleDrukarki()
{
    QFETCH(QSize, stronaPx);
    QFETCH(QSizeF, papierMm);
    QFETCH(double, skalaX);
    QFETCH(double, skalaY);
    const TSkalaStrony skala = ObliczStaleDrukarki(stronaPx, papierMm);
    QCOMPARE(skala.stronaPx, stronaPx);
    QCOMPARE(skala.papierMm, papierMm);
    QCOMPARE(skala.skalaX, skalaX);
    QCOMPARE(skala.skalaY, skalaY);
}

void TestTekstWydruku::stalePodgladu_data()
{
    QTest::addColumn<QSize>("drukarkaPx");
    QTest::addColumn<double>("zoom");
    QTest::addColumn<QSize>("stronaPx");

    QTest::newRow("zoom 4") << QSize(4960, 7016) << 4.0 << QSize(1240, 1754);
    QTest::newRow("zoom 1: pełny rozmiar drukarki") << QSize(4960, 7016) << 1.0 << QSize(4960, 7016);
    QTest::newRow("zoom 10: jedna dziesiąta, 701,6 do 702") << QSize(4960, 7016) << 10.0 << QSize(496, 702);
    QTest::newRow("połówki do parzystej") << QSize(4962, 4966) << 4.0 << QSize(1240, 1242);
    QTest::newRow("zoom 0") << QSize(4960, 7016) << 0.0 << QSize(0, 0);
    QTest::newRow("zoom ujemny") << QSize(4960, 7016) << -2.0 << QSize(0, 0);
}

// The preview's paper is always 210 x 296 mm.
void TestTekstWydruku::stalePodgladu()
{
    QFETCH(QSize, drukarkaPx);
    QFETCH(double, zoom);
    QFETCH(QSize, stronaPx);
    const TSkalaStrony skala = ObliczStalePodgladu(drukarkaPx, zoom);
    QCOMPARE(skala.stronaPx, stronaPx);
    QCOMPARE(skala.papierMm, QSizeF(210, 296));
    QCOMPARE(skala.skalaX, stronaPx.width() / 210.0);
    QCOMPARE(skala.skalaY, stronaPx.height() / 296.0);
}

void TestTekstWydruku::calaStrona_data()
{
    QTest::addColumn<QSize>("drukarkaPx");
    QTest::addColumn<QSize>("obszarPx");
    QTest::addColumn<QSize>("stronaPx"); // the preview's page at the fitted zoom

    QTest::newRow("Plik PDF 1200 dpi, obszar wysoki") << QSize(9921, 14031) << QSize(600, 1000) << QSize(600, 849);
    QTest::newRow("Plik PDF 1200 dpi, obszar szeroki") << QSize(9921, 14031) << QSize(1300, 640) << QSize(453, 640);
    QTest::newRow("300 dpi, ten sam papier") << QSize(2480, 3508) << QSize(1300, 640) << QSize(452, 640);
    QTest::newRow("strona pozioma") << QSize(14031, 9921) << QSize(800, 800) << QSize(800, 566);
    QTest::newRow("strona mniejsza od obszaru") << QSize(300, 400) << QSize(900, 900) << QSize(675, 900);
    QTest::newRow("pusty obszar") << QSize(9921, 14031) << QSize(0, 0) << QSize(0, 0);
    QTest::newRow("pusta strona") << QSize(0, 0) << QSize(800, 600) << QSize(0, 0);
}

// The fitted page touches the area on one side and stays inside it on the other.
void TestTekstWydruku::calaStrona()
{
    QFETCH(QSize, drukarkaPx);
    QFETCH(QSize, obszarPx);
    QFETCH(QSize, stronaPx);
    QCOMPARE(ObliczStalePodgladu(drukarkaPx, ZoomCalejStrony(drukarkaPx, obszarPx)).stronaPx, stronaPx);
}

QTEST_MAIN(TestTekstWydruku)
#include "tst_TekstWydruku.moc"
