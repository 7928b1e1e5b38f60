// The designer's check of the sheet against the paper of the printer chosen in the options, with
// printers of a private CUPS scheduler whose queues print on A3 and on US Letter: a layout for A3
// is kept without a word on the A3 printer, while built-in 1, which fits A4, does not fit Letter;
// and a job on each printer goes out on that printer's paper.
#include "CupsTestowy.h"
#include "OknaKrojow.h"

#include "core/KatalogProgramu.h"
#include "printing/cele/DokumentPdf.h"

#include <QTemporaryDir>

#include <memory>

using namespace OknaKrojow;

namespace {

const QString KolejkaA3 = QStringLiteral("Etykiety_A3");
const QString KolejkaLetter = QStringLiteral("Etykiety_Letter");

QString Pytanie(const QString& arkusz, const QString& drukarka, const QString& papier)
{
    return QStringLiteral("Arkusz etykiet razem z marginesami ma %1, a papier drukarki \"%2\" ma %3. Etykiety "
                          "wychodzące poza papier nie zostaną wydrukowane w całości.\n\n"
                          "Czy zachować krój przeznaczony na większy papier?")
        .arg(arkusz, drukarka, papier);
}

// Built-in 1 as one poster of 280 x 400 mm: its sheet, 285 x 410 mm, needs A3.
TKrojCenowki KrojNaA3(const TBazaKrojow& baza)
{
    TKrojCenowki k = baza.Kroj(1);
    k.szerEtykiety = 2800;
    k.wysEtykiety = 4000;
    k.ilePoziomo = 1;
    k.ilePionowo = 1;
    return k;
}

} // namespace

class TestPapieruProjektanta : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void papierDrukarki_data();
    void papierDrukarki();
    void papierWydruku_data();
    void papierWydruku();
    void cleanupTestCase();

private:
    std::unique_ptr<CupsTestowy> cups_;
};

void TestPapieruProjektanta::initTestCase()
{
    if (const QString przeszkoda = CupsTestowy::Przeszkoda(); !przeszkoda.isEmpty())
        QSKIP(qPrintable(przeszkoda));
    cups_ = std::make_unique<CupsTestowy>();
    QVERIFY2(cups_->Uruchom(), qPrintable(cups_->Blad()));
    for (const auto& [kolejka, papier] : {std::pair{KolejkaA3, "A3"}, {KolejkaLetter, "Letter"}}) {
        QVERIFY2(cups_->DodajKolejke(kolejka), qPrintable(cups_->Blad()));
        QVERIFY2(cups_->Polecenie(QStringLiteral("lpadmin"),
                                  {QStringLiteral("-p"), kolejka, QStringLiteral("-o"),
                                   QStringLiteral("PageSize=") + QLatin1String(papier)}),
                 qPrintable(cups_->Blad()));
    }
}

void TestPapieruProjektanta::cleanupTestCase()
{
    cups_.reset();
}

void TestPapieruProjektanta::papierDrukarki_data()
{
    QTest::addColumn<QString>("drukarka"); // an entry of the printer list; empty: an index past it
    QTest::addColumn<bool>("naA3");        // the layout for A3, otherwise built-in 1
    QTest::addColumn<QString>("pytanie");  // empty: OK keeps the layout without a word
    QTest::newRow("krój na A3, drukarka A3") << KolejkaA3 << true << QString();
    QTest::newRow("krój na A3, Plik PDF") << NazwaPlikuPdf << true
                                          << Pytanie("285 x 410 mm", NazwaPlikuPdf, "210 x 297 mm");
    QTest::newRow("wbudowany 1, Plik PDF") << NazwaPlikuPdf << false << QString();
    QTest::newRow("wbudowany 1, drukarka Letter") << KolejkaLetter << false
                                                 << Pytanie("165 x 290 mm", KolejkaLetter, "216 x 279 mm");
    QTest::newRow("krój na A3, drukarki nie ma") << QString() << true << QString();
}

// OK without changes on each printer: the question, when asked, names the printer and both sizes;
// the default "Nie" keeps the window open.
void TestPapieruProjektanta::papierDrukarki()
{
    QFETCH(QString, drukarka);
    QFETCH(bool, naA3);
    QFETCH(QString, pytanie);
    ProgramZKrojami t;
    const QStringList drukarki = CzytajListeDrukarek();
    QCOMPARE(drukarki, (QStringList{KolejkaA3, KolejkaLetter, NazwaPlikuPdf}));
    t.program->Opcje.Drukarka = drukarka.isEmpty() ? int(drukarki.size()) : int(drukarki.indexOf(drukarka));
    TformKonfCenowka okno(t.srodowisko(), t.program->Opcje);
    TKrojCenowki kroj = naA3 ? KrojNaA3(t.program->BazaKrojow) : t.program->BazaKrojow.Kroj(1);
    const QByteArray przed = kroj.Bajty();
    const WynikEdycji wynik = Edytuj(okno, kroj, 1, [](QDialog& o) {
        Kliknij(o, "bOk");
        if (o.isVisible())
            Kliknij(o, "bAnuluj");
    });
    QVERIFY(wynik.wykonano && !wynik.zostawiono);
    QCOMPARE(t.komunikaty.Teksty(), pytanie.isEmpty() ? QStringList() : QStringList{pytanie});
    QCOMPARE(wynik.ok, pytanie.isEmpty());
    QCOMPARE(kroj.Bajty(), przed);
}

void TestPapieruProjektanta::papierWydruku_data()
{
    QTest::addColumn<QString>("drukarka");
    QTest::addColumn<QSize>("papier"); // mm
    QTest::newRow("A3") << KolejkaA3 << QSize(297, 420);
    QTest::newRow("Letter") << KolejkaLetter << QSize(216, 279);
    QTest::newRow("Plik PDF") << NazwaPlikuPdf << QSize(210, 297);
}

// A job goes out on the paper the designer compared with: the printer's own.
void TestPapieruProjektanta::papierWydruku()
{
    QFETCH(QString, drukarka);
    QFETCH(QSize, papier);
    QTemporaryDir program;
    const int indeks = int(CzytajListeDrukarek().indexOf(drukarka));
    const OtwarcieWydruku otwarcie =
        OtworzWydruk(indeks, QStringLiteral("Papier"), KatalogProgramu(program.path()), QDateTime::currentDateTime());
    QVERIFY2(otwarcie.dokument, qPrintable(otwarcie.wynik.opis));
    QCOMPARE(otwarcie.dokument->RozmiarPapieruMm(), papier);
    QCOMPARE(CzytajStroneDrukarki(indeks).mm, papier);
}

QTEST_MAIN(TestPapieruProjektanta)
#include "tst_ProjektantPapier.moc"
