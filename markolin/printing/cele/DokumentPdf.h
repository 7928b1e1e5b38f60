#pragma once

#include "printing/cele/DokumentWydruku.h"

#include <QDateTime>
#include <QString>

#include <memory>

class KatalogProgramu;
class QFileDevice;
class QPdfWriter;

// The last entry of the printer list: every job becomes a PDF file.
inline const QString NazwaPlikuPdf = QStringLiteral("Plik PDF");

// A job written as a PDF file: A4 portrait, 1200 dpi, no margins, so that positions recorded in
// 0.1 mm land at the same place on the page. A job given up before its end leaves no file, and
// a chosen file keeps what it held.
class DokumentPdf final : public DokumentWydruku {
public:
    static constexpr int Rozdzielczosc = 1200;
    // Bars in dots of 300 dpi, which 300, 600 and 1200 dpi printers all print evenly.
    static constexpr double DpiKropekPdf = 300;

    // A new file "Wydruki/Wydruk_yyyyMMdd_HHmmss_zzz.pdf" in the program directory, named after
    // the job's start (local time); the folder is made when missing. When the name is taken the
    // next free of "..._zzz_2.pdf", "..._zzz_3.pdf"... is used. Files are created exclusively,
    // so no existing file is ever written over, even by two jobs started in the same millisecond.
    [[nodiscard]] static OtwarcieWydruku OtworzNowy(const KatalogProgramu& katalog, const QString& tytul,
                                                    const QDateTime& chwila);
    // The file the operator chose. A file already there is replaced only by a complete document.
    [[nodiscard]] static OtwarcieWydruku OtworzPlik(const QString& sciezka, const QString& tytul);

    // The page every PDF job gets, found without making a file: the preview is scaled from it.
    [[nodiscard]] static QSize StronaPx();
    [[nodiscard]] static QSize PapierMm();

    ~DokumentPdf() override;

    [[nodiscard]] QPagedPaintDevice& Urzadzenie() override;
    [[nodiscard]] QString SciezkaPdf() const override { return sciezka_; }
    [[nodiscard]] double DpiKropek() override { return DpiKropekPdf; }

private:
    DokumentPdf(std::unique_ptr<QFileDevice> plik, const QString& tytul);

    [[nodiscard]] WynikWydruku NieRozpoczeto() const override;
    [[nodiscard]] WynikWydruku PoZakonczeniu(bool zakonczyl) override;

    QString sciezka_;
    std::unique_ptr<QFileDevice> plik_; // an open QFile (new file) or QSaveFile (chosen file)
    std::unique_ptr<QPdfWriter> pisarz_;
};
