// The label program.
#include "core/SrodowiskoProcesu.h"
#include "dialogs/okna/KomunikatyOkien.h"
#include "printing/PamiecWydrukow.h"
#include "program/Start.h"
#include "program/TProgram.h"
#include "program/okna/SchematProgramu.h"
#include "program/okna/Uruchomienie.h"

#include <QApplication>

int main(int argc, char* argv[])
{
    PomijajKomunikatyQt();
    UstawLokalizacjeProgramu();
    ZachowujPamiecWydrukow();
    QApplication aplikacja(argc, argv);
    KomunikatyOkien komunikaty;
    TProgram program(KatalogPlikowProgramu(), komunikaty);
    WczytajMagazyny(program);
    int wynik = 0;
    bool zOperatorem = false;
    {
        Uruchomienie uruchomienie(program, aplikacja.arguments().mid(1), WykonajSchematProgramu);
        zOperatorem = uruchomienie.Start();
        if (zOperatorem)
            wynik = aplikacja.exec();
    }
    if (const WynikZapisu zapis = ZakonczProgram(program); !zapis)
        ZglosNiezapisanyRejestr(program, zapis, zOperatorem);
    return wynik;
}
