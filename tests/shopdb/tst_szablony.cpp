// Query templates: the placeholders and how they are filled, the values that must stay inside
// their literal, the date bound of DOK.sql, document keys, and reading template files.
#include "ProgramTestowy.h"
#include "shopdb/SzablonySql.h"

#include <QTest>

// Data-driven tests: each _data slot declares the columns and adds the rows, and the slot of the
// same name without the suffix runs once per row, reading that row through QFETCH.
class TestSzablony : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void podstawienia_data();
    void podstawienia();
    void dataGraniczna_data();
    void dataGraniczna();
    void czytanieSzablonu();
};

void TestSzablony::podstawienia_data()
{
    QTest::addColumn<QString>("szablon");
    QTest::addColumn<QString>("rodzaj");
    QTest::addColumn<QString>("wartosc");
    QTest::addColumn<QString>("sql");
    // The shared list template has the search placeholder inside a quoted literal and the sort
    // placeholder bare after ORDER BY; with Sortowanie::Nazwa every list row expects NAZWA_TOW in
    // place of the sort placeholder.
    const QString lista = QStringLiteral("SELECT * FROM t WHERE n LIKE '_WAR_SZUKANA_' ORDER BY _TYP_SORTOWANIA_");
    // The apostrophe is doubled so the value stays inside its literal, and a list search gets a
    // trailing %, so O'Brien becomes 'O''Brien%'.
    QTest::newRow("O'Brien in the literal, then %")
        << lista << "lista" << "O'Brien" << "SELECT * FROM t WHERE n LIKE 'O''Brien%' ORDER BY NAZWA_TOW";
    QTest::newRow("no search text: %") << lista << "lista" << "" << "SELECT * FROM t WHERE n LIKE '%' ORDER BY NAZWA_TOW";
    // Only the first occurrence is filled: with ab the first literal becomes 'ab%' and the second
    // keeps the placeholder text.
    QTest::newRow("only the first of two placeholders")
        << "SELECT '_WAR_SZUKANA_', '_WAR_SZUKANA_'" << "lista" << "ab" << "SELECT 'ab%', '_WAR_SZUKANA_'";
    QTest::newRow("no sort placeholder: the rest is sent unchanged")
        << "SELECT * FROM t WHERE n LIKE '_WAR_SZUKANA_'" << "lista" << "x" << "SELECT * FROM t WHERE n LIKE 'x%'";
    QTest::newRow("placeholders in lower case are not placeholders")
        << "SELECT '_war_szukana_' ORDER BY _typ_sortowania_" << "lista" << "x"
        << "SELECT '_war_szukana_' ORDER BY _typ_sortowania_";
    // Inserted text is not scanned again for placeholders: a search value equal to the sort
    // placeholder stays as literal text, while the bare one after ORDER BY still becomes
    // NAZWA_TOW.
    QTest::newRow("a value holding the sort placeholder stays in the literal")
        << lista << "lista" << "_TYP_SORTOWANIA_" << "SELECT * FROM t WHERE n LIKE '_TYP_SORTOWANIA_%' ORDER BY NAZWA_TOW";
    // The order of the placeholders in the template does not matter: the earlier sort placeholder
    // is still filled, and a'b becomes 'a''b%'.
    QTest::newRow("sort placeholder before the search one")
        << "SELECT _TYP_SORTOWANIA_ FROM t WHERE n = '_WAR_SZUKANA_'" << "lista" << "a'b"
        << "SELECT NAZWA_TOW FROM t WHERE n = 'a''b%'";
    // Doubling the quote keeps the whole value, the comment marker included, inside one literal
    // that ends in %.
    QTest::newRow("hostile text doubled") << lista << "lista" << "x' OR 1=1 --"
                                          << "SELECT * FROM t WHERE n LIKE 'x'' OR 1=1 --%' ORDER BY NAZWA_TOW";
    // Three apostrophes double to six, and with the literal's opening quote that gives seven
    // before the %.
    QTest::newRow("apostrophes only") << lista << "lista" << "'''" << "SELECT * FROM t WHERE n LIKE '''''''%' ORDER BY NAZWA_TOW";
    // fromUtf16 with an explicit length of 4 keeps the NUL inside the value; the expected SQL has
    // it removed, with the apostrophe still doubled.
    QTest::newRow("NUL dropped") << lista << "lista" << QString::fromUtf16(u"a\0'b", 4)
                                 << "SELECT * FROM t WHERE n LIKE 'a''b%' ORDER BY NAZWA_TOW";
    // A code lookup doubles quotes like the list does, but it adds no % and sorts by KOD.
    QTest::newRow("code lookup: exact, sorted by KOD")
        << lista << "kod" << "59'01" << "SELECT * FROM t WHERE n LIKE '59''01' ORDER BY KOD";
    // The keys are joined with commas, in the order given, into the first, bare placeholder; the
    // quoted second one stays as it is.
    QTest::newRow("document keys") << "SELECT * FROM p WHERE d IN (_ID_DOKUMENTOW_) AND '_ID_DOKUMENTOW_' = ''"
                                   << "dokumenty" << "17,5,230"
                                   << "SELECT * FROM p WHERE d IN (17,5,230) AND '_ID_DOKUMENTOW_' = ''";
}

void TestSzablony::podstawienia()
{
    QFETCH(QString, szablon);
    QFETCH(QString, rodzaj);
    QFETCH(QString, wartosc);
    QFETCH(QString, sql);
    // rodzaj picks the builder; any value other than lista or kod is the document-key case.
    if (rodzaj == u"lista") {
        QCOMPARE(SqlListy(szablon, WartoscSzukanaListy(wartosc), Sortowanie::Nazwa), sql);
    } else if (rodzaj == u"kod") {
        QCOMPARE(SqlKodu(szablon, wartosc), sql);
    } else {
        QList<qint64> klucze;
        // The keys travel through the row as text, for example 17,5,230, and are split on commas
        // and parsed into qint64 here.
        for (const QString& k : wartosc.split(u','))
            klucze.append(k.toLongLong());
        QCOMPARE(SqlTowarowDokumentow(szablon, klucze), sql);
    }
}

void TestSzablony::dataGraniczna_data()
{
    QTest::addColumn<QDate>("dzis");
    QTest::addColumn<bool>("ostatnie30");
    QTest::addColumn<QString>("sql");
    // The date 01/01/1900 appears twice, and the rows expect only the first to be replaced,
    // written as month/day/year with no leading zeros.
    const QString dok = QStringLiteral("SELECT * FROM d WHERE data >= '01/01/1900' OR '01/01/1900' = ''");
    // The bound is 30 days before dzis: 5 March 2024 minus 30 days, through the 29 days of
    // February 2024, is 4 February, written 2/4/2024.
    QTest::newRow("5 March 2024") << QDate(2024, 3, 5) << true << "SELECT * FROM d WHERE data >= '2/4/2024' OR '01/01/1900' = ''";
    QTest::newRow("1 December 2024") << QDate(2024, 12, 1) << true
                                     << "SELECT * FROM d WHERE data >= '11/1/2024' OR '01/01/1900' = ''";
    QTest::newRow("across a year") << QDate(2025, 1, 10) << true
                                   << "SELECT * FROM d WHERE data >= '12/11/2024' OR '01/01/1900' = ''";
    QTest::newRow("leap day") << QDate(2024, 3, 30) << true << "SELECT * FROM d WHERE data >= '2/29/2024' OR '01/01/1900' = ''";
    // With ostatnie30 false the template comes back unchanged, whatever the date.
    QTest::newRow("all documents: the text stays") << QDate(2024, 3, 5) << false << dok;
}

void TestSzablony::dataGraniczna()
{
    QFETCH(QDate, dzis);
    QFETCH(bool, ostatnie30);
    QFETCH(QString, sql);
    const QString dok = QStringLiteral("SELECT * FROM d WHERE data >= '01/01/1900' OR '01/01/1900' = ''");
    // The current date is passed in rather than read from the clock, so the expected bounds never
    // move.
    QCOMPARE(SqlDokumentow(dok, ostatnie30, dzis), sql);
}

void TestSzablony::czytanieSzablonu()
{
    ProgramTestowy t;
    QVERIFY(QDir().mkpath(t.Sciezka(QStringLiteral("SQL"))));
    // Found in any letter case; Windows-1250 bytes read as such, UTF-8 with its mark as UTF-8.
    t.Zapisz(QStringLiteral("SQL/Tow_Naz.sql"), "SELECT '\xa3\xf3\x64\x9f' -- \xbf\xf3\xb3\x74\x79");
    t.Zapisz(QStringLiteral("SQL/TOW_KOD.SQL"), "\xef\xbb\xbfSELECT '\xc5\x81\xc3\xb3\x64\xc5\xba'");
    const KatalogProgramu& k = t.srodowisko().katalog;
    const OdczytSzablonu naz = CzytajSzablon(k, PlikSzablonu::TowaryNazwa);
    QCOMPARE(naz.tekst.value_or(QString()), QStringLiteral("SELECT 'Łódź' -- żółty"));
    // Besides the text, the result carries the full path of the file it found, spelled as on disk.
    QCOMPARE(naz.sciezka, t.Sciezka(QStringLiteral("SQL/Tow_Naz.sql")));
    QCOMPARE(CzytajSzablon(k, PlikSzablonu::TowaryKod).tekst.value_or(QString()), QStringLiteral("SELECT 'Łódź'"));
    // No DOK.sql is written, so this read fails: tekst is empty and blad names the file.
    const OdczytSzablonu brak = CzytajSzablon(k, PlikSzablonu::Dokumenty);
    QVERIFY(!brak.tekst);
    QVERIFY(brak.blad.contains(QStringLiteral("DOK.sql")));
}

QTEST_GUILESS_MAIN(TestSzablony)
#include "tst_szablony.moc"
