#pragma once

#include <QFont>

// The Qt font of a layout element, a recorded text or a font choice: each keeps the face and its
// four styles under the same names. Texts are Unicode here; the Central European character set the
// fonts were once asked for has no counterpart. A font that is not installed is replaced by a
// similar one.
template <typename Opis>
[[nodiscard]] QFont CzcionkaZKroju(const Opis& opis, int wysokoscPikseli)
{
    QFont czcionka(opis.czcionka);
    czcionka.setPixelSize(wysokoscPikseli);
    czcionka.setBold(opis.pogrubiona);
    czcionka.setItalic(opis.kursywa);
    czcionka.setUnderline(opis.podkreslona);
    czcionka.setStrikeOut(opis.przekreslona);
    return czcionka;
}
