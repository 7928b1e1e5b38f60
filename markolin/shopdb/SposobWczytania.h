#pragma once

// How a load treats the rows of a product query: which it adds and with how many labels.

enum class KtoreTowary {
    Wszystkie,
    TylkoZmienione, // "zmienione i nowe": rows the register does not know at their current price
};

enum class LiczbaCenowek {
    Jedna,
    JakNaDokumencie, // "Ilość cenówek jak na dokumencie": ILOSC_NA_DOK rounded halves to even
};
