/*
 * A table view whose rows carry ticks, kept in a set of row numbers apart from the model. The cell
 * delegate paints the row colours and, in the column named by KolumnaCheckboxa, a check box drawn
 * from that set. A space or a mouse release in the first column toggles the current row, and each
 * change repaints the viewport and emits ZmienionoZaznaczenie. Ticked rows are turned into field
 * values through the model's field-name and value roles. A model reset or a new model empties the
 * set.
 */
#include "shopdb/okna/CheckDBGrid.h"

#include <QHeaderView>
#include <QKeyEvent>
#include <QPainter>
#include <QStyledItemDelegate>

namespace {

// The cells: the row's colour by its record number, the tick column's check box 2 pixels in
// from the cell's corner, the other cells' texts as the grid draws them.
class RysowanieKomorek final : public QStyledItemDelegate {
public:
    explicit RysowanieKomorek(TCheckDBGrid& siatka) : QStyledItemDelegate(&siatka), siatka_(siatka) {}

    // Unselected cells get the row colour first, so the base paint of the other columns draws its
    // text over it. The tick column never has its text drawn: it gets the highlight when selected,
    // then only the check box, sized by the style's indicator metrics and drawn on or off from
    // Zaznaczony.
    void paint(QPainter* p, const QStyleOptionViewItem& opcja, const QModelIndex& indeks) const override
    {
        const bool wybrany = opcja.state.testFlag(QStyle::State_Selected);
        const bool kolumnaZaznaczenia = indeks.column() == siatka_.KolumnaZaznaczenia();
        if (!wybrany) {
            // Record number = row + 1: odd numbers are the even rows counted from 0.
            p->fillRect(opcja.rect, indeks.row() % 2 == 0 ? siatka_.KolNieParzysty() : siatka_.KolParzysty());
        }
        if (!kolumnaZaznaczenia) {
            QStyledItemDelegate::paint(p, opcja, indeks);
            return;
        }
        if (wybrany)
            p->fillRect(opcja.rect, opcja.palette.brush(QPalette::Highlight));
        const QStyle* styl = siatka_.style();
        QStyleOptionButton pole;
        const int w = styl->pixelMetric(QStyle::PM_IndicatorWidth, nullptr, &siatka_);
        const int h = styl->pixelMetric(QStyle::PM_IndicatorHeight, nullptr, &siatka_);
        pole.rect = QRect(opcja.rect.topLeft() + QPoint(2, 2), QSize(w, h));
        pole.state = QStyle::State_Enabled | (siatka_.Zaznaczony(indeks.row()) ? QStyle::State_On : QStyle::State_Off);
        pole.palette = opcja.palette;
        styl->drawPrimitive(QStyle::PE_IndicatorCheckBox, &pole, p, &siatka_);
    }

private:
    TCheckDBGrid& siatka_;
};

} // namespace

TCheckDBGrid::TCheckDBGrid(QWidget* rodzic)
    : QTableView(rodzic), kolParzysty_(KolorWindows(0xF0FBFF)), kolNieParzysty_(KolorWindows(15659506))
{
    setItemDelegate(new RysowanieKomorek(*this));
    setSelectionBehavior(QAbstractItemView::SelectRows);
    setSelectionMode(QAbstractItemView::SingleSelection);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setTabKeyNavigation(true);
    setShowGrid(true);
    setWordWrap(false);
    verticalHeader()->hide();
    horizontalHeader()->setSectionsMovable(false);
    horizontalHeader()->setHighlightSections(false);
    horizontalHeader()->setSectionResizeMode(QHeaderView::Interactive);
}

void TCheckDBGrid::setModel(QAbstractItemModel* nowy)
{
    // Drops the reset link to the old model, so a later reset of that model cannot clear the ticks
    // of the new one.
    disconnect(reset_);
    QTableView::setModel(nowy);
    zaznaczone_.clear();
    if (nowy)
        reset_ = connect(nowy, &QAbstractItemModel::modelReset, this, &TCheckDBGrid::OdznaczWszystkie);
}

QColor TCheckDBGrid::KolorWindows(quint32 bgr)
{
    // Low byte is red, the next green, the next blue: 0x00332211 gives red 0x11, green 0x22 and
    // blue 0x33.
    return QColor(int(bgr & 0xFF), int((bgr >> 8) & 0xFF), int((bgr >> 16) & 0xFF));
}

void TCheckDBGrid::UstawKolParzysty(const QColor& kolor)
{
    kolParzysty_ = kolor;
    viewport()->update();
}

void TCheckDBGrid::UstawKolNieParzysty(const QColor& kolor)
{
    kolNieParzysty_ = kolor;
    viewport()->update();
}

void TCheckDBGrid::UstawKolumneCheckboxa(const QString& pole)
{
    kolumnaCheckboxa_ = pole.left(255);
    viewport()->update();
}

void TCheckDBGrid::OdznaczWszystkie()
{
    zaznaczone_.clear();
    viewport()->update();
    emit ZmienionoZaznaczenie();
}

void TCheckDBGrid::PrzelaczZaznaczenie(int wiersz)
{
    if (!model() || wiersz < 0 || wiersz >= model()->rowCount())
        return;
    // erase returns the number of rows removed. A 1 means a ticked row was unticked; a 0 means the
    // row was not ticked, so it is added.
    if (!zaznaczone_.erase(wiersz))
        zaznaczone_.insert(wiersz);
    viewport()->update();
    emit ZmienionoZaznaczenie();
}

int TCheckDBGrid::KolumnaPola(const QString& pole) const
{
    // An empty field name finds no column, so with no tick column set the delegate draws no check
    // box anywhere.
    if (!model() || pole.isEmpty())
        return -1;
    for (int k = 0; k < model()->columnCount(); ++k)
        if (model()->headerData(k, Qt::Horizontal, RolaPola).toString().compare(pole, Qt::CaseInsensitive) == 0)
            return k;
    return -1;
}

QList<qint64> TCheckDBGrid::WartosciZaznaczonych(const QString& pole) const
{
    QList<qint64> wartosci;
    const int kolumna = KolumnaPola(pole);
    if (kolumna < 0)
        return wartosci;
    // The set is ordered, so values follow ascending rows. Rows 4 and 1 ticked with 12 and 7 give
    // [7, 12], and OdczytajZaznaczone gives "7,12". A row whose value reads "abc" adds nothing.
    for (const int wiersz : zaznaczone_) {
        const QModelIndex indeks = model()->index(wiersz, kolumna);
        QVariant wartosc = model()->data(indeks, RolaWartosci);
        if (!wartosc.isValid())
            wartosc = model()->data(indeks, Qt::DisplayRole);
        bool liczba = false;
        const qint64 n = wartosc.toLongLong(&liczba);
        if (liczba)
            wartosci.append(n);
    }
    return wartosci;
}

QString TCheckDBGrid::OdczytajZaznaczone(const QString& pole) const
{
    QStringList teksty;
    for (const qint64 n : WartosciZaznaczonych(pole))
        teksty.append(QString::number(n));
    return teksty.join(u',');
}

void TCheckDBGrid::Przelacz()
{
    // With no current cell the row is -1, which PrzelaczZaznaczenie ignores.
    PrzelaczZaznaczenie(currentIndex().row());
}

void TCheckDBGrid::keyPressEvent(QKeyEvent* zdarzenie)
{
    // Only a bare space toggles; with any modifier the key goes to the table's own handling.
    if (zdarzenie->key() == Qt::Key_Space && zdarzenie->modifiers() == Qt::NoModifier) {
        Przelacz();
        return;
    }
    QTableView::keyPressEvent(zdarzenie);
}

// The press has already made the row current; a release over the first column ticks it.
void TCheckDBGrid::mouseReleaseEvent(QMouseEvent* zdarzenie)
{
    QTableView::mouseReleaseEvent(zdarzenie);
    // The release is measured from the frame's edge and compared with the width of the leftmost
    // visible column. For example, width 20, frame 1 and a release at viewport x 5 give 6, which
    // lies inside 2..19, so the row toggles. A release off any cell does nothing.
    const int x = zdarzenie->position().toPoint().x() + frameWidth();
    const int pierwsza = horizontalHeader()->logicalIndexAt(0);
    if (pierwsza < 0 || !indexAt(zdarzenie->position().toPoint()).isValid())
        return;
    if (x >= 2 && x <= columnWidth(pierwsza) - 1)
        Przelacz();
}
