#pragma once

#include <QString>

class KatalogProgramu;

// Drukarki.ini in the program directory (QSettings' INI format): what the program keeps for each
// printer, one group per printer name as the printer list names it. Beside the binary stores, so
// that their formats stay as they are. Today it holds the next free label position of each
// layout; the printer's calibration is kept in the same groups.
class UstawieniaDrukarek {
public:
    static inline const QString NazwaPliku = QStringLiteral("Drukarki.ini");

    explicit UstawieniaDrukarek(const KatalogProgramu& katalog);

    // The position (1-based, row by row) at which the next job of layout `numerKroju` on printer
    // `drukarka` starts, for a sheet of `naKartce` labels: 1 when nothing is remembered or the
    // remembered value does not fit the sheet (the layout has been changed since).
    [[nodiscard]] int NastepnaWolna(const QString& drukarka, int numerKroju, int naKartce) const;
    // False when the file could not be written.
    [[nodiscard]] bool ZapiszNastepnaWolna(const QString& drukarka, int numerKroju, int pozycja);

private:
    QString plik_;
};
