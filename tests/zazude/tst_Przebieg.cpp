// The worker's whole run, from LOAD.INI and the command line to the end, against a simulated
// collector on a pseudo-terminal. The window is replaced by a recording one.
#include "Nadawca.h"
#include "SymulowanyKolektor.h"
#include "WWatku.h"

#include "logika/Ekran.h"
#include "logika/Przebieg.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

namespace {

const QByteArray ACK("\x06", 1);
const QByteArray ACK_00("\x06\x00", 2);

// Keeps everything the worker hands to the window; read after the run.
class EkranTestowy final : public Ekran {
public:
    void Pokaz(const StanOkna& stan) override { stany.append(stan); }
    void PokazUstawienia(const ustawienia& u) override { ustawieniaRun = u; }
    void UstawPokazanie(SposobPokazania sposob, bool naWierzchu) override
    {
        pokazanie = sposob;
        this->naWierzchu = naWierzchu;
    }
    void PokazPomoc(SposobKonca) override { ++pomocy; }
    void Zakoncz(int kod, SposobKonca koniec, int sekundy) override
    {
        konce.append(kod);
        this->koniec = koniec;
        this->sekundy = sekundy;
    }

    [[nodiscard]] bool Kiedykolwiek(bool StanOkna::*pole) const
    {
        return std::any_of(stany.begin(), stany.end(), [pole](const StanOkna& s) { return s.*pole; });
    }

    QList<StanOkna> stany;
    ustawienia ustawieniaRun;
    SposobPokazania pokazanie = SposobPokazania::Domyslny;
    bool naWierzchu = false;
    int pomocy = 0;
    QList<int> konce;
    SposobKonca koniec = SposobKonca::Klawisz;
    int sekundy = -1;
};

struct Uruchomienie {
    EkranTestowy ekran;
    std::atomic<bool> przerwano = false;
    std::future<int> wynik;

    Uruchomienie(const QString& katalog, const QStringList& argumenty)
    {
        wynik = WWatku([this, katalog, argumenty] {
            return Przebieg(katalog, argumenty, ekran, przerwano, CzasyTestu()).Wykonaj();
        });
    }
    ~Uruchomienie()
    {
        przerwano = true;
        if (wynik.valid())
            wynik.wait();
    }
};

bool ZapiszPlik(const QString& sciezka, const QByteArray& dane)
{
    QFile plik(sciezka);
    return plik.open(QIODevice::WriteOnly) && plik.write(dane) == dane.size();
}

QByteArray CzytajPlik(const QString& sciezka)
{
    QFile plik(sciezka);
    return plik.open(QIODevice::ReadOnly) ? plik.readAll() : QByteArray();
}

// The collector's side of a good transfer of `dane` in one packet; the speed of the line at the header.
int OdbierzPlik(SymulowanyKolektor& kolektor, const QByteArray& dane, int limitMs = 3000)
{
    const std::optional<OdebranyPakiet> naglowek = kolektor.CzytajPakiet(limitMs);
    const int szybkosc = kolektor.Szybkosc();
    if (!naglowek || naglowek->dane != QByteArray::number(dane.size()) + "A0")
        return -1;
    kolektor.Pisz(ACK_00);
    const std::optional<OdebranyPakiet> pakiet = kolektor.CzytajPakiet(2000);
    if (!pakiet || pakiet->dane != dane || pakiet->sekwencja != 2 || pakiet->suma != SumaKontrolnaTestu(dane))
        return -1;
    kolektor.Pisz(ACK);
    return kolektor.CzytajPakiet(1000) && kolektor.CzytajDoCiszy(200).isEmpty() ? szybkosc : -1;
}

} // namespace

class TestPrzebiegu : public QObject {
    Q_OBJECT

private slots:
    void pierwszeIDrugieUruchomienie();
    void zablokowanyPortWygrywa();
    void zakonczenieBezTransmisji_data();
    void zakonczenieBezTransmisji();
    void irWymuszonyBezAdaptera();
    void irAutomatyczny_data();
    void irAutomatyczny();
};

// No LOAD.INI: the defaults and the command line are written and the note lights up; the next run
// reads the file, leaves it as it is and keeps the note grey.
void TestPrzebiegu::pierwszeIDrugieUruchomienie()
{
    QTemporaryDir katalog;
    const QString plik = katalog.filePath("towary.txt");
    QVERIFY(ZapiszPlik(plik, "0001;5\r\n"));
    QString pierwszyPort;
    {
        SymulowanyKolektor kolektor;
        pierwszyPort = kolektor.Sciezka();
        QVERIFY(kolektor.Gotowy());
        Uruchomienie run(katalog.path(), {"-p" + kolektor.Sciezka(), "-iNIE", "-e3", plik});
        QCOMPARE(OdbierzPlik(kolektor, "0001;5\r\n"), 115200);
        QCOMPARE(run.wynik.get(), 0);
        QCOMPARE(run.ekran.konce, QList<int>{0});
        QCOMPARE(run.ekran.koniec, SposobKonca::Odliczanie);
        QCOMPARE(run.ekran.sekundy, 3);
        QVERIFY(run.ekran.Kiedykolwiek(&StanOkna::notaIniZapisany));
        QVERIFY(!run.ekran.Kiedykolwiek(&StanOkna::notaIr));
        QCOMPARE(run.ekran.pokazanie, SposobPokazania::Przywrocony);
        QCOMPARE(run.ekran.stany.last().przycisk, QStringLiteral("Przerwij"));
        // One packet goes from nothing to 100 %, the value the caption starts from: it stays.
        QCOMPARE(run.ekran.stany.last().tytul, QStringLiteral("ZAZUDE"));
        QCOMPARE(run.ekran.stany.last().wyslano, QStringLiteral(" Wysłano 8 z 8 bajtów (100%)"));
    }
    const QByteArray ini = CzytajPlik(katalog.filePath("load.ini"));
    QCOMPARE(ini, "port COM = " + pierwszyPort.toLocal8Bit() + "\r\n"
                  "szybko\x9c\xe6 = 115200\r\n"
                  "modu\xb3 IR = NIE\r\n"
                  "plik (D) = a\r\n"
                  "plik (U) = " + plik.toLocal8Bit() + "\r\n"
                  "   pauza = 3\r\n"
                  "    inne = CLS RES HPR TMO=60\r\n");
    {
        SymulowanyKolektor kolektor;
        QVERIFY(kolektor.Gotowy());
        Uruchomienie run(katalog.path(), {"-p" + kolektor.Sciezka(), "-e0"});
        QCOMPARE(OdbierzPlik(kolektor, "0001;5\r\n"), 115200);
        QCOMPARE(run.wynik.get(), 0);
        QCOMPARE(run.ekran.ustawieniaRun[2].zrodlo, ZrodloUstawienia::Ini);
        QCOMPARE(run.ekran.ustawieniaRun[0].zrodlo, ZrodloUstawienia::LiniaKomend);
        QCOMPARE(run.ekran.koniec, SposobKonca::Natychmiast);
        QVERIFY(!run.ekran.Kiedykolwiek(&StanOkna::notaIniZapisany));
    }
    QCOMPARE(CzytajPlik(katalog.filePath("load.ini")), ini);
}

// A locked line of LOAD.INI (here in capitals) beats the command line; no second file is made.
void TestPrzebiegu::zablokowanyPortWygrywa()
{
    QTemporaryDir katalog;
    SymulowanyKolektor kolektor;
    QVERIFY(kolektor.Gotowy());
    const QString plik = katalog.filePath("dane.txt");
    QVERIFY(ZapiszPlik(plik, "abc"));
    QVERIFY(ZapiszPlik(katalog.filePath("LOAD.INI"), "port COM ~ " + kolektor.Sciezka().toLocal8Bit() + "\r\n"
                                                    "modu\xb3 IR ~ NIE\r\n"));
    Uruchomienie run(katalog.path(), {"-p/dev/zazude-nie-ma-takiego", "-iTAK", "-e0", plik});
    QCOMPARE(OdbierzPlik(kolektor, "abc"), 115200);
    QCOMPARE(run.wynik.get(), 0);
    QCOMPARE(run.ekran.ustawieniaRun[0].wartosc, kolektor.Sciezka());
    QCOMPARE(run.ekran.ustawieniaRun[0].zrodlo, ZrodloUstawienia::IniZablokowane);
    QCOMPARE(run.ekran.ustawieniaRun[2].zrodlo, ZrodloUstawienia::IniZablokowane);
    QCOMPARE(QDir(katalog.path()).entryList(QDir::Files, QDir::Name | QDir::IgnoreCase),
             (QStringList{"dane.txt", "LOAD.INI"}));
}

void TestPrzebiegu::zakonczenieBezTransmisji_data()
{
    QTest::addColumn<QStringList>("argumenty");
    QTest::addColumn<int>("kod");
    QTest::addColumn<bool>("pomoc");
    QTest::addColumn<bool>("zapisanoIni");
    QTest::newRow("-?") << QStringList{"-?"} << 0 << true << false;
    QTest::newRow("-x -?") << QStringList{"-x", "-?"} << 0 << true << false;
    QTest::newRow("niepoprawne: -x") << QStringList{"-x"} << 11 << false << false;
    QTest::newRow("niepoprawne: -? -x") << QStringList{"-?", "-x"} << 11 << false << false;
    QTest::newRow("niepoprawne: PKL=0") << QStringList{"-sPKL=0"} << 11 << false << false;
    QTest::newRow("niepoprawne: PKL=256") << QStringList{"-sPKL=256"} << 11 << false << false;
    QTest::newRow("niepoprawne: TMO=0") << QStringList{"-sTMO=0"} << 11 << false << false;
    QTest::newRow("brak portu") << QStringList{"-p/dev/zazude-nie-ma-takiego"} << 1 << false << true;
    QTest::newRow("szybkosc spoza pieciu") << QStringList{"-p%PORT%", "-b1200"} << 9 << false << true;
    QTest::newRow("brak pliku") << QStringList{"-p%PORT%", "-iNIE", "nie-ma-takiego.txt"} << 6 << false << true;
}

// Runs that end before any packet: nothing reaches the collector.
void TestPrzebiegu::zakonczenieBezTransmisji()
{
    QFETCH(QStringList, argumenty);
    QFETCH(int, kod);
    QFETCH(bool, pomoc);
    QFETCH(bool, zapisanoIni);
    QTemporaryDir katalog;
    SymulowanyKolektor kolektor;
    QVERIFY(kolektor.Gotowy());
    argumenty.replaceInStrings("%PORT%", kolektor.Sciezka());
    Uruchomienie run(katalog.path(), argumenty);
    QCOMPARE(run.wynik.get(), kod);
    QCOMPARE(run.ekran.pomocy, pomoc ? 1 : 0);
    QCOMPARE(run.ekran.konce, pomoc ? QList<int>{} : QList<int>{kod});
    QCOMPARE(QFile::exists(katalog.filePath("load.ini")), zapisanoIni);
    QCOMPARE(kolektor.CzytajDoCiszy(100), QByteArray());
}

// Forced IR and no adapter: five rounds of seven probes, then code 10 and no packet.
void TestPrzebiegu::irWymuszonyBezAdaptera()
{
    QTemporaryDir katalog;
    SymulowanyKolektor kolektor;
    QVERIFY(kolektor.Gotowy());
    const QString plik = katalog.filePath("dane.txt");
    QVERIFY(ZapiszPlik(plik, "abc"));
    Uruchomienie run(katalog.path(), {"-p" + kolektor.Sciezka(), "-iTAK", plik});
    const QByteArray proby = kolektor.CzytajDoCiszy(1500);
    QCOMPARE(run.wynik.get(), 10);
    QCOMPARE(proby, QByteArray(35, '\x0f'));
    QCOMPARE(run.ekran.konce, QList<int>{10});
    QVERIFY(!run.ekran.Kiedykolwiek(&StanOkna::notaIr));
}

void TestPrzebiegu::irAutomatyczny_data()
{
    QTest::addColumn<bool>("adapter");
    QTest::newRow("adapter odpowiada") << true;
    QTest::newRow("brak adaptera: dalej bez IR") << false;
}

// The automatic mode probes once; a found adapter is switched to the transfer speed and the
// window says so; without one the file goes over the plain port.
void TestPrzebiegu::irAutomatyczny()
{
    QFETCH(bool, adapter);
    QTemporaryDir katalog;
    SymulowanyKolektor kolektor;
    QVERIFY(kolektor.Gotowy());
    const QString plik = katalog.filePath("dane.txt");
    QVERIFY(ZapiszPlik(plik, "abc"));
    Uruchomienie run(katalog.path(), {"-p" + kolektor.Sciezka(), "-iAUTO", "-b57600", "-sDIA MIN TOP", plik});

    int prob = 0;
    for (;;) {
        QCOMPARE(kolektor.Czytaj(1, 1500).toHex(), QByteArray("0f"));
        ++prob;
        if (adapter && kolektor.Szybkosc() == 115200) {
            kolektor.Pisz("\x0f");
            QCOMPARE(kolektor.Czytaj(3, 1000), QByteArray("\x07" "5Q"));
            break;
        }
        if (prob == 7)
            break;
    }
    QCOMPARE(prob, adapter ? 2 : 7);
    QCOMPARE(OdbierzPlik(kolektor, "abc"), 57600);
    QCOMPARE(run.wynik.get(), 0);
    const StanOkna& koniec = run.ekran.stany.last();
    QCOMPARE(koniec.notaIr, adapter);
    QCOMPARE(koniec.tytul, adapter ? QStringLiteral("ZAZUDE - IR") : QStringLiteral("ZAZUDE"));
    QCOMPARE(run.ekran.pokazanie, SposobPokazania::Zminimalizowany);
    QVERIFY(run.ekran.naWierzchu);
    QVERIFY(koniec.diagnostykaWidoczna);
    QVERIFY2(koniec.diagnostyka.contains(u"ANS: 06 --"), qPrintable(koniec.diagnostyka));
}

QTEST_GUILESS_MAIN(TestPrzebiegu)
#include "tst_Przebieg.moc"
