/*
 * Runs a product query, checks that its result carries every column Kolumny() lists, and reads all
 * rows into WierszTowaru values, telling the progress display the count as they arrive. Column
 * positions are found once by name and indexed by the Kolumna enum, so the enum and the Kolumny()
 * list must stay in the same order. Only a complete read replaces the kept rows and puts the
 * current row back on the first one. The current row is then moved by UstawBiezacy and read back
 * through BiezacyWiersz.
 */
#include "shopdb/ZapytanieTowarow.h"

#include "shopdb/PolaczenieSklepu.h"
#include "shopdb/PostepOperacji.h"

#include <QSqlError>
#include <QSqlQuery>
#include <QSqlRecord>

#include <algorithm>
#include <array>

namespace {

enum Kolumna {
    NAZWA_TOW, KOD, PASKOWY, CENA_1, CENA_2, CENA_3, ILOSC, GRUPA, JEDNOSTKA, GRAMATURA, JEDNOS_CALOSCI,
    ILOSC_NA_DOK, OPIS1, OPIS2, LiczbaKolumn
};

// Rows between two reports to the progress display while the result arrives.
constexpr int CoIleWierszy = 500;

// Text of column i, cut to at most najwiecej characters: a 130-character name keeps its first 120.
QString TekstKolumny(const QSqlQuery& q, int i, qsizetype najwiecej)
{
    QString tekst = q.value(i).toString();
    if (tekst.size() > najwiecej)
        tekst.truncate(najwiecej);
    return tekst;
}

double LiczbaKolumny(const QSqlQuery& q, int i)
{
    return q.value(i).toDouble();
}

// k holds result positions indexed by Kolumna value. Every one of them is valid here, since Otworz
// rejects a result that lacks any column.
WierszTowaru CzytajWiersz(const QSqlQuery& q, const std::array<int, LiczbaKolumn>& k)
{
    WierszTowaru w;
    w.NAZWA_TOW = TekstKolumny(q, k[NAZWA_TOW], 120);
    w.KOD = TekstKolumny(q, k[KOD], 20);
    w.PASKOWY = TekstKolumny(q, k[PASKOWY], 20);
    w.CENA_1 = LiczbaKolumny(q, k[CENA_1]);
    w.CENA_2 = LiczbaKolumny(q, k[CENA_2]);
    w.CENA_3 = LiczbaKolumny(q, k[CENA_3]);
    w.ILOSC = LiczbaKolumny(q, k[ILOSC]);
    w.GRUPA = TekstKolumny(q, k[GRUPA], 40);
    w.JEDNOSTKA = TekstKolumny(q, k[JEDNOSTKA], 10);
    w.GRAMATURA = LiczbaKolumny(q, k[GRAMATURA]);
    w.JEDNOS_CALOSCI = TekstKolumny(q, k[JEDNOS_CALOSCI], 60);
    w.ILOSC_NA_DOK = LiczbaKolumny(q, k[ILOSC_NA_DOK]);
    w.OPIS1 = TekstKolumny(q, k[OPIS1], 120);
    w.OPIS2 = TekstKolumny(q, k[OPIS2], 120);
    return w;
}

} // namespace

const QStringList& ZapytanieTowarow::Kolumny()
{
    static const QStringList kolumny = {
        QStringLiteral("NAZWA_TOW"), QStringLiteral("KOD"),       QStringLiteral("PASKOWY"),
        QStringLiteral("CENA_1"),    QStringLiteral("CENA_2"),    QStringLiteral("CENA_3"),
        QStringLiteral("ILOSC"),     QStringLiteral("GRUPA"),     QStringLiteral("JEDNOSTKA"),
        QStringLiteral("GRAMATURA"), QStringLiteral("JEDNOS_CALOSCI"), QStringLiteral("ILOSC_NA_DOK"),
        QStringLiteral("OPIS1"),     QStringLiteral("OPIS2"),
    };
    return kolumny;
}

bool ZapytanieTowarow::Otworz(PolaczenieSklepu& polaczenie, const QString& sql, PostepOperacji* postep)
{
    QSqlQuery q(polaczenie.Baza());
    q.setForwardOnly(true);
    // Decimals as doubles: the prices are rounded to the grosz when they are loaded.
    q.setNumericalPrecisionPolicy(QSql::LowPrecisionDouble);
    if (!q.exec(sql)) {
        blad_ = q.lastError().text();
        return false;
    }
    const QSqlRecord rekord = q.record();
    std::array<int, LiczbaKolumn> kolumny{};
    QStringList brakujace;
    // Each listed column is matched case-insensitively to the first field of that name, and every
    // missing one is collected so the message names them all at once.
    for (int i = 0; i < LiczbaKolumn; ++i) {
        kolumny[size_t(i)] = -1;
        for (int j = 0; j < rekord.count(); ++j)
            if (rekord.fieldName(j).compare(Kolumny()[i], Qt::CaseInsensitive) == 0) {
                kolumny[size_t(i)] = j;
                break;
            }
        if (kolumny[size_t(i)] < 0)
            brakujace.append(Kolumny()[i]);
    }
    if (!brakujace.isEmpty()) {
        blad_ = QStringLiteral("W wyniku zapytania brak kolumn: %1.").arg(brakujace.join(QStringLiteral(", ")));
        return false;
    }
    std::vector<WierszTowaru> wiersze;
    while (q.next()) {
        wiersze.push_back(CzytajWiersz(q, kolumny));
        // With 1200 rows the display hears 500 and 1000; a result under 500 rows reports nothing.
        if (postep && wiersze.size() % CoIleWierszy == 0)
            postep->Pobrano(int(wiersze.size()));
    }
    // next() ends the same way at the end of the result and when the server goes away: only
    // the error tells them apart.
    if (q.lastError().isValid()) {
        blad_ = q.lastError().text();
        return false;
    }
    wiersze_ = std::move(wiersze);
    biezacy_ = 0;
    blad_.clear();
    return true;
}

void ZapytanieTowarow::UstawBiezacy(int wiersz)
{
    // Out-of-range rows are pulled to the nearest end: with 10 rows, 15 becomes 9 and -3 becomes
    // 0. With no rows the upper bound is 0, and Biezacy() still reports -1.
    biezacy_ = std::clamp(wiersz, 0, std::max(0, LiczbaWierszy() - 1));
}

const WierszTowaru* ZapytanieTowarow::BiezacyWiersz() const
{
    const int i = Biezacy();
    return i < 0 ? nullptr : &wiersze_[size_t(i)];
}
