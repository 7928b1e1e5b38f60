#pragma once

#include <QLocale>
#include <QString>

// Formats a number with a pattern such as "#,##0.00 zł", the way prices, unit prices and net
// contents are shown on labels, in lists and in dialogs.
//
// "0" is a digit always shown, "#" a digit shown only when significant; the first "." is the
// decimal separator; a "," between the first integer digit and the decimal point turns on
// thousands grouping; text in double or single quotes and every other character is copied.
// Up to three sections separated by ";" serve positive, negative and zero values. The value is
// rounded to the decimals shown, halves away from zero, on its 15-significant-digit decimal
// form (1.005 with "0.00" gives 1.01). Separators are those of `locale`; an empty pattern gives
// the locale's general form of the number.
[[nodiscard]] QString FormatujLiczbe(const QString& wzorzec, double wartosc, const QLocale& locale);
