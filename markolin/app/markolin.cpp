// The label program.
#include "program/Start.h"
#include "program/TProgram.h"
#include "program/okna/Uruchomienie.h"
#include "dialogs/okna/KomunikatyOkien.h"

#include <QApplication>
#include <QDir>

namespace {

// The program's files live beside the executable, or in MARKOLIN_DIR when it is set.
QString KatalogPlikow()
{
    const QString zmienna = qEnvironmentVariable("MARKOLIN_DIR");
    return zmienna.isEmpty() ? QCoreApplication::applicationDirPath() : QDir(zmienna).absolutePath();
}

} // namespace

int main(int argc, char* argv[])
{
    QApplication aplikacja(argc, argv);
    KomunikatyOkien komunikaty;
    TProgram program(KatalogPlikow(), komunikaty);
    WczytajMagazyny(program);
    int wynik = 0;
    {
        Uruchomienie uruchomienie(program, aplikacja.arguments().mid(1));
        if (uruchomienie.Start())
            wynik = aplikacja.exec();
    }
    ZakonczProgram(program);
    return wynik;
}
