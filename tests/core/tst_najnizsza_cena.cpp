// The lowest price of the 30 days before a reduction, from a product's logged price changes.
#include "core/NajnizszaCena.h"

#include <QTest>

#include <vector>

namespace {

const QDate Dzien0(2026, 3, 1);

// "d:grosze" pairs, d counted from Dzien0.
std::vector<ZmianaCeny> Zmiany(std::initializer_list<std::pair<int, qint64>> pary)
{
    std::vector<ZmianaCeny> zmiany;
    for (const auto& [d, grosze] : pary)
        zmiany.push_back({Dzien0.addDays(d), grosze});
    return zmiany;
}

} // namespace

using Historia = std::vector<ZmianaCeny>;
Q_DECLARE_METATYPE(Historia)

class TestNajnizszejCeny : public QObject {
    Q_OBJECT
private slots:
    void obnizka_data();
    void obnizka();
    void tekstObnizki_data();
    void tekstObnizki();
};

void TestNajnizszejCeny::obnizka_data()
{
    QTest::addColumn<Historia>("zmiany");
    QTest::addColumn<int>("dzien"); // the reduction's day from Dzien0; -1: no reduction
    QTest::addColumn<qint64>("najnizsza");
    QTest::newRow("nigdy nie zmieniona") << Zmiany({{0, 1000}}) << -1 << qint64(0);
    QTest::newRow("brak wpisów") << Zmiany({}) << -1 << qint64(0);
    QTest::newRow("zwykła obniżka") << Zmiany({{0, 1000}, {40, 800}}) << 40 << qint64(1000);
    QTest::newRow("podwyżka") << Zmiany({{0, 800}, {40, 1000}}) << -1 << qint64(0);
    // 12,00 until day 20, 15,00 from day 20, 9,99 from day 35: the window (days 5..34) saw both.
    QTest::newRow("podwyżka, potem obniżka") << Zmiany({{0, 1200}, {20, 1500}, {35, 999}}) << 35 << qint64(1200);
    // The rise came before the window began: only 15,00 was in effect in it.
    QTest::newRow("okno zaczyna się po podwyżce") << Zmiany({{0, 1200}, {20, 1500}, {60, 999}}) << 60 << qint64(1500);
    QTest::newRow("dwie obniżki") << Zmiany({{0, 1500}, {30, 1200}, {50, 1000}}) << 50 << qint64(1200);
    // A promotion of 8,00 on days 10-14, back to 12,00, then 11,00: the lowest of the window is 8,00.
    QTest::newRow("krótka promocja w oknie") << Zmiany({{0, 1200}, {10, 800}, {15, 1200}, {25, 1100}}) << 25
                                            << qint64(800);
    QTest::newRow("nowy od 12 dni") << Zmiany({{0, 1300}, {12, 1000}}) << 12 << qint64(1300);
    QTest::newRow("nowy w dniu obniżki") << Zmiany({{45, 1000}}) << -1 << qint64(0);
    // 9,00 was in effect until day 10 = D-30, the window's first day: it counts.
    QTest::newRow("cena z pierwszego dnia okna") << Zmiany({{0, 900}, {11, 1400}, {40, 1000}}) << 40 << qint64(900);
    // ... until day 9 only: the window saw 14,00 alone.
    QTest::newRow("cena sprzed okna się nie liczy") << Zmiany({{0, 900}, {10, 1400}, {40, 1000}}) << 40
                                                    << qint64(1400);
    QTest::newRow("ta sama cena") << Zmiany({{0, 1000}, {40, 1000}}) << -1 << qint64(0);
}

// Days across a month end are counted as calendar days: Dzien0 is 1 March, the rows reach April.
void TestNajnizszejCeny::obnizka()
{
    QFETCH(Historia, zmiany);
    QFETCH(int, dzien);
    QFETCH(qint64, najnizsza);
    const std::optional<Obnizka> o = ObliczObnizke(zmiany);
    QCOMPARE(o.has_value(), dzien >= 0);
    if (o) {
        QCOMPARE(o->dzien, Dzien0.addDays(dzien));
        QCOMPARE(o->cena, zmiany.back().grosze);
        QCOMPARE(o->najnizsza, najnizsza);
    }
}

void TestNajnizszejCeny::tekstObnizki_data()
{
    QTest::addColumn<qint64>("cena");
    QTest::addColumn<qint64>("najnizsza");
    QTest::addColumn<QString>("tekst");
    QTest::newRow("trzecia część") << qint64(800) << qint64(1200) << "-33%";
    QTest::newRow("dwie trzecie") << qint64(400) << qint64(1200) << "-67%";
    QTest::newRow("pół procenta w dół: od zera") << qint64(796) << qint64(800) << "-1%";
    QTest::newRow("mniej niż pół") << qint64(797) << qint64(800) << "0%";
    QTest::newRow("cena ponad najniższą") << qint64(1050) << qint64(1000) << "+5%";
    QTest::newRow("o połowę") << qint64(500) << qint64(1000) << "-50%";
}

void TestNajnizszejCeny::tekstObnizki()
{
    QFETCH(qint64, cena);
    QFETCH(qint64, najnizsza);
    QFETCH(QString, tekst);
    QCOMPARE(TekstObnizki({Dzien0, cena, najnizsza}), tekst);
}

QTEST_GUILESS_MAIN(TestNajnizszejCeny)
#include "tst_najnizsza_cena.moc"
