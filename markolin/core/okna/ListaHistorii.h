#pragma once

#include <QComboBox>

// The history picker's drop-down list (cbListahistori). Each item's text is the file's path, "*"
// and its date and time; the list draws an item as its number at the left edge and the text
// after the "*" 30 pixels to the right. Items without a "*" are drawn empty.
class ListaHistorii : public QComboBox {
    Q_OBJECT
public:
    explicit ListaHistorii(QWidget* rodzic = nullptr);

    // What the list shows of an item's text: the part after the first "*"; empty without one.
    [[nodiscard]] static QString WidocznyTekst(const QString& tekst);
    // Draws item `indeks` with text `tekst` into `miejsce`.
    static void RysujPozycje(QPainter& malarz, const QRect& miejsce, int indeks, const QString& tekst);

    [[nodiscard]] QSize sizeHint() const override;
    [[nodiscard]] QSize minimumSizeHint() const override;

protected:
    void paintEvent(QPaintEvent* zdarzenie) override;
};
