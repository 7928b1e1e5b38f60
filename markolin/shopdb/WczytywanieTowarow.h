#pragma once

#include "shopdb/ImportTowarow.h"
#include "shopdb/SposobWczytania.h"

#include <optional>

class PostepOperacji;
struct tPLU;
struct WierszTowaru;

// Loading products of the shop database into the product table: every load appends, none
// empties the table.

// KodPaskowy of a loaded product: with the in-store cut on, a barcode that begins with
// PrefKoduZakl and is at least WycinajOd + WycinajIlosc long gives its WycinajIlosc characters
// from position WycinajOd (1-based) without leading zeros; any other barcode stays whole.
[[nodiscard]] QString KodPaskowyPoWycieciu(const QString& paskowy, const TOpcje& opcje);

// The price the register compares (IdCenyWer 1..3), rounded to the grosz; none for any other
// value of the option.
[[nodiscard]] std::optional<double> CenaWeryfikowana(const WierszTowaru& wiersz, int idCenyWer);

// The change test: true when the register has no entry for the row's key (KOD, or the barcode
// after the in-store cut, by IdZaznaczenia) or remembers another price. The barcode is compared
// after the cut because that is how printed products are remembered; otherwise an in-store
// product keyed by barcode would count as changed after every print. With IdCenyWer outside
// 1..3 every product counts as changed: a label too many is better than a price missed.
[[nodiscard]] bool TowarZmieniony(TBazaRejestru& rejestr, const TOpcje& opcje, const WierszTowaru& wiersz);

// Copies `wiersz` into entry LiczbaPLU + 1, field by field (the entry's other fields stay as
// they were): prices rounded to the grosz halves to even, the unit price, the in-store cut, the
// layout of the group (PrzydzielKroj, -1 when the group table is full), 1 label or the document
// quantity rounded halves to even (kept within 0..65535).
// `kroj` is the group's layout as PrzydzielKroj gave it.
void UstawTowar(tPLU& towar, const WierszTowaru& wiersz, const TOpcje& opcje, int kroj, LiczbaCenowek cenowki);

// Adds the row as a new product unless `ktore` asks only for changed ones and it is unchanged, or
// the table is full; true when it was added. A window that adds one product refreshes its list
// after it.
bool DodajTowar(MagazynyImportu& m, const WierszTowaru& wiersz, KtoreTowary ktore, LiczbaCenowek cenowki);

struct WynikWczytania {
    int dodane = 0;
    bool pelnaTabela = false; // the table holds 30000 products: the limit message was shown
};
// Adds every row of the product query now open, while the table has room, reporting to
// `postep` (the splash's bar and counter; none for document loads). A full table ends with the
// limit message, after `postep` is closed.
WynikWczytania WczytajWynik(MagazynyImportu& m, KtoreTowary ktore, LiczbaCenowek cenowki, PostepOperacji* postep);

struct WynikImportu {
    bool ok = false;     // false: the database's message was shown, the table has what it had
    QString blad{};
    int dodane = 0;
    bool pelnaTabela = false;
};
// "Wczytaj tylko zmienione", a scheme's "pobierz zmienione i nowe towary" and
// `markolin-cli print --changed`: every product of the shop database ("%", sorted by name,
// through the template of the browser's column mode) whose price changed since it was printed,
// or that was never printed, appended with 1 label. `postep` is the splash.
WynikImportu CzytajTowary(MagazynyImportu& m, PostepOperacji* postep = nullptr);

[[nodiscard]] QString TekstPelnejTabeli();
