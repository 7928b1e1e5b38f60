#include "dialogs/okna/OknoPostepu.h"

#include "dialogs/UkladPostepu.h"
#include "dialogs/okna/TDialogForm.h"

#include <QCoreApplication>
#include <QLabel>
#include <QProgressBar>

OknoPostepu::OknoPostepu(QWidget* wlasciciel) : wlasciciel_(wlasciciel) {}

OknoPostepu::~OknoPostepu()
{
    ZamknijPostep();
}

void OknoPostepu::PokazPostep(int najnizsza, int najwyzsza, const QString& tekst, const QString& tytul,
                              const QString& tekstKroku, int ikona)
{
    ZamknijPostep();
    okno_ = std::make_unique<TDialogForm>(wlasciciel_.data(), tytul);
    if (ikona > 0)
        okno_->PokazIkone(ikona);
    lTekst_ = okno_->DodajNapis(0, 0, tekst);
    lTekst_->setObjectName(QStringLiteral("lTekst"));
    const int szerokosc = SzerokoscNapisuPostepu(lTekst_->sizeHint().width());
    if (szerokosc < lTekst_->sizeHint().width()) {
        lTekst_->setWordWrap(true);
        lTekst_->resize(szerokosc, lTekst_->heightForWidth(szerokosc));
    }
    pbPostep_ = new QProgressBar(okno_.get());
    pbPostep_->setObjectName(QStringLiteral("pbPostep"));
    pbPostep_->setRange(najnizsza, najwyzsza);
    pbPostep_->setTextVisible(false);
    lKrok_ = new QLabel(tekstKroku, okno_.get());
    lKrok_->setObjectName(QStringLiteral("lKrok"));
    lKrok_->setTextFormat(Qt::PlainText);
    Uloz();
    okno_->setModal(false);
    okno_->show();
    // The work goes on at once on this thread: the window must paint before it does.
    QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
}

void OknoPostepu::UstawPostep(int pozycja, const QString& tekstKroku)
{
    if (!okno_)
        return;
    pbPostep_->setValue(pozycja);
    lKrok_->setText(tekstKroku);
    if (lKrok_->sizeHint().width() > lKrok_->width())
        Uloz();
    lKrok_->repaint();
}

void OknoPostepu::ZamknijPostep()
{
    if (!okno_)
        return;
    okno_->PozwolZamknac(true);
    okno_->close();
    okno_.reset();
    lTekst_ = nullptr;
    pbPostep_ = nullptr;
    lKrok_ = nullptr;
}

void OknoPostepu::Uloz()
{
    const UkladPostepu u = UlozPostep(lTekst_->size(), lKrok_->sizeHint(), okno_->Ikona() > 0);
    lTekst_->setGeometry(u.napis);
    pbPostep_->setGeometry(u.pasek);
    lKrok_->setGeometry(u.krok);
    okno_->UstawKlienta(u.klient);
}
