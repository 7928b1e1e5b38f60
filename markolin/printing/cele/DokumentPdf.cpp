#include "printing/cele/DokumentPdf.h"

#include "core/KatalogProgramu.h"
#include "core/Komunikaty.h"

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QPageLayout>
#include <QPdfWriter>
#include <QSaveFile>

namespace {

const QString FolderWydrukow = QStringLiteral("Wydruki");
constexpr int NajwiecejNumerow = 1000;

// "Wydruk_20250314_081502_007.pdf", or with numer >= 2 "Wydruk_20250314_081502_007_2.pdf".
QString NazwaWydruku(const QDateTime& chwila, int numer)
{
    QString nazwa = QStringLiteral("Wydruk_") + chwila.toString(QStringLiteral("yyyyMMdd_HHmmss_zzz"));
    if (numer > 1)
        nazwa += u'_' + QString::number(numer);
    return nazwa + QStringLiteral(".pdf");
}

// The first free name, created empty so that nobody else takes it.
std::unique_ptr<QFile> UtworzPlik(const QString& folder, const QDateTime& chwila, QString& sciezka)
{
    for (int numer = 1; numer <= NajwiecejNumerow; ++numer) {
        sciezka = folder + u'/' + NazwaWydruku(chwila, numer);
        auto plik = std::make_unique<QFile>(sciezka);
        if (plik->open(QIODevice::WriteOnly | QIODevice::NewOnly))
            return plik;
        if (!QFileInfo::exists(sciezka))
            return plik; // not taken, yet it cannot be made: the caller reports why
    }
    return nullptr;
}

// A4 portrait at the PDF's resolution, without margins.
void UstawStrone(QPdfWriter& pisarz)
{
    pisarz.setResolution(DokumentPdf::Rozdzielczosc);
    pisarz.setPageLayout(QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait, QMarginsF()));
}

} // namespace

DokumentPdf::DokumentPdf(std::unique_ptr<QFileDevice> plik, const QString& tytul)
    : sciezka_(plik->fileName()), plik_(std::move(plik)), pisarz_(std::make_unique<QPdfWriter>(plik_.get()))
{
    pisarz_->setTitle(tytul);
    pisarz_->setCreator(TytulProgramu);
    UstawStrone(*pisarz_);
}

QSize DokumentPdf::StronaPx()
{
    QBuffer bufor;
    QPdfWriter pisarz(&bufor);
    UstawStrone(pisarz);
    return {pisarz.width(), pisarz.height()};
}

QSize DokumentPdf::PapierMm()
{
    QBuffer bufor;
    QPdfWriter pisarz(&bufor);
    UstawStrone(pisarz);
    return {pisarz.widthMM(), pisarz.heightMM()};
}

DokumentPdf::~DokumentPdf()
{
    if (!Porzuc())
        return;
    pisarz_.reset();
    if (auto* zapis = qobject_cast<QSaveFile*>(plik_.get()))
        zapis->cancelWriting();
    else {
        plik_->close();
        QFile::remove(sciezka_); // an unfinished job leaves no file that looks like a printout
    }
}

OtwarcieWydruku DokumentPdf::OtworzNowy(const KatalogProgramu& katalog, const QString& tytul, const QDateTime& chwila)
{
    const QString folder = katalog.Plik(FolderWydrukow);
    if (!QDir().mkpath(folder))
        return {nullptr, WynikWydruku::BladPliku(folder, QStringLiteral("Nie można utworzyć folderu."))};
    QString sciezka;
    std::unique_ptr<QFile> plik = UtworzPlik(folder, chwila, sciezka);
    if (!plik || !plik->isOpen())
        return {nullptr, WynikWydruku::BladPliku(sciezka, plik ? plik->errorString()
                                                               : QStringLiteral("Wszystkie nazwy są zajęte."))};
    return {std::unique_ptr<DokumentWydruku>(new DokumentPdf(std::move(plik), tytul)), WynikWydruku::Sukces(sciezka)};
}

OtwarcieWydruku DokumentPdf::OtworzPlik(const QString& sciezka, const QString& tytul)
{
    auto plik = std::make_unique<QSaveFile>(sciezka);
    if (!plik->open(QIODevice::WriteOnly))
        return {nullptr, WynikWydruku::BladPliku(sciezka, plik->errorString())};
    return {std::unique_ptr<DokumentWydruku>(new DokumentPdf(std::move(plik), tytul)), WynikWydruku::Sukces(sciezka)};
}

QPagedPaintDevice& DokumentPdf::Urzadzenie()
{
    return *pisarz_;
}

WynikWydruku DokumentPdf::NieRozpoczeto() const
{
    return WynikWydruku::BladPliku(sciezka_, plik_->errorString());
}

// The PDF engine writes its file page by page as the job goes (a long job runs to many
// megabytes), so this file does not go through ZapiszPlikAtomowo; it keeps the same rule here.
WynikWydruku DokumentPdf::PoZakonczeniu(bool zakonczyl)
{
    // Flushed here and checked: QSaveFile::commit does not notice a failure of the write that its
    // own close makes, and would put a truncated file in place of the old one.
    bool zapisany = zakonczyl && plik_->flush() && plik_->error() == QFileDevice::NoError;
    if (auto* zapis = qobject_cast<QSaveFile*>(plik_.get()))
        zapisany = zapisany && zapis->commit();
    else if (zapisany) {
        plik_->close();
        zapisany = plik_->error() == QFileDevice::NoError;
    }
    if (!zapisany)
        return WynikWydruku::BladPliku(sciezka_, plik_->errorString());
    return WynikWydruku::Sukces(sciezka_);
}
