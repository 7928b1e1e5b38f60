// The printer list and the jobs on it, against a private CUPS scheduler with cups-pdf queues:
// the platform's queues then "Plik PDF", indices that name nothing, and a real two-page job
// that goes through the scheduler, its filters and the backend to a PDF.
#include "CupsTestowy.h"
#include "OdczytPdf.h"
#include "core/KatalogProgramu.h"
#include "printing/cele/CeleWydruku.h"
#include "printing/cele/DokumentPdf.h"

#include <QDir>
#include <QFileInfo>
#include <QPrinter>
#include <QTemporaryDir>
#include <QTest>

#include <climits>
#include <memory>

namespace {

const QString Tytul = QStringLiteral("Zevaredude");
const QString KolejkaA = QStringLiteral("Etykiety_A");
const QString KolejkaB = QStringLiteral("Etykiety_B");

QDateTime Teraz()
{
    return QDateTime::currentDateTime();
}

} // namespace

class TestDrukarki : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void listaDrukarek();
    void indeksListy_data();
    void indeksListy();
    void wydrukNaKolejce();
    void kolejkaOdrzuca();
    void usunieteDrukarki();
    void cleanupTestCase();

private:
    // The scheduler's own names, in its order, as its own client lists them.
    QStringList KolejkiWedlugLpstat();

    std::unique_ptr<CupsTestowy> cups_;
};

void TestDrukarki::initTestCase()
{
    if (const QString przeszkoda = CupsTestowy::Przeszkoda(); !przeszkoda.isEmpty())
        QSKIP(qPrintable(przeszkoda));
    cups_ = std::make_unique<CupsTestowy>();
    QVERIFY2(cups_->Uruchom(), qPrintable(cups_->Blad()));
    // Added out of name order: the list must follow the platform, not the order of adding.
    QVERIFY2(cups_->DodajKolejke(KolejkaB), qPrintable(cups_->Blad()));
    QVERIFY2(cups_->DodajKolejke(KolejkaA), qPrintable(cups_->Blad()));
}

void TestDrukarki::cleanupTestCase()
{
    cups_.reset();
}

QStringList TestDrukarki::KolejkiWedlugLpstat()
{
    QByteArray wyjscie;
    if (!cups_->Polecenie(QStringLiteral("lpstat"), {QStringLiteral("-e")}, &wyjscie))
        return {QStringLiteral("lpstat -e failed: ") + cups_->Blad()};
    return QString::fromLocal8Bit(wyjscie).split(u'\n', Qt::SkipEmptyParts);
}

void TestDrukarki::listaDrukarek()
{
    const QStringList kolejki = KolejkiWedlugLpstat();
    QCOMPARE(QSet<QString>(kolejki.begin(), kolejki.end()), (QSet<QString>{KolejkaA, KolejkaB}));
    QCOMPARE(CzytajListeDrukarek(), kolejki + QStringList{NazwaPlikuPdf});
}

void TestDrukarki::indeksListy_data()
{
    QTest::addColumn<int>("indeks");
    QTest::addColumn<QString>("drukarka"); // the printer of the job; "Plik PDF" for a file; empty: none

    QTest::newRow("pierwsza drukarka") << 0 << QString();
    QTest::newRow("druga drukarka") << 1 << QString();
    QTest::newRow("Plik PDF") << 2 << NazwaPlikuPdf;
    QTest::newRow("za lista") << 3 << QString();
    QTest::newRow("ujemny") << -1 << QString();
    QTest::newRow("najwiekszy") << INT_MAX << QString();
}

// Every index gives the entry at its position in the list, or a job without pages that says why.
void TestDrukarki::indeksListy()
{
    QFETCH(int, indeks);
    QFETCH(QString, drukarka);
    const QStringList lista = KolejkiWedlugLpstat() + QStringList{NazwaPlikuPdf};
    if (indeks >= 0 && indeks < lista.size())
        drukarka = lista[indeks];
    QTemporaryDir program;

    const OtwarcieWydruku otwarcie = OtworzWydruk(indeks, Tytul, KatalogProgramu(program.path()), Teraz());

    if (drukarka.isEmpty()) {
        QVERIFY(!otwarcie.dokument);
        QCOMPARE(otwarcie.wynik.stan, StanWydruku::BrakDrukarki);
        QCOMPARE(otwarcie.wynik.opis, QStringLiteral("Wybrana drukarka (nr %1) nie jest dostępna. Wybierz drukarkę "
                                                     "w konfiguracji.")
                                          .arg(qint64(indeks) + 1));
        QVERIFY(!QFileInfo::exists(program.filePath(QStringLiteral("Wydruki"))));
    } else if (drukarka == NazwaPlikuPdf) {
        QVERIFY2(otwarcie.dokument, qPrintable(otwarcie.wynik.opis));
        QVERIFY(!otwarcie.dokument->Drukarka());
        QCOMPARE(QFileInfo(otwarcie.dokument->SciezkaPdf()).absolutePath(), program.filePath(QStringLiteral("Wydruki")));
    } else {
        QVERIFY2(otwarcie.dokument, qPrintable(otwarcie.wynik.opis));
        QVERIFY(otwarcie.dokument->Drukarka());
        QCOMPARE(otwarcie.dokument->Drukarka()->printerName(), drukarka);
        QVERIFY(otwarcie.dokument->SciezkaPdf().isEmpty());
    }
}

// Two pages through the queue: the scheduler's filters and cups-pdf make a PDF of 2 pages, on
// the paper the device reported, with each rectangle where it was drawn in 0.1 mm.
void TestDrukarki::wydrukNaKolejce()
{
    const int indeks = int(CzytajListeDrukarek().indexOf(KolejkaA));
    QVERIFY(indeks >= 0);
    QTemporaryDir program;
    OtwarcieWydruku otwarcie = OtworzWydruk(indeks, Tytul, KatalogProgramu(program.path()), Teraz());
    QVERIFY2(otwarcie.dokument, qPrintable(otwarcie.wynik.opis));
    DokumentWydruku& dokument = *otwarcie.dokument;
    const QSize papierMm = dokument.RozmiarPapieruMm();

    QVERIFY(dokument.Rozpocznij().Udany());
    RysujProstokat(dokument, 300, 1500, 1300, 2000);
    QVERIFY(dokument.NowaStrona().Udany());
    RysujProstokat(dokument, 1000, 2500, 1500, 2800);
    const WynikWydruku wynik = dokument.Zakoncz();
    QVERIFY2(wynik.Udany(), qPrintable(wynik.opis));
    QVERIFY(wynik.sciezka.isEmpty());

    const QStringList pliki = cups_->CzekajNaPdf(KolejkaA);
    QVERIFY2(pliki.size() == 1, qPrintable(pliki.join(u' ') + cups_->Blad()));
    const QString pdf = pliki.first();
    QVERIFY2(QFileInfo(pdf).fileName().startsWith(Tytul), qPrintable(pdf)); // cups-pdf names it after the title
    const InfoPdf info = CzytajInfoPdf(pdf);
    QCOMPARE(info.strony, 2);
    QVERIFY2(qAbs(info.rozmiarPt.width() - papierMm.width() / 25.4 * 72) < 2
                 && qAbs(info.rozmiarPt.height() - papierMm.height() / 25.4 * 72) < 2,
             qPrintable(QStringLiteral("%1 x %2 pt, device %3 x %4 mm")
                            .arg(info.rozmiarPt.width())
                            .arg(info.rozmiarPt.height())
                            .arg(papierMm.width())
                            .arg(papierMm.height())));

    constexpr int dpi = 100;
    const struct {
        int strona;
        QRectF mm10;
    } prostokaty[] = {{1, QRectF(QPointF(300, 1500), QPointF(1300, 2000))},
                      {2, QRectF(QPointF(1000, 2500), QPointF(1500, 2800))}};
    for (const auto& p : prostokaty) {
        const QImage obraz = RenderujStrone(pdf, p.strona, dpi);
        QVERIFY(!obraz.isNull());
        const QString roznica = RoznicaProstokata(obraz, obraz.rect(), p.mm10, dpi);
        QVERIFY2(roznica.isEmpty(), qPrintable(QStringLiteral("page %1: ").arg(p.strona) + roznica));
    }
}

// A queue that refuses jobs: the job must end as a printer error, not pass for printed.
void TestDrukarki::kolejkaOdrzuca()
{
    const int indeks = int(CzytajListeDrukarek().indexOf(KolejkaA));
    QVERIFY(indeks >= 0);
    const QStringList przed = cups_->CzekajNaPdf(KolejkaA);
    QVERIFY2(cups_->Polecenie(QStringLiteral("cupsreject"), {KolejkaA}), qPrintable(cups_->Blad()));
    QTemporaryDir program;
    OtwarcieWydruku otwarcie = OtworzWydruk(indeks, Tytul, KatalogProgramu(program.path()), Teraz());
    QVERIFY2(otwarcie.dokument, qPrintable(otwarcie.wynik.opis));

    QVERIFY(otwarcie.dokument->Rozpocznij().Udany());
    RysujProstokat(*otwarcie.dokument, 300, 1500, 1300, 2000);
    const WynikWydruku wynik = otwarcie.dokument->Zakoncz();
    QVERIFY2(cups_->Polecenie(QStringLiteral("cupsaccept"), {KolejkaA}), qPrintable(cups_->Blad()));

    QCOMPARE(wynik.stan, StanWydruku::BladDrukarki);
    QVERIFY2(wynik.opis.startsWith(QStringLiteral("Drukarka \"Etykiety_A\" nie przyjęła wydruku.")),
             qPrintable(wynik.opis));
    QCOMPARE(cups_->CzekajNaPdf(KolejkaA), przed);
}

// Printers removed since the option was chosen: the list follows the platform at once, an index
// past its new end names nothing, and with no printer at all only "Plik PDF" is left.
void TestDrukarki::usunieteDrukarki()
{
    QTemporaryDir program;
    const KatalogProgramu katalog(program.path());
    const int indeksPdf = int(CzytajListeDrukarek().size()) - 1;

    QVERIFY2(cups_->UsunKolejke(KolejkaB), qPrintable(cups_->Blad()));
    QCOMPARE(CzytajListeDrukarek(), (QStringList{KolejkaA, NazwaPlikuPdf}));
    QCOMPARE(OtworzWydruk(indeksPdf, Tytul, katalog, Teraz()).wynik.stan, StanWydruku::BrakDrukarki);

    QVERIFY2(cups_->UsunKolejke(KolejkaA), qPrintable(cups_->Blad()));
    QCOMPARE(CzytajListeDrukarek(), QStringList{NazwaPlikuPdf});
    const OtwarcieWydruku pdf = OtworzWydruk(0, Tytul, katalog, Teraz());
    QVERIFY2(pdf.dokument && !pdf.dokument->SciezkaPdf().isEmpty(), qPrintable(pdf.wynik.opis));
    const OtwarcieWydruku brak = OtworzWydruk(1, Tytul, katalog, Teraz());
    QVERIFY(!brak.dokument);
    QCOMPARE(brak.wynik.stan, StanWydruku::BrakDrukarki);
}

QTEST_MAIN(TestDrukarki)
#include "tst_drukarki.moc"
