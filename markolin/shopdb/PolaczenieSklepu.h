#pragma once

#include <QSqlDatabase>
#include <QString>

class KatalogProgramu;
class TCiagPolaczenia;

// One open connection to the shop database, closed and removed from Qt Sql when it goes. Every
// operation that reads the shop database opens its own and reads what it needs at once, so a
// server that went away between two operations costs nothing.
class PolaczenieSklepu {
public:
    PolaczenieSklepu();
    ~PolaczenieSklepu();
    PolaczenieSklepu(const PolaczenieSklepu&) = delete;
    PolaczenieSklepu& operator=(const PolaczenieSklepu&) = delete;

    // Opens the database of `ciag` (CiagPolaczenia) with `haslo`, which travels only to the
    // client library. False with the database client's message in Blad().
    [[nodiscard]] bool Otworz(const TCiagPolaczenia& ciag, const QString& haslo, const KatalogProgramu& katalog);

    [[nodiscard]] QSqlDatabase Baza() const { return QSqlDatabase::database(nazwa_, false); }
    [[nodiscard]] const QString& Blad() const { return blad_; }

private:
    QString nazwa_;
    QString blad_;
};
