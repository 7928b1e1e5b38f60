// What the "Historia cen" window draws of a product's logged prices: the steps of the chart, the
// 30 days before the reduction shaded, the day and value of their lowest price, the axes' marks.
#include "mainwindow/HistoriaCen.h"

#include <QTest>

#include <climits>
#include <vector>

namespace {

// Every day in the test tables is an offset from this date, turned into a QDate by
// Dzien0.addDays(offset).
const QDate Dzien0(2026, 3, 1);
// Marks a table row where no shaded window and no lowest-price day is expected; INT_MIN is far
// outside any offset the rows use.
constexpr int Brak = INT_MIN;

// A chart step in day offsets, inclusive at both ends: {0, 19, 1200} and {20, 34, 1500} meet
// without a gap.
struct Stopien {
    int od;
    int doDnia;
    qint64 grosze;
};

// Builds the price log from (day offset, grosze) pairs in the order given; every row lists them
// oldest first.
std::vector<ZmianaCeny> Zmiany(std::initializer_list<std::pair<int, qint64>> pary)
{
    std::vector<ZmianaCeny> zmiany;
    for (const auto& [d, grosze] : pary)
        zmiany.push_back({Dzien0.addDays(d), grosze});
    return zmiany;
}

// Turns offset steps into the StopienCeny that UlozHistorieCen is expected to return, in the order
// given.
std::vector<StopienCeny> Stopnie(std::initializer_list<Stopien> stopnie)
{
    std::vector<StopienCeny> wynik;
    for (const Stopien& s : stopnie)
        wynik.push_back({Dzien0.addDays(s.od), Dzien0.addDays(s.doDnia), s.grosze});
    return wynik;
}

} // namespace

using Historia = std::vector<ZmianaCeny>;
using Stopnie_ = std::vector<StopienCeny>;
// These let addColumn and QFETCH carry the vectors; the aliases give each macro a single type
// name.
Q_DECLARE_METATYPE(Historia)
Q_DECLARE_METATYPE(Stopnie_)

class TestHistoriiCen : public QObject {
    Q_OBJECT
private slots:
    void wykres_data();
    void wykres();
    void listaZmian();
    void podzialkaDni_data();
    void podzialkaDni();
    void podzialkaCen_data();
    void podzialkaCen();
};

// Each row gives the log, today, the chart's expected first day, its steps, the window, and the
// lowest price with its day. In the first row the reduction on day 35 shades days 5..34, and 1200
// holds from day 5. The chart starts at 40 - 41 = -1, so -1..40 spans 42 days.
void TestHistoriiCen::wykres_data()
{
    QTest::addColumn<Historia>("zmiany");
    QTest::addColumn<int>("dzis");
    QTest::addColumn<int>("poczatek");
    QTest::addColumn<Stopnie_>("stopnie");
    QTest::addColumn<int>("oknoOd"); // Brak: nothing shaded
    QTest::addColumn<int>("oknoDo");
    QTest::addColumn<qint64>("najnizsza");
    QTest::addColumn<int>("dzienNajnizszej");

    // 12,00, a rise to 15,00 on day 20, 9,99 from day 35: the window is days 5..34, its lowest
    // 12,00 from its first day. A log shorter than six weeks is drawn over six weeks.
    QTest::newRow("podwyżka, potem obniżka") << Zmiany({{0, 1200}, {20, 1500}, {35, 999}}) << 40 << -1
                                             << Stopnie({{0, 19, 1200}, {20, 34, 1500}, {35, 40, 999}}) << 5 << 34
                                             << qint64(1200) << 5;
    // Reduction to 1100 on day 25: the window runs -5..24 and its lowest is the promotion's 800
    // from day 10. The chart starts at 25 - 41 = -16.
    QTest::newRow("krótka promocja w oknie") << Zmiany({{0, 1200}, {10, 800}, {15, 1200}, {25, 1100}}) << 25 << -16
                                             << Stopnie({{0, 9, 1200}, {10, 14, 800}, {15, 24, 1200}, {25, 25, 1100}})
                                             << -5 << 24 << qint64(800) << 10;
    // The window begins before the first logged day: the lowest price is from that day on.
    QTest::newRow("nowy od 12 dni") << Zmiany({{0, 1300}, {12, 1000}}) << 20 << -21
                                    << Stopnie({{0, 11, 1300}, {12, 20, 1000}}) << -18 << 11 << qint64(1300) << 0;
    // 400 days back at most: the price in effect then is drawn from the chart's first day.
    QTest::newRow("dziennik dłuższy niż wykres") << Zmiany({{-500, 1000}, {-100, 1200}, {0, 900}}) << 10 << -390
                                                 << Stopnie({{-390, -101, 1000}, {-100, -1, 1200}, {0, 10, 900}})
                                                 << -30 << -1 << qint64(1200) << -30;
    // A rise alone has no reduction, so no window; its 0 is never compared. The log is longer than
    // six weeks, so the chart starts on the first logged day. In later rows the starts follow the
    // same limits: 10 - 400 = -390 and 500 - 400 = 100.
    QTest::newRow("podwyżka") << Zmiany({{0, 800}, {30, 1000}}) << 50 << 0
                              << Stopnie({{0, 29, 800}, {30, 50, 1000}}) << Brak << Brak << qint64(0) << Brak;
    // A reduction older than the chart: its window is not on it, nor its lowest price's day.
    QTest::newRow("obniżka sprzed wykresu") << Zmiany({{0, 1000}, {1, 800}}) << 500 << 100
                                           << Stopnie({{100, 500, 800}}) << Brak << Brak << qint64(0) << Brak;
    // The clock behind the log's last change: the chart still ends on that change.
    QTest::newRow("zegar przed ostatnią zmianą") << Zmiany({{0, 1000}, {50, 900}}) << 45 << 0
                                                << Stopnie({{0, 49, 1000}, {50, 50, 900}}) << 20 << 49
                                                << qint64(1000) << 20;
    // An empty log still gets a six-week chart, -41..0, with no steps.
    QTest::newRow("brak cen") << Zmiany({}) << 0 << -41 << Stopnie({}) << Brak << Brak << qint64(0) << Brak;
}

// The start date, the steps and the window's presence are always compared. The window's days and
// price, and the lowest day, are compared only when present.
void TestHistoriiCen::wykres()
{
    QFETCH(Historia, zmiany);
    QFETCH(int, dzis);
    QFETCH(int, poczatek);
    QFETCH(Stopnie_, stopnie);
    QFETCH(int, oknoOd);
    QFETCH(int, oknoDo);
    QFETCH(qint64, najnizsza);
    QFETCH(int, dzienNajnizszej);

    const HistoriaCen h = UlozHistorieCen(zmiany, Dzien0.addDays(dzis), 400);
    QCOMPARE(h.poczatek, Dzien0.addDays(poczatek));
    // The chart ends on the later of today and the last change: in the clock row, max(45, 50) =
    // 50.
    QCOMPARE(h.koniec, Dzien0.addDays(std::max(dzis, zmiany.empty() ? dzis : int(Dzien0.daysTo(zmiany.back().dzien)))));
    QCOMPARE(h.stopnie, stopnie);
    QCOMPARE(h.okno.has_value(), oknoOd != Brak);
    if (h.okno) {
        QCOMPARE(h.okno->od, Dzien0.addDays(oknoOd));
        QCOMPARE(h.okno->doDnia, Dzien0.addDays(oknoDo));
        QCOMPARE(h.okno->grosze, najnizsza);
    }
    QCOMPARE(h.dzienNajnizszej.has_value(), dzienNajnizszej != Brak);
    if (h.dzienNajnizszej)
        QCOMPARE(*h.dzienNajnizszej, Dzien0.addDays(dzienNajnizszej));
}

// The change list is newest first, and each entry holds the difference from the price before it:
// 999 - 1500 = -501 and 1500 - 1200 = 300. The oldest entry has no difference. The extremes are
// taken over the chart's prices.
void TestHistoriiCen::listaZmian()
{
    const HistoriaCen h = UlozHistorieCen(Zmiany({{0, 1200}, {20, 1500}, {35, 999}}), Dzien0.addDays(40), 400);
    QCOMPARE(h.zmiany.size(), size_t(3));
    QCOMPARE(h.zmiany[0].dzien, Dzien0.addDays(35));
    QCOMPARE(h.zmiany[0].zmiana, std::optional<qint64>(-501));
    QCOMPARE(h.zmiany[1].zmiana, std::optional<qint64>(300));
    QCOMPARE(h.zmiany[2].grosze, qint64(1200));
    QVERIFY(!h.zmiany[2].zmiana);
    QCOMPARE(h.najnizszaNaWykresie, qint64(999));
    QCOMPARE(h.najwyzszaNaWykresie, qint64(1500));
}

// 1 March 2026 is a Sunday. Three days fit in five marks, so every day gets one. Twenty days give
// the three Mondays. Thirteen months give the four quarter starts, and a limit of 0 gives none.
void TestHistoriiCen::podzialkaDni_data()
{
    QTest::addColumn<QDate>("od");
    QTest::addColumn<QDate>("doDnia");
    QTest::addColumn<int>("najwiecej");
    QTest::addColumn<QList<QDate>>("znaczniki");
    QTest::newRow("co dzień") << QDate(2026, 3, 1) << QDate(2026, 3, 3) << 5
                              << QList<QDate>{{2026, 3, 1}, {2026, 3, 2}, {2026, 3, 3}};
    QTest::newRow("poniedziałki") << QDate(2026, 3, 1) << QDate(2026, 3, 20) << 5
                                  << QList<QDate>{{2026, 3, 2}, {2026, 3, 9}, {2026, 3, 16}};
    QTest::newRow("kwartały") << QDate(2025, 2, 10) << QDate(2026, 3, 16) << 5
                              << QList<QDate>{{2025, 4, 1}, {2025, 7, 1}, {2025, 10, 1}, {2026, 1, 1}};
    QTest::newRow("nic się nie mieści") << QDate(2025, 2, 10) << QDate(2026, 3, 16) << 0 << QList<QDate>{};
}

void TestHistoriiCen::podzialkaDni()
{
    QFETCH(QDate, od);
    QFETCH(QDate, doDnia);
    QFETCH(int, najwiecej);
    QFETCH(QList<QDate>, znaczniki);
    const std::vector<QDate> wynik = PodzialkaDni(od, doDnia, najwiecej);
    QCOMPARE(QList<QDate>(wynik.begin(), wynik.end()), znaczniki);
}

// For 950..1550 with at most 6 marks, the step is 200 and the marks reach outward to 800 and 1600.
// With 20 allowed, steps of 50 land on both ends, which gives 13 marks. For 1000..2000 with 3
// marks, the step is 500.
void TestHistoriiCen::podzialkaCen_data()
{
    QTest::addColumn<qint64>("od");
    QTest::addColumn<qint64>("doWartosci");
    QTest::addColumn<int>("najwiecej");
    QTest::addColumn<QList<qint64>>("znaczniki");
    QTest::newRow("co 2 zł") << qint64(950) << qint64(1550) << 6 << QList<qint64>{800, 1000, 1200, 1400, 1600};
    QTest::newRow("co 50 gr") << qint64(950) << qint64(1550) << 20
                              << QList<qint64>{950, 1000, 1050, 1100, 1150, 1200, 1250, 1300, 1350, 1400, 1450, 1500,
                                               1550};
    QTest::newRow("równe granice") << qint64(1000) << qint64(2000) << 3 << QList<qint64>{1000, 1500, 2000};
}

void TestHistoriiCen::podzialkaCen()
{
    QFETCH(qint64, od);
    QFETCH(qint64, doWartosci);
    QFETCH(int, najwiecej);
    QFETCH(QList<qint64>, znaczniki);
    // The vector is copied into a QList so that QCOMPARE can print both lists when they differ.
    const std::vector<qint64> wynik = PodzialkaCen(od, doWartosci, najwiecej);
    QCOMPARE(QList<qint64>(wynik.begin(), wynik.end()), znaczniki);
}

// Runs the test under a QCoreApplication, since the functions tested draw nothing.
QTEST_GUILESS_MAIN(TestHistoriiCen)
#include "tst_HistoriaCen.moc"
