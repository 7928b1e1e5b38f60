// Every store written on a full disk (a file size limit) and in a program directory where no
// file may be made: the write fails, every file of the directory stays as it was (the history
// keeps all its files), nothing is left beside them, and the next start reads every store
// without a box.
#include "KatalogTylkoDoOdczytu.h"
#include "MalyDysk.h"
#include "ZapisyMagazynow.h"

#include <QDir>
#include <QTest>

#include <optional>

enum class Przeszkoda { PelnyDysk, TylkoDoOdczytu };

class TestNieudanegoZapisu : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void nieudanyZapis_data();
    void nieudanyZapis();
};

void TestNieudanegoZapisu::nieudanyZapis_data()
{
    QTest::addColumn<Magazyn>("magazyn");
    QTest::addColumn<Przeszkoda>("przeszkoda");
    const QList<std::pair<const char*, Magazyn>> magazyny{
        {"opcje", Magazyn::Opcje},         {"grupy", Magazyn::Grupy},
        {"rejestr", Magazyn::Rejestr},     {"kroje", Magazyn::Kroje},
        {"historia", Magazyn::Historia},   {"zaznaczone", Magazyn::Zaznaczone},
        {"schemat", Magazyn::Schemat}};
    for (const auto& [nazwa, m] : magazyny) {
        QTest::addRow("%s: pełny dysk", nazwa) << m << Przeszkoda::PelnyDysk;
        QTest::addRow("%s: katalog tylko do odczytu", nazwa) << m << Przeszkoda::TylkoDoOdczytu;
    }
}

void TestNieudanegoZapisu::nieudanyZapis()
{
    QFETCH(Magazyn, magazyn);
    QFETCH(Przeszkoda, przeszkoda);
    QTemporaryDir katalog;
    const Pliki stare = KatalogStartu();
    Zapisz(katalog.path(), stare);
    KomunikatySkryptowe komunikaty;
    Srodowisko s(katalog.path(), komunikaty);
    s.dziennik.DopiszLog(QStringLiteral("start")); // the log is there: appending to it may still work

    bool zapisany = true;
    {
        std::optional<MalyDysk> dysk;
        std::optional<KatalogTylkoDoOdczytu> tylkoDoOdczytu;
        if (przeszkoda == Przeszkoda::PelnyDysk)
            dysk.emplace(100); // every store is longer
        else if (!tylkoDoOdczytu.emplace(katalog.path()).Zablokowany())
            QSKIP("neither the mode nor the immutable attribute can be set here");
        zapisany = ZapiszMagazynNr(s, magazyn, 1);
    }
    QVERIFY(!zapisany);
    Pliki sa;
    for (const QString& nazwa : QDir(katalog.path()).entryList(QDir::Files | QDir::Hidden))
        if (nazwa != u"Operacje.log")
            sa[nazwa] = Czytaj(katalog.path() + u'/' + nazwa);
    QCOMPARE(sa.keys(), stare.keys());
    for (auto [nazwa, dane] : stare.asKeyValueRange())
        QVERIFY2(sa[nazwa] == dane, qPrintable(nazwa));
    QCOMPARE(PudelkaStartu(katalog.path()), QStringList());
}

QTEST_GUILESS_MAIN(TestNieudanegoZapisu)
#include "tst_NieudanyZapis.moc"
