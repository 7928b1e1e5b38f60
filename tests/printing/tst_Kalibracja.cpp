// A printer's calibration: what a hand-edited Drukarki.ini gives.
#include "ProgramTestowy.h"

#include "printing/UstawieniaDrukarek.h"

#include <QTest>

Q_DECLARE_METATYPE(TKalibracja)

class TestKalibracji : public QObject {
    Q_OBJECT
private slots:
    void czytanieZPliku_data();
    void czytanieZPliku();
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

QTEST_GUILESS_MAIN(TestKalibracji)
#include "tst_Kalibracja.moc"
