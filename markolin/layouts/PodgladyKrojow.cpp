/*
 * Draws a layout onto an RGB32 image at the bitmap scale of 0.5 pixels per 0.1 mm, encodes it as
 * BMP in memory and passes the bytes to the atomic file writer, so a preview file is replaced only
 * by a complete encoding. DopasujDoPola then places such a bitmap inside the picker's pane, and
 * the remaining functions build the picker's texts from the layout base and a layout.
 */
#include "layouts/PodgladyKrojow.h"

#include "core/KatalogProgramu.h"
#include "core/PlikiMagazynow.h"
#include "core/Pomocnicze.h"

#include <QBuffer>
#include <QPainter>

namespace {

// Short alias so the pixel arithmetic below reads like the header's R(...) notation; the rounding
// is done by NaPikselePodgladu.
int R(double v)
{
    return NaPikselePodgladu(v);
}

} // namespace

QString SciezkaPodgladu(const KatalogProgramu& katalog, int n)
{
    return katalog.Plik(QStringLiteral("Podgl_%1.bmp").arg(n));
}

QSize RozmiarObrazuPodgladu(const TKrojCenowki& kroj)
{
    // Example: a 600 x 400 label (60 x 40 mm) gives 300 x 200 pixels. A label of zero or negative
    // width or height still gets one pixel, so the QImage is never created empty.
    return {std::max(1, R(kroj.szerEtykiety * SkalaObrazuPodgladu)),
            std::max(1, R(kroj.wysEtykiety * SkalaObrazuPodgladu))};
}

QImage RysujObrazPodgladu(const TKrojCenowki& kroj, UstawieniaPodgladu ustawienia, const QLocale& locale,
                          PamiecPodgladu& pamiec)
{
    // The settings arrive by value, so forcing the bitmap scale here leaves the caller's copy
    // untouched; the active page, the outline flag and the date sample pass through as given.
    ustawienia.skala = SkalaObrazuPodgladu;
    QImage obraz(RozmiarObrazuPodgladu(kroj), QImage::Format_RGB32);
    QPainter malarz(&obraz);
    RysujPodgladKroju(malarz, obraz.size(), kroj, ustawienia, locale, pamiec);
    return obraz;
}

bool ZapiszObrazPodgladu(const QImage& obraz, const QString& sciezka)
{
    QByteArray bajty;
    QBuffer bufor(&bajty);
    // Encoding into a memory buffer first means a failed encode never touches the file. The &&
    // chain stops at the first failure, so the file is written only when a whole BMP exists.
    return bufor.open(QIODevice::WriteOnly) && obraz.save(&bufor, "BMP") && ZapiszPlikAtomowo(sciezka, bajty);
}

bool ZapiszPodgladKroju(const KatalogProgramu& katalog, int n, const TKrojCenowki& kroj,
                        const UstawieniaPodgladu& ustawienia, const QLocale& locale)
{
    // A cache made for this one drawing alone: nothing kept from the designer's live preview
    // reaches the saved bitmap, and the cache is dropped as soon as the file is written.
    PamiecPodgladu pamiec;
    return ZapiszObrazPodgladu(RysujObrazPodgladu(kroj, ustawienia, locale, pamiec), SciezkaPodgladu(katalog, n));
}

QString TekstBleduPodgladu(const QString& sciezka)
{
    return QStringLiteral("Nie można zapisać podglądu kroju do pliku \"%1\".").arg(sciezka);
}

QRect DopasujDoPola(QSize obraz, QSize pole)
{
    // An empty size on either side returns an empty rect, which also keeps both divisions below
    // away from zero.
    if (obraz.isEmpty() || pole.isEmpty())
        return {};
    const double rx = double(obraz.width()) / pole.width();
    const double ry = double(obraz.height()) / pole.height();
    // Example: a 300 x 200 bitmap in a 150 x 150 pane gives rx = 2 and ry ≈ 1.33; rx is larger, so
    // the width is fitted, the height becomes R(200 / 2) = 100, and the result is (0, 25, 150,
    // 100).
    if (rx > ry) {
        const int wysokosc = R(obraz.height() / rx);
        return {0, (pole.height() - wysokosc) / 2, R(obraz.width() / rx), wysokosc};
    }
    const int szerokosc = R(obraz.width() / ry);
    return {(pole.width() - szerokosc) / 2, 0, szerokosc, R(obraz.height() / ry)};
}

QStringList PozycjeWyboruKroju(const TBazaKrojow& baza)
{
    QStringList pozycje;
    // Slots are numbered from 1 to LiczbaKrojow, so list position i stands for slot i + 1.
    for (int n = 1; n <= TBazaKrojow::LiczbaKrojow; ++n)
        pozycje << (baza.Aktywny(n) ? baza.Nazwa(n) : QStringLiteral("-"));
    return pozycje;
}

QString TekstWymiarow(const TKrojCenowki& kroj)
{
    return QStringLiteral("%1 x %2 mm")
        .arg(int(ZaokraglijDoParzystej(kroj.szerEtykiety / 10.0)))
        .arg(int(ZaokraglijDoParzystej(kroj.wysEtykiety / 10.0)));
}

QString TekstIlosciNaStronie(const TKrojCenowki& kroj)
{
    return QString::number(kroj.EtykietNaKartce());
}
