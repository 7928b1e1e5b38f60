// A printer's calibration: what a hand-edited Drukarki.ini gives, the calibration computed from
// measured marks, and the calibration page's marks where they belong.
#include "OdczytPdf.h"
#include "ProgramTestowy.h"

#include "printing/UstawieniaDrukarek.h"
#include "printing/cele/DokumentPdf.h"
#include "printing/cele/StronaKalibracyjna.h"

#include <QTest>

Q_DECLARE_METATYPE(TKalibracja)
Q_DECLARE_METATYPE(std::optional<TKalibracja>)
Q_DECLARE_METATYPE(QList<PomiarZnaku>)

namespace {

// The middle of the columns (rows) that hold at least half as many dark pixels as the darkest
// column (row) of the square of half-side `bok` round `okolo`: the vertical (horizontal) arm of
// a cross, which a text beside it cannot outweigh.
double SrodekRamienia(const QImage& obraz, QPoint okolo, int bok, bool kolumny)
{
    QList<int> ciemne(2 * bok + 1, 0);
    for (int dy = -bok; dy <= bok; ++dy)
        for (int dx = -bok; dx <= bok; ++dx) {
            const QPoint p = okolo + QPoint(dx, dy);
            if (obraz.rect().contains(p) && qGray(obraz.pixel(p)) < 128)
                ++ciemne[(kolumny ? dx : dy) + bok];
        }
    const int najwiecej = *std::max_element(ciemne.cbegin(), ciemne.cend());
    double suma = 0, waga = 0;
    for (int i = 0; i < ciemne.size(); ++i)
        if (najwiecej > 0 && ciemne[i] * 2 >= najwiecej) {
            suma += (i - bok) * ciemne[i];
            waga += ciemne[i];
        }
    return waga > 0 ? suma / waga : 1e9;
}

// A cross's centre in pixels of the rendering (pixel centres at +0.5).
QPointF SrodekKrzyzyka(const QImage& obraz, QPointF okolo, int bok)
{
    const QPoint o = okolo.toPoint();
    return QPointF(o.x() + SrodekRamienia(obraz, o, bok, true) + 0.5, o.y() + SrodekRamienia(obraz, o, bok, false) + 0.5);
}

} // namespace

class TestKalibracji : public QObject {
    Q_OBJECT
private slots:
    void czytanieZPliku_data();
    void czytanieZPliku();
    void obliczanie_data();
    void obliczanie();
    void znakiStrony_data();
    void znakiStrony();
};

void TestKalibracji::czytanieZPliku_data()
{
    QTest::addColumn<QByteArray>("plik"); // Drukarki.ini as written by hand; empty: no file
    QTest::addColumn<TKalibracja>("kalibracja");
    QTest::addColumn<int>("liniiDziennika");
    QTest::newRow("bez pliku") << QByteArray() << TKalibracja{} << 0;
    QTest::newRow("inna drukarka") << QByteArray("[Inna]\nPrzesuniecieX=3\n") << TKalibracja{} << 0;
    QTest::newRow("wszystkie") << QByteArray("[Biuro]\nPrzesuniecieX=1.5\nPrzesuniecieY=-0.3\nSkalaX=100.25\nSkalaY=99.5\n")
                               << TKalibracja{1.5, -0.3, 100.25, 99.5} << 0;
    QTest::newRow("granice") << QByteArray("[Biuro]\nPrzesuniecieX=-20\nPrzesuniecieY=20\nSkalaX=95\nSkalaY=105\n")
                             << TKalibracja{-20, 20, 95, 105} << 0;
    QTest::newRow("poza zakresem") << QByteArray("[Biuro]\nPrzesuniecieX=20.1\nPrzesuniecieY=2\nSkalaX=94.99\nSkalaY=101\n")
                                   << TKalibracja{0, 2, 100, 101} << 2;
    QTest::newRow("nie liczby") << QByteArray("[Biuro]\nPrzesuniecieX=abc\nPrzesuniecieY=\nSkalaX=nan\nSkalaY=inf\n")
                                << TKalibracja{} << 4;
    QTest::newRow("przecinek dziesiętny") << QByteArray("[Biuro]\nPrzesuniecieX=1,5\n") << TKalibracja{} << 1;
}

// A value the program cannot use is left at its default, with one log line; the others stay.
void TestKalibracji::czytanieZPliku()
{
    QFETCH(QByteArray, plik);
    QFETCH(TKalibracja, kalibracja);
    QFETCH(int, liniiDziennika);
    ProgramTestowy t;
    if (!plik.isEmpty())
        t.Zapisz(UstawieniaDrukarek::NazwaPliku, plik);
    const TKalibracja odczytana = UstawieniaDrukarek(t.srodowisko().katalog).Kalibracja(QStringLiteral("Biuro"),
                                                                                        t.srodowisko().dziennik);
    QCOMPARE(odczytana.przesuniecieX, kalibracja.przesuniecieX);
    QCOMPARE(odczytana.przesuniecieY, kalibracja.przesuniecieY);
    QCOMPARE(odczytana.skalaX, kalibracja.skalaX);
    QCOMPARE(odczytana.skalaY, kalibracja.skalaY);
    const QStringList dziennik = t.Dziennik();
    QCOMPARE(dziennik.size(), liniiDziennika);
    for (const QString& linia : dziennik)
        QVERIFY2(linia.startsWith(QStringLiteral("Drukarki.ini: pominięto [Biuro] ")), qPrintable(linia));
}

namespace {

const QSizeF A4(210, 297);
// The marks of an A4 page: 10 mm from each corner, and the centre.
const QList<QPointF> ZnakiA4 = {{10, 10}, {200, 10}, {10, 287}, {200, 287}, {105, 148.5}};

// The marks of an A4 page as a printer that puts nominal n at a + b * n would print them.
QList<PomiarZnaku> Zmierzone(QPointF a, QPointF b)
{
    QList<PomiarZnaku> pomiary;
    for (const QPointF& n : ZnakiA4)
        pomiary.append({n, QPointF(a.x() + b.x() * n.x(), a.y() + b.y() * n.y())});
    return pomiary;
}

} // namespace

void TestKalibracji::obliczanie_data()
{
    QTest::addColumn<QList<PomiarZnaku>>("pomiary");
    QTest::addColumn<bool>("obliczona");
    QTest::addColumn<TKalibracja>("kalibracja");
    QTest::newRow("zgodne z wzorem") << Zmierzone({0, 0}, {1, 1}) << true << TKalibracja{};
    QTest::newRow("przesunięte") << Zmierzone({1.5, -0.8}, {1, 1}) << true << TKalibracja{-1.5, 0.8, 100, 100};
    QTest::newRow("rozciągnięte w dół") << Zmierzone({0, 0}, {1, 1.01}) << true << TKalibracja{0, 0, 100, 99.01};
    QTest::newRow("przesunięte i ściśnięte")
        << Zmierzone({2, 1}, {0.995, 1.004}) << true << TKalibracja{-2.0, -1.0, 100.5, 99.6};
    QList<PomiarZnaku> zSzumem = Zmierzone({1, 0}, {1, 1});
    // Readings 0.2 mm off either way at marks of the same column or row: the fit goes between them.
    zSzumem[0].zmierzony += QPointF(0.2, -0.2);
    zSzumem[2].zmierzony += QPointF(-0.2, 0);
    zSzumem[1].zmierzony += QPointF(0, 0.2);
    QTest::newRow("odczyty z błędem") << zSzumem << true << TKalibracja{-1.0, 0, 100, 100};
    const QList<PomiarZnaku> wszystkie = Zmierzone({0, 1}, {1, 1});
    QTest::newRow("dwa znaki w przekątnej") << QList<PomiarZnaku>{wszystkie[0], wszystkie[3]} << true
                                            << TKalibracja{0, -1, 100, 100};
    QTest::newRow("jeden znak") << Zmierzone({0, 0}, {1, 1}).mid(4) << false << TKalibracja{};
    QTest::newRow("dwa znaki w jednym wierszu") << Zmierzone({0, 0}, {1, 1}).mid(0, 2) << false << TKalibracja{};
    QTest::newRow("odwrócone") << Zmierzone({210, 0}, {-1, 1}) << false << TKalibracja{};
}

// What the window computes from the measured marks: the calibration that sends each mark back to
// its nominal place (a + b * (offset + s * n) = n).
void TestKalibracji::obliczanie()
{
    QFETCH(QList<PomiarZnaku>, pomiary);
    QFETCH(bool, obliczona);
    QFETCH(TKalibracja, kalibracja);
    const std::optional<TKalibracja> wynik = ObliczKalibracje(pomiary);
    QCOMPARE(wynik.has_value(), obliczona);
    if (!wynik)
        return;
    QCOMPARE(wynik->przesuniecieX, kalibracja.przesuniecieX);
    QCOMPARE(wynik->przesuniecieY, kalibracja.przesuniecieY);
    QCOMPARE(wynik->skalaX, kalibracja.skalaX);
    QCOMPARE(wynik->skalaY, kalibracja.skalaY);
}

void TestKalibracji::znakiStrony_data()
{
    QTest::addColumn<std::optional<TKalibracja>>("kalibracja");
    QTest::newRow("bez kalibracji") << std::optional<TKalibracja>();
    QTest::newRow("z kalibracją") << std::optional(TKalibracja{1.0, -0.5, 100.5, 99.5});
}

// The calibration page on "Plik PDF", rendered at 300 dpi: the centre of every cross (the middle
// of the columns and rows that its arms darken) within 0.2 mm of its place, moved by the
// calibration the page was printed with.
void TestKalibracji::znakiStrony()
{
    QFETCH(std::optional<TKalibracja>, kalibracja);
    QTemporaryDir katalog;
    const QString pdf = katalog.filePath(QStringLiteral("strona.pdf"));
    OtwarcieWydruku otwarcie = DokumentPdf::OtworzPlik(pdf, QStringLiteral("Kalibracja"));
    QVERIFY(otwarcie.dokument);
    const OpisStronyKalibracyjnej opis{QStringLiteral("Plik PDF"), QDate(2026, 12, 15), kalibracja,
                                       QLocale(QLocale::Polish, QLocale::Poland)};
    QVERIFY(DrukujStroneKalibracyjna(*otwarcie.dokument, opis).Udany());
    constexpr int dpi = 300;
    const QImage strona = RenderujStrone(pdf, 1, dpi).convertToFormat(QImage::Format_Grayscale8);
    QVERIFY(!strona.isNull());
    const TKalibracja k = kalibracja.value_or(TKalibracja{});
    const double pikseliNaMm = dpi / 25.4;
    QCOMPARE(ZnakiKalibracyjne(A4), ZnakiA4);
    for (const QPointF& n : ZnakiA4) {
        const QPointF oczekiwany(k.przesuniecieX + n.x() * k.skalaX / 100, k.przesuniecieY + n.y() * k.skalaY / 100);
        const QPointF srodek = SrodekKrzyzyka(strona, oczekiwany * pikseliNaMm, qRound(4.5 * pikseliNaMm)) / pikseliNaMm;
        QVERIFY2(QLineF(srodek, oczekiwany).length() <= 0.2,
                 qPrintable(QStringLiteral("znak %1; %2: %3; %4 mm").arg(n.x()).arg(n.y()).arg(srodek.x()).arg(srodek.y())));
    }
}

QTEST_MAIN(TestKalibracji)
#include "tst_Kalibracja.moc"
