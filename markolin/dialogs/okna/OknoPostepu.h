#pragma once

#include "dialogs/Postep.h"

#include <QPointer>

#include <memory>

class QLabel;
class QProgressBar;
class QWidget;
class TDialogForm;

// The progress window: the text of the work, a bar and the text of the current step, shown
// without blocking while the work keeps the program's thread busy. It lives from PokazPostep to
// ZamknijPostep, or to the end of this object, so that work which fails half-way cannot leave it
// open; the operator cannot close it.
class OknoPostepu final : public Postep {
public:
    explicit OknoPostepu(QWidget* wlasciciel = nullptr);
    ~OknoPostepu() override;

    // Opens the window centred with `tytul` as its caption; a text wider than 500 pixels wraps.
    // A window still open from before is closed first.
    void PokazPostep(int najnizsza, int najwyzsza, const QString& tekst, const QString& tytul,
                     const QString& tekstKroku, int ikona) override;
    // Moves the bar and shows the step's text at once; the window widens for a longer step text.
    void UstawPostep(int pozycja, const QString& tekstKroku) override;
    void ZamknijPostep() override;

    // The open window, for looking at it; none when closed.
    [[nodiscard]] TDialogForm* Okno() const { return okno_.get(); }

private:
    void Uloz();

    QPointer<QWidget> wlasciciel_;
    std::unique_ptr<TDialogForm> okno_;
    QLabel* lTekst_ = nullptr;
    QProgressBar* pbPostep_ = nullptr;
    QLabel* lKrok_ = nullptr;
};
