#pragma once

#include <QString>

// What the product groups need to know of the label layouts, which sit above them: which layout
// numbers (1..Liczba()) are in use, their names, and the layout a new group gets. The layout
// store answers it, so core never reaches up to it.
class KrojeGrup {
public:
    [[nodiscard]] virtual int Liczba() const = 0;
    [[nodiscard]] virtual bool Aktywny(int numer) const = 0;
    [[nodiscard]] virtual QString Nazwa(int numer) const = 0;
    [[nodiscard]] virtual int Domyslny() const = 0;

protected:
    ~KrojeGrup() = default;
};
