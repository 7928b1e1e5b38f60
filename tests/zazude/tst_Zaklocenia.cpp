// The link to the collector on a noisy line: a simulated collector that receives as the real one
// would, behind a line that adds random bytes, loses and doubles packets and answers, or goes
// silent. Each row has its own fixed seed, so a failure replays.
#include "Nadawca.h"
#include "ZaszumionyKolektor.h"

#include <QDebug>
#include <QElapsedTimer>
#include <QTest>

Q_DECLARE_METATYPE(Zaklocenia)

namespace {

constexpr int Rozmiar = 2000;
constexpr int Pkl = 227;
constexpr int Pakietow = 1 + (Rozmiar + Pkl - 1) / Pkl; // with the header

QByteArray Zawartosc(quint32 ziarno)
{
    QRandomGenerator los(ziarno);
    QByteArray dane(Rozmiar, Qt::Uninitialized);
    for (char& bajt : dane)
        bajt = char(los.bounded(256));
    return dane;
}

// The longest a run may last without hanging: every packet up to its time limit and its last wait.
int NajdluzejMs(int tmo, int pakietow)
{
    return pakietow * (tmo * 1000 + 4250 + 1000);
}

} // namespace

class TestZaklocen : public QObject {
    Q_OBJECT

private slots:
    void transmisja_data();
    void transmisja();
};

void TestZaklocen::transmisja_data()
{
    QTest::addColumn<Zaklocenia>("zaklocenia");
    QTest::addColumn<quint32>("ziarno");
    QTest::addColumn<int>("tmo");
    // The results allowed; 0 among them only with the whole file at the collector.
    QTest::addColumn<QList<int>>("dozwolone");
    QTest::addColumn<int>("limitMs");

    // What the collector hears damaged it answers with NAK, what it does not hear the tool sends
    // again after the answer's time: the file always arrives whole.
    const QList<int> odzyskuje{0};
    // The collector's operator has this long to start receiving: the header waits 4.25 s for its answer.
    const int tmo = 30;
    const int dlugo = NajdluzejMs(tmo, Pakietow);
    QTest::newRow("szum przed pakietami") << Zaklocenia{.szumPrzed = 0.3} << 11u << tmo << odzyskuje << dlugo;
    QTest::newRow("szum w pakietach") << Zaklocenia{.szumWewnatrz = 0.3} << 12u << tmo << odzyskuje << dlugo;
    QTest::newRow("zgubione pakiety") << Zaklocenia{.zgubiony = 0.3} << 2u << tmo << odzyskuje << dlugo;
    QTest::newRow("zgubione odpowiedzi") << Zaklocenia{.zgubionaOdpowiedz = 0.3} << 14u << tmo << odzyskuje << dlugo;
    QTest::newRow("podwojone pakiety") << Zaklocenia{.podwojony = 0.3} << 15u << tmo << odzyskuje << dlugo;
    QTest::newRow("podwojone odpowiedzi") << Zaklocenia{.podwojonaOdpowiedz = 0.3} << 16u << tmo << odzyskuje << dlugo;
    QTest::newRow("podwojone odpowiedzi i zgubione pakiety")
        << Zaklocenia{.zgubiony = 0.2, .podwojonaOdpowiedz = 0.3} << 7u << tmo << odzyskuje << dlugo;
    QTest::newRow("szum w pakietach, podwojone odpowiedzi")
        << Zaklocenia{.szumWewnatrz = 0.2, .podwojonaOdpowiedz = 0.3} << 6u << tmo << odzyskuje << dlugo;

    // Noise that reaches the tool may read as the collector's refusal (0x08, 0x0B, 0x09) or its ACK;
    // the run then ends with that code, or, once the collector keeps refusing a packet out of turn,
    // with 7 or 12 (whichever of 101 NAKs and TMO comes first).
    const QList<int> moze{0, 4, 7, 12, 13, 15};
    QTest::newRow("szum miedzy pakietami") << Zaklocenia{.szumMiedzy = 0.3} << 21u << tmo << moze << dlugo;
    QTest::newRow("szum w odpowiedziach") << Zaklocenia{.szumOdpowiedzi = 0.3} << 22u << tmo << moze << dlugo;
    const Zaklocenia wszystko{.szumPrzed = 0.1, .szumWewnatrz = 0.1, .szumMiedzy = 0.1, .szumOdpowiedzi = 0.1,
                              .zgubiony = 0.1, .zgubionaOdpowiedz = 0.1, .podwojony = 0.1,
                              .podwojonaOdpowiedz = 0.1};
    QTest::newRow("wszystko naraz, ziarno 31") << wszystko << 31u << tmo << moze << dlugo;
    QTest::newRow("wszystko naraz, ziarno 32") << wszystko << 32u << tmo << moze << dlugo;
    QTest::newRow("wszystko naraz, ziarno 33") << wszystko << 33u << tmo << moze << dlugo;

    // A line that goes silent ends the run after TMO seconds of the packet it hangs on.
    const int krotko = 2;
    const int poTmo = krotko * 1000 + 4250 + 1500;
    QTest::newRow("cisza przed naglowkiem") << Zaklocenia{.ciszaPo = 0} << 41u << krotko << QList<int>{12} << poTmo;
    QTest::newRow("cisza w polowie pliku") << Zaklocenia{.ciszaPo = 5} << 42u << krotko << QList<int>{12} << poTmo;
    QTest::newRow("cisza przed znacznikiem konca")
        << Zaklocenia{.ciszaPo = Pakietow - 1} << 43u << krotko << QList<int>{12} << poTmo;
}

// The tool either brings the file over whole and says so, or ends with one of the codes the line's
// fault can cause; it never says "sent" for a file the collector did not take whole, and never
// waits longer than its time limits allow.
void TestZaklocen::transmisja()
{
    QFETCH(Zaklocenia, zaklocenia);
    QFETCH(quint32, ziarno);
    QFETCH(int, tmo);
    QFETCH(QList<int>, dozwolone);
    QFETCH(int, limitMs);
    ZaszumionyKolektor kolektor(zaklocenia, ziarno);
    QVERIFY(kolektor.Gotowy());
    const QByteArray plik = Zawartosc(ziarno);
    ParametryTransmisji parametry;
    parametry.pkl = Pkl;
    parametry.tmo = tmo;
    QElapsedTimer zegar;
    zegar.start();
    Nadawca nadawca(kolektor.Sciezka(), plik, parametry, CzasyTestu());

    const std::optional<int> wynik = nadawca.Wynik(limitMs);
    QVERIFY2(wynik, qPrintable(QStringLiteral("trwa po %1 ms").arg(zegar.elapsed())));
    const PrzyjetyPlik przyjety = kolektor.Zakoncz();
    const QString opis = QStringLiteral("wynik %1 po %2 ms, kolektor ma %3 z %4 B%5")
                             .arg(*wynik)
                             .arg(zegar.elapsed())
                             .arg(przyjety.dane.size())
                             .arg(przyjety.zapowiedziany)
                             .arg(przyjety.koniec ? ", koniec" : "");
    if (!dozwolone.contains(*wynik) || (*wynik == 0 && !przyjety.Caly()))
        qInfo().noquote() << przyjety.przebieg.join('\n');
    QVERIFY2(dozwolone.contains(*wynik), qPrintable(opis));
    if (*wynik == 0) {
        QVERIFY2(przyjety.Caly(), qPrintable(opis));
        QVERIFY(przyjety.dane == plik);
    }
}

QTEST_GUILESS_MAIN(TestZaklocen)
#include "tst_Zaklocenia.moc"
