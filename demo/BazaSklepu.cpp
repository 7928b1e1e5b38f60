#include "BazaSklepu.h"

#include "GeneratorSklepu.h"

#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QVariant>

namespace {

const char* const Tabele[] = {
    "CREATE TABLE grupy (id INTEGER PRIMARY KEY, nazwa VARCHAR(40) NOT NULL)",
    "CREATE TABLE towary (id INTEGER PRIMARY KEY, kod VARCHAR(40) NOT NULL, nazwa VARCHAR(200) NOT NULL, "
    "ean VARCHAR(40), id_grupy INTEGER REFERENCES grupy(id), jm VARCHAR(10), gramatura NUMERIC(12,4), "
    "jm_calosci VARCHAR(60), cena_detal NUMERIC(12,4), cena_hurt NUMERIC(12,4), cena_promo NUMERIC(12,4), "
    "stan NUMERIC(14,3), opis1 VARCHAR(120), opis2 VARCHAR(120))",
    "CREATE INDEX towary_nazwa ON towary (nazwa)",
    "CREATE INDEX towary_kod ON towary (kod)",
    "CREATE INDEX towary_ean ON towary (ean)",
    "CREATE TABLE dostawcy (id INTEGER PRIMARY KEY, nazwa VARCHAR(120) NOT NULL)",
    "CREATE TABLE dokumenty (id INTEGER PRIMARY KEY, numer VARCHAR(30), data DATE, "
    "id_dostawcy INTEGER REFERENCES dostawcy(id), wartosc NUMERIC(14,2))",
    "CREATE TABLE pozycje_dokumentu (id_dokumentu INTEGER REFERENCES dokumenty(id), "
    "id_towaru INTEGER REFERENCES towary(id), ilosc NUMERIC(14,3))",
    "CREATE INDEX pozycje_dokumentu_dok ON pozycje_dokumentu (id_dokumentu)",
};

bool Wykonaj(QSqlQuery& q, QString& blad)
{
    if (q.exec())
        return true;
    blad = q.lastError().text();
    return false;
}

bool ZapiszGrupyIDostawcow(QSqlDatabase& baza, const DaneSklepu& d, QString& blad)
{
    QSqlQuery grupa(baza);
    grupa.prepare(QStringLiteral("INSERT INTO grupy (id, nazwa) VALUES (?, ?)"));
    for (int i = 0; i < d.grupy.size(); ++i) {
        grupa.bindValue(0, i + 1);
        grupa.bindValue(1, d.grupy[i]);
        if (!Wykonaj(grupa, blad))
            return false;
    }
    QSqlQuery dostawca(baza);
    dostawca.prepare(QStringLiteral("INSERT INTO dostawcy (id, nazwa) VALUES (?, ?)"));
    for (int i = 0; i < d.dostawcy.size(); ++i) {
        dostawca.bindValue(0, i + 1);
        dostawca.bindValue(1, d.dostawcy[i]);
        if (!Wykonaj(dostawca, blad))
            return false;
    }
    return true;
}

bool ZapiszTowary(QSqlDatabase& baza, const DaneSklepu& d, QString& blad)
{
    QSqlQuery q(baza);
    q.prepare(QStringLiteral("INSERT INTO towary (id, kod, nazwa, ean, id_grupy, jm, gramatura, jm_calosci, cena_detal, "
                             "cena_hurt, cena_promo, stan, opis1, opis2) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)"));
    for (const TowarSklepu& t : d.towary) {
        const QVariantList wartosci = {t.id,        t.kod,       t.nazwa,     t.ean,      t.idGrupy,
                                       t.jednostka, t.gramatura, t.jednostkaCalosci, t.cenaDetal, t.cenaHurt,
                                       t.cenaPromo, t.stan,      t.opis1,     t.opis2};
        for (int i = 0; i < wartosci.size(); ++i)
            q.bindValue(i, wartosci[i]);
        if (!Wykonaj(q, blad))
            return false;
    }
    return true;
}

bool ZapiszDokumenty(QSqlDatabase& baza, const DaneSklepu& d, QString& blad)
{
    QSqlQuery dokument(baza);
    dokument.prepare(
        QStringLiteral("INSERT INTO dokumenty (id, numer, data, id_dostawcy, wartosc) VALUES (?, ?, ?, ?, ?)"));
    QSqlQuery pozycja(baza);
    pozycja.prepare(QStringLiteral("INSERT INTO pozycje_dokumentu (id_dokumentu, id_towaru, ilosc) VALUES (?, ?, ?)"));
    for (const DokumentSklepu& dok : d.dokumenty) {
        dokument.bindValue(0, dok.id);
        dokument.bindValue(1, dok.numer);
        dokument.bindValue(2, dok.data);
        dokument.bindValue(3, dok.idDostawcy);
        dokument.bindValue(4, dok.wartosc);
        if (!Wykonaj(dokument, blad))
            return false;
        for (const PozycjaDokumentu& p : dok.pozycje) {
            pozycja.bindValue(0, dok.id);
            pozycja.bindValue(1, p.idTowaru);
            pozycja.bindValue(2, p.ilosc);
            if (!Wykonaj(pozycja, blad))
                return false;
        }
    }
    return true;
}

} // namespace

bool UtworzTabeleSklepu(QSqlDatabase& baza, QString& blad)
{
    QSqlQuery q(baza);
    for (const char* sql : Tabele) {
        if (!q.exec(QString::fromLatin1(sql))) {
            blad = q.lastError().text();
            return false;
        }
    }
    return true;
}

bool ZapiszDaneSklepu(QSqlDatabase& baza, const DaneSklepu& dane, QString& blad)
{
    if (!baza.transaction()) {
        blad = baza.lastError().text();
        return false;
    }
    if (ZapiszGrupyIDostawcow(baza, dane, blad) && ZapiszTowary(baza, dane, blad)
        && ZapiszDokumenty(baza, dane, blad)) {
        if (baza.commit())
            return true;
        blad = baza.lastError().text();
    }
    baza.rollback();
    return false;
}
