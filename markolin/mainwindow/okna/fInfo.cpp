/*
 * Builds the fixed-size "Informacja o programie" dialog and fills it from ZbierzInformacje. The
 * constructor assembles three group boxes: the disk, the program's limits with a second value for
 * each, and the current counts. It keeps their value labels as members. Wypelnij gathers one
 * InformacjeProgramu for the data directory and the stores, writes every figure from it, then
 * resizes the window to fit its texts. Pokaz runs Wypelnij, centres the window and shows it
 * modally; the "..." button shows the splash, created on its first use and reused afterwards.
 */
#include "mainwindow/okna/fInfo.h"

#include "core/Srodowisko.h"
#include "core/okna/Wysrodkuj.h"
#include "core/okna/splash.h"
#include "mainwindow/InformacjeProgramu.h"

#include <QFontMetrics>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

const QString Tytul = QStringLiteral("Informacja o programie");
constexpr QSize RozmiarOkna(388, 390);
// The width is in pixels of the description label's font; the full name stays in the tooltip.
constexpr int SzerokoscNazwyDysku = 110; // a long mount point is shortened in its middle
constexpr int CzasSplasha = 3000;        // ms before the splash shown again goes away

// A bold, right-aligned value label whose objectName is the given Latin-1 name; the parent owns
// it.
QLabel* Wartosc(const char* nazwa, QWidget* rodzic)
{
    auto* etykieta = new QLabel(rodzic);
    etykieta->setObjectName(QString::fromLatin1(nazwa));
    QFont pogrubiona = etykieta->font();
    pogrubiona.setBold(true);
    etykieta->setFont(pogrubiona);
    etykieta->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    return etykieta;
}

// Returns the group box and hands its grid back through `siatka`. Column 0, with the descriptions,
// takes all spare width, so the values sit against the right edge.
QGroupBox* Grupa(const QString& tytul, QWidget* rodzic, QGridLayout*& siatka)
{
    auto* grupa = new QGroupBox(tytul, rodzic);
    siatka = new QGridLayout(grupa);
    siatka->setHorizontalSpacing(8);
    siatka->setVerticalSpacing(3);
    siatka->setColumnStretch(0, 1);
    return grupa;
}

} // namespace

TformInfo::TformInfo(const Srodowisko& srodowisko, const MagazynyInformacji& magazyny, QWidget* parent)
    : QDialog(parent), srodowisko_(srodowisko), magazyny_(magazyny)
{
    setObjectName(QStringLiteral("formInfo"));
    setWindowTitle(Tytul);
    // No minimise or maximise buttons, only the title and close, with the fixed-size hint on
    // Windows.
    setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);

    auto* bZamknij = new QPushButton(QStringLiteral("Zamknij"), this);
    bZamknij->setObjectName(QStringLiteral("Button1"));
    bZamknij->setDefault(true);
    connect(bZamknij, &QPushButton::clicked, this, &QDialog::accept);
    // With autoDefault off, Enter anywhere in the dialog goes to the default Zamknij button, not
    // to this one.
    auto* bSplash = new QPushButton(QStringLiteral("..."), this);
    bSplash->setObjectName(QStringLiteral("Button2"));
    bSplash->setAutoDefault(false);
    connect(bSplash, &QPushButton::clicked, this, &TformInfo::PokazSplash);

    auto* przyciski = new QHBoxLayout;
    przyciski->addWidget(bSplash);
    przyciski->addStretch();
    przyciski->addWidget(bZamknij);
    auto* uklad = new QVBoxLayout(this);
    // Groups are placed top to bottom; the stretch keeps the buttons at the bottom edge.
    uklad->addWidget(UtworzSystem());
    uklad->addWidget(UtworzStale());
    uklad->addWidget(UtworzAktualne());
    uklad->addStretch();
    uklad->addLayout(przyciski);
    // The starting size; Wypelnij may enlarge it when the texts need more room.
    setFixedSize(RozmiarOkna);
}

// Defined here rather than in the header so the unique_ptr's deleter sees the complete TformSplash
// type, which the header only declares.
TformInfo::~TformInfo() = default;

QWidget* TformInfo::UtworzSystem()
{
    // Filled by Grupa before any use.
    QGridLayout* s = nullptr;
    QGroupBox* grupa = Grupa(QStringLiteral("System"), this, s);
    lDyskMaxOpis = new QLabel(grupa);
    lDyskMaxOpis->setObjectName(QStringLiteral("lDyskMaxOpis"));
    lDyskWolneOpis = new QLabel(grupa);
    lDyskWolneOpis->setObjectName(QStringLiteral("lDyskWolneOpis"));
    lDyskMax = Wartosc("lDyskMax", grupa);
    lDyskwolne = Wartosc("lDyskwolne", grupa);
    s->addWidget(lDyskMaxOpis, 0, 0);
    s->addWidget(lDyskMax, 0, 1);
    s->addWidget(lDyskWolneOpis, 1, 0);
    s->addWidget(lDyskwolne, 1, 1);
    // Three labels the window empties: they take no room.
    const char* nazwy[] = {"Label1", "Label2", "Label8"};
    // The array's size is 3, matching the three names. The labels are parented to the group but
    // never added to its grid, and they stay hidden.
    for (size_t i = 0; i < pusteEtykiety_.size(); ++i) {
        pusteEtykiety_[i] = new QLabel(grupa);
        pusteEtykiety_[i]->setObjectName(QLatin1String(nazwy[i]));
        pusteEtykiety_[i]->hide();
    }
    return grupa;
}

QWidget* TformInfo::UtworzStale()
{
    QGridLayout* s = nullptr;
    QGroupBox* grupa = Grupa(QStringLiteral("Stale programu"), this, s);
    // One row: the description in column 0, the value in column 1 and the second value in column
    // 2. The created labels are written back to the members through the references.
    const auto wiersz = [&](int w, const QString& opis, QLabel*& wartosc, const char* nazwa, QLabel*& ram,
                            const char* nazwaRam) {
        s->addWidget(new QLabel(opis, grupa), w, 0);
        wartosc = Wartosc(nazwa, grupa);
        s->addWidget(wartosc, w, 1);
        ram = Wartosc(nazwaRam, grupa);
        s->addWidget(ram, w, 2);
    };
    wiersz(0, QStringLiteral("Maksymalna ilość kroi cenówek"), lMaxKroi, "lMaxKroi", lMaxKroiRam, "lMaxKroiRam");
    wiersz(1, QStringLiteral("Maksymalna ilość PLU"), lMaxPlu, "lMaxPlu", lMaxPluRam, "lMaxPluRam");
    wiersz(2, QStringLiteral("Maksymalna ilość grup towarowych"), lMaxGrup, "lMaxGrup", lMaxGrupRam, "lMaxGrupRam");
    wiersz(3, QStringLiteral("Maksymalna ilość pozycji w rejestrze"), lMaxRejestr, "lMaxRejestr", lMaxRejestrRam,
           "lMaxRejestrRam");
    return grupa;
}

QWidget* TformInfo::UtworzAktualne()
{
    QGridLayout* s = nullptr;
    QGroupBox* grupa = Grupa(QStringLiteral("Aktualne dane programu"), this, s);
    // The same row with only a description and one value column.
    const auto wiersz = [&](int w, const QString& opis, QLabel*& wartosc, const char* nazwa) {
        s->addWidget(new QLabel(opis, grupa), w, 0);
        wartosc = Wartosc(nazwa, grupa);
        s->addWidget(wartosc, w, 1);
    };
    wiersz(0, QStringLiteral("Aktualna ilość kroi cenówek"), lIloscKroi, "lIloscKroi");
    wiersz(1, QStringLiteral("Aktualna ilość PLU"), lIloscPLU, "lIloscPLU");
    wiersz(2, QStringLiteral("Aktualna ilość grup towarowych"), lIloscGrup, "lIloscGrup");
    wiersz(3, QStringLiteral("Aktualna ilość pozycji w rejestrze"), lIliscRejestr, "lIliscRejestr");
    return grupa;
}

void TformInfo::Wypelnij()
{
    // Every figure comes from this single call, already formatted as text, so the labels are only
    // assigned below.
    const InformacjeProgramu i = ZbierzInformacje(srodowisko_.katalog.Sciezka(), magazyny_, srodowisko_.locale);
    // A disk name wider than SzerokoscNazwyDysku pixels loses its middle to an ellipsis; both
    // descriptions use the same shortened text.
    const QString dysk =
        QFontMetrics(lDyskMaxOpis->font()).elidedText(i.nazwaDysku, Qt::ElideMiddle, SzerokoscNazwyDysku);
    lDyskMaxOpis->setText(QStringLiteral("Całkowite miejsce na dysku %1").arg(dysk));
    lDyskWolneOpis->setText(QStringLiteral("Wolne miejsce na dysku %1").arg(dysk));
    lDyskMaxOpis->setToolTip(i.nazwaDysku);
    lDyskWolneOpis->setToolTip(i.nazwaDysku);
    lDyskMax->setText(i.dyskMax);
    lDyskwolne->setText(i.dyskWolne);
    lMaxKroi->setText(i.maxKroi);
    lMaxPlu->setText(i.maxPlu);
    lMaxGrup->setText(i.maxGrup);
    lMaxRejestr->setText(i.maxRejestr);
    lMaxKroiRam->setText(i.maxKroiRam);
    lMaxPluRam->setText(i.maxPluRam);
    lMaxGrupRam->setText(i.maxGrupRam);
    lMaxRejestrRam->setText(i.maxRejestrRam);
    lIloscKroi->setText(i.iloscKroi);
    lIloscPLU->setText(i.iloscPlu);
    lIloscGrup->setText(i.iloscGrup);
    lIliscRejestr->setText(i.iloscRejestr);
    for (QLabel* pusta : pusteEtykiety_)
        pusta->clear();
    // The title is set anew on each fill. The fixed size that follows takes the larger value in
    // each dimension, e.g. a layout minimum of 420 x 360 against 388 x 390 gives 420 x 390.
    setWindowTitle(Tytul);
    // The window's size, or more where the platform's font needs it for these texts.
    setFixedSize(layout()->totalMinimumSize().expandedTo(RozmiarOkna));
}

void TformInfo::Pokaz()
{
    Wypelnij();
    Wysrodkuj(*this);
    exec();
}

// The splash again, without blocking the window and beside it, not over its figures; it goes
// away by itself after a while.
void TformInfo::PokazSplash()
{
    // Created on the first click only and owned by splash_, not by a Qt parent; later clicks reuse
    // the same window.
    if (!splash_)
        splash_ = std::make_unique<TformSplash>(srodowisko_.locale);
    // The splash is moved beside the dialog on every click, so it follows the dialog if it was
    // moved.
    PostawObok(*splash_, *this);
    // show() rather than exec(): the modal dialog keeps working, and raise() brings back a splash
    // that is already open but covered.
    splash_->show();
    splash_->raise();
    // Each click asks again for closing after CzasSplasha ms.
    splash_->ZamknijPo(CzasSplasha);
}
