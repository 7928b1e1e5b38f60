#pragma once

#include <QDateTime>
#include <QLocale>
#include <QString>

// Formats a moment with a pattern such as "\"Wydrukowano: \"yyyy-mm-dd hh:nn", as the print-date
// element of a label shows it. Letters are read without regard to case:
//   yy, yyyy        year (two digits, four digits)
//   m, mm           month number; minutes when right after an hour (h, hh), separated from
//                   it by nothing, non-letters or quoted text ("hh:mm")
//   mmm, mmmm       the locale's short and long month name (nominative: "grudzień")
//   d, dd           day; ddd, dddd the locale's short and long day name
//   h, hh           hour (0..23); n, nn minutes; s, ss seconds
// Longer runs take the longest form of their letter ("yyy" is the four-digit year, "hhh" = "hh").
// Text in double or single quotes and every other character are copied. An empty pattern gives
// the locale's short date, a blank and its long time without the time zone. An invalid moment
// gives an empty text.
[[nodiscard]] QString FormatujDate(const QString& wzorzec, const QDateTime& kiedy, const QLocale& locale);
// The locale's short date, and its long time without the time zone ("14.03.2025", "08:15:02"):
// how the program shows when a file was written.
[[nodiscard]] QString FormatujDzien(const QDate& dzien, const QLocale& locale);
[[nodiscard]] QString FormatujCzas(const QTime& czas, const QLocale& locale);
