#pragma once

#include <QPoint>

#include <optional>

// Moving and resizing the open page's element with the mouse on the designer's preview. The
// element is measured in 0.1 mm, the mouse in preview pixels; `skala` is pixels per 0.1 mm.

enum class TrybCiagniecia { Brak = -1, Przesun = 0, Dlugosc = 1, Wysokosc = 2 };

struct ProstokatElementu {
    int x = 0;
    int y = 0;
    int dlugosc = 0;
    int wysokosc = 0; // one line, also for a name wrapped to two
};

// The zone under the mouse: the inside moves, a band 0.5 mm either side of the right edge
// changes the length, one along the bottom edge the height; where zones overlap the later of
// move, length, height wins. All comparisons are strict.
[[nodiscard]] TrybCiagniecia StrefaMyszy(const ProstokatElementu& element, QPoint mysz, double skala);

// What one mouse step adds to the element; each step is rounded on its own, halves to even.
struct KrokCiagniecia {
    int x = 0;
    int y = 0;
    int dlugosc = 0;
    int wysokosc = 0;

    friend bool operator==(const KrokCiagniecia&, const KrokCiagniecia&) = default;
};

// One drag: a press chooses the mode by the zone, each move with the left button held gives a step.
class MyszKroju {
public:
    void Nacisnij(const ProstokatElementu& element, QPoint mysz, double skala);
    // The step of a move while dragging with the left button alone; nothing when no drag is
    // going on or the mouse has not moved.
    [[nodiscard]] std::optional<KrokCiagniecia> Ciagnij(QPoint mysz, double skala);
    void Zakoncz() { tryb_ = TrybCiagniecia::Brak; }

    [[nodiscard]] TrybCiagniecia Tryb() const { return tryb_; }

private:
    TrybCiagniecia tryb_ = TrybCiagniecia::Brak;
    QPoint ostatni_;
};
