// Benchmark of the main window's product list with a full table of 30000 products, offscreen.
// Each figure is the best of several rounds, in ms, and a ratio against a baseline measured in the
// same run on the same rows:
//   one repaint of the list            vs  a bare QPainter loop drawing the same visible rows'
//                                          texts, formatted beforehand, onto an image;
//   one scroll step (position + 1, the  vs  the same bare loop;
//     position label and the details
//     panel's new texts, the repaint)
//   a "Kolejność" command to the        vs  std::sort of the same keys alone (upper-cased names
//     repainted list (sort + repaint)       with the Polish collator; codes byte by byte), plus
//                                          the bare loop.
#include "Pomiar.h"
#include "TowaryPrzykladowe.h"
#include "core/Tekst.h"
#include "core/WierszeListy.h"
#include "mainwindow/KolumnyListy.h"
#include "mainwindow/okna/WidokListy.h"
#include "mainwindow/okna/fMain.h"
#include "program/TProgram.h"
#include "program/okna/OknaProgramu.h"

#include <QAction>
#include <QApplication>
#include <QCollator>
#include <QElapsedTimer>
#include <QImage>
#include <QPainter>
#include <QScrollBar>
#include <QTemporaryDir>

#include <algorithm>
#include <cstdio>
#include <functional>
#include <memory>
#include <vector>

namespace {

void Wypisz(const char* co, double ms, double bazowyMs)
{
    std::printf("%-40s %9.3f ms   baseline %9.3f ms   ratio %5.2f   %s\n", co, ms, bazowyMs, ms / bazowyMs,
                ms < 2.0 ? "(< 2 ms)" : "(>= 2 ms)");
}

// The rows' texts as the list would show them, formatted once: what a bare drawing draws.
struct GotoweWiersze {
    struct Tekst {
        int x;
        int y;
        QString tekst;
    };
    std::vector<Tekst> teksty;
};

GotoweWiersze Przygotuj(const TProgram& p, int pierwszy, int widoczne, int wysokosc)
{
    GotoweWiersze g;
    const QFontMetrics miary(CzcionkaListy());
    for (int r = 0; r < widoczne && pierwszy + r <= p.BazaPLU.LiczbaPLU; ++r)
        for (const TKolumna k : KolejnoscRysowania) {
            const TKolumnaListy& opis = p.Opcje.Kolumna(k);
            if (!opis.Widoczna)
                continue;
            QString tekst = TekstKolumny(p.BazaPLU[pierwszy + r], k, opis, p.srodowisko.locale);
            const int x = WyrownanieKolumny(k) == Wyrownanie::DoLewej ? opis.Pozycja
                                                                       : opis.Pozycja - miary.horizontalAdvance(tekst);
            g.teksty.push_back({x, r * wysokosc + miary.ascent(), std::move(tekst)});
        }
    return g;
}

void RysujGotowe(QImage& obraz, const GotoweWiersze& g)
{
    QPainter m(&obraz);
    m.setFont(CzcionkaListy());
    m.fillRect(obraz.rect(), Qt::white);
    m.setPen(Qt::black);
    for (const GotoweWiersze::Tekst& t : g.teksty)
        m.drawText(t.x, t.y, t.tekst);
}

} // namespace

int main(int argc, char* argv[])
{
    qputenv("QT_QPA_PLATFORM", qgetenv("QT_QPA_PLATFORM").isEmpty() ? "offscreen" : qgetenv("QT_QPA_PLATFORM"));
    QApplication aplikacja(argc, argv);
    QTemporaryDir katalog;
    BezKomunikatow komunikaty;
    auto program = std::make_unique<TProgram>(katalog.path(), komunikaty, QLocale(QLocale::Polish, QLocale::Poland));
    UstawOpcjeDomyslne(program->Opcje);
    TowaryPrzykladowe::Wypelnij(program->BazaPLU, TBazaPLU::Pojemnosc);
    const auto wzor = std::make_unique<TBazaPLU>(program->BazaPLU);

    TformMain okno(DoOknaGlownego(*program));
    okno.show();
    QCoreApplication::processEvents();
    okno.OdswiezListe();
    WidokListy& lista = okno.Lista();
    auto* wiersze = okno.findChild<QWidget*>(QStringLiteral("pbOknoListy"));
    auto* pasek = okno.findChild<QScrollBar*>(QStringLiteral("ScrollBar1"));
    const int widoczne = lista.Widoczne();
    const int h = lista.WysokoscWiersza();
    lista.UstawPozycje(15000);
    std::printf("30000 products, %d visible rows of %d px, list %dx%d\n", widoczne, h, wiersze->width(),
                wiersze->height());

    QImage obraz(wiersze->size(), QImage::Format_RGB32);
    const auto bazowe = [&](int pozycja) { return Przygotuj(*program, PierwszyWiersz(pozycja, widoczne, 30000), widoczne, h); };
    GotoweWiersze gotowe = bazowe(15000);
    const double rysowanieBaza = NajlepszyCzasMs(200, [] {}, [&] { RysujGotowe(obraz, gotowe); });

    const double odswiezenie = NajlepszyCzasMs(200, [] {}, [&] { wiersze->repaint(); });
    Wypisz("repaint of the list", odswiezenie, rysowanieBaza);

    int pozycja = 15000;
    const double krok = NajlepszyCzasMs(200, [&] { lista.UstawPozycje(pozycja); },
                                        [&] {
                                            pasek->setValue(pozycja + 1);
                                            // The labels' new texts ask for a new layout first.
                                            QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
                                            wiersze->repaint();
                                        });
    Wypisz("scroll step (position + 1, repaint)", krok, rysowanieBaza);

    QCollator polski{QLocale(QLocale::Polish, QLocale::Poland)};
    std::vector<QString> klucze;
    const double sortNazwaBaza = NajlepszyCzasMs(
        5,
        [&] {
            klucze.clear();
            for (int i = 1; i <= wzor->LiczbaPLU; ++i)
                klucze.push_back(Tekst::Wielkie((*wzor)[i].Nazwa));
        },
        [&] {
            std::sort(klucze.begin(), klucze.end(), [&](const QString& a, const QString& b) { return polski.compare(a, b) < 0; });
            RysujGotowe(obraz, gotowe);
        });
    QAction* miSortNazwa = okno.findChild<QAction*>(QStringLiteral("miSortNazwa"));
    const double sortNazwa = NajlepszyCzasMs(5, [&] { program->BazaPLU = *wzor; },
                                             [&] {
                                                 miSortNazwa->trigger();
                                                 QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
                                                 wiersze->repaint();
                                             });
    Wypisz("Kolejność NAZWA to repainted list", sortNazwa, sortNazwaBaza);

    const double sortKodBaza = NajlepszyCzasMs(
        5,
        [&] {
            klucze.clear();
            for (int i = 1; i <= wzor->LiczbaPLU; ++i)
                klucze.push_back((*wzor)[i].Kod);
        },
        [&] {
            std::sort(klucze.begin(), klucze.end());
            RysujGotowe(obraz, gotowe);
        });
    QAction* miSortKod = okno.findChild<QAction*>(QStringLiteral("miSortKod"));
    const double sortKod = NajlepszyCzasMs(5, [&] { program->BazaPLU = *wzor; },
                                           [&] {
                                               miSortKod->trigger();
                                               QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
                                               wiersze->repaint();
                                           });
    Wypisz("Kolejność KOD to repainted list", sortKod, sortKodBaza);

    // The table's own sorts, for comparison: the window adds its repaint to them.
    const double samaNazwa = NajlepszyCzasMs(5, [&] { program->BazaPLU = *wzor; },
                                             [&] { program->BazaPLU.SortujNazwa(false); });
    const double samKod = NajlepszyCzasMs(5, [&] { program->BazaPLU = *wzor; }, [&] { program->BazaPLU.SortujKod(); });
    std::printf("  the table's sorts alone: SortujNazwa %.3f ms, SortujKod %.3f ms\n", samaNazwa, samKod);
    return 0;
}
