#include "NapisyWidoczne.h"

#include <QAbstractScrollArea>
#include <QCheckBox>
#include <QCoreApplication>
#include <QGroupBox>
#include <QLabel>
#include <QLayout>
#include <QMessageBox>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QStyle>
#include <QStyleOption>
#include <QTabBar>
#include <QTabWidget>

#include <cmath>

namespace {

constexpr int Duzo = 1 << 20; // room without limit, for measuring a text laid out on its own

QString Nazwa(const QWidget& w)
{
    return w.objectName().isEmpty() ? QString::fromLatin1(w.metaObject()->className()) : w.objectName();
}

QString Rozmiar(QSize s)
{
    return QStringLiteral("%1x%2").arg(s.width()).arg(s.height());
}

void Zglos(QStringList& bledy, const QWidget& w, const QString& tekst, QSize potrzeba, QSize jest)
{
    bledy << QStringLiteral("%1: \"%2\" potrzebuje %3, ma %4").arg(Nazwa(w), tekst, Rozmiar(potrzeba), Rozmiar(jest));
}

bool Miesci(QSize potrzeba, QSize jest)
{
    return potrzeba.width() <= jest.width() && potrzeba.height() <= jest.height();
}

// Measured by the label itself, as it lays its text out: plain or rich, tabs and margins included.
void SprawdzEtykiete(const QLabel& l, QStringList& bledy)
{
    const QString tekst = l.text();
    if (tekst.isEmpty())
        return;
    if (!l.wordWrap()) {
        if (!Miesci(l.sizeHint(), l.size()))
            Zglos(bledy, l, tekst, l.sizeHint(), l.size());
        return;
    }
    const int wysokosc = l.heightForWidth(l.width());
    if (wysokosc > l.height())
        Zglos(bledy, l, tekst, {l.width(), wysokosc}, l.size());
    // A word wider than the label is not broken but cut.
    const bool bogaty = l.textFormat() == Qt::RichText || (l.textFormat() == Qt::AutoText && Qt::mightBeRichText(tekst));
    const int m = l.margin();
    const QRect pole = l.contentsRect().adjusted(m, m, -m, -m);
    // Fractional advances, rounded up, as the label's own layout adds them: a word one pixel too
    // wide is broken (a path at a slash), though whole pixels would say it fits.
    const QFontMetricsF miary(l.font());
    for (const QString& slowo : tekst.split(QRegularExpression(QStringLiteral("\\s")), Qt::SkipEmptyParts)) {
        const int szerokosc = int(std::ceil(miary.horizontalAdvance(slowo)));
        if (!bogaty && szerokosc > pole.width())
            Zglos(bledy, l, slowo, {szerokosc, int(std::ceil(miary.height()))}, pole.size());
    }
    // The lines a text breaks itself stay whole: wrapping adds none. A message box wraps long
    // lines, as the platform's do.
    const bool wlasnyUklad = !qobject_cast<const QMessageBox*>(l.window());
    if (wlasnyUklad && tekst.contains(u'\n') && wysokosc > l.heightForWidth(Duzo))
        bledy << QStringLiteral("%1: \"%2\" zawija wiersze, które tekst łamie sam").arg(Nazwa(l), tekst);
}

// The part of a button its style keeps for the text (and the icon beside it).
QRect PoleTekstuPrzycisku(const QAbstractButton& b)
{
    QStyleOptionButton opcje;
    opcje.initFrom(&b);
    opcje.text = b.text();
    opcje.icon = b.icon();
    opcje.iconSize = b.iconSize();
    if (qobject_cast<const QCheckBox*>(&b))
        return b.style()->subElementRect(QStyle::SE_CheckBoxContents, &opcje, &b);
    if (qobject_cast<const QRadioButton*>(&b))
        return b.style()->subElementRect(QStyle::SE_RadioButtonContents, &opcje, &b);
    return b.style()->subElementRect(QStyle::SE_PushButtonContents, &opcje, &b);
}

void SprawdzPrzycisk(const QAbstractButton& b, QStringList& bledy)
{
    if (b.text().isEmpty())
        return;
    QSize potrzeba = QFontMetrics(b.font()).size(Qt::TextShowMnemonic, b.text());
    if (!b.icon().isNull())
        potrzeba = QSize(potrzeba.width() + b.iconSize().width() + 4, std::max(potrzeba.height(), b.iconSize().height()));
    const QRect pole = PoleTekstuPrzycisku(b);
    if (!Miesci(potrzeba, pole.size()))
        Zglos(bledy, b, b.text(), potrzeba, pole.size());
}

void SprawdzRamke(const QGroupBox& g, QStringList& bledy)
{
    if (g.title().isEmpty())
        return;
    QStyleOptionGroupBox opcje;
    opcje.initFrom(&g);
    opcje.text = g.title();
    opcje.lineWidth = 1;
    opcje.textAlignment = g.alignment();
    opcje.subControls = QStyle::SC_GroupBoxFrame | QStyle::SC_GroupBoxLabel;
    if (g.isCheckable())
        opcje.subControls |= QStyle::SC_GroupBoxCheckBox;
    const QRect tytul = g.style()->subControlRect(QStyle::CC_GroupBox, &opcje, QStyle::SC_GroupBoxLabel, &g);
    if (!g.rect().contains(tytul))
        Zglos(bledy, g, g.title(), tytul.size(), g.rect().intersected(tytul).size());
}

void SprawdzZakladki(const QTabBar& pasek, QStringList& bledy)
{
    const QFontMetrics miary(pasek.font());
    const int odstep = pasek.style()->pixelMetric(QStyle::PM_TabBarTabHSpace, nullptr, &pasek);
    for (int i = 0; i < pasek.count(); ++i) {
        const QRect zakladka = pasek.tabRect(i);
        const QSize tekst = miary.size(Qt::TextShowMnemonic, pasek.tabText(i));
        const QSize potrzeba(tekst.width() + odstep, tekst.height());
        if (!pasek.rect().contains(zakladka) || !Miesci(potrzeba, zakladka.size()))
            Zglos(bledy, pasek, pasek.tabText(i), potrzeba, pasek.rect().intersected(zakladka).size());
    }
}

// Widgets inside a scroll area's viewport may be larger than it: the area scrolls them.
bool WPrzewijanym(const QWidget& w)
{
    const QWidget* rodzic = w.parentWidget();
    const auto* obszar = rodzic ? qobject_cast<const QAbstractScrollArea*>(rodzic->parentWidget()) : nullptr;
    return obszar && obszar->viewport() == rodzic;
}

void SprawdzPolozenie(const QWidget& w, QStringList& bledy)
{
    if (w.isWindow() || WPrzewijanym(w))
        return;
    const QRect rodzic = w.parentWidget()->rect();
    if (!rodzic.contains(w.geometry()))
        bledy << QStringLiteral("%1: %2 wychodzi poza %3 (%4)")
                     .arg(Nazwa(w), Rozmiar(w.size()) + QStringLiteral(" @%1,%2").arg(w.x()).arg(w.y()),
                          Nazwa(*w.parentWidget()), Rozmiar(rodzic.size()));
    if (const QLayout* uklad = w.layout(); uklad && !Miesci(uklad->totalMinimumSize(), w.size()))
        bledy << QStringLiteral("%1: układ potrzebuje %2, ma %3")
                     .arg(Nazwa(w), Rozmiar(uklad->totalMinimumSize()), Rozmiar(w.size()));
}

// The visible widgets under `korzen` that belong to `okno` (not to windows of their own).
void SprawdzWidoczne(const QWidget& korzen, const QWidget& okno, QStringList& bledy)
{
    const QList<QWidget*> potomne = korzen.findChildren<QWidget*>();
    for (QWidget* w : potomne) {
        if (!w->isVisible() || w->window() != &okno)
            continue;
        SprawdzPolozenie(*w, bledy);
        if (const auto* l = qobject_cast<const QLabel*>(w))
            SprawdzEtykiete(*l, bledy);
        else if (const auto* b = qobject_cast<const QAbstractButton*>(w))
            SprawdzPrzycisk(*b, bledy);
        else if (const auto* g = qobject_cast<const QGroupBox*>(w))
            SprawdzRamke(*g, bledy);
        else if (const auto* t = qobject_cast<const QTabBar*>(w))
            SprawdzZakladki(*t, bledy);
    }
}

} // namespace

QStringList UcieteNapisy(QWidget& okno)
{
    QStringList bledy;
    if (!okno.isVisible())
        return {QStringLiteral("%1: okno nie jest pokazane").arg(Nazwa(okno))};
    if (const QLayout* uklad = okno.layout(); uklad && !Miesci(uklad->totalMinimumSize(), okno.size()))
        bledy << QStringLiteral("%1: układ potrzebuje %2, ma %3")
                     .arg(Nazwa(okno), Rozmiar(uklad->totalMinimumSize()), Rozmiar(okno.size()));
    SprawdzWidoczne(okno, okno, bledy);
    // Every page of every tab widget, each in turn.
    for (QTabWidget* zakladki : okno.findChildren<QTabWidget*>()) {
        if (!zakladki->isVisible())
            continue;
        const int biezaca = zakladki->currentIndex();
        for (int i = 0; i < zakladki->count(); ++i) {
            if (i == biezaca)
                continue;
            zakladki->setCurrentIndex(i);
            QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
            QStringList naStronie;
            SprawdzWidoczne(*zakladki->widget(i), okno, naStronie);
            for (const QString& blad : std::as_const(naStronie))
                bledy << zakladki->tabText(i) + QStringLiteral(" / ") + blad;
        }
        zakladki->setCurrentIndex(biezaca);
    }
    bledy.removeDuplicates();
    return bledy;
}
