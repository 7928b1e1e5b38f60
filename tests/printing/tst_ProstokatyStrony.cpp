// Rectangles of a recorded page drawn onto an image at one pixel per 0.1 mm: where the pen and
// the brush reach, and how the sixteen raster operations combine them with the page.

#include "StronaTestowa.h"

#include <QTest>

using namespace StronaTestowa;

class TestProstokatyStrony : public QObject {
    Q_OBJECT

private slots:
    void prostokat_data();
    void prostokat();
    void trybPiora_data();
    void trybPiora();
    void trybPioraGrubeObramowanie_data();
    void trybPioraGrubeObramowanie();
};

void TestProstokatyStrony::prostokat_data()
{
    QTest::addColumn<int>("stylPiora");
    QTest::addColumn<int>("grubosc");
    QTest::addColumn<int>("stylPedzla");
    QTest::addColumn<QList<QPoint>>("czarne");
    QTest::addColumn<QList<QPoint>>("czerwone");
    QTest::addColumn<QList<QPoint>>("biale");

    // The rectangle from (100, 100) to (200, 150) covers columns 100..199 and rows 100..149.
    const QList<QPoint> naZewnatrz = {{99, 100}, {200, 100}, {100, 99}, {100, 150}, {200, 150}};
    QTest::newRow("pióro ciągłe, pędzel pełny")
        << 1 << 1 << 1 << QList<QPoint>{{100, 100}, {199, 100}, {100, 149}, {199, 149}, {150, 100}}
        << QList<QPoint>{{101, 101}, {198, 148}, {150, 125}} << naZewnatrz;
    QTest::newRow("bez pióra: wypełnienie o piksel mniejsze")
        << 6 << 1 << 1 << QList<QPoint>{} << QList<QPoint>{{100, 100}, {198, 148}}
        << naZewnatrz + QList<QPoint>{{199, 149}, {199, 120}, {150, 149}};
    QTest::newRow("pędzel przezroczysty") << 1 << 1 << 3 << QList<QPoint>{{100, 100}, {199, 149}} << QList<QPoint>{}
                                          << naZewnatrz + QList<QPoint>{{101, 101}, {150, 125}};
    QTest::newRow("grube pióro wewnątrz ramki")
        << 7 << 5 << 1 << QList<QPoint>{{100, 100}, {104, 125}, {199, 149}, {195, 125}, {150, 104}}
        << QList<QPoint>{{105, 105}, {194, 144}} << naZewnatrz;
    QTest::newRow("grube pióro ciągłe wychodzi poza ramkę") << 1 << 5 << 1 << QList<QPoint>{{98, 125}, {150, 98}}
                                                           << QList<QPoint>{{150, 125}} << QList<QPoint>{{95, 125}};
}

void TestProstokatyStrony::prostokat()
{
    QFETCH(int, stylPiora);
    QFETCH(int, grubosc);
    QFETCH(int, stylPedzla);
    QFETCH(QList<QPoint>, czarne);
    QFETCH(QList<QPoint>, czerwone);
    QFETCH(QList<QPoint>, biale);

    TZapisWydruku zapis;
    zapis.DodajProstokat(1, 100, 100, 200, 150, 0, grubosc, TTrybPiora::Copy, TStylPiora(stylPiora), CzerwonyKroju,
                         TStylPedzla(stylPedzla));
    const QImage strona = Rysuj(zapis, 1);
    for (const QPoint& p : czarne)
        QVERIFY2(strona.pixel(p) == Czarny, qPrintable(QStringLiteral("%1,%2").arg(p.x()).arg(p.y())));
    for (const QPoint& p : czerwone)
        QVERIFY2(strona.pixel(p) == Czerwony, qPrintable(QStringLiteral("%1,%2").arg(p.x()).arg(p.y())));
    for (const QPoint& p : biale)
        QVERIFY2(strona.pixel(p) == Bialy, qPrintable(QStringLiteral("%1,%2").arg(p.x()).arg(p.y())));
}

void TestProstokatyStrony::trybPiora_data()
{
    QTest::addColumn<int>("tryb");
    QTest::addColumn<QRgb>("wynik");

    // P is the pen's and the brush's colour, D the page under them; each channel on its own.
    const QRgb P = qRgb(0x0F, 0xF0, 0x3C);
    const QRgb D = qRgb(0x33, 0x55, 0xAA);
    auto wiersz = [&](const char* nazwa, int tryb, auto f) {
        auto k = [&](int przesuniecie) { return f(int(P >> przesuniecie) & 0xFF, int(D >> przesuniecie) & 0xFF) & 0xFF; };
        QTest::newRow(nazwa) << tryb << qRgb(k(16), k(8), k(0));
    };
    wiersz("black", 1, [](int, int) { return 0; });
    wiersz("white", 2, [](int, int) { return 0xFF; });
    wiersz("no-op", 3, [](int, int d) { return d; });
    wiersz("not", 4, [](int, int d) { return ~d; });
    wiersz("copy", 5, [](int p, int) { return p; });
    wiersz("not-copy", 6, [](int p, int) { return ~p; });
    wiersz("merge-pen-not", 7, [](int p, int d) { return p | ~d; });
    wiersz("mask-pen-not", 8, [](int p, int d) { return p & ~d; });
    wiersz("merge-not-pen", 9, [](int p, int d) { return ~p | d; });
    wiersz("mask-not-pen", 10, [](int p, int d) { return ~p & d; });
    wiersz("merge", 11, [](int p, int d) { return p | d; });
    wiersz("not-merge", 12, [](int p, int d) { return ~(p | d); });
    wiersz("mask", 13, [](int p, int d) { return p & d; });
    wiersz("not-mask", 14, [](int p, int d) { return ~(p & d); });
    wiersz("xor", 15, [](int p, int d) { return p ^ d; });
    wiersz("not-xor", 16, [](int p, int d) { return ~(p ^ d); });
}

void TestProstokatyStrony::trybPiora()
{
    QFETCH(int, tryb);
    QFETCH(QRgb, wynik);
    const std::uint32_t P = 0x003CF00F; // 0x00BBGGRR of qRgb(0x0F, 0xF0, 0x3C)
    TZapisWydruku zapis;
    zapis.DodajProstokat(1, 100, 100, 200, 150, P, 1, TTrybPiora(tryb), TStylPiora::Ciagly, P, TStylPedzla::Pelny);
    const QImage strona = Rysuj(zapis, 1, {}, qRgb(0x33, 0x55, 0xAA));
    // The outline and the inside alike; the page around is left alone.
    QCOMPARE(strona.pixel(100, 100) & 0xFFFFFF, wynik & 0xFFFFFF);
    QCOMPARE(strona.pixel(150, 125) & 0xFFFFFF, wynik & 0xFFFFFF);
    QCOMPARE(strona.pixel(200, 150), qRgb(0x33, 0x55, 0xAA));
}

void TestProstokatyStrony::trybPioraGrubeObramowanie_data()
{
    QTest::addColumn<int>("styl");
    QTest::addColumn<int>("grubosc");
    for (int grubosc = 0; grubosc <= 6; ++grubosc) {
        QTest::addRow("ciągłe %d", grubosc) << int(TStylPiora::Ciagly) << grubosc;
        QTest::addRow("wewnątrz ramki %d", grubosc) << int(TStylPiora::WewnatrzRamki) << grubosc;
    }
}

// xor with the pen and the brush in one colour: every pixel of the rectangle and of its
// outline, however thick, is changed exactly once, so a row across it is one unbroken run.
void TestProstokatyStrony::trybPioraGrubeObramowanie()
{
    QFETCH(int, styl);
    QFETCH(int, grubosc);
    const QRgb D = qRgb(0x33, 0x55, 0xAA);
    const std::uint32_t P = 0x003CF00F;
    TZapisWydruku zapis;
    zapis.DodajProstokat(1, 100, 100, 200, 150, P, grubosc, TTrybPiora::Xor, TStylPiora(styl), P, TStylPedzla::Pelny);
    const QImage strona = Rysuj(zapis, 1, {}, D);
    const QRgb xorowany = qRgb(0x0F ^ 0x33, 0xF0 ^ 0x55, 0x3C ^ 0xAA);
    for (int y : {125, 100}) {
        QString wiersz;
        for (int x = 90; x < 210; ++x)
            wiersz += strona.pixel(x, y) == D ? u'.' : strona.pixel(x, y) == xorowany ? u'x' : u'?';
        const qsizetype od = wiersz.indexOf(u'x');
        const qsizetype do_ = wiersz.lastIndexOf(u'x');
        QVERIFY2(od >= 0 && wiersz.mid(od, do_ - od + 1) == QString(do_ - od + 1, u'x'), qPrintable(wiersz));
        if (styl == int(TStylPiora::WewnatrzRamki) && y == 125)
            QCOMPARE(std::pair(od + 90, do_ + 90), std::pair(qsizetype(100), qsizetype(199)));
    }
}

QTEST_MAIN(TestProstokatyStrony)
#include "tst_ProstokatyStrony.moc"
