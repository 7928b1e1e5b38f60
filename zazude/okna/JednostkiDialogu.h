#pragma once

#include <QFont>
#include <QRect>

// Dialog units of a font, as dialog templates measure them: a horizontal unit is a quarter of the
// font's average character width, a vertical one an eighth of its height. A window laid out in
// these units keeps its proportions in any font, so its texts fit as they did where it was drawn.
class JednostkiDialogu {
public:
    explicit JednostkiDialogu(const QFont& czcionka);

    [[nodiscard]] int X(int jednostki) const;
    [[nodiscard]] int Y(int jednostki) const;
    [[nodiscard]] QRect Prostokat(int x, int y, int szerokosc, int wysokosc) const;

private:
    int szerokoscZnaku_ = 0;
    int wysokoscZnaku_ = 0;
};

// The font of the tool's windows: "MS Shell Dlg 2" 8 pt on Windows, the platform's own elsewhere.
[[nodiscard]] QFont CzcionkaDialogu();
