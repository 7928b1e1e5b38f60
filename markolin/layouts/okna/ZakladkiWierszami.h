#pragma once

#include <QWidget>

#include <vector>

class PrzyciskZakladki;
class QTabWidget;

// The tabs of a tab widget in as many rows as the width needs, so that every caption is seen
// whole at once (the platform's tab bar would hide some behind arrows). The tab widget's own
// bar is hidden; both always show the same page.
class ZakladkiWierszami : public QWidget {
    Q_OBJECT
public:
    ZakladkiWierszami(QTabWidget& strony, QWidget* parent);

    [[nodiscard]] bool hasHeightForWidth() const override { return true; }
    [[nodiscard]] int heightForWidth(int szerokosc) const override;
    [[nodiscard]] QSize sizeHint() const override;
    [[nodiscard]] QSize minimumSizeHint() const override;

protected:
    void resizeEvent(QResizeEvent* zdarzenie) override;

private:
    // Lays the tabs out in rows of `szerokosc`; returns the height they take.
    int Rozloz(int szerokosc, bool przesun) const;
    void PokazStrone(int indeks);

    QTabWidget& strony_;
    std::vector<PrzyciskZakladki*> zakladki_;
};
