// The label program.
#include "SklepDemo.h"
#include "core/SrodowiskoProcesu.h"
#include "dialogs/okna/KomunikatyOkien.h"
#include "printing/PamiecWydrukow.h"
#include "printing/cele/CeleWydruku.h"
#include "program/BlokadaKatalogu.h"
#include "program/NowyKatalog.h"
#include "program/PierwszyStart.h"
#include "program/Start.h"
#include "program/TProgram.h"
#include "program/okna/SchematProgramu.h"
#include "program/okna/Uruchomienie.h"

#include "wspolne/TlumaczeniaQt.h"

#include <QApplication>

namespace {

// The demo shop printing to "Plik PDF".
std::optional<QString> UtworzSklepDemoProgramu(const QString& katalog)
{
    UstawieniaDemo ustawienia;
    // The demo's labels go to the PDF-file target rather than a physical printer.
    ustawienia.drukarka = IndeksPlikuPdf();
    const WynikDemo wynik = UtworzSklepDemo(katalog, ustawienia);
    // Success gives an empty optional and failure gives the demo's error text, the same shape
    // PrzygotujKatalogUzytkownika returns.
    return wynik.ok ? std::nullopt : std::optional<QString>(wynik.blad);
}

} // namespace

int main(int argc, char* argv[])
{
    PomijajKomunikatyQt();
    UstawLokalizacjeProgramu();
    ZachowujPamiecWydrukow();
    QApplication aplikacja(argc, argv);
    ZaladujTlumaczeniaQt(aplikacja);
    KomunikatyOkien komunikaty;
    const KatalogPlikow katalog = KatalogPlikowProgramu();
    TProgram program(katalog.sciezka, komunikaty);
    const QStringList argumenty = aplikacja.arguments().mid(1);
    // Only a start without a scheme name in the arguments counts as one with an operator, and only
    // such a start is offered the demo shop.
    const bool zOperatorem = !NazwaSchematu(argumenty);
    // Held to the end of main(), past the register's last write.
    BlokadaKatalogu blokada(program.srodowisko.katalog.Sciezka());
    // When the directory cannot be taken, the program ends with 1 before any store is read.
    if (!ZajmijKatalog(program, blokada, zOperatorem))
        return 1;
    // A failed preparation is shown to the operator, but the start goes on.
    if (const std::optional<QString> blad = PrzygotujKatalogUzytkownika(katalog, IndeksPlikuPdf()))
        komunikaty.Blad(*blad);
    if (zOperatorem)
        ZaproponujSklepDemo(komunikaty, katalog, UtworzSklepDemoProgramu);
    WczytajMagazyny(program);
    int wynik = 0;
    bool oknoGlowne = false;
    {
        // The braces destroy Uruchomienie before ZakonczProgram runs.
        Uruchomienie uruchomienie(program, argumenty, WykonajSchematProgramu, UtworzSklepDemoProgramu);
        oknoGlowne = uruchomienie.Start();
        // The event loop runs only when Start asks for the main window; otherwise the exit code
        // stays 0.
        if (oknoGlowne)
            wynik = aplikacja.exec();
    }
    // A failed final write is reported, but the exit code stays that of the event loop.
    if (const WynikZapisu zapis = ZakonczProgram(program); !zapis)
        ZglosNiezapisanyRejestr(program, zapis, oknoGlowne);
    return wynik;
}
