#pragma once

#include <QString>

class QFileDevice;

// I/O error codes as the operator sees them: 2-39 the system's, 100-106 the file layer's,
// 150-162 the devices'.
namespace KodIO {
inline constexpr int NieZnalezionoPliku = 2;
inline constexpr int NieZnalezionoSciezki = 3;
inline constexpr int ZabronionyDostep = 5;
inline constexpr int BladOdczytu = 30;
inline constexpr int BladOdczytuZDysku = 100; // also: the file ended before the record did
inline constexpr int BladZapisuNaDysk = 101;
} // namespace KodIO

[[nodiscard]] QString OpisBleduIO(unsigned kod);

// The code for a file that could not be opened.
[[nodiscard]] int KodBleduOtwarcia(const QString& sciezka);

// A store file that could not be opened or read: the call-site number tells where it happened.
struct BladPliku {
    int numer = 0;
    QString sciezka;
    int kod = 0;
};

// "(5).Podczas czytania z pliku:..." with the full path, the code and its text.
[[nodiscard]] QString TekstBleduPliku(const BladPliku& blad);
