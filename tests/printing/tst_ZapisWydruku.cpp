// The recorded commands of a print job: the exact text lines, reading them back, the index of
// lines by page and the job's picture.

#include "printing/LinieWydruku.h"
#include "printing/TZapisWydruku.h"

#include <QFile>
#include <QImage>
#include <QTemporaryDir>
#include <QTest>

using enum TRodzajKomendy;

namespace {

TKomendaTekstu KomendaTekstu(const QString& tekst, const QString& czcionka = QStringLiteral("Arial"))
{
    return {.strona = 1, .x = 100, .y = 200, .wysokosc = 40, .szerokosc = 779, .czcionka = czcionka, .tekst = tekst};
}

void DodajTekst(TZapisWydruku& zapis, const TKomendaTekstu& k)
{
    zapis.DodajTekst(k);
}

void Zapisz(const QString& sciezka, const QByteArray& dane)
{
    QFile plik(sciezka);
    QVERIFY(plik.open(QIODevice::WriteOnly));
    QCOMPARE(plik.write(dane), dane.size());
}

} // namespace

class TestZapisWydruku : public QObject {
    Q_OBJECT

private slots:
    void linieWZapisie();
    void flagiTekstu_data();
    void flagiTekstu();
    void tekstPrzezLinie_data();
    void tekstPrzezLinie();
    void czytanieLiniiTekstu_data();
    void czytanieLiniiTekstu();
    void czytanieProstokata_data();
    void czytanieProstokata();
    void kodyStylowWLinii();
    void czytanieKoduIObrazu_data();
    void czytanieKoduIObrazu();
    void stronyWgNumeru();
    void nowaPraca();
    void obrazZPliku();
};

void TestZapisWydruku::linieWZapisie()
{
    TZapisWydruku zapis;
    zapis.DodajTekst({.strona = 1,
                      .x = 100,
                      .y = 200,
                      .wysokosc = 40,
                      .szerokosc = 779,
                      .kolor = 0x00FF8000,
                      .pogrubiona = true,
                      .obetnij = true,
                      .zawijaj = true,
                      .wyrownanie = 3,
                      .czcionka = "Arial",
                      .tekst = "Mleko, 3,2%"});
    zapis.DodajTekst(
        {.strona = 2, .x = -5, .y = 0, .wysokosc = 22, .szerokosc = 200, .czcionka = "Courier New", .tekst = "`"});
    zapis.DodajProstokat(2, 10, 20, 811, 421, 0, 1, TTrybPiora::Copy, TStylPiora::Ciagly, 0x00FFFFFF, TStylPedzla::Brak);
    zapis.DodajKodPaskowy(1, 9, 330, 65, 300, 0, 0x000000FF, "5901234123457");
    zapis.DodajObraz(3, 0, 0, 200, 150, true);
    zapis.DodajObraz(3, 15, 25, 200, 150, false);

    QCOMPARE(zapis.Linie(Tekst), QStringList({"1,100,200,40,779,16744448,1000101,3`Arial`Mleko, 3,2%`",
                                              "2,-5,0,22,200,0,0000000,1`Courier New```"}));
    QCOMPARE(zapis.Linie(Prostokat), QStringList({"2,10,20,811,421,0,1,5,1,16777215,3"}));
    QCOMPARE(zapis.Linie(KodPaskowy), QStringList({"1,9,330,65,300,0,255`5901234123457"}));
    QCOMPARE(zapis.Linie(Obraz), QStringList({"3,0,0,200,150,1", "3,15,25,200,150,0"}));
}

void TestZapisWydruku::flagiTekstu_data()
{
    QTest::addColumn<int>("ktora");
    QTest::addColumn<QString>("flagi");
    const QStringList nazwy = {"pogrubiona", "kursywa", "podkreślona", "przekreślona", "obetnij", "wielokropek",
                               "zawijaj"};
    for (int i = 0; i < nazwy.size(); ++i)
        QTest::newRow(qPrintable(nazwy[i])) << i << QString(7, u'0').replace(i, 1, u'1');
}

// Each flag has its own place in the seven-character string, and reads back to itself.
void TestZapisWydruku::flagiTekstu()
{
    QFETCH(int, ktora);
    QFETCH(QString, flagi);
    TKomendaTekstu k = KomendaTekstu(QStringLiteral("x"));
    std::array<bool*, 7> pola = {&k.pogrubiona, &k.kursywa, &k.podkreslona, &k.przekreslona,
                                 &k.obetnij,    &k.wielokropek, &k.zawijaj};
    *pola[std::size_t(ktora)] = true;
    const QString linia = ZapiszKomende(k);
    QCOMPARE(linia.section(u',', 6, 6).left(7), flagi);
    QCOMPARE(CzytajKomendeTekstu(linia), k);
}

void TestZapisWydruku::tekstPrzezLinie_data()
{
    QTest::addColumn<QString>("tekst");
    QTest::newRow("przecinki") << "Mleko UHT 3,2%, 1 l";
    QTest::newRow("odwrócony apostrof w środku") << "a`b";
    QTest::newRow("podwojony odwrócony apostrof") << "a``b";
    QTest::newRow("odwrócony apostrof na początku") << "`abc";
    QTest::newRow("odwrócony apostrof na końcu") << "abc`";
    QTest::newRow("same odwrócone apostrofy") << "```";
    QTest::newRow("pusty") << "";
    QTest::newRow("polskie litery") << "Żółta łódź, śliwki ęą ĘĄ";
    QTest::newRow("wygląda jak linia") << "1,2,3,4,5,6,0000000,1`Arial`x`";
    QTest::newRow("spacje na końcu") << "Ser  ";
}

void TestZapisWydruku::tekstPrzezLinie()
{
    QFETCH(QString, tekst);
    TZapisWydruku zapis;
    DodajTekst(zapis, KomendaTekstu(tekst));
    QCOMPARE(CzytajKomendeTekstu(zapis.Linie(Tekst).value(0)), KomendaTekstu(tekst));
}

void TestZapisWydruku::czytanieLiniiTekstu_data()
{
    QTest::addColumn<QString>("linia");
    QTest::addColumn<bool>("poprawna");
    QTest::addColumn<QString>("czcionka");
    QTest::addColumn<QString>("tekst");

    QTest::newRow("zwykła") << "1,100,200,40,779,0,0000000,1`Arial`Mleko, 3,2%`" << true << "Arial"
                            << "Mleko, 3,2%";
    // A backquote right after another belongs to the field: an empty font name swallows the
    // text's separator, which is why a font name is never written empty.
    QTest::newRow("podwójny odwrócony apostrof należy do pola") << "1,0,0,40,100,0,0000000,1``Arial`tekst`" << true
                                                                << "`Arial" << "tekst";
    QTest::newRow("ostatni znak linii odcięty") << "1,0,0,40,100,0,0000000,1`Arial`abc" << true << "Arial" << "ab";
    QTest::newRow("nic po dziewiątym separatorze") << "1,0,0,40,100,0,0000000,1`Arial`" << true << "Arial" << "";
    QTest::newRow("osiem separatorów") << "1,0,0,40,100,0,0000000,1`Arial" << false << "" << "";
    QTest::newRow("wyrównanie nie liczbą") << "1,0,0,40,100,0,0000000`Arial`x`" << false << "" << "";
    QTest::newRow("strona nie liczbą") << "a,0,0,40,100,0,0000000,1`Arial`x`" << false << "" << "";
    QTest::newRow("pusta") << "" << false << "" << "";
}

void TestZapisWydruku::czytanieLiniiTekstu()
{
    QFETCH(QString, linia);
    QFETCH(bool, poprawna);
    QFETCH(QString, czcionka);
    QFETCH(QString, tekst);
    const auto komenda = CzytajKomendeTekstu(linia);
    QCOMPARE(komenda.has_value(), poprawna);
    if (komenda) {
        QCOMPARE(komenda->czcionka, czcionka);
        QCOMPARE(komenda->tekst, tekst);
    }
}

void TestZapisWydruku::czytanieProstokata_data()
{
    QTest::addColumn<QString>("linia");
    QTest::addColumn<bool>("poprawna");

    QTest::newRow("ramka etykiety") << "2,10,20,811,421,0,1,5,1,16777215,3" << true;
    QTest::newRow("kody na krańcach tabel") << "1,0,0,1,1,0,0,16,7,0,8" << true;
    QTest::newRow("tryb pióra 0") << "2,10,20,811,421,0,1,0,1,0,3" << false;
    QTest::newRow("tryb pióra 17") << "2,10,20,811,421,0,1,17,1,0,3" << false;
    QTest::newRow("styl pióra 8") << "2,10,20,811,421,0,1,5,8,0,3" << false;
    QTest::newRow("styl pędzla 9") << "2,10,20,811,421,0,1,5,1,0,9" << false;
    QTest::newRow("dziesięć pól") << "2,10,20,811,421,0,1,5,1,0" << false;
    QTest::newRow("dwanaście pól") << "2,10,20,811,421,0,1,5,1,0,3,1" << false;
    QTest::newRow("pole nie liczbą") << "2,10,20,811,421,0,1,5,1,biały,3" << false;
}

void TestZapisWydruku::czytanieProstokata()
{
    QFETCH(QString, linia);
    QFETCH(bool, poprawna);
    const auto komenda = CzytajKomendeProstokata(linia);
    QCOMPARE(komenda.has_value(), poprawna);
    if (komenda)
        QCOMPARE(ZapiszKomende(*komenda), linia);
}

// Every code of the three tables is written as its number and read back to the same style.
void TestZapisWydruku::kodyStylowWLinii()
{
    for (int kod = 1; kod <= 16; ++kod) {
        const int styl = (kod - 1) % 7 + 1;
        const int pedzel = (kod - 1) % 8 + 1;
        TZapisWydruku zapis;
        zapis.DodajProstokat(1, 0, 0, 10, 10, 0, 1, *TrybPioraZKodu(kod), *StylPioraZKodu(styl), 0,
                             *StylPedzlaZKodu(pedzel));
        const QString linia = zapis.Linie(Prostokat).value(0);
        QCOMPARE(linia, QStringLiteral("1,0,0,10,10,0,1,%1,%2,0,%3").arg(kod).arg(styl).arg(pedzel));
        const auto komenda = CzytajKomendeProstokata(linia);
        QVERIFY(komenda);
        QCOMPARE(int(komenda->trybPiora), kod);
        QCOMPARE(int(komenda->stylPiora), styl);
        QCOMPARE(int(komenda->stylPedzla), pedzel);
    }
}

void TestZapisWydruku::czytanieKoduIObrazu_data()
{
    QTest::addColumn<QString>("linia");
    QTest::addColumn<bool>("kod"); // barcode line or picture line
    QTest::addColumn<bool>("poprawna");
    QTest::addColumn<QString>("wynik"); // the code, or "1"/"0" for natural size

    QTest::newRow("kod EAN-13") << "1,9,330,65,300,0,0`5901234123457" << true << true << "5901234123457";
    QTest::newRow("kod z przecinkiem i apostrofem") << "1,2,3,4,5,6,7`12,3`4" << true << true << "12,3`4";
    QTest::newRow("kod pusty") << "1,2,3,4,5,6,7`" << true << true << "";
    QTest::newRow("kod: sześć liczb") << "1,2,3,4,5,6`590" << true << false << "";
    QTest::newRow("kod: kolor nie liczbą") << "1,2,3,4,5,6,x`590" << true << false << "";
    QTest::newRow("obraz naturalny") << "3,0,0,200,150,1" << false << true << "1";
    QTest::newRow("obraz rozciągnięty") << "3,0,0,200,150,0" << false << true << "0";
    QTest::newRow("obraz: szóste pole zaczyna się od 1") << "3,0,0,200,150,1x" << false << true << "1";
    QTest::newRow("obraz: szóste pole puste") << "3,0,0,200,150," << false << true << "0";
    QTest::newRow("obraz: pięć pól") << "3,0,0,200,150" << false << false << "";
}

void TestZapisWydruku::czytanieKoduIObrazu()
{
    QFETCH(QString, linia);
    QFETCH(bool, kod);
    QFETCH(bool, poprawna);
    QFETCH(QString, wynik);
    if (kod) {
        const auto komenda = CzytajKomendeKodu(linia);
        QCOMPARE(komenda.has_value(), poprawna);
        if (komenda)
            QCOMPARE(komenda->kod, wynik);
    } else {
        const auto komenda = CzytajKomendeObrazu(linia);
        QCOMPARE(komenda.has_value(), poprawna);
        if (komenda)
            QCOMPARE(komenda->naturalny, wynik == u"1");
    }
}

void TestZapisWydruku::stronyWgNumeru()
{
    TZapisWydruku zapis;
    for (int strona : {2, 1, 3, 1, 2})
        DodajTekst(zapis, {.strona = strona, .czcionka = "Arial", .tekst = QStringLiteral("s%1").arg(strona)});
    zapis.DodajObraz(3, 0, 0, 1, 1, true);
    zapis.DodajObraz(1, 0, 0, 2, 2, true);

    auto teksty = [&](int strona) {
        QStringList wynik;
        for (const QString& linia : zapis.Linie(Tekst, strona))
            wynik.append(CzytajKomendeTekstu(linia)->tekst);
        return wynik;
    };
    QCOMPARE(teksty(1), QStringList({"s1", "s1"}));
    QCOMPARE(teksty(2), QStringList({"s2", "s2"}));
    QCOMPARE(teksty(3), QStringList({"s3"}));
    QCOMPARE(teksty(4), QStringList());
    QCOMPARE(teksty(0), QStringList());
    QCOMPARE(zapis.Linie(Obraz, 1), QStringList({"1,0,0,2,2,1"}));
    QCOMPARE(zapis.Linie(Obraz, 3), QStringList({"3,0,0,1,1,1"}));
    QCOMPARE(zapis.Linie(Prostokat, 1), QStringList());
    QCOMPARE(zapis.Linie(Tekst).size(), 5);
}

void TestZapisWydruku::nowaPraca()
{
    QTemporaryDir katalog;
    const QString plik = katalog.filePath(QStringLiteral("logo.bmp"));
    QVERIFY(QImage(4, 4, QImage::Format_RGB32).save(plik));

    TZapisWydruku zapis;
    QCOMPARE(zapis.LiczbaStron(), 1);
    zapis.UstawLiczbeStron(3);
    QCOMPARE(zapis.LiczbaStron(), 3);
    zapis.UstawLiczbeStron(0);
    QCOMPARE(zapis.LiczbaStron(), 1);
    zapis.UstawLiczbeStron(-4);
    QCOMPARE(zapis.LiczbaStron(), 1);

    zapis.UstawLiczbeStron(5);
    DodajTekst(zapis, KomendaTekstu("a"));
    zapis.DodajProstokat(1, 0, 0, 1, 1, 0, 1, TTrybPiora::Copy, TStylPiora::Ciagly, 0, TStylPedzla::Brak);
    zapis.DodajKodPaskowy(1, 0, 0, 1, 1, 0, 0, "96385074");
    zapis.DodajObraz(1, 0, 0, 1, 1, true);
    zapis.WczytajObraz(plik);
    QVERIFY(!zapis.Obraz().isNull());

    zapis.Wyczysc();
    QCOMPARE(zapis.LiczbaStron(), 1);
    QVERIFY(zapis.Obraz().isNull());
    for (TRodzajKomendy rodzaj : {Tekst, Prostokat, KodPaskowy, Obraz}) {
        QVERIFY(zapis.Linie(rodzaj).isEmpty());
        QVERIFY(zapis.Linie(rodzaj, 1).isEmpty());
    }
    // A file read before the new job is read again for it.
    zapis.WczytajObraz(plik);
    QVERIFY(!zapis.Obraz().isNull());
}

void TestZapisWydruku::obrazZPliku()
{
    QTemporaryDir katalog;
    const QString logo = katalog.filePath(QStringLiteral("logo.bmp"));
    QImage czerwony(10, 6, QImage::Format_RGB32);
    czerwony.fill(Qt::red);
    QVERIFY(czerwony.save(logo, "BMP"));

    TZapisWydruku zapis;
    zapis.WczytajObraz(katalog.filePath(QStringLiteral("brak.bmp")));
    QVERIFY(zapis.Obraz().isNull());
    zapis.WczytajObraz(logo);
    QCOMPARE(zapis.Obraz().size(), QSize(10, 6));

    // A missing file, an empty name and a folder keep the picture read before.
    QVERIFY(QFile::remove(logo));
    zapis.WczytajObraz(logo);
    zapis.WczytajObraz(QString());
    zapis.WczytajObraz(katalog.path());
    QCOMPARE(zapis.Obraz().size(), QSize(10, 6));

    // A file that is there but is no picture leaves none, and nothing breaks.
    Zapisz(logo, "to nie jest obraz");
    zapis.WczytajObraz(logo);
    QVERIFY(zapis.Obraz().isNull());

    // A picture written over the old file under the same name is read anew.
    QImage niebieski(7, 3, QImage::Format_RGB32);
    niebieski.fill(Qt::blue);
    QVERIFY(niebieski.save(logo, "BMP"));
    zapis.WczytajObraz(logo);
    QCOMPARE(zapis.Obraz().size(), QSize(7, 3));
    QCOMPARE(zapis.Obraz().pixel(0, 0), qRgb(0, 0, 255));

    // A bitmap cut short inside its header.
    QFile pelny(logo);
    QVERIFY(pelny.open(QIODevice::ReadOnly));
    const QByteArray naglowek = pelny.read(20);
    pelny.close();
    Zapisz(logo, naglowek);
    zapis.WczytajObraz(logo);
    QVERIFY(zapis.Obraz().isNull());
}

QTEST_MAIN(TestZapisWydruku)
#include "tst_ZapisWydruku.moc"
