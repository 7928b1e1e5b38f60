#pragma once

#include "core/Komunikaty.h"

// The program's message boxes and file choosers; folders open in the desktop's file manager.
class KomunikatyOkien final : public Komunikaty {
public:
    Odpowiedz Pokaz(const Komunikat& komunikat) override;
    QString WybierzPlikDoZapisu(const WyborPliku& wybor) override;
    QString WybierzPlikDoOdczytu(const WyborPliku& wybor) override;
    void OtworzKatalog(const QString& katalog) override;
};
