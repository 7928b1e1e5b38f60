#pragma once

#include "layouts/TKrojCenowki.h"
#include "printing/TRaport.h"
#include "printing/cele/DokumentWydruku.h"
#include "printing/cele/WynikWydruku.h"

#include <QSize>
#include <QStringList>

#include <memory>

class QPrinter;
class Srodowisko;

// The program's page recorder: a recorded job goes to the entry of the printer list it was
// started on (a platform printer or "Plik PDF"), or into the preview. The print dialog and the
// preview are windows, which TfRaport adds; markolin-cli prints without either. Failures are
// told to the operator through the message boxes.
class RaportDrukarki : public TRaport {
public:
    explicit RaportDrukarki(Srodowisko& srodowisko);
    ~RaportDrukarki() override;

    [[nodiscard]] bool DokumentStart(int drukarka, const TKrojCenowki& kroj) override;
    [[nodiscard]] bool DokumentStop(const TKrojCenowki& kroj) override;
    [[nodiscard]] QString NazwaDrukarki(int drukarka) const override;

    // The recorded job once more, as a new document on the printer it was started on (the
    // preview's print); the record stays. Once the printer accepted it, the job counts as
    // printed when the preview closes.
    [[nodiscard]] WynikWydruku DrukujPonownie();
    // The recorded job as a PDF file the operator chose, as designed (no printer's calibration);
    // the record stays.
    [[nodiscard]] WynikWydruku ZapiszJakoPdf(const QString& sciezka);

    // The layout of the job, kept for its picture file.
    [[nodiscard]] const TKrojCenowki& Kroj() const { return kroj_; }
    // The printer's page in device pixels: the preview is scaled from it.
    [[nodiscard]] QSize StronaDrukarkiPx() const { return stronaDrukarkiPx_; }
    // The resolution of the printer's dots, which the preview's bars show at its zoom.
    [[nodiscard]] double DpiKropekDrukarki() const { return dpiKropekDrukarki_; }
    // The PDF files this recorder has written, oldest first.
    [[nodiscard]] const QStringList& PlikiPdf() const { return plikiPdf_; }

protected:
    // The print dialog on the job's printer, without printing to a file; false when the operator
    // did not confirm it. Without windows there is no dialog.
    virtual bool PokazOknoDrukarki(QPrinter& drukarka);
    // Shows the recorded job until the operator closes the preview. Without windows: nothing.
    virtual void PokazPodglad();

    Srodowisko& srodowisko_;

private:
    [[nodiscard]] bool PrzygotujPodglad(int drukarka);
    // A job's document on entry `drukarka` of the printer list, with that printer's calibration
    // from Drukarki.ini. A PDF file the operator chose from the preview is not a printer and
    // gets none.
    [[nodiscard]] OtwarcieWydruku OtworzKalibrowany(int drukarka);
    [[nodiscard]] WynikWydruku Drukuj(DokumentWydruku& dokument);
    void ZglosPominietyObraz();

    TKrojCenowki kroj_;
    int drukarka_ = 0;
    QSize stronaDrukarkiPx_;
    double dpiKropekDrukarki_ = 0;
    std::unique_ptr<DokumentWydruku> dokument_; // between the start and the end of a printed job
    bool wydrukowanoZPodgladu_ = false;         // the preview shown now printed its job
    QStringList plikiPdf_;
};
