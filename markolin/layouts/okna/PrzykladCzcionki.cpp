#include "layouts/okna/PrzykladCzcionki.h"

#include "layouts/KolorKroju.h"
#include "layouts/CzcionkaKroju.h"

#include <QResizeEvent>

PrzykladCzcionki::PrzykladCzcionki(QWidget* parent) : QLabel(parent)
{
    // The sample takes the room its row leaves; a long text is cut, never widens the page.
    setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Fixed);
    setTextFormat(Qt::PlainText);
    setFrameShape(QFrame::StyledPanel);
    wielkosc_ = QFontInfo(font()).pixelSize();
    setMinimumHeight(fontMetrics().height() + 6);
}

void PrzykladCzcionki::UstawCzcionke(const CzcionkaElementu& czcionka)
{
    czcionka_ = czcionka;
    // The element's own height is "Wysokość"; the sample keeps the window's size so it fits.
    const QFont f = CzcionkaZKroju(czcionka, wielkosc_);
    setFont(f);
    setMinimumHeight(QFontMetrics(f).height() + 6);
    QPalette paleta = palette();
    for (const QPalette::ColorGroup grupa : {QPalette::Active, QPalette::Inactive})
        paleta.setColor(grupa, QPalette::WindowText, KolorZKroju(czcionka.kolor));
    setPalette(paleta);
    Pokaz();
}

void PrzykladCzcionki::UstawPrzyklad(const QString& tekst)
{
    przyklad_ = tekst;
    Pokaz();
}

void PrzykladCzcionki::resizeEvent(QResizeEvent* zdarzenie)
{
    QLabel::resizeEvent(zdarzenie);
    Pokaz();
}

void PrzykladCzcionki::Pokaz()
{
    // The label measures an italic text a little wider than its advance: cut until it fits.
    int miejsce = contentsRect().width() - 2 * margin();
    for (int proba = 0; proba < 64 && miejsce >= 0; ++proba) {
        setText(fontMetrics().elidedText(przyklad_, Qt::ElideRight, miejsce));
        const int nadmiar = sizeHint().width() - width();
        if (nadmiar <= 0 || width() <= 0)
            break;
        miejsce -= std::max(nadmiar, 1);
    }
}
