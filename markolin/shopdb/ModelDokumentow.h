#pragma once

#include <QAbstractTableModel>
#include <QLocale>

#include <vector>

class ZapytanieDokumentow;

// The goods-receipt documents as the document window's grid shows them: ID_DOK (the tick
// column, titled " "), then DATA ("Data"), NR_DOK ("Nr dok") and WARTOSC ("Wartość") when the
// template returns them, and DOSTAWCA ("Kontrahent"), each with its width in pixels.
class ModelDokumentow final : public QAbstractTableModel {
    Q_OBJECT
public:
    // The field's name of a column, and a cell's value as the database gave it.
    static constexpr int RolaPola = Qt::UserRole;
    static constexpr int RolaWartosci = Qt::UserRole + 1;

    struct Kolumna {
        QString pole;
        QString tytul;
        int szerokosc;
    };

    ModelDokumentow(const ZapytanieDokumentow& zapytanie, QLocale locale, QObject* rodzic = nullptr);

    // The query's rows and columns anew, after it was opened.
    void Przebuduj();
    [[nodiscard]] const std::vector<Kolumna>& Kolumny() const { return kolumny_; }
    // The column of a field (letter case ignored), -1 when not shown.
    [[nodiscard]] int KolumnaPola(const QString& pole) const;

    [[nodiscard]] int rowCount(const QModelIndex& rodzic = {}) const override;
    [[nodiscard]] int columnCount(const QModelIndex& rodzic = {}) const override;
    [[nodiscard]] QVariant data(const QModelIndex& indeks, int rola) const override;
    [[nodiscard]] QVariant headerData(int sekcja, Qt::Orientation kierunek, int rola) const override;

private:
    [[nodiscard]] QVariant Wartosc(int wiersz, const QString& pole) const;
    [[nodiscard]] QString Tekst(const QVariant& wartosc, const QString& pole) const;

    const ZapytanieDokumentow& zapytanie_;
    QLocale locale_;
    std::vector<Kolumna> kolumny_;
    int wierszy_ = 0;
};
