// Screenshot of the print preview at "Cała strona": 30 generated products on built-in layout 1,
// printed to "Plik PDF" (a 1200 dpi page), drawn offscreen into a PNG file:
//     QT_QPA_PLATFORM=offscreen LANG=pl_PL.UTF-8 zrzut_podgladu PLIK.png
#include "../mainwindow/TowaryPrzykladowe.h"
#include "Pomiar.h"
#include "core/TOpcje.h"
#include "layouts/KrojeWbudowane.h"
#include "printing/Drukowanie.h"
#include "printing/cele/CeleWydruku.h"
#include "printing/okna/gwRap.h"
#include "program/TProgram.h"

#include <QApplication>
#include <QTemporaryDir>
#include <QTimer>

#include <cstdio>

int main(int argc, char* argv[])
{
    QApplication aplikacja(argc, argv);
    if (argc != 2) {
        std::fprintf(stderr, "użycie: zrzut_podgladu PLIK.png\n");
        return 1;
    }
    QTemporaryDir katalog;
    BezKomunikatow komunikaty;
    TProgram program(katalog.path(), komunikaty, QLocale(QLocale::Polish, QLocale::Poland));
    UstawKrojeDomyslne(program.BazaKrojow);
    UstawOpcjeDomyslne(program.Opcje);
    program.Opcje.Drukarka = int(CzytajListeDrukarek().size()) - 1;
    TowaryPrzykladowe::Wypelnij(program.BazaPLU, 30);
    for (int i = 1; i <= program.BazaPLU.LiczbaPLU; ++i) {
        program.BazaPLU[i].IloscDoDruku = 1;
        program.BazaPLU[i].Kroj = 1;
    }
    TfRaport raport(program.srodowisko);
    bool udany = false;
    QTimer::singleShot(300, &raport, [&] {
        udany = raport.grab().save(QString::fromLocal8Bit(argv[1]));
        raport.accept();
    });
    (void)DrukujCenowki(program.DoWydruku(), raport, {.podglad = true, .wgKrojow = true});
    return udany ? 0 : 1;
}
