// Print jobs of built-in layout 1 (2 x 7 labels on A4) written to PDF: the program's way (the
// composer records the labels, the page routine draws every page from the record) against a
// baseline of the same run that draws the same frames, texts and bars straight onto the PDF
// writer. Each figure is the best of several runs taken in turn; the ratios are what to quote.
#include "Pomiar.h"
#include "core/Komunikaty.h"
#include "core/Srodowisko.h"
#include "core/TBazaPLU.h"
#include "core/TBazaRejestru.h"
#include "core/TOpcje.h"
#include "layouts/KodEAN.h"
#include "layouts/KolorKroju.h"
#include "layouts/KrojeWbudowane.h"
#include "layouts/TBazaKrojow.h"
#include "layouts/TekstyElementow.h"
#include "printing/Drukowanie.h"
#include "printing/PamiecWydrukow.h"
#include "printing/cele/CeleWydruku.h"
#include "printing/cele/DokumentPdf.h"
#include "printing/cele/RaportDrukarki.h"

#include <QElapsedTimer>
#include <QGuiApplication>
#include <QPainter>
#include <QPdfWriter>
#include <QTemporaryDir>

#include <cstdio>
#include <functional>
#include <memory>

using enum TRodzajElementu;

namespace {

QString Ean13(qint64 dwanascieCyfr)
{
    const QString kod = QString::number(dwanascieCyfr);
    return kod + QString::number(CyfraKontrolnaEAN13(kod));
}

// One label for each of `etykiet` products of layout 1.
std::unique_ptr<TBazaPLU> Produkty(int etykiet)
{
    auto produkty = std::make_unique<TBazaPLU>();
    for (int i = 0; i < etykiet; ++i) {
        tPLU p;
        p.Nazwa = QStringLiteral("Jogurt naturalny gęsty %1 g").arg(100 + i % 900);
        p.Kod = QString::number(100000 + i);
        p.KodPaskowy = Ean13(590000000000LL + i);
        p.Cena1 = 1.99 + i % 500;
        p.Cena4 = p.Cena1 * 2.5;
        p.Jednostka = QStringLiteral("szt");
        p.JednostkaCala = QStringLiteral("kg");
        p.IloscDoDruku = 1;
        p.Kroj = 1;
        produkty->Dodaj(p);
    }
    return produkty;
}

double CzasMs(const std::function<void()>& praca)
{
    QElapsedTimer zegar;
    zegar.start();
    praca();
    return zegar.nsecsElapsed() / 1e6;
}

// The program's way: the whole job through the composer, the recorder and the page routine.
// The register compares no price (IdCenyWer 0) and the table counts as a loaded history, so the
// job does only its printing.
void DrukujPrzezZapis(TBazaPLU& produkty, const TBazaKrojow& kroje)
{
    QTemporaryDir katalog;
    BezKomunikatow komunikaty;
    Srodowisko s(katalog.path(), komunikaty, QLocale(QLocale::Polish, QLocale::Poland));
    TOpcje opcje;
    UstawOpcjeDomyslne(opcje);
    opcje.IdCenyWer = 0;
    opcje.Drukarka = int(CzytajListeDrukarek().size()) - 1;
    auto rejestr = std::make_unique<TBazaRejestru>();
    produkty.ZHistorii = true;
    RaportDrukarki raport(s);
    const WynikDrukowania wynik = DrukujCenowki({s, produkty, kroje, opcje, *rejestr, {}}, raport,
                                                {.wgKrojow = false, .numerKroju = 1, .pytania = false});
    if (wynik.wydrukowane != 1)
        qFatal("the job was not printed");
}

// The baseline: the same frames, texts and bars drawn straight onto a PDF writer, each label's
// elements at their places, with no record in between.
void DrukujWprost(const TBazaPLU& produkty, const TKrojCenowki& kroj)
{
    QTemporaryDir katalog;
    QPdfWriter pdf(katalog.filePath(QStringLiteral("wprost.pdf")));
    pdf.setResolution(DokumentPdf::Rozdzielczosc);
    pdf.setPageLayout(QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait, QMarginsF()));
    QPainter malarz(&pdf);
    const double skala = double(pdf.width()) / pdf.widthMM() / 10.0; // pixels per 0.1 mm
    const auto px = [skala](int v) { return int(std::nearbyint(v * skala)); };
    const QLocale locale(QLocale::Polish, QLocale::Poland);
    const QString data = QDateTime::currentDateTime().toString(locale.dateTimeFormat(QLocale::ShortFormat));
    const auto tekst = [&](TRodzajElementu rodzaj, int x0, int y0, const QString& t) {
        const TElementKroju& e = kroj.Element(rodzaj);
        QFont czcionka(e.czcionka);
        czcionka.setPixelSize(std::max(1, px(e.wysokosc)));
        czcionka.setBold(e.pogrubiona);
        czcionka.setItalic(e.kursywa);
        malarz.setFont(czcionka);
        malarz.setPen(KolorZKroju(e.kolor));
        malarz.drawText(px(x0 + e.x), px(y0 + e.y) + QFontMetrics(czcionka, &pdf).ascent(), t);
    };
    const int naKartce = kroj.ilePoziomo * kroj.ilePionowo;
    for (int i = 1; i <= produkty.LiczbaPLU; ++i) {
        if (i > 1 && (i - 1) % naKartce == 0)
            pdf.newPage();
        const tPLU& p = produkty[i];
        const int miejsce = (i - 1) % naKartce;
        const int x0 = kroj.margLewy + miejsce % kroj.ilePoziomo * kroj.szerEtykiety;
        const int y0 = kroj.margGorny + miejsce / kroj.ilePoziomo * kroj.wysEtykiety;
        malarz.setPen(Qt::black);
        malarz.setBrush(Qt::NoBrush);
        malarz.drawRect(QRect(QPoint(px(x0), px(y0)), QPoint(px(x0 + kroj.szerEtykiety + 1), px(y0 + kroj.wysEtykiety + 1))));
        tekst(elNazwa, x0, y0, p.Nazwa);
        tekst(elGrCena1, x0, y0, TekstyElementow::Grosze(p.Cena1, locale));
        tekst(elCena1, x0, y0, TekstyElementow::Cena(p.Cena1, kroj.Element(elCena1).tekst, true, locale));
        tekst(elCenaZaKilo, x0, y0, TekstyElementow::CenaZaJednostke(2, p.Cena4, p.JednostkaCala, locale));
        tekst(elNapis1, x0, y0, kroj.Element(elNapis1).tekst);
        tekst(elJedn, x0, y0, p.Jednostka);
        tekst(elDataCzas, x0, y0, data);
        const TElementKroju& e = kroj.Element(elKodPas);
        RysujKodEAN13(p.KodPaskowy, malarz, px(x0 + e.x), 0, px(e.wysokoscKodu), px(e.dlugosc), px(y0 + e.y), {});
    }
}

void Porownaj(int etykiet, const TBazaKrojow& kroje, double& programMs)
{
    const std::unique_ptr<TBazaPLU> produkty = Produkty(etykiet);
    // The two in turn, the best of each: a busy machine slows single runs, never both alike.
    const int rundy = etykiet > 2000 ? 5 : 9;
    programMs = 1e300;
    double wprostMs = 1e300;
    for (int i = 0; i < rundy; ++i) {
        programMs = std::min(programMs, CzasMs([&] { DrukujPrzezZapis(*produkty, kroje); }));
        wprostMs = std::min(wprostMs, CzasMs([&] { DrukujWprost(*produkty, kroje.Kroj(1)); }));
    }
    std::printf("%6d labels (%4d pages): %9.1f ms, baseline %9.1f ms, ratio %.2f (target at most 1.3)\n", etykiet,
                (etykiet + 13) / 14, programMs, wprostMs, programMs / wprostMs);
}

} // namespace

int main(int argc, char* argv[])
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    ZachowujPamiecWydrukow(); // as the programs that print do
    QGuiApplication aplikacja(argc, argv);
    auto kroje = std::make_unique<TBazaKrojow>();
    UstawKrojeDomyslne(*kroje);
    std::printf("Print jobs of layout 1 to PDF, the program's record and page routine against drawing straight\n");
    double maly = 0;
    double duzy = 0;
    Porownaj(1600, *kroje, maly);
    Porownaj(10000, *kroje, duzy);
    std::printf("growth from 1600 to 10000 labels: %.2f x (linear: 6.25; target at most 6.5)\n", duzy / maly);
    return 0;
}
