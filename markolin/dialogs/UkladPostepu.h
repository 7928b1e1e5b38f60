#pragma once

#include <QRect>
#include <QSize>

// Where the parts of the progress window go, in pixels of its client area.
struct UkladPostepu {
    static constexpr int NajszerszyNapis = 500; // a wider text wraps at this width

    QRect napis; // the text of the work
    QRect pasek;
    QRect krok; // the text of the current step
    QSize klient;
};

// The width of the text of the work: its own, but at most NajszerszyNapis, where it wraps.
[[nodiscard]] int SzerokoscNapisuPostepu(int szerokoscTekstu);

// `napis`: the text at its final width and height; `krok`: the room the step text needs (the
// step line spans the window and widens it for a longer text); `ikona`: the picture is shown
// at the left, and the text moves right of it.
[[nodiscard]] UkladPostepu UlozPostep(QSize napis, QSize krok, bool ikona);
