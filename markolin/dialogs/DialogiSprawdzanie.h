#pragma once

#include <QChar>
#include <QLocale>
#include <QString>

#include <optional>

// What the common question dialogs check, read and show, kept apart from their windows.

// The result of a question dialog, with the numbers callers have always compared with.
enum class WynikDialogu { OK = 1, Anuluj = 2 };

namespace TekstyDialogow {
inline const QString TytulBledu = QStringLiteral("Błąd !!!");
inline const QString BrakWartosci = QStringLiteral("Brak wartości !");
inline const QString BledneDane = QStringLiteral("Błędne dane !");
inline const QString ZaMalaKwota = QStringLiteral("Za mała kwota");
inline const QString ZaDuzaKwota = QStringLiteral("Za duża kwota");
inline const QString Ok = QStringLiteral("OK");
inline const QString Anuluj = QStringLiteral("Anuluj");
} // namespace TekstyDialogow

// A number as the operator typed it or as the program showed it: TekstNaLiczbe, and when that
// fails in a locale that groups thousands with "," or ".", once more without those separators,
// so that a value the program itself formatted ("1,234.50 zł") always reads back.
[[nodiscard]] std::optional<double> CzytajLiczbe(const QString& tekst, const QLocale& locale);

// The checks of OK; each gives the message to show, or nothing when the dialog may close.
// A text: with either check value non-zero it may not be empty.
[[nodiscard]] std::optional<QString> SprawdzTekst(const QString& tekst, int sprawdz1, int sprawdz2);
// A whole number: with either check value non-zero the text must be an optional "-" and digits,
// and the number must lie between the two check values (in either order). Both zero: no check.
[[nodiscard]] std::optional<QString> SprawdzCalkowita(const QString& tekst, int sprawdz1, int sprawdz2);
// A number: with either limit non-zero it must be given, readable and within the limits.
[[nodiscard]] std::optional<QString> SprawdzLiczbe(const QString& tekst, double dolna, double gorna,
                                                   const QLocale& locale);

// The character a key puts into a checked box, or nothing when the box refuses it.
// Whole numbers take "-" and digits.
[[nodiscard]] std::optional<QChar> ZnakCalkowitej(QChar znak);
// Numbers take "-", digits, and "," or "." as the locale's decimal separator.
[[nodiscard]] std::optional<QChar> ZnakLiczby(QChar znak, const QLocale& locale);
