/*
 * Presents the documents of a ZapytanieDokumentow as a table model. Przebuduj picks the columns
 * from what the query returned and caches the row count. data turns each cell into display text, a
 * raw value or an alignment, and headerData gives titles and field names. The model holds a
 * reference to the query, so the query must outlive it, and each reopening should be followed by
 * Przebuduj.
 */
#include "shopdb/ModelDokumentow.h"

#include "core/FormatLiczby.h"
#include "shopdb/ZapytanieDokumentow.h"

#include <QDate>
#include <QDateTime>

ModelDokumentow::ModelDokumentow(const ZapytanieDokumentow& zapytanie, QLocale locale, QObject* rodzic)
    : QAbstractTableModel(rodzic), zapytanie_(zapytanie), locale_(std::move(locale))
{
    Przebuduj();
}

void ModelDokumentow::Przebuduj()
{
    beginResetModel();
    // ID_DOK and DOSTAWCA are always present. The three middle columns appear only when the query
    // has them, and always in this order.
    kolumny_ = {{QStringLiteral("ID_DOK"), QStringLiteral(" "), 40}};
    if (zapytanie_.MaDate())
        kolumny_.push_back({QStringLiteral("DATA"), QStringLiteral("Data"), 80});
    if (zapytanie_.MaNumer())
        kolumny_.push_back({QStringLiteral("NR_DOK"), QStringLiteral("Nr dok"), 100});
    if (zapytanie_.MaWartosc())
        kolumny_.push_back({QStringLiteral("WARTOSC"), QStringLiteral("Wartość"), 90});
    kolumny_.push_back({QStringLiteral("DOSTAWCA"), QStringLiteral("Kontrahent"), 170});
    // The count is cached for rowCount and changes only here.
    wierszy_ = int(zapytanie_.Dokumenty().size());
    endResetModel();
}

int ModelDokumentow::KolumnaPola(const QString& pole) const
{
    for (size_t i = 0; i < kolumny_.size(); ++i)
        if (kolumny_[i].pole.compare(pole, Qt::CaseInsensitive) == 0)
            return int(i);
    return -1;
}

int ModelDokumentow::rowCount(const QModelIndex& rodzic) const
{
    return rodzic.isValid() ? 0 : wierszy_;
}

int ModelDokumentow::columnCount(const QModelIndex& rodzic) const
{
    return rodzic.isValid() ? 0 : int(kolumny_.size());
}

QVariant ModelDokumentow::Wartosc(int wiersz, const QString& pole) const
{
    const TDokument& d = zapytanie_.Dokumenty()[size_t(wiersz)];
    if (pole == u"ID_DOK")
        return d.ID_DOK;
    if (pole == u"DATA")
        return d.DATA;
    if (pole == u"NR_DOK")
        return d.NR_DOK;
    if (pole == u"WARTOSC")
        return d.WARTOSC;
    // Any field other than the four named ones yields DOSTAWCA. Names are compared exactly, as
    // Przebuduj spells them.
    return d.DOSTAWCA;
}

// Dates in the locale's short form (a text in ISO form counts as a date: SQLite keeps dates as
// text); the value with two decimals; anything else as the database gave it.
QString ModelDokumentow::Tekst(const QVariant& wartosc, const QString& pole) const
{
    if (pole == u"DATA") {
        if (wartosc.typeId() == QMetaType::QDateTime)
            return locale_.toString(wartosc.toDateTime().date(), QLocale::ShortFormat);
        // A text value is cut to its first ten characters and read as an ISO date, so a date
        // followed by a time still parses. A value that cannot be parsed is shown as it came.
        const QDate data = wartosc.typeId() == QMetaType::QDate
                               ? wartosc.toDate()
                               : QDate::fromString(wartosc.toString().left(10), Qt::ISODate);
        return data.isValid() ? locale_.toString(data, QLocale::ShortFormat) : wartosc.toString();
    }
    if (pole == u"WARTOSC") {
        bool liczba = false;
        // A value that is not a number is shown unchanged rather than as zero.
        const double kwota = wartosc.toDouble(&liczba);
        return liczba ? FormatujLiczbe(QStringLiteral("#,##0.00"), kwota, locale_) : wartosc.toString();
    }
    return wartosc.toString();
}

QVariant ModelDokumentow::data(const QModelIndex& indeks, int rola) const
{
    // The row is checked against the query's current size, not wierszy_, so a query reopened with
    // fewer rows gives empty cells instead of reading past its end.
    if (!indeks.isValid() || indeks.row() >= int(zapytanie_.Dokumenty().size()) || indeks.column() >= columnCount())
        return {};
    const QString& pole = kolumny_[size_t(indeks.column())].pole;
    switch (rola) {
    case Qt::DisplayRole: return Tekst(Wartosc(indeks.row(), pole), pole);
    // The unformatted value, for code that needs the database's own value rather than its display
    // text.
    case RolaWartosci: return Wartosc(indeks.row(), pole);
    case Qt::TextAlignmentRole:
        return int(Qt::AlignVCenter | (pole == u"WARTOSC" ? Qt::AlignRight : Qt::AlignLeft));
    default: return {};
    }
}

QVariant ModelDokumentow::headerData(int sekcja, Qt::Orientation kierunek, int rola) const
{
    // Only horizontal headers within range are answered here; everything else goes to the base
    // class.
    if (kierunek != Qt::Horizontal || sekcja < 0 || sekcja >= columnCount())
        return QAbstractTableModel::headerData(sekcja, kierunek, rola);
    switch (rola) {
    case Qt::DisplayRole: return kolumny_[size_t(sekcja)].tytul;
    case RolaPola: return kolumny_[size_t(sekcja)].pole;
    default: return QAbstractTableModel::headerData(sekcja, kierunek, rola);
    }
}
