// The platform's secret store through QtKeychain, for real. Under ctest this program runs three
// times, each inside a D-Bus session of its own (dbus-run-session) where the test starts
// gnome-keyring itself, or with no session bus at all:
//   tst_sejf              an unlocked keyring (its password on standard input): the store keeps,
//                         gives back, replaces and removes a password; secret-tool reads the
//                         store independently of QtKeychain;
//   tst_sejf_zablokowany  a keyring with no unlocked collection: the store refuses;
//   tst_sejf_bez_dbus     no session bus.
// Either way a password the store will not take is kept for the run, and the operator is told
// once.
#include "KomunikatySkryptowe.h"
#include "Narzedzie.h"
#include "shopdb/HasloBazy.h"
#include "shopdb/SejfQtKeychain.h"

#include <QDeadlineTimer>
#include <QDir>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>
#include <QThread>

#include <csignal>
#include <sys/prctl.h>

namespace {

const QString Usluga = QStringLiteral("MarkolinTest");
const QString Nazwa = QStringLiteral("dir_baza|/opt/markolin|SQLOLEDB.1|KASA\\SQL|kierownik");

// gnome-keyring as a child of the test, with its files in a folder of its own.
class Keyring {
public:
    ~Keyring() { Zatrzymaj(); }

    bool Uruchom(bool odblokowany)
    {
        QProcessEnvironment srodowisko = QProcessEnvironment::systemEnvironment();
        srodowisko.insert(QStringLiteral("HOME"), dom_.path());
        srodowisko.insert(QStringLiteral("XDG_DATA_HOME"), dom_.filePath(QStringLiteral("dane")));
        srodowisko.insert(QStringLiteral("XDG_RUNTIME_DIR"), dom_.path());
        demon_.setProcessEnvironment(srodowisko);
        demon_.setProcessChannelMode(QProcess::MergedChannels);
        demon_.setChildProcessModifier([] { prctl(PR_SET_PDEATHSIG, SIGTERM); });
        QStringList argumenty = {QStringLiteral("--foreground"), QStringLiteral("--components=secrets")};
        if (odblokowany)
            argumenty.append(QStringLiteral("--unlock"));
        demon_.start(QStringLiteral("gnome-keyring-daemon"), argumenty);
        if (!demon_.waitForStarted(10000))
            return false;
        if (odblokowany) {
            demon_.write("haslo-do-pęku");
            // Written only when asked to: nothing here runs an event loop.
            demon_.waitForBytesWritten(10000);
        }
        demon_.closeWriteChannel();
        // Ready when it owns the Secret Service's name on the bus.
        const QDeadlineTimer limit(20000);
        while (!limit.hasExpired() && demon_.state() == QProcess::Running) {
            const WynikNarzedzia w = UruchomNarzedzie(
                QStringLiteral("dbus-send"),
                {QStringLiteral("--session"), QStringLiteral("--print-reply"), QStringLiteral("--dest=org.freedesktop.DBus"),
                 QStringLiteral("/"), QStringLiteral("org.freedesktop.DBus.NameHasOwner"),
                 QStringLiteral("string:org.freedesktop.secrets")},
                10000);
            if (w.Udane() && w.wyjscie.contains("true"))
                return true;
            QThread::msleep(100);
        }
        return false;
    }

    void Zatrzymaj()
    {
        if (demon_.state() == QProcess::NotRunning)
            return;
        demon_.terminate();
        if (!demon_.waitForFinished(10000)) {
            demon_.kill();
            demon_.waitForFinished();
        }
    }

    [[nodiscard]] QString Wyjscie() { return QString::fromLocal8Bit(demon_.readAll()); }

private:
    QTemporaryDir dom_;
    QProcess demon_;
};

// What secret-tool, not QtKeychain, finds in the store for the name.
WynikNarzedzia SecretTool(const QString& nazwa)
{
    return UruchomNarzedzie(QStringLiteral("secret-tool"),
                            {QStringLiteral("lookup"), QStringLiteral("server"), Usluga, QStringLiteral("user"), nazwa},
                            20000);
}

} // namespace

class TestSejf : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void initTestCase();
    void zablokowanyPek();
    void prawdziwySejf();
    void bezMagistrali();

private:
    QString tryb_;
};

void TestSejf::initTestCase()
{
    tryb_ = qEnvironmentVariable("MARKOLIN_SEJF");
    if (tryb_.isEmpty())
        QSKIP("run through ctest: tst_sejf (inside dbus-run-session) and tst_sejf_bez_dbus");
}

void TestSejf::zablokowanyPek()
{
    if (tryb_ != u"prawdziwy")
        QSKIP("needs the D-Bus session of tst_sejf");
    Keyring pek;
    QVERIFY2(pek.Uruchom(false), qPrintable(pek.Wyjscie()));
    SejfQtKeychain sejf(Usluga);
    const WynikSejfu zapis = sejf.Zapisz(Nazwa, QStringLiteral("tajne"));
    QCOMPARE(zapis.stan, WynikSejfu::Stan::Niedostepny);
    QVERIFY(!zapis.blad.isEmpty());

    KomunikatySkryptowe komunikaty;
    HasloBazy hasla(komunikaty, std::make_unique<SejfQtKeychain>(Usluga));
    QVERIFY(!hasla.Zapamietaj(Nazwa, QStringLiteral("tajne")));
    QVERIFY(!hasla.Zapamietaj(QStringLiteral("inne"), QStringLiteral("drugie")));
    QCOMPARE(hasla.Haslo(Nazwa), QStringLiteral("tajne"));
    QCOMPARE(komunikaty.pokazane.size(), 1);
    QVERIFY(komunikaty.pokazane.first().tekst.startsWith(QStringLiteral("Systemowy magazyn haseł jest niedostępny")));
}

void TestSejf::prawdziwySejf()
{
    if (tryb_ != u"prawdziwy")
        QSKIP("needs the D-Bus session of tst_sejf");
    Keyring pek;
    QVERIFY2(pek.Uruchom(true), qPrintable(pek.Wyjscie()));
    const QString haslo = QStringLiteral("Ta;jne{h}asło");
    {
        KomunikatySkryptowe komunikaty;
        HasloBazy hasla(komunikaty, std::make_unique<SejfQtKeychain>(Usluga));
        QVERIFY2(hasla.Zapamietaj(Nazwa, haslo), qPrintable(komunikaty.Teksty().join(u'\n')));
        QVERIFY(komunikaty.pokazane.isEmpty());
    }
    // Another run (a new object) finds it; so does secret-tool.
    SejfQtKeychain sejf(Usluga);
    WynikSejfu odczyt = sejf.Czytaj(Nazwa);
    QCOMPARE(odczyt.stan, WynikSejfu::Stan::Ok);
    QCOMPARE(odczyt.haslo, haslo);
    WynikNarzedzia zewnatrz = SecretTool(Nazwa);
    QVERIFY2(zewnatrz.Udane(), qPrintable(zewnatrz.Opis()));
    QCOMPARE(QString::fromUtf8(zewnatrz.wyjscie), haslo);

    // Replaced, not added.
    QCOMPARE(sejf.Zapisz(Nazwa, QStringLiteral("nowe")).stan, WynikSejfu::Stan::Ok);
    QCOMPARE(sejf.Czytaj(Nazwa).haslo, QStringLiteral("nowe"));
    QCOMPARE(QString::fromUtf8(SecretTool(Nazwa).wyjscie), QStringLiteral("nowe"));

    // Another name has nothing; a removed password is gone, and removing it again is no error.
    QCOMPARE(sejf.Czytaj(QStringLiteral("nieznana")).stan, WynikSejfu::Stan::BrakWpisu);
    QCOMPARE(sejf.Usun(Nazwa).stan, WynikSejfu::Stan::Ok);
    QCOMPARE(sejf.Czytaj(Nazwa).stan, WynikSejfu::Stan::BrakWpisu);
    QVERIFY(SecretTool(Nazwa).wyjscie.isEmpty());
    QCOMPARE(sejf.Usun(Nazwa).stan, WynikSejfu::Stan::Ok);
}

void TestSejf::bezMagistrali()
{
    if (tryb_ != u"brak")
        QSKIP("needs the environment of tst_sejf_bez_dbus");
    SejfQtKeychain sejf(Usluga);
    const WynikSejfu odczyt = sejf.Czytaj(Nazwa);
    QCOMPARE(odczyt.stan, WynikSejfu::Stan::Niedostepny);
    QVERIFY(!odczyt.blad.isEmpty());

    KomunikatySkryptowe komunikaty;
    HasloBazy hasla(komunikaty, std::make_unique<SejfQtKeychain>(Usluga));
    QVERIFY(hasla.Haslo(Nazwa).isEmpty());
    QVERIFY(!hasla.Zapamietaj(Nazwa, QStringLiteral("tajne")));
    QCOMPARE(hasla.Haslo(Nazwa), QStringLiteral("tajne"));
    QCOMPARE(komunikaty.pokazane.size(), 1);
    QCOMPARE(komunikaty.pokazane.first().tekst, HasloBazy::TekstBrakuSejfu(odczyt.blad));
}

QTEST_GUILESS_MAIN(TestSejf)
#include "tst_sejf.moc"
