// The "Historia cen" window of the current product, opened from the menu and from the details
// panel, and the lowest price of the 30 days in the details panel.
#include "OknoTestowe.h"
#include "mainwindow/okna/EtykietaOpisu.h"
#include "mainwindow/okna/WykresCen.h"
#include "mainwindow/okna/fHistoriaCen.h"

#include <QPushButton>
#include <QTableWidget>

namespace {

// Every logged day is an offset from this date, so day 35 is 5.04.2026 (March has 31 days, so day
// 31 is 1 April) and the expected texts below follow from it.
const QDate Dzien0(2026, 3, 1);

// One logged price of the product: the day as an offset from Dzien0 and the amount in grosze, so
// 1200 is shown as 12,00 zł.
struct Cena {
    int dzien; // from Dzien0
    qint64 grosze;
};

// Logs the prices of product "Towar 1" (key "1") on their days and sets the log's clock to `dzis`.
void ZapiszCeny(TProgram& p, std::initializer_list<Cena> ceny, int dzis)
{
    // Each price goes into the log as its own entry on its own day; the test expects Zapisz to
    // return a false value.
    for (const Cena& c : ceny)
        QVERIFY(!p.Ceny.Dziennik().Zapisz(std::vector<CenaTowaru>{{QStringLiteral("1"), c.grosze}}, Dzien0.addDays(c.dzien)));
    // "Today" is fixed by a lambda that holds dzis by value, because it outlives this call; the
    // log's 30-day windows are then measured from that fixed day.
    p.Ceny.Dzisiaj = [dzis] { return Dzien0.addDays(dzis); };
}

// Counts the pixels exactly equal to one colour, so only the colours the chart paints are counted,
// not the blended ones.
int PikseleKoloru(const QImage& obraz, QRgb kolor)
{
    int ile = 0;
    for (int y = 0; y < obraz.height(); ++y)
        for (int x = 0; x < obraz.width(); ++x)
            ile += obraz.pixel(x, y) == kolor;
    return ile;
}

} // namespace

class TestOknaHistoriiCen : public QObject {
    Q_OBJECT
private slots:
    void historiaZMenu();
    void brakCenZPanelu();
    void najnizszaWPanelu_data();
    void najnizszaWPanelu();
};

// Traced numbers: 12,00 from day 0, 15,00 from day 20 and 9,99 from day 35, with today at day 40.
// The 30 days before the cut run from day 5, when 12,00 still held, so the lowest is 12,00, and
// (9,99 − 12,00) / 12,00 ≈ −16,75% is shown as −17%.
void TestOknaHistoriiCen::historiaZMenu()
{
    OknoTestowe o;
    o.Dodaj(1);
    // The table's price matches the last logged one, which is the case where a reduction is shown.
    o.Produkty()[1].Cena1 = 9.99;
    // 12,00, 15,00 from day 20, 9,99 from day 35.
    ZapiszCeny(o.Program(), {{0, 1200}, {20, 1500}, {35, 999}}, 40);
    o.Glowne().PokazBiezacy();

    bool sprawdzono = false;
    // All checks run inside the callback that receives the open dialog. A failing QCOMPARE returns
    // from the lambda before sprawdzono is set, so the flag shows afterwards that every check
    // passed.
    OknoModalne okno([&](QDialog& d) {
        QCOMPARE(d.objectName(), QStringLiteral("formHistoriaCen"));
        QCOMPARE(d.windowTitle(), QStringLiteral("Historia cen"));
        QCOMPARE(d.findChild<QLabel*>(QStringLiteral("lTowar"))->text(), QStringLiteral("Towar 1 (kod 1)"));
        QCOMPARE(d.findChild<QLabel*>(QStringLiteral("lObnizka"))->text(),
                 QStringLiteral("Od 5.04.2026 cena obniżona do 9,99 zł. Najniższa cena z 30 dni przed obniżką: "
                                "12,00 zł (-17%)."));
        QVERIFY(!d.findChild<QLabel*>(QStringLiteral("lBrakCen"))->isVisible());
        const auto* lista = d.findChild<QTableWidget*>(QStringLiteral("tZmianyCen"));
        // Rows are newest first, each with its change from the price before: 9,99 − 15,00 = −5,01
        // and 15,00 − 12,00 = +3,00. The oldest row has no earlier price.
        QCOMPARE(lista->rowCount(), 3);
        const QStringList pierwszy{lista->item(0, 0)->text(), lista->item(0, 1)->text(), lista->item(0, 2)->text()};
        QCOMPARE(pierwszy, (QStringList{QStringLiteral("5.04.2026"), QStringLiteral("9,99 zł"), QStringLiteral("-5,01 zł")}));
        QCOMPARE(lista->item(1, 2)->text(), QStringLiteral("+3,00 zł"));
        QCOMPARE(lista->item(2, 2)->text(), QStringLiteral("pierwszy zapis"));

        // The chart is drawn: the shaded window, the steps, the reduced price and the lowest one.
        auto* wykres = d.findChild<WykresCen*>(QStringLiteral("wykresCen"));
        QVERIFY(wykres->isVisible() && wykres->height() > 200);
        const QImage obraz = Obraz(wykres);
        for (const QRgb kolor : {qRgb(255, 236, 179), qRgb(0, 90, 170), qRgb(200, 30, 30), qRgb(0, 120, 60)})
            QVERIFY2(PikseleKoloru(obraz, kolor) > 20, qPrintable(QString::number(kolor, 16)));
        QVERIFY(CiemnePiksele(obraz, obraz.rect()) > 500); // the axes' texts
        SPRAWDZ_NAPISY(d);
        sprawdzono = true;
        d.accept();
    });
    o.Akcja(QStringLiteral("miHistoriaCen"))->trigger();
    QVERIFY(okno.Wykonano() && !okno.Zostawiono());
    QVERIFY(sprawdzono);
}

void TestOknaHistoriiCen::brakCenZPanelu()
{
    OknoTestowe o;
    o.Dodaj(2);
    // Only product 1 has logged prices, so product 2, made current here, shows the empty state.
    ZapiszCeny(o.Program(), {{0, 1200}}, 10); // the log holds product 1 only
    o.Glowne().Lista().UstawPozycje(2);

    bool sprawdzono = false;
    OknoModalne okno([&](QDialog& d) {
        QCOMPARE(d.findChild<QLabel*>(QStringLiteral("lTowar"))->text(), QStringLiteral("Towar 2 (kod 2)"));
        auto* brak = d.findChild<QLabel*>(QStringLiteral("lBrakCen"));
        QVERIFY(brak->isVisible());
        QCOMPARE(brak->text(), QStringLiteral("Brak zapisanych cen tego towaru."));
        QVERIFY(!d.findChild<QWidget*>(QStringLiteral("wykresCen"))->isVisible());
        QVERIFY(!d.findChild<QWidget*>(QStringLiteral("tZmianyCen"))->isVisible());
        QVERIFY(!d.findChild<QWidget*>(QStringLiteral("lObnizka"))->isVisible());
        SPRAWDZ_NAPISY(d);
        sprawdzono = true;
        d.accept();
    });
    // The same dialog opened from the details panel's button rather than from the menu.
    QTest::mouseClick(o.Znajdz<QPushButton>(QStringLiteral("bHistoriaCen")), Qt::LeftButton);
    QVERIFY(okno.Wykonano() && !okno.Zostawiono());
    QVERIFY(sprawdzono);
}

void TestOknaHistoriiCen::najnizszaWPanelu_data()
{
    QTest::addColumn<QList<int>>("dni");
    QTest::addColumn<QList<qint64>>("ceny");
    QTest::addColumn<double>("cena1"); // the product's price 1 in the table
    QTest::addColumn<QString>("tekst");
    QTest::newRow("obniżony") << QList<int>{0, 40} << QList<qint64>{1200, 999} << 9.99
                              << QStringLiteral("Najniższa cena z 30 dni: 12,00 zł");
    // A rise in price is not a reduction, so the panel shows no line.
    QTest::newRow("podwyżka") << QList<int>{0, 40} << QList<qint64>{999, 1200} << 12.0 << QString();
    // The table holds another price than the reduced one (an old history): no reduction to show.
    QTest::newRow("inna cena w tabeli") << QList<int>{0, 40} << QList<qint64>{1200, 999} << 12.0 << QString();
    QTest::newRow("bez cen w dzienniku") << QList<int>{} << QList<qint64>{} << 9.99 << QString();
}

void TestOknaHistoriiCen::najnizszaWPanelu()
{
    QFETCH(QList<int>, dni);
    QFETCH(QList<qint64>, ceny);
    QFETCH(double, cena1);
    QFETCH(QString, tekst);
    OknoTestowe o;
    o.Dodaj(2);
    o.Produkty()[1].Cena1 = cena1;
    for (qsizetype i = 0; i < dni.size(); ++i)
        QVERIFY(!o.Program().Ceny.Dziennik().Zapisz(std::vector<CenaTowaru>{{QStringLiteral("1"), ceny[i]}},
                                                    Dzien0.addDays(dni[i])));
    // Moving to product 2 and back to 1 makes the panel show product 1 again with the log already
    // written.
    o.Glowne().Lista().UstawPozycje(2);
    o.Glowne().Lista().UstawPozycje(1);
    auto* etykieta = o.Znajdz<EtykietaOpisu>(QStringLiteral("lOpisNajnizsza30"));
    // PelnyTekst is compared rather than the shown text, which may be shortened to fit.
    QCOMPARE(etykieta->PelnyTekst(), tekst);
    // The next product has no reduction: the line goes.
    o.Glowne().Lista().UstawPozycje(2);
    QCOMPARE(etykieta->PelnyTekst(), QString());
}

QTEST_MAIN(TestOknaHistoriiCen)
#include "tst_OknoHistoriiCen.moc"
