#include "shopdb/DziennikCen.h"

#include "core/PlikiMagazynow.h"

#include <QFileInfo>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QVariant>

#include <algorithm>

namespace {

// Days are stored as ISO dates: readable in any SQLite tool, and ordered as text.
QString Dzien(QDate d)
{
    return d.toString(Qt::ISODate);
}

// Every key's last change.
std::optional<QSqlError> CzytajOstatnie(QSqlDatabase& baza, QHash<QString, DziennikCen::Ostatnia>& ostatnie)
{
    // SQLite gives the row of the MAX() for the other columns of a grouped query.
    QSqlQuery q(baza);
    q.setForwardOnly(true);
    if (!q.exec(QStringLiteral("SELECT klucz, MAX(dzien), grosze FROM zmiany GROUP BY klucz")))
        return q.lastError();
    ostatnie.clear();
    while (q.next())
        ostatnie.insert(q.value(0).toString(), {q.value(1).toString(), q.value(2).toLongLong()});
    // A page that breaks off the walk ends it like the last row.
    if (q.lastError().isValid())
        return q.lastError();
    return std::nullopt;
}

// The change before `dzien`, if any.
std::optional<DziennikCen::Ostatnia> ZmianaPrzed(QSqlDatabase& baza, const QString& klucz, const QString& dzien)
{
    QSqlQuery q(baza);
    q.prepare(QStringLiteral(
        "SELECT dzien, grosze FROM zmiany WHERE klucz = ? AND dzien < ? ORDER BY dzien DESC LIMIT 1"));
    q.addBindValue(klucz);
    q.addBindValue(dzien);
    if (q.exec() && q.next())
        return DziennikCen::Ostatnia{q.value(0).toString(), q.value(1).toLongLong()};
    return std::nullopt;
}

// A counter SQLite changes whenever another connection (another run of the program) committed
// to the file: while it stays, the last changes read before are still the file's.
std::optional<qint64> WersjaDanych(QSqlDatabase& baza)
{
    QSqlQuery q(baza);
    if (q.exec(QStringLiteral("PRAGMA data_version")) && q.next())
        return q.value(0).toLongLong();
    return std::nullopt;
}

// A text as a JSON string: the quotation mark, the backslash and the control characters escaped.
void DopiszTekstJson(QString& json, const QString& tekst)
{
    json += u'"';
    for (const QChar z : tekst) {
        if (z == u'"' || z == u'\\')
            json += u'\\';
        if (z.unicode() < 0x20)
            json += QStringLiteral("\\u%1").arg(z.unicode(), 4, 16, QChar(u'0'));
        else
            json += z;
    }
    json += u'"';
}

// New changes go in as one JSON object, key -> grosze, that SQLite's json_each takes apart: one
// bound value instead of three a row, as Qt's binding of each value costs a first load of 30000
// products more than SQLite's writing of its rows.
std::optional<QSqlError> Dodaj(QSqlDatabase& baza, const std::vector<CenaTowaru>& nowe, const QString& dzien)
{
    if (nowe.empty())
        return std::nullopt;
    QString json;
    json.reserve(qsizetype(nowe.size()) * 24);
    json += u'{';
    for (const CenaTowaru& c : nowe) {
        if (json.size() > 1)
            json += u',';
        DopiszTekstJson(json, c.klucz);
        json += u':';
        json += QString::number(c.grosze);
    }
    json += u'}';
    QSqlQuery q(baza);
    if (!q.prepare(QStringLiteral("INSERT INTO zmiany (klucz, dzien, grosze) SELECT key, ?, value FROM json_each(?)")))
        return q.lastError();
    q.addBindValue(dzien);
    q.addBindValue(json);
    if (!q.exec())
        return q.lastError();
    return std::nullopt;
}

std::vector<ZmianaCeny> CzytajZmiany(QSqlQuery& q, const QString& klucz, std::optional<QSqlError>& blad)
{
    std::vector<ZmianaCeny> zmiany;
    q.bindValue(0, klucz);
    if (q.exec())
        while (q.next())
            zmiany.push_back({QDate::fromString(q.value(0).toString(), Qt::ISODate), q.value(1).toLongLong()});
    if (q.lastError().isValid()) {
        blad = q.lastError();
        zmiany.clear(); // a part of a key's changes would give a wrong reduction
    }
    return zmiany;
}

constexpr int KodUszkodzenia = 11; // SQLITE_CORRUPT

// A file SQLite cannot take for a database, or whose pages do not hold together. Other failures
// (a file locked or not to be written, a full disk) leave the log as it is.
bool Uszkodzona(const QSqlError& blad)
{
    bool liczba = false;
    const int kod = blad.nativeErrorCode().toInt(&liczba) & 0xff; // the primary code of an extended one
    return liczba && (kod == KodUszkodzenia || kod == 26 /* SQLITE_NOTADB */);
}

// Pages that read but do not hold together (rows out of their order, a value missing) give no
// error to a query, only wrong answers: the whole file is checked once a run, when it is opened
// (some 15 ms for a year of 30000 products). What the check finds counts as damage.
std::optional<QSqlError> SprawdzCalosc(QSqlDatabase& baza)
{
    QSqlQuery q(baza);
    if (!q.exec(QStringLiteral("PRAGMA integrity_check(1)")))
        return q.lastError();
    const QString wynik = q.next() ? q.value(0).toString() : QString();
    if (wynik == QStringLiteral("ok"))
        return std::nullopt;
    if (q.lastError().isValid())
        return q.lastError();
    return QSqlError(QStringLiteral("integrity_check: ") + wynik, {}, QSqlError::StatementError,
                     QString::number(KodUszkodzenia));
}

// The files SQLite keeps beside the log while it writes it.
const QStringList PlikiTowarzyszace{QStringLiteral("-wal"), QStringLiteral("-shm"), QStringLiteral("-journal")};

// How the log is kept on disk. A write-ahead log whose commits the disk is not made to confirm
// (synchronous NORMAL): a commit is a write into the -wal file, with no wait for the disk, where
// the rollback journal waited for it three times. A committed load still survives the process
// killed at any moment, since the system has its bytes already; a power cut may take back the
// last loads, never leave half of one or a damaged file, as the -wal file is made durable before
// its pages go into Ceny.db. The table is made with no syncing at all: a power cut while the
// log is new leaves at worst an empty log damaged, which is set aside and made again.
constexpr const char* PoleceniaOtwarcia[] = {
    "PRAGMA synchronous = OFF",
    "PRAGMA journal_mode = WAL",
    ("CREATE TABLE IF NOT EXISTS zmiany (klucz TEXT NOT NULL, dzien TEXT NOT NULL, grosze INTEGER NOT NULL, "
     "PRIMARY KEY (klucz, dzien)) WITHOUT ROWID"),
    "PRAGMA synchronous = NORMAL",
};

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

std::optional<QSqlError> DziennikCen::Otworz()
{
    if (QSqlDatabase::contains(polaczenie_) && QSqlDatabase::database(polaczenie_, false).isOpen())
        return std::nullopt;
    QSqlDatabase baza = QSqlDatabase::contains(polaczenie_) ? QSqlDatabase::database(polaczenie_, false)
                                                              : QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), polaczenie_);
    baza.setDatabaseName(plik_);
    if (!baza.open())
        return baza.lastError();
    std::optional<QSqlError> blad;
    for (const char* polecenie : PoleceniaOtwarcia) {
        QSqlQuery q(baza);
        if (!blad && !q.exec(QString::fromLatin1(polecenie)))
            blad = q.lastError();
    }
    if (!blad)
        blad = SprawdzCalosc(baza);
    if (blad)
        baza.close(); // the next use tries again
    return blad;
}

std::optional<QString> DziennikCen::Zapisz(std::span<const CenaTowaru> ceny, QDate dzien)
{
    std::optional<QSqlError> blad = ZapiszRaz(ceny, dzien);
    if (!blad)
        return std::nullopt;
    if (!Uszkodzona(*blad))
        return blad->text();
    // A damaged log is kept aside for whoever wants to look into it, and the load starts a new one.
    const WynikZapisu odlozenie = OdlozUszkodzony();
    if (!odlozenie)
        return QStringLiteral("%1; %2").arg(blad->text(), TekstBleduZapisu(odlozenie));
    if (PoOdlozeniu)
        PoOdlozeniu(blad->text(), QFileInfo(odlozenie.sciezka).fileName());
    blad = ZapiszRaz(ceny, dzien);
    return blad ? std::optional<QString>(blad->text()) : std::nullopt;
}

void DziennikCen::Zamknij()
{
    if (QSqlDatabase::contains(polaczenie_))
        QSqlDatabase::database(polaczenie_, false).close();
    ostatnie_.clear();
    wersja_.reset();
    przycieto_ = {};
}

WynikZapisu DziennikCen::OdlozUszkodzony()
{
    Zamknij();
    return ::OdlozUszkodzony(plik_, PlikiTowarzyszace);
}

std::optional<QSqlError> DziennikCen::ZapiszRaz(std::span<const CenaTowaru> ceny, QDate dzien)
{
    if (const auto blad = Otworz())
        return blad;
    QSqlDatabase baza = QSqlDatabase::database(polaczenie_, false);
    if (const auto blad = CzytajOstatnieGdyZmienione(baza))
        return blad;
    const QString dzis = Dzien(dzien);
    std::vector<CenaTowaru> nowe;  // the first change of the key today
    std::vector<CenaTowaru> inne;  // a key that changed today already
    const QHash<QString, qint64> zmienione = Zmienione(ceny);
    for (auto c = zmienione.cbegin(); c != zmienione.cend(); ++c) {
        const auto o = ostatnie_.constFind(c.key());
        if (o == ostatnie_.cend() || o->dzien < dzis)
            nowe.push_back({c.key(), c.value()});
        else if (o->dzien == dzis)
            inne.push_back({c.key(), c.value()});
        // A log ahead of the clock (the date set back) is not written into its past.
    }
    // In key order a first load's rows go into the file's tree one after the other, which SQLite
    // does faster than in the order of the shop's query.
    std::ranges::sort(nowe, {}, &CenaTowaru::klucz);
    const bool przycinanie = przycieto_ != dzien;
    if (nowe.empty() && inne.empty() && !przycinanie)
        return std::nullopt; // nothing to write: no transaction, no wait for the disk
    if (!baza.transaction())
        return baza.lastError();
    std::optional<QSqlError> blad = Dodaj(baza, nowe, dzis);
    if (!blad)
        blad = ZmienDzisiejsze(baza, inne, dzis);
    if (!blad && przycinanie) {
        QSqlQuery przytnij(baza);
        const QString granica = Dzien(dzien.addDays(-DniDziennikaCen));
        przytnij.prepare(QStringLiteral("DELETE FROM zmiany WHERE dzien < ? AND EXISTS (SELECT 1 FROM zmiany AS p "
                                        "WHERE p.klucz = zmiany.klucz AND p.dzien > zmiany.dzien AND p.dzien <= ?)"));
        przytnij.addBindValue(granica);
        przytnij.addBindValue(granica);
        if (!przytnij.exec())
            blad = przytnij.lastError();
    }
    if (!blad && !baza.commit())
        blad = baza.lastError();
    if (blad) {
        baza.rollback();
        wersja_.reset(); // the remembered changes may hold what was rolled back
        return blad;
    }
    ostatnie_.reserve(ostatnie_.size() + qsizetype(nowe.size()));
    for (const CenaTowaru& c : nowe)
        ostatnie_.insert(c.klucz, {dzis, c.grosze});
    przycieto_ = dzien;
    return std::nullopt;
}

QHash<QString, qint64> DziennikCen::Zmienione(std::span<const CenaTowaru> ceny) const
{
    QHash<QString, qint64> zmienione;
    for (const CenaTowaru& c : ceny) {
        const auto o = ostatnie_.constFind(c.klucz);
        if (o == ostatnie_.cend() || o->grosze != c.grosze)
            zmienione.insert(c.klucz, c.grosze);
        else if (!zmienione.isEmpty())
            zmienione.remove(c.klucz); // an earlier row of the key read another price
    }
    return zmienione;
}

std::optional<QSqlError> DziennikCen::CzytajOstatnieGdyZmienione(QSqlDatabase& baza)
{
    const std::optional<qint64> wersja = WersjaDanych(baza);
    if (wersja && wersja == wersja_)
        return std::nullopt;
    wersja_.reset();
    if (const auto blad = CzytajOstatnie(baza, ostatnie_))
        return blad;
    wersja_ = wersja;
    return std::nullopt;
}

// Keys whose change of today is in the file already: the new price replaces it, and a price
// back at the one before today is no change at all.
std::optional<QSqlError> DziennikCen::ZmienDzisiejsze(QSqlDatabase& baza, const std::vector<CenaTowaru>& inne,
                                                    const QString& dzis)
{
    QSqlQuery zmien(baza);
    QSqlQuery usun(baza);
    zmien.prepare(QStringLiteral("UPDATE zmiany SET grosze = ? WHERE klucz = ? AND dzien = ?"));
    usun.prepare(QStringLiteral("DELETE FROM zmiany WHERE klucz = ? AND dzien = ?"));
    for (const CenaTowaru& c : inne) {
        const std::optional<Ostatnia> przed = ZmianaPrzed(baza, c.klucz, dzis);
        QSqlQuery& q = przed && przed->grosze == c.grosze ? usun : zmien;
        int i = 0;
        if (&q == &zmien)
            q.bindValue(i++, c.grosze);
        q.bindValue(i++, c.klucz);
        q.bindValue(i, dzis);
        if (!q.exec())
            return q.lastError();
        ostatnie_.insert(c.klucz, &q == &usun ? *przed : Ostatnia{dzis, c.grosze});
    }
    return std::nullopt;
}

std::optional<QSqlQuery> DziennikCen::ZapytanieZmian()
{
    bladOdczytu_.reset();
    // Reading makes no file: a program that never loaded from a shop database has no log.
    const bool otwarta = QSqlDatabase::contains(polaczenie_) && QSqlDatabase::database(polaczenie_, false).isOpen();
    if (!otwarta && !QFileInfo::exists(plik_))
        return std::nullopt;
    if (!otwarta)
        if (const std::optional<QSqlError> blad = Otworz()) {
            bladOdczytu_ = blad->text();
            return std::nullopt;
        }
    QSqlQuery q(QSqlDatabase::database(polaczenie_, false));
    q.setForwardOnly(true);
    if (!q.prepare(QStringLiteral("SELECT dzien, grosze FROM zmiany WHERE klucz = ? ORDER BY dzien"))) {
        bladOdczytu_ = q.lastError().text();
        return std::nullopt;
    }
    return q;
}

std::vector<ZmianaCeny> DziennikCen::Zmiany(const QString& klucz)
{
    std::optional<QSqlQuery> q = ZapytanieZmian();
    if (!q)
        return {};
    std::optional<QSqlError> blad;
    std::vector<ZmianaCeny> zmiany = CzytajZmiany(*q, klucz, blad);
    if (blad)
        bladOdczytu_ = blad->text();
    return zmiany;
}

QHash<QString, Obnizka> DziennikCen::Obnizki(std::span<const QString> klucze)
{
    QHash<QString, Obnizka> obnizki;
    std::optional<QSqlQuery> q = ZapytanieZmian();
    if (!q)
        return obnizki;
    // One prepared query for all the keys of a print job.
    std::optional<QSqlError> blad;
    for (const QString& klucz : klucze)
        if (!obnizki.contains(klucz))
            if (const std::optional<Obnizka> o = ObliczObnizke(CzytajZmiany(*q, klucz, blad)))
                obnizki.insert(klucz, *o);
    if (blad)
        bladOdczytu_ = blad->text();
    return obnizki;
}
