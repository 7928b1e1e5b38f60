#include "shopdb/SterownikBazy.h"

#include "core/KatalogProgramu.h"
#include "shopdb/CiagPolaczenia.h"

namespace {

// Seconds an ODBC login may take: an unreachable server ends with its message, not a hang.
const QString OpcjeOdbc = QStringLiteral("SQL_ATTR_LOGIN_TIMEOUT=15");

#ifdef Q_OS_WIN
const QString SterownikSqlServer = QStringLiteral("SQL Server");
#else
const QString SterownikSqlServer = QStringLiteral("FreeTDS");
#endif

std::optional<RodzajBazy> Rodzaj(const QString& dostawca)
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

QString Opcje(const QString& ciag)
{
    QString opcje = OpcjeOdbc;
    if (WartoscKlucza(ciag, KluczTrybu).trimmed().compare(u"Read", Qt::CaseInsensitive) == 0)
        opcje += QStringLiteral(";SQL_ATTR_ACCESS_MODE=SQL_MODE_READ_ONLY");
    return opcje;
}

// FreeTDS takes the port as a key of its own and knows no "(local)" or "tcp:" prefix.
QString SerwerFreeTds(QString serwer)
{
    serwer = serwer.trimmed();
    if (serwer.startsWith(u"tcp:", Qt::CaseInsensitive))
        serwer.remove(0, 4);
    QString port;
    if (const qsizetype przecinek = serwer.lastIndexOf(u','); przecinek >= 0) {
        port = serwer.mid(przecinek + 1).trimmed();
        serwer = serwer.left(przecinek).trimmed();
    }
    // "." and "(local)" are this computer, also before a named instance ("(local)\\INSERTGT").
    const QString host = serwer.section(u'\\', 0, 0);
    if (host == u"." || host.compare(u"(local)", Qt::CaseInsensitive) == 0)
        serwer = QStringLiteral("127.0.0.1") + serwer.mid(host.size());
    QString wynik = QStringLiteral("SERVER=") + WartoscOdbc(serwer);
    if (!port.isEmpty())
        wynik += QStringLiteral(";PORT=") + WartoscOdbc(port);
    return wynik;
}

UstawieniaSterownika SqlServer(const QString& ciag)
{
    QString sterownik = WartoscKlucza(ciag, KluczSterownika).trimmed();
    if (sterownik.startsWith(u'{') && sterownik.endsWith(u'}'))
        sterownik = sterownik.mid(1, sterownik.size() - 2);
    if (sterownik.isEmpty())
        sterownik = SterownikSqlServer;
    const QString serwer = WartoscKlucza(ciag, KluczSerwera);
    // Driver names hold blanks ("SQL Server"): always in braces.
    QString nazwa = QStringLiteral("DRIVER={") + QString(sterownik).replace(u'}', QStringLiteral("}}"))
                    + QStringLiteral("};");
    nazwa += sterownik.contains(QStringLiteral("FreeTDS"), Qt::CaseInsensitive)
                 ? SerwerFreeTds(serwer)
                 : QStringLiteral("SERVER=") + WartoscOdbc(serwer);
    if (const QString baza = WartoscKlucza(ciag, KluczBazy); !baza.isEmpty())
        nazwa += QStringLiteral(";DATABASE=") + WartoscOdbc(baza);
    return {.rodzaj = RodzajBazy::SqlServer,
            .sterownik = QStringLiteral("QODBC"),
            .nazwaBazy = nazwa,
            .uzytkownik = WartoscOdbc(WartoscKlucza(ciag, KluczUzytkownika)),
            .opcje = Opcje(ciag)};
}

UstawieniaSterownika Odbc(const QString& ciag)
{
    // Qt puts "DSN=" before a name that holds no "DRIVER=" or "SERVER=", and appends the user
    // and the password itself.
    QString nazwa = WartoscOdbc(WartoscKlucza(ciag, KluczSerwera));
    if (const QString baza = WartoscKlucza(ciag, KluczBazy); !baza.isEmpty())
        nazwa += QStringLiteral(";DATABASE=") + WartoscOdbc(baza);
    return {.rodzaj = RodzajBazy::Odbc,
            .sterownik = QStringLiteral("QODBC"),
            .nazwaBazy = nazwa,
            .uzytkownik = WartoscOdbc(WartoscKlucza(ciag, KluczUzytkownika)),
            .opcje = Opcje(ciag)};
}

} // namespace

QString WartoscOdbc(const QString& wartosc)
{
    const bool wymaga = wartosc.contains(u';') || wartosc.contains(u'{') || wartosc.contains(u'}')
                        || (!wartosc.isEmpty() && (wartosc.front().isSpace() || wartosc.back().isSpace()));
    if (!wymaga)
        return wartosc;
    QString wynik = wartosc;
    wynik.replace(u'}', QStringLiteral("}}"));
    return u'{' + wynik + u'}';
}

PrzelozenieCiagu PrzelozCiag(const QString& ciag, const KatalogProgramu& katalog)
{
    if (ciag.trimmed().isEmpty())
        return {std::nullopt, QStringLiteral("Nie skonfigurowano połączenia z bazą danych (plik dir_baza.cfg).")};
    const QString dostawca = WartoscKlucza(ciag, KluczDostawcy);
    const std::optional<RodzajBazy> rodzaj = Rodzaj(dostawca);
    if (!rodzaj)
        return {std::nullopt,
                QStringLiteral("Nieobsługiwany dostawca bazy danych \"%1\" w ciągu połączenia.").arg(dostawca)};
    switch (*rodzaj) {
    case RodzajBazy::SqlServer: return {SqlServer(ciag), {}};
    case RodzajBazy::Odbc: return {Odbc(ciag), {}};
    case RodzajBazy::SQLite: break;
    }
    const QString plik = WartoscKlucza(ciag, KluczSerwera).trimmed();
    if (plik.isEmpty())
        return {std::nullopt, QStringLiteral("Ciąg połączenia SQLite nie podaje pliku bazy (Data Source=).")};
    return {UstawieniaSterownika{.rodzaj = RodzajBazy::SQLite,
                                 .sterownik = QStringLiteral("QSQLITE"),
                                 .nazwaBazy = katalog.Plik(plik),
                                 .uzytkownik = {},
                                 .opcje = QStringLiteral("QSQLITE_OPEN_READONLY;QSQLITE_BUSY_TIMEOUT=5000")},
            {}};
}
