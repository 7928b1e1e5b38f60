// The ways the program writes a file, whole or appended: a failed write keeps the old file as it
// was, leaves nothing half-written in it or beside it and says why, with the I/O code the
// operator is shown.
#include "MalyDysk.h"
#include "core/PlikiMagazynow.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include <optional>

class TestZapisu : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void nieudanyZapis_data();
    void nieudanyZapis();
};

void TestZapisu::nieudanyZapis_data()
{
    QTest::addColumn<bool>("dopisz"); // DopiszDoPliku, else ZapiszPlikAtomowo
    QTest::addColumn<QString>("nazwa");
    QTest::addColumn<bool>("pelnyDysk");
    QTest::addColumn<int>("blad"); // QFileDevice::FileError
    QTest::addColumn<int>("kod");
    for (const bool dopisz : {false, true}) {
        const char* sposob = dopisz ? "dopisanie" : "zapis";
        // A disk that takes 100 of the file's 1000 bytes: the write's own flush finds it, which
        // the rename alone would not; an append that half went in is taken back.
        QTest::addRow("%s: pełny dysk", sposob) << dopisz << "plik.txt" << true << int(QFileDevice::WriteError) << 39;
        QTest::addRow("%s: pełny dysk, nowy plik", sposob)
            << dopisz << "nowy.txt" << true << int(QFileDevice::WriteError) << 39;
        QTest::addRow("%s: brak folderu", sposob) << dopisz << "brak/plik.txt" << false << int(QFileDevice::OpenError) << 3;
        QTest::addRow("%s: folder w miejscu pliku", sposob)
            << dopisz << "folder" << false << int(QFileDevice::OpenError) << 5;
    }
}

void TestZapisu::nieudanyZapis()
{
    QFETCH(bool, dopisz);
    QFETCH(QString, nazwa);
    QFETCH(bool, pelnyDysk);
    QFETCH(int, blad);
    QFETCH(int, kod);
    QTemporaryDir katalog;
    QVERIFY(QDir(katalog.path()).mkpath(QStringLiteral("folder/w")));
    const QByteArray stary("stara zawartość");
    {
        QFile plik(katalog.filePath(QStringLiteral("plik.txt")));
        QVERIFY(plik.open(QIODevice::WriteOnly) && plik.write(stary) == stary.size());
    }
    const QString sciezka = katalog.filePath(nazwa);
    WynikZapisu wynik;
    {
        std::optional<MalyDysk> dysk;
        if (pelnyDysk)
            dysk.emplace(100);
        const QByteArray dane(1000, 'x');
        wynik = dopisz ? DopiszDoPliku(sciezka, dane) : ZapiszPlikAtomowo(sciezka, dane);
    }
    QVERIFY(!wynik);
    QCOMPARE(int(wynik.blad), blad);
    QCOMPARE(wynik.kod, kod);
    QCOMPARE(wynik.sciezka, sciezka);
    QVERIFY(!wynik.opis.isEmpty());
    QCOMPARE(TekstBleduZapisu(wynik), QStringLiteral("Podczas zapisu do pliku:\r\n%1\r\nwystąpił następujący błąd:\r\n%2-%3")
                                          .arg(QDir::toNativeSeparators(sciezka))
                                          .arg(kod)
                                          .arg(OpisBleduIO(unsigned(kod))));
    QCOMPARE(*CzytajCalyPlik(katalog.filePath(QStringLiteral("plik.txt"))), stary);
    QCOMPARE(QDir(katalog.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden),
             QStringList({QStringLiteral("folder"), QStringLiteral("plik.txt")}));
}

QTEST_GUILESS_MAIN(TestZapisu)
#include "tst_zapis.moc"
