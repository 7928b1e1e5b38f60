/*
 * Presents the rows of the shared product query as a table model. The column layout comes from
 * PrzebudujKolumny, cell text from a switch on the column's position, and alignment and bold font
 * from each column's description. The row count is cached, so Przebuduj must follow every
 * reopening of the query.
 */
#include "shopdb/ModelTowarow.h"

#include "core/FormatLiczby.h"
#include "shopdb/ZapytanieTowarow.h"

#include <QFont>

namespace {

const QString WzorzecCeny = QStringLiteral("#,##0.00 zł");
const QString WzorzecIlosci = QStringLiteral("#,##0.000");

// Locale-independent text with up to 15 significant digits, so 0.1 shows as "0.1" rather than a
// long binary expansion.
QString Liczba(double wartosc)
{
    return QString::number(wartosc, 'g', 15);
}

QFont Pogrubiona()
{
    QFont czcionka;
    czcionka.setBold(true);
    return czcionka;
}

} // namespace

// Starts with default options, the Nazwa mode and zero rows, so the grid stays empty until the
// first Przebuduj.
ModelTowarow::ModelTowarow(const ZapytanieTowarow& zapytanie, QLocale locale, QObject* rodzic)
    : QAbstractTableModel(rodzic), zapytanie_(zapytanie), locale_(std::move(locale)),
      kolumny_(PrzebudujKolumny(TOpcje{}, TrybKolumny::Nazwa))
{
}

void ModelTowarow::Przebuduj(const TOpcje& opcje, TrybKolumny tryb)
{
    beginResetModel();
    kolumny_ = PrzebudujKolumny(opcje, tryb);
    wierszy_ = zapytanie_.LiczbaWierszy();
    endResetModel();
}

int ModelTowarow::rowCount(const QModelIndex& rodzic) const
{
    return rodzic.isValid() ? 0 : wierszy_;
}

int ModelTowarow::columnCount(const QModelIndex& rodzic) const
{
    return rodzic.isValid() ? 0 : int(kolumny_.size());
}

// The case numbers are positions in PolaPrzegladarki. Cases 0 to 13 are the query's own fields in
// raw form, and 14 to 17 are the four display fields formatted for the locale. They hold only
// while the query's columns keep this count and order.
QString ModelTowarow::Tekst(int wiersz, int kolumna) const
{
    const WierszTowaru& w = zapytanie_.Wiersze()[size_t(wiersz)];
    switch (kolumna) {
    case 0: return w.NAZWA_TOW;
    case 1: return w.KOD;
    case 2: return w.PASKOWY;
    case 3: return Liczba(w.CENA_1);
    case 4: return Liczba(w.CENA_2);
    case 5: return Liczba(w.CENA_3);
    case 6: return Liczba(w.ILOSC);
    case 7: return w.GRUPA;
    case 8: return w.JEDNOSTKA;
    case 9: return Liczba(w.GRAMATURA);
    case 10: return w.JEDNOS_CALOSCI;
    case 11: return Liczba(w.ILOSC_NA_DOK);
    case 12: return w.OPIS1;
    case 13: return w.OPIS2;
    case 14: return FormatujLiczbe(WzorzecCeny, w.CENA_1, locale_);
    case 15: return FormatujLiczbe(WzorzecCeny, w.CENA_2, locale_);
    case 16: return FormatujLiczbe(WzorzecCeny, w.CENA_3, locale_);
    case 17: return FormatujLiczbe(WzorzecIlosci, w.ILOSC, locale_);
    default: return {};
    }
}

QVariant ModelTowarow::data(const QModelIndex& indeks, int rola) const
{
    // A query opened elsewhere may have fewer rows until the next Przebuduj.
    if (!indeks.isValid() || indeks.row() >= zapytanie_.LiczbaWierszy() || indeks.column() >= columnCount())
        return {};
    const KolumnaPrzegladarki& k = kolumny_[size_t(indeks.column())];
    switch (rola) {
    case Qt::DisplayRole: return Tekst(indeks.row(), indeks.column());
    case Qt::TextAlignmentRole:
        return int(Qt::AlignVCenter | (k.doPrawej ? Qt::AlignRight : Qt::AlignLeft));
    // Cells and titles alike are bold only in the column of the current column mode.
    case Qt::FontRole: return k.pogrubiona ? QVariant(Pogrubiona()) : QVariant();
    default: return {};
    }
}

QVariant ModelTowarow::headerData(int sekcja, Qt::Orientation kierunek, int rola) const
{
    if (kierunek != Qt::Horizontal || sekcja < 0 || sekcja >= columnCount())
        return QAbstractTableModel::headerData(sekcja, kierunek, rola);
    const KolumnaPrzegladarki& k = kolumny_[size_t(sekcja)];
    switch (rola) {
    case Qt::DisplayRole: return k.tytul;
    case Qt::FontRole: return k.pogrubiona ? QVariant(Pogrubiona()) : QVariant();
    case RolaPola: return k.pole;
    default: return QAbstractTableModel::headerData(sekcja, kierunek, rola);
    }
}
