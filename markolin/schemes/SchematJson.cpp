#include "schemes/SchematJson.h"

#include "schemes/TSchemat.h"

// Builds JSON from the four scheme fields, with the steps as their enum numbers; the reserved
// bytes are left out.
QJsonObject SchematNaJson(const TSchemat& s)
{
    return {{QStringLiteral("Krok1"), int(s.Krok1)},
            {QStringLiteral("Krok2"), int(s.Krok2)},
            {QStringLiteral("Potwierdz"), s.Potwierdz},
            {QStringLiteral("PytajOKroj"), s.PytajOKroj}};
}
