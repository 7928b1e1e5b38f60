// Jobs written as PDF files ("Plik PDF"): names in Wydruki, never a file written over, positions
// in 0.1 mm landing 1:1 on an A4 page, and failures that never pass for success.
#include "MalyDysk.h"
#include "OdczytPdf.h"
#include "core/KatalogProgramu.h"
#include "printing/cele/DokumentPdf.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

namespace {

const QString Tytul = QStringLiteral("Zevaredude");
const QDateTime Chwila(QDate(2025, 3, 14), QTime(8, 15, 2, 7));
const QString NazwaChwili = QStringLiteral("Wydruk_20250314_081502_007");


QByteArray Czytaj(const QString& sciezka)
{
    QFile plik(sciezka);
    return plik.open(QIODevice::ReadOnly) ? plik.readAll() : QByteArray();
}

void Zapisz(const QString& sciezka, const QByteArray& dane)
{
    QFile plik(sciezka);
    if (!plik.open(QIODevice::WriteOnly) || plik.write(dane) != dane.size())
        qFatal("cannot write the fixture %s", qPrintable(sciezka));
}

// A word with its top-left corner at (x, y) in 0.1 mm, 5 mm high, in the layouts' usual font.
void RysujSlowo(DokumentWydruku& dokument, int x, int y, const QString& slowo)
{
    QFont czcionka(QStringLiteral("Arial"));
    czcionka.setPixelSize(NaPikseleUrzadzenia(dokument, 50, 0).x());
    dokument.Malarz().setFont(czcionka);
    dokument.Malarz().setPen(Qt::black);
    const QPoint naroznik = NaPikseleUrzadzenia(dokument, x, y);
    dokument.Malarz().drawText(QRect(naroznik, QSize(100000, 100000)), Qt::AlignLeft | Qt::AlignTop, slowo);
}

// A whole one-page job with one word; its result.
WynikWydruku DrukujSlowo(DokumentWydruku& dokument, const QString& slowo)
{
    if (const WynikWydruku wynik = dokument.Rozpocznij(); !wynik.Udany())
        return wynik;
    RysujSlowo(dokument, 200, 200, slowo);
    return dokument.Zakoncz();
}

QStringList PlikiWydrukow(const QString& folder)
{
    return QDir(folder).entryList({QStringLiteral("Wydruk_*")}, QDir::Files, QDir::Name);
}

} // namespace

class TestWydrukPdf : public QObject {
    Q_OBJECT

private slots:
    void nowyPlikWWydrukach_data();
    void nowyPlikWWydrukach();
    void zajetaNazwa();
    void mapowanieJedenDoJednego();
    void otwarcieNieudane_data();
    void otwarcieNieudane();
    void zapisNieudany_data();
    void zapisNieudany();
    void porzuconyWydruk();
    void wybranyPlik();
};

void TestWydrukPdf::nowyPlikWWydrukach_data()
{
    QTest::addColumn<QString>("istniejacyFolder"); // made before the job; empty: none
    QTest::addColumn<QString>("folderWydrukow");

    QTest::newRow("folder brakuje") << QString() << QStringLiteral("Wydruki");
    QTest::newRow("folder jest") << QStringLiteral("Wydruki") << QStringLiteral("Wydruki");
    QTest::newRow("folder innymi literami") << QStringLiteral("WYDRUKI") << QStringLiteral("WYDRUKI");
}

void TestWydrukPdf::nowyPlikWWydrukach()
{
    QFETCH(QString, istniejacyFolder);
    QFETCH(QString, folderWydrukow);
    QTemporaryDir program;
    if (!istniejacyFolder.isEmpty())
        QVERIFY(QDir(program.path()).mkdir(istniejacyFolder));

    OtwarcieWydruku otwarcie = DokumentPdf::OtworzNowy(KatalogProgramu(program.path()), Tytul, Chwila);
    QVERIFY2(otwarcie.dokument, qPrintable(otwarcie.wynik.opis));
    const WynikWydruku wynik = DrukujSlowo(*otwarcie.dokument, QStringLiteral("Cenówka"));

    const QString oczekiwany = program.filePath(folderWydrukow + u'/' + NazwaChwili + QStringLiteral(".pdf"));
    QVERIFY2(wynik.Udany(), qPrintable(wynik.opis));
    QCOMPARE(wynik.sciezka, oczekiwany);
    QCOMPARE(QDir(program.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot), QStringList{folderWydrukow});
    QCOMPARE(PlikiWydrukow(program.filePath(folderWydrukow)), QStringList{NazwaChwili + QStringLiteral(".pdf")});
    QCOMPARE(CzytajInfoPdf(oczekiwany).strony, 1);
    QVERIFY(!RamkaSlowa(oczekiwany, 1, QStringLiteral("Cenówka")).isEmpty());
}

// A name already taken, by a file made by hand or by a job of the same millisecond still being
// drawn, moves the job to the next numbered name; nothing is written over.
void TestWydrukPdf::zajetaNazwa()
{
    QTemporaryDir program;
    const KatalogProgramu katalog(program.path());
    const QString folder = program.filePath(QStringLiteral("Wydruki"));
    QVERIFY(QDir().mkpath(folder));
    const QString reczny = folder + u'/' + NazwaChwili + QStringLiteral(".pdf");
    Zapisz(reczny, "stary plik");

    OtwarcieWydruku pierwszy = DokumentPdf::OtworzNowy(katalog, Tytul, Chwila);
    OtwarcieWydruku drugi = DokumentPdf::OtworzNowy(katalog, Tytul, Chwila);
    QVERIFY(pierwszy.dokument && drugi.dokument);
    QCOMPARE(pierwszy.dokument->SciezkaPdf(), folder + u'/' + NazwaChwili + QStringLiteral("_2.pdf"));
    QCOMPARE(drugi.dokument->SciezkaPdf(), folder + u'/' + NazwaChwili + QStringLiteral("_3.pdf"));

    QVERIFY(DrukujSlowo(*pierwszy.dokument, QStringLiteral("Pierwszy")).Udany());
    const QByteArray pierwszyPlik = Czytaj(pierwszy.dokument->SciezkaPdf());
    QVERIFY(DrukujSlowo(*drugi.dokument, QStringLiteral("Drugi")).Udany());

    QCOMPARE(Czytaj(reczny), QByteArray("stary plik"));
    QCOMPARE(Czytaj(pierwszy.dokument->SciezkaPdf()), pierwszyPlik);
    QVERIFY(!RamkaSlowa(pierwszy.dokument->SciezkaPdf(), 1, QStringLiteral("Pierwszy")).isEmpty());
    QVERIFY(!RamkaSlowa(drugi.dokument->SciezkaPdf(), 1, QStringLiteral("Drugi")).isEmpty());
    QCOMPARE(PlikiWydrukow(folder).size(), 3);
}

// A word and rectangles placed in 0.1 mm, read back by poppler in points and on a rendering.
void TestWydrukPdf::mapowanieJedenDoJednego()
{
    QTemporaryDir program;
    OtwarcieWydruku otwarcie = DokumentPdf::OtworzNowy(KatalogProgramu(program.path()), Tytul, Chwila);
    QVERIFY(otwarcie.dokument);
    DokumentWydruku& dokument = *otwarcie.dokument;
    QCOMPARE(dokument.RozmiarPapieruMm(), QSize(210, 297));
    // 1200 dpi over the whole sheet: no margin is taken off. (Qt keeps page sizes in whole
    // points, A4 as 595 x 842, so the pixels differ from 210 x 297 mm by a few.)
    QVERIFY(qAbs(dokument.RozmiarStronyPx().width() - 210 / 25.4 * 1200) <= 6);
    QVERIFY(qAbs(dokument.RozmiarStronyPx().height() - 297 / 25.4 * 1200) <= 6);

    QVERIFY(dokument.Rozpocznij().Udany());
    RysujSlowo(dokument, 500, 1000, QStringLiteral("Markolin"));
    RysujProstokat(dokument, 300, 1500, 1300, 2000);
    QVERIFY(dokument.NowaStrona().Udany());
    RysujProstokat(dokument, 1000, 2500, 1500, 2800);
    const WynikWydruku wynik = dokument.Zakoncz();
    QVERIFY2(wynik.Udany(), qPrintable(wynik.opis));

    const InfoPdf info = CzytajInfoPdf(wynik.sciezka);
    QCOMPARE(info.strony, 2);
    QVERIFY2(qAbs(info.rozmiarPt.width() - 595.276) < 0.5 && qAbs(info.rozmiarPt.height() - 841.89) < 0.5,
             qPrintable(QStringLiteral("%1 x %2").arg(info.rozmiarPt.width()).arg(info.rozmiarPt.height())));

    // The word's box starts at 50.0 mm across; its top is the top of the font's ascent at 100.0 mm.
    const QRectF slowo = RamkaSlowa(wynik.sciezka, 1, QStringLiteral("Markolin"));
    QVERIFY2(qAbs(slowo.left() - NaPunkty(500)) < 0.5, qPrintable(QString::number(slowo.left())));
    QVERIFY2(qAbs(slowo.top() - NaPunkty(1000)) < 0.5, qPrintable(QString::number(slowo.top())));

    constexpr int dpi = 100;
    const struct {
        int strona;
        QRectF mm10; // x1, y1, x2, y2 in 0.1 mm
    } prostokaty[] = {{1, QRectF(QPointF(300, 1500), QPointF(1300, 2000))},
                      {2, QRectF(QPointF(1000, 2500), QPointF(1500, 2800))}};
    for (const auto& p : prostokaty) {
        const QImage obraz = RenderujStrone(wynik.sciezka, p.strona, dpi);
        QVERIFY(!obraz.isNull());
        // Below the word of page 1, so that only the rectangle is dark there.
        const QString roznica = RoznicaProstokata(obraz, QRect(0, qRound(NaPikseleRenderu(1400, dpi)), obraz.width(),
                                                       obraz.height()), p.mm10, dpi);
        QVERIFY2(roznica.isEmpty(), qPrintable(QStringLiteral("page %1: ").arg(p.strona) + roznica));
    }
}

void TestWydrukPdf::otwarcieNieudane_data()
{
    QTest::addColumn<bool>("wybranyPlik"); // OtworzPlik, else OtworzNowy
    QTest::addColumn<QString>("sciezka");   // relative to the program directory

    QTest::newRow("Wydruki to plik") << false << QStringLiteral("Wydruki");
    QTest::newRow("wybrany plik w folderze, ktorego nie ma") << true << QStringLiteral("brak/wydruk.pdf");
    QTest::newRow("wybrany plik to folder") << true << QStringLiteral("folder.pdf");
}

void TestWydrukPdf::otwarcieNieudane()
{
    QFETCH(bool, wybranyPlik);
    QFETCH(QString, sciezka);
    QTemporaryDir program;
    Zapisz(program.filePath(QStringLiteral("Wydruki")), "to nie folder");
    QVERIFY(QDir(program.path()).mkdir(QStringLiteral("folder.pdf")));

    const OtwarcieWydruku otwarcie =
        wybranyPlik ? DokumentPdf::OtworzPlik(program.filePath(sciezka), Tytul)
                    : DokumentPdf::OtworzNowy(KatalogProgramu(program.path()), Tytul, Chwila);

    QVERIFY(!otwarcie.dokument);
    QCOMPARE(otwarcie.wynik.stan, StanWydruku::BladPliku);
    QVERIFY2(otwarcie.wynik.opis.contains(program.filePath(sciezka)), qPrintable(otwarcie.wynik.opis));
    QCOMPARE(Czytaj(program.filePath(QStringLiteral("Wydruki"))), QByteArray("to nie folder"));
}

void TestWydrukPdf::zapisNieudany_data()
{
    QTest::addColumn<bool>("wybranyPlik");
    QTest::newRow("nowy plik w Wydrukach") << false;
    QTest::newRow("wybrany plik, ktory juz jest") << true;
}

// The disk fills up while the document is written: the job ends with a file error, no partial
// PDF is left in Wydruki, and a file chosen by the operator keeps what it held.
void TestWydrukPdf::zapisNieudany()
{
    QFETCH(bool, wybranyPlik);
    QTemporaryDir program;
    const QString wybrany = program.filePath(QStringLiteral("cenowki.pdf"));
    Zapisz(wybrany, "poprzedni wydruk");

    OtwarcieWydruku otwarcie = wybranyPlik ? DokumentPdf::OtworzPlik(wybrany, Tytul)
                                           : DokumentPdf::OtworzNowy(KatalogProgramu(program.path()), Tytul, Chwila);
    QVERIFY(otwarcie.dokument);
    WynikWydruku wynik;
    {
        MalyDysk dysk(1000);
        wynik = DrukujSlowo(*otwarcie.dokument, QStringLiteral("Cenówka"));
    }
    QCOMPARE(wynik.stan, StanWydruku::BladPliku);
    QCOMPARE(wynik.sciezka, otwarcie.dokument->SciezkaPdf());
    QVERIFY(!wynik.opis.isEmpty());
    otwarcie.dokument.reset();

    QCOMPARE(PlikiWydrukow(program.filePath(QStringLiteral("Wydruki"))), QStringList());
    QCOMPARE(Czytaj(wybrany), QByteArray("poprzedni wydruk"));
    QCOMPARE(QDir(program.path()).entryList({QStringLiteral("cenowki*")}, QDir::Files | QDir::Hidden),
             QStringList{QStringLiteral("cenowki.pdf")});
}

// A job given up half-way (never ended) leaves no file behind, and a job that never started
// cannot be reported as ended.
void TestWydrukPdf::porzuconyWydruk()
{
    QTemporaryDir program;
    const KatalogProgramu katalog(program.path());
    {
        OtwarcieWydruku otwarcie = DokumentPdf::OtworzNowy(katalog, Tytul, Chwila);
        QVERIFY(otwarcie.dokument);
        QVERIFY(!otwarcie.dokument->NowaStrona().Udany());
        QVERIFY(!otwarcie.dokument->Zakoncz().Udany());
        QVERIFY(otwarcie.dokument->Rozpocznij().Udany());
        RysujSlowo(*otwarcie.dokument, 200, 200, QStringLiteral("Porzucony"));
    }
    QCOMPARE(PlikiWydrukow(program.filePath(QStringLiteral("Wydruki"))), QStringList());

    // The name is free again for the next job.
    OtwarcieWydruku nastepny = DokumentPdf::OtworzNowy(katalog, Tytul, Chwila);
    QVERIFY(nastepny.dokument);
    QCOMPARE(QFileInfo(nastepny.dokument->SciezkaPdf()).fileName(), NazwaChwili + QStringLiteral(".pdf"));
}

// "Save as PDF" from the preview: the operator's file is replaced by the whole document.
void TestWydrukPdf::wybranyPlik()
{
    QTemporaryDir program;
    const QString wybrany = program.filePath(QStringLiteral("cenowki.pdf"));
    Zapisz(wybrany, "poprzedni wydruk");

    OtwarcieWydruku otwarcie = DokumentPdf::OtworzPlik(wybrany, Tytul);
    QVERIFY(otwarcie.dokument);
    const WynikWydruku wynik = DrukujSlowo(*otwarcie.dokument, QStringLiteral("Zapisany"));
    QVERIFY2(wynik.Udany(), qPrintable(wynik.opis));
    QCOMPARE(wynik.sciezka, wybrany);
    QCOMPARE(CzytajInfoPdf(wybrany).strony, 1);
    QVERIFY(!RamkaSlowa(wybrany, 1, QStringLiteral("Zapisany")).isEmpty());
    QVERIFY(!QDir(program.path()).exists(QStringLiteral("Wydruki")));
}

QTEST_MAIN(TestWydrukPdf)
#include "tst_wydrukpdf.moc"
