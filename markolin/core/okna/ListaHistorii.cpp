/*
 * A combo box of history entries whose closed box and open list are both drawn by RysujPozycje:
 * the entry's 1-based number, then, 30 pixels further on, the text after its first "*". Entries
 * without "*" draw nothing. The delegate paints and sizes the list items, paintEvent draws the
 * closed box, and the size hints keep room for the widest expected entry.
 */
#include "core/okna/ListaHistorii.h"

#include <QAbstractItemView>
#include <QPainter>
#include <QStyledItemDelegate>
#include <QStylePainter>

namespace {

constexpr int OdstepTekstu = 30;

// The open list draws its items the same way as the closed box.
class RysowanieHistorii final : public QStyledItemDelegate {
public:
    using QStyledItemDelegate::QStyledItemDelegate;

    void paint(QPainter* malarz, const QStyleOptionViewItem& opcje, const QModelIndex& indeks) const override
    {
        const bool wybrana = opcje.state & QStyle::State_Selected;
        malarz->fillRect(opcje.rect, opcje.palette.brush(wybrana ? QPalette::Highlight : QPalette::Base));
        malarz->setPen(opcje.palette.color(wybrana ? QPalette::HighlightedText : QPalette::Text));
        malarz->setFont(opcje.font);
        ListaHistorii::RysujPozycje(*malarz, opcje.rect, indeks.row(), indeks.data().toString());
    }

    QSize sizeHint(const QStyleOptionViewItem& opcje, const QModelIndex& indeks) const override
    {
        const QFontMetrics miary(opcje.font);
        const QString tekst = ListaHistorii::WidocznyTekst(indeks.data().toString());
        // The visible text after the number column plus 8 pixels; one line plus 2 pixels high, the
        // row RysujPozycje draws in.
        return {OdstepTekstu + miary.horizontalAdvance(tekst) + 8, miary.height() + 2};
    }
};

} // namespace

ListaHistorii::ListaHistorii(QWidget* rodzic) : QComboBox(rodzic)
{
    setObjectName(QStringLiteral("cbListahistori"));
    setItemDelegate(new RysowanieHistorii(this));
    // AdjustToContents asks sizeHint, which gives the fixed minimum below.
    setSizeAdjustPolicy(QComboBox::AdjustToContents);
}

QString ListaHistorii::WidocznyTekst(const QString& tekst)
{
    const qsizetype gwiazdka = tekst.indexOf(u'*');
    // "12*abc" gives "abc"; a text with no "*" gives an empty string.
    return gwiazdka < 0 ? QString() : tekst.mid(gwiazdka + 1);
}

void ListaHistorii::RysujPozycje(QPainter& m, const QRect& miejsce, int indeks, const QString& tekst)
{
    if (!tekst.contains(u'*'))
        return;
    const QFontMetrics miary(m.font());
    // The baseline sits one pixel below the top of the rectangle.
    const int y = miejsce.top() + 1 + miary.ascent();
    m.drawText(miejsce.left() + 2, y, QString::number(indeks + 1));
    m.drawText(miejsce.left() + 2 + OdstepTekstu, y, WidocznyTekst(tekst));
}

QSize ListaHistorii::sizeHint() const
{
    return minimumSizeHint();
}

// Room for the widest item: a number, and a date and time with the compaction mark.
QSize ListaHistorii::minimumSizeHint() const
{
    QStyleOptionComboBox opcje;
    initStyleOption(&opcje);
    const QFontMetrics miary(font());
    const QString najdluzszy = QStringLiteral("88.88.8888  (88:88:88) - Dane z kompresji rejestru");
    const QSize tresc(OdstepTekstu + miary.horizontalAdvance(najdluzszy) + 8, miary.height() + 2);
    return style()->sizeFromContents(QStyle::CT_ComboBox, &opcje, tresc, this);
}

void ListaHistorii::paintEvent(QPaintEvent*)
{
    QStylePainter m(this);
    QStyleOptionComboBox opcje;
    initStyleOption(&opcje);
    // Cleared so the style draws the frame and the arrow but not the raw text with its "*" prefix.
    opcje.currentText.clear();
    m.drawComplexControl(QStyle::CC_ComboBox, opcje);
    // With no current entry the box is left empty.
    if (currentIndex() < 0)
        return;
    const QRect pole = style()->subControlRect(QStyle::CC_ComboBox, &opcje, QStyle::SC_ComboBoxEditField, this);
    m.setPen(palette().color(QPalette::Text));
    const QFontMetrics miary(font());
    // A row of the font's height plus 2, centred in the edit field, the same row the open list
    // uses.
    const QRect wiersz(pole.left(), pole.center().y() - miary.height() / 2 - 1, pole.width(), miary.height() + 2);
    // Clipped to the edit field, so a long entry cannot paint over the arrow.
    m.setClipRect(pole);
    RysujPozycje(m, wiersz, currentIndex(), currentText());
}
