// Print jobs of built-in layout 1 (2 x 7 labels on A4) written to PDF: the program's way (the
// composer records the labels, the page routine draws every page from the record) against a
// baseline of the same run that draws the same frames, texts and bars straight onto the PDF
// writer. Each figure is the best of several runs taken in turn; the ratios are what to quote.
// Then the price log: a job of 1600 labels whose layout shows the lowest price of the 30 days
// before a reduction, the reductions looked up in a Ceny.db holding those products, against the
// same job given the same reductions without the look-up.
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
#include "shopdb/DziennikCen.h"

#include <QElapsedTimer>
#include <QGuiApplication>
#include <QPainter>
#include <QPdfWriter>
#include <QTemporaryDir>

#include <cmath>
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
void DrukujPrzezZapis(TBazaPLU& produkty, const TBazaKrojow& kroje, const SzukajObnizek& obnizki = {})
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
    const WynikDrukowania wynik = DrukujCenowki({s, produkty, kroje, opcje, *rejestr, obnizki}, raport,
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

// Layout 1 with the lowest price and the reduction; a log in which every other product of the
// job was reduced.
void PorownajObnizki(int etykiet)
{
    auto kroje = std::make_unique<TBazaKrojow>();
    UstawKrojeDomyslne(*kroje);
    TKrojCenowki& k = kroje->Kroj(1);
    k.Element(elNapis2).widoczny = true;
    k.Element(elNapis2).tekst = QStringLiteral("Najniższa cena z 30 dni: {NAJNIZSZA30}");
    k.Element(elNapis3).widoczny = true;
    k.Element(elNapis3).tekst = QStringLiteral("{OBNIZKA%}");
    const std::unique_ptr<TBazaPLU> produkty = Produkty(etykiet);
    QTemporaryDir katalog;
    DziennikCen dziennik(katalog.filePath(PlikDziennikaCen));
    std::vector<CenaTowaru> przed;
    std::vector<CenaTowaru> po;
    std::vector<QString> klucze;
    for (int i = 1; i <= produkty->LiczbaPLU; ++i) {
        const tPLU& p = (*produkty)[i];
        const qint64 grosze = std::llround(p.Cena1 * 100);
        przed.push_back({p.Kod, grosze + (i % 2 ? 100 : 0)});
        po.push_back({p.Kod, grosze});
        klucze.push_back(p.Kod);
    }
    const QDate dzis = QDate::currentDate();
    if (dziennik.Zapisz(przed, dzis.addDays(-20)) || dziennik.Zapisz(po, dzis.addDays(-5)))
        qFatal("the price log cannot be written");
    const QHash<QString, Obnizka> gotowe = dziennik.Obnizki(klucze);
    const SzukajObnizek zDziennika = [&](std::span<const QString> k) { return dziennik.Obnizki(k); };
    const SzukajObnizek bezSzukania = [&](std::span<const QString>) { return gotowe; };
    double zDziennikaMs = 1e300;
    double bezSzukaniaMs = 1e300;
    double szukanieMs = 1e300;
    for (int i = 0; i < 9; ++i) {
        zDziennikaMs = std::min(zDziennikaMs, CzasMs([&] { DrukujPrzezZapis(*produkty, *kroje, zDziennika); }));
        bezSzukaniaMs = std::min(bezSzukaniaMs, CzasMs([&] { DrukujPrzezZapis(*produkty, *kroje, bezSzukania); }));
        szukanieMs = std::min(szukanieMs, CzasMs([&] { (void)dziennik.Obnizki(klucze); }));
    }
    std::printf("%6d labels, %lld reduced: with the look-up %9.1f ms, the reductions given %9.1f ms, ratio %.3f "
                "(target under 1.05); the look-up alone %.1f ms\n",
                etykiet, qint64(gotowe.size()), zDziennikaMs, bezSzukaniaMs, zDziennikaMs / bezSzukaniaMs, szukanieMs);
}

} // namespace

int main(int argc, char* argv[])
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    ZachowujPamiecWydrukow(); // as the programs that print do
    QGuiApplication aplikacja(argc, argv);
    // "obnizki": only the price log's look-up.
    if (aplikacja.arguments().contains(QStringLiteral("obnizki"))) {
        PorownajObnizki(1600);
        return 0;
    }
    auto kroje = std::make_unique<TBazaKrojow>();
    UstawKrojeDomyslne(*kroje);
    std::printf("Print jobs of layout 1 to PDF, the program's record and page routine against drawing straight\n");
    double maly = 0;
    double duzy = 0;
    Porownaj(1600, *kroje, maly);
    Porownaj(10000, *kroje, duzy);
    std::printf("growth from 1600 to 10000 labels: %.2f x (linear: 6.25; target at most 6.5)\n", duzy / maly);
    PorownajObnizki(1600);
    return 0;
}
