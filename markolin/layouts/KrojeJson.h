#pragma once

#include "layouts/TBazaKrojow.h"

#include <QJsonObject>

// Layouts for people to read (the dump command): every field under its own name, the
// elements keyed by their kind ("elNazwa"), each as TElementKroju::NaJson gives it. Gaps and
// reserved bytes are left out.
[[nodiscard]] QJsonObject KrojNaJson(const TKrojCenowki& kroj);
// "kroje" lists layouts 1..30 in order; slot 0 and the reserved tail are left out.
[[nodiscard]] QJsonObject BazaKrojowNaJson(const TBazaKrojow& baza);
