#pragma once

#include <QByteArray>
#include <QJsonObject>

struct TOpcje;
struct tPLU;
class TBazaGrup;
class TBazaRejestru;

// The stores as JSON with their field names, for markolin-cli dump.
[[nodiscard]] QJsonObject OpcjeNaJson(const TOpcje& opcje);
[[nodiscard]] QJsonObject GrupyNaJson(const TBazaGrup& grupy);
[[nodiscard]] QJsonObject RejestrNaJson(const TBazaRejestru& rejestr);
[[nodiscard]] QJsonObject ProduktNaJson(const tPLU& plu);
// A history file's bytes: its header flag and its products (a cut-off last record is left out).
[[nodiscard]] QJsonObject HistoriaNaJson(const QByteArray& plik);
// A selection file's bytes: its keys and label counts.
[[nodiscard]] QJsonObject ZaznaczoneNaJson(const QByteArray& plik);
