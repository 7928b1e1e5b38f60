// Screenshots of the main list in a maximised window and of the product browser, on the demo
// shop, at the platform's font, drawn offscreen into PNG files of the given folder:
//     QT_QPA_PLATFORM=offscreen LANG=pl_PL.UTF-8 zrzut_list DIR
#include "Pomiar.h"
#include "SklepDemo.h"
#include "Zrzut.h"
#include "mainwindow/okna/fMain.h"
#include "program/Start.h"
#include "program/TProgram.h"
#include "program/okna/OknaProgramu.h"
#include "shopdb/SejfWPamieci.h"
#include "shopdb/WczytywanieTowarow.h"
#include "shopdb/okna/fWybTow.h"

#include <QApplication>
#include <QDir>
#include <QLineEdit>
#include <QTemporaryDir>

#include <cstdio>

// Returns 2 when KatalogZrzutow yields no folder, 1 when the demo shop or its products cannot be
// made or read or either picture is not saved, and 0 otherwise.
int main(int argc, char* argv[])
{
    QApplication aplikacja(argc, argv);
    const std::optional<QDir> katalogZrzutow = KatalogZrzutow(argc, argv, "zrzut_list");
    if (!katalogZrzutow)
        return 2;
    const QDir& cel = *katalogZrzutow;
    QTemporaryDir katalog;
    // The demo shop of 400 products is made inside the temporary folder, which QTemporaryDir
    // removes when main returns.
    const WynikDemo demo = UtworzSklepDemo(katalog.path(), {.produkty = 400});
    if (!demo.ok) {
        std::fprintf(stderr, "%s\n", qPrintable(demo.blad));
        return 1;
    }
    BezKomunikatow komunikaty;
    TProgram program(katalog.path(), komunikaty, QLocale(QLocale::Polish, QLocale::Poland));
    program.HasloPolaczenia.UstawSejf(std::make_unique<SejfWPamieci>());
    WczytajMagazyny(program);
    MagazynyImportu import = program.DoImportu();
    // The products are read before OknaProgramu is built and before the list is refreshed, so the
    // main list has them to show.
    if (!CzytajTowary(import).ok)
        return 1;

    OknaProgramu okna(program);
    TformMain& glowne = *okna.formMain;
    glowne.UstawZnacznikiKolumn();
    glowne.resize(1366, 768);
    glowne.show();
    glowne.OdswiezListe();
    glowne.SortujWedlug(Kolejnosc::Nazwa);
    // The search box gets its text apart from the search itself, so the picture shows the typed
    // "mas" over the list it filters.
    glowne.Menu().eSzybkieSzuk->setText(QStringLiteral("mas"));
    glowne.SzukajSzybko(QStringLiteral("mas"));
    bool udane = ZapiszZrzut(glowne, cel.filePath(QStringLiteral("okno-glowne-szerokie.png")));

    okna.formWybTow->Otworz();
    // With `&=` a failed first picture still makes the exit code 1, whatever the second one does.
    udane &= ZapiszZrzut(*okna.formWybTow, cel.filePath(QStringLiteral("przegladarka-towarow.png")));
    return udane ? 0 : 1;
}
