// The price log Ceny.db: the input is the file. It is read as a print and markolin-cli ceny read
// it (a key's changes, the reductions of a job), then a load logs its prices, and the log is read
// again. A damaged file is set aside and the load's prices go into a new log; whatever the file
// holds, a load that reports success has logged its prices.
#include "Wspolne.h"

#include "shopdb/DziennikCen.h"

#include <QDir>

namespace {

const QString Klucze[] = {QStringLiteral("K0001"), QStringLiteral("K0002"), QStringLiteral("5901234123457")};
const QDate DzienZapisu(2026, 6, 15);

// Ceny.db and whatever an earlier input left beside it (SQLite's files, logs set aside).
void UsunDziennik()
{
    QDir katalog(Fuzz::Program::Jeden().katalog.path());
    for (const QString& nazwa : katalog.entryList({PlikDziennikaCen + u'*'}, QDir::Files))
        katalog.remove(nazwa);
}

// After a load that reports success a key's last change is the price it logged, or one of a
// later day (a log ahead of the clock is left as it was).
void SprawdzZapisane(DziennikCen& dziennik, const CenaTowaru& cena)
{
    const std::vector<ZmianaCeny> zmiany = dziennik.Zmiany(cena.klucz);
    Fuzz::Sprawdz(!zmiany.empty() || dziennik.BladOdczytu(), "zapisana cena jest w dzienniku");
    if (zmiany.empty())
        return;
    const ZmianaCeny& ostatnia = zmiany.back();
    Fuzz::Sprawdz(ostatnia.grosze == cena.grosze || !ostatnia.dzien.isValid() || ostatnia.dzien > DzienZapisu,
                  "ostatnia zmiana to zapisana cena");
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* dane, std::size_t rozmiar)
{
    UsunDziennik();
    Fuzz::Program::Jeden().Zapisz(PlikDziennikaCen, Fuzz::Bajty(dane, rozmiar));
    {
        DziennikCen dziennik(Fuzz::Program::Jeden().Plik(PlikDziennikaCen));
        int odlozone = 0;
        dziennik.PoOdlozeniu = [&](const QString& blad, const QString& nazwa) {
            Fuzz::Sprawdz(!blad.isEmpty() && nazwa.startsWith(PlikDziennikaCen + QStringLiteral(".uszkodzony")),
                          "odłożony dziennik nazwany");
            ++odlozone;
        };
        for (const QString& klucz : Klucze)
            (void)dziennik.Zmiany(klucz);
        (void)dziennik.Obnizki(Klucze);

        const std::vector<CenaTowaru> ceny{{Klucze[0], 1299}, {Klucze[1], 0}, {Klucze[2], 450}};
        if (!dziennik.Zapisz(ceny, DzienZapisu)) {
            for (const CenaTowaru& c : ceny)
                SprawdzZapisane(dziennik, c);
        }
        (void)dziennik.Obnizki(Klucze);
        Fuzz::Sprawdz(odlozone <= 1, "dziennik odłożony najwyżej raz");
    }
    UsunDziennik();
    return 0;
}
