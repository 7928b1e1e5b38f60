// The built program as a script starts it: with -e0 it shows no modal window and its exit code
// is the result code. It runs from a copy in a temporary directory, where it keeps its LOAD.INI.
#include "SymulowanyKolektor.h"

#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

namespace {

struct Zakonczenie {
    int kod = -1;
    QByteArray wyjscie;
    QByteArray bledy;
};

class Program {
public:
    Program()
    {
        sciezka_ = katalog_.filePath("zazude");
        QFile::copy(ZAZUDE_PROGRAM, sciezka_);
    }

    ~Program()
    {
        // A failed check must not leave the program running against a closed line.
        if (proces_.state() != QProcess::NotRunning) {
            proces_.kill();
            proces_.waitForFinished();
        }
    }

    [[nodiscard]] QString Katalog() const { return katalog_.path(); }

    void Uruchom(const QStringList& argumenty)
    {
        proces_.setWorkingDirectory(katalog_.path());
        proces_.start(sciezka_, argumenty);
    }

    [[nodiscard]] Zakonczenie Czekaj()
    {
        Zakonczenie z;
        if (!proces_.waitForFinished(15000) || proces_.exitStatus() != QProcess::NormalExit)
            return z;
        z.kod = proces_.exitCode();
        z.wyjscie = proces_.readAllStandardOutput();
        z.bledy = proces_.readAllStandardError();
        return z;
    }

private:
    QTemporaryDir katalog_;
    QString sciezka_;
    QProcess proces_;
};

} // namespace

class TestProgramu : public QObject {
    Q_OBJECT

private slots:
    void bezTransmisji_data();
    void bezTransmisji();
    void wysylaPlik();
    void odmowaKolektora();
};

void TestProgramu::bezTransmisji_data()
{
    QTest::addColumn<QStringList>("argumenty");
    QTest::addColumn<int>("kod");
    QTest::addColumn<QByteArray>("wyjscie");
    QTest::addColumn<QByteArray>("bledy");
    QTest::newRow("-? -e0") << QStringList{"-?", "-e0"} << 0
                            << QByteArray("ZAZUDE.EXE [-p<port>] [-b<szybkość>] [-i<tryb>] [-e<czas>] [plik]\n")
                            << QByteArray();
    QTest::newRow("niepoprawne: -x -e0") << QStringList{"-x", "-e0"} << 11 << QByteArray()
                                         << QByteArray("Nieznany lub nieprawidłowy parametr\nw \"linii komend\"!\n");
    QTest::newRow("niepoprawne: -? -x -e0") << QStringList{"-?", "-x", "-e0"} << 11 << QByteArray()
                                            << QByteArray("Nieznany lub nieprawidłowy parametr\n");
    QTest::newRow("brak portu") << QStringList{"-p/dev/zazude-nie-ma-takiego", "-e0"} << 1 << QByteArray()
                                << QByteArray("Nie można otworzyć portu COM!\n");
    // The toolkit's own options are the tool's: "-platform" is the port "latform", "xcb" the file.
    QTest::newRow("-platform xcb") << QStringList{"-e0", "-p/dev/zazude-nie-ma-takiego", "-platform", "xcb"} << 1
                                   << QByteArray() << QByteArray("Nie można otworzyć portu COM!\n");
    QTest::newRow("-style foo") << QStringList{"-e0", "-p/dev/zazude-nie-ma-takiego", "-style", "foo"} << 1
                                << QByteArray() << QByteArray("Nie można otworzyć portu COM!\n");
}

void TestProgramu::bezTransmisji()
{
    QFETCH(QStringList, argumenty);
    QFETCH(int, kod);
    QFETCH(QByteArray, wyjscie);
    QFETCH(QByteArray, bledy);
    Program program;
    program.Uruchom(argumenty);
    const Zakonczenie z = program.Czekaj();
    QCOMPARE(z.kod, kod);
    QVERIFY2(z.wyjscie.startsWith(wyjscie), z.wyjscie.constData());
    QVERIFY2(bledy.isEmpty() || z.bledy.contains(bledy), z.bledy.constData());
    QVERIFY2(!z.bledy.contains("style") && !z.bledy.contains("platform"), z.bledy.constData());
}

void TestProgramu::wysylaPlik()
{
    SymulowanyKolektor kolektor;
    QVERIFY(kolektor.Gotowy());
    Program program;
    const QByteArray dane(500, 'q');
    QFile plik(program.Katalog() + "/towary.txt");
    QVERIFY(plik.open(QIODevice::WriteOnly) && plik.write(dane) == dane.size());
    plik.close();
    // An absolute path that starts with "/" is the file, not an option.
    program.Uruchom({"-p" + kolektor.Sciezka(), "-iNIE", "-e0", plik.fileName()});

    const std::optional<OdebranyPakiet> naglowek = kolektor.CzytajPakiet(5000);
    QVERIFY(naglowek);
    QCOMPARE(naglowek->bajty, QByteArray("\x05\xbb\x01" "500A0"));
    kolektor.Pisz(QByteArray("\x06\x00", 2));
    for (int rozmiar : {227, 227, 46}) {
        const std::optional<OdebranyPakiet> pakiet = kolektor.CzytajPakiet(2000);
        QVERIFY(pakiet);
        QCOMPARE(pakiet->dane, QByteArray(rozmiar, 'q'));
        kolektor.Pisz("\x06");
    }
    QCOMPARE(kolektor.CzytajDoCiszy(500).toHex(' '), QByteArray("00 ff 00"));
    const Zakonczenie z = program.Czekaj();
    QCOMPARE(z.kod, 0);
    QVERIFY(QFile::exists(program.Katalog() + "/load.ini"));
}

void TestProgramu::odmowaKolektora()
{
    SymulowanyKolektor kolektor;
    QVERIFY(kolektor.Gotowy());
    Program program;
    QFile plik(program.Katalog() + "/towary.txt");
    QVERIFY(plik.open(QIODevice::WriteOnly) && plik.write("x") == 1);
    plik.close();
    program.Uruchom({"-p" + kolektor.Sciezka(), "-iNIE", "-e0", plik.fileName()});
    QVERIFY(kolektor.CzytajPakiet(5000));
    kolektor.Pisz("\x0b");
    const Zakonczenie z = program.Czekaj();
    QCOMPARE(z.kod, 15);
    QVERIFY(z.bledy.contains("Plik wysyłany do kolektora ma nieprawidłowy format!"));
}

QTEST_GUILESS_MAIN(TestProgramu)
#include "tst_Program.moc"
