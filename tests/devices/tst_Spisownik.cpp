// The collector read-out: the tool's arguments and run (a stand-in tool written into the program
// directory), the lines of Odczytane.txt, and the walk that adds the known codes and reports the
// unknown ones between their neighbours.
#include "ProgramTestowy.h"

#include "core/TOpcje.h"
#include "devices/OdczytSpisownika.h"

#include <QDir>
#include <QTest>

using namespace Spisownik;

namespace {

// A line of 42 characters with the code at 18-30 and the quantity at 32-36.
QString Linia(const QString& kod, const QString& ilosc)
{
    // Trace for Linia("5901", "2"): 17 'x', then "5901" padded to 13, a blank, "    2", then 6
    // 'y', giving 17+13+1+5+6 = 42 characters. The padding never truncates, so a longer code or
    // quantity would lengthen the line.
    return QStringLiteral("%1%2 %3%4").arg(QString(17, u'x'), kod.leftJustified(13), ilosc.rightJustified(5), QString(6, u'y'));
}

TPozycjaOdczytu Pozycja(const QString& kod, int ilosc, const QString& nazwa = {})
{
    // The code is padded to 13, as the walk keeps it. Leaving nazwa empty stands for a code the
    // shop does not know.
    return {kod.leftJustified(13), ilosc, nazwa};
}

// The shop knows the codes that start with "590"; what was added is kept.
struct Sklep {
    QList<std::pair<QString, int>> dodane;
    // The walk passes the code as read, still padded, so it is trimmed before being stored and
    // named. Returning nullopt marks the code unknown and sends it to the report. A name returned
    // here appears beside the code in the report rows.
    std::optional<QString> operator()(const QString& kod, int ilosc)
    {
        if (!kod.startsWith(QStringLiteral("590")))
            return std::nullopt;
        dodane.append({kod.trimmed(), ilosc});
        return QStringLiteral("Towar ") + kod.trimmed();
    }
};

} // namespace

class TestSpisownika : public QObject {
    Q_OBJECT
private slots:
    void argumenty_data();
    void argumenty();
    void linie_data();
    void linie();
    void raport_data();
    void raport();
    void iloscNieLiczba();
    void sterownik_data();
    void sterownik();
    void bladStartu_data();
    void bladStartu();
};

void TestSpisownika::argumenty_data()
{
    QTest::addColumn<int>("port");
    QTest::addColumn<int>("szybkosc");
    QTest::addColumn<int>("czas");
    QTest::addColumn<QStringList>("argumenty");
    // The port is stored from zero: 2 becomes -p3 and 19 becomes -p20. Speed 0 gives 115200 and 4
    // gives 9600, while 7 is outside the list and drops -b. Czas 0 drops -e, and any other value
    // is passed as it is.
    QTest::newRow("zwykłe") << 2 << 0 << 1 << QStringList{"-p3", "-b115200", "-e1", "Odczytane.txt"};
    QTest::newRow("9600 bez rozłączenia") << 0 << 4 << 0 << QStringList{"-p1", "-b9600", "Odczytane.txt"};
    QTest::newRow("szybkość spoza listy") << 19 << 7 << 100 << QStringList{"-p20", "-e100", "Odczytane.txt"};
}

void TestSpisownika::argumenty()
{
    QFETCH(int, port);
    QFETCH(int, szybkosc);
    QFETCH(int, czas);
    QFETCH(QStringList, argumenty);
    TOpcje o;
    o.SpisownikPort = port;
    o.SpisownikSzybkosc = szybkosc;
    o.SpisownikCzasZakoncz = czas;
    QCOMPARE(ArgumentySterownika(o), argumenty);
}

void TestSpisownika::linie_data()
{
    QTest::addColumn<QString>("linia");
    QTest::addColumn<bool>("czytana");
    QTest::addColumn<int>("ilosc");
    // A fractional quantity rounds half to even (12.5→12, 13.5→14). Leading zeros are accepted,
    // and 99999 is capped at 65535.
    QTest::newRow("12.5 do parzystej") << Linia("5901234567890", "12.5") << true << 12;
    QTest::newRow("13.5 do parzystej") << Linia("5901234567890", "13.5") << true << 14;
    QTest::newRow("zera na początku") << Linia("5901234567890", "00003") << true << 3;
    QTest::newRow("ponad 65535") << Linia("5901234567890", "99999") << true << 65535;
    // A line must be exactly 42 characters: both 41 and 43 are rejected.
    QTest::newRow("za krótka") << Linia("5901234567890", "1").left(41) << false << 0;
    QTest::newRow("za długa") << Linia("5901234567890", "1") + u' ' << false << 0;
}

void TestSpisownika::linie()
{
    QFETCH(QString, linia);
    QFETCH(bool, czytana);
    QFETCH(int, ilosc);
    const std::optional<LiniaOdczytu> wynik = CzytajLinie(linia);
    QCOMPARE(wynik.has_value(), czytana);
    if (czytana) {
        QCOMPARE(wynik->pozycja.kod, QStringLiteral("5901234567890"));
        QCOMPARE(wynik->pozycja.ilosc, ilosc);
    }
}

void TestSpisownika::raport_data()
{
    QTest::addColumn<QStringList>("plik");
    QTest::addColumn<QList<WierszRaportu>>("raport");
    QTest::addColumn<int>("dodanych");
    QTest::newRow("pusty") << QStringList{} << QList<WierszRaportu>{} << 0;
    QTest::newRow("wszystkie znane") << QStringList{Linia("5901", "2"), Linia("5902", "1")} << QList<WierszRaportu>{} << 2;
    // Each report row holds its number, the previous line, the unknown one and the next line. Rows
    // are numbered from 1 in the order the unknown codes appear. A neighbour is the adjacent read
    // line, known or not, and carries a name only when the shop knew it.
    QTest::newRow("jeden nieznany") << QStringList{Linia("ABC", "4")}
                                    << QList<WierszRaportu>{{1, {}, Pozycja("ABC", 4), {}}} << 0;
    QTest::newRow("nieznany między znanymi")
        << QStringList{Linia("5901", "2"), Linia("XYZ", "7"), Linia("5902", "1")}
        << QList<WierszRaportu>{{1, Pozycja("5901", 2, "Towar 5901"), Pozycja("XYZ", 7), Pozycja("5902", 1, "Towar 5902")}}
        << 2;
    QTest::newRow("dwa nieznane z rzędu")
        << QStringList{Linia("5901", "2"), Linia("AAA", "3"), Linia("BBB", "5")}
        << QList<WierszRaportu>{{1, Pozycja("5901", 2, "Towar 5901"), Pozycja("AAA", 3), Pozycja("BBB", 5)},
                                {2, Pozycja("AAA", 3), Pozycja("BBB", 5), {}}}
        << 1;
    // The short line is skipped as though absent, so AAA's previous neighbour is 5901.
    QTest::newRow("linia innej długości pominięta")
        << QStringList{Linia("5901", "2"), QStringLiteral("krotka"), Linia("AAA", "3")}
        << QList<WierszRaportu>{{1, Pozycja("5901", 2, "Towar 5901"), Pozycja("AAA", 3), {}}} << 1;
}

void TestSpisownika::raport()
{
    QFETCH(QStringList, plik);
    QFETCH(QList<WierszRaportu>, raport);
    QFETCH(int, dodanych);
    Sklep sklep;
    QList<int> postep;
    // std::ref lets the walk call this Sklep rather than a copy, so sklep.dodane records the
    // additions.
    const WynikAnalizy wynik = AnalizujOdczyt(plik, std::ref(sklep), [&](int nr, const QString&) { postep << nr; });
    QCOMPARE(wynik.raport, raport);
    QCOMPARE(int(sklep.dodane.size()), dodanych);
    QVERIFY(wynik.blad.isEmpty());
    // Progress is reported once per line, including a skipped line.
    QCOMPARE(postep.size(), plik.size());
}

// A quantity that is no number ends the walk with a message; what was added before stays.
void TestSpisownika::iloscNieLiczba()
{
    Sklep sklep;
    const WynikAnalizy wynik =
        AnalizujOdczyt({Linia("5901", "2"), Linia("5902", "x.y"), Linia("5903", "1")}, std::ref(sklep));
    QCOMPARE(sklep.dodane, (QList<std::pair<QString, int>>{{"5901", 2}}));
    // The line number counts from 1, and the quoted quantity keeps its padding to 5 characters.
    QCOMPARE(wynik.blad, QStringLiteral("Ilość w wierszu 2 pliku Odczytane.txt nie jest liczbą: \"  x.y\"."));
}

void TestSpisownika::sterownik_data()
{
    QTest::addColumn<int>("model");
    QTest::addColumn<bool>("awaryjny");
    // In the awaryjny row the call succeeds without running any tool. Model 1 fails after logging
    // only its first entry. A failing or missing tool returns false, and no "Zakonczono" entry is
    // logged.
    QTest::addColumn<int>("kodWyjscia"); // the stand-in's exit code; -1: no tool at all
    QTest::addColumn<bool>("czytac");
    QTest::addColumn<QString>("dziennik");
    QTest::newRow("odczyt udany") << 0 << false << 0 << true
                                  << "Odczyt Spisownik.Typ = 0, Kavlaro|WywSterownika: %1/Spisownik/KavlaroGui/download "
                                     "-p3 -b115200 -e1 Odczytane.txt|Zakonczono wywołanie sterownika wynik = 0";
    QTest::newRow("narzędzie zawiodło") << 0 << false << 3 << false
                                        << "Odczyt Spisownik.Typ = 0, Kavlaro|WywSterownika: %1/Spisownik/KavlaroGui/"
                                           "download -p3 -b115200 -e1 Odczytane.txt";
    QTest::newRow("brak narzędzia") << 0 << false << -1 << false
                                    << "Odczyt Spisownik.Typ = 0, Kavlaro|WywSterownika: %1/Spisownik/KavlaroGui/"
                                       "download -p3 -b115200 -e1 Odczytane.txt";
    QTest::newRow("awaryjny") << 0 << true << -1 << true
                              << "Odczyt Spisownik.Typ = 0, Kavlaro|Odczyt Spisownik. Awaryjny";
    QTest::newRow("model 1") << 1 << false << 0 << false << "Odczyt Spisownik.";
}

void TestSpisownika::sterownik()
{
    QFETCH(int, model);
    QFETCH(bool, awaryjny);
    QFETCH(int, kodWyjscia);
    QFETCH(bool, czytac);
    QFETCH(QString, dziennik);
    ProgramTestowy t;
    // The directory is created in lower case. The tool is still found and logged under the case on
    // disk, so the expected log is lowered to match.
    QVERIFY(QDir(t.katalog.path()).mkpath(QStringLiteral("spisownik/kavlarogui")));
    if (kodWyjscia >= 0) {
        // The shell script writes its arguments to argumenty.txt in its working directory and
        // exits with the given code. Reading that file from spisownik/kavlarogui shows the tool
        // runs there. ExeOwner is needed for the script to start.
        t.Zapisz(QStringLiteral("spisownik/kavlarogui/download"),
                 "#!/bin/sh\necho \"$*\" > argumenty.txt\nexit " + QByteArray::number(kodWyjscia) + "\n");
        QFile(t.Sciezka(QStringLiteral("spisownik/kavlarogui/download")))
            .setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    }
    TOpcje o;
    o.SpisownikModel = model;
    o.SpisownikAwaryjny = awaryjny;
    // Port 2 and czas 1 give -p3 and -e1, and the default speed gives -b115200.
    o.SpisownikPort = 2;
    o.SpisownikCzasZakoncz = 1;
    QCOMPARE(WywSterownika(t.srodowisko(), o, {}), czytac);
    // dziennik is a local copy from QFETCH, so replace changes it in place.
    QCOMPARE(t.Dziennik().join(u'|'), dziennik.replace(QStringLiteral("%1"), t.katalog.path()).replace(QStringLiteral("Spisownik/KavlaroGui"),
                                                                               QStringLiteral("spisownik/kavlarogui")));
    if (kodWyjscia >= 0 && model == 0 && !awaryjny)
        QCOMPARE(t.Czytaj(QStringLiteral("spisownik/kavlarogui/argumenty.txt")), QByteArray("-p3 -b115200 -e1 Odczytane.txt\n"));
}

void TestSpisownika::bladStartu_data()
{
    QTest::addColumn<bool>("katalog");    // Spisownik/KavlaroGui is there
    // Zapisz sets no execute permission, so the file exists but cannot be run.
    QTest::addColumn<bool>("program");    // download is there, not executable
    QTest::addColumn<QString>("przyczyna"); // %1: the program directory
    QTest::newRow("brak katalogu") << false << false
                                   << "Nie ma katalogu %1/Spisownik/KavlaroGui (komunikat systemu: chdir: ";
    QTest::newRow("brak programu") << true << false << "Nie ma pliku programu (komunikat systemu: ";
    QTest::newRow("nie do uruchomienia") << true << true << "Program nie dał się uruchomić (komunikat systemu: ";
}

// A tool that does not start: Polish words say why, around what the system said.
void TestSpisownika::bladStartu()
{
    QFETCH(bool, katalog);
    QFETCH(bool, program);
    QFETCH(QString, przyczyna);
    ProgramTestowy t;
    if (katalog)
        QVERIFY(QDir(t.katalog.path()).mkpath(QStringLiteral("Spisownik/KavlaroGui")));
    if (program)
        t.Zapisz(QStringLiteral("Spisownik/KavlaroGui/download"), "#!/bin/sh\nexit 0\n");
    QString blad;
    // Default options are used, and the reason comes back through the fourth argument.
    QVERIFY(!WywSterownika(t.srodowisko(), TOpcje(), {}, &blad));
    const QString poczatek = QStringLiteral("Nie można uruchomić programu spisownika:\r\n%1/Spisownik/KavlaroGui/download\r\n")
                             + przyczyna;
    QVERIFY2(blad.startsWith(poczatek.arg(t.katalog.path())), qPrintable(blad));
    // The system's wording varies, so only the fixed start and the closing ")." are checked.
    // Requiring more than two characters beyond the start means the system text is not empty.
    QVERIFY2(blad.endsWith(QStringLiteral(").")) && blad.size() > poczatek.arg(t.katalog.path()).size() + 2,
             qPrintable(blad));
}

// No GUI application is needed here.
QTEST_GUILESS_MAIN(TestSpisownika)
#include "tst_Spisownik.moc"
