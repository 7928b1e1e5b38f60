#pragma once

#include "dialogs/DialogiSprawdzanie.h"

#include <QDialog>
#include <QStringList>

class PoleDialogu;
class QComboBox;
class QLabel;
class QPushButton;
class QTimer;

// The common dialog form: a window with a dialog border, centred on the screen, whose controls
// are placed by the question or the progress display that builds it. Only a button ends it
// (the close box does not), and the cancel button also answers Esc.
class TDialogForm : public QDialog {
    Q_OBJECT
public:
    TDialogForm(QWidget* wlasciciel, const QString& tytul, bool naWierzchu = false);

    // A label sized to its text.
    QLabel* DodajNapis(int lewy, int gorny, const QString& tekst);
    // A button at least 75 x 25 pixels and as wide as its text needs. The cancel button ends the
    // dialog with WynikDialogu::Anuluj; the default one answers Enter.
    QPushButton* DodajPrzycisk(int lewy, int gorny, const QString& tytul, bool anuluj, bool domyslny);
    PoleDialogu* DodajPole(int lewy, int gorny, int szerokosc, bool haslo, const QString& tekst);
    // A fixed drop-down list with no item chosen.
    QComboBox* DodajListe(int lewy, int gorny, int szerokosc, const QStringList& pozycje);

    // Fixes the client area and centres the window on its screen.
    void UstawKlienta(QSize rozmiar);
    // Picture `indeks` of the form's pictures at the left (0: none); above 0 it alternates every
    // 500 ms with the picture before it.
    void PokazIkone(int indeks);
    [[nodiscard]] int Ikona() const { return ikona_; }

    void PozwolZamknac(bool mozna) { moznaZamknac_ = mozna; }
    void Zakoncz(WynikDialogu wynik) { done(int(wynik)); }
    // Runs the dialog modally; a dialog that ended any other way counts as cancelled.
    [[nodiscard]] WynikDialogu Wykonaj();

    static constexpr int LiczbaObrazkow = 5;

protected:
    void closeEvent(QCloseEvent* zdarzenie) override;
    void reject() override;

private:
    void TimerTimer();
    void RysujObrazek(int indeks);

    QPushButton* anuluj_ = nullptr;
    QLabel* iIkona = nullptr;
    QTimer* Timer = nullptr;
    int ikona_ = 0;
    bool pokazanaIkona_ = true; // the picture of the index, not the one before it
    bool moznaZamknac_ = false;
};
