// The rules of a loaded product that need no database: the in-store barcode cut, the document
// quantity as a label count, and the compacted register built at once, which must equal
// remembering the rows one by one.
#include "core/TBazaPLU.h"
#include "core/TBazaRejestru.h"
#include "core/TOpcje.h"
#include "shopdb/KompaktowanieRejestru.h"
#include "shopdb/WczytywanieTowarow.h"
#include "shopdb/WierszTowaru.h"

#include <QRandomGenerator>
#include <QTest>

#include <cmath>
#include <limits>

// Each case starts from UstawOpcjeDomyslne and changes only the option fields under test.
class TestWczytywanie : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void wyciecie_data();
    void wyciecie();
    void iloscZDokumentu_data();
    void iloscZDokumentu();
    void rejestrJakZapamietywanie_data();
    void rejestrJakZapamietywanie();
};

void TestWczytywanie::wyciecie_data()
{
    QTest::addColumn<bool>("wycinaj");
    QTest::addColumn<QString>("prefiks");
    QTest::addColumn<int>("od");
    QTest::addColumn<int>("ile");
    QTest::addColumn<QString>("paskowy");
    QTest::addColumn<QString>("wynik");
    // With prefix 28, od 3 and ile 4, the cut takes characters 3 to 6, counted from 1, which is
    // 0027 from 2800273000432, and drops its leading zeros, giving 27.
    QTest::newRow("28, chars 3-6 0027 without zeros") << true << "28" << 3 << 4 << "2800273000432" << "27";
    QTest::newRow("another prefix stays whole") << true << "28" << 3 << 4 << "5900273000432" << "5900273000432";
    // The barcode must hold at least od + ile characters to be cut: here 6 is too short, and 7 in
    // the next row is enough.
    QTest::newRow("length 6 < 3 + 4 stays whole") << true << "28" << 3 << 4 << "280027" << "280027";
    QTest::newRow("length 7 = 3 + 4 is cut") << true << "28" << 3 << 4 << "2800271" << "27";
    // Once every zero is dropped the code is empty, not 0.
    QTest::newRow("all zeros give an empty code") << true << "28" << 3 << 4 << "2800000000000" << "";
    QTest::newRow("cutting off") << false << "28" << 3 << 4 << "2800273000432" << "2800273000432";
    // An empty prefix turns the cut off even with WycinajPLU set.
    QTest::newRow("no prefix set") << true << "" << 3 << 4 << "2800273000432" << "2800273000432";
    QTest::newRow("empty barcode") << true << "28" << 3 << 4 << "" << "";
}

void TestWczytywanie::wyciecie()
{
    QFETCH(bool, wycinaj);
    QFETCH(QString, prefiks);
    QFETCH(int, od);
    QFETCH(int, ile);
    QFETCH(QString, paskowy);
    QFETCH(QString, wynik);
    TOpcje o;
    UstawOpcjeDomyslne(o);
    o.WycinajPLU = wycinaj;
    o.PrefKoduZakl = prefiks;
    o.WycinajOd = od;
    o.WycinajIlosc = ile;
    QCOMPARE(KodPaskowyPoWycieciu(paskowy, o), wynik);
}

void TestWczytywanie::iloscZDokumentu_data()
{
    QTest::addColumn<double>("ilosc");
    QTest::addColumn<int>("etykiety");
    // Halves round to the even neighbour: 2.5 gives 2 and 3.5 gives 4.
    QTest::newRow("2.5 -> 2") << 2.5 << 2;
    QTest::newRow("3.5 -> 4") << 3.5 << 4;
    QTest::newRow("12") << 12.0 << 12;
    QTest::newRow("0.4 -> 0") << 0.4 << 0;
    // Negative quantities and NaN give no labels.
    QTest::newRow("a return, -3") << -3.0 << 0;
    QTest::newRow("65535.5 -> 65535") << 65535.5 << 65535;
    // Counts are capped at 65535, so 1e9 gives 65535.
    QTest::newRow("too many") << 1e9 << 65535;
    QTest::newRow("not a number") << std::numeric_limits<double>::quiet_NaN() << 0;
}

void TestWczytywanie::iloscZDokumentu()
{
    QFETCH(double, ilosc);
    QFETCH(int, etykiety);
    TOpcje o;
    UstawOpcjeDomyslne(o);
    WierszTowaru w;
    w.ILOSC_NA_DOK = ilosc;
    tPLU t;
    // The same row and product are used twice: JakNaDokumencie takes the count from the quantity,
    // and Jedna gives 1 whatever the quantity.
    UstawTowar(t, w, o, 1, LiczbaCenowek::JakNaDokumencie);
    QCOMPARE(int(t.IloscDoDruku), etykiety);
    UstawTowar(t, w, o, 1, LiczbaCenowek::Jedna);
    QCOMPARE(int(t.IloscDoDruku), 1);
}

void TestWczytywanie::rejestrJakZapamietywanie_data()
{
    QTest::addColumn<int>("idZaznaczenia");
    // The row names tie 1 to keys by code and 2 to keys by barcode, which RodzajKluczaZOpcji reads
    // from the options.
    QTest::newRow("by code") << 1;
    QTest::newRow("by barcode, in-store codes cut") << 2;
}

void TestWczytywanie::rejestrJakZapamietywanie()
{
    QFETCH(int, idZaznaczenia);
    TOpcje o;
    UstawOpcjeDomyslne(o);
    o.IdZaznaczenia = idZaznaczenia;
    // Price index 2 matches CENA_2, which is filled below and passed to CenaWeryfikowana.
    o.IdCenyWer = 2;
    // Repeated keys with other prices, keys that agree in their first 20 characters, in-store
    // codes that cut to one PLU, Polish letters, in no order.
    QRandomGenerator los(17);
    std::vector<WierszTowaru> wiersze;
    for (int i = 0; i < 3000; ++i) {
        WierszTowaru w;
        const int n = int(los.bounded(700));
        // n runs from 0 to 699, so the 3000 draws repeat keys; multiples of 7 get long keys whose
        // first 20 characters agree.
        w.KOD = n % 7 == 0 ? QStringLiteral("ŻÓŁTY-KOD-DŁUGI-OPIS-%1").arg(n) : QStringLiteral("K%1").arg(n);
        // For multiples of 5, n % 50 takes only ten values, so for example n = 35 and n = 85 both
        // give 2800350000001; other rows get 590 followed by n padded to ten digits.
        w.PASKOWY = n % 5 == 0 ? QStringLiteral("28%1000000").arg(n % 50, 4, 10, QChar(u'0')) + u'1'
                               : QStringLiteral("590%1").arg(n, 10, 10, QChar(u'0'));
        // Prices run from 0 to 9.999 in steps of 0.001, so a repeated key usually comes with
        // another price.
        w.CENA_2 = los.bounded(10000) / 1000.0;
        wiersze.push_back(w);
    }
    TBazaRejestru kolejno;
    for (const WierszTowaru& w : wiersze)
        kolejno.SprawdzZmiane(RodzajKluczaZOpcji(o), w.KOD, KodPaskowyPoWycieciu(w.PASKOWY, o), true,
                              *CenaWeryfikowana(w, 2));
    // The register built at once must match the reference entry by entry, numbered from 1, in key
    // bytes and in price.
    const std::optional<TBazaRejestru> naraz = ZbudujRejestr(wiersze, o);
    QVERIFY(naraz);
    QCOMPARE(naraz->LiczbaPozycji, kolejno.LiczbaPozycji);
    for (int i = 1; i <= kolejno.LiczbaPozycji; ++i) {
        QCOMPARE((*naraz)[i].Klucz.Bajty(), kolejno[i].Klucz.Bajty());
        QCOMPARE((*naraz)[i].Cena, kolejno[i].Cena);
    }

    // A price option that names no price, and more keys than the register holds: no register.
    o.IdCenyWer = 4;
    QVERIFY(!ZbudujRejestr(wiersze, o));
    // A valid price and keys by code leave only the row count able to stop the build.
    o.IdCenyWer = 1;
    o.IdZaznaczenia = 1;
    // The codes 0 to Pojemnosc are all distinct, one more than the register holds; after pop_back
    // the rows fill it exactly, so a full register is still built.
    std::vector<WierszTowaru> zaDuzo(TBazaRejestru::Pojemnosc + 1);
    for (int i = 0; i < int(zaDuzo.size()); ++i)
        zaDuzo[size_t(i)].KOD = QString::number(i);
    QVERIFY(!ZbudujRejestr(zaDuzo, o));
    zaDuzo.pop_back();
    QCOMPARE(ZbudujRejestr(zaDuzo, o)->LiczbaPozycji, TBazaRejestru::Pojemnosc);
}

QTEST_GUILESS_MAIN(TestWczytywanie)
#include "tst_wczytywanie.moc"
