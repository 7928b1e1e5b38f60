// Opcje.cfg: the 1440-byte record at its offsets, short and missing files, the factory values,
// reserved bytes, and writes that fail.
#include "MalyDysk.h"
#include "ProgramTestowy.h"
#include "core/TOpcje.h"

#include <QDir>
#include <QTest>

namespace {

// A record made by hand at the file's offsets, every field away from its factory value.
QByteArray RekordOpcji()
{
    QByteArray b(TOpcje::Rozmiar, '\0');
    b[2 * 32] = 1; // column 3 (Cena2) visible
    UstawInt32W(b, 2 * 32 + 4, 777);
    UstawInt32W(b, 2 * 32 + 8, 12);
    UstawTekstW(b, 2 * 32 + 12, "Cena hurt.");
    UstawInt32W(b, 2 * 32 + 28, 64);
    UstawTekstW(b, 10 * 32 + 12, "Stan \xb3\xb9"); // "Stan łą"
    UstawInt32W(b, 448, 2);
    UstawInt32W(b, 452, 3);
    UstawTekstW(b, 456, "rezerwa");
    b[607] = 1;
    UstawTekstW(b, 608, "29");
    b[961] = 1;
    b[962] = 0;
    UstawInt32W(b, 968, 2);
    UstawInt32W(b, 972, 5);
    b[987] = 1;
    b[988] = 1;
    b[989] = 1;
    UstawInt32W(b, 996, 4);
    UstawInt32W(b, 1000, 1);
    UstawInt32W(b, 1004, 19);
    UstawInt32W(b, 1008, 4);
    UstawInt32W(b, 1012, 100);
    b[1423] = 1;
    UstawDoubleW(b, 1424, 4.3125);
    UstawDoubleW(b, 1432, 40286.5);
    return b;
}

QString TekstBledu(int numer, const QString& sciezka, const QString& kod)
{
    return QStringLiteral("(%1).Podczas czytania z pliku:\r\n%2\r\nwystąpił następujący błąd:\r\n%3")
        .arg(numer)
        .arg(sciezka, kod);
}


} // namespace

class TestOpcje : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void domyslne();
    void domyslneZostawiajaDrukarkeSpisownikIEuro();
    void plikRecznyWczytany();
    void zapisanePolaWOffsetach();
    void zarezerwowaneBajtyZachowane();
    void rozmiarPliku_data();
    void rozmiarPliku();
    void nieudanyZapisZostawiaStaryPlik();
    void katalogZamiastPliku();
    void nieczytelnyPlikOdlozonyPrzedZapisem();
};

void TestOpcje::domyslne()
{
    TOpcje o;
    UstawOpcjeDomyslne(o);
    QStringList widoczne;
    QStringList tytuly;
    for (int i = 0; i < LiczbaKolumn; ++i) {
        if (o.Kolumny[size_t(i)].Widoczna)
            widoczne << QString::number(i + 1);
        tytuly << o.Kolumny[size_t(i)].Tytul;
    }
    QCOMPARE(widoczne.join(u','), QStringLiteral("1,2,7,8,10,11"));
    QCOMPARE(tytuly.join(u'|'),
             QStringLiteral("Nazwa|Cena 1|Cena2|Cena3|Cena4|Kod|Kod paskowy|Jm.|Jm. c.|Grupa|Stan mag."));
    QCOMPARE(o.Kolumna(TKolumna::Cena1).Pozycja, 490);
    QCOMPARE(o.Kolumna(TKolumna::Cena1).MaxZnakow, 20);
    QCOMPARE(o.Kolumna(TKolumna::StanMag).Szerokosc, 70);
    QCOMPARE(o.IdZaznaczenia, 1);
    QCOMPARE(o.IdCenyWer, 1);
    QCOMPARE(o.PrefKoduZakl, QStringLiteral("28"));
    QVERIFY(o.WycinajPLU);
    QCOMPARE(o.WycinajOd, 3);
    QCOMPARE(o.WycinajIlosc, 4);
    QVERIFY(!o.TrybPorownania);
    QVERIFY(!o.BrakJednosNormatywnej);
}

void TestOpcje::domyslneZostawiajaDrukarkeSpisownikIEuro()
{
    TOpcje o = TOpcje::ZBajtow(RekordOpcji());
    UstawOpcjeDomyslne(o);
    QCOMPARE(o.IdZaznaczenia, 1); // a field with a factory value did change
    QCOMPARE(o.KursEuro, 4.3125);
    QCOMPARE(o.DataKursuEuro, 40286.5);
    QVERIFY(o.Cena3WEuro);
    QVERIFY(o.PodgladEtykiety);
    QVERIFY(o.SpisownikIloscRowna1);
    QVERIFY(o.SpisownikAwaryjny);
    QCOMPARE(o.Drukarka, 4);
    QCOMPARE(o.SpisownikModel, 1);
    QCOMPARE(o.SpisownikPort, 19);
    QCOMPARE(o.SpisownikSzybkosc, 4);
    QCOMPARE(o.SpisownikCzasZakoncz, 100);
}

void TestOpcje::plikRecznyWczytany()
{
    ProgramTestowy t;
    t.Zapisz(QStringLiteral("Opcje.cfg"), RekordOpcji());
    TOpcje o;
    QVERIFY(CzytajOpcje(t.srodowisko(), o));
    QVERIFY(t.komunikaty.pokazane.isEmpty());
    QCOMPARE(t.Dziennik(), QStringList({QStringLiteral("CzytajOpcje"), QStringLiteral("CzytajOpcje-OK")}));
    const TKolumnaListy& cena2 = o.Kolumna(TKolumna::Cena2);
    QVERIFY(cena2.Widoczna);
    QCOMPARE(cena2.Pozycja, 777);
    QCOMPARE(cena2.MaxZnakow, 12);
    QCOMPARE(cena2.Tytul, QStringLiteral("Cena hurt."));
    QCOMPARE(cena2.Szerokosc, 64);
    QCOMPARE(o.Kolumna(TKolumna::StanMag).Tytul, QStringLiteral("Stan łą"));
    QVERIFY(!o.Kolumna(TKolumna::Nazwa).Widoczna);
    QCOMPARE(o.IdZaznaczenia, 2);
    QCOMPARE(o.IdCenyWer, 3);
    QCOMPARE(o.RezerwaTekst, QStringLiteral("rezerwa"));
    QVERIFY(o.TrybPorownania);
    QCOMPARE(o.PrefKoduZakl, QStringLiteral("29"));
    QVERIFY(!o.WycinajPLU);
    QCOMPARE(o.WycinajOd, 2);
    QCOMPARE(o.WycinajIlosc, 5);
    QVERIFY(o.BrakJednosNormatywnej);
    QCOMPARE(o.KursEuro, 4.3125);
    QCOMPARE(o.DataKursuEuro, 40286.5);
}

void TestOpcje::zapisanePolaWOffsetach()
{
    ProgramTestowy t;
    TOpcje o;
    UstawOpcjeDomyslne(o);
    o.Kolumny[size_t(TKolumna::Kod)].Tytul = QStringLiteral("Indeks towaru długi"); // cut to 15
    o.PrefKoduZakl = QStringLiteral("2900000000012345");                             // cut to 11
    o.IdZaznaczenia = 2;
    o.SpisownikPort = 7;
    o.Cena3WEuro = true;
    o.KursEuro = 4.1;
    o.DataKursuEuro = 45000.25;
    QVERIFY(ZapiszOpcje(t.srodowisko(), o));
    QCOMPARE(t.Dziennik(), QStringList{QStringLiteral("ZapiszOpcje-OK")});

    const QByteArray b = t.Czytaj(QStringLiteral("Opcje.cfg"));
    QCOMPARE(b.size(), 1440);
    QCOMPARE(b[0], '\1'); // Nazwa visible
    QCOMPARE(Int32W(b, 4), 2);
    QCOMPARE(TekstW(b, 12), QByteArray("Nazwa"));
    QCOMPARE(Int32W(b, 28), 200);
    QCOMPARE(b[2 * 32], '\0'); // Cena2 hidden
    QCOMPARE(TekstW(b, 5 * 32 + 12), QByteArray("Indeks towaru d"));
    QCOMPARE(TekstW(b, 6 * 32 + 12), QByteArray("Kod paskowy"));
    QCOMPARE(Int32W(b, 10 * 32 + 4), 550);
    QCOMPARE(b.mid(12 + 1 + 5, 10), QByteArray(10, '\0')); // after "Nazwa": zeros
    QCOMPARE(Int32W(b, 448), 2);
    QCOMPARE(Int32W(b, 452), 1);
    QCOMPARE(TekstW(b, 608), QByteArray("29000000000"));
    QCOMPARE(b[962], '\1');
    QCOMPARE(Int32W(b, 968), 3);
    QCOMPARE(Int32W(b, 972), 4);
    QCOMPARE(Int32W(b, 1004), 7);
    QCOMPARE(b[1423], '\1');
    QCOMPARE(DoubleW(b, 1424), 4.1);
    QCOMPARE(DoubleW(b, 1432), 45000.25);
    QCOMPARE(b.mid(352, 96), QByteArray(96, '\0')); // a record never read from a file: zero reserves
    QCOMPARE(b.mid(620, 341), QByteArray(341, '\0'));
}

void TestOpcje::zarezerwowaneBajtyZachowane()
{
    ProgramTestowy t;
    QByteArray plik = RekordOpcji();
    // The reserved ranges and the gaps that no field covers.
    QList<QPair<int, int>> rezerwa{{352, 96}, {620, 341}, {963, 5}, {976, 11}, {990, 6}, {1016, 407}};
    for (int k = 0; k < LiczbaKolumn; ++k)
        rezerwa.append({k * 32 + 1, 3}); // after each column's Widoczna
    for (const auto& [od, ile] : rezerwa)
        for (int i = od; i < od + ile; ++i)
            plik[i] = char(0xA0 + i % 7);
    t.Zapisz(QStringLiteral("Opcje.cfg"), plik);

    TOpcje o;
    QVERIFY(CzytajOpcje(t.srodowisko(), o));
    o.IdCenyWer = 2;
    QVERIFY(ZapiszOpcje(t.srodowisko(), o));
    QByteArray oczekiwany = plik;
    UstawInt32W(oczekiwany, 452, 2);
    QCOMPARE(t.Czytaj(QStringLiteral("Opcje.cfg")), oczekiwany);
}

void TestOpcje::rozmiarPliku_data()
{
    QTest::addColumn<int>("rozmiar"); // -1: no file
    QTest::addColumn<int>("numer");   // the error box's call-site number, 0 when it loads
    QTest::addColumn<QString>("blad");
    QTest::newRow("1440 exactly") << 1440 << 0 << QString();
    QTest::newRow("1441, the tail ignored") << 1441 << 0 << QString();
    QTest::newRow("1439 short") << 1439 << 6 << QStringLiteral("100-Błąd odczytu z dysku");
    QTest::newRow("empty") << 0 << 6 << QStringLiteral("100-Błąd odczytu z dysku");
    QTest::newRow("missing") << -1 << 5 << QStringLiteral("2-Nie znaleziono pliku");
}

void TestOpcje::rozmiarPliku()
{
    QFETCH(int, rozmiar);
    QFETCH(int, numer);
    QFETCH(QString, blad);
    ProgramTestowy t;
    if (rozmiar >= 0)
        t.Zapisz(QStringLiteral("Opcje.cfg"), (RekordOpcji() + QByteArray(8, '\x7f')).left(rozmiar));
    TOpcje o;
    o.KursEuro = 3.5; // a field without a factory value keeps what it held
    const bool wczytany = numer == 0;

    QCOMPARE(CzytajOpcje(t.srodowisko(), o), wczytany);
    QCOMPARE(o.IdZaznaczenia, wczytany ? 2 : 1);
    QCOMPARE(o.Kolumna(TKolumna::Nazwa).Widoczna, !wczytany);
    QCOMPARE(o.KursEuro, wczytany ? 4.3125 : 3.5);
    if (wczytany) {
        QVERIFY(t.komunikaty.pokazane.isEmpty());
        QCOMPARE(t.Dziennik().last(), QStringLiteral("CzytajOpcje-OK"));
        return;
    }
    QCOMPARE(t.komunikaty.pokazane.size(), 1);
    const Komunikat& k = t.komunikaty.pokazane.first();
    QCOMPARE(k.tekst, TekstBledu(numer, t.Sciezka(QStringLiteral("Opcje.cfg")), blad));
    QCOMPARE(k.ikona, Ikona::Blad);
    QCOMPARE(k.tytul, QStringLiteral("Markolin SQL 1.04.04"));
    QVERIFY(k.wlasciciel.isNull());
    QCOMPARE(t.Dziennik(), QStringList{QStringLiteral("CzytajOpcje")});
}

void TestOpcje::nieudanyZapisZostawiaStaryPlik()
{
    ProgramTestowy t;
    const QByteArray stary = RekordOpcji();
    t.Zapisz(QStringLiteral("Opcje.cfg"), stary);
    TOpcje o;
    UstawOpcjeDomyslne(o);
    {
        const MalyDysk dysk(512); // the new record does not fit
        QVERIFY(!ZapiszOpcje(t.srodowisko(), o));
    }
    t.srodowisko().dziennik.DopiszLog(QStringLiteral("Dalej"));
    QCOMPARE(t.Czytaj(QStringLiteral("Opcje.cfg")), stary);
    QCOMPARE(t.Dziennik(), QStringList{QStringLiteral("ZapiszOpcje-Dalej")});
    QVERIFY(t.komunikaty.pokazane.isEmpty());
    // Nothing half-written is left beside it.
    QCOMPARE(QDir(t.katalog.path()).entryList(QDir::Files),
             QStringList({QStringLiteral("Opcje.cfg"), QStringLiteral("Operacje.log")}));
}

void TestOpcje::katalogZamiastPliku()
{
    ProgramTestowy t;
    QVERIFY(QDir(t.katalog.path()).mkpath(QStringLiteral("Opcje.cfg/wnetrze")));
    TOpcje o;
    UstawOpcjeDomyslne(o);
    QVERIFY(!ZapiszOpcje(t.srodowisko(), o));
    t.srodowisko().dziennik.DopiszLog(QStringLiteral("CzytajOpcje"));
    QCOMPARE(t.Dziennik(), QStringList{QStringLiteral("ZapiszOpcje-CzytajOpcje")});
    QVERIFY(QFileInfo(t.Sciezka(QStringLiteral("Opcje.cfg/wnetrze"))).isDir());
    QVERIFY(t.komunikaty.pokazane.isEmpty());
}

void TestOpcje::nieczytelnyPlikOdlozonyPrzedZapisem()
{
    ProgramTestowy t;
    const QByteArray krotki = RekordOpcji().left(1000);
    t.Zapisz(QStringLiteral("Opcje.cfg"), krotki);
    TOpcje o;
    QVERIFY(!CzytajOpcje(t.srodowisko(), o));
    QVERIFY(ZapiszOpcje(t.srodowisko(), o));
    QCOMPARE(t.Czytaj(QStringLiteral("Opcje.cfg.uszkodzony")), krotki);
    QCOMPARE(t.Czytaj(QStringLiteral("Opcje.cfg")).size(), 1440);
    QCOMPARE(Int32W(t.Czytaj(QStringLiteral("Opcje.cfg")), 448), 1);
    // Set aside once: the next write replaces the good file in place.
    QVERIFY(ZapiszOpcje(t.srodowisko(), o));
    QCOMPARE(QDir(t.katalog.path()).entryList({QStringLiteral("Opcje.cfg*")}, QDir::AllEntries),
             QStringList({QStringLiteral("Opcje.cfg"), QStringLiteral("Opcje.cfg.uszkodzony")}));
}

QTEST_GUILESS_MAIN(TestOpcje)
#include "tst_opcje.moc"
