// The scheme runner on a SQLite shop: every combination of the two steps, what is printed (read
// back from the PDFs), the confirmation as the scheme asks, the end of the program, the euro
// rate asked once a day, and a scheme that cannot be read.
#include "OdczytPdf.h"
#include "SchematTestowy.h"

#include "printing/UstawieniaDrukarek.h"

#include <QDir>
#include <QFile>
#include <QTest>

using Slowa = QSet<QString>;

class TestWykonaniaSchematu : public QObject {
    Q_OBJECT
private slots:
    void kroki_data();
    void kroki();
    void kursEuroRazDziennie();
    void kursEuroBezZapisuOpcji();
    void nieczytelnySchemat();
    void pozycjaStartowa_data();
    void pozycjaStartowa();
};

void TestWykonaniaSchematu::kroki_data()
{
    QTest::addColumn<int>("krok1");
    QTest::addColumn<int>("krok2");
    QTest::addColumn<bool>("potwierdz");
    QTest::addColumn<int>("kroj");       // the picker's answer when the scheme asks: 0 cancels, -1 not asked
    QTest::addColumn<int>("dokumenty");  // 0 cancelled, 1 receipt 7 changed only, 2 receipt 7 all with quantities
    QTest::addColumn<QStringList>("tabela"); // "name x labels" after the run
    QTest::addColumn<QList<Slowa>>("wydruki"); // the products of each PDF
    QTest::addColumn<int>("potwierdzen");
    QTest::addColumn<bool>("koniec");
    QTest::addColumn<QString>("wierszKroku2");
    QTest::addColumn<bool>("brakCenowek"); // the print found no label and the operator is told

    const QStringList zmienione = {"Mleko x1", "Ser x1", "Chleb x1"};
    QTest::newRow("nie pobieraj, wydrukuj") << 1 << 1 << true << -1 << 0 << QStringList() << QList<Slowa>() << 0
                                            << true << "Krok-2...DrukujeAuto" << true;
    QTest::newRow("zmienione, wydrukuj krojami grup z potwierdzeniem")
        << 2 << 1 << true << -1 << 0 << zmienione << QList<Slowa>{{"Mleko", "Ser"}, {"Chleb"}} << 2 << true
        << "Krok-2...DrukujeAuto" << false;
    QTest::newRow("zmienione, wydrukuj bez potwierdzenia")
        << 2 << 1 << false << -1 << 0 << zmienione << QList<Slowa>{{"Mleko", "Ser"}, {"Chleb"}} << 0 << true
        << "Krok-2...DrukujeAuto" << false;
    QTest::newRow("zmienione, krój wybrany") << 2 << 1 << true << 2 << 0 << zmienione
                                             << QList<Slowa>{{"Mleko", "Ser", "Chleb"}} << 1 << true
                                             << "Krok-2...DrukujeNr:2" << false;
    QTest::newRow("zmienione, wybór kroju anulowany")
        << 2 << 1 << true << 0 << 0 << zmienione << QList<Slowa>() << 0 << true << "Krok-2...Stop-schemat" << false;
    QTest::newRow("zmienione, okno standardowe") << 2 << 2 << true << -1 << 0 << zmienione << QList<Slowa>() << 0
                                                 << false << "Krok-2...OknoStandard" << false;
    QTest::newRow("dokument: zmienione") << 3 << 2 << true << -1 << 1 << QStringList{"Ser x1"} << QList<Slowa>()
                                         << 0 << false << "Krok-2...OknoStandard" << false;
    QTest::newRow("dokument: wszystkie, ilości z dokumentu, wydrukuj")
        << 3 << 1 << false << -1 << 2 << QStringList{"Ser x12", "Kajzerka x5"}
        << QList<Slowa>{{"Ser"}, {"Kajzerka"}} << 0 << true << "Krok-2...DrukujeAuto" << false;
    QTest::newRow("wybór dokumentów anulowany kończy program")
        << 3 << 2 << true << -1 << 0 << QStringList() << QList<Slowa>() << 0 << true << "Krok-2...OknoStandard"
        << false;
    QTest::newRow("kroki spoza zakresu") << 7 << 9 << true << -1 << 0 << QStringList() << QList<Slowa>() << 0
                                         << false << "Krok-2...Stop-schemat" << false;
}

void TestWykonaniaSchematu::kroki()
{
    QFETCH(int, krok1);
    QFETCH(int, krok2);
    QFETCH(bool, potwierdz);
    QFETCH(int, kroj);
    QFETCH(int, dokumenty);
    QFETCH(QStringList, tabela);
    QFETCH(QList<Slowa>, wydruki);
    QFETCH(int, potwierdzen);
    QFETCH(bool, koniec);
    QFETCH(QString, wierszKroku2);
    QFETCH(bool, brakCenowek);
    SklepSchematu s;
    QVERIFY2(s.Przygotuj(), qPrintable(s.sklep.Blad()));
    TSchemat schemat;
    schemat.Krok1 = TKrok1(krok1);
    schemat.Krok2 = TKrok2(krok2);
    schemat.Potwierdz = potwierdz;
    schemat.PytajOKroj = kroj >= 0;
    s.ZapiszSchemat(QStringLiteral("Dzienny"), schemat);
    OknaSchematuTestowe okna;
    if (kroj > 0)
        okna.kroj = kroj;
    if (dokumenty > 0)
        okna.dokumenty = WyborDokumentow{.klucze = {7}, .tylkoZmienione = dokumenty == 1, .zDokumentu = dokumenty == 2};
    // A product left from before the run: the run starts on an empty table.
    tPLU stary;
    stary.Nazwa = QStringLiteral("Stary");
    stary.IloscDoDruku = 1;
    s.program().BazaPLU.Dodaj(stary);

    s.Wykonaj(QStringLiteral("Dzienny"), okna);

    const TBazaPLU& plu = s.program().BazaPLU;
    QStringList wTabeli;
    for (int i = 1; i <= plu.LiczbaPLU; ++i)
        wTabeli << QStringLiteral("%1 x%2").arg(plu[i].Nazwa).arg(plu[i].IloscDoDruku);
    // The table's order is the shop's; what matters is which products and how many labels.
    wTabeli.sort();
    tabela.sort();
    QCOMPARE(wTabeli, tabela);
    QCOMPARE(s.SlowaWydrukow().size(), wydruki.size());
    const QSet<QString> wszystkie = {"Mleko", "Ser", "Chleb", "Kajzerka", "Stary"};
    for (int i = 0; i < wydruki.size(); ++i)
        QCOMPARE(s.SlowaWydrukow()[i] & wszystkie, wydruki[i]);
    int pytan = 0;
    for (const QString& tekst : s.t().komunikaty.Teksty())
        pytan += tekst.startsWith(QStringLiteral("Zapisać do pliku PDF ")); // the run prints on "Plik PDF"
    QCOMPARE(pytan, potwierdzen);
    QCOMPARE(s.t().komunikaty.Teksty().contains(QStringLiteral("Brak cenówek do wydrukowania.")), brakCenowek);
    QCOMPARE(s.t().komunikaty.pokazane.size(), potwierdzen + brakCenowek); // and no other box
    QCOMPARE(s.program().KoniecPoSchemacie, koniec);
    QCOMPARE(okna.pytaniaOKroj, kroj >= 0 && krok2 == 1 ? QList<int>{1} : QList<int>());
    QCOMPARE(okna.pytanODokumenty, krok1 == 3 ? 1 : 0);
    QCOMPARE(okna.odswiezen, 1);
    QCOMPARE(okna.statusy, QStringList({"Wczytywanie danych...", "Wczytywanie danych... zakończone!",
                                        "Oznaczanie towarów do wydruku..."}));
    const QStringList dziennik = s.t().Dziennik();
    QCOMPARE(dziennik.first(), QStringLiteral("Start-Schemat"));
    QVERIFY2(dziennik.contains(wierszKroku2), qPrintable(dziennik.join(u'\n')));
    QCOMPARE(dziennik.last(), wierszKroku2.endsWith(u"Stop-schemat") ? wierszKroku2 : QStringLiteral("Stop-schemat"));
    if (krok1 == 2)
        QVERIFY(dziennik.contains(QStringLiteral("Krok-1...Tylko nowe")));
    if (krok1 == 1)
        QVERIFY(dziennik.contains(QStringLiteral("Krok-1...Wszystkie")));
}

namespace {

// Euro prices with yesterday's rate 4,3 and the scheme "Euro", which loads nothing and opens
// the standard window.
void PrzygotujSchematEuro(SklepSchematu& s, QDate dzis)
{
    s.program().Opcje.Cena3WEuro = true;
    s.program().Opcje.KursEuro = 4.3;
    s.program().Opcje.DataKursuEuro = DzienOpcji(dzis.addDays(-1));
    TSchemat schemat;
    schemat.Krok1 = TKrok1::NiePobieraj;
    schemat.Krok2 = TKrok2::OknoStandardowe;
    s.ZapiszSchemat(QStringLiteral("Euro"), schemat);
}

} // namespace

// The rate is asked on the first run of a day and written with its day, so the next run of the
// day (a new program reading Opcje.cfg) does not ask; the next day asks again; a cancelled
// question changes nothing.
void TestWykonaniaSchematu::kursEuroRazDziennie()
{
    SklepSchematu s;
    QVERIFY2(s.Przygotuj(), qPrintable(s.sklep.Blad()));
    const QDate dzis(2024, 11, 20);
    PrzygotujSchematEuro(s, dzis);
    QVERIFY(ZapiszOpcje(s.program().srodowisko, s.program().Opcje));

    const auto uruchom = [&](QDate dzien, std::optional<double> odpowiedz) {
        s.program().OpcjeWczytane = CzytajOpcje(s.program().srodowisko, s.program().Opcje);
        OknaSchematuTestowe okna;
        okna.kurs = odpowiedz;
        s.Wykonaj(QStringLiteral("Euro"), okna, dzien);
        return okna.pytaniaOKurs;
    };
    QCOMPARE(uruchom(dzis, 4.35), QList<double>{4.3});
    TOpcje zapisane = TOpcje::ZBajtow(s.t().Czytaj(QStringLiteral("Opcje.cfg")));
    QCOMPARE(zapisane.KursEuro, 4.35);
    QCOMPARE(zapisane.DataKursuEuro, 45616.0); // 20 November 2024
    QCOMPARE(uruchom(dzis, 9.99), QList<double>());
    QCOMPARE(uruchom(dzis.addDays(1), std::nullopt), QList<double>{4.35});
    zapisane = TOpcje::ZBajtow(s.t().Czytaj(QStringLiteral("Opcje.cfg")));
    QCOMPARE(zapisane.KursEuro, 4.35);
    QCOMPARE(zapisane.DataKursuEuro, 45616.0);

    // Without the euro price the rate is never asked.
    s.program().Opcje.Cena3WEuro = false;
    QVERIFY(!PotrzebnyKursEuro(s.program().Opcje, dzis.addDays(5)));
}

// A rate that cannot be written to Opcje.cfg is told; the run goes on with it.
void TestWykonaniaSchematu::kursEuroBezZapisuOpcji()
{
    SklepSchematu s;
    QVERIFY2(s.Przygotuj(), qPrintable(s.sklep.Blad()));
    const QDate dzis(2024, 11, 20);
    PrzygotujSchematEuro(s, dzis);
    const QString opcje = s.t().Sciezka(QStringLiteral("Opcje.cfg"));
    QFile::remove(opcje);
    QVERIFY(QDir().mkpath(opcje + QStringLiteral("/w")));
    OknaSchematuTestowe okna;
    okna.kurs = 4.35;
    s.Wykonaj(QStringLiteral("Euro"), okna, dzis);
    QCOMPARE(s.program().Opcje.KursEuro, 4.35);
    QCOMPARE(s.t().komunikaty.Teksty(),
             QStringList{QStringLiteral("Podczas zapisu do pliku:\r\n%1\r\nwystąpił następujący błąd:\r\n5-Zabroniony "
                                        "dostęp do pliku\r\nOpcje obowiązują do końca pracy programu, ale nie zostały "
                                        "zapisane.")
                             .arg(QDir::toNativeSeparators(opcje))});
    QVERIFY(s.t().Dziennik().contains(QStringLiteral("ZapiszOpcje-Krok-2...OknoStandard")));
}

// An unreadable scheme does nothing: the table stays, the program goes on normally.
void TestWykonaniaSchematu::nieczytelnySchemat()
{
    SklepSchematu s;
    QVERIFY2(s.Przygotuj(), qPrintable(s.sklep.Blad()));
    s.t().Zapisz(QStringLiteral("Krotki.shm"), QByteArray(100, '\x02'));
    tPLU stary;
    stary.Nazwa = QStringLiteral("Stary");
    s.program().BazaPLU.Dodaj(stary);
    OknaSchematuTestowe okna;
    s.Wykonaj(QStringLiteral("Krotki"), okna);
    QCOMPARE(s.program().BazaPLU.LiczbaPLU, 1);
    QVERIFY(!s.program().KoniecPoSchemacie);
    QVERIFY(okna.statusy.isEmpty());
    QCOMPARE(s.t().Dziennik(), QStringList({"Start-Schemat", "Czytajschemat", "Stop-schemat"}));

    s.Wykonaj(QStringLiteral("Brak"), okna);
    QCOMPARE(s.t().komunikaty.Teksty(),
             QStringList{"W trakcie odczytu pliku schematu nastąpił błąd (#2). Wykonanie schematu jest niemożliwe."});
    QCOMPARE(s.program().BazaPLU.LiczbaPLU, 1);
}

void TestWykonaniaSchematu::pozycjaStartowa_data()
{
    QTest::addColumn<bool>("odNastepnejWolnej"); // set for the scheme in Drukarki.ini
    QTest::addColumn<int>("wiersz");             // of the sheet where the first label lands (from 0)
    QTest::newRow("od pierwszej etykiety") << false << 0;
    QTest::newRow("od następnej wolnej") << true << 2;
}

// A scheme set to start at the next free label continues the sheet where the last job on the
// printer with that layout ended (label 5 of 2 x 7: the third row); otherwise at label 1.
void TestWykonaniaSchematu::pozycjaStartowa()
{
    QFETCH(bool, odNastepnejWolnej);
    QFETCH(int, wiersz);
    SklepSchematu s;
    QVERIFY2(s.Przygotuj(), qPrintable(s.sklep.Blad()));
    TSchemat schemat;
    schemat.Krok1 = TKrok1::PobierzZmienione;
    schemat.Krok2 = TKrok2::Wydrukuj;
    schemat.Potwierdz = false;
    schemat.PytajOKroj = true;
    s.ZapiszSchemat(QStringLiteral("Dzienny"), schemat);
    UstawieniaDrukarek ustawienia(s.program().srodowisko.katalog);
    QVERIFY(ustawienia.ZapiszNastepnaWolna(NazwaPlikuPdf, 1, 5));
    QVERIFY(ustawienia.ZapiszOdNastepnejWolnej(QStringLiteral("Dzienny"), odNastepnejWolnej));
    OknaSchematuTestowe okna;
    okna.kroj = 1;
    s.Wykonaj(QStringLiteral("Dzienny"), okna);
    QCOMPARE(s.raport->PlikiPdf().size(), 1);
    double gora = 1e9;
    for (const auto& [slowo, ramka] : SlowaStrony(s.raport->PlikiPdf().first(), 1))
        if (slowo == u"Mleko" || slowo == u"Ser" || slowo == u"Chleb")
            gora = qMin(gora, ramka.top());
    const TKrojCenowki& kroj = s.program().BazaKrojow.Kroj(1);
    QVERIFY2(gora >= NaPunkty(kroj.margGorny + wiersz * kroj.wysEtykiety)
                 && gora < NaPunkty(kroj.margGorny + (wiersz + 1) * kroj.wysEtykiety),
             qPrintable(QString::number(gora)));
}

QTEST_MAIN(TestWykonaniaSchematu)
#include "tst_WykonanieSchematu.moc"
