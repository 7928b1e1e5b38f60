/*
 * Shows a tab widget's pages as one checkable button per tab, placed left to right and wrapped
 * into a new row when the next button would pass the width. Rozloz both measures (heightForWidth,
 * sizeHint) and places the buttons (resizeEvent), so the height reported always matches the rows
 * drawn. A click sets the tab widget's page, and its currentChanged signal comes back to
 * PokazStrone, which checks the matching button.
 */
#include "layouts/okna/ZakladkiWierszami.h"

#include "layouts/okna/PrzyciskZakladki.h"

#include <QTabBar>
#include <QTabWidget>

namespace {

// The narrowest the row is laid out for; the designer window is never narrower.
constexpr int NajmniejszaSzerokosc = 480;

} // namespace

ZakladkiWierszami::ZakladkiWierszami(QTabWidget& strony, QWidget* parent) : QWidget(parent), strony_(strony)
{
    setObjectName(QStringLiteral("ZakladkiWierszami"));
    for (int i = 0; i < strony.count(); ++i) {
        auto* zakladka = new PrzyciskZakladki(strony.tabText(i), this);
        zakladka->setObjectName(QStringLiteral("zakladka_") + strony.widget(i)->objectName());
        // Each button keeps the tab index it was made for; the buttons are built once, from the
        // tabs present here.
        connect(zakladka, &QAbstractButton::clicked, this, [this, i] { strony_.setCurrentIndex(i); });
        zakladki_.push_back(zakladka);
    }
    if (QTabBar* pasek = strony.findChild<QTabBar*>())
        pasek->hide();
    connect(&strony, &QTabWidget::currentChanged, this, &ZakladkiWierszami::PokazStrone);
    // The page current before the connection above made no signal, so its button is checked by
    // hand.
    PokazStrone(strony.currentIndex());
    QSizePolicy zasady(QSizePolicy::Preferred, QSizePolicy::Fixed);
    zasady.setHeightForWidth(true);
    setSizePolicy(zasady);
}

int ZakladkiWierszami::Rozloz(int szerokosc, bool przesun) const
{
    int x = 0;
    int y = 0;
    int wysokoscWiersza = 0;
    for (PrzyciskZakladki* z : zakladki_) {
        const QSize rozmiar = z->sizeHint();
        // The x > 0 test keeps a button wider than the row on a row of its own instead of opening
        // empty rows. Width 480 with buttons of 200, 200 and 150: the third would end at 550, so
        // it starts a second row at y equal to the first row's height.
        if (x > 0 && x + rozmiar.width() > szerokosc) {
            x = 0;
            y += wysokoscWiersza;
        }
        if (przesun)
            z->setGeometry(QRect(QPoint(x, y), rozmiar));
        x += rozmiar.width();
        wysokoscWiersza = std::max(wysokoscWiersza, rozmiar.height());
    }
    return y + wysokoscWiersza;
}

int ZakladkiWierszami::heightForWidth(int szerokosc) const
{
    return Rozloz(szerokosc, false);
}

QSize ZakladkiWierszami::sizeHint() const
{
    // The hint is always the fixed width, with the height its rows need there.
    return {NajmniejszaSzerokosc, Rozloz(NajmniejszaSzerokosc, false)};
}

QSize ZakladkiWierszami::minimumSizeHint() const
{
    return sizeHint();
}

void ZakladkiWierszami::resizeEvent(QResizeEvent*)
{
    Rozloz(width(), true);
}

void ZakladkiWierszami::PokazStrone(int indeks)
{
    for (std::size_t i = 0; i < zakladki_.size(); ++i)
        zakladki_[i]->setChecked(int(i) == indeks);
}
