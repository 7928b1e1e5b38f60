#include "shopdb/PolaczenieSklepu.h"

#include "shopdb/SterownikBazy.h"

#include <QSqlError>

PolaczenieSklepu::PolaczenieSklepu()
    : nazwa_(QStringLiteral("markolin-sklep-%1").arg(reinterpret_cast<quintptr>(this), 0, 16))
{
}

PolaczenieSklepu::~PolaczenieSklepu()
{
    if (!QSqlDatabase::contains(nazwa_))
        return;
    QSqlDatabase::database(nazwa_, false).close();
    QSqlDatabase::removeDatabase(nazwa_);
}

bool PolaczenieSklepu::Otworz(const TCiagPolaczenia& ciag, const QString& haslo, const KatalogProgramu& katalog)
{
    const PrzelozenieCiagu przelozenie = PrzelozCiag(ciag, katalog);
    if (!przelozenie.ustawienia) {
        blad_ = przelozenie.blad;
        return false;
    }
    const UstawieniaSterownika& u = *przelozenie.ustawienia;
    if (!QSqlDatabase::isDriverAvailable(u.sterownik)) {
        blad_ = QStringLiteral("Brak sterownika bazy danych %1 (Qt Sql).").arg(u.sterownik);
        return false;
    }
    if (QSqlDatabase::contains(nazwa_)) {
        QSqlDatabase::database(nazwa_, false).close();
        QSqlDatabase::removeDatabase(nazwa_);
    }
    QSqlDatabase baza = QSqlDatabase::addDatabase(u.sterownik, nazwa_);
    baza.setDatabaseName(u.nazwaBazy);
    baza.setUserName(u.uzytkownik);
    baza.setPassword(u.rodzaj == RodzajBazy::SQLite || haslo.isEmpty() ? QString() : WartoscOdbc(haslo));
    baza.setConnectOptions(u.opcje);
    if (!baza.open()) {
        blad_ = baza.lastError().text();
        // The client keeps nothing of the password once the attempt is over.
        baza.setPassword(QString());
        return false;
    }
    baza.setPassword(QString());
    blad_.clear();
    return true;
}
