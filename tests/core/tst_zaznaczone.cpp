// Selection files (.zaz): 56-byte records at their offsets, restoring the counts, the key kinds,
// the file name rule and the failure box.
#include "ProgramTestowy.h"
#include "UszkodzonyPlik.h"
#include "core/Zaznaczone.h"

#include <QTest>

namespace {

// Each record is 56 bytes: a length byte at 0, up to 50 key bytes from 1, one spare byte at 51 and
// a 32-bit count at 52, so a record ends at 52 + 4 = 56.
constexpr qsizetype Rekord = 56;

// The name and the code both get `kod`, so a product can be looked up by either in these tests.
tPLU Produkt(const QString& kod, const QString& kodPaskowy, quint16 ilosc)
{
    tPLU p;
    p.Nazwa = kod;
    p.Kod = kod;
    p.KodPaskowy = kodPaskowy;
    p.IloscDoDruku = ilosc;
    return p;
}

// Builds one record by hand: zero-filled, so every byte the key and count leave untouched stays 0,
// which the junk and padding rows below rely on.
QByteArray RekordZaz(const QByteArray& klucz, qint32 ilosc)
{
    QByteArray b(Rekord, '\0');
    UstawTekstW(b, 0, klucz);
    UstawInt32W(b, 52, ilosc);
    return b;
}

// The count of the product with code `kod`, -1 when there is none.
int Ilosc(const TBazaPLU& tabela, const QString& kod)
{
    // The table is indexed from 1 up to LiczbaPLU inclusive; index 0 is never read.
    for (int i = 1; i <= tabela.LiczbaPLU; ++i)
        if (tabela[i].Kod == kod)
            return tabela[i].IloscDoDruku;
    return -1;
}

} // namespace

class TestZaznaczone : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void zapisaneRekordyWOffsetach();
    void odtworzenieIlosci();
    void plikReczny_data();
    void plikReczny();
    void bezZaznaczonychPustyPlik();
    void innyRodzajKluczaNicNieZnajduje();
    void kluczDluzszyNiz50();
    void nazwaPliku_data();
    void nazwaPliku();
    void bledy();
    void bladOdczytuNicNieZmienia();
};

void TestZaznaczone::zapisaneRekordyWOffsetach()
{
    ProgramTestowy t;
    TBazaPLU& tabela = t.program->BazaPLU;
    tabela.Dodaj(Produkt(QStringLiteral("Żółw-1"), QStringLiteral("5900001"), 1));
    tabela.Dodaj(Produkt(QStringLiteral("B"), QStringLiteral("5900002"), 0));
    tabela.Dodaj(Produkt(QStringLiteral("A"), QStringLiteral("5900003"), 300));
    tabela.Dodaj(Produkt(QStringLiteral("C"), QStringLiteral("5900004"), 65535));
    const QString sciezka = t.Sciezka(QStringLiteral("dzial.zaz"));

    QVERIFY(ZapiszZaznaczone(t.srodowisko(), sciezka, tabela, RodzajKlucza::Kod));
    QCOMPARE(t.Dziennik(), QStringList{QStringLiteral("Zap.zaz: ") + sciezka});
    const QByteArray b = t.Czytaj(QStringLiteral("dzial.zaz"));
    // Four products but three records: B, with count 0, gets none.
    QCOMPARE(b.size(), 3 * Rekord);
    QCOMPARE(TekstW(b, 0), QByteArray("\xaf\xf3\xb3w-1"));
    QCOMPARE(Int32W(b, 52), 1);
    // The six-character key fills bytes 1 to 6; bytes 7 to 51, that is 45 of them, must all be
    // zero.
    QCOMPARE(b.mid(1 + 6, 50 - 6 + 1), QByteArray(45, '\0')); // after the key and the padding
    QCOMPARE(TekstW(b, Rekord), QByteArray("A"));
    QCOMPARE(Int32W(b, Rekord + 52), 300);
    // 65535, the largest quint16 count, comes back whole in the 32-bit field.
    QCOMPARE(Int32W(b, 2 * Rekord + 52), 65535);

    // Writing again with barcode keys replaces the file rather than adding to it: still three
    // records, now keyed by barcode.
    QVERIFY(ZapiszZaznaczone(t.srodowisko(), sciezka, tabela, RodzajKlucza::KodPaskowy));
    const QByteArray p = t.Czytaj(QStringLiteral("dzial.zaz"));
    QCOMPARE(p.size(), 3 * Rekord);
    QCOMPARE(TekstW(p, 2 * Rekord), QByteArray("5900004"));
}

void TestZaznaczone::odtworzenieIlosci()
{
    ProgramTestowy t;
    TBazaPLU& tabela = t.program->BazaPLU;
    for (const char* kod : {"D", "A", "C", "B", "E"})
        tabela.Dodaj(Produkt(QString::fromLatin1(kod), QString(), 0));
    // Indices follow the order of Dodaj, so 2 is A and 4 is B before any sorting.
    tabela[2].IloscDoDruku = 300; // A
    tabela[4].IloscDoDruku = 1;   // B
    const QString sciezka = t.Sciezka(QStringLiteral("x.zaz"));
    QVERIFY(ZapiszZaznaczone(t.srodowisko(), sciezka, tabela, RodzajKlucza::Kod));

    // Zeroing every count first proves the numbers afterwards come from the file, not from memory.
    for (int i = 1; i <= tabela.LiczbaPLU; ++i)
        tabela[i].IloscDoDruku = 0;
    tabela[5].IloscDoDruku = 7; // E: not in the file, keeps its count
    QVERIFY(WczytajZaznaczone(t.srodowisko(), sciezka, tabela, RodzajKlucza::Kod));
    QCOMPARE(Ilosc(tabela, QStringLiteral("A")), 300);
    QCOMPARE(Ilosc(tabela, QStringLiteral("B")), 1);
    // C was written with count 0, so it has no record and its reset 0 stays.
    QCOMPARE(Ilosc(tabela, QStringLiteral("C")), 0);
    QCOMPARE(Ilosc(tabela, QStringLiteral("E")), 7);
    // Reading sorts the table by code, so indices no longer follow the order of Dodaj.
    QCOMPARE(tabela[1].Kod, QStringLiteral("A")); // sorted by code for the lookups
    QCOMPARE(tabela[5].Kod, QStringLiteral("E"));
    QVERIFY(t.komunikaty.pokazane.isEmpty());
}

void TestZaznaczone::plikReczny_data()
{
    QTest::addColumn<QByteArray>("plik");
    QTest::addColumn<RodzajKlucza>("rodzaj");
    QTest::addColumn<QList<int>>("ilosci"); // counts of codes A, B, C afterwards (each starts at 5)
    using enum RodzajKlucza;
    // A with 2 and C with 40; B is absent, so it keeps its starting 5.
    const QByteArray dwa = RekordZaz("A", 2) + RekordZaz("C", 40);
    QTest::newRow("by code") << dwa << Kod << QList<int>{2, 5, 40};
    QTest::newRow("by barcode") << RekordZaz("590-B", 9) << KodPaskowy << QList<int>{5, 9, 5};
    // 65536 + 3 = 65539 is cut to its low 16 bits, 3, when stored in the quint16 count.
    QTest::newRow("count kept to its low 16 bits") << RekordZaz("B", 65536 + 3) << Kod << QList<int>{5, 3, 5};
    QTest::newRow("unknown key skipped") << RekordZaz("X", 8) + RekordZaz("A", 1) << Kod << QList<int>{1, 5, 5};
    QTest::newRow("later record wins") << RekordZaz("A", 1) + RekordZaz("A", 6) << Kod << QList<int>{6, 5, 5};
    // Length byte 1 takes only "C"; the x and y filler to byte 52 is ignored, and the
    // little-endian count 0b000000 reads as 11.
    QTest::newRow("junk after the key ignored")
        << QByteArray("\x01" "Cxxxxxxxxx").leftJustified(52, 'y') + QByteArray::fromHex("0b000000") << Kod
        << QList<int>{5, 5, 11};
    // A length byte of 60 overruns the 50-byte field, so the record is skipped and every count
    // stays 5; the whole is still 1 + 50 + 1 + 4 = 56 bytes.
    QTest::newRow("length byte past the field")
        << QByteArray(1, char(60)) + QByteArray(50, 'A') + QByteArray(1, '\0') + QByteArray::fromHex("01000000") << Kod
        << QList<int>{5, 5, 5};
    // 56 + 30 = 86 bytes: the first record whole and 30 bytes of the second, which is dropped, so
    // C keeps 5.
    QTest::newRow("cut-off last record ignored") << dwa.left(Rekord + 30) << Kod << QList<int>{2, 5, 5};
}

void TestZaznaczone::plikReczny()
{
    QFETCH(QByteArray, plik);
    QFETCH(RodzajKlucza, rodzaj);
    QFETCH(QList<int>, ilosci);
    ProgramTestowy t;
    t.Zapisz(QStringLiteral("r.zaz"), plik);
    TBazaPLU& tabela = t.program->BazaPLU;
    tabela.Dodaj(Produkt(QStringLiteral("C"), QStringLiteral("590-C"), 5));
    tabela.Dodaj(Produkt(QStringLiteral("A"), QStringLiteral("590-A"), 5));
    tabela.Dodaj(Produkt(QStringLiteral("B"), QStringLiteral("590-B"), 5));
    // Every row expects success: bad or unmatched records are passed over, not reported.
    QVERIFY(WczytajZaznaczone(t.srodowisko(), t.Sciezka(QStringLiteral("r.zaz")), tabela, rodzaj));
    QCOMPARE(QList<int>({Ilosc(tabela, QStringLiteral("A")), Ilosc(tabela, QStringLiteral("B")),
                         Ilosc(tabela, QStringLiteral("C"))}),
             ilosci);
}

// With no product counted, writing leaves an empty file in place of the old A=3 record, and
// reading that empty file succeeds without touching A's count.
void TestZaznaczone::bezZaznaczonychPustyPlik()
{
    ProgramTestowy t;
    TBazaPLU& tabela = t.program->BazaPLU;
    tabela.Dodaj(Produkt(QStringLiteral("A"), QString(), 0));
    const QString sciezka = t.Sciezka(QStringLiteral("pusty.zaz"));
    t.Zapisz(QStringLiteral("pusty.zaz"), RekordZaz("A", 3)); // an older selection is overwritten
    QVERIFY(ZapiszZaznaczone(t.srodowisko(), sciezka, tabela, RodzajKlucza::Kod));
    QVERIFY(QFile::exists(sciezka));
    QCOMPARE(t.Czytaj(QStringLiteral("pusty.zaz")), QByteArray());
    tabela[1].IloscDoDruku = 4;
    QVERIFY(WczytajZaznaczone(t.srodowisko(), sciezka, tabela, RodzajKlucza::Kod));
    QCOMPARE(int(tabela[1].IloscDoDruku), 4);
}

// Keys written as codes "100" and "200" match neither barcode, so reading by barcode finds nothing
// and the counts stay 0.
void TestZaznaczone::innyRodzajKluczaNicNieZnajduje()
{
    ProgramTestowy t;
    TBazaPLU& tabela = t.program->BazaPLU;
    tabela.Dodaj(Produkt(QStringLiteral("100"), QStringLiteral("5900100"), 2));
    tabela.Dodaj(Produkt(QStringLiteral("200"), QStringLiteral("5900200"), 3));
    const QString sciezka = t.Sciezka(QStringLiteral("kody.zaz"));
    QVERIFY(ZapiszZaznaczone(t.srodowisko(), sciezka, tabela, RodzajKlucza::Kod));
    tabela[1].IloscDoDruku = tabela[2].IloscDoDruku = 0;
    QVERIFY(WczytajZaznaczone(t.srodowisko(), sciezka, tabela, RodzajKlucza::KodPaskowy));
    QCOMPARE(int(tabela[1].IloscDoDruku), 0);
    QCOMPARE(int(tabela[2].IloscDoDruku), 0);
}

// The 57-character code is cut to its first 50 characters when written; on reading, that cut key
// matches no full code, so the count stays 0.
void TestZaznaczone::kluczDluzszyNiz50()
{
    ProgramTestowy t;
    TBazaPLU& tabela = t.program->BazaPLU;
    const QString dlugi = QString(50, u'K') + QStringLiteral("-reszta");
    tabela.Dodaj(Produkt(dlugi, QString(), 6));
    const QString sciezka = t.Sciezka(QStringLiteral("dlugi.zaz"));
    QVERIFY(ZapiszZaznaczone(t.srodowisko(), sciezka, tabela, RodzajKlucza::Kod));
    QCOMPARE(TekstW(t.Czytaj(QStringLiteral("dlugi.zaz")), 0), QByteArray(50, 'K'));
    tabela[1].IloscDoDruku = 0;
    QVERIFY(WczytajZaznaczone(t.srodowisko(), sciezka, tabela, RodzajKlucza::Kod));
    QCOMPARE(int(tabela[1].IloscDoDruku), 0);
}

// ".zaz" is appended unless the file name already ends in lowercase ".zaz"; the check is
// case-sensitive and looks only at the last path part, so a dotted folder or ".ZAZ" still gets the
// suffix.
void TestZaznaczone::nazwaPliku_data()
{
    QTest::addColumn<QString>("wybrana");
    QTest::addColumn<QString>("nazwa");
    QTest::newRow("no extension") << QStringLiteral("/sklep/nabial") << QStringLiteral("/sklep/nabial.zaz");
    QTest::newRow(".zaz kept") << QStringLiteral("/sklep/nabial.zaz") << QStringLiteral("/sklep/nabial.zaz");
    QTest::newRow(".ZAZ gets .zaz") << QStringLiteral("/sklep/nabial.ZAZ") << QStringLiteral("/sklep/nabial.ZAZ.zaz");
    QTest::newRow("other extension") << QStringLiteral("nabial.txt") << QStringLiteral("nabial.txt.zaz");
    QTest::newRow(".zaz inside the name") << QStringLiteral("a.zaz.bak") << QStringLiteral("a.zaz.bak.zaz");
    QTest::newRow("dot in a folder only") << QStringLiteral("/sklep.zaz/nabial") << QStringLiteral("/sklep.zaz/nabial.zaz");
    QTest::newRow("trailing dot") << QStringLiteral("nabial.") << QStringLiteral("nabial..zaz");
}

void TestZaznaczone::nazwaPliku()
{
    QFETCH(QString, wybrana);
    QFETCH(QString, nazwa);
    QCOMPARE(NazwaPlikuZaz(wybrana), nazwa);
}

// A write into a missing folder and a read of a missing file each fail with an error box holding
// their own code.
void TestZaznaczone::bledy()
{
    ProgramTestowy t;
    TBazaPLU& tabela = t.program->BazaPLU;
    tabela.Dodaj(Produkt(QStringLiteral("B"), QString(), 1));
    tabela.Dodaj(Produkt(QStringLiteral("A"), QString(), 2));

    QVERIFY(!ZapiszZaznaczone(t.srodowisko(), t.Sciezka(QStringLiteral("brak/x.zaz")), tabela, RodzajKlucza::Kod));
    QVERIFY(!WczytajZaznaczone(t.srodowisko(), t.Sciezka(QStringLiteral("nie-ma.zaz")), tabela, RodzajKlucza::Kod));
    QCOMPARE(t.komunikaty.Teksty(), QStringList({QStringLiteral("Podczas zapisu wystąpił błąd: \"3\"."),
                                                 QStringLiteral("Podczas zapisu wystąpił błąd: \"2\".")}));
    QCOMPARE(t.komunikaty.pokazane[0].ikona, Ikona::Blad);
    // The boxes are shown with no owner window.
    QVERIFY(t.komunikaty.pokazane[0].wlasciciel.isNull());
    // The table was sorted before the file was tried; the counts are unchanged.
    QCOMPARE(tabela[1].Kod, QStringLiteral("A"));
    QCOMPARE(int(tabela[1].IloscDoDruku), 2);
    // Each of the two failed attempts leaves one log line.
    QCOMPARE(t.Dziennik().size(), 2);
}

// A read that fails half-way through the file gives no count at all, not those read before it.
void TestZaznaczone::bladOdczytuNicNieZmienia()
{
    ProgramTestowy t;
    TBazaPLU& tabela = t.program->BazaPLU;
    tabela.Dodaj(Produkt(QStringLiteral("A"), QString(), 2));
    tabela.Dodaj(Produkt(QStringLiteral("B"), QString(), 0));
    const QByteArray plik = RekordZaz("A", 7) + RekordZaz("B", 5);
    // The read fails at offset Rekord + 20 = 76, inside the second record, after the whole first
    // record A=7 was available.
    UszkodzonyPlik uszkodzony(plik, Rekord + 20);
    QVERIFY(!WczytajZaznaczone(t.srodowisko(), uszkodzony, tabela, RodzajKlucza::Kod));
    QCOMPARE(t.komunikaty.Teksty(), QStringList{QStringLiteral("Podczas zapisu wystąpił błąd: \"30\".")});
    // A keeps 2, not the 7 already read, so counts are applied only after the whole file is read.
    QCOMPARE(Ilosc(tabela, QStringLiteral("A")), 2);
    QCOMPARE(Ilosc(tabela, QStringLiteral("B")), 0);
}

QTEST_GUILESS_MAIN(TestZaznaczone)
#include "tst_zaznaczone.moc"
