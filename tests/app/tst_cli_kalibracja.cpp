// markolin-cli kalibracja as a process on a program directory of its own: showing and setting a
// printer's calibration in Drukarki.ini, and the refusals that write nothing.
#include "DrukCliTestowy.h"

#include <QFile>
#include <QSettings>
#include <QTemporaryDir>
#include <QTest>

namespace {

// The expected output when no calibration is stored for the printer: zero offsets and 100 %
// scales. Millimetres show one decimal and percentages two, both with a decimal comma.
const QString Wartosci00 =
    QStringLiteral("Przesunięcie X: 0,0 mm\nPrzesunięcie Y: 0,0 mm\nSkala X: 100,00 %\nSkala Y: 100,00 %\n");

} // namespace

// Each data row runs the CLI once in a fresh program directory, then checks the exit code, the
// exact standard output, the trimmed standard error and what Drukarki.ini holds afterwards.
class TestCliKalibracji : public QObject {
    Q_OBJECT
private slots:
    void kalibracja_data();
    void kalibracja();
};

void TestCliKalibracji::kalibracja_data()
{
    QTest::addColumn<QByteArray>("plik");       // Drukarki.ini before; empty: none
    QTest::addColumn<QStringList>("argumenty"); // after "kalibracja"
    QTest::addColumn<bool>("bezLokalizacji");   // as a timer runs it: LANG=C.UTF-8 only
    QTest::addColumn<int>("kod");
    QTest::addColumn<QString>("wyjscie");
    QTest::addColumn<QString>("blad");
    QTest::addColumn<QStringList>("zapisane"); // the four values of [Biuro] afterwards; empty: file as before

    // Stored with a dot and as few decimals as needed. The output pads these values, so 99.5 shows
    // as "99,50 %" and 1.5 as "1,5 mm".
    const QByteArray zapisany("[Biuro]\nPrzesuniecieX=1.5\nPrzesuniecieY=-0.3\nSkalaX=100.25\nSkalaY=99.5\n");
    const QString wartosciZapisane =
        QStringLiteral("Przesunięcie X: 1,5 mm\nPrzesunięcie Y: -0,3 mm\nSkala X: 100,25 %\nSkala Y: 99,50 %\n");
    // An empty list means the file must match its bytes from before the run, so a refusal must not
    // create a file where there was none.
    const QStringList brak;
    // With no Drukarki.ini, the defaults are shown and no file is created.
    QTest::newRow("pokaż bez pliku") << QByteArray() << QStringList{"Biuro"} << false << 0 << Wartosci00 << "" << brak;
    QTest::newRow("pokaż zapisane") << zapisany << QStringList{"Biuro"} << false << 0 << wartosciZapisane << "" << brak;
    // Under LANG=C.UTF-8 the output still uses a decimal comma.
    QTest::newRow("pokaż bez lokalizacji") << zapisany << QStringList{"Biuro"} << true << 0 << wartosciZapisane << "" << brak;
    // The file has only a [Biuro] section, so any other printer shows the defaults.
    QTest::newRow("inna drukarka") << zapisany << QStringList{"Plik PDF"} << false << 0 << Wartosci00 << "" << brak;
    // Dot decimals with a comma between X and Y. Each value is stored as text with a dot and two
    // decimals, such as "1.00".
    QTest::newRow("ustaw z kropką")
        << QByteArray() << QStringList{"Biuro", "--przesuniecie", "1.0,-0.5", "--skala", "100.5,100"} << false << 0
        << "Przesunięcie X: 1,0 mm\nPrzesunięcie Y: -0,5 mm\nSkala X: 100,50 %\nSkala Y: 100,00 %\n" << ""
        << QStringList{"1.00", "-0.50", "100.50", "100.00"};
    // Comma decimals with a semicolon between the two values. -20 lies on the limit and is
    // accepted.
    QTest::newRow("ustaw z przecinkiem i średnikiem")
        << QByteArray() << QStringList{"Biuro", "--przesuniecie", "1,5;-20"} << false << 0
        << "Przesunięcie X: 1,5 mm\nPrzesunięcie Y: -20,0 mm\nSkala X: 100,00 %\nSkala Y: 100,00 %\n" << ""
        << QStringList{"1.50", "-20.00", "100.00", "100.00"};
    // "99,75,105,00" has three commas and splits into 99.75 and 105.00; 105 is the upper limit.
    // Setting only the scale keeps the stored offset.
    QTest::newRow("skala z przecinkami zostawia przesunięcie")
        << zapisany << QStringList{"Biuro", "--skala", "99,75,105,00"} << true << 0
        << "Przesunięcie X: 1,5 mm\nPrzesunięcie Y: -0,3 mm\nSkala X: 99,75 %\nSkala Y: 105,00 %\n" << ""
        << QStringList{"1.50", "-0.30", "99.75", "105.00"};
    QTest::newRow("przesunięcie poza zakresem")
        << zapisany << QStringList{"Biuro", "--przesuniecie", "20.1,0"} << false << 1 << ""
        << "markolin-cli: przesunięcie poza zakresem -20 .. 20 mm: 20.1,0" << brak;
    // The offset is valid, yet the bad scale refuses the whole command: nothing is written, not
    // even the offset.
    QTest::newRow("skala poza zakresem przy dobrym przesunięciu")
        << QByteArray() << QStringList{"Biuro", "--przesuniecie", "1,1", "--skala", "100;94,99"} << false << 1 << ""
        << "markolin-cli: skala poza zakresem 95 .. 105 %: 100;94,99" << brak;
    QTest::newRow("przesunięcie jedną liczbą")
        << zapisany << QStringList{"Biuro", "--przesuniecie", "1"} << false << 1 << ""
        << "markolin-cli: nieczytelne przesunięcie \"1\": podaj X,Y w mm z zakresu -20 .. 20 mm" << brak;
    // Two commas with no semicolon cannot be split into X and Y.
    QTest::newRow("przesunięcie z dwoma przecinkami")
        << zapisany << QStringList{"Biuro", "--przesuniecie", "1,5,2"} << false << 1 << ""
        << "markolin-cli: nieczytelne przesunięcie \"1,5,2\": podaj X,Y w mm z zakresu -20 .. 20 mm" << brak;
    QTest::newRow("skala nie liczbą")
        << zapisany << QStringList{"Biuro", "--skala", "abc,100"} << false << 1 << ""
        << "markolin-cli: nieczytelna skala \"abc,100\": podaj SX,SY w procentach z zakresu 95 .. 105 %" << brak;
    // The same usage line covers a missing printer, an option without a value and an unknown
    // option.
    const QString uzycie =
        QStringLiteral("markolin-cli: użycie: markolin-cli kalibracja \"DRUKARKA\" [--przesuniecie X,Y] [--skala SX,SY]");
    QTest::newRow("bez drukarki") << zapisany << QStringList{} << false << 1 << "" << uzycie << brak;
    QTest::newRow("opcja bez wartości") << zapisany << QStringList{"Biuro", "--skala"} << false << 1 << "" << uzycie << brak;
    QTest::newRow("nieznana opcja") << zapisany << QStringList{"Biuro", "--obrot", "1,1"} << false << 1 << "" << uzycie << brak;
}

void TestCliKalibracji::kalibracja()
{
    QFETCH(QByteArray, plik);
    QFETCH(QStringList, argumenty);
    QFETCH(bool, bezLokalizacji);
    QFETCH(int, kod);
    QFETCH(QString, wyjscie);
    QFETCH(QString, blad);
    QFETCH(QStringList, zapisane);
    // dom serves as the home directory for the timer's environment.
    QTemporaryDir katalog, dom;
    const QString ini = katalog.filePath(QStringLiteral("Drukarki.ini"));
    if (!plik.isEmpty()) {
        QFile f(ini);
        QVERIFY(f.open(QIODevice::WriteOnly) && f.write(plik) == plik.size());
    }
    QProcess proces;
    QProcessEnvironment srodowisko =
        bezLokalizacji ? SrodowiskoTimera(dom.path()) : QProcessEnvironment::systemEnvironment();
    // The directory is added to both environments, so the CLI reads and writes only the temporary
    // Drukarki.ini.
    srodowisko.insert(QStringLiteral("MARKOLIN_DIR"), katalog.path());
    proces.setProcessEnvironment(srodowisko);
    proces.start(QStringLiteral(MARKOLIN_CLI), QStringList{QStringLiteral("kalibracja")} + argumenty);
    QVERIFY(proces.waitForFinished(20000));
    QCOMPARE(proces.exitCode(), kod);
    QCOMPARE(QString::fromUtf8(proces.readAllStandardOutput()), wyjscie);
    // Trimmed so that the newline at the end of the message does not count.
    QCOMPARE(QString::fromUtf8(proces.readAllStandardError()).trimmed(), blad);
    if (zapisane.isEmpty()) {
        QFile f(ini);
        // A file that cannot be opened reads as empty, which matches an empty plik when the CLI
        // created nothing.
        QCOMPARE(f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray(), plik);
        return;
    }
    const QSettings zapis(ini, QSettings::IniFormat);
    QStringList wartosci;
    // The values are compared as stored text, so "1.5" would not match "1.50".
    for (const char* klucz : {"PrzesuniecieX", "PrzesuniecieY", "SkalaX", "SkalaY"})
        wartosci << zapis.value(QStringLiteral("Biuro/") + QLatin1String(klucz)).toString();
    QCOMPARE(wartosci, zapisane);
}

QTEST_GUILESS_MAIN(TestCliKalibracji)
#include "tst_cli_kalibracja.moc"
