#pragma once

#include "core/Komunikaty.h"

// The program's message boxes.
class KomunikatyOkien final : public Komunikaty {
public:
    Odpowiedz Pokaz(const Komunikat& komunikat) override;
};
