/*
 * Rebuilds the printing register from the shop database. KompaktujRejestr first checks the
 * verification-price option, then reads every product sorted by code through the shared product
 * query. It scans those rows for changed products and asks before going on. ZbudujRejestr then
 * turns the rows into a new register, which replaces the old one only once Rejestr.plu is written.
 * The progress window is opened around each stage, and no return leaves it open.
 */
#include "shopdb/KompaktowanieRejestru.h"

#include "core/Srodowisko.h"
#include "core/TBazaRejestru.h"
#include "core/TOpcje.h"
#include "shopdb/PostepOperacji.h"
#include "shopdb/WczytywanieTowarow.h"
#include "shopdb/ZapytanieTowarow.h"

#include <algorithm>

namespace {

const QString TytulKompaktowania = QStringLiteral("Kompaktowanie rejestru wydruków");

QString PytanieZmienione()
{
    return QStringLiteral(
        "W bazie występują towary zmienione... kompaktując teraz rejestr utracisz informacje o towarach obecnie "
        "zmienionych.\r\nZaleca się przed kompaktowaniem wydrukowanie towarów zmienionych,\r\n\r\nCzy na pewno "
        "wykonać teraz kompaktowanie?");
}

// The row index at which the check found a changed product, or -1.
int PierwszyZmieniony(MagazynyImportu& m, PostepOperacji* postep)
{
    const std::vector<WierszTowaru>& wiersze = m.zapytanie.Wiersze();
    const int n = int(wiersze.size());
    // Progress advances every n/100 rows and on the last row. With 250 rows krok is 2, so rows 0,
    // 2, …, 248 and then 249 are shown.
    const int krok = std::max(1, n / 100);
    if (postep)
        postep->Pokaz(QStringLiteral("Sprawdzanie czy istnieja zmienione"), 1, std::max(1, n), QStringLiteral("0"));
    for (int r = 0; r < n; ++r) {
        if (postep && (r % krok == 0 || r == n - 1))
            postep->Ustaw(r, wiersze[size_t(r)].NAZWA_TOW);
        // Stops at the first changed row and leaves the progress window open for the caller to
        // close.
        if (TowarZmieniony(m.rejestr, m.opcje, wiersze[size_t(r)]))
            return r;
    }
    return -1;
}

void Zamknij(PostepOperacji* postep)
{
    if (postep)
        postep->Zamknij();
}

} // namespace

QString PytanieKompaktowania()
{
    return QStringLiteral(
        "Kompaktowanie bazy rejestru ma na celu usunięcie zbędnych zapisów znajdujących się w nim.\r\nWarunkiem "
        "poprawnie wykonanego kompaktowania rejestru jest:\r\n  - załadowanie całej bazy danych,\r\n  - nie mogą "
        "występować w bazie towary zmienione.\r\nTeraz nastąpi ponowne wczytanie bazy danych, wraz ze sprawdzeniem "
        "czy nie zawiera ona towarów zmienionych\r\n\r\nCzy rozpocząć teraz proces kompaktowania rejestru?");
}

std::optional<TBazaRejestru> ZbudujRejestr(const std::vector<WierszTowaru>& wiersze, const TOpcje& opcje)
{
    struct Zapis {
        KluczRejestru klucz;
        double cena;
    };
    std::vector<Zapis> zapisy;
    zapisy.reserve(wiersze.size());
    for (const WierszTowaru& w : wiersze) {
        // One row without a verified price makes the whole build return none; no partial register
        // is produced.
        const std::optional<double> cena = CenaWeryfikowana(w, opcje.IdCenyWer);
        if (!cena)
            return std::nullopt;
        // The key kind comes from the options, built from KOD and the barcode as cut by the
        // options.
        const QString klucz = KluczWedlug(RodzajKluczaZOpcji(opcje), w.KOD, KodPaskowyPoWycieciu(w.PASKOWY, opcje));
        zapisy.push_back({TBazaRejestru::Klucz(klucz), *cena});
    }
    // Stable: among equal keys the rows keep their order, and the last one's price stays, as
    // remembering the rows one after another would leave it.
    std::stable_sort(zapisy.begin(), zapisy.end(), [](const Zapis& a, const Zapis& b) { return a.klucz < b.klucz; });
    TBazaRejestru rejestr;
    int n = 0;
    for (size_t i = 0; i < zapisy.size(); ++i) {
        // Of each run of equal keys only the last is kept. Keys A 1.0, B 2.0, A 3.0 sort stably to
        // A 1.0, A 3.0, B 2.0, giving A at 3.0 and B at 2.0.
        if (i + 1 < zapisy.size() && zapisy[i + 1].klucz == zapisy[i].klucz)
            continue;
        // The check comes before the increment, so at most Pojemnosc entries are stored, numbered
        // from 1.
        if (n == TBazaRejestru::Pojemnosc)
            return std::nullopt;
        ++n;
        rejestr[n] = {.Klucz = zapisy[i].klucz, .Cena = zapisy[i].cena, .NumerSprawdzarki = 0, .Uzyty = true};
    }
    rejestr.LiczbaPozycji = n;
    return rejestr;
}

WynikKompaktowania KompaktujRejestr(MagazynyImportu& m, PostepOperacji* postep, QObject* okno)
{
    Srodowisko& s = m.srodowisko;
    s.dziennik.DopiszLog(QStringLiteral("Start-Kompaktowanie Rejestru"));
    // Only prices 1 to 3 can be verified. This check comes before any progress window or database
    // work.
    if (m.opcje.IdCenyWer < 1 || m.opcje.IdCenyWer > 3) {
        s.komunikaty.Blad(QStringLiteral("Kompaktowanie rejestru jest niemożliwe: w opcjach programu nie wybrano "
                                         "ceny do weryfikacji."),
                          okno);
        return WynikKompaktowania::BrakCeny;
    }
    if (postep)
        postep->Pokaz(TytulKompaktowania, 1, 1, QStringLiteral("Przygotowanie danych"));
    // The quiet variant reports nothing itself. Its message is shown here after the progress
    // window is closed, with no owner window.
    const WynikZapytania otwarcie = OtworzListeTowarowCicho(m, QStringLiteral("%"), Sortowanie::Kod, postep);
    Zamknij(postep);
    if (!otwarcie.ok) {
        s.komunikaty.Blad(otwarcie.blad);
        return WynikKompaktowania::BladBazy;
    }

    // The question is asked only when some row has changed. Its default is No, and any answer but
    // Yes stops with the register untouched.
    if (PierwszyZmieniony(m, postep) >= 0) {
        const Odpowiedz odpowiedz = s.komunikaty.Pokaz({.tekst = PytanieZmienione(),
                                                        .ikona = Ikona::Pytanie,
                                                        .przyciski = Przyciski::TakNie,
                                                        .domyslna = Odpowiedz::Nie,
                                                        .wlasciciel = okno});
        if (odpowiedz != Odpowiedz::Tak) {
            Zamknij(postep);
            return WynikKompaktowania::Przerwane;
        }
    }
    Zamknij(postep);

    // These are the same rows the check just scanned; the new register is built from them without
    // reopening the query.
    const std::vector<WierszTowaru>& wiersze = m.zapytanie.Wiersze();
    if (postep)
        postep->Pokaz(TytulKompaktowania, 1, std::max<int>(1, int(wiersze.size())), QStringLiteral("0"));
    std::optional<TBazaRejestru> nowy = ZbudujRejestr(wiersze, m.opcje);
    // The build reports no progress of its own, so the bar jumps to the last row once it is done.
    if (postep && !wiersze.empty())
        postep->Ustaw(int(wiersze.size()) - 1, wiersze.back().NAZWA_TOW);
    Zamknij(postep);
    if (!nowy) {
        s.komunikaty.Blad(QStringLiteral("Kompaktowanie rejestru przerwane: baza danych zawiera więcej niż %1 różnych "
                                         "towarów. Rejestr wydruków pozostał bez zmian.")
                              .arg(TBazaRejestru::Pojemnosc),
                          okno);
        return WynikKompaktowania::ZaDuzoTowarow;
    }
    // The old register is set aside so that a failed write can restore it, keeping memory in step
    // with the file.
    TBazaRejestru poprzedni = std::move(m.rejestr);
    m.rejestr = std::move(*nowy);
    if (!ZapiszRejestrPlu(s, m.rejestr)) {
        m.rejestr = std::move(poprzedni);
        s.komunikaty.Blad(QStringLiteral("Nie można zapisać rejestru wydruków (Rejestr.plu). Rejestr pozostał bez "
                                         "zmian."),
                          okno);
        return WynikKompaktowania::BladZapisu;
    }
    s.komunikaty.Informacja(QStringLiteral("Kompaktowanie rejestru wydruków zostało zakończone sukcesem."), okno);
    // The stop line is logged only on success; every failure returns without it.
    s.dziennik.DopiszLog(QStringLiteral("Stop-Kompaktowanie Rejestru"));
    return WynikKompaktowania::Zakonczone;
}
