// The link to the collector, tested over a real pseudo-terminal: the tool's code on one end,
// a simulated collector on the other that checks every byte and answers as each scenario says.
#include "Nadawca.h"
#include "SymulowanyKolektor.h"
#include "WWatku.h"

#include "logika/AdapterIr.h"
#include "logika/Pakiet.h"
#include "logika/PortKolektora.h"

#include <QElapsedTimer>
#include <QRandomGenerator>
#include <QTest>
#include <QThread>

#include <chrono>
#include <future>
#include <limits>
#include <memory>

namespace {

const QByteArray ACK("\x06", 1);
const QByteArray ACK_00("\x06\x00", 2);
const QByteArray NAK("\x15", 1);

QByteArray Zawartosc(int rozmiar)
{
    QByteArray dane(rozmiar, Qt::Uninitialized);
    for (int i = 0; i < rozmiar; ++i)
        dane[i] = char(QRandomGenerator::global()->bounded(256));
    return dane;
}

ParametryTransmisji Pkl(int pkl = 227, int tmo = 10)
{
    ParametryTransmisji p;
    p.pkl = pkl;
    p.tmo = tmo;
    return p;
}

// Checks that `pakiet` is exactly LEN, CHK, SEQ and `dane`.
bool Zgodny(const std::optional<OdebranyPakiet>& pakiet, quint8 sekwencja, const QByteArray& dane)
{
    if (!pakiet)
        return false;
    return pakiet->dlugosc == dane.size() && pakiet->suma == SumaKontrolnaTestu(dane)
        && pakiet->sekwencja == sekwencja && pakiet->dane == dane;
}

} // namespace

class TestLacza : public QObject {
    Q_OBJECT

private slots:
    void budowaPakietu_data();
    void budowaPakietu();
    void wysylaniePliku_data();
    void wysylaniePliku();
    void odpowiedzNaNaglowek_data();
    void odpowiedzNaNaglowek();
    void ponowienie_data();
    void ponowienie();
    void stoPierwszyNak();
    void brakOdpowiedziDoTmo_data();
    void brakOdpowiedziDoTmo();
    void dodatkoweOczekiwanie_data();
    void dodatkoweOczekiwanie();
    void escPodczasTransmisji();
    void zawiniecieSekwencji();
    void adapterIr_data();
    void adapterIr();
};

void TestLacza::budowaPakietu_data()
{
    QTest::addColumn<QByteArray>("pakiet");
    QTest::addColumn<QByteArray>("oczekiwane");
    QTest::newRow("naglowek pliku 1000 B") << Pakiet::Zbuduj(1, Pakiet::Naglowek(1000))
                                           << QByteArray::fromHex("068f01313030304130");
    QTest::newRow("naglowek pustego pliku") << Pakiet::Zbuduj(1, Pakiet::Naglowek(0)) << QByteArray::fromHex("03be01304130");
    QTest::newRow("abc") << Pakiet::Zbuduj(7, "abc") << QByteArray::fromHex("039f07616263");
    QTest::newRow("pusty ladunek") << Pakiet::Zbuduj(5, {}) << QByteArray::fromHex("00ff05");
    QTest::newRow("znacznik konca") << Pakiet::ZnacznikKonca() << QByteArray::fromHex("00ff00");
    QTest::newRow("255 bajtow 0xFF") << Pakiet::Zbuduj(255, QByteArray(255, '\xff'))
                                     << QByteArray::fromHex("ff00ff") + QByteArray(255, '\xff');
}

void TestLacza::budowaPakietu()
{
    QFETCH(QByteArray, pakiet);
    QFETCH(QByteArray, oczekiwane);
    QCOMPARE(pakiet.toHex(' '), oczekiwane.toHex(' '));
}

void TestLacza::wysylaniePliku_data()
{
    QTest::addColumn<int>("rozmiar");
    QTest::addColumn<int>("pkl");
    QTest::addColumn<QList<int>>("pakiety");
    QTest::newRow("0 B") << 0 << 227 << QList<int>{};
    QTest::newRow("1 B") << 1 << 227 << QList<int>{1};
    QTest::newRow("PKL") << 227 << 227 << QList<int>{227};
    QTest::newRow("2xPKL") << 454 << 227 << QList<int>{227, 227};
    QTest::newRow("2xPKL+1") << 455 << 227 << QList<int>{227, 227, 1};
    QTest::newRow("1000 B") << 1000 << 227 << QList<int>{227, 227, 227, 227, 92};
    QTest::newRow("PKL 255") << 600 << 255 << QList<int>{255, 255, 90};
    QTest::newRow("PKL 1") << 3 << 1 << QList<int>{1, 1, 1};
}

void TestLacza::wysylaniePliku()
{
    QFETCH(int, rozmiar);
    QFETCH(int, pkl);
    QFETCH(QList<int>, pakiety);
    SymulowanyKolektor kolektor;
    QVERIFY(kolektor.Gotowy());
    const QByteArray plik = Zawartosc(rozmiar);
    Nadawca nadawca(kolektor.Sciezka(), plik, Pkl(pkl), CzasyTestu());

    QVERIFY(Zgodny(kolektor.CzytajPakiet(2000), 1, QByteArray::number(rozmiar) + "A0"));
    kolektor.Pisz(ACK_00);
    int przesuniecie = 0;
    for (int i = 0; i < pakiety.size(); ++i) {
        const QByteArray dane = plik.mid(przesuniecie, pakiety[i]);
        QVERIFY2(Zgodny(kolektor.CzytajPakiet(2000), quint8(2 + i), dane), qPrintable(QString::number(i)));
        przesuniecie += pakiety[i];
        kolektor.Pisz(ACK);
    }
    QCOMPARE(przesuniecie, rozmiar);
    QCOMPARE(kolektor.CzytajDoCiszy(300).toHex(' '), QByteArray("00 ff 00"));
    QCOMPARE(nadawca.Wynik(), 0);
    QCOMPARE(nadawca.obserwator.widokow, 1);
    QCOMPARE(nadawca.obserwator.postep.size(), pakiety.size());
    if (rozmiar > 0)
        QCOMPARE(nadawca.obserwator.postep.last(), qint64(rozmiar));
}

void TestLacza::odpowiedzNaNaglowek_data()
{
    QTest::addColumn<QByteArray>("odpowiedz");
    QTest::addColumn<int>("kod");
    QTest::newRow("0x08 brak miejsca") << QByteArray("\x08") << 13;
    QTest::newRow("0x0B zly format") << QByteArray("\x0b") << 15;
    QTest::newRow("0x09 kolektor przerwal") << QByteArray("\x09") << 4;
    QTest::newRow("06 08 nie jest przyjeciem") << QByteArray("\x06\x08") << 13;
    QTest::newRow("06 0B") << QByteArray("\x06\x0b") << 15;
    QTest::newRow("06 09") << QByteArray("\x06\x09") << 4;
    QTest::newRow("15 08: NAK ma pierwszenstwo") << QByteArray("\x15\x08") << 0;
}

// The collector's refusals end the run at once: nothing more is sent, not even the end marker.
void TestLacza::odpowiedzNaNaglowek()
{
    QFETCH(QByteArray, odpowiedz);
    QFETCH(int, kod);
    SymulowanyKolektor kolektor;
    QVERIFY(kolektor.Gotowy());
    Nadawca nadawca(kolektor.Sciezka(), "x", Pkl(), CzasyTestu());
    const std::optional<OdebranyPakiet> naglowek = kolektor.CzytajPakiet(2000);
    QVERIFY(Zgodny(naglowek, 1, "1A0"));
    kolektor.Pisz(odpowiedz);
    if (kod == 0) {
        // A NAK is judged first whatever follows it: the header comes again.
        QVERIFY(Zgodny(kolektor.CzytajPakiet(2000), 1, "1A0"));
        kolektor.Pisz(ACK_00);
        QVERIFY(Zgodny(kolektor.CzytajPakiet(2000), 2, "x"));
        kolektor.Pisz(ACK);
        QCOMPARE(kolektor.CzytajDoCiszy(300).toHex(), QByteArray("00ff00"));
        QCOMPARE(nadawca.Wynik(), 0);
        return;
    }
    QCOMPARE(kolektor.CzytajDoCiszy(300), QByteArray());
    QCOMPARE(nadawca.Wynik(), kod);
    QCOMPARE(nadawca.obserwator.widokow, 0);
}

void TestLacza::ponowienie_data()
{
    QTest::addColumn<QByteArray>("odpowiedz");
    QTest::addColumn<int>("przerwaMs");
    QTest::addColumn<int>("nak");
    QTest::addColumn<int>("nieznanych");
    QTest::newRow("NAK") << NAK << 250 << 1 << 0;
    QTest::newRow("nieznany bajt") << QByteArray("A") << 500 << 0 << 1;
}

// A rejected data packet comes again byte for byte, after its pause
// (250 ms after a NAK, 500 ms after an unknown answer).
void TestLacza::ponowienie()
{
    QFETCH(QByteArray, odpowiedz);
    QFETCH(int, przerwaMs);
    QFETCH(int, nak);
    QFETCH(int, nieznanych);
    SymulowanyKolektor kolektor;
    QVERIFY(kolektor.Gotowy());
    const QByteArray plik = Zawartosc(300);
    Nadawca nadawca(kolektor.Sciezka(), plik, Pkl(), CzasyTestu());
    QVERIFY(kolektor.CzytajPakiet(2000));
    kolektor.Pisz(ACK_00);

    const std::optional<OdebranyPakiet> pierwszy = kolektor.CzytajPakiet(2000);
    QVERIFY(Zgodny(pierwszy, 2, plik.left(227)));
    QElapsedTimer zegar;
    zegar.start();
    kolektor.Pisz(odpowiedz);
    const std::optional<OdebranyPakiet> ponowiony = kolektor.CzytajPakiet(2000);
    QVERIFY(ponowiony);
    QCOMPARE(ponowiony->bajty, pierwszy->bajty);
    QVERIFY2(zegar.elapsed() >= przerwaMs - 5, qPrintable(QString::number(zegar.elapsed())));
    kolektor.Pisz(ACK);
    QVERIFY(Zgodny(kolektor.CzytajPakiet(2000), 3, plik.mid(227)));
    kolektor.Pisz(ACK);
    QCOMPARE(kolektor.CzytajDoCiszy(300).toHex(), QByteArray("00ff00"));
    QCOMPARE(nadawca.Wynik(), 0);
    QCOMPARE(nadawca.obserwator.diagnostyka.licznik_nak, nak);
    QCOMPARE(nadawca.obserwator.diagnostyka.licznik_nieznanych, nieznanych);
}

// 100 NAKs in a run are borne; the 101st ends it, counted over all packets of the run.
// The pause after a NAK is shortened here.
void TestLacza::stoPierwszyNak()
{
    SymulowanyKolektor kolektor;
    QVERIFY(kolektor.Gotowy());
    CzasyLacza czasy = CzasyTestu();
    czasy.pauzaPoNak = 1;
    czasy.oproznianiePoNak = 1;
    Nadawca nadawca(kolektor.Sciezka(), "abcd", Pkl(2), czasy);
    QVERIFY(Zgodny(kolektor.CzytajPakiet(2000), 1, "4A0"));
    kolektor.Pisz(NAK);
    QVERIFY(Zgodny(kolektor.CzytajPakiet(2000), 1, "4A0"));
    kolektor.Pisz(ACK_00);
    QVERIFY(Zgodny(kolektor.CzytajPakiet(2000), 2, "ab"));
    kolektor.Pisz(ACK);
    QVERIFY(Zgodny(kolektor.CzytajPakiet(2000), 3, "cd"));
    for (int i = 2; i <= 100; ++i) {
        kolektor.Pisz(NAK);
        QVERIFY2(Zgodny(kolektor.CzytajPakiet(2000), 3, "cd"), qPrintable(QString::number(i)));
    }
    kolektor.Pisz(NAK);
    QCOMPARE(kolektor.CzytajDoCiszy(500), QByteArray());
    QCOMPARE(nadawca.Wynik(), 7);
}

void TestLacza::brakOdpowiedziDoTmo_data()
{
    QTest::addColumn<int>("t2");
    QTest::addColumn<int>("minOczekiwan");
    QTest::addColumn<int>("maxOczekiwan");
    // The attempts after 650 ms show the waiting state: those at about 750, 1000, ... 2000 ms.
    QTest::newRow("T2=0") << 0 << 4 << 6;
    // T2 + 650 must not wrap round to a negative limit.
    QTest::newRow("T2=2147483647") << std::numeric_limits<int>::max() << 0 << 0;
}

// With the quick collector (ACK 00 to the header) an attempt waits 250 ms; after T2 + 650 ms the
// window shows the waiting state, and after TMO seconds since the packet's first sending the run
// ends with 12.
void TestLacza::brakOdpowiedziDoTmo()
{
    QFETCH(int, t2);
    QFETCH(int, minOczekiwan);
    QFETCH(int, maxOczekiwan);
    SymulowanyKolektor kolektor;
    QVERIFY(kolektor.Gotowy());
    ParametryTransmisji parametry = Pkl(3, 2);
    parametry.t2 = t2;
    Nadawca nadawca(kolektor.Sciezka(), "abcdef", parametry, CzasyTestu());
    QVERIFY(kolektor.CzytajPakiet(2000));
    kolektor.Pisz(ACK_00);
    QVERIFY(Zgodny(kolektor.CzytajPakiet(2000), 2, "abc"));
    kolektor.Pisz(ACK);
    const std::optional<OdebranyPakiet> pierwszy = kolektor.CzytajPakiet(2000);
    QVERIFY(Zgodny(pierwszy, 3, "def"));
    const auto start = std::chrono::steady_clock::now();
    const QByteArray reszta = kolektor.CzytajDoCiszy(1000);
    QCOMPARE(nadawca.Wynik(), 12);
    const auto trwalo = std::chrono::duration_cast<std::chrono::milliseconds>(nadawca.koniec - start).count();
    QVERIFY2(trwalo >= 2000 && trwalo < 2400, qPrintable(QString::number(trwalo)));
    // Attempts every 250 ms up to 2000 ms, each the same packet.
    QVERIFY2(reszta.size() >= 7 * 6 && reszta.size() <= 8 * 6, qPrintable(reszta.toHex(' ')));
    QCOMPARE(reszta, pierwszy->bajty.repeated(reszta.size() / 6));
    QCOMPARE(nadawca.obserwator.diagnostyka.licznik_brak_odpowiedzi, reszta.size() / 6 + 1);
    QVERIFY2(nadawca.obserwator.oczekiwan >= minOczekiwan && nadawca.obserwator.oczekiwan <= maxOczekiwan,
             qPrintable(QString::number(nadawca.obserwator.oczekiwan)));
}

void TestLacza::dodatkoweOczekiwanie_data()
{
    QTest::addColumn<QByteArray>("odpowiedz");
    QTest::addColumn<int>("czekanieMs");
    QTest::newRow("ACK 0C: nadal 4250 ms") << QByteArray("\x06\x0c") << 4250;
    QTest::newRow("ACK 00: odtad 250 ms") << ACK_00 << 250;
}

// How long the next answer is awaited depends on the second byte of the header's answer.
void TestLacza::dodatkoweOczekiwanie()
{
    QFETCH(QByteArray, odpowiedz);
    QFETCH(int, czekanieMs);
    SymulowanyKolektor kolektor;
    QVERIFY(kolektor.Gotowy());
    Nadawca nadawca(kolektor.Sciezka(), "z", Pkl(), CzasyTestu());
    QVERIFY(kolektor.CzytajPakiet(2000));
    kolektor.Pisz(odpowiedz);
    QVERIFY(Zgodny(kolektor.CzytajPakiet(2000), 2, "z"));
    QElapsedTimer zegar;
    zegar.start();
    QVERIFY(Zgodny(kolektor.CzytajPakiet(6000), 2, "z"));
    const qint64 trwalo = zegar.elapsed();
    QVERIFY2(trwalo >= czekanieMs - 5 && trwalo < czekanieMs + 150, qPrintable(QString::number(trwalo)));
    kolektor.Pisz(ACK_00);
    QCOMPARE(kolektor.CzytajDoCiszy(300).toHex(), QByteArray("00ff00"));
    QCOMPARE(nadawca.Wynik(), 0);
}

// ESC during the transfer: the collector gets the single byte 0x09 and nothing after it.
void TestLacza::escPodczasTransmisji()
{
    SymulowanyKolektor kolektor;
    QVERIFY(kolektor.Gotowy());
    const QByteArray plik = Zawartosc(3 * 227);
    Nadawca nadawca(kolektor.Sciezka(), plik, Pkl(), CzasyTestu());
    QVERIFY(kolektor.CzytajPakiet(2000));
    kolektor.Pisz(ACK_00);
    QVERIFY(Zgodny(kolektor.CzytajPakiet(2000), 2, plik.left(227)));
    kolektor.Pisz(ACK);
    QVERIFY(Zgodny(kolektor.CzytajPakiet(2000), 3, plik.mid(227, 227)));
    nadawca.przerwano = true;
    QCOMPARE(kolektor.CzytajDoCiszy(1000).toHex(' '), QByteArray("09"));
    QCOMPARE(nadawca.Wynik(), 2);
}

// More than 254 data packets: the sequence number goes 255, 0, 1, ...
void TestLacza::zawiniecieSekwencji()
{
    SymulowanyKolektor kolektor;
    QVERIFY(kolektor.Gotowy());
    const QByteArray plik = Zawartosc(300);
    Nadawca nadawca(kolektor.Sciezka(), plik, Pkl(1), CzasyTestu());
    QVERIFY(Zgodny(kolektor.CzytajPakiet(2000), 1, "300A0"));
    kolektor.Pisz(ACK_00);
    QList<int> sekwencje;
    for (int i = 0; i < 300; ++i) {
        const std::optional<OdebranyPakiet> pakiet = kolektor.CzytajPakiet(2000);
        QVERIFY(pakiet);
        QVERIFY(Zgodny(pakiet, pakiet->sekwencja, plik.mid(i, 1)));
        sekwencje.append(pakiet->sekwencja);
        kolektor.Pisz(ACK);
    }
    QCOMPARE(sekwencje.mid(252, 6), (QList<int>{254, 255, 0, 1, 2, 3}));
    QCOMPARE(sekwencje.first(), 2);
    QCOMPARE(sekwencje.last(), (300 + 1) % 256);
    QCOMPARE(kolektor.CzytajDoCiszy(300).toHex(), QByteArray("00ff00"));
    QCOMPARE(nadawca.Wynik(), 0);
}

void TestLacza::adapterIr_data()
{
    QTest::addColumn<int>("szybkosc");
    QTest::addColumn<bool>("odpowiada");
    QTest::addColumn<QByteArray>("polecenie");
    QTest::newRow("9600") << 9600 << true << QByteArray("\x07" "2Q");
    QTest::newRow("19200") << 19200 << true << QByteArray("\x07" "3Q");
    QTest::newRow("38400") << 38400 << true << QByteArray("\x07" "4Q");
    QTest::newRow("57600") << 57600 << true << QByteArray("\x07" "5Q");
    QTest::newRow("115200") << 115200 << true << QByteArray("\x07" "6Q");
    QTest::newRow("brak adaptera") << 57600 << false << QByteArray();
}

// The adapter here answers the probe only at 115200 bit/s, the second speed tried.
void TestLacza::adapterIr()
{
    QFETCH(int, szybkosc);
    QFETCH(bool, odpowiada);
    QFETCH(QByteArray, polecenie);
    SymulowanyKolektor kolektor;
    QVERIFY(kolektor.Gotowy());
    const CzasyLacza czasy = CzasyTestu();
    auto wynik = WWatku([&] {
        PortKolektora port(czasy);
        if (!port.otworz_port(kolektor.Sciezka()) || !port.ustaw_port(szybkosc))
            return false;
        const bool znaleziony = AdapterIr::inicjuj_ir(port, szybkosc, czasy);
        // A last byte at the speed left behind; the port stays open until the collector has looked
        // at the line, as closing restores the line's old settings.
        char odpowiedz = 0;
        (void)port.pisz_port("K");
        (void)port.czytaj_port(&odpowiedz, 1, 2000);
        port.zamknij_port();
        return znaleziony;
    });

    QList<int> proby;
    while (proby.size() < 7) {
        const QByteArray bajt = kolektor.Czytaj(1, 1500);
        QCOMPARE(bajt.toHex(), QByteArray("0f"));
        proby.append(kolektor.Szybkosc());
        if (odpowiada && proby.last() == 115200) {
            kolektor.Pisz("\x0f");
            break;
        }
    }
    const QByteArray reszta = kolektor.Czytaj(polecenie.size() + 1, 1500);
    const int szybkoscPo = kolektor.Szybkosc();
    kolektor.Pisz("k");
    QCOMPARE(wynik.get(), odpowiada);
    QCOMPARE(reszta.toHex(' '), (polecenie + "K").toHex(' '));
    if (odpowiada) {
        QCOMPARE(proby, (QList<int>{38400, 115200}));
        QCOMPARE(szybkoscPo, szybkosc);
    } else {
        QCOMPARE(proby, (QList<int>{38400, 115200, 9600, 57600, 19200, 38400, 115200}));
    }
}

QTEST_GUILESS_MAIN(TestLacza)
#include "tst_Lacze.moc"
