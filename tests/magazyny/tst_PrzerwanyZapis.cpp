// A process killed (SIGKILL) at random moments while it writes a store, many rounds per store:
// each store is afterwards its old file or its new one, whole; the history keeps every file but
// the ones it drops; the next start reads every store without a box. zapisuj_magazyn writes each
// store through the program's writers over and over; markolin-cli init writes the four stores a
// start reads.
#include "ZapisyMagazynow.h"

#include "core/PlikiMagazynow.h"
#include "program/BlokadaKatalogu.h"

#include <QDateTime>
#include <QDir>
#include <QElapsedTimer>
#include <QRegularExpression>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QProcess>
#include <QRandomGenerator>
#include <QTest>
#include <QThread>

namespace {

constexpr int Rundy = 20;
const QStringList MagazynyStartu{"Opcje.cfg", "Grupy.cfg", "Rejestr.plu", "Schematy.cfg"};

// The printouts of Store1..Store51, newest first; nullopt for a file missing, -1000 for one that
// is not one whole printout.
QList<std::optional<int>> Historie(Srodowisko& s)
{
    QList<std::optional<int>> numery;
    for (int n = 1; n <= Historia::LiczbaPlikow; ++n) {
        const QString sciezka = s.katalog.Plik(Historia::NazwaPliku(n));
        TBazaPLU tabela;
        if (!QFile::exists(sciezka))
            numery << std::nullopt;
        else if (!CzytajHistorie(s, sciezka, tabela) || tabela.LiczbaPLU != 1
                 || !tabela[1].Nazwa.startsWith(QStringLiteral("Druk ")))
            numery << -1000;
        else
            numery << tabela[1].Nazwa.mid(5).toInt();
    }
    return numery;
}

// One printout after the other, newest first, with at most `brakow` files missing: a rotation
// stopped halfway leaves one place empty, never a printout lost but the oldest.
bool HistoriaCiagla(const QList<std::optional<int>>& numery, int brakow, QString& opis)
{
    QList<int> obecne;
    for (const std::optional<int>& n : numery)
        if (n)
            obecne << *n;
    opis.clear();
    for (const std::optional<int>& n : numery)
        opis += n ? QString::number(*n) + u' ' : QStringLiteral("- ");
    if (numery.size() - obecne.size() > brakow)
        return false;
    for (qsizetype j = 1; j < obecne.size(); ++j)
        if (obecne[j] != obecne[j - 1] - 1)
            return false;
    return true;
}

// Kills the process at a random moment up to `doMs` after it said "pisze" (or started, when it
// says nothing); the moment, for the failure's message.
int ZabijWLosowejChwili(QProcess& proces, int doMs, bool czekajNaPisze)
{
    if (czekajNaPisze && !proces.waitForReadyRead(10000))
        qFatal("the writer did not start");
    const int chwila = int(QRandomGenerator::global()->bounded(doMs + 1));
    QThread::msleep(chwila);
    proces.kill();
    proces.waitForFinished(10000);
    return chwila;
}

// The price log after a killed load: a whole database that holds the first load, and of every
// load all its rows or none.
QString SprawdzDziennik(const QString& plik)
{
    const QString polaczenie = QStringLiteral("sprawdzenie");
    const auto sprawdz = [&]() -> QString {
        QSqlDatabase baza = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), polaczenie);
        baza.setDatabaseName(plik);
        QSqlQuery q(baza);
        if (!baza.open() || !q.exec(QStringLiteral("PRAGMA integrity_check")) || !q.next())
            return QStringLiteral("nie otwiera się");
        if (q.value(0).toString() != QStringLiteral("ok"))
            return q.value(0).toString();
        if (!q.exec(QStringLiteral("SELECT dzien, COUNT(*) FROM zmiany GROUP BY dzien ORDER BY dzien")))
            return q.lastError().text();
        QString blad;
        QStringList dni;
        while (q.next()) {
            dni << q.value(0).toString();
            if (q.value(1).toInt() != KluczeDziennika)
                blad = QStringLiteral("dzień %1: %2 wierszy").arg(q.value(0).toString()).arg(q.value(1).toInt());
        }
        if (dni.value(0) != DzienDziennika.toString(Qt::ISODate))
            blad = QStringLiteral("pierwsze wczytanie zniknęło");
        return blad;
    };
    const QString blad = sprawdz();
    QSqlDatabase::removeDatabase(polaczenie);
    return blad;
}

// The temporary files of the stores a write left: once they are older than a minute, the next
// process to take the directory removes them all. The number that were there.
int UsunPozostalosci(const QString& katalog, QString& zostaly)
{
    const QStringList pozostale = QDir(katalog).entryList(QDir::Files).filter(QRegularExpression(R"(\.[A-Za-z0-9]{6}$)"));
    for (const QString& nazwa : pozostale) {
        QFile plik(katalog + u'/' + nazwa);
        if (plik.open(QIODevice::ReadWrite))
            plik.setFileTime(QDateTime::currentDateTime().addSecs(-120), QFileDevice::FileModificationTime);
    }
    BlokadaKatalogu blokada(katalog);
    (void)blokada.Zajmij();
    zostaly = QDir(katalog).entryList(QDir::Files).filter(QRegularExpression(R"(\.[A-Za-z0-9]{6}$)")).join(u' ');
    return int(pozostale.size());
}

} // namespace

class TestPrzerwanegoZapisu : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void zabityWTrakcie_data();
    void zabityWTrakcie();
    void zabityInit();
};

void TestPrzerwanegoZapisu::zabityWTrakcie_data()
{
    QTest::addColumn<Magazyn>("magazyn");
    QTest::newRow("opcje") << Magazyn::Opcje;
    QTest::newRow("grupy") << Magazyn::Grupy;
    QTest::newRow("rejestr") << Magazyn::Rejestr;
    QTest::newRow("kroje") << Magazyn::Kroje;
    QTest::newRow("historia") << Magazyn::Historia;
    QTest::newRow("zaznaczone") << Magazyn::Zaznaczone;
    QTest::newRow("schemat") << Magazyn::Schemat;
    QTest::newRow("dziennik cen") << Magazyn::Ceny;
}

void TestPrzerwanegoZapisu::zabityWTrakcie()
{
    QFETCH(Magazyn, magazyn);
    const QByteArray stary = PoZapisie(magazyn, 0);
    const QByteArray nowy = PoZapisie(magazyn, 1);
    QVERIFY(!stary.isEmpty() && !nowy.isEmpty() && stary != nowy);
    Pliki wzor = KatalogStartu();
    if (magazyn == Magazyn::Ceny)
        wzor[PlikDziennikaCen] = stary; // a log with one load in it
    int pozostawione = 0;

    for (int runda = 0; runda < Rundy; ++runda) {
        QTemporaryDir katalog;
        Zapisz(katalog.path(), wzor);
        QProcess proces;
        proces.start(QStringLiteral(MARKOLIN_ZAPISUJ_MAGAZYN),
                     {katalog.path(), QString::number(int(magazyn)), QStringLiteral("1")});
        const int chwila = ZabijWLosowejChwili(proces, 40, true);
        QCOMPARE(proces.exitStatus(), QProcess::CrashExit);
        const QString runda_ = QStringLiteral("runda %1, zabity po %2 ms").arg(runda).arg(chwila);

        KomunikatySkryptowe komunikaty;
        Srodowisko s(katalog.path(), komunikaty);
        if (magazyn == Magazyn::Historia) {
            QString opis;
            QVERIFY2(HistoriaCiagla(Historie(s), 1, opis), qPrintable(runda_ + QStringLiteral(": ") + opis));
            // The next printout fills the place a stopped rotation left, and keeps every file.
            QVERIFY(ZapiszMagazynNr(s, magazyn, 100000));
            const QList<std::optional<int>> potem = Historie(s);
            QCOMPARE(potem.first(), std::optional<int>(100000));
            QVERIFY2(HistoriaCiagla(potem.mid(1), 0, opis), qPrintable(runda_ + QStringLiteral(", potem: ") + opis));
        } else if (magazyn == Magazyn::Ceny) {
            const QString blad = SprawdzDziennik(s.katalog.Plik(PlikDziennikaCen));
            QVERIFY2(blad.isEmpty(), qPrintable(runda_ + QStringLiteral(": ") + blad));
        } else {
            const QByteArray jest = Czytaj(s.katalog.Plik(NazwaMagazynu(magazyn)));
            QVERIFY2(jest == stary || jest == nowy,
                     qPrintable(runda_ + QStringLiteral(": %1 bajtów, stary %2, nowy %3")
                                             .arg(jest.size())
                                             .arg(stary.size())
                                             .arg(nowy.size())));
        }
        QCOMPARE(PudelkaStartu(katalog.path()), QStringList());
        QString zostaly;
        pozostawione += UsunPozostalosci(katalog.path(), zostaly);
        QVERIFY2(zostaly.isEmpty(), qPrintable(runda_ + QStringLiteral(": ") + zostaly));
    }
    qInfo("%d temporary files left by %d killed writers", pozostawione, Rundy);
}

// markolin-cli init over a directory of other stores, killed anywhere in its run: each of the four
// stores it writes is the old one or the factory one.
void TestPrzerwanegoZapisu::zabityInit()
{
    Pliki wzor = KatalogStartu();
    const QList<Magazyn> magazyny{Magazyn::Opcje, Magazyn::Grupy, Magazyn::Rejestr, Magazyn::Kroje};
    Pliki stare;
    for (Magazyn m : magazyny)
        wzor[NazwaMagazynu(m)] = stare[NazwaMagazynu(m)] = Wzorzec(m);
    QTemporaryDir pelny;
    Zapisz(pelny.path(), wzor);
    QElapsedTimer zegar;
    zegar.start();
    QCOMPARE(QProcess::execute(QStringLiteral(MARKOLIN_CLI), {QStringLiteral("init"), pelny.path()}), 0);
    const int czasRunu = int(zegar.elapsed());
    Pliki nowe;
    for (Magazyn m : magazyny)
        nowe[NazwaMagazynu(m)] = Czytaj(pelny.path() + u'/' + NazwaMagazynu(m));

    for (int runda = 0; runda < Rundy; ++runda) {
        QTemporaryDir katalog;
        Zapisz(katalog.path(), wzor);
        QProcess proces;
        proces.start(QStringLiteral(MARKOLIN_CLI), {QStringLiteral("init"), katalog.path()});
        QVERIFY(proces.waitForStarted());
        const int chwila = ZabijWLosowejChwili(proces, czasRunu, false);
        for (auto [nazwa, stary] : stare.asKeyValueRange()) {
            const QByteArray jest = Czytaj(katalog.path() + u'/' + nazwa);
            QVERIFY2(jest == stary || jest == nowe[nazwa],
                     qPrintable(QStringLiteral("runda %1, zabity po %2 ms: %3 ma %4 bajtów")
                                    .arg(runda)
                                    .arg(chwila)
                                    .arg(nazwa)
                                    .arg(jest.size())));
        }
        QCOMPARE(PudelkaStartu(katalog.path()), QStringList());
    }
}

QTEST_GUILESS_MAIN(TestPrzerwanegoZapisu)
#include "tst_PrzerwanyZapis.moc"
