// markolin-cli: the label program's stores from the command line, without windows.
#include "PolecenieCli.h"

#include <QCoreApplication>

#include <cstdio>

int main(int argc, char* argv[])
{
    QCoreApplication aplikacja(argc, argv);
    const WynikCli wynik = WykonajPolecenie(aplikacja.arguments().mid(1));
    if (!wynik.wyjscie.isEmpty())
        std::fputs(wynik.wyjscie.toUtf8().constData(), stdout);
    if (!wynik.blad.isEmpty())
        std::fprintf(stderr, "markolin-cli: %s\n", wynik.blad.toUtf8().constData());
    return wynik.kod;
}
