#pragma once

#include <QByteArray>
#include <QString>

// Texts of the program's files are Windows-1250; in memory they are QString.
namespace Tekst {

[[nodiscard]] QByteArray Do1250(const QString& tekst);
[[nodiscard]] QString Z1250(QByteArrayView bajty);
// Writes at most `pojemnosc` bytes of the text's Windows-1250 form to `cel`; returns how many.
qsizetype Zapisz1250(QStringView tekst, char* cel, qsizetype pojemnosc);
// A text file written by hand: UTF-8 (a leading byte-order mark dropped) when its bytes are
// valid UTF-8, Windows-1250 otherwise.
[[nodiscard]] QString ZPlikuTekstowego(const QByteArray& bajty);

// "Byte order": the order of the Windows-1250 bytes (so "ł" 0xB3 comes before "ą" 0xB9).
[[nodiscard]] int PorownajBajtowo(const QString& a, const QString& b);
// "Locale-aware": Polish alphabetical order.
[[nodiscard]] int PorownajPolsku(const QString& a, const QString& b);

// Upper case by the Polish rules ("ą" -> "Ą").
[[nodiscard]] QString Wielkie(const QString& tekst);

// A text for searching where case and diacritics do not count: "Żółw" and "zolw" give the same.
[[nodiscard]] QString BezOgonkow(const QString& tekst);

// The form of a noun after the number `n`, by the Polish rules: "1 plik", "2 pliki", "5 plików",
// "22 pliki", "12 plików".
[[nodiscard]] const QString& Odmiana(qint64 n, const QString& jeden, const QString& kilka, const QString& wiele);

} // namespace Tekst
