// The label program.
#include "core/SrodowiskoProcesu.h"
#include "dialogs/okna/KomunikatyOkien.h"
#include "printing/PamiecWydrukow.h"
#include "program/BlokadaKatalogu.h"
#include "program/Start.h"
#include "program/TProgram.h"
#include "program/okna/SchematProgramu.h"
#include "program/okna/Uruchomienie.h"

#include "TlumaczeniaQt.h"

#include <QApplication>

int main(int argc, char* argv[])
{
    PomijajKomunikatyQt();
    UstawLokalizacjeProgramu();
    ZachowujPamiecWydrukow();
    QApplication aplikacja(argc, argv);
    ZaladujTlumaczeniaQt(aplikacja);
    KomunikatyOkien komunikaty;
    TProgram program(KatalogPlikowProgramu(), komunikaty);
    const QStringList argumenty = aplikacja.arguments().mid(1);
    // Held to the end of main(), past the register's last write.
    BlokadaKatalogu blokada(program.srodowisko.katalog.Sciezka());
    if (!ZajmijKatalog(program, blokada, !NazwaSchematu(argumenty)))
        return 1;
    WczytajMagazyny(program);
    int wynik = 0;
    bool zOperatorem = false;
    {
        Uruchomienie uruchomienie(program, argumenty, WykonajSchematProgramu);
        zOperatorem = uruchomienie.Start();
        if (zOperatorem)
            wynik = aplikacja.exec();
    }
    if (const WynikZapisu zapis = ZakonczProgram(program); !zapis)
        ZglosNiezapisanyRejestr(program, zapis, zOperatorem);
    return wynik;
}
