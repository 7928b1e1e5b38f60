#include "shopdb/TestPolaczenia.h"

#include "core/Srodowisko.h"
#include "shopdb/DirBaza.h"
#include "shopdb/HasloBazy.h"
#include "shopdb/PolaczenieSklepu.h"
#include "shopdb/PostepOperacji.h"
#include "shopdb/ZapytanieTowarow.h"

#include <QDir>
#include <QSqlError>
#include <QSqlQuery>
#include <QSqlRecord>

namespace {

QStringList BrakujaceKolumny(const QSqlRecord& rekord, const QStringList& wymagane)
{
    QStringList brak;
    for (const QString& kolumna : wymagane) {
        bool jest = false;
        for (int i = 0; i < rekord.count() && !jest; ++i)
            jest = rekord.fieldName(i).compare(kolumna, Qt::CaseInsensitive) == 0;
        if (!jest)
            brak.append(kolumna);
    }
    return brak;
}

QString SqlKroku(PlikSzablonu plik, const QString& szablon)
{
    switch (plik) {
    case PlikSzablonu::Dokumenty: return szablon;
    case PlikSzablonu::TowaryDokumentow: return Podstaw(szablon, {{ZnacznikDokumentow, QStringLiteral("1")}});
    default:
        // A template that sorts by the placeholder would fail as stored, though it runs in use.
        return Podstaw(szablon, {{ZnacznikSortowania, NazwaKolumnySortowania(Sortowanie::Nazwa)}});
    }
}

// Runs one step's query and checks its columns, without reading its rows.
QString WykonajKrok(PolaczenieSklepu& polaczenie, const KatalogProgramu& katalog, const KrokTestuPolaczenia& krok)
{
    const OdczytSzablonu odczyt = CzytajSzablon(katalog, krok.szablon);
    if (!odczyt.tekst)
        return odczyt.blad;
    QSqlQuery q(polaczenie.Baza());
    q.setForwardOnly(true);
    if (!q.exec(SqlKroku(krok.szablon, *odczyt.tekst)))
        return q.lastError().text();
    const QStringList wymagane = krok.szablon == PlikSzablonu::Dokumenty
                                     ? QStringList{QStringLiteral("ID_DOK"), QStringLiteral("DOSTAWCA")}
                                     : ZapytanieTowarow::Kolumny();
    if (const QStringList brak = BrakujaceKolumny(q.record(), wymagane); !brak.isEmpty())
        return QStringLiteral("W wyniku zapytania brak kolumn: %1.").arg(brak.join(QStringLiteral(", ")));
    return {};
}

} // namespace

const std::array<KrokTestuPolaczenia, 6>& KrokiTestuPolaczenia()
{
    static const std::array<KrokTestuPolaczenia, 6> kroki = {{
        {QStringLiteral("Dokumenty"), PlikSzablonu::Dokumenty},
        {QStringLiteral("Towary - Nazwa"), PlikSzablonu::TowaryNazwa},
        {QStringLiteral("Towary - Kod"), PlikSzablonu::TowaryKod},
        {QStringLiteral("Towary - Kod Paskowy"), PlikSzablonu::TowaryPaskowy},
        {QStringLiteral("Towary - Grupa"), PlikSzablonu::TowaryGrupa},
        {QStringLiteral("Towary - Pozycje dokumentu"), PlikSzablonu::TowaryDokumentow},
    }};
    return kroki;
}

WynikTestuPolaczenia SprawdzPolaczenie(const KatalogProgramu& katalog, const TCiagPolaczenia& ciag,
                                       const QString& haslo, PostepOperacji* postep)
{
    const auto& kroki = KrokiTestuPolaczenia();
    if (postep)
        postep->Pokaz(QStringLiteral("Test połączenia"), 1, int(kroki.size()), kroki[0].etykieta);
    WynikTestuPolaczenia wynik;
    PolaczenieSklepu polaczenie;
    if (!polaczenie.Otworz(ciag, haslo, katalog)) {
        wynik.blad = polaczenie.Blad();
    } else {
        wynik.poprawny = true;
        for (int i = 0; i < int(kroki.size()) && wynik.poprawny; ++i) {
            if (postep)
                postep->Ustaw(i + 1, kroki[size_t(i)].etykieta);
            wynik.blad = WykonajKrok(polaczenie, katalog, kroki[size_t(i)]);
            wynik.poprawny = wynik.blad.isEmpty();
            wynik.krok = i + 1;
            if (!wynik.poprawny)
                wynik.plik = katalog.Plik(NazwaSzablonu(kroki[size_t(i)].szablon));
        }
    }
    if (postep)
        postep->Zamknij();
    return wynik;
}

QString TekstNiepoprawnegoTestu(const WynikTestuPolaczenia& wynik)
{
    const QString gdzie = wynik.krok == 0
                              ? QStringLiteral("Połączenie z bazą danych:")
                              : QStringLiteral("Krok %1 z %2 \"%3\", plik:\r\n%4")
                                    .arg(wynik.krok)
                                    .arg(KrokiTestuPolaczenia().size())
                                    .arg(KrokiTestuPolaczenia()[size_t(wynik.krok - 1)].etykieta,
                                         QDir::toNativeSeparators(wynik.plik));
    return QStringLiteral("Test połączenia i konfiguracji zapytań NIEPOPRAWNY.\r\n\r\n") + gdzie
           + QStringLiteral("\r\n") + wynik.blad.trimmed();
}

QString TekstHaslaBezSejfu(const QString& powod, bool wPliku)
{
    const QString poczatek = QStringLiteral("Systemowy magazyn haseł jest niedostępny (%1).\r\n").arg(powod);
    if (wPliku)
        return poczatek + QStringLiteral("Hasło do bazy danych zapisano w pliku dir_baza.cfg, aby program znał je "
                                         "przy następnym uruchomieniu. Przeniesie je do magazynu haseł, gdy "
                                         "magazyn będzie dostępny.");
    return poczatek + QStringLiteral("Hasło zawiera znak \";\" albo koniec wiersza i nie może zostać zapisane w "
                                     "pliku dir_baza.cfg: zostanie zapamiętane tylko do zakończenia pracy programu.");
}

namespace {

// On Yes: the password into the store, dir_baza.cfg written; without a store the password goes
// into the file, or, unable to stand there, is known for this run only, and the operator hears
// which.
ZakonczenieTestu ZapiszPolaczenie(Srodowisko& s, HasloBazy& hasla, TCiagPolaczenia& ciagPolaczenia,
                                  const TCiagPolaczenia& ciagOkna, const QString& haslo, QObject* okno)
{
    const WynikSejfu sejf = hasla.ZapamietajBezZgloszenia(NazwaHasla(s.katalog.Sciezka(), ciagOkna), haslo);
    const bool bezSejfu = sejf.stan == WynikSejfu::Stan::Niedostepny && !haslo.isEmpty();
    const bool wPliku = bezSejfu && HasloMiesciSieWCiagu(haslo);
    if (!ZapiszDirBaza(s.katalog, ciagOkna, wPliku ? haslo : QString())) {
        s.komunikaty.Pokaz({.tekst = TekstBrakuDirBaza(s.katalog),
                            .ikona = Ikona::Blad,
                            .tytul = QStringLiteral("Konfiguracja"),
                            .wlasciciel = okno});
        return ZakonczenieTestu::BladZapisu;
    }
    ciagPolaczenia = ciagOkna.BezHaslaZCiagu();
    if (bezSejfu) {
        s.dziennik.DopiszLog(wPliku ? QStringLiteral("dir_baza.cfg: hasło w pliku, brak magazynu haseł")
                                    : QStringLiteral("dir_baza.cfg: hasło tylko do końca pracy, brak magazynu haseł"));
        s.komunikaty.Pokaz(
            {.tekst = TekstHaslaBezSejfu(sejf.blad, wPliku), .ikona = Ikona::Ostrzezenie, .wlasciciel = okno});
    }
    return ZakonczenieTestu::Zapisany;
}

} // namespace

ZakonczenieTestu TestujPolaczenie(Srodowisko& s, HasloBazy& hasla, TCiagPolaczenia& ciagPolaczenia,
                                  const TCiagPolaczenia& ciagOkna, const QString& hasloOkna, PostepOperacji* postep,
                                  QObject* okno)
{
    const QString& haslo = ciagOkna.HasloZCiagu().isEmpty() ? hasloOkna : ciagOkna.HasloZCiagu();
    const WynikTestuPolaczenia wynik = SprawdzPolaczenie(s.katalog, ciagOkna, haslo, postep);
    if (!wynik.poprawny) {
        const QString gdzie = wynik.krok == 0 ? QStringLiteral("połączenie")
                                              : KrokiTestuPolaczenia()[size_t(wynik.krok - 1)].etykieta;
        s.dziennik.DopiszLog(QStringLiteral("Test połączenia NIEPOPRAWNY - %1: %2").arg(gdzie, wynik.blad));
        s.komunikaty.Pokaz({.tekst = TekstNiepoprawnegoTestu(wynik), .ikona = Ikona::Blad, .wlasciciel = okno});
        return ZakonczenieTestu::Niepoprawny;
    }
    const Odpowiedz zapisac = s.komunikaty.Pokaz(
        {.tekst = QStringLiteral("Test połączenia i konfiguracji zapytań poprawny.\r\nCzy zapisać konfiguracje "
                                 "połączenia?"),
         .ikona = Ikona::Informacja,
         .przyciski = Przyciski::TakNie,
         .domyslna = Odpowiedz::Tak,
         .wlasciciel = okno});
    if (zapisac != Odpowiedz::Tak)
        return ZakonczenieTestu::NieZapisany;
    return ZapiszPolaczenie(s, hasla, ciagPolaczenia, ciagOkna, haslo, okno);
}

ListaBaz CzytajListeBaz(const KatalogProgramu& katalog, const PolaPolaczenia& pola)
{
    PolaczenieSklepu polaczenie;
    if (!polaczenie.Otworz(TCiagPolaczenia(CiagListyBaz(pola)), pola.haslo, katalog))
        return {.ok = false, .nazwy = {}, .blad = polaczenie.Blad()};
    QSqlQuery q(polaczenie.Baza());
    q.setForwardOnly(true);
    if (!q.exec(QStringLiteral("EXEC sp_databases")))
        return {.ok = false, .nazwy = {}, .blad = q.lastError().text()};
    const int kolumna = q.record().indexOf(QStringLiteral("DATABASE_NAME"));
    if (kolumna < 0)
        return {.ok = false, .nazwy = {}, .blad = QStringLiteral("W wyniku zapytania brak kolumn: DATABASE_NAME.")};
    ListaBaz lista{.ok = true, .nazwy = {}, .blad = {}};
    while (q.next())
        lista.nazwy.append(q.value(kolumna).toString());
    if (q.lastError().isValid())
        return {.ok = false, .nazwy = {}, .blad = q.lastError().text()};
    return lista;
}

int IndeksBazy(const QStringList& nazwy, const QString& poprzednia)
{
    for (int i = 0; i < nazwy.size(); ++i)
        if (nazwy[i].compare(poprzednia, Qt::CaseInsensitive) == 0)
            return i;
    return -1;
}
