/*
 * Runs the layout designer dialog. EdytujKroj keeps the caller's layout in kopia_ and spreads its
 * values over the element pages; after that, every change rebuilds the layout from the pages
 * (Kroj) and redraws the preview. gotowy_ stays false while the pages are being filled, so change
 * signals sent during loading draw nothing, and the first drawing comes from showEvent.
 * zaladowane_ holds the pages' values right after loading, and reject compares against it before
 * dropping changes; OK runs the sheet and paper checks, and the copy is overwritten and the
 * preview image written only after exec returns with zatwierdzony_ set.
 */
#include "layouts/okna/kCenowka.h"

#include "core/Srodowisko.h"
#include "core/TOpcje.h"
#include "core/okna/Wysrodkuj.h"
#include "layouts/PodgladyKrojow.h"
#include "layouts/SprawdzanieKroju.h"
#include "layouts/StronyProjektanta.h"
#include "layouts/okna/ObrazPodgladu.h"
#include "layouts/okna/StronaKroju.h"
#include "layouts/okna/ZakladkiWierszami.h"
#include "printing/cele/CeleWydruku.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QScrollArea>
#include <QTabWidget>
#include <QVBoxLayout>

using enum TRodzajElementu;

namespace {

// What is left to the preview when the window is at its smallest.
constexpr int MinimalnaWysokoscPodgladu = 48;

// The paper a job on entry `indeks` of the printer list gets; nothing when the index names no
// printer (one removed since the options were saved): then there is no paper to compare with.
std::optional<PapierDrukarki> CzytajPapierDrukarki(int indeks)
{
    const QStringList drukarki = CzytajListeDrukarek();
    const StronaDrukarki strona = CzytajStroneDrukarki(indeks);
    // A failed page read and an index outside the printer list both give nothing, and then
    // bOkClick skips the paper check.
    if (!strona.wynik.Udany() || indeks < 0 || indeks >= drukarki.size())
        return std::nullopt;
    return PapierDrukarki{drukarki[indeks], strona.mm * 10};
}

} // namespace

// Builds every widget once so the same dialog can serve one layout after another. The pages are
// added in StronyProjektanta order, so a tab's index matches its position in strony_.
TformKonfCenowka::TformKonfCenowka(Srodowisko& srodowisko, const TOpcje& opcje, QWidget* parent)
    : QDialog(parent), srodowisko_(srodowisko), opcje_(opcje)
{
    setObjectName(QStringLiteral("formKonfCenowka"));
    setWindowTitle(TekstyProjektanta::Tytul);

    PageControl = new QTabWidget(this);
    PageControl->setObjectName(QStringLiteral("PageControl"));
    for (const OpisStrony& opis : StronyProjektanta()) {
        auto* strona = new StronaKroju(opis, srodowisko_, PageControl);
        PageControl->addTab(strona, opis.zakladka);
        // Any edit on a page redraws the preview; Odswiez ignores these signals until gotowy_ is
        // set.
        connect(strona, &StronaKroju::zmieniono, this, &TformKonfCenowka::Odswiez);
        strony_.push_back(strona);
    }
    // A fixed height for the pages leaves all spare height to the preview, which gets stretch 1
    // below.
    PageControl->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
    zakladki_ = new ZakladkiWierszami(*PageControl, this);
    connect(PageControl, &QTabWidget::currentChanged, this, &TformKonfCenowka::Odswiez);

    bOk = new QPushButton(QStringLiteral("OK"), this);
    bOk->setObjectName(QStringLiteral("bOk"));
    bAnuluj = new QPushButton(QStringLiteral("Anuluj"), this);
    bAnuluj->setObjectName(QStringLiteral("bAnuluj"));
    // Without autoDefault, Enter in a page's edit box does not press OK or Anuluj.
    for (QPushButton* b : {bOk, bAnuluj})
        b->setAutoDefault(false);
    connect(bOk, &QPushButton::clicked, this, &TformKonfCenowka::bOkClick);
    // Anuluj goes to QDialog::reject directly, past the override, so it never asks about unsaved
    // changes.
    connect(bAnuluj, &QPushButton::clicked, this, [this] { QDialog::reject(); });

    iPodglad = new ObrazPodgladu(srodowisko_.locale, this);
    // The preview asks for the open page's element rectangle each time it needs it; a page without
    // one, or no StronaKroju open, gives nothing.
    iPodglad->element = [this]() -> std::optional<ProstokatElementu> {
        const StronaKroju* strona = BiezacaStrona();
        return strona ? strona->Prostokat() : std::nullopt;
    };
    // A drag step on the preview moves the element of the page open now; with no StronaKroju open
    // the step is dropped.
    connect(iPodglad, &ObrazPodgladu::ciagnieto, this, [this](const KrokCiagniecia& krok) {
        if (StronaKroju* strona = BiezacaStrona())
            strona->Przesun(krok);
    });
    connect(iPodglad, &ObrazPodgladu::zmienionoRozmiar, this, &TformKonfCenowka::Odswiez);
    auto* obszarPodgladu = new QScrollArea(this);
    obszarPodgladu->setObjectName(QStringLiteral("ScrollBoxPodglad"));
    obszarPodgladu->setWidgetResizable(true); // the preview fills the area, or scrolls where larger
    obszarPodgladu->setWidget(iPodglad);
    obszarPodgladu->setMinimumHeight(MinimalnaWysokoscPodgladu);

    chbPokObwied = new QCheckBox(TekstyProjektanta::PokazObwiednie, this);
    chbPokObwied->setObjectName(QStringLiteral("chbPokObwied"));
    connect(chbPokObwied, &QCheckBox::toggled, this, &TformKonfCenowka::Odswiez);
    auto* lScala = new QLabel(TekstyProjektanta::SkalaPodgladu, this);
    lScala->setObjectName(QStringLiteral("lScala"));
    cbScala = new QComboBox(this);
    cbScala->setObjectName(QStringLiteral("cbScala"));
    cbScala->addItems(PozycjeSkali());
    cbScala->setCurrentText(SkalaPoczatkowa);
    lScala->setBuddy(cbScala);
    connect(cbScala, &QComboBox::currentTextChanged, this, &TformKonfCenowka::cbScalaChange);

    lKodPasModul = new QLabel(this);
    lKodPasModul->setObjectName(QStringLiteral("lKodPasModul"));
    lKodPasOstrzezenie = new QLabel(this);
    lKodPasOstrzezenie->setObjectName(QStringLiteral("lKodPasOstrzezenie"));
    lKodPasOstrzezenie->setStyleSheet(QStringLiteral("color: #b00000"));
    auto* modul = new QVBoxLayout;
    modul->setSpacing(0);
    modul->addWidget(lKodPasModul);
    modul->addWidget(lKodPasOstrzezenie);
    auto* przyciski = new QHBoxLayout;
    przyciski->addLayout(modul);
    przyciski->addStretch();
    przyciski->addWidget(bOk);
    przyciski->addWidget(bAnuluj);
    auto* dol = new QHBoxLayout;
    dol->addWidget(chbPokObwied);
    dol->addStretch();
    dol->addWidget(lScala);
    dol->addWidget(cbScala);
    auto* uklad = new QVBoxLayout(this);
    uklad->setContentsMargins(6, 6, 6, 6);
    uklad->setSpacing(4);
    auto* strony = new QVBoxLayout;
    strony->setSpacing(0); // the tabs stand on the pages' frame
    strony->addWidget(zakladki_);
    strony->addWidget(PageControl);
    uklad->addLayout(strony);
    uklad->addLayout(przyciski);
    uklad->addWidget(obszarPodgladu, 1);
    uklad->addLayout(dol);
    // The window is never smaller than 500 x 434 or than what the layout needs; it opens at 500 x
    // 561, raised to that minimum if needed.
    setMinimumSize(QSize(500, 434).expandedTo(uklad->minimumSize()));
    resize(QSize(500, 561).expandedTo(minimumSize()));
}

bool TformKonfCenowka::EdytujKroj(TKrojCenowki& kopia, int numer)
{
    // Every call starts afresh: the flags and the scale are reset, because the dialog is reused
    // for each layout.
    zatwierdzony_ = false;
    gotowy_ = false;
    skala_ = 0.4;
    {
        // The blocker keeps the combo's change signal from reaching cbScalaChange while the text
        // is reset; skala_ has already been set directly.
        const QSignalBlocker blokada(cbScala);
        cbScala->setCurrentText(SkalaPoczatkowa);
    }
    kopia_ = kopia;
    Zaladuj();
    // Taken after loading, so that reject sees only changes the operator made.
    zaladowane_ = Wartosci();
    SprawdzLogo();
    // From here on, page signals redraw the preview; the first drawing happens in showEvent once
    // exec shows the window.
    gotowy_ = true;
    setWindowTitle(TekstyProjektanta::Tytul);
    Wysrodkuj(*this);
    // Blocks until bOkClick sets zatwierdzony_ and accepts, or until a reject closes the dialog.
    exec();
    if (!zatwierdzony_)
        return false;
    TDziennik& dziennik = srodowisko_.dziennik;
    dziennik.DopiszLog(QStringLiteral("Start-Zapis kroju"));
    // The caller's copy becomes kopia_ overlaid with the controls' values, and the picker image is
    // then drawn from that copy.
    kopia = Kroj();
    dziennik.DopiszLog(QStringLiteral("Stop-Zapis podgladu"));
    ZapiszPodglad(numer, kopia);
    dziennik.DopiszLog(QStringLiteral("Stop-Zapis kroju"));
    return true;
}

void TformKonfCenowka::Zaladuj()
{
    // Every page gets the same full set of values and takes its own part of it.
    const WartosciKontrolek wartosci = WartosciZKroju(kopia_);
    // One moment serves all example texts, so every page's samples are computed for the same time.
    const QDateTime teraz = QDateTime::currentDateTime();
    for (StronaKroju* strona : strony_) {
        strona->Ustaw(wartosci);
        // Only pages tied to an element kind get an example; an element for which TekstPodgladu
        // gives nothing gets an empty one.
        if (const std::optional<TRodzajElementu> rodzaj = strona->Opis().rodzaj)
            strona->UstawPrzyklad(
                TekstPodgladu(kopia_, *rodzaj, teraz, srodowisko_.locale).value_or(QString()));
    }
}

void TformKonfCenowka::SprawdzLogo()
{
    const TElementKroju& logo = kopia_.Element(elLogo);
    // Nothing is said when the logo page can show the logo, or when the logo element is hidden
    // anyway.
    if (StronaRodzaju(elLogo)->PokazLogo() || !logo.widoczny)
        return;
    // A path naming an existing file gets the TekstNieObraz message built from that path; any
    // other path gets BrakLogo.
    srodowisko_.komunikaty.Pokaz({.tekst = QFileInfo(logo.tekst).isFile() ? TekstNieObraz(logo.tekst)
                                                                                   : TekstyProjektanta::BrakLogo,
                                          .ikona = Ikona::Ostrzezenie,
                                          .wlasciciel = this});
}

WartosciKontrolek TformKonfCenowka::Wartosci() const
{
    WartosciKontrolek wartosci;
    // Each page adds its own controls' values into the one shared structure.
    for (const StronaKroju* strona : strony_)
        strona->Dopisz(wartosci);
    return wartosci;
}

TKrojCenowki TformKonfCenowka::Kroj() const
{
    // Fields that no page edits keep their values from kopia_.
    TKrojCenowki kroj = kopia_;
    ZapiszWartosci(Wartosci(), kroj);
    return kroj;
}

// Esc is pressed in passing (after a drag on the preview, to close a list); it drops the
// changes only when the operator says so.
void TformKonfCenowka::reject()
{
    // Unchanged values close the dialog at once. With changes, a No answer (the default) returns
    // here and keeps the dialog open.
    if (Wartosci() != zaladowane_
        && !srodowisko_.komunikaty.PytanieDomyslnieNie(QStringLiteral("Odrzucić zmiany kroju?"), this))
        return;
    QDialog::reject();
}

StronaKroju* TformKonfCenowka::StronaRodzaju(TRodzajElementu rodzaj) const
{
    // Returns the first page in tab order whose element kind matches, or nullptr when no page has
    // that kind.
    for (StronaKroju* strona : strony_)
        if (strona->Opis().rodzaj == rodzaj)
            return strona;
    return nullptr;
}

StronaKroju* TformKonfCenowka::BiezacaStrona() const
{
    // Returns nullptr when the open tab is not a StronaKroju.
    return qobject_cast<StronaKroju*>(PageControl->currentWidget());
}

void TformKonfCenowka::Odswiez()
{
    // Drops the redraws fired while EdytujKroj loads a layout.
    if (!gotowy_)
        return;
    const StronaKroju* strona = BiezacaStrona();
    // The preview is drawn from the controls' current values, not from kopia_, after passing
    // through KrojDoPodgladu.
    const TKrojCenowki kroj = KrojDoPodgladu(Kroj());
    const bool kod = strona && strona->Opis().rodzaj == elKodPas;
    // The module text and its warning are filled only on the barcode page; on any other page an
    // empty OpisModuluKodu clears both labels.
    const OpisModuluKodu modul = kod ? OpiszModulKodu(kroj.Element(elKodPas), srodowisko_.locale) : OpisModuluKodu{};
    lKodPasModul->setText(modul.modul);
    lKodPasOstrzezenie->setText(modul.ostrzezenie);
    iPodglad->Rysuj(kroj, {.skala = skala_,
                                             .aktywny = strona ? strona->Opis().rodzaj : std::nullopt,
                                             .obwiednie = chbPokObwied->isChecked(),
                                             .teraz = QDateTime::currentDateTime()});
}

void TformKonfCenowka::showEvent(QShowEvent* zdarzenie)
{
    QDialog::showEvent(zdarzenie);
    // This is the first drawing of each opening, because the pages were filled while gotowy_ was
    // still false.
    Odswiez();
}

void TformKonfCenowka::cbScalaChange(const QString& tekst)
{
    // Text that SkalaZTekstu cannot read leaves both the scale and the preview unchanged.
    if (const std::optional<double> skala = SkalaZTekstu(tekst)) {
        skala_ = *skala;
        Odswiez();
    }
}

void TformKonfCenowka::bOkClick()
{
    const TKrojCenowki kroj = Kroj();
    Komunikaty& komunikaty = srodowisko_.komunikaty;
    // A layout whose sheet holds no label is not kept: the operator corrects the box named.
    if (const std::optional<BladKroju> blad = SprawdzArkusz(kroj)) {
        komunikaty.Blad(blad->tekst, this);
        PokazKontrolke(blad->kontrolka);
        return;
    }
    // One meant for a larger paper than the chosen printer's is kept when the operator says so.
    if (const std::optional<PapierDrukarki> papier = CzytajPapierDrukarki(opcje_.Drukarka))
        if (const std::optional<BladKroju> pytanie = SprawdzPapier(kroj, *papier, srodowisko_.locale);
            pytanie && !komunikaty.PytanieDomyslnieNie(pytanie->tekst, this)) {
            PokazKontrolke(pytanie->kontrolka);
            return;
        }
    // Set before accept so that EdytujKroj, once exec returns, knows to write the layout back.
    zatwierdzony_ = true;
    accept();
}

void TformKonfCenowka::PokazKontrolke(const QString& nazwa)
{
    // Both checks name controls on the first page, so that tab is opened; a name the page does not
    // know only switches the tab.
    PageControl->setCurrentIndex(0);
    if (QWidget* kontrolka = strony_.front()->Kontrolka(nazwa))
        kontrolka->setFocus();
}

void TformKonfCenowka::ZapiszPodglad(int numer, const TKrojCenowki& kroj)
{
    // Sets skala_ to SkalaObrazuPodgladu; EdytujKroj puts it back to 0.4 at the next opening.
    skala_ = SkalaObrazuPodgladu;
    const StronaKroju* strona = BiezacaStrona();
    const Srodowisko& s = srodowisko_;
    // A failed write is reported with the image path for this layout number; EdytujKroj still
    // returns true.
    if (!ZapiszPodgladKroju(s.katalog, numer, KrojDoPodgladu(kroj),
                            {.aktywny = strona ? strona->Opis().rodzaj : std::nullopt,
                             .obwiednie = chbPokObwied->isChecked(),
                             .teraz = QDateTime::currentDateTime()},
                            s.locale))
        srodowisko_.komunikaty.Blad(TekstBleduPodgladu(SciezkaPodgladu(s.katalog, numer)), this);
}
