#pragma once

// A whole print job of built-in layout 1 (2 x 7 labels of 80 x 40 mm on A4) for twenty products
// with names, prices and barcodes of their own, and the reading back of each label's cell.
#include "NarzedziaZewnetrzne.h"
#include "OdczytPdf.h"
#include "ProgramTestowy.h"

#include "core/TOpcje.h"
#include "layouts/KodEAN.h"
#include "layouts/KrojeWbudowane.h"

#include <QTemporaryDir>

namespace ZadanieTestowe {

inline constexpr int Produktow = 20;

// A valid EAN-13 (most products) or EAN-8 (every fifth); product 7 has a wrong check digit and
// is printed as text.
inline QString KodProduktu(int i)
{
    QString kod = i % 5 == 4 ? QStringLiteral("5901%1").arg(i, 3, 10, QChar(u'0'))
                             : QStringLiteral("590123%1").arg(i * 37 + 11, 6, 10, QChar(u'0'));
    kod += QString::number(kod.size() == 7 ? CyfraKontrolnaEAN8(kod) : CyfraKontrolnaEAN13(kod));
    if (i == 7)
        kod[kod.size() - 1] = QChar(u'0' + (kod.back().digitValue() + 1) % 10);
    return kod;
}

inline bool KodWazny(int i)
{
    return i != 7;
}

// Unique words on each label: the name "TowarNN", whole złote 100 + i, grosze 10 + i, unit
// price twice the price.
inline tPLU Produkt(int i)
{
    tPLU p;
    p.Nazwa = QStringLiteral("Towar%1 Żółty").arg(i, 2, 10, QChar(u'0'));
    p.Kod = QString::number(5000 + i);
    p.KodPaskowy = KodProduktu(i);
    p.Cena1 = 100 + i + (10 + i) / 100.0;
    p.Cena4 = 2 * p.Cena1;
    p.JednostkaCala = QStringLiteral("kg");
    p.Jednostka = QStringLiteral("szt");
    p.IloscDoDruku = 1;
    p.Kroj = 1;
    return p;
}

inline void Przygotuj(TProgram& program, int drukarka)
{
    UstawKrojeDomyslne(program.BazaKrojow);
    UstawOpcjeDomyslne(program.Opcje);
    program.Opcje.Drukarka = drukarka;
    for (int i = 0; i < Produktow; ++i)
        program.BazaPLU.Dodaj(Produkt(i));
}

// The label's cell of label i of built-in layout 1, in 0.1 mm from the page's corner.
inline QRect Komorka(const TKrojCenowki& kroj, int i)
{
    const int naKartce = i % (kroj.ilePoziomo * kroj.ilePionowo);
    return {kroj.margLewy + naKartce % kroj.ilePoziomo * kroj.szerEtykiety,
            kroj.margGorny + naKartce / kroj.ilePoziomo * kroj.wysEtykiety, kroj.szerEtykiety, kroj.wysEtykiety};
}

inline int Strona(const TKrojCenowki& kroj, int i)
{
    return i / (kroj.ilePoziomo * kroj.ilePionowo) + 1;
}

// Every label's barcode area of a rendered job cut out and decoded on its own (zbar reports
// equal codes of one image once): for each label the codes found, "EAN-13:<digits>".
inline QList<QStringList> OdczytajKody(const QString& pdf, const TKrojCenowki& kroj, int dpi, QString* blad)
{
    QTemporaryDir katalog;
    QStringList pliki;
    QList<QImage> strony;
    for (int i = 0; i < Produktow; ++i) {
        const int strona = Strona(kroj, i);
        while (strony.size() < strona)
            strony.append(RenderujStrone(pdf, int(strony.size()) + 1, dpi));
        const QRect komorka = Komorka(kroj, i);
        const TElementKroju& kod = kroj.Element(TRodzajElementu::elKodPas);
        // The symbol with its quiet zones, and a little of the label round it.
        const QRect obszar(QPoint(int(NaPikseleRenderu(komorka.x(), dpi)),
                                  int(NaPikseleRenderu(komorka.y() + kod.y - 20, dpi))),
                           QPoint(int(NaPikseleRenderu(komorka.x() + kod.x + kod.dlugosc + 20, dpi)),
                                  int(NaPikseleRenderu(komorka.y() + komorka.height(), dpi))));
        const QString plik = katalog.filePath(QStringLiteral("etykieta%1.png").arg(i));
        strony[strona - 1].copy(obszar).save(plik);
        pliki << plik;
    }
    const QMap<QString, QStringList> kody = CzytajKodyKreskowe(pliki, blad);
    QList<QStringList> wynik;
    for (const QString& plik : pliki)
        wynik << kody.value(plik);
    return wynik;
}

inline QStringList OczekiwaneKody(int i)
{
    if (!KodWazny(i))
        return {};
    const QString kod = KodProduktu(i);
    return {(kod.size() == 8 ? QStringLiteral("EAN-8:") : QStringLiteral("EAN-13:")) + kod};
}

} // namespace ZadanieTestowe
