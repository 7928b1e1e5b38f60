#pragma once

#include "printing/TKalibracja.h"

#include <QString>

class KatalogProgramu;
class TDziennik;

// Drukarki.ini in the program directory (QSettings' INI format): what the program keeps for each
// printer, one group per printer name as the printer list names it. Beside the binary stores, so
// that their formats stay as they are. Today it holds the next free label position of each
// layout and the printer's calibration (keys PrzesuniecieX, PrzesuniecieY in mm, SkalaX, SkalaY
// in percent, numbers with a decimal point).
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

    // Whether the runs of scheme `schemat` start at the next free position of each layout (group
    // [Schematy], a key per scheme name in lower case, "dalej"): a setting of this computer kept
    // beside the scheme file, whose format has no room for it. No: at label 1.
    [[nodiscard]] bool OdNastepnejWolnej(const QString& schemat) const;
    [[nodiscard]] bool ZapiszOdNastepnejWolnej(const QString& schemat, bool dalej);

    // The printer's calibration; none (0 mm, 100 %) when nothing is kept. A value the file holds
    // that is not a number or is out of its range (a hand-edited file) is left at its default,
    // with one line in `dziennik` for each.
    [[nodiscard]] TKalibracja Kalibracja(const QString& drukarka, TDziennik& dziennik) const;
    // False when the file could not be written. The values must be in their ranges.
    [[nodiscard]] bool ZapiszKalibracje(const QString& drukarka, const TKalibracja& kalibracja);

private:
    QString plik_;
};
