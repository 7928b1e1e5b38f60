#pragma once

#include "shopdb/ImportTowarow.h"
#include "shopdb/ZapytanieDokumentow.h"

#include <QDialog>
#include <QList>

#include <optional>

class ModelDokumentow;
class PostepOperacji;
class QCheckBox;
class QGroupBox;
class QLabel;
class QPushButton;
class QRadioButton;
class TCheckDBGrid;

// Window TformWybDok: the shop's goods receipts ("DOK.sql") in a grid with tick boxes, the range
// of documents and the two choices of how their products are loaded. The range and the choices
// stay from one use to the next; the ticks do not.
inline const QString TekstBezZaznaczonychDokumentow =
    QStringLiteral("Nie zaznaczono żadnego dokumentu. Zaznacz dokumenty, których towary mają być wczytane.");
inline const QString TekstDokumentowBezTowarow = QStringLiteral("Wybrane dokumenty nie zawierają towarów.");
inline const QString TekstDokumentowBezZmienionych =
    QStringLiteral("Wybrane dokumenty nie zawierają zmienionych ani nowych towarów.");

class TformWybDok : public QDialog {
    Q_OBJECT
public:
    explicit TformWybDok(const MagazynyImportu& import, QWidget* parent = nullptr);
    ~TformWybDok() override;

    // Opens the documents and shows the window modally. `status` is the splash during a scheme
    // run ("Łączenie z serwerem SQL", "Przygotowanie danych"). A document query that fails has
    // shown the database's message and the window is not shown. Nothing when cancelled or failed.
    [[nodiscard]] std::optional<WyborDokumentow> WybierzDokumenty(PostepOperacji* status = nullptr);

    struct Wczytanie {
        bool ok = false; // false: cancelled, or the database's message was shown
        int dodane = 0;
        bool tylkoZmienione = false; // "zmienione i nowe" was chosen
        bool pelnaTabela = false;    // the limit message was shown
    };
    // "Wybierz z dokumentu" and a scheme's "wybór z dokumentów": the products of the ticked
    // documents appended to the table ("DOK_TOW.sql", then WczytajWynik with the choices).
    Wczytanie WczytajZDokumentow(PostepOperacji* status = nullptr);

    [[nodiscard]] TCheckDBGrid& Siatka() const { return *cdbgDokumenty; }

signals:
    // The shared product query holds the documents' products now.
    void OtwartoTowary();

protected:
    void showEvent(QShowEvent* zdarzenie) override;
    void resizeEvent(QResizeEvent* zdarzenie) override;

private:
    void Zbuduj();
    bool OtworzDokumenty();
    void rbZakresDatClick();
    void bOkClick();
    void PokazDostawce();
    void PrzejdzNaOstatni();

    MagazynyImportu import_;
    ZapytanieDokumentow dokumenty_;
    ModelDokumentow* model_ = nullptr;
    bool potwierdzone_ = false;

    QGroupBox* gbDokumenty = nullptr;
    TCheckDBGrid* cdbgDokumenty = nullptr;
    QLabel* lDostawcaOpis = nullptr;
    QLabel* lDostawca = nullptr;
    QGroupBox* rbZakresDat = nullptr;
    QRadioButton* rbOstatnie30Dni = nullptr;
    QRadioButton* rbWszystkieDokumenty = nullptr;
    QGroupBox* rbTowary = nullptr;
    QRadioButton* rbZmienioneINowe = nullptr;
    QRadioButton* rbWszystkieTowary = nullptr;
    QCheckBox* chbIloscZDok = nullptr;
    QPushButton* bOk = nullptr;
    QPushButton* bAnuluj = nullptr;
};
