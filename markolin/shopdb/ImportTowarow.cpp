/*
 * Runs the shop database's product and document queries. Each one reads its SQL template from the
 * program directory, builds the SQL from it, and opens a fresh connection whose password comes
 * from the connection string or, failing that, from the store. Every product query goes through
 * Otworz, which hands the rows it read to the price writer. Most entry points show failures in an
 * error box through Zglos, while the product-list query leaves its message to the caller.
 */
#include "shopdb/ImportTowarow.h"

#include "core/FormatLiczby.h"
#include "core/Srodowisko.h"
#include "shopdb/CiagPolaczenia.h"
#include "shopdb/HasloBazy.h"
#include "shopdb/PolaczenieSklepu.h"
#include "shopdb/ZapisCen.h"
#include "shopdb/ZapytanieDokumentow.h"
#include "shopdb/ZapytanieTowarow.h"

#include <QDir>

namespace {

// Builds a failed result with zero rows and the given message.
WynikZapytania Niepowodzenie(const QString& blad)
{
    return {.ok = false, .wiersze = 0, .blad = blad};
}

// On failure the message is shown as an error box, and the result is returned unchanged.
WynikZapytania Zglos(Srodowisko& s, WynikZapytania wynik)
{
    if (!wynik.ok)
        s.komunikaty.Blad(wynik.blad);
    return wynik;
}

// The template's text, with "Czytam_sql:" and "sql wczytany" in the log.
std::optional<QString> Szablon(Srodowisko& s, PlikSzablonu plik, QString& blad)
{
    // The template path is logged even when reading fails, so the log shows which file was
    // missing.
    const OdczytSzablonu odczyt = CzytajSzablon(s.katalog, plik);
    s.dziennik.DopiszLog(QStringLiteral("Czytam_sql:") + QDir::toNativeSeparators(odczyt.sciezka));
    if (!odczyt.tekst) {
        blad = odczyt.blad;
        return std::nullopt;
    }
    s.dziennik.DopiszLog(QStringLiteral("sql wczytany"));
    return odczyt.tekst;
}

WynikZapytania Otworz(MagazynyImportu& m, const QString& sql, PostepOperacji* postep)
{
    PolaczenieSklepu polaczenie;
    if (!OtworzPolaczenie(m, polaczenie))
        return Niepowodzenie(polaczenie.Blad());
    if (!m.zapytanie.Otworz(polaczenie, sql, postep))
        return Niepowodzenie(m.zapytanie.Blad());
    // Every product query of the program comes here: the browser, the loads, the code lookups.
    m.ceny.Zapisz(m.zapytanie.Wiersze(), m.opcje);
    return {.ok = true, .wiersze = m.zapytanie.LiczbaWierszy(), .blad = {}};
}

// The row whose code or barcode is the code itself, else the first: a template that compares
// with LIKE (a shop's own, an older copy) also returns the codes the value matches as a pattern
// ("T00000_" matches "T000001").
int WierszKodu(const ZapytanieTowarow& zapytanie, const QString& kod)
{
    const std::vector<WierszTowaru>& wiersze = zapytanie.Wiersze();
    // Looks for an exact match on either column. For example, with rows T000001 and T00000_ and
    // the code "T00000_", it returns index 1. When nothing matches it returns 0.
    for (size_t i = 0; i < wiersze.size(); ++i)
        if (wiersze[i].KOD == kod || wiersze[i].PASKOWY == kod)
            return int(i);
    return 0;
}

QString JednaLinia(QString sql)
{
    // The CR LF pair is replaced first so that it becomes one space rather than two, e.g. "a\r\nb"
    // becomes "a b".
    sql.replace(QStringLiteral("\r\n"), QStringLiteral(" "));
    sql.replace(u'\n', u' ');
    sql.replace(u'\r', u' ');
    return sql;
}

} // namespace

bool OtworzPolaczenie(const MagazynyImportu& m, PolaczenieSklepu& polaczenie)
{
    // A password written in the connection string wins, and the store is asked only when the
    // string lacks one, is non-empty and needs a login.
    QString haslo = m.ciagPolaczenia.HasloZCiagu();
    // A SQLite file has no logins: the store is not asked (nor missed where there is none).
    if (haslo.isEmpty() && !m.ciagPolaczenia.isEmpty() && m.ciagPolaczenia.WymagaHasla())
        haslo = m.hasla.Haslo(NazwaHasla(m.srodowisko.katalog.Sciezka(), m.ciagPolaczenia));
    return polaczenie.Otworz(m.ciagPolaczenia, haslo, m.srodowisko.katalog);
}

WynikZapytania OtworzListeTowarow(MagazynyImportu& m, const QString& wartoscSzukana, Sortowanie sortowanie,
                                  PostepOperacji* postep)
{
    Srodowisko& s = m.srodowisko;
    QString blad;
    // The template is chosen by the query's mode.
    const std::optional<QString> szablon = Szablon(s, SzablonListy(m.zapytanie.Tryb), blad);
    if (!szablon)
        return Niepowodzenie(blad);
    const QString sql = SqlListy(*szablon, wartoscSzukana, sortowanie);
    s.dziennik.DopiszLog(QStringLiteral("SQL:"));
    s.dziennik.DopiszLog(sql);
    // No box is shown here; a failure goes back to the caller.
    const WynikZapytania wynik = Otworz(m, sql, postep);
    if (wynik.ok)
        s.dziennik.DopiszLog(QStringLiteral("SQL OK"));
    return wynik;
}

WynikZapytania ZnajdzKod(MagazynyImportu& m, const QString& kod)
{
    Srodowisko& s = m.srodowisko;
    const OdczytSzablonu odczyt = CzytajSzablon(s.katalog, PlikSzablonu::TowaryKod);
    if (!odczyt.tekst)
        return Zglos(s, Niepowodzenie(odczyt.blad));
    const QString sql = SqlKodu(*odczyt.tekst, kod);
    s.dziennik.DopiszLog(JednaLinia(sql));
    const WynikZapytania wynik = Zglos(s, Otworz(m, sql, nullptr));
    if (wynik.ok)
        m.zapytanie.UstawBiezacy(WierszKodu(m.zapytanie, kod));
    return wynik;
}

WynikZapytania OtworzTowaryDokumentow(MagazynyImportu& m, const QList<qint64>& klucze)
{
    Srodowisko& s = m.srodowisko;
    // An empty selection is refused before any template is read.
    if (klucze.isEmpty())
        return Zglos(s, Niepowodzenie(QStringLiteral("Nie wybrano żadnego dokumentu.")));
    const OdczytSzablonu odczyt = CzytajSzablon(s.katalog, PlikSzablonu::TowaryDokumentow);
    if (!odczyt.tekst)
        return Zglos(s, Niepowodzenie(odczyt.blad));
    return Zglos(s, Otworz(m, SqlTowarowDokumentow(*odczyt.tekst, klucze), nullptr));
}

WynikZapytania OtworzDokumenty(MagazynyImportu& m, ZapytanieDokumentow& dokumenty, bool ostatnie30Dni, QDate dzis)
{
    Srodowisko& s = m.srodowisko;
    const OdczytSzablonu odczyt = CzytajSzablon(s.katalog, PlikSzablonu::Dokumenty);
    if (!odczyt.tekst)
        return Zglos(s, Niepowodzenie(odczyt.blad));
    // Documents use their own query object rather than the product query, so no prices are written
    // for them.
    PolaczenieSklepu polaczenie;
    if (!OtworzPolaczenie(m, polaczenie))
        return Zglos(s, Niepowodzenie(polaczenie.Blad()));
    if (!dokumenty.Otworz(polaczenie, SqlDokumentow(*odczyt.tekst, ostatnie30Dni, dzis)))
        return Zglos(s, Niepowodzenie(dokumenty.Blad()));
    // The row count is the number of documents read, narrowed to int.
    return {.ok = true, .wiersze = int(dokumenty.Dokumenty().size()), .blad = {}};
}

QString TytulListyTowarow(int wiersze, const QLocale& locale)
{
    return QStringLiteral("Lista towarów: ") + FormatujLiczbe(QStringLiteral("#,##0"), wiersze, locale);
}

QString TytulListyDokumentow(int wiersze, const QLocale& locale)
{
    return QStringLiteral("Lista dokumentów: ") + FormatujLiczbe(QStringLiteral("#,##0"), wiersze, locale);
}
