#pragma once

#include "layouts/MyszKroju.h"
#include "layouts/PodgladKroju.h"

#include <QImage>
#include <QLocale>
#include <QWidget>

#include <functional>
#include <optional>

// The designer's live preview (iPodglad): the label drawn by the preview routine into a bitmap
// of the widget's size, and the mouse that moves and resizes the open page's element on it. It is
// at least as large as the label at the scale drawn, inside a scroll area.
class ObrazPodgladu : public QWidget {
    Q_OBJECT
public:
    ObrazPodgladu(const QLocale& locale, QWidget* parent);

    // The open page's element in 0.1 mm; none while a page without an element is open.
    std::function<std::optional<ProstokatElementu>()> element;

    // Draws `kroj` into the bitmap and shows it.
    void Rysuj(const TKrojCenowki& kroj, const UstawieniaPodgladu& ustawienia);
    [[nodiscard]] const QImage& Obraz() const { return obraz_; }
    [[nodiscard]] double Skala() const { return skala_; }

signals:
    // A mouse step of a drag, to be added to the element.
    void ciagnieto(const KrokCiagniecia& krok);
    // The bitmap took the widget's new size; the label must be drawn again.
    void zmienionoRozmiar();

protected:
    void paintEvent(QPaintEvent* zdarzenie) override;
    void resizeEvent(QResizeEvent* zdarzenie) override;
    void mousePressEvent(QMouseEvent* zdarzenie) override;
    void mouseMoveEvent(QMouseEvent* zdarzenie) override;
    void mouseReleaseEvent(QMouseEvent* zdarzenie) override;

private:
    QLocale locale_;
    PamiecPodgladu pamiec_;
    QImage obraz_;
    double skala_ = 0.4;
    MyszKroju mysz_;
};
