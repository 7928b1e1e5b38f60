/*
 * Keeps the product-group table, which gives each group name a label layout, and its fixed-size
 * file Grupy.cfg. During a product load, PrzydzielKroj finds the group by binary search over names
 * kept sorted in Windows-1250 byte order and counts the load. If the group is missing, it appends
 * it and re-sorts. KompaktujGrupy later drops groups that no load found. CzytajGrupy and
 * ZapiszGrupy pass the table through the Srodowisko store calls. ZBajtow and Bajty convert between
 * the table and 1000 entries of 36 bytes followed by the count.
 */
#include "core/TBazaGrup.h"

#include "core/Komunikaty.h"
#include "core/KrojeGrup.h"
#include "core/RekordBajtow.h"
#include "core/AlgorytmyTablic.h"
#include "core/Srodowisko.h"
#include "core/Tekst.h"

#include <algorithm>

namespace {

// The name field starts at 0, KrojGrupy is at 24, LiczbaPLUGrupy at 28 and KolorGrupy at 32. 1000
// entries take 36000 bytes, so the count sits at offset 36000.
constexpr qsizetype RozmiarWpisu = 36;

} // namespace

void TBazaGrup::Wyczysc()
{
    for (TGrupa& g : wpisy_) {
        g.NazwaGrupy.clear();
        g.KrojGrupy = -1;
        g.LiczbaPLUGrupy = 0;
    }
    LiczbaGrup = 0;
}

void TBazaGrup::SortujGrupyNazwa()
{
    // Sort keys are the Windows-1250 bytes, the same form SzukajGrupy compares, so the binary
    // search sees the order it expects.
    SortujWedlugKluczy<QByteArray>(
        wpisy_, LiczbaGrup, [](const TGrupa& g) { return Tekst::Do1250(g.NazwaGrupy); },
        [](const QByteArray& a, const QByteArray& b) { return a < b; });
}

void TBazaGrup::SortujGrupyIlosc()
{
    SortujWedlugKluczy<std::int32_t>(
        wpisy_, LiczbaGrup, [](const TGrupa& g) { return g.LiczbaPLUGrupy; },
        [](std::int32_t a, std::int32_t b) { return a > b; });
}

int TBazaGrup::SzukajGrupy(const QString& nazwa) const
{
    const QByteArray szukana = Tekst::Do1250(nazwa);
    // The lambda compares the search key with entry i. A result below 1 means not found, which is
    // how PrzydzielKroj tests it.
    return SzukajPolowkowo(LiczbaGrup, [&](int i) { return szukana.compare(Tekst::Do1250((*this)[i].NazwaGrupy)); });
}

void TBazaGrup::KompaktujGrupy()
{
    for (int i = LiczbaGrup + 1; i <= Pojemnosc; ++i)
        (*this)[i].LiczbaPLUGrupy = 0;
    // Groups that no load found lose their name and get layout 0. Only a named entry counts when
    // the new size is taken below.
    for (int i = 1; i <= LiczbaGrup; ++i) {
        if ((*this)[i].LiczbaPLUGrupy == 0) {
            (*this)[i].NazwaGrupy.clear();
            (*this)[i].KrojGrupy = 0;
        }
    }
    // Sorting by count, most first, puts the groups with loads ahead of the emptied ones. The
    // table is left in count order, so SzukajGrupy needs SortujGrupyNazwa again before it can
    // search.
    SortujGrupyIlosc();
    // The new count is the highest index still holding a name. For example, 8 groups of which 5
    // had loads become entries 1..5, and LiczbaGrup becomes 5.
    for (int i = Pojemnosc; i >= 1; --i) {
        if (!(*this)[i].NazwaGrupy.isEmpty()) {
            LiczbaGrup = i;
            break;
        }
    }
}

QString TBazaGrup::KluczGrupy(const QString& nazwa)
{
    // Upper-cases first and then cuts to 20 characters, so "owoce" becomes "OWOCE". Names
    // differing only in case map to one group.
    return Tekst::Wielkie(nazwa).left(DlugoscNazwy);
}

TBazaGrup TBazaGrup::ZBajtow(const QByteArray& bajty)
{
    Q_ASSERT(bajty.size() >= Rozmiar);
    const OdczytRekordu r(bajty);
    TBazaGrup grupy;
    for (int i = 1; i <= Pojemnosc; ++i) {
        const OdczytRekordu w = r.Czesc((i - 1) * RozmiarWpisu, RozmiarWpisu);
        // Entry i is read from offset (i-1)*36, e.g. entry 3 from byte 72. The fields are filled
        // in TGrupa's member order.
        grupy[i] = {w.Tekst(0, DlugoscNazwy), w.Int32(24), w.Int32(28), w.Int32(32)};
    }
    // A damaged count must not take the table past its entries.
    grupy.LiczbaGrup = std::clamp<std::int32_t>(r.Int32(36000), 0, Pojemnosc);
    return grupy;
}

QByteArray TBazaGrup::Bajty() const
{
    // The buffer starts zero-filled, so bytes no field covers are written as zeros.
    QByteArray bajty(Rozmiar, '\0');
    ZapisRekordu r(bajty);
    for (int i = 1; i <= Pojemnosc; ++i) {
        ZapisRekordu w = r.Czesc((i - 1) * RozmiarWpisu, RozmiarWpisu);
        const TGrupa& g = (*this)[i];
        w.UstawTekst(0, DlugoscNazwy, g.NazwaGrupy);
        w.UstawInt32(24, g.KrojGrupy);
        w.UstawInt32(28, g.LiczbaPLUGrupy);
        w.UstawInt32(32, g.KolorGrupy);
    }
    r.UstawInt32(36000, LiczbaGrup);
    return bajty;
}

int PrzydzielKroj(TBazaGrup& grupy, const QString& nazwa, const KrojeGrup& kroje, Komunikaty& komunikaty,
                  QObject* oknoGrup)
{
    const QString klucz = TBazaGrup::KluczGrupy(nazwa);
    // A known group counts one more load. If its stored layout is no longer active in kroje, the
    // product gets 0 instead.
    if (const int i = grupy.SzukajGrupy(klucz); i >= 1) {
        TGrupa& grupa = grupy[i];
        ++grupa.LiczbaPLUGrupy;
        return kroje.Aktywny(grupa.KrojGrupy) ? grupa.KrojGrupy : 0;
    }
    // A new group goes in at LiczbaGrup+1 and the table is then re-sorted by name, so later
    // lookups find it. Only the default layout is returned, not the group's index.
    if (grupy.LiczbaGrup < TBazaGrup::Pojemnosc) {
        ++grupy.LiczbaGrup;
        TGrupa& nowa = grupy[grupy.LiczbaGrup];
        nowa.NazwaGrupy = klucz;
        nowa.KrojGrupy = kroje.Domyslny();
        nowa.LiczbaPLUGrupy = 1;
        grupy.SortujGrupyNazwa();
        return kroje.Domyslny();
    }
    // The error box appears for every product that finds the table full. The longer note appears
    // only once, guarded by the flag.
    komunikaty.Blad(QStringLiteral("Za dużo zdefiniowano grup. Wykonaj \"kompaktowanie grup\""), oknoGrup);
    if (!grupy.PokazanoOstrzezeniePrzepelnienia) {
        grupy.PokazanoOstrzezeniePrzepelnienia = true;
        komunikaty.Informacja(QStringLiteral(
            "W trakcie importu odczytano zbyt wielka ilość zdefiniowanych grup, co uniemożliwi poprawne "
            "przydzielanie krojów dla grup towarowych\r\nPostaraj się ograniczyć ilość grup w bazie towarowej, "
            "a następnie spróbuj ponownie."), oknoGrup);
    }
    return -1;
}

bool CzytajGrupy(Srodowisko& s, TBazaGrup& grupy)
{
    s.dziennik.DopiszLog(QStringLiteral("CzytajKroje"));
    const std::optional<QByteArray> bajty =
        s.CzytajMagazyn(s.katalog.Plik(QStringLiteral("Grupy.cfg")), TBazaGrup::Rozmiar, 9, 10);
    // A failed read empties the table. CzytajMagazyn has already shown box 9 (open) or 10 (read).
    if (!bajty) {
        grupy.Wyczysc();
        return false;
    }
    // ZBajtow builds a fresh object, so the once-shown flag is saved and restored to keep the note
    // from repeating after a reload.
    const bool pokazano = grupy.PokazanoOstrzezeniePrzepelnienia;
    grupy = TBazaGrup::ZBajtow(*bajty);
    grupy.PokazanoOstrzezeniePrzepelnienia = pokazano;
    return true;
}

WynikZapisu ZapiszGrupy(Srodowisko& s, const TBazaGrup& grupy)
{
    s.dziennik.DopiszLog(QStringLiteral("ZapiszSchematy"));
    WynikZapisu wynik = s.ZapiszMagazyn(s.katalog.Plik(QStringLiteral("Grupy.cfg")), grupy.Bajty());
    // The OK line is logged only after the store write succeeded.
    if (wynik)
        s.dziennik.DopiszLog(QStringLiteral("      ZapiszSchematy-OK"));
    return wynik;
}
