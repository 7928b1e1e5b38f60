#pragma once

#include <QString>

// One row of a product query, by the columns every product template returns. Texts are cut to
// the lengths the program keeps; an SQL NULL is an empty text or 0.
struct WierszTowaru {
    QString NAZWA_TOW;      // 120
    QString KOD;            // 20
    QString PASKOWY;        // 20
    double CENA_1 = 0.0;
    double CENA_2 = 0.0;
    double CENA_3 = 0.0;
    double ILOSC = 0.0;
    QString GRUPA;          // 40
    QString JEDNOSTKA;      // 10
    double GRAMATURA = 0.0;
    QString JEDNOS_CALOSCI; // 60
    double ILOSC_NA_DOK = 0.0;
    QString OPIS1;          // 120
    QString OPIS2;          // 120
};
