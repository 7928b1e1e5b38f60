// The information window: the limits and store sizes, the counts of the stores in use, the disk
// of the program directory, all with Polish digit grouping; every text whole.
#include "NapisyWidoczne.h"
#include "ProgramTestowy.h"
#include "core/TBazaGrup.h"
#include "layouts/KrojeWbudowane.h"
#include "mainwindow/okna/fInfo.h"

#include <QLabel>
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
    QCOMPARE(Etykieta(okno, "lDyskMax"), Polsku(qulonglong(dysk.f_blocks) * dysk.f_frsize));
    // The free space moves while the test runs; it is a grouped number below the total.
    const QString wolne = Etykieta(okno, "lDyskwolne");
    QVERIFY2(QRegularExpression(QStringLiteral("^\\d{1,3}(\u00A0\\d{3})*$")).match(wolne).hasMatch(), qPrintable(wolne));
    QVERIFY(QString(wolne).remove(QChar(0x00A0)).toULongLong() <= qulonglong(dysk.f_blocks) * dysk.f_frsize);
    QVERIFY(Etykieta(okno, "lDyskMaxOpis").startsWith(QStringLiteral("Całkowite miejsce na dysku ")));
    QVERIFY(Etykieta(okno, "lDyskWolneOpis").startsWith(QStringLiteral("Wolne miejsce na dysku ")));
    okno.show();
    SPRAWDZ_NAPISY(okno);
}

QTEST_MAIN(TestOknaInformacji)
#include "tst_OknoInformacji.moc"
