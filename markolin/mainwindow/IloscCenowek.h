#pragma once

#include <QString>

struct tPLU;

// "Zmień ilość cenówek": the number of labels of one product, as the operator typed it.
enum class ZmianaIlosci {
    Zmieniona,
    NieLiczba,    // not a whole number: nothing changes, nothing is said
    PozaZakresem, // a whole number the table cannot hold (0..65535): nothing changes, the operator is told
};

[[nodiscard]] ZmianaIlosci ZmienIloscCenowek(tPLU& produkt, const QString& tekst);
