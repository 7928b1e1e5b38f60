#include "dialogs/okna/TDialogForm.h"

#include "dialogs/okna/PoleDialogu.h"

#include <QCloseEvent>
#include <QComboBox>
#include <QGuiApplication>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QStyle>
#include <QStyleOptionButton>
#include <QTimer>

#include <algorithm>

namespace {

// The form's pictures; 0 is none, so that a picture 1 blinks.
QPixmap Obrazek(const QStyle& styl, int indeks)
{
    static constexpr QStyle::StandardPixmap Obrazki[TDialogForm::LiczbaObrazkow] = {
        QStyle::SP_CustomBase, QStyle::SP_MessageBoxInformation, QStyle::SP_MessageBoxWarning,
        QStyle::SP_MessageBoxCritical, QStyle::SP_MessageBoxQuestion};
    if (indeks <= 0 || indeks >= TDialogForm::LiczbaObrazkow)
        return {};
    return styl.standardIcon(Obrazki[indeks]).pixmap(32, 32);
}

// 75 x 25 pixels, or more where the style leaves too little room for the text at that size (its
// own size hint never goes below 80 pixels).
QSize RozmiarPrzycisku(const QPushButton& przycisk)
{
    QStyleOptionButton opcje;
    opcje.initFrom(&przycisk);
    opcje.text = przycisk.text();
    opcje.rect = QRect(0, 0, 75, 25);
    const QRect pole = przycisk.style()->subElementRect(QStyle::SE_PushButtonContents, &opcje, &przycisk);
    const QSize tekst = przycisk.fontMetrics().size(Qt::TextShowMnemonic, przycisk.text());
    return {75 + std::max(0, tekst.width() - pole.width()), 25 + std::max(0, tekst.height() - pole.height())};
}

} // namespace

TDialogForm::TDialogForm(QWidget* wlasciciel, const QString& tytul, bool naWierzchu)
    : QDialog(wlasciciel, Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint
                              | Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint
                              | (naWierzchu ? Qt::WindowStaysOnTopHint : Qt::WindowFlags()))
{
    setObjectName(QStringLiteral("DialogForm"));
    setWindowTitle(tytul);
}

QLabel* TDialogForm::DodajNapis(int lewy, int gorny, const QString& tekst)
{
    auto* napis = new QLabel(tekst, this);
    napis->setTextFormat(Qt::PlainText);
    napis->move(lewy, gorny);
    napis->adjustSize();
    return napis;
}

QPushButton* TDialogForm::DodajPrzycisk(int lewy, int gorny, const QString& tytul, bool anuluj, bool domyslny)
{
    auto* przycisk = new QPushButton(tytul, this);
    przycisk->setGeometry(QRect(QPoint(lewy, gorny), RozmiarPrzycisku(*przycisk)));
    przycisk->setAutoDefault(false);
    przycisk->setDefault(domyslny);
    if (anuluj) {
        anuluj_ = przycisk;
        connect(przycisk, &QPushButton::clicked, this, [this] { Zakoncz(WynikDialogu::Anuluj); });
    }
    return przycisk;
}

PoleDialogu* TDialogForm::DodajPole(int lewy, int gorny, int szerokosc, bool haslo, const QString& tekst)
{
    auto* pole = new PoleDialogu(this);
    pole->setText(tekst);
    if (haslo) {
        pole->setEchoMode(QLineEdit::Password);
        pole->setStyleSheet(QStringLiteral("lineedit-password-character: 42;")); // "*"
    }
    pole->setGeometry(lewy, gorny, szerokosc, std::max(21, pole->sizeHint().height()));
    return pole;
}

QComboBox* TDialogForm::DodajListe(int lewy, int gorny, int szerokosc, const QStringList& pozycje)
{
    auto* lista = new QComboBox(this);
    lista->addItems(pozycje);
    lista->setCurrentIndex(-1);
    lista->setGeometry(lewy, gorny, szerokosc, std::max(21, lista->sizeHint().height()));
    return lista;
}

void TDialogForm::UstawKlienta(QSize rozmiar)
{
    setFixedSize(rozmiar);
    const QScreen* ekran = parentWidget() ? parentWidget()->screen() : QGuiApplication::primaryScreen();
    if (ekran)
        move(ekran->geometry().center() - QPoint(rozmiar.width() / 2, rozmiar.height() / 2));
}

void TDialogForm::PokazIkone(int indeks)
{
    ikona_ = indeks;
    if (!iIkona) {
        iIkona = new QLabel(this);
        iIkona->setObjectName(QStringLiteral("Image1"));
        iIkona->setGeometry(7, 15, 31, 31);
        iIkona->setAutoFillBackground(true);
        iIkona->setBackgroundRole(QPalette::Button);
        iIkona->setAlignment(Qt::AlignCenter);
        Timer = new QTimer(this);
        Timer->setObjectName(QStringLiteral("Timer"));
        Timer->setInterval(500);
        connect(Timer, &QTimer::timeout, this, &TDialogForm::TimerTimer);
    }
    pokazanaIkona_ = true;
    RysujObrazek(indeks);
    if (indeks > 0)
        Timer->start();
    else
        Timer->stop();
}

void TDialogForm::TimerTimer()
{
    pokazanaIkona_ = !pokazanaIkona_;
    RysujObrazek(pokazanaIkona_ ? ikona_ : ikona_ - 1);
}

void TDialogForm::RysujObrazek(int indeks)
{
    const QPixmap obrazek = Obrazek(*style(), indeks);
    iIkona->setPixmap(obrazek.isNull() ? obrazek
                                       : obrazek.scaled(31, 31, Qt::KeepAspectRatio, Qt::SmoothTransformation));
}

WynikDialogu TDialogForm::Wykonaj()
{
    return exec() == int(WynikDialogu::OK) ? WynikDialogu::OK : WynikDialogu::Anuluj;
}

void TDialogForm::closeEvent(QCloseEvent* zdarzenie)
{
    if (moznaZamknac_)
        QDialog::closeEvent(zdarzenie);
    else
        zdarzenie->ignore();
}

void TDialogForm::reject()
{
    // Esc: the cancel button's answer, and nothing in a window without one.
    if (anuluj_)
        anuluj_->click();
    else if (moznaZamknac_)
        QDialog::reject();
}
