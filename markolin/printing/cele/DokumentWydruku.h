#pragma once

#include "printing/TKalibracja.h"
#include "printing/cele/WynikWydruku.h"

#include <QPainter>
#include <QSize>

#include <memory>

class QPagedPaintDevice;
class QPrinter;

// One print job's document on a paged device: a printer or a PDF file. The page routine draws on
// Malarz() in device pixels, scaled by RozmiarStronyPx / RozmiarPapieruMm; coordinates start at
// the paper's corner. Order of calls: Rozpocznij, then for each page the drawing, with
// NowaStrona between pages, then Zakoncz. Destroying a document before a successful Zakoncz
// gives the job up; derived classes say what is left of it.
class DokumentWydruku {
public:
    virtual ~DokumentWydruku() = default;
    DokumentWydruku(const DokumentWydruku&) = delete;
    DokumentWydruku& operator=(const DokumentWydruku&) = delete;

    [[nodiscard]] virtual QPagedPaintDevice& Urzadzenie() = 0;
    // The printer, for the print dialog; none for a PDF file.
    [[nodiscard]] virtual QPrinter* Drukarka() { return nullptr; }
    // The PDF file this job writes; empty for a printer.
    [[nodiscard]] virtual QString SciezkaPdf() const { return {}; }

    // Read them after the print dialog: the operator may have chosen other paper there.
    [[nodiscard]] QSize RozmiarStronyPx();  // device pixels
    [[nodiscard]] QSize RozmiarPapieruMm(); // whole millimetres, as the device reports them
    // The resolution whose whole dots a barcode's bars are (TSkalaStrony::dpiKropek); a printer's
    // own, as its page and paper give it.
    [[nodiscard]] virtual double DpiKropek();

    // The printer's calibration, set before Rozpocznij: every page is drawn through it. None at first.
    void UstawKalibracje(const TKalibracja& kalibracja) { kalibracja_ = kalibracja; }

    [[nodiscard]] WynikWydruku Rozpocznij();
    [[nodiscard]] QPainter& Malarz() { return malarz_; }
    [[nodiscard]] WynikWydruku NowaStrona();
    [[nodiscard]] WynikWydruku Zakoncz();

protected:
    DokumentWydruku() = default;

    // The result when the device refused to start the document or a page.
    [[nodiscard]] virtual WynikWydruku NieRozpoczeto() const = 0;
    // After the painter ended the document (`zakonczyl` is what QPainter::end said): the job's result.
    [[nodiscard]] virtual WynikWydruku PoZakonczeniu(bool zakonczyl) = 0;

    // For derived destructors, before their device goes: ends a document still being drawn and
    // tells whether the job ended without a successful Zakoncz.
    bool Porzuc();

private:
    QPainter malarz_;
    TKalibracja kalibracja_;
    bool zakonczony_ = false;
};

// What opening a job's output gives: a document ready for Rozpocznij, or none and the reason.
struct OtwarcieWydruku {
    std::unique_ptr<DokumentWydruku> dokument;
    WynikWydruku wynik;
};
