/*
 * Parses a connection string once. The constructor empties every password to get the kept text,
 * holds the first password apart, and reads each key from the emptied text into a field per
 * database kind. The free functions build strings from the connection page's fields, remove or
 * insert the password, and make the password's name in the store.
 */
#include "shopdb/CiagPolaczenia.h"

#include <QByteArray>

namespace {

const QString KluczDostawcy = QStringLiteral("Provider=");
const QString KluczUzytkownika = QStringLiteral("User ID=");
const QString KluczHasla = QStringLiteral("Password=");
const QString KluczBazy = QStringLiteral("Initial Catalog=");
const QString KluczZrodla = QStringLiteral("Data Source=");
const QString KluczSterownika = QStringLiteral("Driver=");
const QString KluczTrybu = QStringLiteral("Mode=");

// Only the first occurrence counts. A key with no ";" after it takes the rest of the text, so
// "User ID=sa;Password=" gives "sa" for "User ID=".
QString WartoscKlucza(const QString& ciag, const QString& klucz)
{
    const qsizetype poczatek = ciag.indexOf(klucz, 0, Qt::CaseSensitive);
    if (poczatek < 0)
        return {};
    const qsizetype wartosc = poczatek + klucz.size();
    const qsizetype koniec = ciag.indexOf(u';', wartosc);
    return ciag.mid(wartosc, koniec < 0 ? -1 : koniec - wartosc);
}

// Only the part before the first dot is compared, trimmed and upper-cased. So "sqlncli11.1"
// becomes "SQLNCLI11", which is SQL Server, and "SQLite" becomes "SQLITE".
std::optional<RodzajBazy> RodzajDostawcy(const QString& dostawca)
{
    // "SQLOLEDB.1" and "SQLOLEDB" are one provider; the version suffix does not matter.
    const QString nazwa = dostawca.section(u'.', 0, 0).trimmed().toUpper();
    if (nazwa == u"SQLOLEDB" || nazwa.startsWith(u"SQLNCLI") || nazwa.startsWith(u"MSOLEDBSQL"))
        return RodzajBazy::SqlServer;
    if (nazwa == u"MSDASQL")
        return RodzajBazy::Odbc;
    if (nazwa == u"SQLITE")
        return RodzajBazy::SQLite;
    return std::nullopt;
}

// " {Abc} " gives "Abc". A brace on only one side is left in place.
QString BezNawiasow(QString sterownik)
{
    sterownik = sterownik.trimmed();
    if (sterownik.startsWith(u'{') && sterownik.endsWith(u'}'))
        sterownik = sterownik.mid(1, sterownik.size() - 2);
    return sterownik;
}

} // namespace

// haslo_ is read from the original text and tekst_ from the emptied one; members are set in
// declaration order, tekst_ first.
TCiagPolaczenia::TCiagPolaczenia(const QString& ciag)
    : tekst_(BezHasla(ciag)), haslo_(WartoscKlucza(ciag, KluczHasla))
{
    dostawca_ = WartoscKlucza(tekst_, KluczDostawcy);
    rodzaj_ = RodzajDostawcy(dostawca_);
    zrodloDanych_ = WartoscKlucza(tekst_, KluczZrodla);
    // An unknown provider fills none of the three kind fields, but ZrodloDanych still holds the
    // value.
    if (rodzaj_) {
        switch (*rodzaj_) {
        case RodzajBazy::SqlServer: serwer_ = zrodloDanych_; break;
        case RodzajBazy::Odbc: zrodloOdbc_ = zrodloDanych_; break;
        case RodzajBazy::SQLite: plikBazy_ = zrodloDanych_.trimmed(); break;
        }
    }
    baza_ = WartoscKlucza(tekst_, KluczBazy);
    uzytkownik_ = WartoscKlucza(tekst_, KluczUzytkownika);
    sterownik_ = BezNawiasow(WartoscKlucza(tekst_, KluczSterownika));
    // "Mode= read " counts as read-only; "ReadWrite" does not.
    tylkoDoOdczytu_ = WartoscKlucza(tekst_, KluczTrybu).trimmed().compare(u"Read", Qt::CaseInsensitive) == 0;
}

TCiagPolaczenia TCiagPolaczenia::BezHaslaZCiagu() const
{
    TCiagPolaczenia wynik = *this;
    wynik.haslo_.clear();
    return wynik;
}

char* toString(const TCiagPolaczenia& ciag)
{
    // QTest frees the copy that qstrdup allocates.
    return qstrdup(ciag.Tekst().toUtf8().constData());
}

PolaPolaczenia CzytajPola(const TCiagPolaczenia& ciag)
{
    return {.uzytkownik = ciag.Uzytkownik(),
            .haslo = ciag.HasloZCiagu(),
            .baza = ciag.Baza(),
            .serwer = ciag.ZrodloDanych()};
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
    // The next search starts at the emptied key's ";", so every occurrence is emptied. For
    // example, "A=1;Password=x;B=2" becomes "A=1;Password=;B=2".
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
    // All passwords are emptied first, so only the first key gets `haslo`. "A=1" becomes
    // "A=1;Password=pw", and "" becomes "Password=pw".
    QString wynik = BezHasla(ciag);
    const qsizetype klucz = wynik.indexOf(KluczHasla, 0, Qt::CaseSensitive);
    if (klucz >= 0)
        return wynik.insert(klucz + KluczHasla.size(), haslo);
    if (!wynik.isEmpty() && !wynik.endsWith(u';'))
        wynik += u';';
    return wynik + KluczHasla + haslo;
}

QString NazwaHasla(const QString& katalogProgramu, const TCiagPolaczenia& ciag)
{
    // Readable in the store's own viewer: "dir_baza|/opt/markolin|SQLOLEDB.1|serwer|sa".
    const QChar sep(u'|');
    // The provider is upper-cased, so "sqloledb.1" and "SQLOLEDB.1" share one name. The data
    // source and the user are used as written.
    return QStringLiteral("dir_baza") + sep + katalogProgramu + sep + ciag.Dostawca().toUpper() + sep
           + ciag.ZrodloDanych() + sep + ciag.Uzytkownik();
}
