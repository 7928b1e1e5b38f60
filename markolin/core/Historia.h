#pragma once

#include "core/BledyIO.h"

#include <QByteArray>
#include <QString>

#include <optional>

class OdczytRekordu;
class QIODevice;
class QJsonObject;
class Srodowisko;
class ZapisRekordu;
class TBazaPLU;
struct tPLU;

// Printout history: Store1.plu (newest) .. Store51.plu, each a header record followed by one
// 416-byte record per printed product.
namespace Historia {
inline constexpr qsizetype RozmiarRekordu = 416;
inline constexpr int LiczbaPlikow = 51;
inline constexpr qsizetype OffsetDanychZKompresji = 158;

[[nodiscard]] QString NazwaPliku(int numer); // "Store<n>.plu"
[[nodiscard]] QByteArray RekordProduktu(const tPLU& plu);
void ZapiszProdukt(ZapisRekordu rekord, const tPLU& plu);
[[nodiscard]] tPLU ProduktZRekordu(const OdczytRekordu& rekord);
// The fields of a product record under their names, for markolin-cli dump.
[[nodiscard]] QJsonObject ProduktNaJson(const tPLU& plu);
[[nodiscard]] QByteArray Naglowek(bool daneZKompresji);
} // namespace Historia

// Writes Store1 with the products printed with exactly one label, the older files moved one place
// up (StoreN becomes StoreN+1, Store51 dropped when no place is free). Fails when the new file
// could not be written (the history as it was) or a file could not be moved (none lost).
WynikZapisu ZapiszHistorie(Srodowisko& srodowisko, const TBazaPLU& produkty);
// What the operator is told of a printout that could not become the newest history.
[[nodiscard]] QString TekstNiezapisanejHistorii(const WynikZapisu& zapis);
// Replaces the product table with the file's products and sets ZHistorii.
// On a file that cannot be opened or read to its end: box 4 and the table unchanged.
bool CzytajHistorie(Srodowisko& srodowisko, const QString& sciezka, TBazaPLU& produkty);
// The same from an open device (`sciezka` names it in the box); tests give it a failing one.
bool CzytajHistorie(Srodowisko& srodowisko, QIODevice& plik, const QString& sciezka, TBazaPLU& produkty);
// The header's DaneZKompresji flag for the picker; nullopt (after box 4 or 18) when unreadable.
[[nodiscard]] std::optional<bool> CzytajNaglowekHistorii(Srodowisko& srodowisko, const QString& sciezka);
