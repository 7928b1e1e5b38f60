/*
 * One page of the layout designer, built from an OpisStrony. The constructor creates a widget for
 * each described control through Utworz, then Rozmiesc places them on a four-column grid. Ustaw
 * loads values into the controls with their signals blocked and laduje_ set, and Dopisz reads them
 * back under the same names. Edits reach the owner only as zmieniono, which Zmieniono holds back
 * while loading. Przesun applies mouse drag steps to the element's position and size boxes. Pages
 * with a font control get a sample and a "..." dialog button; the logo page gets a picture preview
 * and a file chooser.
 */
#include "layouts/okna/StronaKroju.h"

#include "core/Srodowisko.h"
#include "layouts/SprawdzanieKroju.h"
#include "layouts/okna/OknoCzcionki.h"
#include "layouts/okna/PoleLiczby.h"
#include "layouts/okna/PrzykladCzcionki.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFileInfo>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QImageReader>
#include <QLabel>
#include <QLineEdit>
#include <QSignalBlocker>
#include <QToolButton>

#include <algorithm>

using enum RodzajKontrolki;

namespace {

// The caption of control "seNazwaX" is "lNazwaX".
QString NazwaNapisu(const QString& nazwa)
{
    // The leading lowercase prefix is skipped. For "seNazwaX", i stops at 2, giving "lNazwaX"; an
    // all-lowercase name gives just "l".
    qsizetype i = 0;
    while (i < nazwa.size() && nazwa[i].isLower())
        ++i;
    return QStringLiteral("l") + nazwa.mid(i);
}

QToolButton* PrzyciskTrzyKropki(const QString& nazwa, const QString& podpowiedz, QWidget* rodzic)
{
    auto* przycisk = new QToolButton(rodzic);
    przycisk->setObjectName(nazwa);
    przycisk->setText(QStringLiteral("..."));
    przycisk->setToolTip(podpowiedz);
    return przycisk;
}

} // namespace

StronaKroju::StronaKroju(const OpisStrony& opis, Srodowisko& srodowisko, QWidget* parent)
    : QWidget(parent), opis_(opis), srodowisko_(srodowisko)
{
    setObjectName(opis.nazwa);
    // Controls are created in the description's order and registered by name before any lookup by
    // name below.
    for (const OpisKontrolki& k : opis.kontrolki)
        kontrolki_.insert(k.nazwa, Utworz(k));
    // If the description names no check box here, drukuj_ stays null. The page then has no print
    // box and UstawDostep keeps everything enabled.
    drukuj_ = qobject_cast<QCheckBox*>(Kontrolka(opis.drukuj));
    if (drukuj_)
        connect(drukuj_, &QCheckBox::toggled, this, &StronaKroju::UstawDostep);
    // This must follow the loop, because only Utworz's font case sets przyklad_. The named line
    // edit's text then feeds the sample.
    if (auto* zrodlo = qobject_cast<QLineEdit*>(Kontrolka(opis.zrodloPrzykladu)); zrodlo && przyklad_)
        connect(zrodlo, &QLineEdit::textChanged, przyklad_, &PrzykladCzcionki::UstawPrzyklad);
    // Layout comes last, as it places the widgets the loop created (print box, sample, logo
    // picture).
    Rozmiesc();
}

QWidget* StronaKroju::Utworz(const OpisKontrolki& k)
{
    QWidget* kontrolka = nullptr;
    switch (k.rodzaj) {
    case Liczba: {
        auto* pole = new PoleLiczby(this);
        // This is the range the operator may type in; Ustaw can widen it for a loaded value.
        pole->setRange(k.najmniej, k.najwiecej);
        connect(pole, &QSpinBox::valueChanged, this, &StronaKroju::Zmieniono);
        kontrolka = pole;
        break;
    }
    case Pole: {
        auto* pole = new QCheckBox(k.napis, this);
        connect(pole, &QCheckBox::toggled, this, &StronaKroju::Zmieniono);
        kontrolka = pole;
        break;
    }
    case ListaPozycji:
    case ListaTekstow:
    case ListaEdytowalna: {
        auto* lista = new QComboBox(this);
        lista->addItems(k.pozycje);
        lista->setMaxVisibleItems(15);
        // A long pattern shows in the open list; closed, the list takes the room of its column.
        lista->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
        lista->setMinimumContentsLength(6);
        // Editable lists report every typed change. The other lists report only a change of
        // selection.
        if (k.rodzaj == ListaEdytowalna) {
            lista->setEditable(true);
            lista->setInsertPolicy(QComboBox::NoInsert);
            // dlugosc caps the typed length, as for Tekst fields.
            lista->lineEdit()->setMaxLength(k.dlugosc);
            connect(lista, &QComboBox::editTextChanged, this, &StronaKroju::Zmieniono);
        } else {
            connect(lista, &QComboBox::currentIndexChanged, this, &StronaKroju::Zmieniono);
        }
        kontrolka = lista;
        break;
    }
    case Tekst: {
        auto* pole = new QLineEdit(this);
        pole->setMaxLength(k.dlugosc);
        connect(pole, &QLineEdit::textChanged, this, &StronaKroju::Zmieniono);
        kontrolka = pole;
        break;
    }
    case Czcionka: {
        // The sample is the widget registered under the control's name. The "..." button is kept
        // apart for the layout and for UstawDostep. A second font control on one page would
        // replace both pointers.
        przyklad_ = new PrzykladCzcionki(this);
        auto* przycisk = PrzyciskTrzyKropki(opis_.przyciskCzcionki, TekstyProjektanta::PodpowiedzCzcionki, this);
        connect(przycisk, &QToolButton::clicked, this, &StronaKroju::WybierzCzcionke);
        przyciskCzcionki_ = przycisk;
        kontrolka = przyklad_;
        break;
    }
    }
    kontrolka->setObjectName(k.nazwa);
    // Check boxes carry their own text and the font control has none. Every other kind with a
    // caption gets a label named by NazwaNapisu, whose buddy receives focus from its mnemonic.
    if (k.rodzaj != Pole && k.rodzaj != Czcionka && !k.napis.isEmpty()) {
        auto* napis = new QLabel(k.napis, this);
        napis->setObjectName(NazwaNapisu(k.nazwa));
        napis->setBuddy(kontrolka);
        napisy_.insert(k.nazwa, napis);
    }
    if (k.nazwa == QLatin1String("eLogoText")) {
        auto* przycisk = PrzyciskTrzyKropki(QStringLiteral("sbLogoPlik"), TekstyProjektanta::PodpowiedzPrzegladaj, this);
        connect(przycisk, &QToolButton::clicked, this, &StronaKroju::WybierzObraz);
        // The picture is read when editing ends, not on every keystroke.
        connect(qobject_cast<QLineEdit*>(kontrolka), &QLineEdit::editingFinished, this, &StronaKroju::PokazLogo);
        przyciskObrazu_ = przycisk;
        iLogo = new QLabel(this);
        iLogo->setObjectName(QStringLiteral("iLogo"));
        iLogo->setScaledContents(true);
        iLogo->setFrameShape(QFrame::StyledPanel);
        iLogo->setFixedSize(96, 48);
    }
    return kontrolka;
}

void StronaKroju::Rozmiesc()
{
    // The grid has four columns: label, control, label, control. Only the two control columns
    // stretch.
    auto* siatka = new QGridLayout(this);
    siatka->setContentsMargins(8, 8, 8, 6);
    siatka->setHorizontalSpacing(8);
    siatka->setVerticalSpacing(4);
    siatka->setColumnStretch(1, 1);
    siatka->setColumnStretch(3, 1);
    int wiersz = 0;
    // Check boxes keep their own width: a click beside the text does not tick them.
    if (drukuj_)
        siatka->addWidget(drukuj_, 0, 0, 1, 2, Qt::AlignLeft);
    if (przyklad_) {
        auto* czcionka = new QHBoxLayout;
        czcionka->addWidget(przyciskCzcionki_);
        czcionka->addWidget(przyklad_, 1);
        siatka->addLayout(czcionka, 0, 2, 1, 2);
    }
    // Row 0 is taken by the print box (columns 0–1) and the font row (columns 2–3) when either
    // exists.
    if (drukuj_ || przyklad_)
        wiersz = 1;
    int kolumna = 0;
    int wierszLogo = -1; // "Logo": its check boxes one under the other, the picture beside them
    for (const OpisKontrolki& k : opis_.kontrolki) {
        QWidget* kontrolka = Kontrolka(k.nazwa);
        if (kontrolka == drukuj_ || kontrolka == przyklad_)
            continue;
        // The layout's name gets a full-width group box of its own and skips the column logic.
        if (k.nazwa == QLatin1String("eNazwaCenowki")) {
            auto* grupa = new QGroupBox(TekstyProjektanta::NazwaKroju, this);
            grupa->setObjectName(QStringLiteral("gbNazwaKroju"));
            auto* wGrupie = new QHBoxLayout(grupa);
            wGrupie->setContentsMargins(8, 2, 8, 6);
            wGrupie->addWidget(kontrolka);
            siatka->addWidget(grupa, wiersz++, 0, 1, 4);
            continue;
        }
        // A wide control never shares a row: a half-filled row is closed first.
        if (k.szeroka && kolumna > 0) {
            ++wiersz;
            kolumna = 0;
        }
        // On the logo page, check boxes go one per row in the left half. The first such row is
        // remembered for the picture.
        if (iLogo && k.rodzaj == Pole) {
            if (wierszLogo < 0)
                wierszLogo = wiersz;
            siatka->addWidget(kontrolka, wiersz++, 0, 1, 2, Qt::AlignLeft);
            continue;
        }
        QLabel* napis = napisy_.value(k.nazwa);
        if (napis)
            siatka->addWidget(napis, wiersz, kolumna);
        // A wide control has its label in column 0 and spans columns 1–3. On the logo row it is
        // followed by the browse button.
        if (k.szeroka) {
            auto* rzad = new QHBoxLayout;
            rzad->addWidget(kontrolka, 1);
            if (k.nazwa == QLatin1String("eLogoText"))
                rzad->addWidget(przyciskObrazu_);
            siatka->addLayout(rzad, wiersz++, 1, 1, 3);
            continue;
        }
        // Without a label, the control also takes the label's cell, left-aligned.
        if (napis)
            siatka->addWidget(kontrolka, wiersz, kolumna + 1);
        else
            siatka->addWidget(kontrolka, wiersz, kolumna, 1, 2, Qt::AlignLeft);
        // Two label-control pairs fit per row. Three narrow controls land at (row r, col 0), (r,
        // 2) and (r+1, 0).
        kolumna += 2;
        if (kolumna == 4) {
            ++wiersz;
            kolumna = 0;
        }
    }
    // A half-filled row is closed so that the stretch row lies below every control.
    if (kolumna > 0)
        ++wiersz;
    if (iLogo)
        siatka->addWidget(iLogo, wierszLogo, 2, 2, 2, Qt::AlignLeft | Qt::AlignVCenter);
    siatka->setRowStretch(wiersz, 1);
}

void StronaKroju::UstawDostep()
{
    // With no print box every control stays enabled. Otherwise only controls marked zaDrukuj
    // follow its state.
    const bool wlaczone = !drukuj_ || drukuj_->isChecked();
    for (const OpisKontrolki& k : opis_.kontrolki) {
        if (!k.zaDrukuj)
            continue;
        Kontrolka(k.nazwa)->setEnabled(wlaczone);
        if (QLabel* napis = napisy_.value(k.nazwa))
            napis->setEnabled(wlaczone);
        if (k.rodzaj == Czcionka)
            przyciskCzcionki_->setEnabled(wlaczone);
    }
}

void StronaKroju::Zmieniono()
{
    // laduje_ keeps the changes made by Ustaw and Przesun from being reported one by one.
    if (!laduje_)
        emit zmieniono();
}

void StronaKroju::Ustaw(const WartosciKontrolek& wartosci)
{
    laduje_ = true;
    for (const OpisKontrolki& k : opis_.kontrolki) {
        const WartoscKontrolki w = wartosci.value(k.nazwa);
        QWidget* kontrolka = Kontrolka(k.nazwa);
        // The blocker silences the control's own signals. laduje_ still covers changes arriving
        // from other objects.
        const QSignalBlocker blokada(kontrolka);
        switch (k.rodzaj) {
        case Liczba: {
            // A value typed elsewhere (a .kri file, an older store) shows as it is, beyond the
            // range the operator types in; an untouched box gives it back unchanged.
            auto* pole = static_cast<PoleLiczby*>(kontrolka);
            // Each value must hold the alternative its kind reads, or std::get throws
            // std::bad_variant_access.
            const int v = std::get<int>(w);
            // With range 0..999 and a loaded 1500, the range becomes 0..1500 and 1500 is shown.
            pole->setRange(std::min(k.najmniej, v), std::max(k.najwiecej, v));
            pole->setValue(v);
            break;
        }
        case Pole: static_cast<QCheckBox*>(kontrolka)->setChecked(std::get<bool>(w)); break;
        case ListaPozycji: static_cast<QComboBox*>(kontrolka)->setCurrentIndex(std::get<int>(w)); break;
        case ListaTekstow: {
            auto* lista = static_cast<QComboBox*>(kontrolka);
            // Patterns appended by an earlier Ustaw are removed first, back to the described
            // items.
            while (lista->count() > k.pozycje.size())
                lista->removeItem(lista->count() - 1);
            // A pattern from elsewhere stays in the list while this layout is open, and is kept.
            const QString& tekst = std::get<QString>(w);
            // The match is exact and case-sensitive, so "Zł" and "zł" are different patterns.
            int i = lista->findText(tekst, Qt::MatchExactly | Qt::MatchCaseSensitive);
            if (i < 0) {
                lista->addItem(tekst);
                i = lista->count() - 1;
            }
            lista->setCurrentIndex(i);
            break;
        }
        case ListaEdytowalna: {
            auto* lista = static_cast<QComboBox*>(kontrolka);
            const QString& tekst = std::get<QString>(w);
            // A text not in the list gives index -1. setEditText comes after it, because changing
            // the index would overwrite the edit text.
            lista->setCurrentIndex(lista->findText(tekst, Qt::MatchExactly | Qt::MatchCaseSensitive));
            lista->setEditText(tekst);
            break;
        }
        case Tekst: {
            auto* pole = static_cast<QLineEdit*>(kontrolka);
            pole->setText(std::get<QString>(w));
            // The cursor goes back to the start, so the beginning of a long text is visible.
            pole->setCursorPosition(0);
            break;
        }
        case Czcionka: przyklad_->UstawCzcionke(std::get<CzcionkaElementu>(w)); break;
        }
    }
    // Enabling is done by hand, because the print box's toggled signal was blocked while it was
    // set.
    UstawDostep();
    // The sample's text is set by hand, because the blocked source emitted no textChanged.
    if (auto* zrodlo = qobject_cast<QLineEdit*>(Kontrolka(opis_.zrodloPrzykladu)); zrodlo && przyklad_)
        przyklad_->UstawPrzyklad(zrodlo->text());
    laduje_ = false;
}

void StronaKroju::Dopisz(WartosciKontrolek& wartosci) const
{
    // Adds each of this page's values under its control's name, in the same form Ustaw reads.
    for (const OpisKontrolki& k : opis_.kontrolki) {
        QWidget* kontrolka = Kontrolka(k.nazwa);
        switch (k.rodzaj) {
        case Liczba: wartosci.insert(k.nazwa, static_cast<PoleLiczby*>(kontrolka)->value()); break;
        case Pole: wartosci.insert(k.nazwa, static_cast<QCheckBox*>(kontrolka)->isChecked()); break;
        case ListaPozycji: wartosci.insert(k.nazwa, static_cast<QComboBox*>(kontrolka)->currentIndex()); break;
        case ListaTekstow:
        // Both text lists store the current text; for the editable one, that is whatever was
        // typed.
        case ListaEdytowalna: wartosci.insert(k.nazwa, static_cast<QComboBox*>(kontrolka)->currentText()); break;
        case Tekst: wartosci.insert(k.nazwa, static_cast<QLineEdit*>(kontrolka)->text()); break;
        case Czcionka: wartosci.insert(k.nazwa, przyklad_->Czcionka()); break;
        }
    }
}

void StronaKroju::UstawPrzyklad(const QString& tekst)
{
    // Only a page whose sample has no source field of its own takes a text from outside.
    if (przyklad_ && opis_.zrodloPrzykladu.isEmpty())
        przyklad_->UstawPrzyklad(tekst);
}

PoleLiczby* StronaKroju::PoleLiczbowe(const QString& nazwa) const
{
    return qobject_cast<PoleLiczby*>(Kontrolka(nazwa));
}

std::optional<ProstokatElementu> StronaKroju::Prostokat() const
{
    // A page without an element kind has no rectangle, and Przesun ignores steps on it.
    if (!opis_.rodzaj)
        return std::nullopt;
    return ProstokatElementu{PoleLiczbowe(opis_.x)->value(), PoleLiczbowe(opis_.y)->value(), PoleLiczbowe(opis_.dlugosc)->value(),
                             PoleLiczbowe(opis_.wysokosc)->value()};
}

void StronaKroju::Przesun(const KrokCiagniecia& krok)
{
    if (!opis_.rodzaj)
        return;
    // Up to four setValue calls are made, and they report once, after the loop. setValue clamps to
    // each box's range; x at 100 with krok.x 5 becomes 105.
    laduje_ = true;
    const std::pair<const QString&, int> zmiany[] = {
        {opis_.x, krok.x}, {opis_.y, krok.y}, {opis_.dlugosc, krok.dlugosc}, {opis_.wysokosc, krok.wysokosc}};
    for (const auto& [nazwa, o] : zmiany)
        if (o != 0)
            PoleLiczbowe(nazwa)->setValue(PoleLiczbowe(nazwa)->value() + o);
    laduje_ = false;
    emit zmieniono();
}

bool StronaKroju::PokazLogo()
{
    auto* pole = qobject_cast<QLineEdit*>(Kontrolka(QStringLiteral("eLogoText")));
    if (!pole || !iLogo)
        return false;
    const QString plik = pole->text();
    // The file check comes first, so a folder or a missing path gives a null image and an empty
    // picture. The result tells whether a picture was shown.
    const QImage obraz = QFileInfo(plik).isFile() ? QImageReader(plik).read() : QImage();
    if (obraz.isNull())
        iLogo->clear();
    else
        iLogo->setPixmap(QPixmap::fromImage(obraz));
    return !obraz.isNull();
}

void StronaKroju::WybierzCzcionke()
{
    // Only a confirmed font changes the sample and is reported, through Zmieniono, so not while
    // loading.
    if (const std::optional<CzcionkaElementu> c = OknoCzcionki::WybierzCzcionke(window(), przyklad_->Czcionka())) {
        przyklad_->UstawCzcionke(*c);
        Zmieniono();
    }
}

void StronaKroju::WybierzObraz()
{
    auto* pole = qobject_cast<QLineEdit*>(Kontrolka(QStringLiteral("eLogoText")));
    const QFileInfo biezacy(pole->text());
    // The chooser starts in the current file's folder, with its name filled in, when the field is
    // not empty and that folder exists. Otherwise it starts in the environment's folder.
    const bool jestKatalog = !pole->text().isEmpty() && biezacy.absoluteDir().exists();
    const QString plik = srodowisko_.komunikaty.WybierzPlikDoOdczytu(
        {.tytul = QStringLiteral("Plik z obrazem"),
         .katalog = jestKatalog ? biezacy.absolutePath() : srodowisko_.katalog.Sciezka(),
         .filtr = TekstyProjektanta::FiltrObrazow,
         .nazwa = jestKatalog ? biezacy.fileName() : QString(),
         .wlasciciel = window()});
    // An empty name means the chooser was cancelled, and the field stays as it was.
    if (plik.isEmpty())
        return;
    // A rejected file shows its message and leaves the field unchanged.
    if (const std::optional<QString> blad = SprawdzPlikObrazu(plik)) {
        srodowisko_.komunikaty.Blad(*blad, window());
        return;
    }
    // setText reports the change through textChanged but emits no editingFinished, so the picture
    // is refreshed by hand.
    pole->setText(plik);
    PokazLogo();
}
