#include "mainwindow/okna/EtykietaOpisu.h"

#include <QFontMetrics>

EtykietaOpisu::EtykietaOpisu(const QString& nazwa, QWidget* rodzic) : QLabel(rodzic)
{
    setObjectName(nazwa);
    QFont pogrubiona = font();
    pogrubiona.setBold(true);
    setFont(pogrubiona);
    setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Fixed);
    setTextFormat(Qt::PlainText);
}

void EtykietaOpisu::UstawTekst(const QString& tekst)
{
    pelny_ = tekst;
    Dopasuj();
}

QSize EtykietaOpisu::minimumSizeHint() const
{
    return {0, QFontMetrics(font()).height()};
}

void EtykietaOpisu::resizeEvent(QResizeEvent* zdarzenie)
{
    QLabel::resizeEvent(zdarzenie);
    Dopasuj();
}

// The label's own measure of a plain text adds a little to its advance (margins, the overhang of
// the last letter); a text is shortened until it fits with that room to spare.
void EtykietaOpisu::Dopasuj()
{
    constexpr int Zapas = 4;
    const QFontMetrics miary(font());
    const int miejsce = width() - 2 * margin() - 2 * frameWidth() - Zapas;
    QString widoczny = pelny_;
    for (int m = miejsce; miary.horizontalAdvance(widoczny) > miejsce && m > 0; m -= 2)
        widoczny = miary.elidedText(pelny_, Qt::ElideRight, m);
    // Scrolling through the list shows mostly the same texts again: nothing to lay out then.
    if (text() != widoczny)
        setText(widoczny);
    setToolTip(widoczny == pelny_ ? QString() : pelny_);
}
