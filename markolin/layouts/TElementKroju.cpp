#include "layouts/TElementKroju.h"

#include "core/RekordBajtow.h"

namespace {

// Offsets inside the element.
namespace Pole {
constexpr qsizetype widoczny = 0;
constexpr qsizetype x = 4;
constexpr qsizetype y = 8;
constexpr qsizetype wysokosc = 12;
constexpr qsizetype dlugosc = 16;
constexpr qsizetype kolor = 20;
constexpr qsizetype pogrubiona = 24;
constexpr qsizetype kursywa = 25;
constexpr qsizetype podkreslona = 26;
constexpr qsizetype przekreslona = 27;
constexpr qsizetype czcionka = 28;
constexpr qsizetype tekst = 129;
constexpr qsizetype nrFormatu = 232;
constexpr qsizetype maxDlugoscTekstu = 236;
constexpr qsizetype wyrownanie = 240;
constexpr qsizetype zastrzezony = 244;
constexpr qsizetype zawijaj = 245;
constexpr qsizetype graficznie = 246;
constexpr qsizetype pytajPrzedWydrukiem = 247;
constexpr qsizetype skalaKodu = 248;
constexpr qsizetype wysokoscKodu = 252;
constexpr qsizetype skala1do1 = 256;
constexpr qsizetype jednoNaStronie = 257;
constexpr qsizetype przyklad = 411;
} // namespace Pole

constexpr int DlugoscCzcionki = 100;
constexpr int DlugoscTekstu = 100;
constexpr int DlugoscPrzykladu = 50;

} // namespace

TElementKroju TElementKroju::ZBajtow(const QByteArray& bajty)
{
    Q_ASSERT(bajty.size() == Rozmiar);
    const OdczytRekordu r(bajty);
    TElementKroju e;
    e.widoczny = r.Logiczna(Pole::widoczny);
    e.x = r.Int32(Pole::x);
    e.y = r.Int32(Pole::y);
    e.wysokosc = r.Int32(Pole::wysokosc);
    e.dlugosc = r.Int32(Pole::dlugosc);
    e.kolor = std::uint32_t(r.Int32(Pole::kolor));
    e.pogrubiona = r.Logiczna(Pole::pogrubiona);
    e.kursywa = r.Logiczna(Pole::kursywa);
    e.podkreslona = r.Logiczna(Pole::podkreslona);
    e.przekreslona = r.Logiczna(Pole::przekreslona);
    e.czcionka = r.Tekst(Pole::czcionka, DlugoscCzcionki);
    e.tekst = r.Tekst(Pole::tekst, DlugoscTekstu);
    e.nrFormatu = r.Int32(Pole::nrFormatu);
    e.maxDlugoscTekstu = r.Int32(Pole::maxDlugoscTekstu);
    e.wyrownanie = r.Int32(Pole::wyrownanie);
    e.zawijaj = r.Logiczna(Pole::zawijaj);
    e.graficznie = r.Logiczna(Pole::graficznie);
    e.pytajPrzedWydrukiem = r.Logiczna(Pole::pytajPrzedWydrukiem);
    e.skalaKodu = r.Int32(Pole::skalaKodu);
    e.wysokoscKodu = r.Int32(Pole::wysokoscKodu);
    e.skala1do1 = r.Logiczna(Pole::skala1do1);
    e.jednoNaStronie = r.Logiczna(Pole::jednoNaStronie);
    e.przyklad = r.Tekst(Pole::przyklad, DlugoscPrzykladu);
    e.surowe = bajty;
    return e;
}

QByteArray TElementKroju::Bajty() const
{
    QByteArray bajty = surowe;
    bajty.resize(Rozmiar, '\0');
    ZapisRekordu z(bajty);
    z.UstawLogiczna(Pole::widoczny, widoczny);
    z.UstawInt32(Pole::x, x);
    z.UstawInt32(Pole::y, y);
    z.UstawInt32(Pole::wysokosc, wysokosc);
    z.UstawInt32(Pole::dlugosc, dlugosc);
    z.UstawInt32(Pole::kolor, std::int32_t(kolor));
    z.UstawLogiczna(Pole::pogrubiona, pogrubiona);
    z.UstawLogiczna(Pole::kursywa, kursywa);
    z.UstawLogiczna(Pole::podkreslona, podkreslona);
    z.UstawLogiczna(Pole::przekreslona, przekreslona);
    z.UstawTekst(Pole::czcionka, DlugoscCzcionki, czcionka);
    z.UstawTekst(Pole::tekst, DlugoscTekstu, tekst);
    z.UstawInt32(Pole::nrFormatu, nrFormatu);
    z.UstawInt32(Pole::maxDlugoscTekstu, maxDlugoscTekstu);
    z.UstawInt32(Pole::wyrownanie, wyrownanie);
    z.UstawLogiczna(Pole::zawijaj, zawijaj);
    z.UstawLogiczna(Pole::graficznie, graficznie);
    z.UstawLogiczna(Pole::pytajPrzedWydrukiem, pytajPrzedWydrukiem);
    z.UstawInt32(Pole::skalaKodu, skalaKodu);
    z.UstawInt32(Pole::wysokoscKodu, wysokoscKodu);
    z.UstawLogiczna(Pole::skala1do1, skala1do1);
    z.UstawLogiczna(Pole::jednoNaStronie, jednoNaStronie);
    z.UstawTekst(Pole::przyklad, DlugoscPrzykladu, przyklad);
    return bajty;
}

void TElementKroju::ZerujBajtZastrzezony()
{
    surowe.resize(Rozmiar, '\0');
    ZapisRekordu(surowe).UstawBajt(Pole::zastrzezony, 0);
}
