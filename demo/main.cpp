// markolin-demo: a program directory with the demo shop (see SklepDemo.h).
//   markolin-demo [KATALOG] [--produkty N] [--ziarno S]   the whole demo shop, anew
//   markolin-demo [KATALOG] --drukarka                     only the printer option, for "Plik PDF"
// Without KATALOG, the directory the program takes (KatalogPlikowProgramu): MARKOLIN_DIR, or for
// the installed programs the user's ~/.local/share/markolin.
// The option Drukarka is an index into the printer list (the platform's printers, then
// "Plik PDF"), so it is set to the list as it is when the command runs.
#include "SklepDemo.h"
#include "printing/cele/CeleWydruku.h"
#include "program/Start.h"

#include <QCoreApplication>

#include <cstdio>

namespace {

const char* const TekstUzycia = "użycie: markolin-demo [KATALOG] [--produkty N] [--ziarno S] | [KATALOG] --drukarka | --help\n";

int Uzycie()
{
    std::fputs(TekstUzycia, stderr);
    return 2;
}

int Pomoc()
{
    std::fputs(TekstUzycia, stdout);
    std::fputs("  KATALOG          katalog programu, w którym powstaje sklep demonstracyjny (baza SklepDemo.db,\n"
               "                   szablony SQL, kroje, grupy, rejestr i dziennik cen, drukarka \"Plik PDF\");\n"
               "                   bez niego katalog, którego używa program: MARKOLIN_DIR, a dla programu\n"
               "                   zainstalowanego z pakietu ~/.local/share/markolin\n"
               "  --produkty N     liczba towarów (3000)\n"
               "  --ziarno S       ziarno generatora towarów i cen (2024)\n"
               "  --drukarka       tylko drukarka w opcjach: \"Plik PDF\" na obecnej liście drukarek\n",
               stdout);
    return 0;
}

} // namespace

int main(int argc, char* argv[])
{
    QCoreApplication aplikacja(argc, argv);
    QStringList argumenty = aplikacja.arguments().mid(1);
    if (argumenty == QStringList{QStringLiteral("--help")})
        return Pomoc();
    if (argumenty.isEmpty() || argumenty.first().startsWith(u'-'))
        argumenty.prepend(KatalogPlikowProgramu().sciezka);
    const QString katalog = argumenty.first();
    if (argumenty.size() == 2 && argumenty[1] == u"--drukarka") {
        QString blad;
        if (!UstawDrukarke(katalog, IndeksPlikuPdf(), blad)) {
            std::fprintf(stderr, "markolin-demo: %s\n", qPrintable(blad));
            return 1;
        }
        return 0;
    }
    UstawieniaDemo ustawienia;
    for (int i = 1; i < argumenty.size(); i += 2) {
        bool liczba = false;
        const int wartosc = i + 1 < argumenty.size() ? argumenty[i + 1].toInt(&liczba) : 0;
        if (!liczba || wartosc < 1)
            return Uzycie();
        if (argumenty[i] == u"--produkty")
            ustawienia.produkty = wartosc;
        else if (argumenty[i] == u"--ziarno")
            ustawienia.ziarno = quint32(wartosc);
        else
            return Uzycie();
    }
    ustawienia.drukarka = IndeksPlikuPdf();
    const WynikDemo wynik = UtworzSklepDemo(katalog, ustawienia);
    if (!wynik.ok) {
        std::fprintf(stderr, "markolin-demo: %s\n", qPrintable(wynik.blad));
        return 1;
    }
    std::printf("Sklep demonstracyjny w %s: %d towarów, %d dokumentów przyjęć; do wydruku czeka %d zmienionych i "
                "%d nowych; %d towarów w obniżonej cenie (krój \"Promocja\").\n",
                qPrintable(katalog), wynik.towary, wynik.dokumenty, wynik.zmienione, wynik.nowe, wynik.obnizki);
    return 0;
}
