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
    void poleZaRekordem_data();
    void poleZaRekordem();
    void stronaKodowa1250();
    void porzadekBajtowy_data();
    void porzadekBajtowy();
    void porzadekPolski();
    void wielkieLitery_data();
    void wielkieLitery();
    void odmiana_data();
    void odmiana();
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

namespace {

QString Odczytaj(const OdczytRekordu& r, const QString& pole, qsizetype offset)
{
    if (pole == u"Int32")
        return QString::number(r.Int32(offset));
    if (pole == u"Uint16")
        return QString::number(r.Uint16(offset));
    if (pole == u"Bajt")
        return QString::number(r.Bajt(offset));
    if (pole == u"Rzeczywista")
        return QString::number(r.Rzeczywista(offset));
    if (pole == u"Tekst")
        return r.Tekst(offset, 3);
    return QString::number(r.Czesc(offset, 4).Int32(0));
}

void Zapisz(ZapisRekordu& z, const QString& pole, qsizetype offset)
{
    if (pole == u"Int32")
        z.UstawInt32(offset, 0x01020304);
    else if (pole == u"Uint16")
        z.UstawUint16(offset, 0x0102);
    else if (pole == u"Bajt")
        z.UstawBajt(offset, 1);
    else if (pole == u"Rzeczywista")
        z.UstawRzeczywista(offset, 1.5);
    else if (pole == u"Tekst")
        z.UstawTekst(offset, 3, QStringLiteral("ab"));
    else
        z.Czesc(offset, 4).UstawInt32(0, 0x01020304);
}

} // namespace

// A record that lies inside larger bytes (as a store's entries lie in its file): a field that
// reaches past the record's end reads as zero or empty and is written nowhere, in every build,
// and the record says it failed; a field inside reads what is there.
void TestPodstawy::poleZaRekordem_data()
{
    QTest::addColumn<QString>("pole");
    QTest::addColumn<int>("offset");
    QTest::addColumn<bool>("wewnatrz");
    QTest::addColumn<QString>("poza"); // what a field outside reads as
    QTest::newRow("Int32, the last inside") << "Int32" << 4 << true << "";
    QTest::newRow("Int32 across the end") << "Int32" << 6 << false << "0";
    QTest::newRow("Int32 after the end") << "Int32" << 8 << false << "0";
    QTest::newRow("Int32 before the start") << "Int32" << -2 << false << "0";
    QTest::newRow("Uint16 on the last byte") << "Uint16" << 7 << false << "0";
    QTest::newRow("Bajt, the last inside") << "Bajt" << 7 << true << "";
    QTest::newRow("Bajt at the end") << "Bajt" << 8 << false << "0";
    QTest::newRow("Rzeczywista across the end") << "Rzeczywista" << 4 << false << "0";
    QTest::newRow("string[3] across the end") << "Tekst" << 5 << false << "";
    QTest::newRow("string[3], the last inside") << "Tekst" << 4 << true << "";
    QTest::newRow("part across the end") << "Czesc" << 6 << false << "0";
}

void TestPodstawy::poleZaRekordem()
{
    QFETCH(QString, pole);
    QFETCH(int, offset);
    QFETCH(bool, wewnatrz);
    QFETCH(QString, poza);
    // The record is the first 8 bytes; a length byte of 3 at offsets 4 and 5.
    const QByteArray bajty = QByteArray("ABCD\x03\x03GH") + QByteArray("abcdefgh");
    const OdczytRekordu rekord(bajty.constData(), 8);
    const QString odczyt = Odczytaj(rekord, pole, offset);
    QCOMPARE(odczyt, wewnatrz ? Odczytaj(OdczytRekordu(bajty), pole, offset) : poza);
    QCOMPARE(rekord.Blad(), !wewnatrz);

    QByteArray zapis = bajty;
    ZapisRekordu z(zapis.data(), 8);
    Zapisz(z, pole, offset);
    QCOMPARE(z.Blad(), !wewnatrz);
    QCOMPARE(zapis.mid(8), bajty.mid(8));
    if (!wewnatrz)
        QCOMPARE(zapis, bajty);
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

void TestPodstawy::odmiana_data()
{
    QTest::addColumn<qint64>("n");
    QTest::addColumn<QString>("forma");
    const auto w = [](qint64 n, const char* forma) {
        QTest::addRow("%lld", n) << n << QString::fromUtf8(forma);
    };
    w(0, "plików");
    w(1, "plik");
    w(2, "pliki");
    w(4, "pliki");
    w(5, "plików");
    w(11, "plików");
    w(12, "plików");
    w(14, "plików");
    w(21, "plików");
    w(22, "pliki");
    w(104, "pliki");
    w(112, "plików");
    w(1001, "plików");
}

void TestPodstawy::odmiana()
{
    QFETCH(qint64, n);
    QFETCH(QString, forma);
    QCOMPARE(Tekst::Odmiana(n, QStringLiteral("plik"), QStringLiteral("pliki"), QStringLiteral("plików")), forma);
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
    QTest::newRow("102") << 102u << QStringLiteral("Nie skojarzono zmiennej plikowej z plikiem fizycznym");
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
