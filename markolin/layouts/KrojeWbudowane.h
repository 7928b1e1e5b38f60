#pragma once

#include "layouts/TBazaKrojow.h"

#include <QString>

// The factory layouts. Every one of them writes only the bytes it names: whatever else the
// record held (the printer-dialog flag, reserved areas, samples and descriptions a built-in
// does not list) stays as it was.

inline constexpr int LiczbaKrojowWbudowanych = 6;

// Plain defaults for one element at (x, y) with the given box width and height; hidden.
// `przyklad` and the reserved areas are left alone.
void UstawElementDomyslny(TElementKroju& element, int x, int y, int dlugosc, int wysokosc);

// Writes built-in layout k (1..6) over the record; any other k changes nothing.
void WstawKrojWbudowany(TKrojCenowki& kroj, int k);
// Writes built-in layout k (1..6) over slot n (1..30).
void WstawKrojWbudowany(TBazaKrojow& baza, int k, int n);

// The name of built-in layout k (1..6); empty for any other k.
[[nodiscard]] QString NazwaKrojuWbudowanego(int k);

// Factory names for slots 1..30 ("Cenówka: n"), all of them off, then built-ins 1..6 in slots
// 1..6, which are on. The default layout, slot 0 and the reserved tail are not touched; only
// memory changes.
void UstawKrojeDomyslne(TBazaKrojow& baza);
