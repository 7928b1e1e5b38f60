#include "printing/cele/RaportDrukarki.h"

#include "core/Srodowisko.h"
#include "printing/UstawieniaDrukarek.h"
#include "printing/cele/CeleWydruku.h"
#include "printing/cele/DokumentPdf.h"
#include "printing/cele/DrukowanieStron.h"

#include <QFileInfo>
#include <QPrinter>

RaportDrukarki::RaportDrukarki(Srodowisko& srodowisko) : srodowisko_(srodowisko) {}

RaportDrukarki::~RaportDrukarki() = default;

bool RaportDrukarki::PokazOknoDrukarki(QPrinter&)
{
    return true;
}

void RaportDrukarki::PokazPodglad() {}

bool RaportDrukarki::DokumentStart(int drukarka, const TKrojCenowki& kroj)
{
    srodowisko_.dziennik.DopiszLog(QStringLiteral("Start-gwRap.DokumentStart"));
    kroj_ = kroj;
    drukarka_ = drukarka;
    anulowano = false;
    dokument_.reset();
    if (podglad) {
        if (!PrzygotujPodglad(drukarka))
            return false;
    } else {
        OtwarcieWydruku otwarcie = OtworzKalibrowany(drukarka);
        if (!otwarcie.dokument) {
            srodowisko_.komunikaty.Blad(otwarcie.wynik.opis);
            return false;
        }
        if (QPrinter* p = otwarcie.dokument->Drukarka()) {
            p->setPageOrientation(pionowo ? QPageLayout::Portrait : QPageLayout::Landscape);
            if (oknoDrukarki && !PokazOknoDrukarki(*p)) {
                anulowano = true;
                return false;
            }
        }
        dokument_ = std::move(otwarcie.dokument);
    }
    zapis.Wyczysc();
    return true;
}

// The preview needs only the printer's page; the print dialog, when asked for, may change it.
bool RaportDrukarki::PrzygotujPodglad(int drukarka)
{
    const StronaDrukarki strona = CzytajStroneDrukarki(drukarka);
    if (!strona.wynik.Udany()) {
        srodowisko_.komunikaty.Blad(strona.wynik.opis);
        return false;
    }
    stronaDrukarkiPx_ = strona.px;
    dpiKropekDrukarki_ = strona.dpiKropek;
    if (!oknoDrukarki)
        return true;
    OtwarcieWydruku otwarcie = OtworzWydruk(drukarka, tytul, srodowisko_.katalog, QDateTime::currentDateTime());
    QPrinter* p = otwarcie.dokument ? otwarcie.dokument->Drukarka() : nullptr;
    if (!p)
        return true; // a PDF file has no dialog; the job given up leaves no file
    p->setPageOrientation(pionowo ? QPageLayout::Portrait : QPageLayout::Landscape);
    if (!PokazOknoDrukarki(*p)) {
        anulowano = true;
        return false;
    }
    stronaDrukarkiPx_ = otwarcie.dokument->RozmiarStronyPx();
    dpiKropekDrukarki_ = otwarcie.dokument->DpiKropek();
    return true;
}

OtwarcieWydruku RaportDrukarki::OtworzKalibrowany(int drukarka)
{
    OtwarcieWydruku otwarcie = OtworzWydruk(drukarka, tytul, srodowisko_.katalog, QDateTime::currentDateTime());
    if (otwarcie.dokument)
        otwarcie.dokument->UstawKalibracje(
            UstawieniaDrukarek(srodowisko_.katalog).Kalibracja(NazwaDrukarki(drukarka), srodowisko_.dziennik));
    return otwarcie;
}

QString RaportDrukarki::NazwaDrukarki(int drukarka) const
{
    return CzytajListeDrukarek().value(drukarka);
}

bool RaportDrukarki::DokumentStop(const TKrojCenowki& kroj)
{
    srodowisko_.dziennik.DopiszLog(QStringLiteral("Start-gwRap.DokumentStop"));
    kroj_ = kroj;
    if (podglad) {
        wydrukowanoZPodgladu_ = false;
        PokazPodglad();
        return wydrukowanoZPodgladu_;
    }
    if (!dokument_)
        return false;
    const WynikWydruku wynik = Drukuj(*dokument_);
    dokument_.reset();
    ZglosPominietyObraz();
    zapis.Wyczysc();
    return wynik.Udany();
}

WynikWydruku RaportDrukarki::DrukujPonownie()
{
    OtwarcieWydruku otwarcie = OtworzKalibrowany(drukarka_);
    if (!otwarcie.dokument) {
        srodowisko_.komunikaty.Blad(otwarcie.wynik.opis);
        return otwarcie.wynik;
    }
    if (QPrinter* p = otwarcie.dokument->Drukarka())
        p->setPageOrientation(pionowo ? QPageLayout::Portrait : QPageLayout::Landscape);
    const WynikWydruku wynik = Drukuj(*otwarcie.dokument);
    wydrukowanoZPodgladu_ = wydrukowanoZPodgladu_ || wynik.Udany();
    return wynik;
}

WynikWydruku RaportDrukarki::ZapiszJakoPdf(const QString& sciezka)
{
    OtwarcieWydruku otwarcie = DokumentPdf::OtworzPlik(sciezka, tytul);
    if (!otwarcie.dokument) {
        srodowisko_.komunikaty.Blad(otwarcie.wynik.opis);
        return otwarcie.wynik;
    }
    return Drukuj(*otwarcie.dokument);
}

WynikWydruku RaportDrukarki::Drukuj(DokumentWydruku& dokument)
{
    srodowisko_.dziennik.DopiszLog(QStringLiteral("Start-gwRap.UstawStale"));
    const WynikWydruku wynik = DrukujStrony(zapis, kroj_, dokument);
    if (!wynik.Udany()) {
        srodowisko_.komunikaty.Blad(wynik.opis);
        return wynik;
    }
    if (!wynik.sciezka.isEmpty()) {
        plikiPdf_.append(wynik.sciezka);
        srodowisko_.dziennik.DopiszLog(QStringLiteral("Wydruk: ") + wynik.sciezka);
    }
    return wynik;
}

// Labels printed without their picture: the operator should know why the logo is missing.
void RaportDrukarki::ZglosPominietyObraz()
{
    const QString plik = kroj_.Element(TRodzajElementu::elLogo).tekst;
    if (zapis.Linie(TRodzajKomendy::Obraz).isEmpty() || !zapis.Obraz().isNull())
        return;
    srodowisko_.komunikaty.Informacja(
        QFileInfo::exists(plik)
            ? QStringLiteral("Plik \"%1\" nie jest obrazem, który można odczytać: wydrukowano etykiety bez niego.")
                  .arg(plik)
            : QStringLiteral("Nie znaleziono pliku obrazu \"%1\": wydrukowano etykiety bez niego.").arg(plik));
}
