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

void EtykietaOpisu::Dopasuj()
{
    // Measured as the label measures itself (its size hint), so a text that fits stays whole and a
    // shortened one fits too.
    setText(pelny_);
    const QFontMetrics miary(font());
    for (int miejsce = width(); sizeHint().width() > width() && miejsce > 0; miejsce -= 2)
        setText(miary.elidedText(pelny_, Qt::ElideRight, miejsce));
    setToolTip(text() == pelny_ ? QString() : pelny_);
}
