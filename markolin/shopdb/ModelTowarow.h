#pragma once

#include "shopdb/KolumnyPrzegladarki.h"

#include <QAbstractTableModel>
#include <QLocale>

class ZapytanieTowarow;

// The rows of the product query as the browser's grid shows them: one column per field of
// PolaPrzegladarki, the calculated fields formatted ("#,##0.00 zł", "#,##0.000"), titles, right
// alignment and the bold column as PrzebudujKolumny says. The rows are those of the shared query,
// so every opening of it (by the browser, a load, a lookup) is followed by Przebuduj.
class ModelTowarow final : public QAbstractTableModel {
    Q_OBJECT
public:
    // The field's name of a column, for the grid's title clicks.
    static constexpr int RolaPola = Qt::UserRole;

    ModelTowarow(const ZapytanieTowarow& zapytanie, QLocale locale, QObject* rodzic = nullptr);

    // The query's rows and the columns anew.
    void Przebuduj(const TOpcje& opcje, TrybKolumny tryb);
    [[nodiscard]] const std::vector<KolumnaPrzegladarki>& Kolumny() const { return kolumny_; }

    [[nodiscard]] int rowCount(const QModelIndex& rodzic = {}) const override;
    [[nodiscard]] int columnCount(const QModelIndex& rodzic = {}) const override;
    [[nodiscard]] QVariant data(const QModelIndex& indeks, int rola) const override;
    [[nodiscard]] QVariant headerData(int sekcja, Qt::Orientation kierunek, int rola) const override;

private:
    [[nodiscard]] QString Tekst(int wiersz, int kolumna) const;

    const ZapytanieTowarow& zapytanie_;
    QLocale locale_;
    std::vector<KolumnaPrzegladarki> kolumny_;
    int wierszy_ = 0; // as at the last Przebuduj: the query may have changed since
};
