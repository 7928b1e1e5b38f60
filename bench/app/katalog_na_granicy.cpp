// Writes the load test's program directory at every limit into DIR:
//     katalog_na_granicy DIR
#include "KatalogNaGranicy.h"

#include <QGuiApplication>

#include <cstdio>

int main(int argc, char* argv[])
{
    QGuiApplication aplikacja(argc, argv);
    if (argc < 2) {
        std::fprintf(stderr, "użycie: katalog_na_granicy KATALOG\n");
        return 2;
    }
    const QString blad = KatalogNaGranicy::Utworz(QString::fromLocal8Bit(argv[1]));
    if (!blad.isEmpty()) {
        std::fprintf(stderr, "%s\n", qPrintable(blad));
        return 1;
    }
    return 0;
}
