// The path of a shop's printer: a whole job sent through a private CUPS scheduler to a cups-pdf
// queue. The queue turns texts into glyph outlines, so what it produced is checked by its pages
// and by its barcodes, each label's decoded on its own.
#include "CupsTestowy.h"
#include "ZadanieTestowe.h"

#include "printing/Drukowanie.h"
#include "printing/cele/CeleWydruku.h"
#include "printing/cele/RaportDrukarki.h"

#include <QTest>

#include <memory>

using namespace ZadanieTestowe;

namespace {

const QString Kolejka = QStringLiteral("Cenowki");

} // namespace

class TestZadaniaCups : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void wydrukNaKolejce();

private:
    std::unique_ptr<CupsTestowy> cups_;
};

void TestZadaniaCups::initTestCase()
{
    if (const QString przeszkoda = CupsTestowy::Przeszkoda(); !przeszkoda.isEmpty())
        QSKIP(qPrintable(przeszkoda));
    cups_ = std::make_unique<CupsTestowy>();
    QVERIFY2(cups_->Uruchom(), qPrintable(cups_->Blad()));
    QVERIFY2(cups_->DodajKolejke(Kolejka), qPrintable(cups_->Blad()));
}

void TestZadaniaCups::wydrukNaKolejce()
{
    ProgramTestowy t;
    const int indeks = int(CzytajListeDrukarek().indexOf(Kolejka));
    QVERIFY(indeks >= 0);
    Przygotuj(*t.program, indeks);
    RaportDrukarki raport(t.srodowisko());
    const WynikDrukowania wynik = DrukujCenowki(t.program->DoWydruku(), raport, {.wgKrojow = true, .pytania = false});
    QCOMPARE(wynik.wydrukowane, 1);
    QVERIFY(raport.PlikiPdf().isEmpty());
    QVERIFY(t.program->BazaRejestru.LiczbaPozycji > 0);

    const QStringList wydruki = cups_->CzekajNaPdf(Kolejka);
    QVERIFY2(wydruki.size() == 1, qPrintable(cups_->Blad()));
    QCOMPARE(CzytajInfoPdf(wydruki.first()).strony, 2);
    QString blad;
    const QList<QStringList> kody = OdczytajKody(wydruki.first(), t.program->BazaKrojow.Kroj(1), 300, &blad);
    QVERIFY2(blad.isEmpty(), qPrintable(blad));
    for (int i = 0; i < Produktow; ++i)
        QVERIFY2(kody[i] == OczekiwaneKody(i),
                 qPrintable(QStringLiteral("etykieta %1: %2").arg(i).arg(kody[i].join(u' '))));
}

QTEST_MAIN(TestZadaniaCups)
#include "tst_ZadanieCups.moc"
