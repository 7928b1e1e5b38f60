// The layout record and its element at the byte level: field offsets, strings, bytes that no
// field covers, and the readable dump.

#include "BajtyKroju.h"

#include "layouts/KrojeJson.h"
#include "layouts/TBazaKrojow.h"

#include <QJsonArray>
#include <QRandomGenerator>
#include <QTest>

using namespace BajtyKroju;
using enum TRodzajElementu;

namespace {

// A layout whose every field has a value of its own, so that a field written at the wrong
// offset shows.
TKrojCenowki KrojWzorcowy()
{
    TKrojCenowki k;
    k.aktywny = true;
    k.nazwaKroju = QStringLiteral("Żółta łódź");
    // margLewy gets four different bytes, so a wrong byte order or a field shifted by one byte
    // reads back as another number. margGorny is negative so that the sign must survive.
    k.margLewy = 0x01020304;
    k.margGorny = -5;
    k.szerEtykiety = 800;
    k.wysEtykiety = 400;
    k.ilePoziomo = 2;
    k.ilePionowo = 7;
    k.oknoDrukarki = true;
    k.drukujRamki = false;
    // The data rows read this element at index 9, elNazwa at 0 and elOpis2 at 19, so the first, a
    // middle and the last element each carry values.
    TElementKroju& e = k.Element(elKodPas);
    e.widoczny = true;
    e.x = 9;
    e.y = 330;
    e.wysokosc = 25;
    e.dlugosc = 300;
    // Again four distinct bytes, so any swapped or misplaced byte of the colour changes the
    // compared number.
    e.kolor = 0x00FF8040;
    e.pogrubiona = false;
    e.kursywa = true;
    e.podkreslona = true;
    e.przekreslona = false;
    e.czcionka = QStringLiteral("Courier New");
    e.tekst = QStringLiteral("4008118060110");
    e.nrFormatu = 3;
    e.maxDlugoscTekstu = 77;
    e.wyrownanie = 2;
    e.zawijaj = false;
    e.graficznie = true;
    e.pytajPrzedWydrukiem = true;
    e.skalaKodu = 4;
    e.wysokoscKodu = 65;
    e.skala1do1 = true;
    e.jednoNaStronie = false;
    e.przyklad = QStringLiteral("szt");
    k.Element(elNazwa).x = 111;
    k.Element(elOpis2).x = 1234;
    k.Element(elOpis2).przyklad = QStringLiteral("ostatni");
    return k;
}

// A record full of 0xEE, so that zero fill and kept bytes both show.
QByteArray RekordWypelniony(char bajt)
{
    // Every one of the RozmiarKroju bytes takes the single value given; the tests also fill with
    // 'B' and with zero.
    return QByteArray(RozmiarKroju, bajt);
}

} // namespace

class TestRekordKroju : public QObject {
    Q_OBJECT

private slots:
    void polaNaOffsetach_data();
    void polaNaOffsetach();
    void tekstZapisany_data();
    void tekstZapisany();
    void dlugoscPonadPole_data();
    void dlugoscPonadPole();
    void logicznaNiezerowa();
    void bajtyBezPolZachowane_data();
    void bajtyBezPolZachowane();
    void dekodowanieIKodowanieStabilne();
    void json();
};

void TestRekordKroju::polaNaOffsetach_data()
{
    QTest::addColumn<qsizetype>("offset");
    QTest::addColumn<QString>("pole");
    QTest::addColumn<QVariant>("oczekiwane");

    // Layout-level rows carry base offset 0, which polaNaOffsetach takes as the sign to look the
    // name up in PolaKroju rather than PolaElementu. Booleans are expected as the numbers 1 and 0.
    auto kroju = [](const char* nazwa, QVariant v) { QTest::newRow(nazwa) << qsizetype(0) << QString(nazwa) << v; };
    kroju("aktywny", 1);
    kroju("nazwaKroju", QStringLiteral("Żółta łódź"));
    kroju("margLewy", 0x01020304);
    kroju("margGorny", -5);
    kroju("szerEtykiety", 800);
    kroju("wysEtykiety", 400);
    kroju("ilePoziomo", 2);
    kroju("ilePionowo", 7);
    kroju("oknoDrukarki", 1);
    kroju("drukujRamki", 0);

    auto elementu = [](const char* wiersz, int i, const char* pole, QVariant v) {
        // Element(i) is the base offset of element i; the field's place inside it comes from the
        // PolaElementu entry the row names.
        QTest::newRow(wiersz) << Element(i) << QString(pole) << v;
    };
    elementu("elNazwa.x", 0, "x", 111);
    elementu("elKodPas.widoczny", 9, "widoczny", 1);
    elementu("elKodPas.x", 9, "x", 9);
    elementu("elKodPas.y", 9, "y", 330);
    elementu("elKodPas.wysokosc", 9, "wysokosc", 25);
    elementu("elKodPas.dlugosc", 9, "dlugosc", 300);
    elementu("elKodPas.kolor", 9, "kolor", 0x00FF8040);
    elementu("elKodPas.pogrubiona", 9, "pogrubiona", 0);
    elementu("elKodPas.kursywa", 9, "kursywa", 1);
    elementu("elKodPas.podkreslona", 9, "podkreslona", 1);
    elementu("elKodPas.przekreslona", 9, "przekreslona", 0);
    elementu("elKodPas.czcionka", 9, "czcionka", QStringLiteral("Courier New"));
    elementu("elKodPas.tekst", 9, "tekst", QStringLiteral("4008118060110"));
    elementu("elKodPas.nrFormatu", 9, "nrFormatu", 3);
    elementu("elKodPas.maxDlugoscTekstu", 9, "maxDlugoscTekstu", 77);
    elementu("elKodPas.wyrownanie", 9, "wyrownanie", 2);
    elementu("elKodPas.zawijaj", 9, "zawijaj", 0);
    elementu("elKodPas.graficznie", 9, "graficznie", 1);
    elementu("elKodPas.pytajPrzedWydrukiem", 9, "pytajPrzedWydrukiem", 1);
    elementu("elKodPas.skalaKodu", 9, "skalaKodu", 4);
    elementu("elKodPas.wysokoscKodu", 9, "wysokoscKodu", 65);
    elementu("elKodPas.skala1do1", 9, "skala1do1", 1);
    elementu("elKodPas.jednoNaStronie", 9, "jednoNaStronie", 0);
    elementu("elKodPas.przyklad", 9, "przyklad", QStringLiteral("szt"));
    // Index 19 is the last element, where an error in the element size is multiplied most,
    // nineteen times over.
    elementu("elOpis2.x (ostatni element)", 19, "x", 1234);
    elementu("elOpis2.przyklad", 19, "przyklad", QStringLiteral("ostatni"));
}

void TestRekordKroju::polaNaOffsetach()
{
    QFETCH(qsizetype, offset);
    QFETCH(QString, pole);
    QFETCH(QVariant, oczekiwane);

    // The reference layout is encoded afresh for each row. The size check ends the row before any
    // read could run past a short record.
    const QByteArray bajty = KrojWzorcowy().Bajty();
    QCOMPARE(bajty.size(), RozmiarKroju);
    const auto& pola = offset == 0 ? PolaKroju() : PolaElementu();
    QCOMPARE(Wartosc(bajty, offset, pola.at(pole)), oczekiwane);
}

void TestRekordKroju::tekstZapisany_data()
{
    QTest::addColumn<qsizetype>("offset");
    QTest::addColumn<int>("n");
    QTest::addColumn<QString>("tekst");
    QTest::addColumn<QByteArray>("bajty");
    // The byte after the field: a gap keeps its 0xEE; after czcionka comes the length of
    // tekst, read as 0xEE and written back clamped to 100.
    QTest::addColumn<int>("bajtZa");

    // Offset 1 is the length byte of nazwaKroju, with its 20 text bytes at 2..21. The byte after,
    // 22, opens the two-byte gap that bajtyBezPolZachowane also checks.
    QTest::newRow("nazwa krótka") << qsizetype(1) << 20 << "Cena" << QByteArray("Cena") << 0xEE;
    // Ten letters come out as ten bytes in code page 1250, one per letter, under the length byte
    // 10.
    QTest::newRow("nazwa polska w 1250") << qsizetype(1) << 20 << QStringLiteral("Żółta łódź")
                                         << QByteArray::fromHex("aff3b3746120b3f3649f") << 0xEE;
    QTest::newRow("nazwa 20 znaków") << qsizetype(1) << 20 << "12345678901234567890"
                                     << QByteArray("12345678901234567890") << 0xEE;
    // A 21-letter name loses its last letter, and the length byte says 20, not 21.
    QTest::newRow("nazwa 21 znaków cięta do 20") << qsizetype(1) << 20 << "123456789012345678901"
                                                 << QByteArray("12345678901234567890") << 0xEE;
    QTest::newRow("nazwa polska 29 znaków cięta")
        << qsizetype(1) << 20 << QStringLiteral("Książka kasjera dużego sklepu")
        << QByteArray::fromHex("4b7369b9bf6b61206b61736a657261206475bf65") << 0xEE;
    // An empty name writes length 0 and zeroes all 20 bytes, so none of the 0xEE read in survives
    // inside the field.
    QTest::newRow("nazwa pusta") << qsizetype(1) << 20 << "" << QByteArray() << 0xEE;
    // czcionka sits at 28 within the element and holds 100 bytes, so the byte after it is at 28 +
    // 1 + 100 = 129, the length byte of tekst.
    QTest::newRow("czcionka elementu 0") << Element(0) + 28 << 100 << "Arial" << QByteArray("Arial") << 100;
    // tekst at 129 ends at 129 + 1 + 100 = 230, where the gap 230..231 begins; its 120 letters are
    // cut to 100.
    QTest::newRow("tekst elementu 5") << Element(5) + 129 << 100 << QString(120, u'x') << QByteArray(100, 'x') << 0xEE;
    // przyklad at 411 ends at 411 + 1 + 50 = 462, the start of the element's closing gap.
    QTest::newRow("przyklad elementu 19 cięty do 50") << Element(19) + 411 << 50 << QString(60, u'9')
                                                      << QByteArray(50, '9') << 0xEE;
}

void TestRekordKroju::tekstZapisany()
{
    QFETCH(qsizetype, offset);
    QFETCH(int, n);
    QFETCH(QString, tekst);
    QFETCH(QByteArray, bajty);
    QFETCH(int, bajtZa);

    // Reading a record of 0xEE first makes every byte the writer leaves alone show as 0xEE, which
    // tells it apart from the zero padding.
    TKrojCenowki k = TKrojCenowki::ZBajtow(RekordWypelniony(char(0xEE)));
    if (offset == 1) {
        k.nazwaKroju = tekst;
    } else {
        // The element index comes back from the offset by taking elements to start at 56,
        // RozmiarElementu apart; a field offset always lies inside its own element. Then 28
        // selects czcionka, 129 tekst, and anything else przyklad.
        const int i = int((offset - 56) / RozmiarElementu);
        const qsizetype wElemencie = offset - Element(i);
        TElementKroju& e = k.elementy[std::size_t(i)];
        (wElemencie == 28 ? e.czcionka : wElemencie == 129 ? e.tekst : e.przyklad) = tekst;
    }
    const QByteArray zapisane = k.Bajty();

    // The checks, in order: the length byte equals the byte count, those bytes follow it, the rest
    // of the n-byte field is zero, and the one byte past the field holds bajtZa.
    QCOMPARE(int(Bajt(zapisane, offset)), int(bajty.size()));
    QCOMPARE(zapisane.mid(offset + 1, bajty.size()), bajty);
    QCOMPARE(zapisane.mid(offset + 1 + bajty.size(), n - bajty.size()), QByteArray(n - bajty.size(), '\0'));
    QCOMPARE(int(Bajt(zapisane, offset + 1 + n)), bajtZa);
}

void TestRekordKroju::dlugoscPonadPole_data()
{
    QTest::addColumn<qsizetype>("offset");
    QTest::addColumn<int>("n");
    QTest::addColumn<int>("dlugosc");
    QTest::addColumn<int>("oczekiwanaDlugosc");

    QTest::newRow("nazwa: długość 0") << qsizetype(1) << 20 << 0 << 0;
    QTest::newRow("nazwa: długość 20") << qsizetype(1) << 20 << 20 << 20;
    // A length one above the field, as a damaged file may hold, still yields only the field's 20
    // bytes.
    QTest::newRow("nazwa: długość 21 (uszkodzona)") << qsizetype(1) << 20 << 21 << 20;
    QTest::newRow("nazwa: długość 255 (uszkodzona)") << qsizetype(1) << 20 << 255 << 20;
    // For czcionka of element 3, a length of 200 must read 100 'A's and none of the 'B's that
    // follow.
    QTest::newRow("czcionka: długość 200 (uszkodzona)") << Element(3) + 28 << 100 << 200 << 100;
    QTest::newRow("przyklad ostatniego: długość 255 (uszkodzona)") << Element(19) + 411 << 50 << 255 << 50;
}

void TestRekordKroju::dlugoscPonadPole()
{
    QFETCH(qsizetype, offset);
    QFETCH(int, n);
    QFETCH(int, dlugosc);
    QFETCH(int, oczekiwanaDlugosc);

    // The field holds 'A's and the bytes after it 'B's: a length read past the field would
    // bring a 'B' in.
    QByteArray bajty = RekordWypelniony('B');
    bajty[offset] = char(dlugosc);
    bajty.replace(offset + 1, n, QByteArray(n, 'A'));

    const TKrojCenowki k = TKrojCenowki::ZBajtow(bajty);
    QString odczytany;
    if (offset == 1) {
        odczytany = k.nazwaKroju;
    } else {
        const int i = int((offset - 56) / RozmiarElementu);
        const TElementKroju& e = k.elementy[std::size_t(i)];
        // The rows here only use czcionka (28) and przyklad (411), so any other in-element offset
        // is taken as przyklad.
        odczytany = offset - Element(i) == 28 ? e.czcionka : e.przyklad;
    }
    QCOMPARE(odczytany, QString(oczekiwanaDlugosc, u'A'));
    // Written back, the length byte fits the field.
    QCOMPARE(int(Bajt(k.Bajty(), offset)), oczekiwanaDlugosc);
}

void TestRekordKroju::logicznaNiezerowa()
{
    QByteArray bajty = RekordWypelniony('\0');
    // 0x80 goes into byte 0, aktywny, and 2 into byte 245 of element 0, which the checks below
    // show to be elNazwa's zawijaj. The rest stays zero.
    bajty[0] = char(0x80);
    bajty[Element(0) + 245] = 2;
    const TKrojCenowki k = TKrojCenowki::ZBajtow(bajty);
    QVERIFY(k.aktywny);
    QVERIFY(k.Element(elNazwa).zawijaj);
    // widoczny stays false, so the non-zero bytes set nothing outside their own fields.
    QVERIFY(!k.Element(elNazwa).widoczny);
    const QByteArray zapisane = k.Bajty();
    // Each non-zero boolean is written back as 1, whatever byte it was read from.
    QCOMPARE(Bajt(zapisane, 0), std::uint8_t(1));
    QCOMPARE(Bajt(zapisane, Element(0) + 245), std::uint8_t(1));
}

void TestRekordKroju::bajtyBezPolZachowane_data()
{
    QTest::addColumn<qsizetype>("od");
    QTest::addColumn<qsizetype>("ile");

    QTest::newRow("przerwa po nazwie 22..23") << qsizetype(22) << qsizetype(2);
    QTest::newRow("przerwa 50..55") << qsizetype(50) << qsizetype(6);
    // If elements are 520 bytes from 56, as the 462..519 span implies, 20 elements end at 56 + 20
    // * 520 = 10456, where the reserve begins. It runs for 3080 bytes, to 13535.
    QTest::newRow("rezerwa 10456..13535") << qsizetype(10456) << qsizetype(3080);
    // Taking the first, a middle and the last element means a wrong element size shows as a shift
    // that grows with the index.
    for (int i : {0, 9, 19}) {
        const QByteArray e = "element " + QByteArray::number(i);
        QTest::newRow(e + " 1..3") << Element(i) + 1 << qsizetype(3);
        QTest::newRow(e + " 230..231") << Element(i) + 230 << qsizetype(2);
        QTest::newRow(e + " 244") << Element(i) + 244 << qsizetype(1);
        QTest::newRow(e + " 258..410") << Element(i) + 258 << qsizetype(153);
        QTest::newRow(e + " 462..519") << Element(i) + 462 << qsizetype(58);
    }
}

void TestRekordKroju::bajtyBezPolZachowane()
{
    QFETCH(qsizetype, od);
    QFETCH(qsizetype, ile);

    QByteArray bajty(RozmiarKroju, '\0');
    QRandomGenerator los(2024);
    // bounded(1, 256) gives 1..255 and never 0, so a byte the writer zero-filled cannot match by
    // chance. The fixed seed makes every run use the same record.
    for (char& b : bajty)
        b = char(los.bounded(1, 256));

    // The edits change the name, a field of the first element and a string of the last. Writing
    // them must still leave the uncovered bytes beside them exactly as read.
    TKrojCenowki k = TKrojCenowki::ZBajtow(bajty);
    k.nazwaKroju = QStringLiteral("Zmieniony");
    k.Element(elNazwa).x = 1;
    k.Element(elOpis2).przyklad.clear();
    QCOMPARE(k.Bajty().mid(od, ile), bajty.mid(od, ile));
}

void TestRekordKroju::dekodowanieIKodowanieStabilne()
{
    // Any record, once written by the program, reads and writes back to the same bytes.
    QByteArray bajty(RozmiarKroju, '\0');
    QRandomGenerator los(7);
    for (char& b : bajty)
        b = char(los.bounded(256));
    // Random bytes hold lengths past their fields and booleans other than 0 and 1, so the first
    // write may change them. After that, decode then encode must return the bytes unchanged.
    const QByteArray raz = TKrojCenowki::ZBajtow(bajty).Bajty();
    QCOMPARE(TKrojCenowki::ZBajtow(raz).Bajty(), raz);

    TBazaKrojow baza;
    // The layout stored as Kroj(30) must appear byte for byte at Slot(30) of the whole base.
    baza.Kroj(30) = TKrojCenowki::ZBajtow(raz);
    QCOMPARE(baza.Bajty().mid(Slot(30), RozmiarKroju), raz);
}

void TestRekordKroju::json()
{
    const QJsonObject kroj = KrojNaJson(KrojWzorcowy());
    QCOMPARE(kroj["nazwaKroju"].toString(), QStringLiteral("Żółta łódź"));
    QCOMPARE(kroj["margLewy"].toInt(), 0x01020304);
    QCOMPARE(kroj["oknoDrukarki"].toBool(), true);
    const QJsonObject elementy = kroj["elementy"].toObject();
    QCOMPARE(elementy.size(), 20);
    QVERIFY(elementy.contains("elNazwa"));
    QVERIFY(elementy.contains("elOpis2"));
    const QJsonObject kodPas = elementy["elKodPas"].toObject();
    QCOMPARE(kodPas["wysokoscKodu"].toInt(), 65);
    QCOMPARE(kodPas["kolor"].toInteger(), 0x00FF8040);
    QCOMPARE(kodPas["przyklad"].toString(), QStringLiteral("szt"));
    // 23 keys: one for each element field that KrojWzorcowy sets, and nothing more.
    QCOMPARE(kodPas.size(), 23);
    QCOMPARE(elementy["elOpis2"].toObject()["x"].toInt(), 1234);

    TBazaKrojow baza;
    baza.Kroj(30) = KrojWzorcowy();
    baza.krojDomyslny = 30;
    const QJsonObject json = BazaKrojowNaJson(baza);
    QCOMPARE(json["krojDomyslny"].toInt(), 30);
    const QJsonArray kroje = json["kroje"].toArray();
    // The 30 layouts form an array indexed from 0, so Kroj(30) is kroje[29]. The untouched Kroj(1)
    // is kroje[0], with an empty name.
    QCOMPARE(kroje.size(), 30);
    QCOMPARE(kroje[29].toObject()["nazwaKroju"].toString(), QStringLiteral("Żółta łódź"));
    QCOMPARE(kroje[0].toObject()["nazwaKroju"].toString(), QString());
}

QTEST_GUILESS_MAIN(TestRekordKroju)
#include "tst_RekordKroju.moc"
