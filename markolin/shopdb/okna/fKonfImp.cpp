/*
 * Builds the modal configuration window with three tabs: general options, the connection page and
 * the collector options. Konfiguruj refills the printer list, loads the options through Wypelnij,
 * refills the connection page and runs the window modally. OK turns the controls into an
 * OpcjeKonfiguracji through Odczytaj, checks it, copies it into opcje_ and saves it. "Domyślne"
 * resets opcje_ and loads the controls again. Wypelnij and Odczytaj must agree on every field,
 * including the -1 used when neither identification radio button is checked.
 */
#include "shopdb/okna/fKonfImp.h"

#include "core/Srodowisko.h"
#include "core/TOpcje.h"
#include "core/okna/Wysrodkuj.h"
#include "printing/cele/CeleWydruku.h"
#include "shopdb/okna/StronaPolaczenia.h"
#include "wspolne/JednostkiDialogu.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QTabWidget>
#include <QVBoxLayout>

namespace {

// Creates a named child control. A type that can be built from a text and a parent, such as a
// label, button, check box or line edit, gets `tekst`, which is empty by default. Other types,
// such as a plain widget, combo box, spin box or tab widget, get only the parent. The object name
// is set from Latin-1 because `nazwa` is always a plain literal here.
template <typename T>
T* Kontrolka(QWidget* rodzic, const char* nazwa, const QString& tekst = {})
{
    T* k = nullptr;
    if constexpr (std::is_constructible_v<T, QString, QWidget*>)
        k = new T(tekst, rodzic);
    else
        k = new T(rodzic);
    k->setObjectName(QString::fromLatin1(nazwa));
    return k;
}

QComboBox* Lista(QWidget* rodzic, const char* nazwa, const QStringList& pozycje)
{
    auto* lista = Kontrolka<QComboBox>(rodzic, nazwa);
    lista->addItems(pozycje);
    return lista;
}

// A field for the barcode-cutting settings. Its length is capped at DlugoscPolaWycinania, and its
// width is fixed to the width of four digits plus 16 pixels for the frame. For example, 7-pixel
// digits give 28 + 16 = 44 pixels.
QLineEdit* NowePoleWycinania(QWidget* rodzic, const char* nazwa)
{
    auto* pole = Kontrolka<QLineEdit>(rodzic, nazwa);
    pole->setMaxLength(DlugoscPolaWycinania);
    pole->setFixedWidth(pole->fontMetrics().horizontalAdvance(QStringLiteral("0000")) + 16);
    return pole;
}

} // namespace

TformKonfig::TformKonfig(Srodowisko& srodowisko, TOpcje& opcje, TCiagPolaczenia& ciagPolaczenia, HasloBazy& haslo,
                         QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint), srodowisko_(srodowisko), opcje_(opcje),
      ciagPolaczenia_(ciagPolaczenia), haslo_(haslo)
{
    setObjectName(QStringLiteral("formKonfig"));
    setWindowTitle(QStringLiteral("Konfiguracja"));
    Zbuduj();
    // Takes the larger of the layout's minimum and the 560×420 design size, converted for this
    // font, in each dimension. For example, a minimum of 500×450 and a converted design size of
    // 600×400 give 600×450.
    resize(minimumSizeHint().expandedTo(JednostkiDialogu(font()).ZProjektu({560, 420})));
    Wysrodkuj(*this);
}

void TformKonfig::Zbuduj()
{
    pcKonfiguracja = Kontrolka<QTabWidget>(this, "PageControl1");
    tsOgolne = StronaOgolne();
    // `this` is the window that owns the page's messages; the tab widget becomes its parent.
    tsPolaczenie = new StronaPolaczenia(srodowisko_, ciagPolaczenia_, haslo_, this, pcKonfiguracja);
    tsSpisownik = StronaSpisownik();
    pcKonfiguracja->addTab(tsOgolne, QStringLiteral("Ogólne"));
    pcKonfiguracja->addTab(tsPolaczenie, QStringLiteral("Konfiguracja połączenia"));
    pcKonfiguracja->addTab(tsSpisownik, QStringLiteral("Spisownik"));

    bDomyslne = Kontrolka<QPushButton>(this, "bDomyslne", QStringLiteral("Domyślne"));
    bOk = Kontrolka<QPushButton>(this, "bOk", QStringLiteral("OK"));
    bOk->setDefault(true);
    bAnuluj = Kontrolka<QPushButton>(this, "bAnuluj", QStringLiteral("Anuluj"));
    for (QPushButton* b : {bDomyslne, bOk, bAnuluj})
        b->setMinimumSize(75, 25);
    // Neither button becomes the default when it gets focus, so Enter stays on OK.
    bDomyslne->setAutoDefault(false);
    bAnuluj->setAutoDefault(false);
    connect(bDomyslne, &QPushButton::clicked, this, &TformKonfig::bDomyslneClick);
    connect(bOk, &QPushButton::clicked, this, &TformKonfig::bOkClick);
    connect(bAnuluj, &QPushButton::clicked, this, &QDialog::reject);

    auto* przyciski = new QHBoxLayout;
    przyciski->addWidget(bDomyslne);
    przyciski->addStretch();
    przyciski->addWidget(bOk);
    przyciski->addWidget(bAnuluj);
    auto* uklad = new QVBoxLayout(this);
    // Stretch 1 gives all extra height to the tabs, which keeps the button row at its natural
    // height.
    uklad->addWidget(pcKonfiguracja, 1);
    uklad->addLayout(przyciski);
}

QWidget* TformKonfig::StronaOgolne()
{
    auto* strona = Kontrolka<QWidget>(pcKonfiguracja, "tsOgolne");
    cbDrukarka = Kontrolka<QComboBox>(strona, "cbDrukarka");
    lDrukarka = Kontrolka<QLabel>(strona, "lDrukarka", QStringLiteral("Drukarka cenówek"));
    lDrukarka->setBuddy(cbDrukarka);

    gbKodyZakladowe = Kontrolka<QGroupBox>(strona, "gbKodyZakladowe", QStringLiteral("Kody zakładowe"));
    chbWycinajPLU =
        Kontrolka<QCheckBox>(gbKodyZakladowe, "chbWycinajPLU", QStringLiteral("Wycinaj kod PLU z kodu paskowaego"));
    // The checkbox enables or disables the prefix, "from" and "count" fields, together with their
    // labels.
    connect(chbWycinajPLU, &QCheckBox::toggled, this, &TformKonfig::chbWycinajPLUClick);
    lPrefKoduZakl = Kontrolka<QLabel>(gbKodyZakladowe, "Label23", QStringLiteral("gdy prefiks kodu paskowego to"));
    ePrefKoduZakl = NowePoleWycinania(gbKodyZakladowe, "ePrefKoduZakl");
    lWycinajOd = Kontrolka<QLabel>(gbKodyZakladowe, "Label24", QStringLiteral("wycinaj od znaku"));
    eWycinajOd = NowePoleWycinania(gbKodyZakladowe, "eWycinajOd");
    lWycinajDo = Kontrolka<QLabel>(gbKodyZakladowe, "Label25", QStringLiteral(", ilość"));
    eWycinajDo = NowePoleWycinania(gbKodyZakladowe, "eWycinajDo");
    auto* wycinanie = new QHBoxLayout;
    for (QWidget* w : std::initializer_list<QWidget*>{lPrefKoduZakl, ePrefKoduZakl, lWycinajOd, eWycinajOd, lWycinajDo, eWycinajDo})
        wycinanie->addWidget(w);
    wycinanie->addStretch();
    auto* kody = new QVBoxLayout(gbKodyZakladowe);
    kody->addWidget(chbWycinajPLU);
    kody->addLayout(wycinanie);

    cbIdCenyWer = Lista(strona, "cbIdCenyWer", PozycjeCenyWeryfikacji());
    lIdCenyWer = Kontrolka<QLabel>(strona, "lIdCenyWer", QStringLiteral("Cena do weryfikacji"));
    lIdCenyWer->setBuddy(cbIdCenyWer);
    rbIdZaznaczenia =
        Kontrolka<QGroupBox>(strona, "rbIdZaznaczenia", QStringLiteral("Identyfikacja towarow zmienionych po"));
    // Item 0 of PozycjeIdentyfikacji is the value 0 for idZaznaczenia and item 1 is the value 1.
    // Wypelnij and Odczytaj depend on this order.
    rbIdKod = Kontrolka<QRadioButton>(rbIdZaznaczenia, "rbIdZaznaczeniaKod", PozycjeIdentyfikacji()[0]);
    rbIdKodPaskowy = Kontrolka<QRadioButton>(rbIdZaznaczenia, "rbIdZaznaczeniaKodPaskowy", PozycjeIdentyfikacji()[1]);
    // An explicit group, rather than the radio buttons' own exclusivity, lets Wypelnij turn
    // exclusivity off for a moment so that both buttons can be left unchecked.
    grupaIdZaznaczenia_ = new QButtonGroup(rbIdZaznaczenia);
    grupaIdZaznaczenia_->addButton(rbIdKod);
    grupaIdZaznaczenia_->addButton(rbIdKodPaskowy);
    auto* identyfikacja = new QHBoxLayout(rbIdZaznaczenia);
    identyfikacja->addWidget(rbIdKod);
    identyfikacja->addWidget(rbIdKodPaskowy);
    identyfikacja->addStretch();

    chbCena3WEuro = Kontrolka<QCheckBox>(strona, "chbCena3WEuro", QStringLiteral("Cene 3 przeliczaj na euro"));
    chbBrakJednosNormatywnej =
        Kontrolka<QCheckBox>(strona, "chbBrakJednosNormatywnej", QStringLiteral("Brak jednostki normatywnej"));

    auto* siatka = new QGridLayout(strona);
    siatka->addWidget(lDrukarka, 0, 0);
    siatka->addWidget(cbDrukarka, 0, 1);
    siatka->addWidget(gbKodyZakladowe, 1, 0, 1, 2);
    siatka->addWidget(lIdCenyWer, 2, 0);
    siatka->addWidget(cbIdCenyWer, 2, 1, Qt::AlignLeft);
    siatka->addWidget(rbIdZaznaczenia, 3, 0, 1, 2);
    siatka->addWidget(chbCena3WEuro, 4, 0, 1, 2);
    siatka->addWidget(chbBrakJednosNormatywnej, 5, 0, 1, 2);
    siatka->setColumnStretch(1, 1);
    // The stretch on the empty row 6 pushes rows 0 to 5 to the top of the page.
    siatka->setRowStretch(6, 1);
    return strona;
}

QWidget* TformKonfig::StronaSpisownik()
{
    auto* strona = Kontrolka<QWidget>(pcKonfiguracja, "tsSpisownik");
    CBSpisownikModel = Lista(strona, "CBSpisownikModel", ModeleSpisownika());
    lSpisownikModel = Kontrolka<QLabel>(strona, "lSpisownikModel", QStringLiteral("Model spisownika"));
    cbSpisownikPort = Lista(strona, "cbSpisownikPort", PortySpisownika());
    lSpisownikPort = Kontrolka<QLabel>(strona, "lSpisownikPort", QStringLiteral("Port COM"));
    cbSpisownikSzybkosc = Lista(strona, "cbSpisownikSzybkosc", SzybkosciSpisownika());
    lSpisownikSzybkosc = Kontrolka<QLabel>(strona, "lSpisownikSzybkosc", QStringLiteral("Szybkość transmisji"));
    seSpisownikCzasZakoncz = Kontrolka<QSpinBox>(strona, "seSpisownikCzasZakoncz");
    // Because of this range, a stored time outside the limits is clamped when Wypelnij sets it.
    seSpisownikCzasZakoncz->setRange(NajkrotszyCzasZakoncz, NajdluzszyCzasZakoncz);
    lSpisownikCzasZakoncz = Kontrolka<QLabel>(strona, "lSpisownikCzasZakoncz", QStringLiteral("Czas rozłączenia"));
    lSpisownikCzasZalecany =
        Kontrolka<QLabel>(strona, "lSpisownikCzasZalecany", QStringLiteral("(zalecane 1, 0-wyłączone)"));
    chbSpisownikIloscRowna1 = Kontrolka<QCheckBox>(strona, "chbSpisownikIloscRowna1",
                                                   QStringLiteral("Drukuj zawsze po jednej etykiecie dla każdego towaru"));
    chbSpisownikAwaryjny =
        Kontrolka<QCheckBox>(strona, "chbSpisownikAwaryjny", QStringLiteral("Awaryjny import - tylko z pliku"));
    const std::pair<QLabel*, QWidget*> pola[] = {{lSpisownikModel, CBSpisownikModel},
                                                 {lSpisownikPort, cbSpisownikPort},
                                                 {lSpisownikSzybkosc, cbSpisownikSzybkosc},
                                                 {lSpisownikCzasZakoncz, seSpisownikCzasZakoncz}};
    auto* siatka = new QGridLayout(strona);
    int wiersz = 0;
    // Rows 0 to 3 get a label and its field, and each label is made the buddy of its field. After
    // the loop, `wiersz` is 4.
    for (const auto& [etykieta, pole] : pola) {
        etykieta->setBuddy(pole);
        siatka->addWidget(etykieta, wiersz, 0);
        siatka->addWidget(pole, wiersz++, 1, Qt::AlignLeft);
    }
    // `wiersz - 1` is row 3, so the "zalecane" hint sits in column 2, to the right of the
    // disconnect-time spin box.
    siatka->addWidget(lSpisownikCzasZalecany, wiersz - 1, 2);
    // The two checkboxes take rows 4 and 5 across all three columns, which leaves `wiersz` at 6
    // for the stretch row.
    siatka->addWidget(chbSpisownikIloscRowna1, wiersz++, 0, 1, 3);
    siatka->addWidget(chbSpisownikAwaryjny, wiersz++, 0, 1, 3);
    siatka->setColumnStretch(2, 1);
    siatka->setRowStretch(wiersz, 1);
    return strona;
}

bool TformKonfig::Konfiguruj()
{
    // The printer list must be filled first, because CzytajOpcjeKonfiguracji is given the number
    // of printers now listed.
    cbDrukarka->clear();
    cbDrukarka->addItems(CzytajListeDrukarek());
    Wypelnij(CzytajOpcjeKonfiguracji(opcje_, cbDrukarka->count()));
    // Each opening starts on the general tab, whichever tab was shown last time.
    pcKonfiguracja->setCurrentWidget(tsOgolne);
    tsPolaczenie->Wypelnij();
    // Only bOkClick accepts the dialog. Anuluj and closing the window both reject it, so true
    // means that the options passed the check.
    return exec() == QDialog::Accepted;
}

void TformKonfig::Wypelnij(const OpcjeKonfiguracji& k)
{
    cbDrukarka->setCurrentIndex(k.drukarka);
    chbWycinajPLU->setChecked(k.wycinajPLU);
    ePrefKoduZakl->setText(k.prefKoduZakl);
    eWycinajOd->setText(k.wycinajOd);
    eWycinajDo->setText(k.wycinajDo);
    cbIdCenyWer->setCurrentIndex(k.idCenyWer);
    // Neither is checked for a value that names neither item.
    grupaIdZaznaczenia_->setExclusive(false);
    rbIdKod->setChecked(k.idZaznaczenia == 0);
    rbIdKodPaskowy->setChecked(k.idZaznaczenia == 1);
    grupaIdZaznaczenia_->setExclusive(true);
    chbCena3WEuro->setChecked(k.cena3WEuro);
    chbBrakJednosNormatywnej->setChecked(k.brakJednosNormatywnej);
    CBSpisownikModel->setCurrentIndex(k.spisownikModel);
    cbSpisownikPort->setCurrentIndex(k.spisownikPort);
    cbSpisownikSzybkosc->setCurrentIndex(k.spisownikSzybkosc);
    seSpisownikCzasZakoncz->setValue(k.spisownikCzasZakoncz);
    chbSpisownikIloscRowna1->setChecked(k.spisownikIloscRowna1);
    chbSpisownikAwaryjny->setChecked(k.spisownikAwaryjny);
    // setChecked emits toggled only when the state changes, so the enabled state of the cutting
    // fields is refreshed here directly.
    chbWycinajPLUClick();
}

OpcjeKonfiguracji TformKonfig::Odczytaj() const
{
    return {.drukarka = cbDrukarka->currentIndex(),
            .wycinajPLU = chbWycinajPLU->isChecked(),
            .prefKoduZakl = ePrefKoduZakl->text(),
            .wycinajOd = eWycinajOd->text(),
            .wycinajDo = eWycinajDo->text(),
            .idCenyWer = cbIdCenyWer->currentIndex(),
            .idZaznaczenia = rbIdKod->isChecked() ? 0 : rbIdKodPaskowy->isChecked() ? 1 : -1,
            .cena3WEuro = chbCena3WEuro->isChecked(),
            .brakJednosNormatywnej = chbBrakJednosNormatywnej->isChecked(),
            .spisownikModel = CBSpisownikModel->currentIndex(),
            .spisownikPort = cbSpisownikPort->currentIndex(),
            .spisownikSzybkosc = cbSpisownikSzybkosc->currentIndex(),
            .spisownikCzasZakoncz = seSpisownikCzasZakoncz->value(),
            .spisownikIloscRowna1 = chbSpisownikIloscRowna1->isChecked(),
            .spisownikAwaryjny = chbSpisownikAwaryjny->isChecked()};
}

void TformKonfig::chbWycinajPLUClick()
{
    const bool wlaczone = chbWycinajPLU->isChecked();
    for (QWidget* w : std::initializer_list<QWidget*>{lPrefKoduZakl, ePrefKoduZakl, lWycinajOd, eWycinajOd, lWycinajDo, eWycinajDo})
        w->setEnabled(wlaczone);
}

void TformKonfig::bOkClick()
{
    const OpcjeKonfiguracji k = Odczytaj();
    // A failed check keeps the window open. It shows the message, switches to the general tab and
    // selects the "from" or "count" field named by the error, so the next keystroke replaces its
    // text.
    if (const std::optional<BladOpcjiKonfiguracji> blad = SprawdzOpcjeKonfiguracji(k)) {
        srodowisko_.komunikaty.Pokaz({.tekst = blad->tekst, .ikona = Ikona::Blad, .wlasciciel = this});
        pcKonfiguracja->setCurrentWidget(tsOgolne);
        QLineEdit* pole = blad->pole == PoleWycinania::Od ? eWycinajOd : eWycinajDo;
        pole->setFocus();
        pole->selectAll();
        return;
    }
    // opcje_ takes the new values before the save. A failed save is only reported, and the window
    // still closes with OK.
    UstawOpcjeKonfiguracji(k, opcje_);
    if (const WynikZapisu zapis = ZapiszOpcje(srodowisko_, opcje_); !zapis)
        srodowisko_.komunikaty.Blad(TekstNiezapisanychOpcji(zapis), this);
    accept();
}

void TformKonfig::bDomyslneClick()
{
    if (!srodowisko_.komunikaty.PytanieDomyslnieNie(QStringLiteral("Czy ustawić domyslne opcje programu?"), this))
        return;
    // opcje_ is reset in memory at once, before OK, and the controls are then reloaded from it.
    UstawOpcjeDomyslne(opcje_);
    Wypelnij(CzytajOpcjeKonfiguracji(opcje_, cbDrukarka->count()));
}
