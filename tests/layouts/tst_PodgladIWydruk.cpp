// The preview and the printed label agree where they must: one layout drawn by the preview
// routine at 1 pixel per 0.1 mm and printed through "Plik PDF", the page rendered by pdftoppm at
// 254 dpi (1 pixel per 0.1 mm too). Within the label's cell the dark extent of the name, the
// whole złote, the grosze and the barcode stand at the same pixels in both.
#include "OdczytPdf.h"
#include "ProgramTestowy.h"

#include "core/TOpcje.h"
#include "layouts/KrojeWbudowane.h"
#include "layouts/PodgladKroju.h"
#include "printing/Drukowanie.h"
#include "printing/cele/CeleWydruku.h"
#include "printing/cele/RaportDrukarki.h"

#include <QPainter>
#include <QTest>

using enum TRodzajElementu;

namespace {

constexpr int Dpi = 254; // 1 pixel = 0.1 mm, as the preview at scale 1
const QString Nazwa = QStringLiteral("Masło ekstra 200 g");
const QString KodPaskowy = QStringLiteral("5901234123457");

// Every pixel darker than light grey: the preview pales the elements of other pages, printing
// does not, and both smooth their edges.
QRect Ciemne(const QImage& obraz, const QRect& obszar)
{
    return CiemnyObszar(obraz, obszar, 200);
}

QString Opis(const QRect& r)
{
    return QStringLiteral("%1,%2 - %3,%4").arg(r.left()).arg(r.top()).arg(r.right()).arg(r.bottom());
}

} // namespace

class TestPodgladuIWydruku : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void elementyWTymSamymMiejscu_data();
    void elementyWTymSamymMiejscu();

private:
    ProgramTestowy t_;
    QImage podglad_;
    QImage wydruk_; // the printed label's cell cut out of the rendered page
};

// Built-in 1 with its name, price, grosze and barcode; the product carries the preview's samples,
// and its barcode is a valid code of the same length as the preview's fixed one.
void TestPodgladuIWydruku::initTestCase()
{
    UstawKrojeDomyslne(t_.program->BazaKrojow);
    UstawOpcjeDomyslne(t_.program->Opcje);
    t_.program->Opcje.Drukarka = int(CzytajListeDrukarek().size()) - 1;
    TKrojCenowki& kroj = t_.program->BazaKrojow.Kroj(1);
    kroj.drukujRamki = false;
    for (const TRodzajElementu r : WszystkieRodzaje())
        kroj.Element(r).widoczny = r == elNazwa || r == elCena1 || r == elGrCena1 || r == elKodPas;
    kroj.Element(elNazwa).tekst = Nazwa;
    kroj.Element(elCena1).przyklad = QStringLiteral("12.99");
    tPLU p;
    p.Nazwa = Nazwa;
    p.Cena1 = 12.99;
    p.KodPaskowy = KodPaskowy;
    p.IloscDoDruku = 1;
    p.Kroj = 1;
    t_.program->BazaPLU.Dodaj(p);

    podglad_ = QImage(kroj.szerEtykiety, kroj.wysEtykiety, QImage::Format_RGB32);
    QPainter malarz(&podglad_);
    PamiecPodgladu pamiec;
    RysujPodgladKroju(malarz, podglad_.size(), kroj, {.skala = 1.0, .aktywny = elCena1, .obwiednie = false, .teraz = {}},
                      t_.srodowisko().locale, pamiec);
    malarz.end();

    RaportDrukarki raport(t_.srodowisko());
    const WynikDrukowania wynik = DrukujCenowki(t_.program->DoWydruku(), raport,
                                                {.podglad = false, .wgKrojow = false, .numerKroju = 1, .pytania = false});
    QCOMPARE(wynik.wydrukowane, 1);
    QCOMPARE(raport.PlikiPdf().size(), 1);
    const QImage strona = RenderujStrone(raport.PlikiPdf().first(), 1, Dpi);
    QVERIFY(!strona.isNull());
    wydruk_ = strona.copy(kroj.margLewy, kroj.margGorny, kroj.szerEtykiety, kroj.wysEtykiety);
}

void TestPodgladuIWydruku::elementyWTymSamymMiejscu_data()
{
    // Areas of the label (0.1 mm = pixels) that hold one element each.
    QTest::addColumn<QRect>("obszar");
    QTest::newRow("nazwa") << QRect(0, 0, 800, 80);
    QTest::newRow("złote ceny 1") << QRect(0, 80, 584, 245);
    QTest::newRow("grosze ceny 1") << QRect(584, 60, 216, 180);
    QTest::newRow("kod paskowy z cyframi") << QRect(0, 325, 340, 75);
}

void TestPodgladuIWydruku::elementyWTymSamymMiejscu()
{
    QFETCH(QRect, obszar);
    const QRect wPodgladzie = Ciemne(podglad_, obszar);
    const QRect naWydruku = Ciemne(wydruk_, obszar);
    QVERIFY2(!wPodgladzie.isEmpty() && !naWydruku.isEmpty(), "nic nie narysowano");
    const int roznica = std::max({qAbs(wPodgladzie.left() - naWydruku.left()), qAbs(wPodgladzie.top() - naWydruku.top()),
                                  qAbs(wPodgladzie.right() - naWydruku.right()),
                                  qAbs(wPodgladzie.bottom() - naWydruku.bottom())});
    // Two pixels (0.2 mm) for the rounding of the printer's pixels and the renderer's smoothing.
    QVERIFY2(roznica <= 2, qPrintable(QStringLiteral("podgląd %1, wydruk %2").arg(Opis(wPodgladzie), Opis(naWydruku))));
}

QTEST_MAIN(TestPodgladuIWydruku)
#include "tst_PodgladIWydruk.moc"
