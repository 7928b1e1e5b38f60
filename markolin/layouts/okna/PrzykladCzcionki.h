#pragma once

#include "layouts/StronyProjektanta.h"

#include <QLabel>

// The font sample of a designer page: a text in the element's face, style and colour, shown at
// the window's text size and cut with "..." to the sample's width.
class PrzykladCzcionki : public QLabel {
    Q_OBJECT
public:
    explicit PrzykladCzcionki(QWidget* parent = nullptr);

    void UstawCzcionke(const CzcionkaElementu& czcionka);
    [[nodiscard]] const CzcionkaElementu& Czcionka() const { return czcionka_; }
    void UstawPrzyklad(const QString& tekst);
    [[nodiscard]] const QString& Przyklad() const { return przyklad_; }

protected:
    void resizeEvent(QResizeEvent* zdarzenie) override;

private:
    void Pokaz();

    CzcionkaElementu czcionka_;
    QString przyklad_;
    int wielkosc_ = 12; // pixels: the window's own text size
};
