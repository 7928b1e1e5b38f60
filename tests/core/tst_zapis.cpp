// The one way the program writes a file: a failed write keeps the old file whole, leaves nothing
// half-written beside it and says why, with the I/O code the operator is shown.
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
    QTest::addColumn<QString>("nazwa");
    QTest::addColumn<bool>("pelnyDysk");
    QTest::addColumn<int>("blad"); // QFileDevice::FileError
    QTest::addColumn<int>("kod");
    // A disk that takes 100 of the file's 1000 bytes: the write's own flush finds it, which the
    // rename alone would not.
    QTest::newRow("pełny dysk") << "plik.txt" << true << int(QFileDevice::WriteError) << 39;
    QTest::newRow("brak folderu") << "brak/plik.txt" << false << int(QFileDevice::OpenError) << 3;
    QTest::newRow("folder w miejscu pliku") << "folder" << false << int(QFileDevice::OpenError) << 5;
}

void TestZapisu::nieudanyZapis()
{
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
        wynik = ZapiszPlikAtomowo(sciezka, QByteArray(1000, 'x'));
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
