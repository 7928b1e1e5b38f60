#pragma once

#include <QFileDevice>
#include <QString>

// I/O error codes as the operator sees them: 2-39 the system's, 100-106 the file layer's,
// 150-162 the devices'.
namespace KodIO {
inline constexpr int NieZnalezionoPliku = 2;
inline constexpr int NieZnalezionoSciezki = 3;
inline constexpr int ZbytWieleOtwartych = 4;
inline constexpr int ZabronionyDostep = 5;
inline constexpr int NiewykonalnaZmianaNazwy = 17;
inline constexpr int ZabezpieczonyPrzedZapisem = 19;
inline constexpr int BladOdczytu = 30;
inline constexpr int PlikOtwarty = 32;
inline constexpr int DyskPelny = 39;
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

// How a file write ended: on failure the step that failed (OpenError, WriteError, RenameError),
// the I/O code of the texts above (Windows' own codes) and the system's own words for it.
struct [[nodiscard]] WynikZapisu {
    QString sciezka;
    QFileDevice::FileError blad = QFileDevice::NoError;
    int kod = 0;
    QString opis;

    explicit operator bool() const { return blad == QFileDevice::NoError; }
};

// "Podczas zapisu do pliku:..." with the full path, the code and its text: the write's twin of
// TekstBleduPliku.
[[nodiscard]] QString TekstBleduZapisu(const WynikZapisu& wynik);
