/*
 * Builds the factory stores of a program directory. Each store is paired with a function that
 * serializes its default contents, and the list is written one file at a time with an atomic
 * write. The first failure stops the work and returns a Polish message naming the path. Layouts
 * and options are always in the list. A full directory also gets the empty group table and
 * register, then the presets' templates. PrzygotujKatalogUzytkownika calls the same writer for the
 * user's data folder only, keeping any store already there.
 */
#include "program/NowyKatalog.h"

#include "core/KatalogProgramu.h"
#include "core/PlikiMagazynow.h"
#include "core/TBazaGrup.h"
#include "core/TBazaRejestru.h"
#include "core/TOpcje.h"
#include "layouts/KrojeWbudowane.h"
#include "layouts/TBazaKrojow.h"
#include "program/Start.h"
#include "shopdb/WzorceWspolpracy.h"

#include <QDir>
#include <QFileInfo>

#include <functional>
#include <vector>

namespace {

// A fresh layout store filled by UstawKrojeDomyslne and serialized; nothing is read from disk.
QByteArray KrojeFabryczne()
{
    TBazaKrojow kroje;
    UstawKrojeDomyslne(kroje);
    return kroje.Bajty();
}

// Defaults come first and the printer index overrides only Drukarka, so an empty optional keeps
// the printer that UstawOpcjeDomyslne set.
QByteArray OpcjeFabryczne(std::optional<int> drukarka)
{
    TOpcje opcje;
    UstawOpcjeDomyslne(opcje);
    if (drukarka)
        opcje.Drukarka = *drukarka;
    return opcje.Bajty();
}

} // namespace

std::optional<QString> UtworzPlikiFabryczne(const QString& katalog, const PlikiFabryczne& pliki)
{
    if (!QDir().mkpath(katalog))
        return QStringLiteral("nie można utworzyć katalogu %1").arg(QDir::toNativeSeparators(katalog));
    const KatalogProgramu program(katalog);
    // The bytes come from a function called only when the store is written, so a store skipped
    // because it exists is never serialized.
    struct Magazyn {
        QString nazwa;
        std::function<QByteArray()> bajty;
    };
    std::vector<Magazyn> magazyny{{QStringLiteral("Schematy.cfg"), KrojeFabryczne},
                                  {QStringLiteral("Opcje.cfg"), [&] { return OpcjeFabryczne(pliki.drukarka); }}};
    if (pliki.pelnyKatalog) {
        magazyny.push_back({QStringLiteral("Grupy.cfg"), [] { return TBazaGrup().Bajty(); }});
        magazyny.push_back({QStringLiteral("Rejestr.plu"), [] { return TBazaRejestru().Bajty(); }});
    }
    for (const Magazyn& m : magazyny) {
        const QString sciezka = program.Plik(m.nazwa);
        if (pliki.zachowajIstniejace && QFileInfo::exists(sciezka))
            continue;
        // The first failed write ends the loop, so later stores in the list stay unwritten; the
        // message names zapis.sciezka from the write result, not sciezka.
        if (const WynikZapisu zapis = ZapiszPlikAtomowo(sciezka, m.bajty()); !zapis)
            return QStringLiteral("nie można zapisać pliku %1: %2")
                .arg(QDir::toNativeSeparators(zapis.sciezka), zapis.opis);
    }
    if (!pliki.pelnyKatalog)
        return std::nullopt;
    // Only the first template file that could not be written is named in the message.
    if (const QStringList niezapisane = ZainstalujWzorce(program); !niezapisane.isEmpty())
        return QStringLiteral("nie można zapisać pliku %1").arg(niezapisane.first());
    return std::nullopt;
}

std::optional<QString> PrzygotujKatalogUzytkownika(const KatalogPlikow& katalog, int drukarka)
{
    if (!katalog.uzytkownika)
        return std::nullopt;
    return UtworzPlikiFabryczne(katalog.sciezka, {.pelnyKatalog = true, .zachowajIstniejace = true, .drukarka = drukarka});
}
