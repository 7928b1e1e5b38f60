/*
 * Cuts a sub-record out of a record; a part outside it comes back failed (size -1) and fails the
 * record itself.
 */
#include "core/RekordBajtow.h"

OdczytRekordu OdczytRekordu::Czesc(qsizetype offset, qsizetype rozmiar) const
{
    if (Miesci(offset, rozmiar))
        return {dane_ + offset, rozmiar};
    return {dane_, -1};
}

ZapisRekordu ZapisRekordu::Czesc(qsizetype offset, qsizetype rozmiar) const
{
    if (Miesci(offset, rozmiar))
        return {dane_ + offset, rozmiar};
    return {dane_, -1};
}
