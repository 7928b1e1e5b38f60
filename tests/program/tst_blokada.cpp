// One writer per program directory, against a real second process that holds the directory's
// lock: a window start is told and refused, an unattended run waits up to its limit, and the lock
// of a process that died is taken over.
#include "ProgramTestowy.h"
#include "TrzymanyKatalog.h"
#include "program/BlokadaKatalogu.h"
#include "program/Start.h"

#include <QDateTime>
#include <QElapsedTimer>
#include <QTest>

namespace {

enum class Trzymajacy { Zwolnil, Pracuje, PracujeOdGodziny, Zabity };

// The holder in the given state; the lock file of a holder at work since an hour ago is that old.
void Ustaw(TrzymanyKatalog& inny, Trzymajacy stan, const QString& plikBlokady)
{
    if (stan == Trzymajacy::Zwolnil)
        inny.Zwolnij();
    else if (stan == Trzymajacy::Zabity)
        inny.Zabij();
    else if (stan == Trzymajacy::PracujeOdGodziny) {
        QFile plik(plikBlokady);
        if (!plik.open(QIODevice::ReadWrite)
            || !plik.setFileTime(QDateTime::currentDateTime().addSecs(-3600), QFileDevice::FileModificationTime))
            qFatal("cannot age the lock file");
    }
}

} // namespace

class TestBlokady : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void zajecieKatalogu_data();
    void zajecieKatalogu();
    void pozostawionePliki_data();
    void pozostawionePliki();
};

void TestBlokady::zajecieKatalogu_data()
{
    QTest::addColumn<Trzymajacy>("stan");
    QTest::addColumn<bool>("zOperatorem");
    QTest::addColumn<bool>("zajety");

    QTest::newRow("okno, inny proces pracuje") << Trzymajacy::Pracuje << true << false;
    QTest::newRow("okno, inny pracuje od godziny") << Trzymajacy::PracujeOdGodziny << true << false;
    QTest::newRow("okno, inny skończył") << Trzymajacy::Zwolnil << true << true;
    QTest::newRow("okno, inny zabity") << Trzymajacy::Zabity << true << true;
    QTest::newRow("bez operatora, inny pracuje") << Trzymajacy::Pracuje << false << false;
    QTest::newRow("bez operatora, inny pracuje od godziny") << Trzymajacy::PracujeOdGodziny << false << false;
    QTest::newRow("bez operatora, inny zabity") << Trzymajacy::Zabity << false << true;
}

void TestBlokady::zajecieKatalogu()
{
    QFETCH(Trzymajacy, stan);
    QFETCH(bool, zOperatorem);
    QFETCH(bool, zajety);
    ProgramTestowy t;
    const QString katalog = t.katalog.path();
    TrzymanyKatalog inny(katalog);
    QVERIFY(inny.Trzyma());
    Ustaw(inny, stan, t.Sciezka(QStringLiteral("Markolin.lck")));
    t.Zapisz(QStringLiteral("Operacje.log"), "poprzedni\r\n");
    qputenv("MARKOLIN_WAIT", "0.5");

    BlokadaKatalogu blokada(katalog);
    QElapsedTimer zegar;
    zegar.start();
    QCOMPARE(ZajmijKatalog(*t.program, blokada, zOperatorem), zajety);
    qunsetenv("MARKOLIN_WAIT");

    // A window start never waits; an unattended one waits its limit before it gives up.
    QVERIFY(zegar.elapsed() < (zOperatorem || zajety ? 400 : 10000));
    if (!zOperatorem && !zajety)
        QVERIFY(zegar.elapsed() >= 500);
    const QStringList pudelka = zOperatorem && !zajety ? QStringList{TekstZajetegoKatalogu(katalog)} : QStringList{};
    QCOMPARE(t.komunikaty.Teksty(), pudelka);
    QStringList dziennik{QStringLiteral("poprzedni")};
    if (!zOperatorem && !zajety)
        dziennik << TekstCzekania(katalog, 500) << TekstKoncaCzekania(katalog, 500);
    QCOMPARE(t.Dziennik(), dziennik);
    // Whoever has the directory keeps it: the other process cannot take it now.
    if (zajety)
        QCOMPARE(BlokadaKatalogu(katalog).Zajmij(), BlokadaKatalogu::Wynik::InnyProces);
}

void TestBlokady::pozostawionePliki_data()
{
    QTest::addColumn<QString>("nazwa");
    QTest::addColumn<int>("wiekS");
    QTest::addColumn<bool>("innyTrzyma");
    QTest::addColumn<bool>("usuniety");
    QTest::newRow("opcje") << "Opcje.cfg.aB3xZ9" << 120 << false << true;
    QTest::newRow("rejestr, wielkie litery") << "REJESTR.PLU.Q1w2E3" << 3600 << false << true;
    QTest::newRow("historia") << "Store12.plu.abcdef" << 120 << false << true;
    QTest::newRow("zaznaczone") << "Wybrane.zaz.123456" << 120 << false << true;
    QTest::newRow("schemat") << "Codzienny.shm.Zz09aa" << 120 << false << true;
    QTest::newRow("przed chwilą") << "Grupy.cfg.aB3xZ9" << 10 << false << false;
    QTest::newRow("katalog trzyma inny proces") << "Opcje.cfg.aB3xZ9" << 120 << true << false;
    QTest::newRow("nie magazyn") << "Cennik.txt.abcdef" << 120 << false << false;
    QTest::newRow("pięć znaków") << "Opcje.cfg.abcde" << 120 << false << false;
    QTest::newRow("sam magazyn") << "Opcje.cfg" << 120 << false << false;
    QTest::newRow("dziennik cen SQLite") << "Ceny.db-journal" << 120 << false << false;
}

// What writes killed halfway left beside the stores goes when a process takes the directory,
// unless it is fresh (someone may be writing it) or another process holds the directory.
void TestBlokady::pozostawionePliki()
{
    QFETCH(QString, nazwa);
    QFETCH(int, wiekS);
    QFETCH(bool, innyTrzyma);
    QFETCH(bool, usuniety);
    ProgramTestowy t;
    const QString katalog = t.katalog.path();
    TrzymanyKatalog inny(katalog);
    QVERIFY(inny.Trzyma());
    if (!innyTrzyma)
        inny.Zwolnij();
    t.Zapisz(nazwa, "niedokończony");
    QFile plik(t.Sciezka(nazwa));
    QVERIFY(plik.open(QIODevice::ReadWrite)
            && plik.setFileTime(QDateTime::currentDateTime().addSecs(-wiekS), QFileDevice::FileModificationTime));
    plik.close();
    BlokadaKatalogu blokada(katalog);
    QCOMPARE(blokada.Zajmij(), innyTrzyma ? BlokadaKatalogu::Wynik::InnyProces : BlokadaKatalogu::Wynik::Zajety);
    QCOMPARE(QFile::exists(t.Sciezka(nazwa)), !usuniety);
}

QTEST_GUILESS_MAIN(TestBlokady)
#include "tst_blokada.moc"
