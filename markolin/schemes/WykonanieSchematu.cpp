/*
 * Runs a scheme without the editor. It reads the .shm record, loads products according to step 1,
 * asks for the Euro rate when one is due, and then either prints or leaves the data for the main
 * window according to step 2. ObslugaSchematu supplies every dialog and status message, so this
 * flow holds no windows of its own. koniecPoSchemacie is set when printing has run or when the
 * document choice is cancelled.
 */
#include "schemes/WykonanieSchematu.h"

#include "core/Srodowisko.h"
#include "core/TBazaPLU.h"
#include "core/TOpcje.h"
#include "layouts/TBazaKrojow.h"
#include "printing/UstawieniaDrukarek.h"
#include "schemes/PlikiSchematow.h"
#include "schemes/TSchemat.h"
#include "shopdb/WczytywanieTowarow.h"

#include <cmath>

namespace {

// Day 0 of the stored day count: DzienOpcji(1899-12-31) is 1, and each later day adds 1.
const QDate PoczatekDni(1899, 12, 30);

void WczytajZDokumentow(MagazynySchematu& m, ObslugaSchematu& okna)
{
    const std::optional<WyborDokumentow> wybor = okna.WybierzDokumenty();
    // Cancelling the document choice ends the program after the scheme. A failure to open the
    // documents loads nothing, but the run continues.
    if (!wybor) {
        m.koniecPoSchemacie = true;
        return;
    }
    if (OtworzTowaryDokumentow(m.import, wybor->klucze).ok)
        WczytajWynik(m.import, wybor->Ktore(), wybor->Cenowki(), nullptr);
}

void WykonajKrok1(MagazynySchematu& m, ObslugaSchematu& okna)
{
    TDziennik& dziennik = m.import.srodowisko.dziennik;
    // A Krok1 value outside the three kinds matches no case and loads nothing.
    switch (m.schemat.Krok1) {
    case TKrok1::NiePobieraj:
        dziennik.DopiszLog(QStringLiteral("Wszystkie"));
        break;
    case TKrok1::PobierzZmienione:
        dziennik.DopiszLog(QStringLiteral("Tylko nowe"));
        CzytajTowary(m.import, okna.Postep());
        break;
    case TKrok1::ZDokumentow:
        WczytajZDokumentow(m, okna);
        break;
    }
}

void UstalKursEuro(MagazynySchematu& m, ObslugaSchematu& okna, QDate dzis)
{
    if (!PotrzebnyKursEuro(m.opcje, dzis))
        return;
    // Cancelling leaves the rate and its date unchanged, so the next run asks again. A failed save
    // still keeps the new rate in memory for this run.
    const std::optional<double> kurs = okna.PodajKursEuro(m.opcje.KursEuro);
    if (!kurs)
        return;
    m.opcje.KursEuro = *kurs;
    m.opcje.DataKursuEuro = DzienOpcji(dzis);
    if (const WynikZapisu zapis = ZapiszOpcje(m.import.srodowisko, m.opcje); !zapis)
        m.import.srodowisko.komunikaty.Blad(TekstNiezapisanychOpcji(zapis));
}

void Drukuj(MagazynySchematu& m, ObslugaSchematu& okna, const QString& nazwa)
{
    TDziennik& dziennik = m.import.srodowisko.dziennik;
    UstawieniaDrukowania ustawienia;
    ustawienia.podglad = false;
    // Printing continues from the next free position only when the printer settings for this
    // scheme name say so.
    if (UstawieniaDrukarek(m.import.srodowisko.katalog).OdNastepnejWolnej(nazwa))
        ustawienia.pozycja = PozycjaNastepnaWolna;
    ustawienia.pytania = m.schemat.Potwierdz;
    // With PytajOKroj set, cancelling the layout choice prints nothing, but koniecPoSchemacie is
    // still set below.
    if (m.schemat.PytajOKroj) {
        const std::optional<int> kroj = okna.WybierzKroj(m.wydruk.kroje.krojDomyslny);
        if (kroj) {
            dziennik.DopiszLog(QStringLiteral("DrukujeNr:%1").arg(*kroj));
            ustawienia.wgKrojow = false;
            ustawienia.numerKroju = *kroj;
            DrukujCenowki(m.wydruk, m.raport, ustawienia);
        }
    } else {
        dziennik.DopiszLog(QStringLiteral("DrukujeAuto"));
        ustawienia.wgKrojow = true;
        DrukujCenowki(m.wydruk, m.raport, ustawienia);
    }
    m.koniecPoSchemacie = true;
}

void WykonajKrok2(MagazynySchematu& m, ObslugaSchematu& okna, const QString& nazwa)
{
    switch (m.schemat.Krok2) {
    case TKrok2::Wydrukuj:
        Drukuj(m, okna, nazwa);
        break;
    case TKrok2::OknoStandardowe:
        // Only logs; the loaded products stay and koniecPoSchemacie is not changed.
        m.import.srodowisko.dziennik.DopiszLog(QStringLiteral("OknoStandard"));
        break;
    }
}

} // namespace

double DzienOpcji(QDate dzien)
{
    return double(PoczatekDni.daysTo(dzien));
}

bool PotrzebnyKursEuro(const TOpcje& opcje, QDate dzis)
{
    // The day is a whole number; a stored time of day does not make the same day another.
    return opcje.Cena3WEuro && std::floor(opcje.DataKursuEuro) != DzienOpcji(dzis);
}

void WykonajSchemat(MagazynySchematu& m, ObslugaSchematu& okna, const QString& sciezka, QDate dzis)
{
    TDziennik& dziennik = m.import.srodowisko.dziennik;
    dziennik.DopiszLog(QStringLiteral("Start-Schemat"));
    // A failed read stops before the product list is cleared, so the list keeps what it held.
    if (Czytajschemat(m.import.srodowisko, sciezka, m.schemat) != 0) {
        dziennik.DopiszLog(QStringLiteral("Stop-schemat"));
        return;
    }
    okna.Status(QStringLiteral("Wczytywanie danych..."));
    dziennik.DopiszLogBezKonca(QStringLiteral("Krok-1..."));
    m.import.produkty.Wyczysc();
    m.import.produkty.ZHistorii = false;
    WykonajKrok1(m, okna);

    okna.OdswiezListe();
    okna.Status(QStringLiteral("Wczytywanie danych... zakończone!"));
    okna.Status(QStringLiteral("Oznaczanie towarów do wydruku..."));
    dziennik.DopiszLog(QStringLiteral("Oznaczanie"));
    // The rate is settled after loading and before step 2 prints.
    UstalKursEuro(m, okna, dzis);

    dziennik.DopiszLogBezKonca(QStringLiteral("Krok-2..."));
    // The print settings are looked up by the name taken from the file path, not from the record.
    WykonajKrok2(m, okna, NazwaSchematuZPliku(sciezka));
    dziennik.DopiszLog(QStringLiteral("Stop-schemat"));
}
