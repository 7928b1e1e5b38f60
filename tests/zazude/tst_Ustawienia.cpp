// The seven settings: LOAD.INI read and written byte by byte, the command line, and what the values mean.
#include "logika/Parametry.h"
#include "logika/Ustawienia.h"

#include <QFile>
#include <QTemporaryDir>
#include <QTest>

namespace {

// Exact bytes the default settings are written as: seven lines ending in CRLF, each an eight-byte
// name right-aligned with spaces, then " = " and the value. The order matches the indexes 0 to 6
// used by the tests below. Text is in the single-byte Windows-1250 encoding the test rows name,
// not UTF-8.
const QByteArray IniDomyslny = "port COM = 1\r\n"
                               "szybko\x9c\xe6 = 115200\r\n"
                               "modu\xb3 IR = AUTODETEKCJA\r\n"
                               "plik (D) = a\r\n"
                               "plik (U) = a\r\n"
                               "   pauza = KLAWISZ\r\n"
                               "    inne = CLS RES HPR TMO=60\r\n";

// Succeeds only when the file opens and every byte is written. QFile closes the file when it goes
// out of scope, so the data is complete before the code under test reads the path.
bool ZapiszPlik(const QString& sciezka, const QByteArray& dane)
{
    QFile plik(sciezka);
    return plik.open(QIODevice::WriteOnly) && plik.write(dane) == dane.size();
}

// Returns an empty array when the file cannot be opened, so a file that was never created compares
// unequal to any non-empty expected content.
QByteArray CzytajPlik(const QString& sciezka)
{
    QFile plik(sciezka);
    return plik.open(QIODevice::ReadOnly) ? plik.readAll() : QByteArray();
}

// Starts from defaults without reading any LOAD.INI, applies the arguments and derives Parametry.
// The call's outcome is dropped because these tests look only at the derived values, including
// those of rejected arguments.
Parametry ParametryZ(const QStringList& argumenty)
{
    ustawienia u;
    (void)u.parametry_wywolania(argumenty);
    return Parametry::Z(u);
}

} // namespace

class TestUstawien : public QObject {
    Q_OBJECT

private slots:
    void czytajIni_data();
    void czytajIni();
    void zapiszIniDomyslne();
    void zapiszIniZWartosciami();
    void zapiszIniNieNadpisuje();
    void parametryWywolania_data();
    void parametryWywolania();
    void slowaInne_data();
    void slowaInne();
    void pauza_data();
    void pauza();
    void portITrybIr_data();
    void portITrybIr();
};

// Each row gives the file bytes, the index of the setting checked, and the value and source
// expected for it. Source 0 means the default was kept, 1 a line with '=', and 3 a line locked by
// another separator byte.
void TestUstawien::czytajIni_data()
{
    QTest::addColumn<QByteArray>("plik");
    QTest::addColumn<int>("nr");
    QTest::addColumn<QString>("wartosc");
    QTest::addColumn<int>("zrodlo");
    QTest::newRow("linia z =") << QByteArray("port COM = 3\r\n") << 0 << "3" << 1;
    // The byte after the eight-byte name and its space decides the source: '=' gives 1, while '~'
    // here, or any other byte, gives 3. The value is read either way.
    QTest::newRow("linia z ~ jest zablokowana") << QByteArray("port COM ~ 3\r\n") << 0 << "3" << 3;
    QTest::newRow("nazwa w 1250") << QByteArray("szybko\x9c\xe6 = 9600\r\n") << 1 << "9600" << 1;
    QTest::newRow("sam LF konczy linie") << QByteArray("modu\xb3 IR = NIE\n") << 2 << "NIE" << 1;
    QTest::newRow("spacje na poczatku nazwy") << QByteArray("    inne = DIA TMO=5\r\n") << 6 << "DIA TMO=5" << 1;
    QTest::newRow("wartosc w 1250") << QByteArray("plik (U) = \xbf\xf3\xb3w.txt\r\n") << 4 << "żółw.txt" << 1;
    // A later line for the same name overrides an earlier one, even undoing its lock.
    QTest::newRow("pozniejsza linia wygrywa") << QByteArray("port COM ~ 3\r\nport COM = 4\r\n") << 0 << "4" << 1;
    QTest::newRow("inny znak separatora blokuje") << QByteArray("port COM x 7\r\n") << 0 << "7" << 3;
    // CR bytes are dropped wherever they occur, so "port C\rOM" still matches the name "port COM".
    QTest::newRow("CR w srodku pominiety") << QByteArray("port C\rOM = 5\r\n") << 0 << "5" << 1;
    // Twelve bytes before the line end is the shortest line accepted: eight for the name, three
    // for " = " and one value byte. "port COM = " on an invalid row below has eleven and is
    // ignored.
    QTest::newRow("dokladnie 12 znakow") << QByteArray("plik (D) = b\r\n") << 3 << "b" << 1;
    // A 300-byte value is cut to its first 262 characters instead of being rejected.
    QTest::newRow("wartosc przycieta do 262") << QByteArray("plik (U) = " + QByteArray(300, 'x') + "\r\n") << 4
                                              << QString(262, u'x') << 1;
    // In every invalid case the checked setting keeps its default value and source 0. Names must
    // match byte for byte, case and leading spaces included, and the last line must end in LF.
    QTest::newRow("niepoprawna: krotsza niz 12") << QByteArray("port COM = \r\n") << 0 << "1" << 0;
    QTest::newRow("niepoprawna: bez LF na koncu") << QByteArray("port COM = 3") << 0 << "1" << 0;
    QTest::newRow("niepoprawna: inna wielkosc liter") << QByteArray("PORT COM = 3\r\n") << 0 << "1" << 0;
    QTest::newRow("niepoprawna: nazwa bez spacji") << QByteArray("inne = DIA TMO=5\r\n") << 6
                                                   << "CLS RES HPR TMO=60" << 0;
    // The explicit length keeps the embedded zero byte in the data.
    QTest::newRow("niepoprawna: smieci binarne") << QByteArray("\x00\xff\x01\n\n\n", 6) << 0 << "1" << 0;
    // A null array makes the test skip creating the file, so this row reads a path that does not
    // exist.
    QTest::newRow("brak pliku") << QByteArray() << 0 << "1" << 0;
}

void TestUstawien::czytajIni()
{
    QFETCH(QByteArray, plik);
    QFETCH(int, nr);
    QFETCH(QString, wartosc);
    QFETCH(int, zrodlo);
    QTemporaryDir katalog;
    const QString sciezka = katalog.filePath("load.ini");
    // isNull rather than isEmpty, so only the missing-file row skips writing.
    if (!plik.isNull())
        QVERIFY(ZapiszPlik(sciezka, plik));
    ustawienia u;
    u.czytaj_ini(sciezka);
    QCOMPARE(u[nr].wartosc, wartosc);
    QCOMPARE(int(u[nr].zrodlo), zrodlo);
}

void TestUstawien::zapiszIniDomyslne()
{
    QTemporaryDir katalog;
    const QString sciezka = katalog.filePath("load.ini");
    // Default settings must come out byte for byte as IniDomyslny, with spacing, order and CRLF
    // included.
    QVERIFY(ustawienia().zapisz_ini(sciezka));
    QCOMPARE(CzytajPlik(sciezka), IniDomyslny);
}

// The file holds the values of the run, command-line ones too, and reads back as they were.
void TestUstawien::zapiszIniZWartosciami()
{
    QTemporaryDir katalog;
    const QString sciezka = katalog.filePath("load.ini");
    ustawienia u;
    // "-p5" sets the port, "-sDIA" the last setting, and the bare argument becomes plik (U).
    QCOMPARE(u.parametry_wywolania({"-p5", "-sDIA", "żółw.txt"}), Wywolanie::Zwykle);
    QVERIFY(u.zapisz_ini(sciezka));
    const QByteArray dane = CzytajPlik(sciezka);
    QVERIFY(dane.startsWith("port COM = 5\r\n"));
    // The non-ASCII file name is written back in the single-byte encoding, the same bytes the
    // reading test turns into "żółw.txt".
    QVERIFY(dane.contains("\r\nplik (U) = \xbf\xf3\xb3w.txt\r\n"));
    QVERIFY(dane.endsWith("\r\n    inne = DIA\r\n"));

    ustawienia odczytane;
    odczytane.czytaj_ini(sciezka);
    // Reading the file back restores every value, but each now has source Ini whatever source it
    // had when written, since every written line uses '='.
    for (int nr = 0; nr < ustawienia::Ile; ++nr) {
        QCOMPARE(odczytane[nr].wartosc, u[nr].wartosc);
        QCOMPARE(odczytane[nr].zrodlo, ZrodloUstawienia::Ini);
    }
}

void TestUstawien::zapiszIniNieNadpisuje()
{
    QTemporaryDir katalog;
    const QString sciezka = katalog.filePath("load.ini");
    const QByteArray stary = "port COM ~ 3\r\n";
    QVERIFY(ZapiszPlik(sciezka, stary));
    ustawienia u;
    // An existing file is not overwritten: zapisz_ini returns false and the old bytes stay, even
    // though they hold only one line.
    QVERIFY(!u.zapisz_ini(sciezka));
    QCOMPARE(CzytajPlik(sciezka), stary);
    // A missing directory also makes it fail, and the path is not created.
    QVERIFY(!u.zapisz_ini(katalog.filePath("brak/load.ini")));
}

void TestUstawien::parametryWywolania_data()
{
    QTest::addColumn<QByteArray>("ini");
    QTest::addColumn<QStringList>("argumenty");
    QTest::addColumn<bool>("windows");
    QTest::addColumn<int>("wywolanie");
    QTest::addColumn<int>("nr");
    QTest::addColumn<QString>("wartosc");
    QTest::addColumn<int>("zrodlo");
    // Sources in these rows are 0 for default, 2 for command line and 3 for locked by LOAD.INI.
    // Option letters p, b, i, d, u, e and s map to indexes 0 to 6 in either case, with the rest of
    // the argument as the value.
    const int zwykle = int(Wywolanie::Zwykle), pomoc = int(Wywolanie::Pomoc), zle = int(Wywolanie::Zle);
    QTest::newRow("-p5") << QByteArray() << QStringList{"-p5"} << false << zwykle << 0 << "5" << 2;
    QTest::newRow("-P5 wielka litera") << QByteArray() << QStringList{"-P5"} << false << zwykle << 0 << "5" << 2;
    QTest::newRow("/b9600") << QByteArray() << QStringList{"/b9600"} << false << zwykle << 1 << "9600" << 2;
    QTest::newRow("-iNIE") << QByteArray() << QStringList{"-iNIE"} << false << zwykle << 2 << "NIE" << 2;
    QTest::newRow("-dx") << QByteArray() << QStringList{"-dx"} << false << zwykle << 3 << "x" << 2;
    QTest::newRow("-uplik") << QByteArray() << QStringList{"-uplik.txt"} << false << zwykle << 4 << "plik.txt" << 2;
    QTest::newRow("-e0") << QByteArray() << QStringList{"-e0"} << false << zwykle << 5 << "0" << 2;
    QTest::newRow("-S ze slowami") << QByteArray() << QStringList{"-SDIA PKL=10"} << false << zwykle << 6
                                   << "DIA PKL=10" << 2;
    // A bare "-p" still counts, storing an empty value with command-line source.
    QTest::newRow("-p bez wartosci") << QByteArray() << QStringList{"-p"} << false << zwykle << 0 << "" << 2;
    // An argument that is not an option becomes plik (U). With several, the last one wins,
    // whatever options sit between them.
    QTest::newRow("plik") << QByteArray() << QStringList{"towary.txt"} << false << zwykle << 4 << "towary.txt" << 2;
    QTest::newRow("ostatni plik") << QByteArray() << QStringList{"a.txt", "-p2", "b.txt"} << false << zwykle << 4
                                  << "b.txt" << 2;
    // Outside Windows mode, an argument starting with '/' is an option only when it looks like
    // one, as "/b9600" or "/?" do. An unknown letter such as "/x", or a further slash as in
    // "/bin/plik", makes it a file name.
    QTest::newRow("sciezka bezwzgledna to plik") << QByteArray() << QStringList{"-p3", "/home/sklep/towary.txt"}
                                                 << false << zwykle << 4 << "/home/sklep/towary.txt" << 2;
    QTest::newRow("/b z dalszym ukosnikiem to plik") << QByteArray() << QStringList{"/bin/plik"} << false << zwykle
                                                     << 4 << "/bin/plik" << 2;
    QTest::newRow("/x to plik") << QByteArray() << QStringList{"/x"} << false << zwykle << 4 << "/x" << 2;
    // In Windows mode every '/' argument is an option, so "/B9600" sets the speed and "/x" on a
    // later row is an error.
    QTest::newRow("Windows: /b9600") << QByteArray() << QStringList{"/B9600"} << true << zwykle << 1 << "9600" << 2;
    // A setting locked in LOAD.INI ignores its option and keeps both its value and source 3, while
    // one read from a '=' line is replaced.
    QTest::newRow("zablokowany port") << QByteArray("port COM ~ 3\r\n") << QStringList{"-p5"} << false << zwykle << 0
                                      << "3" << 3;
    QTest::newRow("linia z = ustepuje") << QByteArray("port COM = 3\r\n") << QStringList{"-p5"} << false << zwykle
                                        << 0 << "5" << 2;
    // plik (U) is the exception: a file-name argument replaces it even when locked.
    QTest::newRow("plik mimo blokady") << QByteArray("plik (U) ~ a.txt\r\n") << QStringList{"b.txt"} << false
                                       << zwykle << 4 << "b.txt" << 2;
    // Help leaves all values untouched. With both help and an unknown option, the order decides:
    // "-x" then "-?" gives Pomoc, but "-?" then "-x" gives Zle.
    QTest::newRow("-? pomoc") << QByteArray() << QStringList{"-?"} << false << pomoc << 0 << "1" << 0;
    QTest::newRow("/? pomoc") << QByteArray() << QStringList{"/?"} << false << pomoc << 0 << "1" << 0;
    QTest::newRow("-x -? pomoc") << QByteArray() << QStringList{"-x", "-?"} << false << pomoc << 0 << "1" << 0;
    QTest::newRow("niepoprawny: -x") << QByteArray() << QStringList{"-x"} << false << zle << 0 << "1" << 0;
    QTest::newRow("niepoprawny: -? -x") << QByteArray() << QStringList{"-?", "-x"} << false << zle << 0 << "1" << 0;
    // A lone "-" has no option letter and is rejected.
    QTest::newRow("niepoprawny: sam -") << QByteArray() << QStringList{"-"} << false << zle << 0 << "1" << 0;
    QTest::newRow("niepoprawny: Windows /x") << QByteArray() << QStringList{"/x"} << true << zle << 4 << "a" << 0;
    // A bad argument does not stop the scan: the result is Zle, yet "-p4" after it is still
    // applied.
    QTest::newRow("niepoprawny: -x, reszta dziala") << QByteArray() << QStringList{"-x", "-p4"} << false << zle << 0
                                                    << "4" << 2;
}

void TestUstawien::parametryWywolania()
{
    QFETCH(QByteArray, ini);
    QFETCH(QStringList, argumenty);
    QFETCH(bool, windows);
    QFETCH(int, wywolanie);
    QFETCH(int, nr);
    QFETCH(QString, wartosc);
    QFETCH(int, zrodlo);
    QTemporaryDir katalog;
    ustawienia u;
    // Rows without INI content leave every setting at its default without touching any file.
    if (!ini.isEmpty()) {
        QVERIFY(ZapiszPlik(katalog.filePath("load.ini"), ini));
        u.czytaj_ini(katalog.filePath("load.ini"));
    }
    // The row flag picks how '/' arguments are treated, so the Windows rules are tested on any
    // platform.
    const UkosnikOpcji ukosnik = windows ? UkosnikOpcji::Zawsze : UkosnikOpcji::TylkoKrotkaOpcja;
    QCOMPARE(int(u.parametry_wywolania(argumenty, ukosnik)), wywolanie);
    QCOMPARE(u[nr].wartosc, wartosc);
    QCOMPARE(int(u[nr].zrodlo), zrodlo);
}

void TestUstawien::slowaInne_data()
{
    QTest::addColumn<QString>("inne");
    QTest::addColumn<int>("tmo");
    QTest::addColumn<int>("t2");
    QTest::addColumn<int>("pkl");
    QTest::addColumn<bool>("poprawne");
    // Words not given in the last setting leave TMO 60, T2 450 and PKL 227. The default text
    // itself sets TMO=60.
    QTest::newRow("domyslne") << "CLS RES HPR TMO=60" << 60 << 450 << 227 << true;
    QTest::newRow("wszystkie") << "TMO=5 T2=100 PKL=10" << 5 << 100 << 10 << true;
    // Keywords are found anywhere in the text, even inside "XTMO". The number runs up to the first
    // non-digit, so "7s" gives 7 and "12,5" gives 12.
    QTest::newRow("liczba do pierwszej nie-cyfry") << "XTMO=7s PKL=12,5" << 7 << 450 << 12 << true;
    QTest::newRow("PKL 255") << "PKL=255" << 60 << 450 << 255 << true;
    QTest::newRow("PKL 1") << "PKL=1" << 60 << 450 << 1 << true;
    // Keywords match only in upper case; lower-case ones leave the defaults.
    QTest::newRow("male litery nic nie znacza") << "tmo=5 pkl=9" << 60 << 450 << 227 << true;
    // A PKL outside 1 to 255 is kept as read but makes Poprawne false.
    QTest::newRow("niepoprawne: PKL 0") << "PKL=0" << 60 << 450 << 0 << false;
    QTest::newRow("niepoprawne: PKL 256") << "PKL=256" << 60 << 450 << 256 << false;
    // A TMO that is zero, missing or negative becomes 0 and makes the parameters invalid.
    QTest::newRow("niepoprawne: TMO 0") << "TMO=0" << 0 << 450 << 227 << false;
    QTest::newRow("niepoprawne: TMO bez liczby") << "TMO=x" << 0 << 450 << 227 << false;
    QTest::newRow("niepoprawne: TMO ujemne") << "TMO=-5" << 0 << 450 << 227 << false;
}

void TestUstawien::slowaInne()
{
    QFETCH(QString, inne);
    QFETCH(int, tmo);
    QFETCH(int, t2);
    QFETCH(int, pkl);
    QFETCH(bool, poprawne);
    const Parametry p = ParametryZ({"-s" + inne});
    QCOMPARE(p.transmisja.tmo, tmo);
    QCOMPARE(p.transmisja.t2, t2);
    QCOMPARE(p.transmisja.pkl, pkl);
    QCOMPARE(p.Poprawne(), poprawne);
}

void TestUstawien::pauza_data()
{
    QTest::addColumn<QString>("pauza");
    QTest::addColumn<int>("koniec");
    QTest::addColumn<int>("sekundy");
    // The full word or just "K" waits for a key; only upper case counts.
    QTest::newRow("KLAWISZ") << "KLAWISZ" << int(SposobKonca::Klawisz) << 0;
    QTest::newRow("K") << "K" << int(SposobKonca::Klawisz) << 0;
    QTest::newRow("3") << "3" << int(SposobKonca::Odliczanie) << 3;
    // Digits give a countdown of that many seconds, with trailing characters ignored; "0" ends at
    // once.
    QTest::newRow("5s") << "5s" << int(SposobKonca::Odliczanie) << 5;
    QTest::newRow("0") << "0" << int(SposobKonca::Natychmiast) << 0;
    // Empty, lower-case or negative values also end at once, and a negative number is still kept
    // as the seconds.
    QTest::newRow("niepoprawna: pusta") << "" << int(SposobKonca::Natychmiast) << 0;
    QTest::newRow("niepoprawna: male k") << "klawisz" << int(SposobKonca::Natychmiast) << 0;
    QTest::newRow("niepoprawna: ujemna") << "-2" << int(SposobKonca::Natychmiast) << -2;
}

void TestUstawien::pauza()
{
    QFETCH(QString, pauza);
    QFETCH(int, koniec);
    QFETCH(int, sekundy);
    const Parametry p = ParametryZ({"-e" + pauza});
    QCOMPARE(int(p.koniec), koniec);
    QCOMPARE(p.sekundyKonca, sekundy);
}

void TestUstawien::portITrybIr_data()
{
    QTest::addColumn<QStringList>("argumenty");
    QTest::addColumn<QString>("port");
    QTest::addColumn<int>("szybkosc");
    QTest::addColumn<int>("ir");
    // Port "1" names /dev/ttyS0, so port n maps to /dev/ttyS(n-1), and "3" gives /dev/ttyS2.
    QTest::newRow("domyslne") << QStringList{} << "/dev/ttyS0" << 115200 << int(TrybIr::Automatyczny);
    QTest::newRow("port 3, TAK") << QStringList{"-p3", "-iTAK"} << "/dev/ttyS2" << 115200 << int(TrybIr::Wymuszony);
    // A device path such as /dev/ttyUSB0 is used as it is.
    QTest::newRow("sciezka urzadzenia, NIE") << QStringList{"-p/dev/ttyUSB0", "-iNIE", "-b9600"} << "/dev/ttyUSB0"
                                             << 9600 << int(TrybIr::Brak);
    // AUTO and AUTODETEKCJA both select detection, TAK forces the adapter and NIE disables it. Any
    // other text, lower-case "tak" included, also disables it.
    QTest::newRow("AUTO") << QStringList{"-iAUTO"} << "/dev/ttyS0" << 115200 << int(TrybIr::Automatyczny);
    QTest::newRow("niepoprawne: male tak") << QStringList{"-itak"} << "/dev/ttyS0" << 115200 << int(TrybIr::Brak);
    // A port of 0 or non-numeric text yields an empty port name, and a non-numeric speed yields 0.
    QTest::newRow("niepoprawne: port 0") << QStringList{"-p0"} << "" << 115200 << int(TrybIr::Automatyczny);
    QTest::newRow("niepoprawne: port abc") << QStringList{"-pabc"} << "" << 115200 << int(TrybIr::Automatyczny);
    QTest::newRow("niepoprawne: szybkosc") << QStringList{"-bszybko"} << "/dev/ttyS0" << 0 << int(TrybIr::Automatyczny);
}

void TestUstawien::portITrybIr()
{
    QFETCH(QStringList, argumenty);
    QFETCH(QString, port);
    QFETCH(int, szybkosc);
    QFETCH(int, ir);
    // The port name is compared only outside Windows, since the expected names are device paths.
    const Parametry p = ParametryZ(argumenty);
#ifndef Q_OS_WIN
    QCOMPARE(p.nazwaPortu, port);
#endif
    QCOMPARE(p.szybkosc, szybkosc);
    QCOMPARE(int(p.ir), ir);
}

QTEST_GUILESS_MAIN(TestUstawien)
#include "tst_Ustawienia.moc"
