// Byte records, Windows-1250 texts and their orders, I/O error texts, names in the program directory.
#include "core/BledyIO.h"
#include "core/KatalogProgramu.h"
#include "core/RekordBajtow.h"
#include "core/Tekst.h"

#include <QDir>
#include <QTemporaryDir>
#include <QTest>
#include <QTextCodec>

class TestPodstawy : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void tekstZapisanyZZerami();
    void dlugoscWiekszaNizPoleJestPrzycieta();
    void liczbyLittleEndian();
    void stronaKodowa1250();
    void porzadekBajtowy_data();
    void porzadekBajtowy();
    void porzadekPolski();
    void wielkieLitery_data();
    void wielkieLitery();
    void opisBleduIO_data();
    void opisBleduIO();
    void tekstBleduPliku();
    void nazwyBezWzgleduNaWielkoscLiter();
};

void TestPodstawy::tekstZapisanyZZerami()
{
    QByteArray bajty(13, '\x55');
    ZapisRekordu(bajty).UstawTekst(1, 10, QStringLiteral("Łódź"));
    // Windows-1250: Ł=A3 ó=F3 d ź=9F; the rest of the field is zero, bytes outside untouched.
    QCOMPARE(bajty, QByteArray::fromHex("55" "04" "a3f3649f" "000000000000" "55"));
    ZapisRekordu(bajty).UstawTekst(1, 10, QStringLiteral("Przykładowa nazwa"));
    QCOMPARE(bajty.mid(1, 11), QByteArray("\x0aPrzyk\xb3" "adow"));
}

void TestPodstawy::dlugoscWiekszaNizPoleJestPrzycieta()
{
    QByteArray bajty = QByteArray::fromHex("ff") + QByteArray("abcde") + QByteArray("XYZ");
    QCOMPARE(OdczytRekordu(bajty).Tekst(0, 5), QStringLiteral("abcde"));
}

void TestPodstawy::liczbyLittleEndian()
{
    QByteArray bajty(16, '\0');
    ZapisRekordu z(bajty);
    z.UstawInt32(0, -2);
    z.UstawUint16(4, 0x1234);
    z.UstawRzeczywista(8, 1.5);
    QCOMPARE(bajty.left(6), QByteArray::fromHex("feffffff3412"));
    QCOMPARE(bajty.mid(8), QByteArray::fromHex("000000000000f83f"));
    const OdczytRekordu o(bajty);
    QCOMPARE(o.Int32(0), -2);
    QCOMPARE(o.Uint16(4), quint16(0x1234));
    QCOMPARE(o.Rzeczywista(8), 1.5);
}

void TestPodstawy::stronaKodowa1250()
{
    // Every byte means what the system's codec says it means, in both directions.
    const QTextCodec* kodek = QTextCodec::codecForName("windows-1250");
    QByteArray wszystkie(256, '\0');
    for (int b = 0; b < 256; ++b)
        wszystkie[b] = char(b);
    const QString tekst = Tekst::Z1250(wszystkie);
    QCOMPARE(tekst, kodek->toUnicode(wszystkie));
    QCOMPARE(Tekst::Do1250(tekst), kodek->fromUnicode(tekst));
    QCOMPARE(Tekst::Do1250(QStringLiteral("Żółta łódź")), QByteArray::fromHex("aff3b3746120b3f3649f"));
    // What the code page lacks becomes "?".
    QCOMPARE(Tekst::Do1250(QStringLiteral("ą中€")), QByteArray("\xb9?\x80"));
}

void TestPodstawy::porzadekBajtowy_data()
{
    QTest::addColumn<QString>("mniejszy");
    QTest::addColumn<QString>("wiekszy");
    QTest::newRow("ł before ą (B3 < B9)") << QStringLiteral("ł") << QStringLiteral("ą");
    QTest::newRow("Z before Ś (5A < 8C)") << QStringLiteral("ZEBRA") << QStringLiteral("ŚLIWKI");
    QTest::newRow("upper before lower") << QStringLiteral("Zeta") << QStringLiteral("alfa");
    QTest::newRow("prefix first") << QStringLiteral("AB") << QStringLiteral("ABC");
}

void TestPodstawy::porzadekBajtowy()
{
    QFETCH(QString, mniejszy);
    QFETCH(QString, wiekszy);
    QVERIFY(Tekst::PorownajBajtowo(mniejszy, wiekszy) < 0);
    QVERIFY(Tekst::PorownajBajtowo(wiekszy, mniejszy) > 0);
    QCOMPARE(Tekst::PorownajBajtowo(mniejszy, mniejszy), 0);
}

void TestPodstawy::porzadekPolski()
{
    QStringList slowa{QStringLiteral("ś"), QStringLiteral("b"), QStringLiteral("ł"), QStringLiteral("z"),
                      QStringLiteral("ą"), QStringLiteral("l"), QStringLiteral("a")};
    std::sort(slowa.begin(), slowa.end(), [](const QString& a, const QString& b) { return Tekst::PorownajPolsku(a, b) < 0; });
    QCOMPARE(slowa.join(u' '), QStringLiteral("a ą b l ł ś z"));
}

// Letter for letter within Windows-1250: a key never grows, and never gains a letter the code page lacks.
void TestPodstawy::wielkieLitery_data()
{
    QTest::addColumn<QString>("tekst");
    QTest::addColumn<QString>("wielkie");
    QTest::newRow("polskie") << QStringLiteral("zażółć gęślą jaźń") << QStringLiteral("ZAŻÓŁĆ GĘŚLĄ JAŹŃ");
    QTest::newRow("ascii") << QStringLiteral("Mleko 3,2%") << QStringLiteral("MLEKO 3,2%");
    QTest::newRow("inne z 1250") << QStringLiteral("šťžľŕăőű") << QStringLiteral("ŠŤŽĽŔĂŐŰ");
    QTest::newRow("ß bez wielkiej") << QStringLiteral("weißbier") << QStringLiteral("WEIßBIER");
    QTest::newRow("µ bez wielkiej w 1250") << QStringLiteral("µg") << QStringLiteral("µG");
    QTest::newRow("spoza 1250") << QStringLiteral("ÿя") << QStringLiteral("ÿя");
}

void TestPodstawy::wielkieLitery()
{
    QFETCH(QString, tekst);
    QFETCH(QString, wielkie);
    QCOMPARE(Tekst::Wielkie(tekst), wielkie);
    QCOMPARE(Tekst::Wielkie(tekst).size(), tekst.size());
}

void TestPodstawy::opisBleduIO_data()
{
    QTest::addColumn<uint>("kod");
    QTest::addColumn<QString>("tekst");
    QTest::newRow("0") << 0u << QStringLiteral("Operacja zakończona sukcesem");
    QTest::newRow("2") << 2u << QStringLiteral("Nie znaleziono pliku");
    QTest::newRow("18 same as 2") << 18u << QStringLiteral("Nie znaleziono pliku");
    QTest::newRow("15") << 15u << QStringLiteral("Błędne oznaczenie napędu");
    QTest::newRow("155 same as 15") << 155u << QStringLiteral("Błędne oznaczenie napędu");
    QTest::newRow("100") << 100u << QStringLiteral("Błąd odczytu z dysku");
    QTest::newRow("102 as written") << 102u << QStringLiteral("Nie skojarzono zmiennej plikowej z pliem fizycznym");
    QTest::newRow("162") << 162u << QStringLiteral("Awaria sprzętu");
    QTest::newRow("7 undescribed") << 7u << QStringLiteral("Błąd nieopisany");
    QTest::newRow("159 undescribed") << 159u << QStringLiteral("Błąd nieopisany");
    QTest::newRow("huge undescribed") << 4000000000u << QStringLiteral("Błąd nieopisany");
}

void TestPodstawy::opisBleduIO()
{
    QFETCH(uint, kod);
    QFETCH(QString, tekst);
    QCOMPARE(OpisBleduIO(kod), tekst);
}

void TestPodstawy::tekstBleduPliku()
{
    QCOMPARE(TekstBleduPliku({5, QStringLiteral("/opt/markolin/Opcje.cfg"), 2}),
             QStringLiteral("(5).Podczas czytania z pliku:\r\n/opt/markolin/Opcje.cfg\r\nwystąpił następujący "
                            "błąd:\r\n2-Nie znaleziono pliku"));
    // Markers inside the path are part of the path.
    QCOMPARE(TekstBleduPliku({7, QStringLiteral("/opt/a%4b%1/Schematy.cfg"), 100}),
             QStringLiteral("(7).Podczas czytania z pliku:\r\n/opt/a%4b%1/Schematy.cfg\r\nwystąpił następujący "
                            "błąd:\r\n100-Błąd odczytu z dysku"));
}

void TestPodstawy::nazwyBezWzgleduNaWielkoscLiter()
{
    QTemporaryDir dir;
    QVERIFY(QDir(dir.path()).mkpath(QStringLiteral("SQL/wzorce")));
    QFile plik(dir.path() + QStringLiteral("/SQL/Tow_Naz.sql"));
    QVERIFY(plik.open(QIODevice::WriteOnly));
    const KatalogProgramu katalog(dir.path());
    QCOMPARE(katalog.Plik(QStringLiteral("sql\\TOW_naz.sql")), dir.path() + QStringLiteral("/SQL/Tow_Naz.sql"));
    QCOMPARE(katalog.Plik(QStringLiteral("sql\\Nowy.sql")), dir.path() + QStringLiteral("/SQL/Nowy.sql"));
    QCOMPARE(katalog.Plik(QStringLiteral("Opcje.cfg")), dir.path() + QStringLiteral("/Opcje.cfg"));
}

QTEST_GUILESS_MAIN(TestPodstawy)
#include "tst_podstawy.moc"
