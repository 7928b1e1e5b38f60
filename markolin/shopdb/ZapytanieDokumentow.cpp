/*
 * Runs the document list's SQL, checks that the result names ID_DOK and DOSTAWCA, and reads every
 * row into TDokument values before anything is kept. Column positions are looked up once from the
 * result's record. The optional DATA, NR_DOK and WARTOSC are copied only when present, and whether
 * each was present is kept in the three flags. Any failure returns false with blad_ set and leaves
 * the earlier documents and flags as they were.
 */
#include "shopdb/ZapytanieDokumentow.h"

#include "shopdb/PolaczenieSklepu.h"

#include <QSqlError>
#include <QSqlQuery>
#include <QSqlRecord>

namespace {

// Position of the first field whose name equals nazwa in any letter case, or -1 when none does.
int Kolumna(const QSqlRecord& rekord, const QString& nazwa)
{
    for (int i = 0; i < rekord.count(); ++i)
        if (rekord.fieldName(i).compare(nazwa, Qt::CaseInsensitive) == 0)
            return i;
    return -1;
}

} // namespace

bool ZapytanieDokumentow::Otworz(PolaczenieSklepu& polaczenie, const QString& sql)
{
    QSqlQuery q(polaczenie.Baza());
    q.setForwardOnly(true);
    q.setNumericalPrecisionPolicy(QSql::LowPrecisionDouble);
    if (!q.exec(sql)) {
        blad_ = q.lastError().text();
        return false;
    }
    const QSqlRecord rekord = q.record();
    const int id = Kolumna(rekord, QStringLiteral("ID_DOK"));
    const int dostawca = Kolumna(rekord, QStringLiteral("DOSTAWCA"));
    if (id < 0 || dostawca < 0) {
        // The message names only the required columns that are absent, and both of them when
        // neither is there.
        blad_ = QStringLiteral("W wyniku zapytania brak kolumn: %1.")
                    .arg(id < 0 && dostawca < 0 ? QStringLiteral("ID_DOK, DOSTAWCA")
                                                : id < 0 ? QStringLiteral("ID_DOK") : QStringLiteral("DOSTAWCA"));
        return false;
    }
    const int data = Kolumna(rekord, QStringLiteral("DATA"));
    const int numer = Kolumna(rekord, QStringLiteral("NR_DOK"));
    const int wartosc = Kolumna(rekord, QStringLiteral("WARTOSC"));
    std::vector<TDokument> dokumenty;
    while (q.next()) {
        TDokument d;
        bool liczba = false;
        d.ID_DOK = q.value(id).toLongLong(&liczba);
        if (!liczba) {
            blad_ = QStringLiteral("ID_DOK \"%1\" nie jest liczbą całkowitą.").arg(q.value(id).toString());
            return false;
        }
        d.DOSTAWCA = q.value(dostawca).toString();
        if (data >= 0)
            d.DATA = q.value(data);
        if (numer >= 0)
            d.NR_DOK = q.value(numer);
        if (wartosc >= 0)
            d.WARTOSC = q.value(wartosc);
        dokumenty.push_back(std::move(d));
    }
    if (q.lastError().isValid()) {
        blad_ = q.lastError().text();
        return false;
    }
    dokumenty_ = std::move(dokumenty);
    maDate_ = data >= 0;
    maNumer_ = numer >= 0;
    maWartosc_ = wartosc >= 0;
    blad_.clear();
    return true;
}
