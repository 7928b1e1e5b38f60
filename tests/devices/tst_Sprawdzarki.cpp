// The price checkers: Konfig.txt, the prepared files with their names in code page 852 and
// prices in grosze, the slots given up, Raport.txt, and whole transmissions run through stand-in
// tools written into the program directory, which leave the report a real tool would.
#include "MalyDysk.h"
#include "SprawdzarkiTestowe.h"

#include <QDir>
#include <QTest>

using namespace Sprawdzarki;

class TestSprawdzarek : public QObject {
    Q_OBJECT
private slots:
    void konfig_data();
    void konfig();
    void nazwaICena();
    void przygotowanie();
    void reset();
    void przygotowaniePelnyDysk();
    void dziennikTransmisjiPelnyDysk();
    void raport_data();
    void raport();
    void transmisja_data();
    void transmisja();
    void staryRaportNieDoUsuniecia();
    void brakNarzedzia();
    void bezTowarow();
};

void TestSprawdzarek::konfig_data()
{
    QTest::addColumn<QString>("linia");
    QTest::addColumn<int>("numer");
    QTest::addColumn<int>("predkosc");
    QTest::addColumn<int>("miejsc");
    QTest::newRow("pełna") << "$3\tCOM2:19200:N\t1\t2\t3\t4\t5\t6\t750" << 3 << 19200 << 750;
    QTest::newRow("więcej tabulatorów") << "$3\tCOM2:19200:\t1\t2\t3\t4\t5\t6\t640\t9\t9" << 3 << 19200 << 640;
    QTest::newRow("mniej niż 7 tabulatorów") << "$3\tCOM2:19200:\t1\t2" << 3 << 19200 << 0;
    QTest::newRow("numer nie liczbą") << "$x\tCOM1:9600:" << 1 << 9600 << 0;
    QTest::newRow("prędkość nie liczbą") << "$4\tCOM1:szybko:\t\t\t\t\t\t\t\t12" << 4 << 9600 << 0;
    QTest::newRow("bez COM") << "$5\tLPT1\t1\t2\t3\t4\t5\t6\t99" << 5 << 9600 << 99;
    QTest::newRow("pusta") << "" << 1 << 9600 << 0;
    // A slot's number is a register entry's NumerSprawdzarki (0..65535): a damaged count would
    // have a reset write hundreds of millions of lines.
    QTest::newRow("miejsc ponad numery rejestru") << "$3\tCOM2:19200:N\t1\t2\t3\t4\t5\t6\t754123457" << 3 << 19200
                                                  << 65535;
    QTest::newRow("miejsc ujemnie") << "$3\tCOM2:19200:N\t1\t2\t3\t4\t5\t6\t-20" << 3 << 19200 << 0;
}

void TestSprawdzarek::konfig()
{
    QFETCH(QString, linia);
    QFETCH(int, numer);
    QFETCH(int, predkosc);
    QFETCH(int, miejsc);
    const TSprawdzarka s = CzytajKonfigSprawdzarki(linia);
    QCOMPARE(QList<int>({s.Numer, s.Predkosc, s.LiczbaMiejsc}), QList<int>({numer, predkosc, miejsc}));
}

// "Żółta łódź": 20 bytes, the Polish letters in 852, the rest as it was, blanks after.
void TestSprawdzarek::nazwaICena()
{
    QCOMPARE(NazwaDoSprawdzarki(QStringLiteral("Żółta łódź")).toHex(' '),
             QByteArray("bd a2 88 74 61 20 88 a2 64 ab 20 20 20 20 20 20 20 20 20 20"));
    QCOMPARE(NazwaDoSprawdzarki(QStringLiteral("Mleko UHT 3,2% Łaciate 1 l")), QByteArray("Mleko UHT 3,2% \x9d" "acia"));
    tPLU p = Produkt(QStringLiteral("Ser"), 12.34, 1, 77);
    p.KodPaskowy = QStringLiteral("5900001234567");
    QCOMPARE(LiniaTowaru(p), QByteArray("$77\tSer                 \t1\t5900001234567\t1234"));
    p.Cena1 = 0.125; // grosze rounded halves to even
    QVERIFY(LiniaTowaru(p).endsWith("\t12"));
}

// The marked products and the slots of products gone from the shop, appended to what an unsent
// preparation left; the slots are given up at once.
void TestSprawdzarek::przygotowanie()
{
    Stanowisko s;
    TBazaPLU& tabela = s.t.program->BazaPLU;
    tabela.Dodaj(Produkt(QStringLiteral("A"), 1.5, 1, 11));
    tabela.Dodaj(Produkt(QStringLiteral("B"), 2.5, 0, 12));
    TBazaRejestru& rejestr = s.t.program->BazaRejestru;
    (void)rejestr.DodajDoRejestru(QStringLiteral("stary"), 1.0);
    (void)rejestr.DodajDoRejestru(QStringLiteral("uzyty"), 1.0);
    rejestr[1].NumerSprawdzarki = 33;
    rejestr[2].NumerSprawdzarki = 44;
    rejestr[rejestr.SzukajWRejestrze(QStringLiteral("uzyty"))].Uzyty = true;
    TransmisjaSprawdzarek transmisja = s.Transmisja();
    QVERIFY(transmisja.PrzygotujSprawdzarki());
    const QByteArray towary = "#1\r\n#\r\n#\r\n$11\tA                   \t1\t5900000000011\t150\r\n";
    QCOMPARE(s.Czytaj(QStringLiteral("TowOut1.txt")), towary);
    QCOMPARE(s.Czytaj(QStringLiteral("TowKas2.txt")), QByteArray("#2\r\n#\r\n#\r\n$33\r\n"));
    QCOMPARE(rejestr[rejestr.SzukajWRejestrze(QStringLiteral("stary"))].NumerSprawdzarki, 0);
    QCOMPARE(rejestr[rejestr.SzukajWRejestrze(QStringLiteral("uzyty"))].NumerSprawdzarki, 44);
    // Not sent yet: the next preparation adds to the same files.
    QVERIFY(transmisja.PrzygotujSprawdzarki());
    QCOMPARE(s.Czytaj(QStringLiteral("TowOut1.txt")), towary + "$11\tA                   \t1\t5900000000011\t150\r\n");
    QCOMPARE(PoliczPozycje(s.t.srodowisko(), s.Plik(QStringLiteral("TowOut1.txt"))), 2);
    QCOMPARE(s.Czytaj(QStringLiteral("TowKas2.txt")), QByteArray("#2\r\n#\r\n#\r\n$33\r\n"));
}

// A checker of 500 slots reset: every slot cleared, every product loaded, marked or not.
void TestSprawdzarek::reset()
{
    Stanowisko s;
    s.t.program->BazaPLU.Dodaj(Produkt(QStringLiteral("A"), 1, 0, 1));
    s.t.program->BazaPLU.Dodaj(Produkt(QStringLiteral("B"), 2, 3, 2));
    s.t.Zapisz(QStringLiteral("sys600/TowOut1.txt"), "#1\r\n#\r\n#\r\n$9\tstare\r\n");
    TransmisjaSprawdzarek transmisja = s.Transmisja();
    QVERIFY(transmisja.WczytajKonfig());
    QCOMPARE(transmisja.NumerySprawdzarek(), QStringList({"1", "2"}));
    QCOMPARE(transmisja.PrzygotujReset(0), 1);
    const QList<QByteArray> kasowanie = s.Czytaj(QStringLiteral("TowKas1.txt")).split('\n');
    QCOMPARE(kasowanie.size(), 3 + 500 + 1);
    QCOMPARE(kasowanie[3], QByteArray("$1\r"));
    QCOMPARE(kasowanie[502], QByteArray("$500\r"));
    QCOMPARE(PoliczPozycje(s.t.srodowisko(), s.Plik(QStringLiteral("TowOut1.txt"))), 2);
}

// A disk that takes 200 bytes of a file: the prepared file keeps its lines whole, without a
// half line that the tool would send, and box 20 says the disk is full.
void TestSprawdzarek::przygotowaniePelnyDysk()
{
    Stanowisko s;
    const QByteArray stary = "#1\r\n#\r\n#\r\n$9\tstare\r\n";
    s.t.Zapisz(QStringLiteral("sys600/TowOut1.txt"), stary);
    for (int i = 1; i <= 10; ++i)
        s.t.program->BazaPLU.Dodaj(Produkt(QStringLiteral("Towar %1").arg(i), 1.5, 1, i));
    int linii = -1;
    {
        const MalyDysk dysk(200);
        linii = PrzygotujTowOut(s.t.srodowisko(), 1, false, s.t.program->BazaPLU);
    }
    QCOMPARE(linii, 0);
    QCOMPARE(s.Czytaj(QStringLiteral("TowOut1.txt")), stary);
    QCOMPARE(s.t.komunikaty.Teksty(),
             QStringList{QStringLiteral("(20).Podczas czytania z pliku:\r\n%1\r\nwystąpił następujący błąd:\r\n39-Dysk "
                                        "jest pełny")
                             .arg(QDir::toNativeSeparators(s.Plik(QStringLiteral("TowOut1.txt"))))});
}

// A transmission log that the disk cannot take: box 21 says so, the log keeps its earlier entries
// without half of a new one, and the sent file stays to be sent again.
void TestSprawdzarek::dziennikTransmisjiPelnyDysk()
{
    Stanowisko s;
    const QByteArray log = "#1\r\n#\r\n#\r\n$9\tstare\r\n" + QByteArray(100, '=') + "\r\n";
    s.t.Zapisz(QStringLiteral("sys600/Log.txt"), log);
    s.t.Zapisz(QStringLiteral("sys600/Raport.txt"), "#Raport\r\n#0\tOK\r\n");
    s.t.Zapisz(QStringLiteral("sys600/TowOut1.txt"), "#1\r\n#\r\n#\r\n$1\tTowar 1\r\n");
    {
        const MalyDysk dysk(200);
        ZapiszDziennikTransmisji(s.t.srodowisko(), QStringLiteral("ZapisLogTransmSprElzab"), QStringLiteral("Log.txt"),
                                 s.Plik(QStringLiteral("TowOut1.txt")));
    }
    QCOMPARE(s.Czytaj(QStringLiteral("Log.txt")), log);
    QVERIFY(QFile::exists(s.Plik(QStringLiteral("TowOut1.txt"))));
    QCOMPARE(s.t.komunikaty.Teksty(),
             QStringList{QStringLiteral("(21).Podczas czytania z pliku:\r\n%1\r\nwystąpił następujący błąd:\r\n39-Dysk "
                                        "jest pełny")
                             .arg(QDir::toNativeSeparators(s.Plik(QStringLiteral("Log.txt"))))});
    QVERIFY(!s.t.Dziennik().join(u'|').contains(QStringLiteral("ZapisLogTransmSprElzab-OK")));
}

void TestSprawdzarek::raport_data()
{
    QTest::addColumn<QByteArray>("tresc");
    QTest::addColumn<int>("kod");
    QTest::addColumn<QString>("opis");
    QTest::newRow("sukces") << QByteArray("naglowek\r\n#0\tOK\r\n") << 0 << "OK";
    QTest::newRow("błąd") << QByteArray("naglowek\r\n#3\tBrak odpowiedzi\r\n") << 3 << "Brak odpowiedzi";
    QTest::newRow("kod nie liczbą") << QByteArray("naglowek\r\n#x\tco\x9c\r\n") << -1 << "coś"; // Windows-1250
    QTest::newRow("bez drugiej linii") << QByteArray("naglowek\r\n") << -1 << "";
}

void TestSprawdzarek::raport()
{
    QFETCH(QByteArray, tresc);
    QFETCH(int, kod);
    QFETCH(QString, opis);
    Stanowisko s;
    s.t.Zapisz(QStringLiteral("sys600/Raport.txt"), tresc);
    const std::optional<TRaportSprawdzarki> raport = CzytajRaport(s.t.srodowisko());
    QVERIFY(raport);
    QCOMPARE(raport->kod, kod);
    QCOMPARE(raport->opis, opis);
}

void TestSprawdzarek::transmisja_data()
{
    QTest::addColumn<bool>("raport"); // the tool leaves a report of its own
    QTest::addColumn<int>("kodRaportu");
    QTest::addColumn<int>("kodWyjscia");
    QTest::addColumn<bool>("udana");
    QTest::addColumn<QString>("opis");
    const QString opis = QStringLiteral("Wynik zsTowar");
    QTest::newRow("sprawdzarki przyjęły") << true << 0 << 0 << true << opis;
    QTest::newRow("sprawdzarka odmówiła") << true << 3 << 0 << false << opis;
    QTest::newRow("odmówiła i kod wyjścia") << true << 3 << 4 << false << opis;
    QTest::newRow("raport 0, kod wyjścia 3")
        << true << 0 << 3 << false << "Program zsTowar.exe zakończył pracę z kodem błędu 3";
    QTest::newRow("kod wyjścia 3, bez raportu")
        << false << 0 << 3 << false << "Program zsTowar.exe zakończył pracę z kodem błędu 3";
    QTest::newRow("kod wyjścia 0, bez raportu") << false << 0 << 0 << false << "Błąd nie opisany";
    QTest::newRow("narzędzie zabite, bez raportu")
        << false << 0 << int(Stanowisko::Zabity) << false << "Program zsTowar.exe zakończył pracę nieprawidłowo";
}

// Every checker cleared, then loaded: each tool started in SYS600 with the full path of its file.
// Only a tool that ends with 0 and leaves a report of its own saying 0 succeeds: yesterday's
// report, left from a successful run, never passes for today's. A success logs the file and the
// report and deletes the file; a failure is shown and keeps the file for next time.
void TestSprawdzarek::transmisja()
{
    QFETCH(bool, raport);
    QFETCH(int, kodRaportu);
    QFETCH(int, kodWyjscia);
    QFETCH(bool, udana);
    QFETCH(QString, opis);
    Stanowisko s;
    s.t.Zapisz(QStringLiteral("sys600/Raport.txt"), "#Raport\r\n#0\tOK\r\n"); // yesterday's
    s.Narzedzie(QStringLiteral("KSTowar"), 0, QStringLiteral("Skasowano"));
    s.Narzedzie(QStringLiteral("zsTowar"), raport ? std::optional(kodRaportu) : std::nullopt,
                QStringLiteral("Wynik zsTowar"), kodWyjscia);
    s.t.program->BazaPLU.Dodaj(Produkt(QStringLiteral("A"), 1.5, 1, 11));
    TransmisjaSprawdzarek transmisja = s.Transmisja();
    QVERIFY(transmisja.PrzygotujSprawdzarki());
    QCOMPARE(transmisja.TransmisjaNaSprawdzarki(), udana);
    const QString wynik = udana ? QStringLiteral("OK") : QStringLiteral("Błąd");
    QCOMPARE(s.widok.kroki, QStringList({"Kasowanie ze sprawdzarki nr : 1 - #1#OK#2#Brak towarów do wysłania",
                                         "Transmisja na sprawdzarkę nr : 1 - #1#" + wynik + "#2#" + opis,
                                         "Kasowanie ze sprawdzarki nr : 2 - #1#OK#2#Brak towarów do wysłania",
                                         "Transmisja na sprawdzarkę nr : 2 - #1#" + wynik + "#2#" + opis}));
    // While the step ended, the window said how.
    QCOMPARE(s.widok.stany[s.widok.stany.size() - 2].koniec, udana ? QStringLiteral("OK") : QStringLiteral("Błąd!"));
    const QString sys600 = QDir(s.Plik(QString())).canonicalPath();
    QCOMPARE(QString::fromUtf8(s.Czytaj(QStringLiteral("wywolania.txt"))).trimmed().split(u'\n'),
             QStringList({sys600 + " " + s.Plik(QStringLiteral("TowOut1.txt")),
                          sys600 + " " + s.Plik(QStringLiteral("TowOut2.txt"))}));
    QCOMPARE(QFile::exists(s.Plik(QStringLiteral("TowOut1.txt"))), !udana);
    const QString dziennik = s.t.Dziennik().join(u'|');
    if (udana) {
        const QByteArray log = s.Czytaj(QStringLiteral("Log.txt"));
        QVERIFY(log.startsWith("#1\r\n#\r\n#\r\n$11\tA"));
        QVERIFY(log.contains("#Raport\r\n#0\tWynik zsTowar\r\n" + QByteArray(100, '=') + "\r\n"));
        QVERIFY(dziennik.contains(QStringLiteral("ZapisLogTransmSprElzabZapisLogTransmSprElzab-OK")));
    } else {
        QVERIFY(!QFile::exists(s.Plik(QStringLiteral("Log.txt"))));
        QVERIFY2(!dziennik.contains(QStringLiteral("ZapisLogTransmSprElzab")), qPrintable(dziennik));
    }
    // A tool that left no report: box 24 for each checker, naming the file.
    QStringList bledy;
    for (const QString& tekst : s.t.komunikaty.Teksty())
        bledy << tekst.left(tekst.indexOf(u'\n'));
    QCOMPARE(bledy, raport ? QStringList() : QStringList(2, QStringLiteral("(24).Podczas czytania z pliku:\r")));
    // The counts of the last step stay to be read, the rest of the display is emptied.
    QCOMPARE(transmisja.Stan().koniecOpis, opis);
    QVERIFY(transmisja.Stan().ilosc.isEmpty() && transmisja.Stan().koniec.isEmpty());
}

// A report of an earlier run that cannot be removed (here a folder of its name): the tool is not
// started, since what it would report could not be told from what was there.
void TestSprawdzarek::staryRaportNieDoUsuniecia()
{
    Stanowisko s;
    QVERIFY(QDir().mkpath(s.Plik(QStringLiteral("Raport.txt/x"))));
    s.Narzedzie(QStringLiteral("zsTowar"), 0, QStringLiteral("OK"));
    s.t.program->BazaPLU.Dodaj(Produkt(QStringLiteral("A"), 1.5, 1, 11));
    TransmisjaSprawdzarek transmisja = s.Transmisja();
    QVERIFY(transmisja.PrzygotujSprawdzarki());
    QVERIFY(!transmisja.TransmisjaNaSprawdzarki());
    QCOMPARE(s.widok.kroki[1],
             QStringLiteral("Transmisja na sprawdzarkę nr : 1 - #1#Błąd#2#Nie można usunąć starego pliku Raport.txt"));
    QVERIFY(!QFile::exists(s.Plik(QStringLiteral("wywolania.txt"))));
    QVERIFY(QFile::exists(s.Plik(QStringLiteral("TowOut1.txt"))));
}

void TestSprawdzarek::brakNarzedzia()
{
    Stanowisko s;
    s.t.program->BazaPLU.Dodaj(Produkt(QStringLiteral("A"), 1.5, 1, 11));
    TransmisjaSprawdzarek transmisja = s.Transmisja();
    QVERIFY(transmisja.PrzygotujSprawdzarki());
    QVERIFY(!transmisja.TransmisjaNaSprawdzarki());
    QCOMPARE(s.widok.kroki[1], QStringLiteral("Transmisja na sprawdzarkę nr : 1 - #1#Błąd#2#Bląd wywolania programu zsTowar.exe"));
    QVERIFY(QFile::exists(s.Plik(QStringLiteral("TowOut1.txt"))));
}

// Nothing marked and nothing gone: both files hold only their headers, no tool runs.
void TestSprawdzarek::bezTowarow()
{
    Stanowisko s;
    TransmisjaSprawdzarek transmisja = s.Transmisja();
    QVERIFY(transmisja.PrzygotujSprawdzarki());
    QCOMPARE(s.Czytaj(QStringLiteral("TowOut1.txt")), QByteArray("#1\r\n#\r\n#\r\n"));
    QVERIFY(transmisja.TransmisjaNaSprawdzarki());
    for (const QString& krok : std::as_const(s.widok.kroki))
        QVERIFY2(krok.endsWith(QStringLiteral("#1#OK#2#Brak towarów do wysłania")), qPrintable(krok));
    QVERIFY(!QFile::exists(s.Plik(QStringLiteral("wywolania.txt"))));
}

QTEST_GUILESS_MAIN(TestSprawdzarek)
#include "tst_Sprawdzarki.moc"
