// The price log Ceny.db: what a series of loads leaves in it, the changes dropped past 400 days,
// a log that cannot be written, and the reductions read back from it.
#include "shopdb/DziennikCen.h"

#include <QFile>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <QTest>

#include <memory>

namespace {

const QDate Dzien0(2026, 1, 10);

// One load: its day from Dzien0 and the prices it read, "klucz=grosze".
struct Wczytanie {
    int dzien = 0;
    QStringList ceny;
};

std::vector<CenaTowaru> Ceny(const QStringList& pary)
{
    std::vector<CenaTowaru> ceny;
    for (const QString& p : pary)
        ceny.push_back({p.section(u'=', 0, 0), p.section(u'=', 1).toLongLong()});
    return ceny;
}

// A key's changes as "d:grosze" with d from Dzien0.
QStringList Opis(const std::vector<ZmianaCeny>& zmiany)
{
    QStringList opis;
    for (const ZmianaCeny& z : zmiany)
        opis << QStringLiteral("%1:%2").arg(Dzien0.daysTo(z.dzien)).arg(z.grosze);
    return opis;
}

} // namespace

using Wczytania = QList<Wczytanie>;
Q_DECLARE_METATYPE(Wczytania)

// Damaged logs: how a file is spoilt, from a log of 1001 keys.
enum class Szkoda { NieBaza, Naglowek, Strona, ZDziennikiem };
Q_DECLARE_METATYPE(Szkoda)

namespace {

QByteArray Uszkodz(const QString& plik, Szkoda szkoda)
{
    {
        DziennikCen dziennik(plik);
        std::vector<CenaTowaru> ceny;
        for (int i = 0; i < 1001; ++i)
            ceny.push_back({QStringLiteral("K%1").arg(i, 4, 10, QChar(u'0')), 100 + i});
        if (dziennik.Zapisz(ceny, Dzien0))
            return {};
    }
    QFile f(plik);
    if (!f.open(QIODevice::ReadWrite))
        return {};
    QByteArray dane = f.readAll();
    switch (szkoda) {
    case Szkoda::NieBaza:
    case Szkoda::ZDziennikiem:
        dane = QByteArray(4096, 'x');
        break;
    case Szkoda::Naglowek:
        dane.replace(0, 16, "nie jest baza\0\0\0");
        break;
    case Szkoda::Strona:
        dane.replace(4096, 200, QByteArray(200, '\xff')); // the table's root page, after the schema's
        break;
    }
    f.resize(0);
    f.seek(0);
    f.write(dane);
    return dane;
}

} // namespace

class TestDziennikaCen : public QObject {
    Q_OBJECT
private slots:
    void wczytania_data();
    void wczytania();
    void dwaPolaczenia();
    void wieleProduktow();
    void niedoZapisu();
    void uszkodzony_data();
    void uszkodzony();
    void obnizki();
};

void TestDziennikaCen::wczytania_data()
{
    QTest::addColumn<Wczytania>("wczytania");
    QTest::addColumn<QString>("klucz");
    QTest::addColumn<QStringList>("zmiany");
    QTest::newRow("pierwsze wczytanie") << Wczytania{{0, {"A=1000", "B=500"}}} << "A" << QStringList{"0:1000"};
    QTest::newRow("ta sama cena nie jest zmianą")
        << Wczytania{{0, {"A=1000"}}, {1, {"A=1000"}}, {9, {"A=1000"}}} << "A" << QStringList{"0:1000"};
    QTest::newRow("zmiany w kolejne dni")
        << Wczytania{{0, {"A=1000"}}, {3, {"A=800"}}, {5, {"A=800"}}, {7, {"A=900"}}} << "A"
        << QStringList{"0:1000", "3:800", "7:900"};
    QTest::newRow("dwie zmiany jednego dnia: ostatnia")
        << Wczytania{{0, {"A=1000"}}, {3, {"A=800"}}, {3, {"A=700"}}} << "A" << QStringList{"0:1000", "3:700"};
    QTest::newRow("zmiana i powrót tego samego dnia")
        << Wczytania{{0, {"A=1000"}}, {3, {"A=800"}}, {3, {"A=1000"}}} << "A" << QStringList{"0:1000"};
    QTest::newRow("produkt dwa razy w jednym wczytaniu")
        << Wczytania{{0, {"A=1000"}}, {3, {"A=800", "A=750"}}} << "A" << QStringList{"0:1000", "3:750"};
    QTest::newRow("produkt trzy razy w jednym wczytaniu")
        << Wczytania{{0, {"A=1000"}}, {3, {"A=800", "A=1000", "A=800"}}} << "A" << QStringList{"0:1000", "3:800"};
    QTest::newRow("zmiana, powrót i znowu zmiana tego samego dnia")
        << Wczytania{{0, {"A=1000"}}, {3, {"A=800"}}, {3, {"A=1000"}}, {3, {"A=800"}}} << "A"
        << QStringList{"0:1000", "3:800"};
    // A date set back leaves the log as it was, and the next day after the log's last compares
    // with what the log holds.
    QTest::newRow("zegar cofnięty")
        << Wczytania{{0, {"A=1000"}}, {5, {"A=800"}}, {3, {"A=700"}}, {6, {"A=700"}}} << "A"
        << QStringList{"0:1000", "5:800", "6:700"};
    QTest::newRow("nowy produkt później") << Wczytania{{0, {"A=1000"}}, {12, {"A=1000", "B=300"}}} << "B"
                                          << QStringList{"12:300"};
    // Keys go to SQLite inside one JSON text: its quotation mark, backslash and control characters.
    const QString dziwny = QStringLiteral("Ż\"\\\t\x01'}");
    QTest::newRow("klucz ze znakami JSON") << Wczytania{{0, {dziwny + "=1000", "B=1"}}, {2, {dziwny + "=900"}}} << dziwny
                                           << QStringList{"0:1000", "2:900"};
    QTest::newRow("klucz bez wpisów") << Wczytania{{0, {"A=1000"}}} << "C" << QStringList{};
    // On day 500 the limit is day 100: the change of day 50 was in effect then and stays, those
    // before it go; day 400's falls within the limit.
    QTest::newRow("starsze niż 400 dni")
        << Wczytania{{0, {"A=1000"}}, {20, {"A=900"}}, {50, {"A=950"}}, {400, {"A=990"}}, {500, {"A=999"}}} << "A"
        << QStringList{"50:950", "400:990", "500:999"};
}

void TestDziennikaCen::wczytania()
{
    QFETCH(Wczytania, wczytania);
    QFETCH(QString, klucz);
    QFETCH(QStringList, zmiany);
    QTemporaryDir katalog;
    const QString plik = katalog.filePath(PlikDziennikaCen);
    {
        DziennikCen dziennik(plik);
        for (const Wczytanie& w : wczytania) {
            const std::optional<QString> blad = dziennik.Zapisz(Ceny(w.ceny), Dzien0.addDays(w.dzien));
            QVERIFY2(!blad, qPrintable(blad.value_or(QString())));
        }
    }
    // What a later run reads from the file.
    DziennikCen pozniej(plik);
    QCOMPARE(Opis(pozniej.Zmiany(klucz)), zmiany);
}

// Two runs of the program on one file (the window program and markolin-cli): what one wrote is
// what the other compares with next.
void TestDziennikaCen::dwaPolaczenia()
{
    QTemporaryDir katalog;
    DziennikCen okno(katalog.filePath(PlikDziennikaCen));
    DziennikCen cli(katalog.filePath(PlikDziennikaCen));
    QVERIFY(!okno.Zapisz(Ceny({"A=1000", "B=500"}), Dzien0));
    QVERIFY(!cli.Zapisz(Ceny({"A=800", "B=500"}), Dzien0.addDays(3)));
    QVERIFY(!okno.Zapisz(Ceny({"A=800", "B=600"}), Dzien0.addDays(5)));
    QCOMPARE(Opis(okno.Zmiany(QStringLiteral("A"))), (QStringList{"0:1000", "3:800"}));
    QCOMPARE(Opis(cli.Zmiany(QStringLiteral("B"))), (QStringList{"0:500", "5:600"}));
}

// A first load of many products, written many rows a statement, and a later one that changes a
// few of them.
void TestDziennikaCen::wieleProduktow()
{
    QTemporaryDir katalog;
    DziennikCen dziennik(katalog.filePath(PlikDziennikaCen));
    std::vector<CenaTowaru> ceny;
    for (int i = 0; i < 1001; ++i)
        ceny.push_back({QStringLiteral("K%1").arg(i), 100 + i});
    QVERIFY(!dziennik.Zapisz(ceny, Dzien0));
    for (int i = 0; i < 1001; i += 100)
        ceny[size_t(i)].grosze = 5000;
    QVERIFY(!dziennik.Zapisz(ceny, Dzien0.addDays(1)));
    DziennikCen pozniej(katalog.filePath(PlikDziennikaCen));
    for (const int i : {0, 1, 299, 300, 600, 999, 1000}) {
        QStringList zmiany{QStringLiteral("0:%1").arg(100 + i)};
        if (i % 100 == 0)
            zmiany << QStringLiteral("1:5000");
        QCOMPARE(Opis(pozniej.Zmiany(QStringLiteral("K%1").arg(i))), zmiany);
    }
}

// A log in a folder that cannot be made: the load is told why.
void TestDziennikaCen::niedoZapisu()
{
    QTemporaryDir katalog;
    DziennikCen brak(katalog.filePath(QStringLiteral("nie-ma/takiego/Ceny.db")));
    const std::optional<QString> blad = brak.Zapisz(Ceny({"A=100"}), Dzien0);
    QVERIFY(blad && !blad->isEmpty());
    QVERIFY(brak.Zmiany(QStringLiteral("A")).empty());
}

void TestDziennikaCen::uszkodzony_data()
{
    QTest::addColumn<Szkoda>("szkoda");
    QTest::newRow("nie baza danych") << Szkoda::NieBaza;
    QTest::newRow("zniszczony nagłówek") << Szkoda::Naglowek;
    QTest::newRow("uszkodzona strona") << Szkoda::Strona;
    QTest::newRow("z plikiem -wal obok") << Szkoda::ZDziennikiem;
}

// A damaged log: reading it finds nothing and says why, leaving the file; a load sets it aside
// whole (with its write-ahead file, which a new log must never take for its own), says so once, and logs its prices in a new one. A second
// damaged log goes beside the first.
void TestDziennikaCen::uszkodzony()
{
    QFETCH(Szkoda, szkoda);
    QTemporaryDir katalog;
    const QString plik = katalog.filePath(PlikDziennikaCen);
    const QByteArray zepsuty = Uszkodz(plik, szkoda);
    QVERIFY(!zepsuty.isEmpty());
    const QByteArray dziennikSqlite("nie do odtworzenia");
    if (szkoda == Szkoda::ZDziennikiem) {
        QFile j(plik + QStringLiteral("-wal"));
        QVERIFY(j.open(QIODevice::WriteOnly) && j.write(dziennikSqlite) == dziennikSqlite.size());
    }

    QStringList odlozone;
    const auto poOdlozeniu = [&](const QString& blad, const QString& nazwa) {
        QVERIFY(!blad.isEmpty());
        odlozone << nazwa;
    };
    auto dziennik = std::make_unique<DziennikCen>(plik);
    dziennik->PoOdlozeniu = poOdlozeniu;
    const QStringList klucze{"K0000", "K0500", "K1000"};
    QVERIFY(dziennik->Obnizki(klucze).isEmpty());
    QVERIFY(dziennik->BladOdczytu());
    QVERIFY(dziennik->Zmiany(QStringLiteral("K0000")).empty());
    QVERIFY(dziennik->BladOdczytu());
    QVERIFY(odlozone.isEmpty());
    QCOMPARE(QFile(plik).size(), zepsuty.size());

    const std::optional<QString> blad = dziennik->Zapisz(Ceny({"A=100", "K0000=5"}), Dzien0.addDays(1));
    QVERIFY2(!blad, qPrintable(blad.value_or(QString())));
    QCOMPARE(odlozone, QStringList{"Ceny.db.uszkodzony"});
    QCOMPARE(QFile(plik + QStringLiteral(".uszkodzony")).size(), zepsuty.size());
    if (szkoda == Szkoda::ZDziennikiem) {
        // SQLite drops the old log's -wal file as it lets go of the file, or it went aside with it.
        QFile j(plik + QStringLiteral("-wal"));
        QVERIFY(!j.open(QIODevice::ReadOnly) || !j.readAll().startsWith(dziennikSqlite));
    }
    QCOMPARE(Opis(dziennik->Zmiany(QStringLiteral("K0000"))), QStringList{"1:5"});
    QVERIFY(!dziennik->BladOdczytu());
    QVERIFY(!dziennik->Zapisz(Ceny({"A=90"}), Dzien0.addDays(2)));
    QCOMPARE(odlozone.size(), 1);
    dziennik.reset();

    // What a later run reads, and a second damaged log.
    QCOMPARE(Opis(DziennikCen(plik).Zmiany(QStringLiteral("A"))), (QStringList{"1:100", "2:90"}));
    QFile f(plik);
    QVERIFY(f.open(QIODevice::WriteOnly) && f.write(QByteArray(1024, 'y')) == 1024);
    f.close();
    DziennikCen trzeci(plik);
    trzeci.PoOdlozeniu = poOdlozeniu;
    QVERIFY(!trzeci.Zapisz(Ceny({"A=80"}), Dzien0.addDays(3)));
    QCOMPARE(odlozone.last(), QStringLiteral("Ceny.db.uszkodzony-2"));
    QCOMPARE(QFile(plik + QStringLiteral(".uszkodzony")).size(), zepsuty.size());
}

// The reductions of the keys asked for, from the logged changes.
void TestDziennikaCen::obnizki()
{
    QTemporaryDir katalog;
    DziennikCen dziennik(katalog.filePath(PlikDziennikaCen));
    QVERIFY(!dziennik.Zapisz(Ceny({"A=1200", "B=500", "C=700"}), Dzien0));
    QVERIFY(!dziennik.Zapisz(Ceny({"A=800", "B=600", "C=700"}), Dzien0.addDays(5)));
    const QStringList klucze{"A", "B", "C", "D", "A"};
    const QHash<QString, Obnizka> obnizki = dziennik.Obnizki(klucze);
    QCOMPARE(obnizki.size(), 1);
    QCOMPARE(obnizki.value(QStringLiteral("A")), (Obnizka{Dzien0.addDays(5), 800, 1200}));
}

QTEST_GUILESS_MAIN(TestDziennikaCen)
#include "tst_dziennik_cen.moc"
