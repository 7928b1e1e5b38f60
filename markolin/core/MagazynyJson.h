#pragma once

#include <QByteArray>
#include <QJsonObject>

class TBazaGrup;
class TBazaRejestru;

// The stores as JSON with their field names, for markolin-cli dump (the options: TOpcje::NaJson).
[[nodiscard]] QJsonObject GrupyNaJson(const TBazaGrup& grupy);
[[nodiscard]] QJsonObject RejestrNaJson(const TBazaRejestru& rejestr);
// A history file's bytes: its header flag and its products (a cut-off last record is left out).
[[nodiscard]] QJsonObject HistoriaNaJson(const QByteArray& plik);
// A selection file's bytes: its keys and label counts.
[[nodiscard]] QJsonObject ZaznaczoneNaJson(const QByteArray& plik);
