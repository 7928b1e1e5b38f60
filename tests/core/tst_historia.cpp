// Printout history: StoreN.plu records at their offsets, the rotation of 51 files, loading a
// history back into the product table, and the header the picker reads.
#include "ProgramTestowy.h"
#include "UszkodzonyPlik.h"
#include "core/Historia.h"

#include <QDir>
#include <QTest>

namespace {

// Size of every record in a StoreN.plu file; the first record is a header.
constexpr qsizetype Rekord = 416;

// The header record holds the text "Historia" at 0 and, at 158, the byte that
// CzytajNaglowekHistorii reports as the compaction flag.
QByteArray Naglowek(char daneZKompresji = 0)
{
    QByteArray b(Rekord, '\0');
    UstawTekstW(b, 0, "Historia");
    b[158] = daneZKompresji;
    return b;
}

// Builds a product marked for ilosc labels; its Kod is derived from the name so that records can
// be told apart.
tPLU Produkt(const QString& nazwa, quint16 ilosc)
{
    tPLU p;
    p.Nazwa = nazwa;
    p.Kod = nazwa + QStringLiteral("-kod");
    p.IloscDoDruku = ilosc;
    return p;
}

// Error box text: the number, the path and the error code, with CRLF line breaks.
QString TekstBledu(int numer, const QString& sciezka, const QString& kod)
{
    return QStringLiteral("(%1).Podczas czytania z pliku:\r\n%2\r\nwystąpił następujący błąd:\r\n%3")
        .arg(numer)
        .arg(sciezka, kod);
}

} // namespace

class TestHistoria : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void zapisanePolaWOffsetach();
    void zapisaneTylkoPojedynczeEtykiety();
    void wydrukBezPojedynczychDajePustaTabele();
    void plikRecznyWczytany();
    void rotacja52Wydrukow();
    void rotacjaWstrzymanaNieNadpisuje();
    void rotacjaWypelniaLuke();
    void wiecejRekordowNizMiejscWTabeli();
    void brakPlikuZostawiaTabele();
    void bladOdczytuZostawiaTabele_data();
    void bladOdczytuZostawiaTabele();
    void naglowek_data();
    void naglowek();
};

// Fills every field, checks the written record byte by byte, and then reads it back.
void TestHistoria::zapisanePolaWOffsetach()
{
    ProgramTestowy t;
    tPLU p;
    // 60 characters, more than the name field holds.
    p.Nazwa = QStringLiteral("Ser żółty gouda plastry ").repeated(3).left(60);
    p.Cena1 = 12.34;
    p.Cena2 = 11.5;
    p.Cena3 = 2.75;
    p.Cena4 = 49.36;
    p.Kod = QStringLiteral("KOD-0123456789-ABCDEFGH"); // 23, cut to 20
    p.KodPaskowy = QStringLiteral("5901234123457");
    p.Jednostka = QStringLiteral("opakowanie");
    p.JednostkaCala = QStringLiteral("kg");
    p.Grupa = QStringLiteral("Nabiał i sery żółte");
    p.RezerwaA = 0xAB;
    // Stored as a single byte: 0xFF at 159.
    p.Kroj = -1;
    p.StanMag = -3.5;
    p.Gramatura = 0.25;
    p.IloscDoDruku = 1;
    p.Napis4 = QStringLiteral("Promocja");
    p.RezerwaB = -123456;
    p.RezerwaC = 0xCD;
    p.NumerDodatkowy = 65535;
    p.Opis1 = QString(120, u'x');
    p.Opis2 = QStringLiteral("Łódź");
    t.program->BazaPLU.Dodaj(p);
    QVERIFY(ZapiszHistorie(t.srodowisko(), t.program->BazaPLU));
    QCOMPARE(t.Dziennik(), QStringList{QStringLiteral("Start-ZapiszHistorie")});

    const QByteArray b = t.Czytaj(QStringLiteral("Store1.plu"));
    // One header and one record.
    QCOMPARE(b.size(), 2 * Rekord);
    QCOMPARE(b.left(Rekord), Naglowek());
    const QByteArray r = b.mid(Rekord);
    // The name field keeps the first 50 characters, converted to Windows-1250.
    QCOMPARE(TekstW(r, 0), QByteArray("Ser \xbf\xf3\xb3ty gouda plastry Ser \xbf\xf3\xb3ty gouda plastry Se"));
    QCOMPARE(DoubleW(r, 56), 12.34);
    QCOMPARE(DoubleW(r, 64), 11.5);
    QCOMPARE(DoubleW(r, 72), 2.75);
    QCOMPARE(DoubleW(r, 80), 49.36);
    QCOMPARE(TekstW(r, 88), QByteArray("KOD-0123456789-ABCDE"));
    QCOMPARE(TekstW(r, 109), QByteArray("5901234123457"));
    // Jednostka keeps 5 characters, so "opakowanie" is cut to "opako".
    QCOMPARE(TekstW(r, 130), QByteArray("opako"));
    QCOMPARE(TekstW(r, 136), QByteArray("kg"));
    // Grupa keeps 15 characters.
    QCOMPARE(TekstW(r, 142), QByteArray("Nabia\xb3 i sery \xbf"));
    QCOMPARE(quint8(r[158]), quint8(0xAB));
    QCOMPARE(quint8(r[159]), quint8(0xFF));
    QCOMPARE(DoubleW(r, 160), -3.5);
    QCOMPARE(DoubleW(r, 168), 0.25);
    QCOMPARE(Uint16W(r, 176), quint16(1));
    QCOMPARE(TekstW(r, 178), QByteArray("Promocja"));
    QCOMPARE(Int32W(r, 204), -123456);
    QCOMPARE(quint8(r[208]), quint8(0xCD));
    QCOMPARE(Uint16W(r, 210), quint16(65535));
    // Opis1 keeps 100 of the 120 characters.
    QCOMPARE(TekstW(r, 212), QByteArray(100, 'x'));
    QCOMPARE(TekstW(r, 313), QByteArray("\xa3\xf3\x64\x9f"));
    // Opis2 is a length byte and 100 bytes, from 313 to 413; bytes 414 and 415 pad the record to
    // 416.
    QCOMPARE(r.mid(313 + 5, 101 - 5 + 2), QByteArray(98, '\0')); // after "Łódź" and the padding

    // Read back, the name comes cut to 50.
    TBazaPLU& tabela = t.program->BazaPLU;
    QVERIFY(CzytajHistorie(t.srodowisko(), t.Sciezka(QStringLiteral("Store1.plu")), tabela));
    QCOMPARE(tabela.LiczbaPLU, 1);
    QCOMPARE(tabela[1].Nazwa, p.Nazwa.left(50));
    QCOMPARE(tabela[1].Grupa, QStringLiteral("Nabiał i sery ż"));
    // The byte 0xFF reads back as -1.
    QCOMPARE(int(tabela[1].Kroj), -1);
    QCOMPARE(tabela[1].Opis2, QStringLiteral("Łódź"));
}

void TestHistoria::zapisaneTylkoPojedynczeEtykiety()
{
    ProgramTestowy t;
    TBazaPLU& tabela = t.program->BazaPLU;
    tabela.Dodaj(Produkt(QStringLiteral("B"), 1));
    tabela.Dodaj(Produkt(QStringLiteral("dwie"), 2));
    tabela.Dodaj(Produkt(QStringLiteral("A"), 1));
    tabela.Dodaj(Produkt(QStringLiteral("zero"), 0));
    tabela.Dodaj(Produkt(QStringLiteral("poza tabela"), 1));
    // Entry 5 lies past the count and is not written.
    tabela.LiczbaPLU = 4;
    QVERIFY(ZapiszHistorie(t.srodowisko(), tabela));
    const QByteArray b = t.Czytaj(QStringLiteral("Store1.plu"));
    // The header, then B and A: only entries with IloscDoDruku exactly 1 are written.
    QCOMPARE(b.size(), 3 * Rekord);
    QCOMPARE(TekstW(b, Rekord), QByteArray("B")); // table order
    QCOMPARE(TekstW(b, 2 * Rekord), QByteArray("A"));
}

void TestHistoria::wydrukBezPojedynczychDajePustaTabele()
{
    ProgramTestowy t;
    TBazaPLU& tabela = t.program->BazaPLU;
    tabela.Dodaj(Produkt(QStringLiteral("dwie"), 2));
    tabela.Dodaj(Produkt(QStringLiteral("trzy"), 3));
    QVERIFY(ZapiszHistorie(t.srodowisko(), tabela));
    // The file holds the header alone.
    QCOMPARE(t.Czytaj(QStringLiteral("Store1.plu")), Naglowek());

    QVERIFY(CzytajHistorie(t.srodowisko(), t.Sciezka(QStringLiteral("Store1.plu")), tabela));
    // A header-only file still counts as a load: the table is emptied and marked as coming from
    // history.
    QCOMPARE(tabela.LiczbaPLU, 0);
    QVERIFY(tabela.ZHistorii);
    QVERIFY(tabela[1].Nazwa.isEmpty());
    QVERIFY(tabela[2].Kod.isEmpty());
}

void TestHistoria::plikRecznyWczytany()
{
    ProgramTestowy t;
    QByteArray r1(Rekord, '\0');
    UstawTekstW(r1, 0, "Mas\xb3o extra");
    UstawDoubleW(r1, 56, 7.49);
    UstawDoubleW(r1, 80, 37.45);
    UstawTekstW(r1, 88, "00123");
    UstawTekstW(r1, 109, "2800123000007");
    UstawTekstW(r1, 130, "szt");
    UstawTekstW(r1, 142, "NABIA\xa3");
    r1[159] = 4;
    UstawDoubleW(r1, 168, 0.2);
    qToLittleEndian(quint16(1), r1.data() + 176);
    UstawTekstW(r1, 313, "opis 2");
    QByteArray r2(Rekord, '\x5a'); // every byte 'Z': lengths of 90 clamp to the fields
    r2[0] = char(90);
    r2[88] = char(90);
    // Length bytes of 90 and 200 are clamped to each field's width.
    r2[212] = char(200);
    UstawDoubleW(r2, 56, 1.0);
    qToLittleEndian(quint16(1), r2.data() + 176);
    // The trailing 100 bytes do not make a full record and are ignored.
    const QByteArray plik = Naglowek() + r1 + r2 + QByteArray(100, '\1'); // and a cut-off record
    t.Zapisz(QStringLiteral("Store7.plu"), plik);

    TBazaPLU& tabela = t.program->BazaPLU;
    // Five old entries that the load must replace or clear.
    for (int i = 0; i < 5; ++i)
        tabela.Dodaj(Produkt(QStringLiteral("stary %1").arg(i), 3));
    QVERIFY(CzytajHistorie(t.srodowisko(), t.Sciezka(QStringLiteral("Store7.plu")), tabela));
    QVERIFY(t.komunikaty.pokazane.isEmpty());
    QCOMPARE(t.Dziennik(), QStringList{QStringLiteral("Start-CzytajHistorie")});
    QCOMPARE(tabela.LiczbaPLU, 2);
    QVERIFY(tabela.ZHistorii);
    const tPLU& a = tabela[1];
    QCOMPARE(a.Nazwa, QStringLiteral("Masło extra"));
    QCOMPARE(a.Cena1, 7.49);
    QCOMPARE(a.Cena4, 37.45);
    QCOMPARE(a.Kod, QStringLiteral("00123"));
    QCOMPARE(a.KodPaskowy, QStringLiteral("2800123000007"));
    QCOMPARE(a.Jednostka, QStringLiteral("szt"));
    QCOMPARE(a.Grupa, QStringLiteral("NABIAŁ"));
    QCOMPARE(int(a.Kroj), 4);
    QCOMPARE(a.Gramatura, 0.2);
    QCOMPARE(int(a.IloscDoDruku), 1); // marked again
    QCOMPARE(a.Opis2, QStringLiteral("opis 2"));
    const tPLU& b = tabela[2];
    QCOMPARE(b.Nazwa, QString(50, u'Z'));
    QCOMPARE(b.Kod, QString(20, u'Z'));
    QCOMPARE(b.Opis1, QString(100, u'Z'));
    QCOMPARE(b.Jednostka, QString(5, u'Z'));
    // The entries after the loaded ones are emptied.
    QVERIFY(tabela[3].Nazwa.isEmpty());
    QVERIFY(tabela[3].Kod.isEmpty());
    QCOMPARE(tabela[3].Cena1, 0.0);
    // Both loaded entries count as price labels.
    tabela.PoliczCenowki();
    QCOMPARE(tabela.LiczbaCenowek, 2);
}

void TestHistoria::rotacja52Wydrukow()
{
    ProgramTestowy t;
    TBazaPLU& tabela = t.program->BazaPLU;
    // Each printout uses a fresh table with one single-label product, so each file holds one
    // record.
    for (int n = 1; n <= 52; ++n) {
        tabela.Wyczysc();
        tabela.Dodaj(Produkt(QStringLiteral("Druk %1").arg(n), 1));
        QVERIFY(ZapiszHistorie(t.srodowisko(), tabela));
    }
    QStringList pliki = QDir(t.katalog.path()).entryList({QStringLiteral("Store*")}, QDir::Files);
    // The 52nd printout pushed the oldest file out; no 52nd file is kept.
    QCOMPARE(pliki.size(), 51);
    for (int n = 1; n <= 51; ++n) {
        const QByteArray b = t.Czytaj(Historia::NazwaPliku(n));
        QCOMPARE(b.size(), 2 * Rekord);
        // Store n holds printout 53 - n: Store1 holds "Druk 52", Store51 holds "Druk 2", and "Druk
        // 1" is gone.
        QCOMPARE(TekstW(b, Rekord), QStringLiteral("Druk %1").arg(53 - n).toLatin1());
    }
    QVERIFY(!QFile::exists(t.Sciezka(QStringLiteral("Store52.plu"))));
}

// A history file that cannot be removed (here a folder of its name; on Windows a file another
// program holds open) stops the rotation at once: the refused renames used to run down to Store1,
// which the new printout then wrote over, so the newest history before it was lost.
void TestHistoria::rotacjaWstrzymanaNieNadpisuje()
{
    ProgramTestowy t;
    // Each file holds its own number, so any move or overwrite shows.
    for (int n = 1; n < Historia::LiczbaPlikow; ++n)
        t.Zapisz(Historia::NazwaPliku(n), QByteArray::number(n));
    // A non-empty directory stands where Store51.plu would be, and it cannot be removed as a file.
    QVERIFY(QDir().mkpath(t.Sciezka(QStringLiteral("Store51.plu/w środku"))));
    TBazaPLU& tabela = t.program->BazaPLU;
    tabela.Dodaj(Produkt(QStringLiteral("Nowy"), 1));

    // The result is false on failure and carries the path that stopped the rotation.
    const WynikZapisu zapis = ZapiszHistorie(t.srodowisko(), tabela);
    QVERIFY(!zapis);
    QCOMPARE(zapis.sciezka, t.Sciezka(QStringLiteral("Store51.plu")));
    QVERIFY(TekstNiezapisanejHistorii(zapis).contains(t.Sciezka(QStringLiteral("Store51.plu"))));
    // No file was moved or overwritten.
    for (int n = 1; n < Historia::LiczbaPlikow; ++n)
        QCOMPARE(t.Czytaj(Historia::NazwaPliku(n)), QByteArray::number(n));
}

// A rotation stopped halfway (the program killed) leaves one place empty. The next printout moves
// only the files below it, so the oldest history is not dropped while there is room.
void TestHistoria::rotacjaWypelniaLuke()
{
    ProgramTestowy t;
    for (int n = 1; n <= Historia::LiczbaPlikow; ++n)
        if (n != 10)
            t.Zapisz(Historia::NazwaPliku(n), QByteArray::number(n));
    TBazaPLU& tabela = t.program->BazaPLU;
    tabela.Dodaj(Produkt(QStringLiteral("Nowy"), 1));

    QVERIFY(ZapiszHistorie(t.srodowisko(), tabela));
    QCOMPARE(TekstW(t.Czytaj(Historia::NazwaPliku(1)), Rekord), QByteArray("Nowy"));
    for (int n = 2; n <= Historia::LiczbaPlikow; ++n)
        QCOMPARE(t.Czytaj(Historia::NazwaPliku(n)), QByteArray::number(n <= 10 ? n - 1 : n));
}

void TestHistoria::wiecejRekordowNizMiejscWTabeli()
{
    ProgramTestowy t;
    QByteArray rekord(Rekord, '\0');
    UstawTekstW(rekord, 0, "P");
    // TBazaPLU::Pojemnosc records named "P", followed by one record too many.
    QByteArray plik = Naglowek() + rekord.repeated(TBazaPLU::Pojemnosc);
    UstawTekstW(rekord, 0, "ponad");
    plik += rekord;
    t.Zapisz(QStringLiteral("Store1.plu"), plik);
    TBazaPLU& tabela = t.program->BazaPLU;
    QVERIFY(CzytajHistorie(t.srodowisko(), t.Sciezka(QStringLiteral("Store1.plu")), tabela));
    // Loading stops at the table's capacity, and the extra record is dropped.
    QCOMPARE(tabela.LiczbaPLU, 30000);
    QCOMPARE(tabela[30000].Nazwa, QStringLiteral("P"));
}

void TestHistoria::brakPlikuZostawiaTabele()
{
    ProgramTestowy t;
    TBazaPLU& tabela = t.program->BazaPLU;
    tabela.Dodaj(Produkt(QStringLiteral("zostaje"), 2));
    const QString sciezka = t.Sciezka(QStringLiteral("Store9.plu"));
    QVERIFY(!CzytajHistorie(t.srodowisko(), sciezka, tabela));
    // A missing file gives error number 4 and loads nothing.
    QCOMPARE(t.komunikaty.Teksty(), QStringList{TekstBledu(4, sciezka, QStringLiteral("2-Nie znaleziono pliku"))});
    QCOMPARE(tabela.LiczbaPLU, 1);
    QCOMPARE(tabela[1].Nazwa, QStringLiteral("zostaje"));
    QVERIFY(!tabela.ZHistorii);
}

void TestHistoria::bladOdczytuZostawiaTabele_data()
{
    QTest::addColumn<QByteArray>("plik");
    QTest::addColumn<qint64>("bladOd"); // the byte at which reading fails; -1: never
    QTest::addColumn<QString>("kod");
    QByteArray rekord(Rekord, '\0');
    UstawTekstW(rekord, 0, "nowy");
    const QByteArray trzy = Naglowek() + rekord.repeated(3);
    // 2 * Rekord + 100 falls inside the second data record; offset 10 falls inside the header.
    QTest::newRow("read fails in the second record") << trzy << 2 * Rekord + 100 << QStringLiteral("30-Błąd odczytu");
    QTest::newRow("read fails in the header") << trzy << qint64(10) << QStringLiteral("30-Błąd odczytu");
    // Short files fail without a read error and report the code for data ending too soon.
    QTest::newRow("header cut short") << Naglowek().left(200) << qint64(-1)
                                      << QStringLiteral("100-Błąd odczytu z dysku");
    QTest::newRow("empty file") << QByteArray() << qint64(-1) << QStringLiteral("100-Błąd odczytu z dysku");
}

// A file that cannot be read to its end is an error: the table, and ZHistorii, stay as they were.
void TestHistoria::bladOdczytuZostawiaTabele()
{
    QFETCH(QByteArray, plik);
    QFETCH(qint64, bladOd);
    QFETCH(QString, kod);
    ProgramTestowy t;
    TBazaPLU& tabela = t.program->BazaPLU;
    tabela.Dodaj(Produkt(QStringLiteral("zostaje"), 2));
    const QString sciezka = t.Sciezka(QStringLiteral("Store3.plu"));
    // With bladOd at -1, the failure point size + 1 lies past the data, so reading never fails.
    UszkodzonyPlik uszkodzony(plik, bladOd < 0 ? plik.size() + 1 : bladOd);
    // Reads through uszkodzony; sciezka only appears in the error text.
    QVERIFY(!CzytajHistorie(t.srodowisko(), uszkodzony, sciezka, tabela));
    QCOMPARE(t.komunikaty.Teksty(), QStringList{TekstBledu(4, sciezka, kod)});
    QCOMPARE(tabela.LiczbaPLU, 1);
    QCOMPARE(tabela[1].Nazwa, QStringLiteral("zostaje"));
    // Entry 2 stays empty, so nothing was partly loaded.
    QCOMPARE(tabela[2].Nazwa, QString());
    QVERIFY(!tabela.ZHistorii);
}

void TestHistoria::naglowek_data()
{
    QTest::addColumn<QByteArray>("plik"); // empty: no file
    QTest::addColumn<int>("numer");       // the error box's number, 0 when the header is read
    QTest::addColumn<QString>("blad");
    QTest::addColumn<bool>("zKompresji");
    QTest::newRow("ordinary print") << Naglowek() << 0 << QString() << false;
    QTest::newRow("register compaction") << Naglowek(1) << 0 << QString() << true;
    // Any non-zero byte at 158 reads as true; the record after the header plays no part.
    QTest::newRow("any non-zero byte") << Naglowek(char(0x80)) + QByteArray(Rekord, '\0') << 0 << QString() << true;
    // One byte short of a full header gives box number 18.
    QTest::newRow("short header") << Naglowek().left(415) << 18 << QStringLiteral("100-Błąd odczytu z dysku") << false;
    QTest::newRow("missing") << QByteArray() << 4 << QStringLiteral("2-Nie znaleziono pliku") << false;
}

void TestHistoria::naglowek()
{
    QFETCH(QByteArray, plik);
    QFETCH(int, numer);
    QFETCH(QString, blad);
    QFETCH(bool, zKompresji);
    ProgramTestowy t;
    const QString sciezka = t.Sciezka(QStringLiteral("Store3.plu"));
    if (!plik.isEmpty())
        t.Zapisz(QStringLiteral("Store3.plu"), plik);
    // Holds the flag when the header can be read; otherwise it is empty and an error box is shown.
    const std::optional<bool> wynik = CzytajNaglowekHistorii(t.srodowisko(), sciezka);
    QCOMPARE(wynik.has_value(), numer == 0);
    if (numer == 0) {
        QCOMPARE(*wynik, zKompresji);
        QVERIFY(t.komunikaty.pokazane.isEmpty());
        return;
    }
    QCOMPARE(t.komunikaty.Teksty(), QStringList{TekstBledu(numer, sciezka, blad)});
}

QTEST_GUILESS_MAIN(TestHistoria)
#include "tst_historia.moc"
