#pragma once

// Reading back what a job printed, through poppler's tools (pdfinfo, pdftotext, pdftoppm), and
// drawing on a job the way the page routine does: 0.1 mm scaled by the device's page size in
// pixels over its paper size in millimetres.
#include "Narzedzie.h"
#include "printing/cele/DokumentWydruku.h"

#include <QImage>
#include <QRect>
#include <QRegularExpression>
#include <QSizeF>

#include <cmath>

struct InfoPdf {
    int strony = 0;
    QSizeF rozmiarPt; // page size in points
};

inline InfoPdf CzytajInfoPdf(const QString& pdf)
{
    const WynikNarzedzia wynik = UruchomNarzedzie(QStringLiteral("pdfinfo"), {pdf});
    const QString tekst = QString::fromUtf8(wynik.wyjscie);
    InfoPdf info;
    const auto strony = QRegularExpression(QStringLiteral("^Pages:\\s+(\\d+)"), QRegularExpression::MultilineOption)
                            .match(tekst);
    const auto rozmiar = QRegularExpression(QStringLiteral("^Page size:\\s+([\\d.]+) x ([\\d.]+) pts"),
                                            QRegularExpression::MultilineOption)
                             .match(tekst);
    if (strony.hasMatch())
        info.strony = strony.captured(1).toInt();
    if (rozmiar.hasMatch())
        info.rozmiarPt = QSizeF(rozmiar.captured(1).toDouble(), rozmiar.captured(2).toDouble());
    return info;
}

// The words of a page as pdftotext -bbox gives them, each with its box in points from the
// top-left corner, in reading order.
inline QList<std::pair<QString, QRectF>> SlowaStrony(const QString& pdf, int strona)
{
    const QString nr = QString::number(strona);
    const WynikNarzedzia wynik = UruchomNarzedzie(
        QStringLiteral("pdftotext"), {QStringLiteral("-bbox"), QStringLiteral("-f"), nr, QStringLiteral("-l"), nr, pdf,
                                      QStringLiteral("-")});
    const QRegularExpression wzor(QStringLiteral(
        "<word xMin=\"([\\d.]+)\" yMin=\"([\\d.]+)\" xMax=\"([\\d.]+)\" yMax=\"([\\d.]+)\">([^<]*)</word>"));
    QList<std::pair<QString, QRectF>> slowa;
    for (const auto& m : wzor.globalMatch(QString::fromUtf8(wynik.wyjscie)))
        slowa.append({m.captured(5), QRectF(QPointF(m.captured(1).toDouble(), m.captured(2).toDouble()),
                                            QPointF(m.captured(3).toDouble(), m.captured(4).toDouble()))});
    return slowa;
}

// The box of a word on a page; empty when the word is not there.
inline QRectF RamkaSlowa(const QString& pdf, int strona, const QString& slowo)
{
    for (const auto& [tekst, ramka] : SlowaStrony(pdf, strona))
        if (tekst == slowo)
            return ramka;
    return {};
}

// One page rendered in grey at `dpi`.
inline QImage RenderujStrone(const QString& pdf, int strona, int dpi)
{
    const QString nr = QString::number(strona);
    const WynikNarzedzia wynik = UruchomNarzedzie(
        QStringLiteral("pdftoppm"), {QStringLiteral("-gray"), QStringLiteral("-r"), QString::number(dpi),
                                     QStringLiteral("-f"), nr, QStringLiteral("-l"), nr, pdf});
    return QImage::fromData(wynik.wyjscie, "PGM");
}

// Only `obszar` (in pixels at `dpi`) of a page, rendered in grey: a small part of a page at a
// resolution at which the whole page would not fit in memory comfortably.
inline QImage RenderujObszar(const QString& pdf, int strona, int dpi, const QRect& obszar)
{
    const QString nr = QString::number(strona);
    const WynikNarzedzia wynik = UruchomNarzedzie(
        QStringLiteral("pdftoppm"),
        {QStringLiteral("-gray"), QStringLiteral("-r"), QString::number(dpi), QStringLiteral("-f"), nr,
         QStringLiteral("-l"), nr, QStringLiteral("-x"), QString::number(obszar.x()), QStringLiteral("-y"),
         QString::number(obszar.y()), QStringLiteral("-W"), QString::number(obszar.width()), QStringLiteral("-H"),
         QString::number(obszar.height()), pdf});
    return QImage::fromData(wynik.wyjscie, "PGM");
}

// The smallest rectangle holding every pixel of `obszar` of the image darker than `prog`.
inline QRect CiemnyObszar(const QImage& obraz, const QRect& obszar, int prog = 128)
{
    const QImage szary = obraz.convertToFormat(QImage::Format_Grayscale8);
    QRect ramka;
    const QRect r = obszar.intersected(szary.rect());
    for (int y = r.top(); y <= r.bottom(); ++y) {
        const uchar* linia = szary.constScanLine(y);
        for (int x = r.left(); x <= r.right(); ++x)
            if (linia[x] < prog)
                ramka |= QRect(x, y, 1, 1);
    }
    return ramka;
}

// 0.1 mm to pixels on a rendering at `dpi`.
inline double NaPikseleRenderu(int dziesiateMm, int dpi)
{
    return dziesiateMm / 254.0 * dpi;
}

// Where the dark pixels of `obszar` lie, against a rectangle expected at `mm10` (0.1 mm): a
// description of the difference when a side is off by more than 1.5 pixels, empty when all fit.
inline QString RoznicaProstokata(const QImage& obraz, const QRect& obszar, const QRectF& mm10, int dpi)
{
    const QRect ramka = CiemnyObszar(obraz, obszar);
    const bool zgodny = qAbs(ramka.left() - NaPikseleRenderu(int(mm10.left()), dpi)) <= 1.5
                        && qAbs(ramka.top() - NaPikseleRenderu(int(mm10.top()), dpi)) <= 1.5
                        && qAbs(ramka.right() + 1 - NaPikseleRenderu(int(mm10.right()), dpi)) <= 1.5
                        && qAbs(ramka.bottom() + 1 - NaPikseleRenderu(int(mm10.bottom()), dpi)) <= 1.5;
    return zgodny ? QString()
                  : QStringLiteral("dark %1,%2 - %3,%4").arg(ramka.left()).arg(ramka.top()).arg(ramka.right()).arg(ramka.bottom());
}

// 0.1 mm to points.
inline double NaPunkty(int dziesiateMm)
{
    return dziesiateMm / 254.0 * 72.0;
}

// Device pixels for 0.1 mm, as the page routine scales: page pixels over paper millimetres,
// rounded halves to even.
inline QPoint NaPikseleUrzadzenia(DokumentWydruku& dokument, int x, int y)
{
    const QSize px = dokument.RozmiarStronyPx();
    const QSize mm = dokument.RozmiarPapieruMm();
    return {int(std::nearbyint(x * 0.1 * px.width() / mm.width())),
            int(std::nearbyint(y * 0.1 * px.height() / mm.height()))};
}

// A black filled rectangle between two corners given in 0.1 mm.
inline void RysujProstokat(DokumentWydruku& dokument, int x1, int y1, int x2, int y2)
{
    dokument.Malarz().fillRect(QRect(NaPikseleUrzadzenia(dokument, x1, y1), NaPikseleUrzadzenia(dokument, x2, y2)),
                               Qt::black);
}
