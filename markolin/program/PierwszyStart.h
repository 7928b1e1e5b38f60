#pragma once

#include <QString>

#include <functional>
#include <optional>

class Komunikaty;
class QObject;
struct KatalogPlikow;

// The demo shop for a newcomer: a database of made-up products with its templates, layouts,
// groups and a register in which some prices changed, so that the first labels print at once.
// Made by the demo generator, which the program is handed (it lies above the program's layers):
// the reason when it could not be made.
using TworzenieSklepuDemo = std::function<std::optional<QString>(const QString& katalog)>;

inline const QString TytulSklepuDemo = QStringLiteral("Sklep demonstracyjny");
[[nodiscard]] QString PytanieSklepuDemo();
// Asked from the menu: the shop's own files would be replaced.
[[nodiscard]] QString PytanieZastapieniaSklepuDemo();
[[nodiscard]] QString TekstGotowegoSklepuDemo();
[[nodiscard]] QString TekstBleduSklepuDemo(const QString& blad);

// The first start of an installed program (its directory the user's data folder) without
// dir_baza.cfg offers the demo shop, "Tak" the default, before the stores are read; true when it
// was made. Any other directory starts as before.
bool ZaproponujSklepDemo(Komunikaty& komunikaty, const KatalogPlikow& katalog, const TworzenieSklepuDemo& utworz);

// Tells how making the demo shop went: ready, or why not.
void ZglosSklepDemo(Komunikaty& komunikaty, const std::optional<QString>& blad, QObject* wlasciciel = nullptr);
