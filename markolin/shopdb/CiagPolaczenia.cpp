#include "shopdb/CiagPolaczenia.h"

QString WartoscKlucza(const QString& ciag, const QString& klucz)
{
    const qsizetype poczatek = ciag.indexOf(klucz, 0, Qt::CaseSensitive);
    if (poczatek < 0)
        return {};
    const qsizetype wartosc = poczatek + klucz.size();
    const qsizetype koniec = ciag.indexOf(u';', wartosc);
    return ciag.mid(wartosc, koniec < 0 ? -1 : koniec - wartosc);
}

PolaPolaczenia CzytajPola(const QString& ciag)
{
    return {.uzytkownik = WartoscKlucza(ciag, KluczUzytkownika),
            .haslo = WartoscKlucza(ciag, KluczHasla),
            .baza = WartoscKlucza(ciag, KluczBazy),
            .serwer = WartoscKlucza(ciag, KluczSerwera)};
}

QString GenerujCiagInicjujacy(const PolaPolaczenia& pola)
{
    return QStringLiteral("Provider=SQLOLEDB.1;Persist Security Info=False;User ID=") + pola.uzytkownik
           + QStringLiteral(";Password=;Initial Catalog=") + pola.baza + QStringLiteral(";Data Source=") + pola.serwer;
}

QString CiagListyBaz(const PolaPolaczenia& pola)
{
    return QStringLiteral("Provider=SQLOLEDB.1;Persist Security Info=False;User ID=") + pola.uzytkownik
           + QStringLiteral(";Password=;Data Source=") + pola.serwer;
}

QString BezHasla(const QString& ciag)
{
    QString wynik = ciag;
    qsizetype od = 0;
    while ((od = wynik.indexOf(KluczHasla, od, Qt::CaseSensitive)) >= 0) {
        od += KluczHasla.size();
        const qsizetype koniec = wynik.indexOf(u';', od);
        wynik.remove(od, (koniec < 0 ? wynik.size() : koniec) - od);
    }
    return wynik;
}

bool HasloMiesciSieWCiagu(const QString& haslo)
{
    return !haslo.contains(u';') && !haslo.contains(u'\r') && !haslo.contains(u'\n');
}

QString ZHaslem(const QString& ciag, const QString& haslo)
{
    QString wynik = BezHasla(ciag);
    const qsizetype klucz = wynik.indexOf(KluczHasla, 0, Qt::CaseSensitive);
    if (klucz >= 0)
        return wynik.insert(klucz + KluczHasla.size(), haslo);
    if (!wynik.isEmpty() && !wynik.endsWith(u';'))
        wynik += u';';
    return wynik + KluczHasla + haslo;
}

QString NazwaHasla(const QString& katalogProgramu, const QString& ciag)
{
    // Readable in the store's own viewer: "dir_baza|/opt/markolin|SQLOLEDB.1|serwer|sa".
    const QChar sep(u'|');
    return QStringLiteral("dir_baza") + sep + katalogProgramu + sep + WartoscKlucza(ciag, KluczDostawcy).toUpper() + sep
           + WartoscKlucza(ciag, KluczSerwera) + sep + WartoscKlucza(ciag, KluczUzytkownika);
}
