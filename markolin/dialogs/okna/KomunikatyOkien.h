#pragma once

#include "core/Komunikaty.h"

// The program's message boxes and file choosers.
class KomunikatyOkien final : public Komunikaty {
public:
    Odpowiedz Pokaz(const Komunikat& komunikat) override;
    QString WybierzPlikDoZapisu(const WyborPliku& wybor) override;
    QString WybierzPlikDoOdczytu(const WyborPliku& wybor) override;
};
