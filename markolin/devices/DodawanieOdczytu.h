#pragma once

#include "shopdb/ImportTowarow.h"

#include <QString>
#include <QStringList>

#include <optional>

class KatalogProgramu;

namespace Spisownik {

// The lines of Spisownik\KavlaroGui\Odczytane.txt (Windows-1250, CR LF), as a text box holds
// them: a line end after the last line opens no further line.
struct LinieOdczytu {
    std::optional<QStringList> linie; // none: `blad` says why the file could not be read
    QString sciezka;
    QString blad;
};
[[nodiscard]] LinieOdczytu CzytajPlikOdczytu(const KatalogProgramu& katalog);
[[nodiscard]] QString TekstBrakuPlikuOdczytu(const LinieOdczytu& plik);

// The look-up of the read-out's codes in the shop database: a known code appends its first
// product with the counted quantity as its labels (1 with SpisownikIloscRowna1) and gives its
// name. A code read twice gives two entries.
//
// The code is looked up without the blanks that fill its 13 characters on the right: SQL
// Server compares without them anyway, and other databases would find no short code otherwise.
// When the shop database fails, its message is shown once and no further code is looked up
// (each would only fail again): Przerwane() tells the read-out not to trust the rest.
// A known code that finds the product table full changes no entry; Pominiete() counts them, so
// the operator learns that counted products are missing from the table.
class DodawanieOdczytu {
public:
    DodawanieOdczytu(MagazynyImportu& magazyny, bool iloscRowna1) : m_(magazyny), iloscRowna1_(iloscRowna1) {}

    std::optional<QString> operator()(const QString& kod, int ilosc);

    [[nodiscard]] bool Przerwane() const { return przerwane_; }
    [[nodiscard]] int Dodane() const { return dodane_; }
    [[nodiscard]] int Pominiete() const { return pominiete_; }

private:
    MagazynyImportu& m_;
    bool iloscRowna1_ = false;
    bool przerwane_ = false;
    int dodane_ = 0;
    int pominiete_ = 0;
};

[[nodiscard]] QString TekstPrzerwanegoOdczytu();

} // namespace Spisownik
