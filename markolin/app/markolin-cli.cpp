// markolin-cli: the label program's stores from the command line, without windows.
#include "PolecenieCli.h"
#include "core/SrodowiskoProcesu.h"
#include "printing/PamiecWydrukow.h"

#include <QGuiApplication>

#include <cstdio>

int main(int argc, char* argv[])
{
    // Printing needs fonts and paint devices, never a window: the offscreen platform serves it
    // on a machine without a display too.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    PomijajKomunikatyQt();
    UstawLokalizacjeProgramu();
    ZachowujPamiecWydrukow();
    QGuiApplication aplikacja(argc, argv);
    const WynikCli wynik = WykonajPolecenie(aplikacja.arguments().mid(1));
    if (!wynik.wyjscie.isEmpty())
        std::fputs(wynik.wyjscie.toUtf8().constData(), stdout);
    for (const QString& linia : wynik.blad.split(u'\n', Qt::SkipEmptyParts))
        std::fprintf(stderr, "markolin-cli: %s\n", linia.toUtf8().constData());
    return wynik.kod;
}
