#include "printing/cele/CeleWydruku.h"

#include "printing/cele/DokumentDrukarki.h"
#include "printing/cele/DokumentPdf.h"

#include <QPrinterInfo>

QStringList CzytajListeDrukarek()
{
    QStringList lista = QPrinterInfo::availablePrinterNames();
    lista.append(NazwaPlikuPdf);
    return lista;
}

int IndeksPlikuPdf()
{
    return int(QPrinterInfo::availablePrinterNames().size());
}

StronaDrukarki CzytajStroneDrukarki(int indeks)
{
    const QStringList drukarki = QPrinterInfo::availablePrinterNames();
    if (indeks == drukarki.size())
        return {DokumentPdf::StronaPx(), DokumentPdf::PapierMm(), WynikWydruku::Sukces(), DokumentPdf::DpiKropekPdf};
    if (indeks < 0 || indeks > drukarki.size())
        return {{}, {}, WynikWydruku::BrakDrukarki(indeks)};
    DokumentDrukarki drukarka(drukarki[indeks], QString());
    return {drukarka.RozmiarStronyPx(), drukarka.RozmiarPapieruMm(), WynikWydruku::Sukces(), drukarka.DpiKropek()};
}

OtwarcieWydruku OtworzWydruk(int indeks, const QString& tytul, const KatalogProgramu& katalog, const QDateTime& chwila)
{
    const QStringList drukarki = QPrinterInfo::availablePrinterNames();
    if (indeks == drukarki.size())
        return DokumentPdf::OtworzNowy(katalog, tytul, chwila);
    if (indeks < 0 || indeks > drukarki.size())
        return {nullptr, WynikWydruku::BrakDrukarki(indeks)};
    auto dokument = std::make_unique<DokumentDrukarki>(drukarki[indeks], tytul);
    if (!dokument->Drukarka()->isValid())
        return {nullptr, WynikWydruku::BladRozpoczecia(drukarki[indeks])};
    return {std::move(dokument), WynikWydruku::Sukces()};
}
