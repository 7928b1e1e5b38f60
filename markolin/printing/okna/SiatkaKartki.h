#pragma once

#include <QWidget>

// A layout's sheet drawn as its grid of labels, numbered row by row from 1: the labels before
// the start position shown as used (grey, hatched), the start position marked. A click on a label
// chooses it.
class SiatkaKartki : public QWidget {
    Q_OBJECT
public:
    // `kolumny` x `wiersze` labels of `szerokosc` x `wysokosc` (any one unit).
    SiatkaKartki(int kolumny, int wiersze, int szerokosc, int wysokosc, QWidget* parent = nullptr);

    void UstawPozycje(int pozycja);
    [[nodiscard]] int Pozycja() const { return pozycja_; }
    // Label `n`'s place on the widget.
    [[nodiscard]] QRectF Komorka(int n) const;

signals:
    void Wybrano(int pozycja);

protected:
    void paintEvent(QPaintEvent* zdarzenie) override;
    void mousePressEvent(QMouseEvent* zdarzenie) override;

private:
    [[nodiscard]] QRectF Obszar() const;

    int kolumny_;
    int wiersze_;
    int szerokosc_;
    int wysokosc_;
    int pozycja_ = 1;
};
