// trzymaj_katalog DIR: another process working in the program directory DIR. It takes the
// directory's lock as the programs do, says "zajety" on standard output, and holds the lock until
// its standard input closes (or it is killed, which leaves the lock file of a dead process).
#include "program/BlokadaKatalogu.h"

#include <QCoreApplication>

#include <cstdio>

int main(int argc, char* argv[])
{
    QCoreApplication aplikacja(argc, argv);
    BlokadaKatalogu blokada(aplikacja.arguments().value(1));
    if (blokada.Zajmij() != BlokadaKatalogu::Wynik::Zajety)
        return 1;
    std::puts("zajety");
    std::fflush(stdout);
    while (std::getchar() != EOF) {
    }
    return 0;
}
