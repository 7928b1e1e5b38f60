#pragma once

#include <QFont>
#include <QRect>
#include <QSize>

// Dialog units of a font, as dialog templates measure them: a horizontal unit is a quarter of the
// font's average character width, a vertical one an eighth of its height. A window laid out in
// these units keeps its proportions in any font, so its texts fit as they did where it was drawn.
class JednostkiDialogu {
public:
    explicit JednostkiDialogu(const QFont& czcionka);

    [[nodiscard]] int X(int jednostki) const;
    [[nodiscard]] int Y(int jednostki) const;
    [[nodiscard]] QRect Prostokat(int x, int y, int szerokosc, int wysokosc) const;

    // Design pixels: sizes drawn for the 8-point Windows dialog font, whose dialog units are 6 x 13
    // pixels. Shown in this font they keep their room for the texts: scaled by the ratio of the
    // two fonts, across by the character widths and down by the heights.
    [[nodiscard]] int ZProjektuX(int piksele) const;
    [[nodiscard]] int ZProjektuY(int piksele) const;
    [[nodiscard]] QSize ZProjektu(QSize piksele) const;
    // Back to design pixels, for a width that is stored (a column's width in the options).
    [[nodiscard]] int DoProjektuX(int piksele) const;

private:
    static constexpr int SzerokoscZnakuProjektu = 6;
    static constexpr int WysokoscZnakuProjektu = 13;

    int szerokoscZnaku_ = 0;
    int wysokoscZnaku_ = 0;
};

// The font of the windows: "MS Shell Dlg 2" 8 pt on Windows, the platform's own elsewhere.
[[nodiscard]] QFont CzcionkaDialogu();
