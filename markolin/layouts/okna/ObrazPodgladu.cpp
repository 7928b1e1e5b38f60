/*
 * Keeps the designer's preview as a bitmap the size of the widget and turns the mouse into drag
 * steps for the open page's element. The owner calls Rysuj, which draws the label into the bitmap.
 * paintEvent only copies the bitmap to the screen. resizeEvent replaces the bitmap with a blank
 * one and emits zmienionoRozmiar, so the owner draws it again. A press starts a drag in mysz_ on
 * the rectangle the `element` callback gives, moves extend it, and a release ends it.
 */
#include "layouts/okna/ObrazPodgladu.h"

#include <QMouseEvent>
#include <QPainter>

ObrazPodgladu::ObrazPodgladu(const QLocale& locale, QWidget* parent) : QWidget(parent), locale_(locale)
{
    setObjectName(QStringLiteral("iPodglad"));
    setAttribute(Qt::WA_OpaquePaintEvent);
    setMouseTracking(true); // the cursor shows what a press would do
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
}

void ObrazPodgladu::Rysuj(const TKrojCenowki& kroj, const UstawieniaPodgladu& ustawienia)
{
    // The scale is kept so that the mouse handlers convert pixels at the scale the picture was
    // drawn at.
    skala_ = ustawienia.skala;
    // The whole label asks for its room: at the large scales the window's scroll bars reach it.
    if (const QSize potrzebny = RozmiarRysunkuPodgladu(kroj, skala_); minimumSize() != potrzebny)
        setMinimumSize(potrzebny);
    // The widget may not have been resized yet after setMinimumSize. expandedTo keeps a zero-sized
    // widget from getting a null bitmap.
    if (obraz_.size() != size())
        obraz_ = QImage(size().expandedTo({1, 1}), QImage::Format_RGB32);
    QPainter malarz(&obraz_);
    // pamiec_ lives as long as the widget and is handed to the preview routine on every draw.
    RysujPodgladKroju(malarz, obraz_.size(), kroj, ustawienia, locale_, pamiec_);
    update();
}

void ObrazPodgladu::paintEvent(QPaintEvent* zdarzenie)
{
    QPainter malarz(this);
    // WA_OpaquePaintEvent means Qt does not clear the area first, so the white fill covers any
    // part the bitmap does not reach.
    malarz.fillRect(zdarzenie->rect(), Qt::white);
    malarz.drawImage(zdarzenie->rect().topLeft(), obraz_, zdarzenie->rect());
}

void ObrazPodgladu::resizeEvent(QResizeEvent*)
{
    obraz_ = QImage(size().expandedTo({1, 1}), QImage::Format_RGB32);
    obraz_.fill(Qt::white);
    emit zmienionoRozmiar();
}

void ObrazPodgladu::mousePressEvent(QMouseEvent* zdarzenie)
{
    // Any drag still open ends first. With no callback, or no element, the press starts nothing.
    mysz_.Zakoncz();
    if (const std::optional<ProstokatElementu> e = element ? element() : std::nullopt)
        mysz_.Nacisnij(*e, zdarzenie->position().toPoint(), skala_);
}

void ObrazPodgladu::mouseMoveEvent(QMouseEvent* zdarzenie)
{
    // The arrow is set first, so the cursor goes back to it outside every zone.
    setCursor(Qt::ArrowCursor);
    const QPoint p = zdarzenie->position().toPoint();
    // Only the left button with no Shift, Ctrl or Alt continues a drag. Any other combination just
    // shows the zone's cursor.
    const bool tylkoLewy = zdarzenie->buttons() == Qt::LeftButton
                           && !(zdarzenie->modifiers() & (Qt::ShiftModifier | Qt::ControlModifier | Qt::AltModifier));
    if (tylkoLewy && mysz_.Tryb() != TrybCiagniecia::Brak) {
        if (const std::optional<KrokCiagniecia> krok = mysz_.Ciagnij(p, skala_))
            emit ciagnieto(*krok);
        return;
    }
    const std::optional<ProstokatElementu> e = element ? element() : std::nullopt;
    switch (e ? StrefaMyszy(*e, p, skala_) : TrybCiagniecia::Brak) {
    case TrybCiagniecia::Przesun: setCursor(Qt::SizeAllCursor); break;
    case TrybCiagniecia::Dlugosc: setCursor(Qt::SplitHCursor); break;
    case TrybCiagniecia::Wysokosc: setCursor(Qt::SplitVCursor); break;
    case TrybCiagniecia::Brak: break;
    }
}

void ObrazPodgladu::mouseReleaseEvent(QMouseEvent*)
{
    mysz_.Zakoncz();
}
