/*
 * Keeps the register of printed items, stored as the fixed file Rejestr.plu. Each entry holds a
 * product key (code or barcode) and the price remembered for it, and entries are sorted by key
 * bytes for binary search. CzytajRejestr loads it, warns when fewer than 1000 entries are free,
 * and clears every Uzyty flag. During the run SprawdzZmiane reports whether a product is new or
 * repriced and marks the entries it meets. After a real print, ZapamWydrEx records prices through
 * SprawdzZmiane, and ZapiszRejestrPlu writes the whole file back.
 */
#include "core/TBazaRejestru.h"

#include "core/AlgorytmyTablic.h"
#include "core/RekordBajtow.h"
#include "core/Srodowisko.h"
#include "core/TBazaPLU.h"
#include "core/TOpcje.h"
#include "core/Tekst.h"

#include <algorithm>

namespace {

// Each entry holds the key at 0, the price at 24, NumerSprawdzarki at 32 and Uzyty at 34. 65000
// entries of 40 bytes end at 2,600,000, which is where the count is stored.
constexpr qsizetype RozmiarWpisu = 40;
constexpr qsizetype OffsetLiczby = 2'600'000;
// The start-up warning comes when fewer than this many entries are free.
constexpr int ZapasOstrzezenia = 1000;

const QString TekstPrawiePelny = QStringLiteral(
    "Baza rejestru jest bliska przepełnienia. Pozostało już tylko %1 wolnych rekordów.\r\nWykonaj kompaktowanie "
    "rejestru (Menu: Narzędzia -> Serwis -> Kompaktowanie rejestru wydruków), aby pozbyć się zbędnych zapisów.");
const QString TekstPelny = QStringLiteral(
    "(17) Rejestr towarów zmienionych został zapełniony.\r\nDalsze zapamiętywanie towarów wydrukowanych jest "
    "niemożliwe.\r\nWykonaj kompaktowanie rejestru (Menu: Narzędzia -> Serwis -> Kompaktowanie rejestru wydruków), "
    "aby pozbyć się zbędnych zapisów.");

} // namespace

void TBazaRejestru::WyczyscRejestr()
{
    // Every entry is reset, not only the used ones, so Bajty writes zeros beyond LiczbaPozycji.
    std::fill(wpisy_.begin(), wpisy_.end(), TPozycjaRejestru{});
    LiczbaPozycji = 0;
}

KluczRejestru TBazaRejestru::Klucz(const QString& klucz)
{
    return KluczRejestru(Tekst::Do1250(klucz));
}

int TBazaRejestru::Szukaj(const KluczRejestru& klucz) const
{
    // The lambda gives a three-way comparison of the wanted key with entry i. A result below 1
    // means the key is absent.
    return SzukajPolowkowo(LiczbaPozycji, [&](int i) { return klucz <=> (*this)[i].Klucz; });
}

int TBazaRejestru::SzukajWRejestrze(const QString& klucz) const
{
    return Szukaj(Klucz(klucz));
}

bool TBazaRejestru::DodajDoRejestru(const QString& klucz, double cena)
{
    if (Pelny())
        return false;
    const KluczRejestru nowy = Klucz(klucz);
    const auto poczatek = wpisy_.begin();
    const auto koniec = poczatek + LiczbaPozycji;
    // upper_bound puts the new key after any equal keys. For example, with keys A, C, D and new
    // key B, C and D each move up one place and B takes C's old place. The shift needs one free
    // slot, which the Pelny check guarantees.
    const auto miejsce = std::upper_bound(poczatek, koniec, nowy, [](const KluczRejestru& k, const TPozycjaRejestru& p) {
        return k < p.Klucz;
    });
    std::move_backward(miejsce, koniec, koniec + 1);
    *miejsce = {.Klucz = nowy, .Cena = cena};
    ++LiczbaPozycji;
    return true;
}

bool TBazaRejestru::SprawdzZmiane(RodzajKlucza rodzaj, const QString& kod, const QString& kodPaskowy, bool zapisz,
                                  double cena)
{
    const QString& klucz = KluczWedlug(rodzaj, kod, kodPaskowy);
    const int i = SzukajWRejestrze(klucz);
    // An unknown product always counts as changed. With zapisz it is also added, but a full
    // register refuses the add and the result is still true.
    if (i < 1) {
        if (zapisz)
            DodajDoRejestru(klucz, cena);
        return true;
    }
    TPozycjaRejestru& pozycja = (*this)[i];
    // Uzyty is set for every product found, whether or not the price changed and even without
    // zapisz.
    pozycja.Uzyty = true;
    // The prices must be exactly equal doubles. Any difference, however small, counts as a change.
    if (pozycja.Cena == cena)
        return false;
    if (zapisz)
        pozycja.Cena = cena;
    return true;
}

void TBazaRejestru::WyczyscUzyte()
{
    for (TPozycjaRejestru& p : wpisy_)
        p.Uzyty = false;
}

TBazaRejestru TBazaRejestru::ZBajtow(const QByteArray& bajty)
{
    Q_ASSERT(bajty.size() >= Rozmiar);
    const OdczytRekordu r(bajty.constData(), Rozmiar);
    TBazaRejestru rejestr;
    for (int i = 1; i <= Pojemnosc; ++i) {
        const OdczytRekordu w = r.Czesc((i - 1) * RozmiarWpisu, RozmiarWpisu);
        // The key is taken as raw bytes up to DlugoscKlucza. The price is a real at 24, the number
        // a 16-bit value at 32, and the flag is at 34.
        rejestr[i] = {KluczRejestru(w.TekstBajty(0, DlugoscKlucza)), w.Rzeczywista(24), w.Uint16(32), w.Logiczna(34)};
    }
    // A damaged count must not take the register past its entries.
    rejestr.LiczbaPozycji = std::clamp<std::int32_t>(r.Int32(OffsetLiczby), 0, Pojemnosc);
    return rejestr;
}

QByteArray TBazaRejestru::Bajty() const
{
    QByteArray bajty(Rozmiar, '\0');
    ZapisRekordu r(bajty);
    for (int i = 1; i <= Pojemnosc; ++i) {
        ZapisRekordu w = r.Czesc((i - 1) * RozmiarWpisu, RozmiarWpisu);
        const TPozycjaRejestru& p = (*this)[i];
        w.UstawTekstBajty(0, DlugoscKlucza, p.Klucz.Widok());
        w.UstawRzeczywista(24, p.Cena);
        w.UstawUint16(32, p.NumerSprawdzarki);
        w.UstawLogiczna(34, p.Uzyty);
    }
    r.UstawInt32(OffsetLiczby, LiczbaPozycji);
    return bajty;
}

bool CzytajRejestr(Srodowisko& s, TBazaRejestru& rejestr)
{
    s.dziennik.DopiszLog(QStringLiteral("CzytajRejestr"));
    const std::optional<QByteArray> bajty =
        s.CzytajMagazyn(s.katalog.Plik(QStringLiteral("Rejestr.plu")), TBazaRejestru::Rozmiar, 11, 12);
    if (!bajty) {
        rejestr.WyczyscRejestr();
        return false;
    }
    rejestr = TBazaRejestru::ZBajtow(*bajty);
    // For example, 64200 entries used gives 64200 + 1000 > 65000, so the note reports 800 free
    // records.
    if (rejestr.LiczbaPozycji + ZapasOstrzezenia > TBazaRejestru::Pojemnosc)
        s.komunikaty.Informacja(TekstPrawiePelny.arg(TBazaRejestru::Pojemnosc - rejestr.LiczbaPozycji));
    // Flags loaded from the file are cleared, so Uzyty reflects only the products met during this
    // run.
    rejestr.WyczyscUzyte();
    return true;
}

bool ZapiszRejestrPlu(Srodowisko& s, const TBazaRejestru& rejestr)
{
    s.dziennik.DopiszLogBezKonca(QStringLiteral("ZapiszRejestrPlu-"));
    // A failed write returns false before the OK line, so the log line begun above stays
    // unfinished.
    if (!s.ZapiszMagazyn(s.katalog.Plik(QStringLiteral("Rejestr.plu")), rejestr.Bajty()))
        return false;
    s.dziennik.DopiszLog(QStringLiteral("OK"));
    return true;
}

namespace {

const double* WybranaCena(const tPLU& p, int idCenyWer)
{
    // IdCenyWer 1, 2 or 3 selects Cena1, Cena2 or Cena3. Any other value gives nullptr, and the
    // product is then not recorded.
    switch (idCenyWer) {
    case 1: return &p.Cena1;
    case 2: return &p.Cena2;
    case 3: return &p.Cena3;
    default: return nullptr;
    }
}

} // namespace

void ZapamWydrEx(Srodowisko& s, TBazaRejestru& rejestr, const TBazaPLU& produkty, const TOpcje& opcje, int filtr)
{
    s.dziennik.DopiszLogBezKonca(QStringLiteral("ZapamWydrEx-"));
    for (int i = 1; i <= produkty.LiczbaPLU; ++i) {
        const tPLU& p = produkty[i];
        // Only products with exactly one label are recorded. A filtr of 0 takes any layout and a
        // negative filtr takes none. A positive filtr takes only products whose Kroj equals it,
        // e.g. filtr 5 with Kroj 5.
        if (p.IloscDoDruku != 1 || (filtr != 0 && (filtr < 0 || p.Kroj != filtr)))
            continue;
        // Fullness is checked before each qualifying product. Prices recorded before the register
        // filled stay recorded, and the OK log line is skipped.
        if (rejestr.Pelny()) {
            s.komunikaty.Blad(TekstPelny);
            return;
        }
        if (const double* cena = WybranaCena(p, opcje.IdCenyWer))
            rejestr.SprawdzZmiane(RodzajKluczaZOpcji(opcje), p.Kod, p.KodPaskowy, true, *cena);
    }
    s.dziennik.DopiszLog(QStringLiteral("OK"));
}
