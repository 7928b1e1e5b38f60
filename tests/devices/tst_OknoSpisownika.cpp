// The collector read-out window: its cells drawn in three colours on three lines, the header
// row, and the whole read-out on a SQLite shop with a stand-in collector tool started for real
// (it leaves Odczytane.txt and ends with a chosen exit code).
#include "NapisyWidoczne.h"
#include "OknaKrojow.h"
#include "SklepTestowy.h"

#include "core/TBazaPLU.h"
#include "core/TOpcje.h"
#include "devices/DodawanieOdczytu.h"
#include "devices/KomorkiRaportu.h"
#include "devices/OdczytSpisownika.h"
#include "devices/okna/fSpisownik.h"
#include "shopdb/WczytywanieTowarow.h"

#include <QApplication>
#include <QHeaderView>
#include <QTableWidget>
#include <QTest>
#include <QTimer>

using namespace Spisownik;

namespace {

const QString FolderNarzedzia = QStringLiteral("Spisownik/KavlaroGui");

// A line of 42 characters: the code at 18-30, the quantity at 32-36.
QByteArray Linia(const QString& kod, const QString& ilosc)
{
    return QStringLiteral("%1%2 %3%4\r\n")
        .arg(QString(17, u'0'), kod.leftJustified(13), ilosc.rightJustified(5), QString(6, u' '))
        .toLatin1();
}

// Whether some pixel of the band has a colour close to `kolor`.
bool MaKolor(const QImage& obraz, const QRect& pas, const QColor& kolor)
{
    for (int y = pas.top(); y <= pas.bottom(); ++y)
        for (int x = pas.left(); x <= pas.right(); ++x) {
            const QColor c = obraz.pixelColor(x, y);
            if (std::abs(c.red() - kolor.red()) + std::abs(c.green() - kolor.green())
                    + std::abs(c.blue() - kolor.blue())
                < 60)
                return true;
        }
    return false;
}

// Which of blue, red and black each of the cell's three lines holds ("b", "r", "k").
QStringList KoloryLinii(const QImage& obraz, const QRect& komorka)
{
    QStringList linie;
    for (const int y : {1, 20, 39}) {
        const QRect pas(komorka.left() + 1, komorka.top() + y, komorka.width() - 3, 18);
        QString kolory;
        if (MaKolor(obraz, pas, Qt::blue))
            kolory += u'b';
        if (MaKolor(obraz, pas, Qt::red))
            kolory += u'r';
        if (MaKolor(obraz, pas, Qt::black))
            kolory += u'k';
        linie << kolory;
    }
    return linie;
}

// A report's rows as the operator reads them: the three parts of each cell joined by "|".
QStringList Wiersze(const QTableWidget& siatka)
{
    QStringList wiersze;
    for (int r = 0; r < siatka.rowCount(); ++r) {
        QStringList komorki;
        for (int k = 0; k < siatka.columnCount(); ++k) {
            const CzesciKomorki c = RozlozKomorke(siatka.item(r, k)->text());
            komorki << c.poprzednia + u'|' + c.srodkowa + u'|' + c.nastepna;
        }
        wiersze << komorki.join(QStringLiteral(" ; "));
    }
    return wiersze;
}

// A SQLite shop of five products (one with an EAN-8, one with a short in-store code), a collector
// on COM3 at 115200 with a 1 s disconnect, and a stand-in tool in Spisownik/KavlaroGui that copies
// dane.txt to Odczytane.txt and exits with `kod`.
struct Stanowisko {
    SklepTestowy sklep{RodzajSerwera::SQLite, nullptr};

    bool Przygotuj()
    {
        TOpcje& o = program().Opcje;
        UstawOpcjeDomyslne(o);
        o.SpisownikModel = 0;
        o.SpisownikPort = 2;
        o.SpisownikSzybkosc = 0;
        o.SpisownikCzasZakoncz = 1;
        QDir().mkpath(t().Sciezka(FolderNarzedzia));
        return sklep.Gotowy()
               && sklep.Wstaw({{.kod = "K1", .nazwa = "Mleko", .ean = "5900000000015", .cena1 = 3.49},
                               {.kod = "K2", .nazwa = "Ser żółty", .ean = "5900000000022", .cena1 = 21.9},
                               {.kod = "K3", .nazwa = "Chleb", .ean = "5900000000039", .cena1 = 5.2},
                               {.kod = "K4", .nazwa = "Guma", .ean = "96385074", .cena1 = 1.99},
                               {.kod = "K5", .nazwa = "Bułka", .ean = "2000123", .cena1 = 0.6}});
    }
    void Narzedzie(int kod, const QByteArray& odczyt)
    {
        t().Zapisz(FolderNarzedzia + QStringLiteral("/dane.txt"), odczyt);
        t().Zapisz(FolderNarzedzia + QStringLiteral("/download"),
                   "#!/bin/sh\necho \"$*\" > argumenty.txt\ncp dane.txt Odczytane.txt\nexit " + QByteArray::number(kod)
                       + "\n");
        QFile(t().Sciezka(FolderNarzedzia + QStringLiteral("/download")))
            .setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    }
    TProgram& program() { return sklep.program(); }
    ProgramTestowy& t() { return sklep.t; }

    // The products in the table after the first `pominiete`, as "name xlabels".
    QStringList Tabela(int pominiete = 0)
    {
        QStringList wynik;
        for (int i = pominiete + 1; i <= program().BazaPLU.LiczbaPLU; ++i)
            wynik << QStringLiteral("%1 x%2").arg(program().BazaPLU[i].Nazwa).arg(program().BazaPLU[i].IloscDoDruku);
        return wynik;
    }
};

} // namespace

class TestOknaSpisownika : public QObject {
    Q_OBJECT
private slots:
    void komorkiWTrzechKolorach();
    void odczyt_data();
    void odczyt();
    void oknoZyjePodczasOdczytu();
    void brakNarzedzia();
};

// Every cell, the header row too: the part before in blue, the position read in red, the part
// after in black, each on its own line; the longest texts fit at the design size.
void TestOknaSpisownika::komorkiWTrzechKolorach()
{
    ProgramTestowy t;
    TformSpisownik okno(t.program->DoImportu());
    const QString dlugaNazwa = QStringLiteral("Czekolada mleczna z orzechami laskowymi 100 g");
    okno.DodajWierszRaportu({.lp = 1,
                             .poprzednia = {QStringLiteral("5900000000015"), 65535, dlugaNazwa},
                             .odczytana = {QStringLiteral("2999999999999"), 12, {}},
                             .nastepna = {QStringLiteral("5900000000022"), 3, QStringLiteral("Ser żółty")}});
    okno.show();
    QVERIFY(QTest::qWaitForWindowExposed(&okno));
    QCOMPARE(okno.size(), QSize(1180, 700));
    SPRAWDZ_NAPISY(okno);
    OknaKrojow::Zrzut(okno, QStringLiteral("raport-spisownika"));

    auto* siatka = okno.findChild<QTableWidget*>(QStringLiteral("sgListaRozbierz"));
    QVERIFY(siatka);
    QCOMPARE(siatka->rowCount(), 1);
    QCOMPARE(siatka->rowHeight(0), 60);
    QCOMPARE(QList<int>({siatka->columnWidth(0), siatka->columnWidth(1), siatka->columnWidth(2), siatka->columnWidth(3)}),
             QList<int>({29, 129, 345, 156}));
    const QImage obraz = siatka->viewport()->grab().toImage();
    const auto komorka = [&](int k) { return siatka->visualItemRect(siatka->item(0, k)); };
    QCOMPARE(KoloryLinii(obraz, komorka(0)), QStringList({"", "r", ""})); // lp only
    QCOMPARE(KoloryLinii(obraz, komorka(1)), QStringList({"b", "r", "k"}));
    QCOMPARE(KoloryLinii(obraz, komorka(2)), QStringList({"b", "", "k"})); // the unknown code has no name
    QCOMPARE(KoloryLinii(obraz, komorka(3)), QStringList({"b", "r", "k"}));

    QHeaderView* naglowek = siatka->horizontalHeader();
    QCOMPARE(naglowek->height(), 60);
    const QImage obrazNaglowka = naglowek->grab().toImage();
    const auto sekcja = [&](int k) {
        return QRect(naglowek->sectionViewportPosition(k), 0, naglowek->sectionSize(k), naglowek->height());
    };
    QCOMPARE(KoloryLinii(obrazNaglowka, sekcja(0)), QStringList({"", "r", ""}));
    QCOMPARE(KoloryLinii(obrazNaglowka, sekcja(1)), QStringList({"b", "r", "k"}));
    QCOMPARE(KoloryLinii(obrazNaglowka, sekcja(2)), QStringList({"b", "", "k"}));

    // A new read-out starts from the header row alone.
    okno.PrzygotujRaport();
    QCOMPARE(siatka->rowCount(), 0);
}

void TestOknaSpisownika::odczyt_data()
{
    QTest::addColumn<int>("model");
    QTest::addColumn<bool>("awaryjny");
    QTest::addColumn<bool>("iloscRowna1");
    QTest::addColumn<int>("kodWyjscia");
    QTest::addColumn<QByteArray>("odczyt");
    QTest::addColumn<QStringList>("tabela");
    QTest::addColumn<QStringList>("raport"); // empty: the window is not shown
    QTest::addColumn<bool>("narzedzieUruchomione");
    QTest::addColumn<int>("zajete");             // entries in the table before the read-out
    QTest::addColumn<QString>("kodBledu");       // the code template fails on (a broken template)
    QTest::addColumn<QStringList>("komunikaty"); // the boxes shown, each holding its text

    // The last three columns of a row with room in the table, a sound template and no box.
    const auto bezPrzeszkod = [](QTestData& wiersz) { wiersz << 0 << QString() << QStringList(); };

    const QByteArray trzy = Linia("5900000000015", "12.5") + Linia("2999999999999", "13.5")
                            + Linia("5900000000022", "00003");
    const QStringList raportTrzech = {
        "|1| ; 5900000000015|2999999999999|5900000000022 ; Mleko||Ser żółty ; 12|14|3"};
    bezPrzeszkod(QTest::newRow("nieznany między znanymi")
                 << 0 << false << false << 0 << trzy << QStringList{"Mleko x12", "Ser żółty x3"} << raportTrzech
                 << true);
    bezPrzeszkod(QTest::newRow("zawsze jedna etykieta")
                 << 0 << false << true << 0 << trzy << QStringList{"Mleko x1", "Ser żółty x1"} << raportTrzech
                 << true);
    bezPrzeszkod(QTest::newRow("wszystkie znane, kod dwa razy")
                 << 0 << false << false << 0 << Linia("5900000000039", "2") + Linia("5900000000039", "1")
                 << QStringList{"Chleb x2", "Chleb x1"} << QStringList() << true);
    bezPrzeszkod(QTest::newRow("dwa nieznane na końcu")
                 << 0 << false << false << 0
                 << Linia("5900000000039", "1") + Linia("2999999999999", "4") + Linia("2888888888888", "5")
                 << QStringList{"Chleb x1"}
                 << QStringList{"|1| ; 5900000000039|2999999999999|2888888888888 ; Chleb|| ; 1|4|5",
                                "|2| ; 2999999999999|2888888888888| ; || ; 4|5|0"}
                 << true);
    // The 13 characters of a short code are filled with blanks, which the look-up leaves out.
    bezPrzeszkod(QTest::newRow("EAN-8 i krótki kod sklepu")
                 << 0 << false << false << 0 << Linia("96385074", "2") + Linia("2000123", "5")
                 << QStringList{"Guma x2", "Bułka x5"} << QStringList() << true);
    bezPrzeszkod(QTest::newRow("pusty odczyt")
                 << 0 << false << false << 0 << QByteArray() << QStringList() << QStringList() << true);
    bezPrzeszkod(QTest::newRow("narzędzie zawiodło")
                 << 0 << false << false << 3 << trzy << QStringList() << QStringList() << true);
    bezPrzeszkod(QTest::newRow("awaryjny: plik już na miejscu")
                 << 0 << true << false << 0 << trzy << QStringList{"Mleko x12", "Ser żółty x3"} << raportTrzech
                 << false);
    bezPrzeszkod(QTest::newRow("model 1 nic nie robi")
                 << 1 << false << false << 0 << trzy << QStringList() << QStringList() << false);

    // The shop database fails at the second code: its message and the interruption are told, the
    // codes after it are not called unknown, what was found before stays with its quantity.
    QTest::newRow("baza zawodzi w połowie")
        << 0 << false << false << 0
        << Linia("5900000000015", "12.5") + Linia("5900000000022", "3") + Linia("5900000000039", "4")
        << QStringList{"Mleko x12"} << QStringList() << true << 0 << "5900000000022"
        << QStringList{"integer overflow", TekstPrzerwanegoOdczytu()};
    // One free entry: the first product takes it with its quantity; the next one changes no entry
    // and the operator is told that the table is full.
    QTest::newRow("pełna tabela")
        << 0 << false << false << 0 << Linia("5900000000015", "12") + Linia("5900000000039", "4")
        << QStringList{"Mleko x12"} << QStringList() << true << TBazaPLU::Pojemnosc - 1 << QString()
        << QStringList{TekstPelnejTabeli()};
}

// "Odczyt z spisownika" on the shop: the tool started with the options' arguments, the known
// codes appended with their counted quantities, the unknown ones in the report between their
// neighbours, shown only when there is one.
void TestOknaSpisownika::odczyt()
{
    QFETCH(int, model);
    QFETCH(bool, awaryjny);
    QFETCH(bool, iloscRowna1);
    QFETCH(int, kodWyjscia);
    QFETCH(QByteArray, odczyt);
    QFETCH(QStringList, tabela);
    QFETCH(QStringList, raport);
    QFETCH(bool, narzedzieUruchomione);
    QFETCH(int, zajete);
    QFETCH(QString, kodBledu);
    QFETCH(QStringList, komunikaty);
    Stanowisko s;
    QVERIFY2(s.Przygotuj(), qPrintable(s.sklep.Blad()));
    tPLU stary;
    stary.Nazwa = QStringLiteral("Stary");
    stary.IloscDoDruku = 1;
    for (int i = 0; i < zajete; ++i)
        s.program().BazaPLU.Dodaj(stary);
    if (!kodBledu.isEmpty()) {
        // abs() of the least 64-bit integer: SQLite's own run-time error, on that code only.
        QByteArray szablon = s.t().Czytaj(QStringLiteral("sql/Tow_Kod.sql"));
        const QByteArray nazwa = "SELECT t.nazwa AS NAZWA_TOW";
        QVERIFY(szablon.contains(nazwa));
        szablon.replace(nazwa, "SELECT CASE WHEN s.wartosc = '" + kodBledu.toLatin1()
                                   + "' THEN abs(-9223372036854775807 - 1) ELSE t.nazwa END AS NAZWA_TOW");
        s.sklep.ZapiszSzablon(QStringLiteral("Tow_Kod.sql"), szablon);
    }
    s.program().Opcje.SpisownikModel = model;
    s.program().Opcje.SpisownikAwaryjny = awaryjny;
    s.program().Opcje.SpisownikIloscRowna1 = iloscRowna1;
    s.Narzedzie(kodWyjscia, odczyt);
    if (awaryjny)
        s.t().Zapisz(FolderNarzedzia + QStringLiteral("/Odczytane.txt"), odczyt);

    TformSpisownik okno(s.program().DoImportu());
    // The report, read and closed once it is shown modally. The timer is this test's own, so no
    // look-out outlives a row whose report is never shown.
    bool pokazany = false;
    QStringList pokazane;
    QStringList uciete;
    QTimer zegar;
    connect(&zegar, &QTimer::timeout, this, [&] {
        if (QApplication::activeModalWidget() != &okno || !okno.isVisible())
            return;
        pokazany = true;
        pokazane = Wiersze(*okno.findChild<QTableWidget*>(QStringLiteral("sgListaRozbierz")));
        uciete = UcieteNapisy(okno);
        OknaKrojow::Kliknij(okno, QStringLiteral("bZamknij"));
    });
    zegar.start(10);
    okno.OdczytajSpisownik(nullptr);
    zegar.stop();

    QCOMPARE(pokazany, !raport.isEmpty());
    QVERIFY(!okno.isVisible());
    QCOMPARE(pokazane, raport);
    QVERIFY2(uciete.isEmpty(), qPrintable(uciete.join(u'\n')));
    QCOMPARE(s.program().BazaPLU.LiczbaPLU, zajete + tabela.size());
    QCOMPARE(s.Tabela(zajete), tabela);
    if (zajete > 0)
        QCOMPARE(s.program().BazaPLU[zajete].IloscDoDruku, 1);
    QCOMPARE(QFile::exists(s.t().Sciezka(FolderNarzedzia + QStringLiteral("/argumenty.txt"))), narzedzieUruchomione);
    if (narzedzieUruchomione)
        QCOMPARE(s.t().Czytaj(FolderNarzedzia + QStringLiteral("/argumenty.txt")),
                 QByteArray("-p3 -b115200 -e1 Odczytane.txt\n"));
    const QStringList pokazaneKomunikaty = s.t().komunikaty.Teksty();
    QCOMPARE(pokazaneKomunikaty.size(), komunikaty.size());
    for (int i = 0; i < komunikaty.size(); ++i)
        QVERIFY2(pokazaneKomunikaty[i].contains(komunikaty[i]), qPrintable(pokazaneKomunikaty[i]));
}

// While a slow tool runs (no time limit), the program keeps handling its timers and repaints:
// after about five seconds of waiting, a timer of the program has ticked.
void TestOknaSpisownika::oknoZyjePodczasOdczytu()
{
    Stanowisko s;
    QVERIFY2(s.Przygotuj(), qPrintable(s.sklep.Blad()));
    s.Narzedzie(0, Linia("5900000000015", "2"));
    s.t().Zapisz(FolderNarzedzia + QStringLiteral("/download"), "#!/bin/sh\nsleep 6\ncp dane.txt Odczytane.txt\n");
    TformSpisownik okno(s.program().DoImportu());
    QWidget glowne;
    glowne.show();
    int tykniec = 0;
    QTimer zegar;
    // Counted only while the tool still sleeps, before it leaves its file.
    const QString odczytane = s.t().Sciezka(FolderNarzedzia + QStringLiteral("/Odczytane.txt"));
    connect(&zegar, &QTimer::timeout, this, [&] { tykniec += !QFile::exists(odczytane); });
    zegar.start(100);
    okno.OdczytajSpisownik(&glowne);
    QVERIFY(tykniec >= 1);
    QCOMPARE(s.Tabela(), QStringList{"Mleko x2"});
}

// No tool in Spisownik/KavlaroGui: the operator is told which program could not be started, and
// nothing is read, not even an old Odczytane.txt.
void TestOknaSpisownika::brakNarzedzia()
{
    Stanowisko s;
    QVERIFY2(s.Przygotuj(), qPrintable(s.sklep.Blad()));
    s.t().Zapisz(FolderNarzedzia + QStringLiteral("/Odczytane.txt"), Linia("5900000000015", "2"));
    TformSpisownik okno(s.program().DoImportu());
    okno.OdczytajSpisownik(nullptr);
    QCOMPARE(s.t().komunikaty.pokazane.size(), 1);
    const QString tekst = s.t().komunikaty.pokazane[0].tekst;
    QVERIFY2(tekst.startsWith(QStringLiteral("Nie można uruchomić programu spisownika:\r\n")
                              + s.t().Sciezka(FolderNarzedzia + QStringLiteral("/download"))),
             qPrintable(tekst));
    QCOMPARE(s.t().komunikaty.pokazane[0].ikona, Ikona::Blad);
    QCOMPARE(s.Tabela(), QStringList());
}

QTEST_MAIN(TestOknaSpisownika)
#include "tst_OknoSpisownika.moc"
