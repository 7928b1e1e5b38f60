/*
 * Builds a throwaway shop database for a test and a program directory wired to it. The constructor
 * copies the template SQL set into "sql", sets the program's connection string, and for PostgreSQL
 * stores the server password under the key NazwaHasla gives for that directory and string. It then
 * opens its own writable connection, drops any shop tables left on PostgreSQL and creates them
 * anew; Gotowy reports whether all of this worked, and Blad gives the last error. The insertion
 * helpers share the id counters and maps below, so Wstaw must run before WstawDokument names its
 * product codes.
 */
#pragma once

// A shop database made by a test, in SQLite or in the private PostgreSQL server, with a program
// directory around it: the template set of that database in "sql", the connection string the
// program uses, and the password in an in-memory secret store.

#include "BazaSklepu.h"
#include "PostgresTestowy.h"
#include "ProgramTestowy.h"
#include "shopdb/CiagPolaczenia.h"
#include "shopdb/SejfWPamieci.h"
#include "shopdb/SterownikBazy.h"

#include <QDir>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QVariant>

#include <map>

enum class RodzajSerwera { SQLite, PostgreSQL };

// Filled positionally by braced lists: {"1", "Mleko 2%", "5900000000017", "NABIAŁ", 2.99} sets kod
// through cena1, and every later field keeps its default.
struct TowarTestowy {
    QString kod{};
    QString nazwa{};
    QString ean{};
    QString grupa{};
    double cena1 = 0;
    double cena2 = 0;
    double cena3 = 0;
    double gramatura = 0;
    QString jm = QStringLiteral("szt.");
    QString jmCalosci = QStringLiteral("kg");
    double stan = 0;
    QString opis1{};
    QString opis2{};
};

class SklepTestowy {
public:
    // `pg` must be running for RodzajSerwera::PostgreSQL; its tables are made anew.
    SklepTestowy(RodzajSerwera rodzaj, PostgresTestowy* pg) : rodzaj_(rodzaj), pg_(pg)
    {
        // The store is moved into the program, which owns it; sejf_ keeps a raw pointer so tests
        // can add passwords later, valid only while the program keeps that store.
        auto sejf = std::make_unique<SejfWPamieci>();
        sejf_ = sejf.get();
        program().HasloPolaczenia.UstawSejf(std::move(sejf));
        // The templates land in the directory first, so ZapiszSzablon can overwrite one of them
        // later.
        ZainstalujZestaw();
        if (rodzaj_ == RodzajSerwera::SQLite) {
            program().CiagPolaczenia = QStringLiteral("Provider=SQLite;Data Source=Sklep.db");
        } else {
            program().CiagPolaczenia = pg_->CiagPolaczenia();
            // The key is built from the connection string, so this must follow the assignment just
            // above.
            sejf_->hasla.insert(NazwaHasla(t.katalog.path(), program().CiagPolaczenia), pg_->Haslo());
        }
        // Short-circuits: if opening fails, blad_ already holds the open error. SQLite runs a
        // harmless query only to keep the same chain.
        gotowy_ = Otworz() && Zapytanie(rodzaj_ == RodzajSerwera::PostgreSQL
                                            ? QStringLiteral("DROP TABLE IF EXISTS pozycje_dokumentu, dokumenty, "
                                                             "dostawcy, towary, grupy CASCADE")
                                            : QStringLiteral("SELECT 1"))
                  && UtworzTabeleSklepu(baza_, blad_);
    }
    // The handle is released before removeDatabase, since Qt warns about removing a connection
    // that a QSqlDatabase object still refers to.
    ~SklepTestowy()
    {
        const QString nazwa = baza_.connectionName();
        baza_.close();
        baza_ = QSqlDatabase();
        QSqlDatabase::removeDatabase(nazwa);
    }

    [[nodiscard]] bool Gotowy() const { return gotowy_; }
    [[nodiscard]] const QString& Blad() const { return blad_; }
    TProgram& program() { return *t.program; }
    [[nodiscard]] MagazynyImportu Import() { return t.program->DoImportu(); }

    // Stops at the first failing row and returns false with blad_ set; rows already inserted stay.
    bool Wstaw(const QList<TowarTestowy>& towary)
    {
        QSqlQuery q(baza_);
        q.prepare(QStringLiteral("INSERT INTO towary (id, kod, nazwa, ean, id_grupy, jm, gramatura, jm_calosci, "
                                 "cena_detal, cena_hurt, cena_promo, stan, opis1, opis2) "
                                 "VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)"));
        for (const TowarTestowy& t : towary) {
            // An empty group name stores NULL; otherwise IdGrupy numbers groups in first-seen
            // order, so in Sklep NABIAŁ is 1, PIECZYWO 2 and SYPKIE 3.
            const QVariant grupa = t.grupa.isEmpty() ? QVariant() : QVariant(IdGrupy(t.grupa));
            // The pre-increment gives products ids 1, 2, 3… in call order across all Wstaw calls;
            // a default-constructed (null) ean binds NULL, while an empty non-null one binds an
            // empty string.
            const QVariantList wartosci = {++ostatniTowar_, t.kod,       t.nazwa,     t.ean.isNull() ? QVariant() : t.ean,
                                           grupa,           t.jm,        t.gramatura, t.jmCalosci,
                                           t.cena1,         t.cena2,     t.cena3,     t.stan,
                                           t.opis1,         t.opis2};
            for (int i = 0; i < wartosci.size(); ++i)
                q.bindValue(i, wartosci[i]);
            if (!q.exec())
                return Niepowodzenie(q);
            // A repeated code overwrites the earlier mapping, so later documents use the newest
            // id.
            idTowaru_[t.kod] = ostatniTowar_;
        }
        return true;
    }

    // A goods receipt with the quantities of products given by code.
    bool WstawDokument(int id, const QDate& data, const QString& dostawca, const QList<QPair<QString, double>>& pozycje)
    {
        QSqlQuery q(baza_);
        // The supplier row takes the document's id, so each document gets its own supplier and an
        // id used twice fails here.
        q.prepare(QStringLiteral("INSERT INTO dostawcy (id, nazwa) VALUES (?, ?)"));
        q.bindValue(0, id);
        q.bindValue(1, dostawca);
        if (!q.exec())
            return Niepowodzenie(q);
        q.prepare(QStringLiteral("INSERT INTO dokumenty (id, numer, data, id_dostawcy, wartosc) VALUES (?, ?, ?, ?, 0)"));
        q.bindValue(0, id);
        // Document 17 gets the number "PZ 17"; its value is always stored as 0.
        q.bindValue(1, QStringLiteral("PZ %1").arg(id));
        q.bindValue(2, data);
        q.bindValue(3, id);
        if (!q.exec())
            return Niepowodzenie(q);
        q.prepare(QStringLiteral("INSERT INTO pozycje_dokumentu (id_dokumentu, id_towaru, ilosc) VALUES (?, ?, ?)"));
        for (const auto& [kod, ilosc] : pozycje) {
            q.bindValue(0, id);
            // at() throws std::out_of_range for a code that Wstaw has not inserted.
            q.bindValue(1, idTowaru_.at(kod));
            q.bindValue(2, ilosc);
            if (!q.exec())
                return Niepowodzenie(q);
        }
        return true;
    }

    // `n` products "K1".."Kn" named "Towar 1".., made by the database itself.
    bool WstawWiele(int n)
    {
        // Rows take i itself as the id, so n = 3 gives ids 1..3 with codes K1..K3; ostatniTowar_
        // and idTowaru_ are not updated, and the group is left unset.
        const QString kolumny = QStringLiteral("INSERT INTO towary (id, kod, nazwa, ean, jm, gramatura, jm_calosci, "
                                               "cena_detal, cena_hurt, cena_promo, stan) ");
        const QString wartosci = QStringLiteral("SELECT i, 'K' || i, 'Towar ' || i, '', 'szt.', 0, 'kg', 1.99, 1.5, 1.8, 1 ");
        const QString sql = rodzaj_ == RodzajSerwera::SQLite
                                ? QStringLiteral("WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i "
                                                 "< %1) ")
                                          .arg(n)
                                      + kolumny + wartosci + QStringLiteral("FROM n")
                                : kolumny + wartosci + QStringLiteral("FROM generate_series(1, %1) AS g(i)").arg(n);
        return Zapytanie(sql);
    }

    bool Zapytanie(const QString& sql)
    {
        QSqlQuery q(baza_);
        if (!q.exec(sql))
            return Niepowodzenie(q);
        return true;
    }

    // The number of rows in a table, -1 when it cannot be counted (it is gone).
    [[nodiscard]] int Policz(const QString& tabela)
    {
        QSqlQuery q(baza_);
        // The table name is appended as it is; a missing table or an empty result both give -1.
        if (!q.exec(QStringLiteral("SELECT COUNT(*) FROM ") + tabela) || !q.next())
            return -1;
        return q.value(0).toInt();
    }

    // A template of the installed set replaced by `tekst`.
    void ZapiszSzablon(const QString& plik, const QByteArray& tekst) { t.Zapisz(QStringLiteral("sql/") + plik, tekst); }

    [[nodiscard]] RodzajSerwera Rodzaj() const { return rodzaj_; }

    ProgramTestowy t;
    SejfWPamieci* sejf_ = nullptr;

private:
    void ZainstalujZestaw()
    {
        const QString zrodlo = rodzaj_ == RodzajSerwera::SQLite ? QStringLiteral(MARKOLIN_ZESTAW_SQLITE)
                                                                : QStringLiteral(MARKOLIN_ZESTAW_POSTGRESQL);
        QDir().mkpath(t.Sciezka(QStringLiteral("sql")));
        for (const QString& plik : QDir(zrodlo).entryList(QDir::Files))
            QFile::copy(zrodlo + u'/' + plik, t.Sciezka(QStringLiteral("sql/") + plik));
    }

    // The test's own connection, which may write.
    bool Otworz()
    {
        // The object's address in hex makes the Qt connection name distinct for every SklepTestowy
        // alive at once.
        const QString nazwa = QStringLiteral("sklep-testowy-%1").arg(reinterpret_cast<quintptr>(this), 0, 16);
        if (rodzaj_ == RodzajSerwera::SQLite) {
            baza_ = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), nazwa);
            baza_.setDatabaseName(t.Sciezka(QStringLiteral("Sklep.db")));
        } else {
            baza_ = QSqlDatabase::addDatabase(QStringLiteral("QODBC"), nazwa);
            baza_.setDatabaseName(pg_->Dsn());
            baza_.setUserName(pg_->Uzytkownik());
            baza_.setPassword(WartoscOdbc(pg_->Haslo()));
        }
        if (baza_.open())
            return true;
        blad_ = baza_.lastError().text();
        return false;
    }

    // Ids come from the count of groups already seen plus one; if the insert fails, blad_ is set
    // but the id is still cached and returned.
    int IdGrupy(const QString& nazwa)
    {
        if (const auto i = idGrup_.find(nazwa); i != idGrup_.end())
            return i->second;
        const int id = int(idGrup_.size()) + 1;
        QSqlQuery q(baza_);
        q.prepare(QStringLiteral("INSERT INTO grupy (id, nazwa) VALUES (?, ?)"));
        q.bindValue(0, id);
        q.bindValue(1, nazwa);
        if (!q.exec())
            Niepowodzenie(q);
        idGrup_[nazwa] = id;
        return id;
    }

    // Always returns false, so callers can write return Niepowodzenie(q); the message reads
    // "<database error> <- <query text>".
    bool Niepowodzenie(const QSqlQuery& q)
    {
        blad_ = q.lastError().text() + QStringLiteral(" <- ") + q.lastQuery();
        return false;
    }

    RodzajSerwera rodzaj_;
    PostgresTestowy* pg_;
    QSqlDatabase baza_;
    bool gotowy_ = false;
    QString blad_;
    // The last product id Wstaw handed out; 0 before any insert.
    int ostatniTowar_ = 0;
    std::map<QString, int> idGrup_;
    std::map<QString, int> idTowaru_;
};
