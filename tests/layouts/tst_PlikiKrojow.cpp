// Schematy.cfg and .kri files: reading, writing, importing and exporting, with the exact
// boxes and log lines.

#include "BajtyKroju.h"
#include "KomunikatySkryptowe.h"

#include "core/Srodowisko.h"
#include "layouts/KrojeWbudowane.h"
#include "layouts/PlikiKrojow.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

using namespace BajtyKroju;

namespace {

// Every failed import shows this one text, whether the file is missing, is a directory, or is too
// short to hold a layout.
const QString TekstImportu = QStringLiteral("Importowany plik nie jest plikiem kroii, lub został uszkodzony.");

// Sizes that stand for something other than a file of that many bytes.
constexpr qsizetype BrakPliku = -1;
// Tells Przygotuj to put a non-empty directory at the path, so that something exists there but
// cannot be opened as a file. BrakPliku (-1) matches neither branch of Przygotuj, so no file is
// made at all.
constexpr qsizetype Katalog = -2;

// An unopenable file reads as an empty array. When no Operacje.log was written, Log() is therefore
// empty and the comparison fails on content rather than on an error.
QByteArray Czytaj(const QString& sciezka)
{
    QFile plik(sciezka);
    return plik.open(QIODevice::ReadOnly) ? plik.readAll() : QByteArray();
}

void Zapisz(const QString& sciezka, const QByteArray& bajty)
{
    QFile plik(sciezka);
    QVERIFY(plik.open(QIODevice::WriteOnly | QIODevice::Truncate));
    QCOMPARE(plik.write(bajty), bajty.size());
}

// Puts `bajty` at `sciezka` cut or padded to `rozmiar`, or makes a directory there, or nothing.
void Przygotuj(const QString& sciezka, QByteArray bajty, qsizetype rozmiar)
{
    // The child "w_srodku" makes the directory non-empty, so replacing or deleting it as a plain
    // file is not enough.
    if (rozmiar == Katalog) {
        QVERIFY(QDir().mkpath(sciezka + "/w_srodku"));
    } else if (rozmiar >= 0) {
        // resize truncates or pads with 0x77. For example, RozmiarBazy + 1 leaves one 0x77 byte
        // after a complete store, and RozmiarBazy - 1 drops the store's last byte.
        bajty.resize(rozmiar, char(0x77));
        Zapisz(sciezka, bajty);
    }
}

// Builds the expected box text with CRLF line breaks. For example, numer 7 and "2-Nie znaleziono
// pliku" give "(7).Podczas czytania z pliku:", the path, then the code and description.
QString OczekiwanyBlad(int numer, const QString& sciezka, const QString& kodIOpis)
{
    return QStringLiteral("(%1).Podczas czytania z pliku:\r\n%2\r\nwystąpił następujący błąd:\r\n%3")
        .arg(numer)
        .arg(sciezka, kodIOpis);
}

// Writes v little-endian over four existing bytes. The offset must leave room inside b, because
// nothing here grows the array.
void UstawInt32(QByteArray& b, qsizetype offset, std::int32_t v)
{
    qToLittleEndian(v, b.data() + offset);
}

// Writes a length-prefixed string: one length byte, then the bytes. "590" puts 3 at offset and
// '5','9','0' right after. replace with an equal length overwrites in place, so the array's size
// is kept.
void UstawTekst(QByteArray& b, qsizetype offset, const QByteArray& tekst)
{
    b[offset] = char(tekst.size());
    b.replace(offset + 1, tekst.size(), tekst);
}

// A store unlike the factory one: slot 1 renamed, layout 3 the default.
QByteArray BajtyInnejBazy()
{
    // Differs from the factory store in exactly the two values czytajKroje checks. A successful
    // read is thus distinguishable from the fallback to factory layouts.
    TBazaKrojow baza;
    UstawKrojeDomyslne(baza);
    baza.Kroj(1).nazwaKroju = QStringLiteral("Z pliku");
    baza.krojDomyslny = 3;
    return baza.Bajty();
}

} // namespace

// Each test runs in a fresh temporary directory, with its own message collector and an environment
// rooted there. Schematy.cfg, the .kri files and Operacje.log all resolve inside that directory.
class TestPlikiKrojow : public QObject {
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void plikRecznyWczytany();
    void czytajKroje_data();
    void czytajKroje();
    void zapisIOdczytTeSameBajty();
    void zapisNieudany();
    void nieczytelnyOdlozonyPrzedZapisem();
    void import_data();
    void import();
    void eksportIImport();
    void eksportNieudany();

private:
    QString Sciezka(const QString& nazwa) const { return katalog_->filePath(nazwa); }
    QString Log() const { return QString::fromLatin1(Czytaj(Sciezka("Operacje.log"))); }

    std::unique_ptr<QTemporaryDir> katalog_;
    std::unique_ptr<KomunikatySkryptowe> komunikaty_;
    std::unique_ptr<Srodowisko> srodowisko_;
};

void TestPlikiKrojow::init()
{
    katalog_ = std::make_unique<QTemporaryDir>();
    QVERIFY(katalog_->isValid());
    komunikaty_ = std::make_unique<KomunikatySkryptowe>();
    srodowisko_ = std::make_unique<Srodowisko>(katalog_->path(), *komunikaty_, QLocale(QLocale::Polish));
}

void TestPlikiKrojow::cleanup()
{
    // The environment goes first because it was built with a reference to *komunikaty_. The
    // directory goes last, so the files are removed after the objects that may still use them.
    srodowisko_.reset();
    komunikaty_.reset();
    katalog_.reset();
}

void TestPlikiKrojow::plikRecznyWczytany()
{
    // Built byte by byte from zeros rather than through Bajty(), so the reader's offsets are
    // checked independently of the writer. Any byte left zero (slot 4's flag, the printer-window
    // flag) must read as false.
    QByteArray b(RozmiarBazy, '\0');
    b[Slot(5)] = 1;
    UstawTekst(b, Slot(5) + 1, QByteArray::fromHex("4b726f6a652072ea637a6e65")); // "Kroje ręczne" in 1250
    UstawInt32(b, Slot(5) + 24, 123);
    UstawInt32(b, Slot(5) + 44, 9);
    b[Slot(5) + 49] = 1;
    const qsizetype kodPas = Slot(5) + Element(9);
    // Byte 0 of element 9 of slot 5 is its visible flag, +4 is x, +129 is the text, +246 is the
    // graphic flag and +252 is the barcode height, as the checks below read them back.
    b[kodPas] = 1;
    UstawInt32(b, kodPas + 4, -7);
    UstawTekst(b, kodPas + 129, "590");
    b[kodPas + 246] = 1;
    UstawInt32(b, kodPas + 252, 70);
    // A text near the end of the last slot shows the reader covers all 30 slots, not just the
    // first few.
    UstawTekst(b, Slot(30) + Element(19) + 411, "ostatni");
    UstawInt32(b, OffsetKrojDomyslny, 5);
    Zapisz(Sciezka("Schematy.cfg"), b);

    TBazaKrojow baza;
    QVERIFY(CzytajKroje(*srodowisko_, baza));
    QVERIFY(komunikaty_->pokazane.isEmpty());
    // A successful read shows no box and logs exactly one line.
    QCOMPARE(Log(), QStringLiteral("CzytajKroje\r\n"));

    const TKrojCenowki& k = baza.Kroj(5);
    QVERIFY(baza.Aktywny(5));
    QVERIFY(!baza.Aktywny(4));
    QCOMPARE(baza.Nazwa(5), QStringLiteral("Kroje ręczne"));
    QCOMPARE(k.margLewy, 123);
    QCOMPARE(k.ilePionowo, 9);
    QVERIFY(k.drukujRamki);
    QVERIFY(!k.oknoDrukarki);
    const TElementKroju& e = k.Element(TRodzajElementu::elKodPas);
    QVERIFY(e.widoczny);
    QCOMPARE(e.x, -7);
    QCOMPARE(e.tekst, QStringLiteral("590"));
    QVERIFY(e.graficznie);
    QCOMPARE(e.wysokoscKodu, 70);
    QCOMPARE(baza.Kroj(30).Element(TRodzajElementu::elOpis2).przyklad, QStringLiteral("ostatni"));
    QCOMPARE(baza.krojDomyslny, 5);
}

void TestPlikiKrojow::czytajKroje_data()
{
    QTest::addColumn<QString>("nazwaPliku");
    QTest::addColumn<qsizetype>("rozmiar");
    QTest::addColumn<int>("numer"); // 0: no box
    QTest::addColumn<QString>("kodIOpis");

    // Extra trailing bytes and an upper-case file name still read. A missing path or a directory
    // gives box 7, and a short or empty file gives box 8, each with its own code.
    QTest::newRow("dokładnie jeden rekord") << "Schematy.cfg" << RozmiarBazy << 0 << "";
    QTest::newRow("o bajt dłuższy") << "Schematy.cfg" << RozmiarBazy + 1 << 0 << "";
    QTest::newRow("nazwa wielkimi literami") << "SCHEMATY.CFG" << RozmiarBazy << 0 << "";
    QTest::newRow("brak pliku") << "Schematy.cfg" << BrakPliku << 7 << "2-Nie znaleziono pliku";
    QTest::newRow("katalog zamiast pliku") << "Schematy.cfg" << Katalog << 7 << "5-Zabroniony dostęp do pliku";
    QTest::newRow("o bajt krótszy") << "Schematy.cfg" << RozmiarBazy - 1 << 8 << "100-Błąd odczytu z dysku";
    QTest::newRow("pusty") << "Schematy.cfg" << qsizetype(0) << 8 << "100-Błąd odczytu z dysku";
}

void TestPlikiKrojow::czytajKroje()
{
    QFETCH(QString, nazwaPliku);
    QFETCH(qsizetype, rozmiar);
    QFETCH(int, numer);
    QFETCH(QString, kodIOpis);

    // The factory store's bytes are cut or padded first, so a short file holds a real prefix of a
    // valid store.
    Przygotuj(Sciezka(nazwaPliku), BajtyInnejBazy(), rozmiar);
    TBazaKrojow baza;
    const bool wczytany = CzytajKroje(*srodowisko_, baza);

    // The log line is written whatever the outcome, so failures log it too.
    QCOMPARE(Log(), QStringLiteral("CzytajKroje\r\n"));
    if (numer == 0) {
        QVERIFY(wczytany);
        QVERIFY(komunikaty_->pokazane.isEmpty());
        QCOMPARE(baza.Nazwa(1), QStringLiteral("Z pliku"));
        QCOMPARE(baza.krojDomyslny, 3);
        return;
    }
    QVERIFY(!wczytany);
    QCOMPARE(komunikaty_->Teksty(), QStringList{OczekiwanyBlad(numer, Sciezka("Schematy.cfg"), kodIOpis)});
    const Komunikat& k = komunikaty_->pokazane.first();
    QCOMPARE(k.ikona, Ikona::Blad);
    QCOMPARE(k.tytul, QStringLiteral("Markolin SQL 1.04.04"));
    // A read error box has no owner window.
    QVERIFY(k.wlasciciel.isNull());
    // The factory layouts, whatever part of the file was there.
    QCOMPARE(baza.Nazwa(1), QStringLiteral("Domyślna 800x400"));
    QCOMPARE(baza.Nazwa(30), QStringLiteral("Cenówka: 30"));
    QVERIFY(baza.Aktywny(6));
    // After a failure the store holds factory layouts and default 0, even where the partial file
    // held 3.
    QCOMPARE(baza.krojDomyslny, 0);
}

void TestPlikiKrojow::zapisIOdczytTeSameBajty()
{
    TBazaKrojow baza;
    UstawKrojeDomyslne(baza);
    for (qsizetype i = 0; i < baza.slotZero.size(); ++i)
        baza.slotZero[i] = char(i % 251);
    baza.rezerwa.fill(char(0xA5));
    baza.krojDomyslny = 4;
    baza.Kroj(9).nazwaKroju = QStringLiteral("Półka z nabiałem i serami");
    baza.Kroj(9).surowe[13000] = 0x42;

    QVERIFY(ZapiszKroje(*srodowisko_, baza));
    const QByteArray pierwszy = Czytaj(Sciezka("Schematy.cfg"));
    QCOMPARE(pierwszy.size(), RozmiarBazy);
    QCOMPARE(pierwszy.left(RozmiarKroju), baza.slotZero);
    QCOMPARE(pierwszy.mid(OffsetRezerwy), QByteArray(1148, char(0xA5)));
    QCOMPARE(Int32(pierwszy, OffsetKrojDomyslny), 4);
    // The 25-character name is stored cut to its first 20 characters.
    QCOMPARE(Tekst(pierwszy, Slot(9) + 1), QStringLiteral("Półka z nabiałem i s"));
    QCOMPARE(Bajt(pierwszy, Slot(9) + 13000), std::uint8_t(0x42));

    TBazaKrojow odczytana;
    QVERIFY(CzytajKroje(*srodowisko_, odczytana));
    // Saving what was read back must reproduce the first file byte for byte, including the
    // slot-zero, reserve and raw bytes.
    QVERIFY(ZapiszKroje(*srodowisko_, odczytana));
    QCOMPARE(Czytaj(Sciezka("Schematy.cfg")), pierwszy);
    // Each save logs a Start and a Stop line, and each read logs one line.
    QCOMPARE(Log(), QStringLiteral("Start-ZapiszKroje\r\nStop-ZapiszKroje\r\nCzytajKroje\r\n"
                                   "Start-ZapiszKroje\r\nStop-ZapiszKroje\r\n"));
    QVERIFY(komunikaty_->pokazane.isEmpty());
}

void TestPlikiKrojow::zapisNieudany()
{
    // A directory in the way: the store cannot replace it.
    QVERIFY(QDir().mkpath(Sciezka("Schematy.cfg/w_srodku")));
    TBazaKrojow baza;
    UstawKrojeDomyslne(baza);
    QVERIFY(!ZapiszKroje(*srodowisko_, baza));
    // A failed save logs only its Start line, shows no box and leaves the directory in place.
    QCOMPARE(Log(), QStringLiteral("Start-ZapiszKroje\r\n"));
    QVERIFY(QFileInfo(Sciezka("Schematy.cfg/w_srodku")).isDir());
    QVERIFY(komunikaty_->pokazane.isEmpty());
}

void TestPlikiKrojow::nieczytelnyOdlozonyPrzedZapisem()
{
    const QByteArray krotki(RozmiarBazy - 1, char(0x33));
    Zapisz(Sciezka("Schematy.cfg"), krotki);
    TBazaKrojow baza;
    QVERIFY(!CzytajKroje(*srodowisko_, baza));
    // A save after a failed read still succeeds. It keeps the unreadable bytes as
    // Schematy.cfg.uszkodzony and writes a full store of the factory layouts read in place of the
    // file.
    QVERIFY(ZapiszKroje(*srodowisko_, baza));

    QCOMPARE(Czytaj(Sciezka("Schematy.cfg.uszkodzony")), krotki);
    const QByteArray nowy = Czytaj(Sciezka("Schematy.cfg"));
    QCOMPARE(nowy.size(), RozmiarBazy);
    QCOMPARE(Tekst(nowy, Slot(1) + 1), QStringLiteral("Domyślna 800x400"));
}

void TestPlikiKrojow::import_data()
{
    QTest::addColumn<qsizetype>("rozmiar");
    QTest::addColumn<WynikImportu>("wynik");

    // At least one layout's worth of bytes imports the first layout. Fewer bytes count as damaged,
    // and a missing path or a directory counts as not opened.
    QTest::newRow("dokładnie jeden krój") << RozmiarKroju << WynikImportu::Wczytany;
    QTest::newRow("20000 bajtów: pierwszy krój") << qsizetype(20000) << WynikImportu::Wczytany;
    QTest::newRow("o bajt krótszy") << RozmiarKroju - 1 << WynikImportu::Uszkodzony;
    QTest::newRow("pusty") << qsizetype(0) << WynikImportu::Uszkodzony;
    QTest::newRow("brak pliku") << BrakPliku << WynikImportu::NieOtwarty;
    QTest::newRow("katalog") << Katalog << WynikImportu::NieOtwarty;
}

void TestPlikiKrojow::import()
{
    QFETCH(qsizetype, rozmiar);
    QFETCH(WynikImportu, wynik);

    TKrojCenowki zrodlo;
    WstawKrojWbudowany(zrodlo, 5);
    // The new name makes an imported layout distinguishable from slot 2's factory contents.
    zrodlo.nazwaKroju = QStringLiteral("Importowany");
    const QByteArray bajtyZrodla = zrodlo.Bajty();
    const QString sciezka = Sciezka("kroj.kri");
    Przygotuj(sciezka, bajtyZrodla, rozmiar);

    TBazaKrojow baza;
    UstawKrojeDomyslne(baza);
    const QByteArray przed = baza.Kroj(2).Bajty();
    QObject okno;
    // Imports into slot 2, with okno as the owner of any error box.
    QCOMPARE(ImportSchematow(*srodowisko_, sciezka, baza, 2, &okno), wynik);

    QCOMPARE(Log(), QStringLiteral("ImportSchematow\r\n"));
    if (wynik == WynikImportu::Wczytany) {
        QVERIFY(komunikaty_->pokazane.isEmpty());
        QCOMPARE(baza.Kroj(2).Bajty(), bajtyZrodla);
        QCOMPARE(baza.Nazwa(2), QStringLiteral("Importowany"));
        return;
    }
    QCOMPARE(komunikaty_->Teksty(), QStringList{TekstImportu});
    const Komunikat& k = komunikaty_->pokazane.first();
    QCOMPARE(k.ikona, Ikona::Blad);
    QCOMPARE(k.tytul, QStringLiteral("Markolin SQL 1.04.04"));
    // Unlike the read error box, this box is owned by the window passed to the import.
    QCOMPARE(k.wlasciciel.data(), &okno);
    // Nothing half-read reaches the slot.
    QCOMPARE(baza.Kroj(2).Bajty(), przed);
}

void TestPlikiKrojow::eksportIImport()
{
    TBazaKrojow baza;
    UstawKrojeDomyslne(baza);
    // A raw byte and a visibility flag set here must reach the exported file at offsets 12000 and
    // Element(18).
    baza.Kroj(4).surowe[12000] = 0x24;
    baza.Kroj(4).Element(TRodzajElementu::elOpis1).widoczny = true;
    const QString sciezka = Sciezka("Domyślna 1000x700.kri");

    QVERIFY(ExportSchematow(*srodowisko_, baza.Kroj(4), sciezka));
    const QByteArray plik = Czytaj(sciezka);
    QCOMPARE(plik.size(), RozmiarKroju);
    QCOMPARE(Tekst(plik, 1), QStringLiteral("Domyślna 1000x700"));
    QCOMPARE(Int32(plik, 36), 600);
    QCOMPARE(Bajt(plik, Element(18)), std::uint8_t(1));
    QCOMPARE(Bajt(plik, 12000), std::uint8_t(0x24));

    // A null owner is accepted. Slot 20 ends up byte-identical to slot 4.
    QCOMPARE(ImportSchematow(*srodowisko_, sciezka, baza, 20, nullptr), WynikImportu::Wczytany);
    QCOMPARE(baza.Kroj(20).Bajty(), baza.Kroj(4).Bajty());
    QCOMPARE(Log(), QStringLiteral("ExportSchematow\r\nImportSchematow\r\n"));
    QVERIFY(komunikaty_->pokazane.isEmpty());
}

void TestPlikiKrojow::eksportNieudany()
{
    TBazaKrojow baza;
    UstawKrojeDomyslne(baza);
    // Exporting into a directory that does not exist fails without creating it and without showing
    // a box.
    QVERIFY(!ExportSchematow(*srodowisko_, baza.Kroj(1), Sciezka("nie_ma_katalogu/kroj.kri")));
    QVERIFY(!QFileInfo::exists(Sciezka("nie_ma_katalogu")));
    QVERIFY(komunikaty_->pokazane.isEmpty());
}

QTEST_GUILESS_MAIN(TestPlikiKrojow)
#include "tst_PlikiKrojow.moc"
