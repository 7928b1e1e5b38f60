#pragma once

#include "printing/cele/DokumentWydruku.h"

#include <QPrinter>

// A job on one of the platform's printers: portrait, the printer's own resolution, full page
// (coordinates start at the paper's corner, not at the printable area). A job given up before its
// end is aborted where the platform can abort it; Qt's CUPS engine cannot, and hands over the
// pages drawn so far.
class DokumentDrukarki final : public DokumentWydruku {
public:
    DokumentDrukarki(const QString& nazwa, const QString& tytul);
    ~DokumentDrukarki() override;

    [[nodiscard]] QPagedPaintDevice& Urzadzenie() override { return drukarka_; }
    [[nodiscard]] QPrinter* Drukarka() override { return &drukarka_; }
    [[nodiscard]] const QString& Nazwa() const { return nazwa_; }

private:
    [[nodiscard]] WynikWydruku NieRozpoczeto() const override;
    [[nodiscard]] WynikWydruku PoZakonczeniu(bool zakonczyl) override;

    QString nazwa_;
    QPrinter drukarka_{QPrinter::HighResolution};
};
