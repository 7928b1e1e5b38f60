#include "shopdb/DziennikCen.h"

#include <QFileInfo>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QVariant>

namespace {

// Days are stored as ISO dates: readable in any SQLite tool, and ordered as text.
QString Dzien(QDate d)
{
    return d.toString(Qt::ISODate);
}

struct Ostatnia {
    QString dzien;
    qint64 grosze = 0;
};

// The last change of every key.
std::optional<QString> CzytajOstatnie(QSqlDatabase& baza, QHash<QString, Ostatnia>& ostatnie)
{
    // SQLite gives the row of the MAX() for the other columns of a grouped query.
    QSqlQuery q(baza);
    q.setForwardOnly(true);
    if (!q.exec(QStringLiteral("SELECT klucz, MAX(dzien), grosze FROM zmiany GROUP BY klucz")))
        return q.lastError().text();
    while (q.next())
        ostatnie.insert(q.value(0).toString(), {q.value(1).toString(), q.value(2).toLongLong()});
    return std::nullopt;
}

// The price before the change of `dzien`, if any.
std::optional<qint64> CenaPrzed(QSqlDatabase& baza, const QString& klucz, const QString& dzien)
{
    QSqlQuery q(baza);
    q.prepare(QStringLiteral("SELECT grosze FROM zmiany WHERE klucz = ? AND dzien < ? ORDER BY dzien DESC LIMIT 1"));
    q.addBindValue(klucz);
    q.addBindValue(dzien);
    if (q.exec() && q.next())
        return q.value(0).toLongLong();
    return std::nullopt;
}

std::vector<ZmianaCeny> CzytajZmiany(QSqlQuery& q, const QString& klucz)
{
    std::vector<ZmianaCeny> zmiany;
    q.bindValue(0, klucz);
    if (!q.exec())
        return zmiany;
    while (q.next())
        zmiany.push_back({QDate::fromString(q.value(0).toString(), Qt::ISODate), q.value(1).toLongLong()});
    return zmiany;
}

} // namespace

DziennikCen::DziennikCen(QString plik)
    : plik_(std::move(plik)), polaczenie_(QStringLiteral("markolin-ceny-%1").arg(reinterpret_cast<quintptr>(this), 0, 16))
{
}

DziennikCen::~DziennikCen()
{
    if (!QSqlDatabase::contains(polaczenie_))
        return;
    QSqlDatabase::database(polaczenie_, false).close();
    QSqlDatabase::removeDatabase(polaczenie_);
}

std::optional<QString> DziennikCen::Otworz()
{
    if (QSqlDatabase::contains(polaczenie_) && QSqlDatabase::database(polaczenie_, false).isOpen())
        return std::nullopt;
    QSqlDatabase baza = QSqlDatabase::contains(polaczenie_) ? QSqlDatabase::database(polaczenie_, false)
                                                              : QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), polaczenie_);
    baza.setDatabaseName(plik_);
    if (!baza.open())
        return baza.lastError().text();
    QSqlQuery q(baza);
    if (!q.exec(QStringLiteral("CREATE TABLE IF NOT EXISTS zmiany (klucz TEXT NOT NULL, dzien TEXT NOT NULL, "
                               "grosze INTEGER NOT NULL, PRIMARY KEY (klucz, dzien)) WITHOUT ROWID"))) {
        const QString blad = q.lastError().text();
        baza.close();
        return blad;
    }
    return std::nullopt;
}

std::optional<QString> DziennikCen::Zapisz(std::span<const CenaTowaru> ceny, QDate dzien)
{
    if (const auto blad = Otworz())
        return blad;
    QSqlDatabase baza = QSqlDatabase::database(polaczenie_, false);
    QHash<QString, Ostatnia> ostatnie;
    if (const auto blad = CzytajOstatnie(baza, ostatnie))
        return blad;
    if (!baza.transaction())
        return baza.lastError().text();
    std::optional<QString> blad;
    const auto wykonaj = [&blad](QSqlQuery& q, std::initializer_list<QVariant> wartosci) {
        int i = 0;
        for (const QVariant& w : wartosci)
            q.bindValue(i++, w);
        if (!q.exec())
            blad = q.lastError().text();
        return !blad;
    };
    QSqlQuery dodaj(baza);
    QSqlQuery zmien(baza);
    QSqlQuery usun(baza);
    QSqlQuery przytnij(baza);
    dodaj.prepare(QStringLiteral("INSERT INTO zmiany (klucz, dzien, grosze) VALUES (?, ?, ?)"));
    zmien.prepare(QStringLiteral("UPDATE zmiany SET grosze = ? WHERE klucz = ? AND dzien = ?"));
    usun.prepare(QStringLiteral("DELETE FROM zmiany WHERE klucz = ? AND dzien = ?"));
    przytnij.prepare(QStringLiteral("DELETE FROM zmiany WHERE dzien < ? AND EXISTS (SELECT 1 FROM zmiany AS p WHERE "
                                    "p.klucz = zmiany.klucz AND p.dzien > zmiany.dzien AND p.dzien <= ?)"));
    const QString dzis = Dzien(dzien);
    for (const CenaTowaru& c : ceny) {
        const auto o = ostatnie.constFind(c.klucz);
        if (o != ostatnie.cend() && o->grosze == c.grosze)
            continue;
        if (o == ostatnie.cend() || o->dzien < dzis)
            wykonaj(dodaj, {c.klucz, dzis, c.grosze});
        else if (CenaPrzed(baza, c.klucz, dzis) == c.grosze)
            wykonaj(usun, {c.klucz, dzis}); // changed today and back again: no change
        else
            wykonaj(zmien, {c.grosze, c.klucz, dzis});
        if (blad)
            break;
        ostatnie.insert(c.klucz, {dzis, c.grosze});
    }
    const QString granica = Dzien(dzien.addDays(-DniDziennikaCen));
    if (!blad)
        wykonaj(przytnij, {granica, granica});
    if (!blad && !baza.commit())
        blad = baza.lastError().text();
    if (blad)
        baza.rollback();
    return blad;
}

std::optional<QSqlQuery> DziennikCen::ZapytanieZmian()
{
    // Reading makes no file: a program that never loaded from a shop database has no log.
    const bool otwarta = QSqlDatabase::contains(polaczenie_) && QSqlDatabase::database(polaczenie_, false).isOpen();
    if (!otwarta && (!QFileInfo::exists(plik_) || Otworz()))
        return std::nullopt;
    QSqlQuery q(QSqlDatabase::database(polaczenie_, false));
    q.setForwardOnly(true);
    if (!q.prepare(QStringLiteral("SELECT dzien, grosze FROM zmiany WHERE klucz = ? ORDER BY dzien")))
        return std::nullopt;
    return q;
}

std::vector<ZmianaCeny> DziennikCen::Zmiany(const QString& klucz)
{
    std::optional<QSqlQuery> q = ZapytanieZmian();
    return q ? CzytajZmiany(*q, klucz) : std::vector<ZmianaCeny>{};
}

QHash<QString, Obnizka> DziennikCen::Obnizki(std::span<const QString> klucze)
{
    QHash<QString, Obnizka> obnizki;
    std::optional<QSqlQuery> q = ZapytanieZmian();
    if (!q)
        return obnizki;
    // One prepared query for all the keys of a print job.
    for (const QString& klucz : klucze)
        if (!obnizki.contains(klucz))
            if (const std::optional<Obnizka> o = ObliczObnizke(CzytajZmiany(*q, klucz)))
                obnizki.insert(klucz, *o);
    return obnizki;
}
