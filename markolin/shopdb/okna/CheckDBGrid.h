#pragma once

#include <QColor>
#include <QList>
#include <QTableView>

#include <set>

// TCheckDBGrid: a read-only data grid whose rows the operator ticks in a check-box column. The
// ticks belong to the grid (its list of marked rows), not to the data; a new result clears them.
// Rows that are not the selected one take KolNieParzysty when their record number (1-based) is
// odd and KolParzysty when it is even.
//
// The model gives a column's field name as Qt::UserRole of its horizontal title and a cell's
// value as Qt::UserRole + 1 (else its text).
class TCheckDBGrid : public QTableView {
    Q_OBJECT
public:
    static constexpr int RolaPola = Qt::UserRole;
    static constexpr int RolaWartosci = Qt::UserRole + 1;

    explicit TCheckDBGrid(QWidget* rodzic = nullptr);

    // A new result of the model takes the ticks away: they name rows of the old one.
    void setModel(QAbstractItemModel* model) override;

    [[nodiscard]] QColor KolParzysty() const { return kolParzysty_; }
    [[nodiscard]] QColor KolNieParzysty() const { return kolNieParzysty_; }
    [[nodiscard]] const QString& KolumnaCheckboxa() const { return kolumnaCheckboxa_; }
    void UstawKolParzysty(const QColor& kolor);
    void UstawKolNieParzysty(const QColor& kolor);
    // At most 255 characters are kept.
    void UstawKolumneCheckboxa(const QString& pole);

    void OdznaczWszystkie();
    void PrzelaczZaznaczenie(int wiersz);
    [[nodiscard]] bool Zaznaczony(int wiersz) const { return zaznaczone_.contains(wiersz); }
    [[nodiscard]] int LiczbaZaznaczonych() const { return int(zaznaczone_.size()); }
    // The field's integer values of the ticked rows in data-set order; a value that is not an
    // integer is left out.
    [[nodiscard]] QList<qint64> WartosciZaznaczonych(const QString& pole) const;
    // The same in decimal, joined by ",".
    [[nodiscard]] QString OdczytajZaznaczone(const QString& pole) const;

    // The column of a field, -1 when the model has none.
    [[nodiscard]] int KolumnaPola(const QString& pole) const;
    [[nodiscard]] int KolumnaZaznaczenia() const { return KolumnaPola(kolumnaCheckboxa_); }

    // Colours as Windows writes them, 0x00BBGGRR.
    [[nodiscard]] static QColor KolorWindows(quint32 bgr);

signals:
    void ZmienionoZaznaczenie();

protected:
    void keyPressEvent(QKeyEvent* zdarzenie) override;
    void mouseReleaseEvent(QMouseEvent* zdarzenie) override;

private:
    void Przelacz();

    QColor kolParzysty_;
    QColor kolNieParzysty_;
    QString kolumnaCheckboxa_;
    std::set<int> zaznaczone_; // rows, in data-set order
    QMetaObject::Connection reset_;
};
