#pragma once

#include "shopdb/SzablonySql.h"

#include <QDate>
#include <QList>
#include <QString>

class HasloBazy;
class KrojeGrup;
class PolaczenieSklepu;
class PostepOperacji;
class Srodowisko;
class TBazaGrup;
class TBazaPLU;
class TBazaRejestru;
class TCiagPolaczenia;
class ZapisCen;
class ZapytanieDokumentow;
class ZapytanieTowarow;
struct TOpcje;

// What the shop-database import reads and changes, owned by the program context.
struct MagazynyImportu {
    Srodowisko& srodowisko;
    TBazaPLU& produkty;
    TBazaRejestru& rejestr;
    TBazaGrup& grupy;
    const KrojeGrup& kroje;        // the layouts, as the groups see them
    const TOpcje& opcje;
    const TCiagPolaczenia& ciagPolaczenia; // CiagPolaczenia, without the password
    HasloBazy& hasla;
    ZapytanieTowarow& zapytanie;   // the product browser's query
    ZapisCen& ceny;                // the price log, fed by every product query
};

// How a query of the import ended; on failure `blad` is the database client's message, or the
// template's that could not be read.
struct WynikZapytania {
    bool ok = false;
    int wiersze = 0;
    QString blad{};
};

// Opens `polaczenie` with CiagPolaczenia and its password (the string's own, else the store's).
[[nodiscard]] bool OtworzPolaczenie(const MagazynyImportu& m, PolaczenieSklepu& polaczenie);

// The product list of the browser's column mode (m.zapytanie.Tryb) for a search value ("%",
// or the browser's text followed by "%") and a sort column. The browser shows "Generowanie
// zapytania" around it and sets its caption to TytulListyTowarow.
// It tells the operator nothing: each caller (the browser, the product load, the register's
// compaction) tells a failure itself, once its own progress display is closed.
[[nodiscard]] WynikZapytania OtworzListeTowarow(MagazynyImportu& m, const QString& wartoscSzukana,
                                                Sortowanie sortowanie, PostepOperacji* postep = nullptr);

// The three below show a failure to the operator themselves (the message interface, no owner):
// every caller wants the database's message as it comes.

// "TOW_kod.sql" for exactly this code; the row of that code or barcode becomes current, else the
// first row found.
WynikZapytania ZnajdzKod(MagazynyImportu& m, const QString& kod);
// "DOK_TOW.sql" for the ticked documents.
WynikZapytania OtworzTowaryDokumentow(MagazynyImportu& m, const QList<qint64>& klucze);
// "DOK.sql", for the last 30 days before `dzis` or for all documents.
WynikZapytania OtworzDokumenty(MagazynyImportu& m, ZapytanieDokumentow& dokumenty, bool ostatnie30Dni, QDate dzis);

// "Lista towarów: 1 234" and "Lista dokumentów: 12", the browser's and the document window's
// captions.
[[nodiscard]] QString TytulListyTowarow(int wiersze, const QLocale& locale);
[[nodiscard]] QString TytulListyDokumentow(int wiersze, const QLocale& locale);
