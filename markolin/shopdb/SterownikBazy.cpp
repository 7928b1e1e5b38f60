#include "shopdb/SterownikBazy.h"

#include "core/KatalogProgramu.h"

namespace {

// Seconds an ODBC login may take: an unreachable server ends with its message, not a hang.
const QString OpcjeOdbc = QStringLiteral("SQL_ATTR_LOGIN_TIMEOUT=15");

#ifdef Q_OS_WIN
const QString SterownikSqlServer = QStringLiteral("SQL Server");
#else
const QString SterownikSqlServer = QStringLiteral("FreeTDS");
#endif

QString Opcje(const TCiagPolaczenia& ciag)
{
    QString opcje = OpcjeOdbc;
    if (ciag.TylkoDoOdczytu())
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

UstawieniaSterownika SqlServer(const TCiagPolaczenia& ciag)
{
    const QString sterownik = ciag.Sterownik().isEmpty() ? SterownikSqlServer : ciag.Sterownik();
    // Driver names hold blanks ("SQL Server"): always in braces.
    QString nazwa = QStringLiteral("DRIVER={") + QString(sterownik).replace(u'}', QStringLiteral("}}"))
                    + QStringLiteral("};");
    nazwa += sterownik.contains(QStringLiteral("FreeTDS"), Qt::CaseInsensitive)
                 ? SerwerFreeTds(ciag.Serwer())
                 : QStringLiteral("SERVER=") + WartoscOdbc(ciag.Serwer());
    if (!ciag.Baza().isEmpty())
        nazwa += QStringLiteral(";DATABASE=") + WartoscOdbc(ciag.Baza());
    return {.rodzaj = RodzajBazy::SqlServer,
            .sterownik = QStringLiteral("QODBC"),
            .nazwaBazy = nazwa,
            .uzytkownik = WartoscOdbc(ciag.Uzytkownik()),
            .opcje = Opcje(ciag)};
}

UstawieniaSterownika Odbc(const TCiagPolaczenia& ciag)
{
    // Qt puts "DSN=" before a name that holds no "DRIVER=" or "SERVER=", and appends the user
    // and the password itself.
    QString nazwa = WartoscOdbc(ciag.ZrodloOdbc());
    if (!ciag.Baza().isEmpty())
        nazwa += QStringLiteral(";DATABASE=") + WartoscOdbc(ciag.Baza());
    return {.rodzaj = RodzajBazy::Odbc,
            .sterownik = QStringLiteral("QODBC"),
            .nazwaBazy = nazwa,
            .uzytkownik = WartoscOdbc(ciag.Uzytkownik()),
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

PrzelozenieCiagu PrzelozCiag(const TCiagPolaczenia& ciag, const KatalogProgramu& katalog)
{
    if (ciag.Tekst().trimmed().isEmpty())
        return {std::nullopt, QStringLiteral("Nie skonfigurowano połączenia z bazą danych (plik dir_baza.cfg).")};
    if (!ciag.Rodzaj())
        return {std::nullopt,
                QStringLiteral("Nieobsługiwany dostawca bazy danych \"%1\" w ciągu połączenia.").arg(ciag.Dostawca())};
    switch (*ciag.Rodzaj()) {
    case RodzajBazy::SqlServer: return {SqlServer(ciag), {}};
    case RodzajBazy::Odbc: return {Odbc(ciag), {}};
    case RodzajBazy::SQLite: break;
    }
    if (ciag.PlikBazy().isEmpty())
        return {std::nullopt, QStringLiteral("Ciąg połączenia SQLite nie podaje pliku bazy (Data Source=).")};
    return {UstawieniaSterownika{.rodzaj = RodzajBazy::SQLite,
                                 .sterownik = QStringLiteral("QSQLITE"),
                                 .nazwaBazy = katalog.Plik(ciag.PlikBazy()),
                                 .uzytkownik = {},
                                 .opcje = QStringLiteral("QSQLITE_OPEN_READONLY;QSQLITE_BUSY_TIMEOUT=5000")},
            {}};
}
