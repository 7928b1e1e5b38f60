// Screenshot of the "Pozycja startowa" window on built-in layout 1, five labels of the sheet
// already used, drawn offscreen into a PNG file:
//     QT_QPA_PLATFORM=offscreen LANG=pl_PL.UTF-8 zrzut_pozycji_startowej PLIK.png
#include "layouts/KrojeWbudowane.h"
#include "layouts/TBazaKrojow.h"
#include "printing/okna/fPozycjaStartowa.h"

#include <QApplication>

#include <cstdio>

int main(int argc, char* argv[])
{
    QApplication aplikacja(argc, argv);
    if (argc != 2) {
        std::fprintf(stderr, "użycie: zrzut_pozycji_startowej PLIK.png\n");
        return 1;
    }
    TBazaKrojow kroje;
    UstawKrojeDomyslne(kroje);
    fPozycjaStartowa okno(kroje.Kroj(1), 6, 6);
    okno.show();
    QCoreApplication::processEvents();
    return okno.grab().save(QString::fromLocal8Bit(argv[1])) ? 0 : 1;
}
