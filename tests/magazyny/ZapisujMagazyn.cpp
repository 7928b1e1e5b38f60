// zapisuj_magazyn DIR STORE FIRST: writes the store (a Magazyn's number) in the program directory
// DIR with writes FIRST, FIRST+1, ... until it is killed; "pisze" on standard output says that
// the writing began.
#include "ZapisyMagazynow.h"

#include <QCoreApplication>

#include <cstdio>

int main(int argc, char* argv[])
{
    QCoreApplication aplikacja(argc, argv);
    const QStringList argumenty = aplikacja.arguments();
    if (argumenty.size() != 4)
        return 2;
    KomunikatySkryptowe komunikaty;
    Srodowisko s(argumenty[1], komunikaty);
    const auto magazyn = Magazyn(argumenty[2].toInt());
    std::puts("pisze");
    std::fflush(stdout);
    for (int i = argumenty[3].toInt();; ++i)
        if (!ZapiszMagazynNr(s, magazyn, i))
            return 1;
}
