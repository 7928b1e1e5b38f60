#pragma once

#include "printing/TSkalaStrony.h"
#include "printing/cele/RaportDrukarki.h"

#include <QDialog>

class QLabel;
class QScrollArea;
class QScrollBar;
class QSlider;
class QToolButton;
class Srodowisko;

// Window TfRaport: the page recorder of the program with its print dialog and its preview (the
// caption is the job's title). One serves the whole run, one job at a time. The preview pages
// through the recorded job (Page Up / Page Down, Home / End), zooms it, prints it again and saves
// it as a PDF file. The zoom's first step, "Cała strona", fits the whole page into the window;
// step n shows it n times as large (the page is the printer's page divided by the zoom).
class TfRaport : public QDialog, public RaportDrukarki {
    Q_OBJECT
public:
    explicit TfRaport(Srodowisko& srodowisko, QWidget* parent = nullptr);
    ~TfRaport() override;

    [[nodiscard]] bool DokumentStart(int drukarka, const TKrojCenowki& kroj) override;

    // The page shown and the zoom divisor of the printer's page.
    [[nodiscard]] int Strona() const;
    [[nodiscard]] double Zoom() const { return zoom_; }
    [[nodiscard]] const TSkalaStrony& SkalaPodgladu() const { return skala_; }

protected:
    bool PokazOknoDrukarki(QPrinter& drukarka) override;
    void PokazPodglad() override;
    void resizeEvent(QResizeEvent* zdarzenie) override;

private:
    friend class ObrazStrony;

    void Zbuduj();
    void UstawStale();
    void PokazNumerStrony();
    void PokazPowiekszenie();
    void UstawRozmiarOkna();
    void IdzDoStrony(int strona);
    void pasekStronChange();
    void suwakZoomuChange();
    void sbDrukujClick();
    void sbZapiszPdfClick();
    void ZglosPlikPdf(const WynikWydruku& wynik);
    void RysujPodglad(QPainter& malarz);

    double zoom_ = 0;
    TSkalaStrony skala_;
    QToolButton* sbDrukuj = nullptr;
    QToolButton* sbZamknij = nullptr;
    QToolButton* sbZapiszPdf = nullptr;
    QLabel* lStrona = nullptr;
    QScrollBar* pasekStron = nullptr;
    QSlider* suwakZoomu = nullptr;
    QLabel* lPowiekszenie = nullptr;
    QScrollArea* obszarStrony = nullptr;
    QWidget* PanelImage = nullptr;
};
