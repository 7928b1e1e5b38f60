#include "printing/Drukowanie.h"

#include "core/Historia.h"
#include "core/Srodowisko.h"
#include "core/TBazaPLU.h"
#include "core/TBazaRejestru.h"
#include "core/TOpcje.h"
#include "core/Tekst.h"
#include "layouts/TBazaKrojow.h"
#include "layouts/TekstyElementow.h"
#include "printing/EtykietyWydruku.h"
#include "printing/TRaport.h"
#include "printing/UstawieniaDrukarek.h"
#include "printing/cele/DokumentPdf.h"

#include <algorithm>
#include <array>
#include <vector>

namespace {

const QString TytulWydruku = QStringLiteral("Zevaredude");
QString TekstPotwierdzenia(qint64 suma, qint64 kartki, const QString& nazwaKroju)
{
    return QStringLiteral("Przygotuj drukarkę do wydrukowania %1 etykiet na %2 kartkach papieru o kroju:\r\n\"%3\".")
        .arg(QString::number(suma), QString::number(kartki), nazwaKroju);
}

// "Plik PDF" needs no printer and no paper: the operator is asked about a file.
QString TekstPotwierdzeniaPdf(qint64 suma, qint64 strony, const QString& nazwaKroju)
{
    return QStringLiteral("Zapisać do pliku PDF %1 %2 na %3 %4 o kroju:\r\n\"%5\"?")
        .arg(QString::number(suma),
             Tekst::Odmiana(suma, QStringLiteral("etykietę"), QStringLiteral("etykiety"), QStringLiteral("etykiet")),
             QString::number(strony),
             Tekst::Odmiana(strony, QStringLiteral("stronie"), QStringLiteral("stronach"), QStringLiteral("stronach")),
             nazwaKroju);
}

QString TekstPozycjiStartowej(int pozycja)
{
    return QStringLiteral("\r\nPierwsza kartka od etykiety nr %1.").arg(pozycja);
}

const QString TekstPrzyciskuPozycji = QStringLiteral("Pozycja startowa...");

QString TekstPustejKartki(const TKrojCenowki& kroj)
{
    return QStringLiteral("Krój \"%1\" nie może być wydrukowany: na kartce mieści się %2 x %3 etykiet.")
        .arg(kroj.nazwaKroju, QString::number(kroj.ilePoziomo), QString::number(kroj.ilePionowo));
}

QString TekstKrojuPozaZakresem(const QString& nazwaKroju)
{
    return QStringLiteral("Krój \"%1\" nie może być wydrukowany: wymiary etykiet lub położenia elementów są poza "
                          "zakresem. Plik krojów może być uszkodzony.")
        .arg(nazwaKroju);
}

QString TekstBrakuKroju(int numer)
{
    return QStringLiteral("Nie ma kroju cenówek nr %1.").arg(numer);
}

QString TekstBezKursuEuro(const QString& nazwaKroju)
{
    return QStringLiteral("Kurs EURO wynosi 0: cena 3 (w euro) nie zostanie wydrukowana na etykietach kroju \"%1\".")
        .arg(nazwaKroju);
}

// Names at most this many products in the warning about labels without a unit price.
constexpr int NazwBezCenyJednostkowej = 5;

// The labels of a job whose layout prints the unit price but whose product is sold by a measure
// and has no net content: the unit price cannot be computed, and the label goes without it.
struct BezCenyJednostkowej {
    qint64 etykiet = 0;
    int produktow = 0;
    QStringList nazwy; // the first NazwBezCenyJednostkowej
};

QString TekstBezCenyJednostkowej(const QString& nazwaKroju, const BezCenyJednostkowej& b)
{
    QString tekst = QStringLiteral("Liczba etykiet bez ceny za jednostkę miary (krój \"%1\"): %2.\r\n"
                                   "Te towary mają jednostkę miary, ale gramaturę 0, więc ich ceny za jednostkę "
                                   "nie można obliczyć:")
                        .arg(nazwaKroju, QString::number(b.etykiet));
    for (const QString& nazwa : b.nazwy)
        tekst += QStringLiteral("\r\n- ") + nazwa;
    if (b.produktow > b.nazwy.size())
        tekst += QStringLiteral("\r\n- ...");
    return tekst;
}

bool Wybrany(const tPLU& p, int numerKroju)
{
    return p.IloscDoDruku >= 1 && (numerKroju == 0 || p.Kroj == numerKroju);
}

BezCenyJednostkowej EtykietyBezCenyJednostkowej(const TBazaPLU& produkty, const TKrojCenowki& kroj, int numerKroju)
{
    BezCenyJednostkowej b;
    if (!kroj.Element(TRodzajElementu::elCenaZaKilo).widoczny)
        return b;
    for (int i = 1; i <= produkty.LiczbaPLU; ++i) {
        const tPLU& p = produkty[i];
        if (!Wybrany(p, numerKroju) || p.Gramatura > 0 || p.Cena4 > 0 || !TekstyElementow::JednostkaMiary(p.JednostkaCala))
            continue;
        b.etykiet += p.IloscDoDruku;
        if (++b.produktow <= NazwBezCenyJednostkowej)
            b.nazwy.append(p.Nazwa.trimmed());
    }
    return b;
}

// Labels without a unit price are said before the job: the operator may stop it; a run without
// one (markolin-cli, a scheme without confirmation) writes it to the log and standard error and
// goes on.
bool DrukowacBezCenyJednostkowej(Srodowisko& s, const MagazynyWydruku& m, const TKrojCenowki& kroj, int numerKroju,
                                 const UstawieniaDrukowania& ustawienia)
{
    const BezCenyJednostkowej b = EtykietyBezCenyJednostkowej(m.produkty, kroj, numerKroju);
    if (b.etykiet == 0)
        return true;
    const QString tekst = TekstBezCenyJednostkowej(kroj.nazwaKroju, b);
    if (!ustawienia.pytania) {
        PowiadomBezOperatora(s.dziennik, tekst);
        return true;
    }
    return s.komunikaty.PytanieDomyslnieNie(tekst + QStringLiteral("\r\n\r\nCzy drukować mimo to?"), ustawienia.okno);
}

Komunikat Potwierdzenie(const QString& tekst, Odpowiedz domyslna, QObject* okno)
{
    Komunikat k;
    k.tekst = tekst;
    k.ikona = Ikona::Informacja;
    k.przyciski = Przyciski::OkAnuluj;
    k.domyslna = domyslna;
    k.wlasciciel = okno;
    return k;
}

bool Potwierdzone(Srodowisko& s, const QString& tekst, Odpowiedz domyslna, QObject* okno)
{
    return s.komunikaty.Pokaz(Potwierdzenie(tekst, domyslna, okno)) == Odpowiedz::Ok;
}

// The confirmation of a job, with its sheet count from the start position; with the windows its
// "Pozycja startowa..." changes the position and asks again.
bool PotwierdzonyStart(Srodowisko& s, const TKrojCenowki& kroj, int numer, qint64 suma, int& pozycja, bool doPdf,
                       const UstawieniaDrukowania& ustawienia)
{
    const qint64 naKartce = kroj.EtykietNaKartce();
    for (;;) {
        const qint64 kartki = (pozycja - 1 + suma + naKartce - 1) / naKartce;
        QString tekst = doPdf ? TekstPotwierdzeniaPdf(suma, kartki, kroj.nazwaKroju)
                              : TekstPotwierdzenia(suma, kartki, kroj.nazwaKroju);
        if (pozycja > 1)
            tekst += TekstPozycjiStartowej(pozycja);
        Komunikat k = Potwierdzenie(tekst, Odpowiedz::Ok, ustawienia.okno);
        if (ustawienia.wybierzPozycje)
            k.dodatkowy = TekstPrzyciskuPozycji;
        const Odpowiedz odpowiedz = s.komunikaty.Pokaz(k);
        if (odpowiedz != Odpowiedz::Dodatkowa)
            return odpowiedz == Odpowiedz::Ok;
        if (const std::optional<int> wybrana = ustawienia.wybierzPozycje(kroj, numer, pozycja))
            pozycja = *wybrana;
    }
}

// What a printed label may measure, in 0.1 mm: ten metres either way, and up to a thousand labels
// in a row or a column. Only a damaged layouts file holds more, and adding up its values would
// overflow the page's coordinates. Elements that are not printed may hold anything.
constexpr std::int32_t NajdalejNaWydruku = 100000;
constexpr std::int32_t NajwiecejEtykietWRzedzie = 1000;

bool KrojWZakresie(const TKrojCenowki& k)
{
    const auto wZakresie = [](std::int32_t v) { return v >= -NajdalejNaWydruku && v <= NajdalejNaWydruku; };
    return k.ilePoziomo <= NajwiecejEtykietWRzedzie && k.ilePionowo <= NajwiecejEtykietWRzedzie
        && std::ranges::all_of(std::array{k.margLewy, k.margGorny, k.szerEtykiety, k.wysEtykiety}, wZakresie)
        && std::ranges::all_of(k.elementy, [&](const TElementKroju& e) {
               return !e.widoczny
                   || std::ranges::all_of(std::array{e.x, e.y, e.wysokosc, e.dlugosc, e.skalaKodu, e.wysokoscKodu},
                                          wZakresie);
           });
}

// The reductions of the job's products, in one question to the price log; none asked for a
// layout that does not show them.
QHash<QString, Obnizka> ObnizkiZadania(const MagazynyWydruku& m, const TKrojCenowki& kroj, int numerKroju)
{
    if (!m.obnizki || !EtykietyWydruku::PokazujeObnizki(kroj))
        return {};
    std::vector<QString> klucze;
    for (int i = 1; i <= m.produkty.LiczbaPLU; ++i)
        if (Wybrany(m.produkty[i], numerKroju))
            klucze.push_back(EtykietyWydruku::KluczObnizki(m.produkty[i], m.opcje));
    return m.obnizki(klucze);
}

// Records every label of the job, sheet after sheet; returns the page count.
int ZapiszEtykiety(const MagazynyWydruku& m, TRaport& raport, const TKrojCenowki& kroj, int numerKroju, qint64 suma,
                   int pozycja, const QDateTime& chwila)
{
    EtykietyWydruku etykiety(raport.zapis, kroj, m.opcje, m.srodowisko.locale, chwila,
                             ObnizkiZadania(m, kroj, numerKroju));
    const bool obrazNaStronie = kroj.Element(TRodzajElementu::elLogo).jednoNaStronie;
    // The first sheet's labels before `pozycja` have been used by an earlier job.
    int kolumna = (pozycja - 1) % kroj.ilePoziomo;
    int wiersz = (pozycja - 1) / kroj.ilePoziomo;
    int strona = 1;
    qint64 pozostalo = suma;
    if (obrazNaStronie)
        etykiety.ZapiszObrazStrony(strona);
    const TBazaPLU& produkty = m.produkty;
    for (int i = 1; i <= produkty.LiczbaPLU; ++i) {
        if (!Wybrany(produkty[i], numerKroju))
            continue;
        for (int n = 0; n < produkty[i].IloscDoDruku; ++n) {
            etykiety.Zapisz(produkty[i], strona, kroj.margLewy + kolumna * kroj.szerEtykiety,
                            kroj.margGorny + wiersz * kroj.wysEtykiety);
            --pozostalo;
            if (++kolumna < kroj.ilePoziomo)
                continue;
            kolumna = 0;
            if (++wiersz < kroj.ilePionowo)
                continue;
            wiersz = 0;
            ++strona;
            if (obrazNaStronie && pozostalo > 0)
                etykiety.ZapiszObrazStrony(strona);
        }
    }
    // A last sheet that came out exactly full opened no new page.
    return kolumna == 0 && wiersz == 0 ? strona - 1 : strona;
}

WynikZadania Nieudane(Srodowisko& s, const QString& tekst)
{
    s.komunikaty.Blad(tekst);
    return WynikZadania::Nieudane;
}

// Where the job starts: the position asked for, or the one remembered for the printer and layout.
int PozycjaZadania(const MagazynyWydruku& m, const QString& drukarka, int numerKroju, qint64 naKartce,
                   const UstawieniaDrukowania& ustawienia)
{
    if (ustawienia.pozycja)
        return *ustawienia.pozycja;
    return UstawieniaDrukarek(m.srodowisko.katalog).NastepnaWolna(drukarka, numerKroju, int(naKartce));
}

// The products of a printed job become those of the last print; the first job of a request
// that printed (`pierwszy`) forgets the print before. The labels stay marked.
void OznaczWydrukowane(TBazaPLU& produkty, int numerKroju, bool pierwszy)
{
    for (int i = 1; i <= produkty.LiczbaPLU; ++i) {
        tPLU& p = produkty[i];
        if (Wybrany(p, numerKroju))
            p.Wydrukowany = true;
        else if (pierwszy)
            p.Wydrukowany = false;
    }
}

// After a real print, the position after its last label is where the next job of the layout on
// this printer may start.
void ZapamietajNastepnaWolna(const MagazynyWydruku& m, const QString& drukarka, int numerKroju, qint64 naKartce,
                             qint64 pozaOstatnia)
{
    UstawieniaDrukarek ustawienia(m.srodowisko.katalog);
    if (!ustawienia.ZapiszNastepnaWolna(drukarka, numerKroju, int(pozaOstatnia % naKartce) + 1))
        m.srodowisko.dziennik.DopiszLog(
            QStringLiteral("Nie zapisano następnej wolnej pozycji w pliku %1").arg(UstawieniaDrukarek::NazwaPliku));
}

} // namespace

QString TekstOstrzezeniaWydruku(int liczba)
{
    return QStringLiteral("Wybrano %1 cenówek do wydruku. Jest to zbyt wielka ilość jak na pojedynczy wydruk.\r\n"
                          "W zależności od systemu, drukarki i innych parametrów, mogą wystąpić zakłócenia w trakcie "
                          "wydruku\r\n\r\nWydruk można kontynuować, jednak nie jest to zalecane")
        .arg(liczba);
}

qint64 LiczbaEtykiet(const TBazaPLU& produkty, int numerKroju)
{
    qint64 suma = 0;
    for (int i = 1; i <= produkty.LiczbaPLU; ++i)
        if (Wybrany(produkty[i], numerKroju))
            suma += produkty[i].IloscDoDruku;
    return suma;
}

QString PozycjaPozaKartka(const TKrojCenowki& kroj, int pozycja)
{
    const qint64 naKartce = kroj.EtykietNaKartce();
    // A sheet without labels is refused for that on its own.
    if (naKartce <= 0 || (pozycja >= 1 && pozycja <= naKartce))
        return {};
    return QStringLiteral("Nie ma etykiety nr %1 na kartce kroju \"%2\": pozycja startowa może wynosić od 1 do %3.")
        .arg(QString::number(pozycja), kroj.nazwaKroju, QString::number(naKartce));
}

WynikZadania Drukuj(const MagazynyWydruku& m, TRaport& raport, const TKrojCenowki& kroj, int numerKroju,
                    const UstawieniaDrukowania& ustawienia)
{
    Srodowisko& s = m.srodowisko;
    s.dziennik.DopiszLog(QStringLiteral("Start-f-Drukuj"));
    const QDateTime chwila = QDateTime::currentDateTime();
    raport.oknoDrukarki = kroj.oknoDrukarki;
    raport.podglad = ustawienia.podglad;
    raport.pionowo = true;
    raport.tytul = TytulWydruku;

    const qint64 suma = LiczbaEtykiet(m.produkty, numerKroju);
    if (suma == 0)
        return WynikZadania::BezEtykiet;
    // A layout with no place for a label cannot be printed: there would be no sheet to count.
    if (kroj.ilePoziomo <= 0 || kroj.ilePionowo <= 0)
        return Nieudane(s, TekstPustejKartki(kroj));
    if (!KrojWZakresie(kroj))
        return Nieudane(s, TekstKrojuPozaZakresem(kroj.nazwaKroju));
    const qint64 naKartce = kroj.EtykietNaKartce();
    // The layout's number, also for a job of every marked product (numerKroju 0).
    const int numer = numerKroju != 0 ? numerKroju : ustawienia.numerKroju;
    const QString drukarka = raport.NazwaDrukarki(m.opcje.Drukarka);
    int pozycja = PozycjaZadania(m, drukarka, numer, naKartce, ustawienia);
    if (const QString poza = PozycjaPozaKartka(kroj, pozycja); !poza.isEmpty())
        return Nieudane(s, poza);
    if (!DrukowacBezCenyJednostkowej(s, m, kroj, numerKroju, ustawienia))
        return WynikZadania::Pominiete;
    // A preview prints nothing by itself: there is nothing to prepare.
    if (ustawienia.pytania && !ustawienia.podglad
        && !PotwierdzonyStart(s, kroj, numer, suma, pozycja, drukarka == NazwaPlikuPdf, ustawienia))
        return WynikZadania::Pominiete;
    if (EtykietyWydruku::PominieCeneWEuro(kroj, m.opcje))
        s.komunikaty.Informacja(TekstBezKursuEuro(kroj.nazwaKroju), ustawienia.okno);

    raport.WydrukWToku = true;
    if (!raport.DokumentStart(m.opcje.Drukarka, kroj)) {
        raport.WydrukWToku = false;
        return raport.anulowano ? WynikZadania::Pominiete : WynikZadania::Nieudane;
    }
    raport.zapis.UstawLiczbeStron(ZapiszEtykiety(m, raport, kroj, numerKroju, suma, pozycja, chwila));
    raport.WydrukWToku = false;
    // A print from the preview that the printer accepted is a print like any other: the labels
    // are on the shelf, so the register remembers them and the selection becomes a history.
    const bool wydrukowano = raport.DokumentStop(kroj);
    if (!ustawienia.podglad && !wydrukowano)
        return WynikZadania::Nieudane;
    if (wydrukowano) {
        ZapamWydrEx(s, m.rejestr, m.produkty, m.opcje, numerKroju);
        ZapamietajNastepnaWolna(m, drukarka, numer, naKartce, pozycja - 1 + suma);
    }
    s.dziennik.DopiszLog(QStringLiteral("Start-      Drukuj-OK"));
    return wydrukowano ? WynikZadania::Wydrukowane : WynikZadania::Podglad;
}

bool OdznaczWydrukowane(TBazaPLU& produkty)
{
    bool byly = false;
    for (int i = 1; i <= produkty.LiczbaPLU; ++i)
        if (tPLU& p = produkty[i]; p.Wydrukowany) {
            p.IloscDoDruku = 0;
            byly = true;
        }
    produkty.PoliczCenowki();
    return byly;
}

WynikDrukowania DrukujCenowki(const MagazynyWydruku& m, TRaport& raport, const UstawieniaDrukowania& ustawienia)
{
    Srodowisko& s = m.srodowisko;
    // The count is made afresh before the warning, so the warning names the labels of this print.
    m.produkty.PoliczCenowki();
    if (ustawienia.pytania && m.produkty.LiczbaCenowek > ProgOstrzezeniaWydruku
        && !Potwierdzone(s, TekstOstrzezeniaWydruku(m.produkty.LiczbaCenowek), Odpowiedz::Anuluj, nullptr))
        return {.anulowane = 1};

    WynikDrukowania wynik;
    const auto dolicz = [&](WynikZadania zadanie, int numerKroju) {
        if (zadanie == WynikZadania::Wydrukowane)
            OznaczWydrukowane(m.produkty, numerKroju, wynik.wydrukowane == 0);
        wynik.wydrukowane += zadanie == WynikZadania::Wydrukowane;
        wynik.nieudane += zadanie == WynikZadania::Nieudane;
        wynik.podgladow += zadanie == WynikZadania::Podglad;
        wynik.anulowane += zadanie == WynikZadania::Pominiete;
    };
    if (ustawienia.wgKrojow) {
        for (int n = 1; n <= TBazaKrojow::LiczbaKrojow; ++n)
            if (m.kroje.Aktywny(n))
                dolicz(Drukuj(m, raport, m.kroje.Kroj(n), n, ustawienia), n);
    } else if (ustawienia.numerKroju < 1 || ustawienia.numerKroju > TBazaKrojow::LiczbaKrojow) {
        dolicz(Nieudane(s, TekstBrakuKroju(ustawienia.numerKroju)), 0);
    } else {
        dolicz(Drukuj(m, raport, m.kroje.Kroj(ustawienia.numerKroju), 0, ustawienia), 0);
    }
    // Products marked only for groups that are not printed ("Nie drukowana", the default of new
    // groups while no layout is the default) would otherwise give a print command with no word.
    if (wynik.BezEtykiet() && ustawienia.pytania)
        s.komunikaty.Informacja(TekstBrakuCenowek, ustawienia.okno);
    // Only a print that reached the paper becomes a history, from the preview too; a history
    // loaded back never does.
    if (!m.produkty.ZHistorii && wynik.wydrukowane > 0)
        if (const WynikZapisu zapis = ZapiszHistorie(s, m.produkty); !zapis)
            s.komunikaty.Blad(TekstNiezapisanejHistorii(zapis), ustawienia.okno);
    return wynik;
}
