#include "layouts/okna/PrzyciskZakladki.h"

#include <QStyleOptionTab>
#include <QStylePainter>
#include <QTabBar>

PrzyciskZakladki::PrzyciskZakladki(const QString& tekst, QWidget* parent) : QAbstractButton(parent)
{
    setText(tekst);
    setCheckable(true);
    setFocusPolicy(Qt::TabFocus);
}

void PrzyciskZakladki::OpcjeZakladki(QStyleOptionTab& opcje) const
{
    opcje.initFrom(this);
    opcje.text = text();
    opcje.shape = QTabBar::RoundedNorth;
    opcje.position = QStyleOptionTab::Middle;
    if (isChecked())
        opcje.state |= QStyle::State_Selected;
    if (isDown())
        opcje.state |= QStyle::State_Sunken;
}

// Narrower than the platform's tabs, so that the twenty-one pages take few rows.
QSize PrzyciskZakladki::sizeHint() const
{
    return fontMetrics().size(Qt::TextShowMnemonic, text()) + QSize(12, 10);
}

void PrzyciskZakladki::paintEvent(QPaintEvent*)
{
    QStylePainter malarz(this);
    QStyleOptionTab opcje;
    OpcjeZakladki(opcje);
    // The tab's shape from the style, the caption centred by hand: the style's own label keeps
    // margins wider than these tabs have.
    malarz.drawControl(QStyle::CE_TabBarTabShape, opcje);
    malarz.drawItemText(rect(), Qt::AlignCenter | Qt::TextShowMnemonic, palette(), isEnabled(), text(),
                        QPalette::WindowText);
}
