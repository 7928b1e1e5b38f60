/*
 * The font dialog of the designer. The constructor fills an editable face list, four style boxes
 * and a colour list from the given CzcionkaElementu. Each change calls PokazPrzyklad, which reads
 * the controls back through Wybrana and redraws the sample. WybierzCzcionke runs the dialog
 * modally and, only on OK, returns the controls' state. Colours travel as the layout's
 * std::uint32_t values and are turned into screen colours only by KolorZKroju.
 */
#include "layouts/okna/OknoCzcionki.h"

#include "layouts/KolorKroju.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFontDatabase>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

// The sixteen colours of the platform's font dialogs, as layouts store them: 0x00BBGGRR.
struct KolorNazwany {
    const char* nazwa;
    std::uint32_t kolor;
};
// The table's order is the list's order. Each entry's value is stored as the item's data and is
// what Wybrana returns for it.
constexpr KolorNazwany Kolory[] = {
    {"Czarny", 0x000000},    {"Kasztanowy", 0x000080}, {"Zielony", 0x008000},  {"Oliwkowy", 0x008080},
    {"Granatowy", 0x800000}, {"Purpurowy", 0x800080},  {"Morski", 0x808000},   {"Szary", 0x808080},
    {"Srebrny", 0xC0C0C0},   {"Czerwony", 0x0000FF},   {"Limonkowy", 0x00FF00}, {"Żółty", 0x00FFFF},
    {"Niebieski", 0xFF0000}, {"Fuksja", 0xFF00FF},     {"Turkusowy", 0xFFFF00}, {"Biały", 0xFFFFFF},
};

// A 16×12 swatch for a colour list entry. The grey frame keeps a white swatch visible.
QIcon Probka(std::uint32_t kolor)
{
    QPixmap probka(16, 12);
    probka.fill(KolorZKroju(kolor));
    QPainter malarz(&probka);
    malarz.setPen(Qt::gray);
    // The rectangle is shrunk by one pixel so that the outline stays inside the pixmap.
    malarz.drawRect(probka.rect().adjusted(0, 0, -1, -1));
    return QIcon(probka);
}

const QString TekstPrzykladu = QStringLiteral("AaBbĄąŻż 123");

} // namespace

std::optional<CzcionkaElementu> OknoCzcionki::WybierzCzcionke(QWidget* wlasciciel, const CzcionkaElementu& czcionka)
{
    // The dialog lives on the stack. Wybrana is read after exec returns and before the dialog is
    // destroyed.
    OknoCzcionki okno(wlasciciel, czcionka);
    if (okno.exec() != QDialog::Accepted)
        return std::nullopt;
    return okno.Wybrana();
}

OknoCzcionki::OknoCzcionki(QWidget* wlasciciel, const CzcionkaElementu& czcionka)
    : QDialog(wlasciciel, Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint)
{
    setObjectName(QStringLiteral("OknoCzcionki"));
    setWindowTitle(QStringLiteral("Czcionka"));

    cbCzcionka = new QComboBox(this);
    cbCzcionka->setObjectName(QStringLiteral("cbCzcionka"));
    cbCzcionka->setEditable(true);
    // With NoInsert a typed face is not added to the list, but currentText still returns it. That
    // is how a face missing from this computer survives.
    cbCzcionka->setInsertPolicy(QComboBox::NoInsert);
    cbCzcionka->addItems(QFontDatabase::families());
    cbCzcionka->lineEdit()->setMaxLength(100);
    // This comes after addItems, which on an editable list shows the first family. setEditText
    // puts the element's face back, even one not in the list.
    cbCzcionka->setEditText(czcionka.czcionka);
    cbCzcionka->setMinimumContentsLength(20);

    const auto pole = [this](const char* nazwa, const QString& napis, bool stan) {
        auto* p = new QCheckBox(napis, this);
        p->setObjectName(QString::fromLatin1(nazwa));
        // The state is set before the toggled connection, so filling in the box does not redraw
        // the sample. PokazPrzyklad runs once, at the end of the constructor.
        p->setChecked(stan);
        connect(p, &QCheckBox::toggled, this, &OknoCzcionki::PokazPrzyklad);
        return p;
    };
    chbPogrubiona = pole("chbPogrubiona", QStringLiteral("Pogrubiona"), czcionka.pogrubiona);
    chbKursywa = pole("chbKursywa", QStringLiteral("Kursywa"), czcionka.kursywa);
    chbPodkreslona = pole("chbPodkreslona", QStringLiteral("Podkreślona"), czcionka.podkreslona);
    chbPrzekreslona = pole("chbPrzekreslona", QStringLiteral("Przekreślona"), czcionka.przekreslona);

    cbKolor = new QComboBox(this);
    cbKolor->setObjectName(QStringLiteral("cbKolor"));
    for (const KolorNazwany& k : Kolory)
        cbKolor->addItem(Probka(k.kolor), QString::fromUtf8(k.nazwa), QVariant::fromValue(k.kolor));
    // findData compares the std::uint32_t exactly, so only a colour equal to a table entry selects
    // it.
    int biezacy = cbKolor->findData(QVariant::fromValue(czcionka.kolor));
    if (biezacy < 0) {
        // A colour from another dialog stays choosable as it is.
        cbKolor->addItem(Probka(czcionka.kolor), QStringLiteral("Inny (%1)").arg(KolorZKroju(czcionka.kolor).name()),
                         QVariant::fromValue(czcionka.kolor));
        biezacy = cbKolor->count() - 1;
    }
    cbKolor->setCurrentIndex(biezacy);

    lPrzyklad = new QLabel(TekstPrzykladu, this);
    lPrzyklad->setObjectName(QStringLiteral("lPrzyklad"));
    lPrzyklad->setAlignment(Qt::AlignCenter);
    lPrzyklad->setFrameShape(QFrame::StyledPanel);
    // Three lines of the dialog's font leave room for the sample, which is drawn at twice that
    // size.
    lPrzyklad->setMinimumHeight(3 * fontMetrics().height());
    // The face and colour lists are connected only after their starting values are set, for the
    // same reason as the check boxes.
    connect(cbCzcionka, &QComboBox::currentTextChanged, this, &OknoCzcionki::PokazPrzyklad);
    connect(cbKolor, &QComboBox::currentIndexChanged, this, &OknoCzcionki::PokazPrzyklad);

    auto* bOk = new QPushButton(QStringLiteral("OK"), this);
    bOk->setObjectName(QStringLiteral("bOk"));
    bOk->setDefault(true);
    auto* bAnuluj = new QPushButton(QStringLiteral("Anuluj"), this);
    bAnuluj->setObjectName(QStringLiteral("bAnuluj"));
    connect(bOk, &QPushButton::clicked, this, &QDialog::accept);
    connect(bAnuluj, &QPushButton::clicked, this, &QDialog::reject);

    auto* siatka = new QGridLayout;
    siatka->addWidget(new QLabel(QStringLiteral("Czcionka:"), this), 0, 0);
    siatka->addWidget(cbCzcionka, 0, 1, 1, 2);
    siatka->addWidget(new QLabel(QStringLiteral("Styl:"), this), 1, 0);
    siatka->addWidget(chbPogrubiona, 1, 1);
    siatka->addWidget(chbKursywa, 1, 2);
    siatka->addWidget(new QLabel(QStringLiteral("Efekty:"), this), 2, 0);
    siatka->addWidget(chbPodkreslona, 2, 1);
    siatka->addWidget(chbPrzekreslona, 2, 2);
    siatka->addWidget(new QLabel(QStringLiteral("Kolor:"), this), 3, 0);
    siatka->addWidget(cbKolor, 3, 1, 1, 2);
    auto* przyciski = new QHBoxLayout;
    przyciski->addStretch();
    przyciski->addWidget(bOk);
    przyciski->addWidget(bAnuluj);
    auto* uklad = new QVBoxLayout(this);
    uklad->addLayout(siatka);
    uklad->addWidget(lPrzyklad);
    uklad->addLayout(przyciski);
    // The dialog takes its layout's size and cannot be resized.
    uklad->setSizeConstraint(QLayout::SetFixedSize);
    PokazPrzyklad();
}

CzcionkaElementu OknoCzcionki::Wybrana() const
{
    // The braces follow CzcionkaElementu's field order: face, colour, bold, italic, underline,
    // strike-out.
    return {cbCzcionka->currentText(), cbKolor->currentData().value<std::uint32_t>(),
            chbPogrubiona->isChecked(),           chbKursywa->isChecked(),
            chbPodkreslona->isChecked(),          chbPrzekreslona->isChecked()};
}

void OknoCzcionki::PokazPrzyklad()
{
    const CzcionkaElementu c = Wybrana();
    QFont f(c.czcionka);
    // The sample uses twice the dialog's own pixel size, whatever the element's height is.
    f.setPixelSize(2 * QFontInfo(font()).pixelSize());
    f.setBold(c.pogrubiona);
    f.setItalic(c.kursywa);
    f.setUnderline(c.podkreslona);
    f.setStrikeOut(c.przekreslona);
    lPrzyklad->setFont(f);
    QPalette paleta = lPrzyklad->palette();
    // WindowText is the role a QLabel draws its text in.
    paleta.setColor(QPalette::WindowText, KolorZKroju(c.kolor));
    lPrzyklad->setPalette(paleta);
}
