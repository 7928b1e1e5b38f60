// The information window: the limits and store sizes, the counts of the stores in use, the disk
// of the program directory, all with Polish digit grouping; every text whole.
#include "NapisyWidoczne.h"
#include "ProgramTestowy.h"
#include "core/TBazaGrup.h"
#include "core/okna/Wysrodkuj.h"
#include "layouts/KrojeWbudowane.h"
#include "mainwindow/InformacjeProgramu.h"
#include "mainwindow/okna/fInfo.h"

#include <QApplication>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QTest>

#include <sys/statvfs.h>

namespace {

QString Etykieta(const QWidget& okno, const char* nazwa)
{
    const auto* l = okno.findChild<QLabel*>(QString::fromLatin1(nazwa));
    return l ? l->text() : QStringLiteral("<brak %1>").arg(QString::fromLatin1(nazwa));
}

// Digits grouped by threes with the no-break space of the Polish locale.
QString Polsku(qulonglong liczba)
{
    QString cyfry = QString::number(liczba);
    for (qsizetype i = cyfry.size() - 3; i > 0; i -= 3)
        cyfry.insert(i, QChar(0x00A0));
    return cyfry;
}

} // namespace

class TestOknaInformacji : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void staleIRozmiary();
    void aktualneIlosci();
    void dyskKataloguProgramu();
    void rozmiarDysku_data();
    void rozmiarDysku();
    void miejsceObok_data();
    void miejsceObok();
    void obrazekObokOkna();
};

void TestOknaInformacji::staleIRozmiary()
{
    ProgramTestowy t;
    TformInfo okno(t.srodowisko(), {t.program->BazaKrojow, t.program->BazaPLU, t.program->BazaGrup, t.program->BazaRejestru});
    okno.Wypelnij();
    const QList<std::pair<const char*, QString>> oczekiwane = {
        {"lMaxKroi", "30"},
        {"lMaxPlu", Polsku(30000)},
        {"lMaxGrup", Polsku(1000)},
        {"lMaxRejestr", Polsku(65000)},
        {"lMaxKroiRam", "(" + Polsku(420768) + " B)"},
        {"lMaxPluRam", "(" + Polsku(3120016) + " B)"},
        {"lMaxGrupRam", "(" + Polsku(36004) + " B)"},
        {"lMaxRejestrRam", "(" + Polsku(2600008) + " B)"},
    };
    for (const auto& [nazwa, tekst] : oczekiwane)
        QCOMPARE(Etykieta(okno, nazwa), tekst);
    QCOMPARE(okno.windowTitle(), QStringLiteral("Informacja o programie"));
    for (const char* pusta : {"Label1", "Label2", "Label8"})
        QCOMPARE(Etykieta(okno, pusta), QString());
    okno.show();
    SPRAWDZ_NAPISY(okno);
}

// The counts are taken when the window opens, not when it was made.
void TestOknaInformacji::aktualneIlosci()
{
    ProgramTestowy t;
    TProgram& p = *t.program;
    TformInfo okno(p.srodowisko, {p.BazaKrojow, p.BazaPLU, p.BazaGrup, p.BazaRejestru});
    okno.Wypelnij();
    QCOMPARE(Etykieta(okno, "lIloscPLU"), QStringLiteral("0"));
    QCOMPARE(Etykieta(okno, "lIloscKroi"), QStringLiteral("0"));

    UstawKrojeDomyslne(p.BazaKrojow);
    p.BazaKrojow.Kroj(17).aktywny = true;
    for (int i = 0; i < 1234; ++i)
        p.BazaPLU.Dodaj(tPLU{});
    p.BazaGrup.LiczbaGrup = 1000;
    p.BazaRejestru.LiczbaPozycji = 64999;
    okno.Wypelnij();
    QCOMPARE(Etykieta(okno, "lIloscKroi"), QStringLiteral("7"));
    QCOMPARE(Etykieta(okno, "lIloscPLU"), Polsku(1234));
    QCOMPARE(Etykieta(okno, "lIloscGrup"), Polsku(1000));
    QCOMPARE(Etykieta(okno, "lIliscRejestr"), Polsku(64999));
    okno.show();
    SPRAWDZ_NAPISY(okno);
}

// The figures of the volume that holds the program directory, as the system itself gives them.
void TestOknaInformacji::dyskKataloguProgramu()
{
    ProgramTestowy t;
    TformInfo okno(t.srodowisko(), {t.program->BazaKrojow, t.program->BazaPLU, t.program->BazaGrup, t.program->BazaRejestru});
    okno.Wypelnij();
    struct statvfs dysk {};
    QVERIFY(statvfs(QFile::encodeName(t.katalog.path()).constData(), &dysk) == 0);
    const QLocale polski(QLocale::Polish, QLocale::Poland);
    QCOMPARE(Etykieta(okno, "lDyskMax"), TekstRozmiaruDysku(qint64(dysk.f_blocks) * dysk.f_frsize, polski));
    // The free space moves while the test runs; it is a size in MB or GB.
    const QString wolne = Etykieta(okno, "lDyskwolne");
    QVERIFY2(QRegularExpression(QStringLiteral("^\\d{1,3}(\u00A0\\d{3})*(,\\d GB| MB)$")).match(wolne).hasMatch(),
             qPrintable(wolne));
    QVERIFY(Etykieta(okno, "lDyskMaxOpis").startsWith(QStringLiteral("Całkowite miejsce na dysku ")));
    QVERIFY(Etykieta(okno, "lDyskWolneOpis").startsWith(QStringLiteral("Wolne miejsce na dysku ")));
    okno.show();
    SPRAWDZ_NAPISY(okno);
}

void TestOknaInformacji::rozmiarDysku_data()
{
    QTest::addColumn<qint64>("bajty");
    QTest::addColumn<QString>("tekst");
    constexpr qint64 MB = 1024 * 1024;
    constexpr qint64 GB = 1024 * MB;
    QTest::newRow("zero") << qint64(0) << "0 MB";
    QTest::newRow("pół MB w górę") << MB / 2 << "1 MB";
    QTest::newRow("512 MB") << 512 * MB << "512 MB";
    QTest::newRow("999 MB") << 999 * MB << "999 MB";
    QTest::newRow("999,6 MB to już 1,0 GB") << 999 * MB + MB * 6 / 10 << "1,0 GB";
    QTest::newRow("1 GB") << GB << "1,0 GB";
    QTest::newRow("12,3 GB") << GB * 123 / 10 << "12,3 GB";
    QTest::newRow("tysiące GB z odstępem") << 1862 * GB + GB / 2 << "1\u00A0862,5 GB";
    QTest::newRow("nieznany") << qint64(-1) << "-1";
}

// Bytes -> what the information window shows, Polish separators.
void TestOknaInformacji::rozmiarDysku()
{
    QFETCH(qint64, bajty);
    QFETCH(QString, tekst);
    QCOMPARE(TekstRozmiaruDysku(bajty, QLocale(QLocale::Polish, QLocale::Poland)), tekst);
}

void TestOknaInformacji::miejsceObok_data()
{
    QTest::addColumn<QRect>("okno");
    QTest::addColumn<QRect>("ekran");
    QTest::addColumn<QPoint>("miejsce"); // of a 400 x 255 picture
    const QRect ekran(0, 0, 1366, 768);
    QTest::newRow("z prawej") << QRect(489, 189, 388, 390) << ekran << QPoint(885, 189);
    QTest::newRow("z lewej, gdy z prawej brak miejsca") << QRect(900, 100, 388, 390) << ekran << QPoint(492, 100);
    QTest::newRow("pod spodem") << QRect(300, 50, 766, 390) << ekran << QPoint(300, 448);
    QTest::newRow("nad oknem") << QRect(300, 370, 766, 390) << QRect(0, 0, 1366, 800) << QPoint(300, 107);
    // 800 x 800: nowhere whole; below, held on the screen, covers only the window's lowest 50 rows.
    QTest::newRow("nigdzie w całości") << QRect(206, 205, 388, 390) << QRect(0, 0, 800, 800) << QPoint(206, 545);
}

// Where the picture of "..." goes beside the information window.
void TestOknaInformacji::miejsceObok()
{
    QFETCH(QRect, okno);
    QFETCH(QRect, ekran);
    QFETCH(QPoint, miejsce);
    QCOMPARE(MiejsceObok(okno, QSize(400, 255), ekran), miejsce);
}

// "..." shows the picture beside the window, not over its figures.
void TestOknaInformacji::obrazekObokOkna()
{
    ProgramTestowy t;
    TformInfo okno(t.srodowisko(), {t.program->BazaKrojow, t.program->BazaPLU, t.program->BazaGrup, t.program->BazaRejestru});
    okno.Wypelnij();
    okno.show();
    okno.move(okno.screen()->availableGeometry().topLeft());
    okno.findChild<QPushButton*>(QStringLiteral("Button2"))->click();
    const QWidget* obrazek = nullptr;
    for (QWidget* w : QApplication::topLevelWidgets())
        if (w->objectName() == QStringLiteral("formSplash") && w->isVisible())
            obrazek = w;
    QVERIFY(obrazek);
    QVERIFY2(!obrazek->frameGeometry().intersects(okno.frameGeometry()),
             qPrintable(QStringLiteral("%1,%2").arg(obrazek->x()).arg(obrazek->y())));
}

QTEST_MAIN(TestOknaInformacji)
#include "tst_OknoInformacji.moc"
