#include "okna/fWynik.h"

#include "logika/KodyWyniku.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QStyle>
#include <QVBoxLayout>

TformWynik::TformWynik(int kod, int sekundy, QWidget* rodzic) : QDialog(rodzic), zostalo_(sekundy)
{
    const bool sukces = kod == KodWyniku::Sukces;
    setObjectName(QStringLiteral("TformWynik"));
    setWindowTitle(sukces ? QStringLiteral("SUKCES!") : QStringLiteral("BŁĄD!"));
    setModal(true);

    auto* iIkona = new QLabel(this);
    iIkona->setObjectName(QStringLiteral("iIkona"));
    const auto ikona = sukces ? QStyle::SP_MessageBoxInformation : QStyle::SP_MessageBoxCritical;
    iIkona->setPixmap(style()->standardIcon(ikona).pixmap(32, 32));
    auto* lKomunikat = new QLabel(sukces ? KodWyniku::TekstSukcesu : KodWyniku::Komunikat(kod), this);
    lKomunikat->setObjectName(QStringLiteral("lKomunikat"));
    bOk = new QPushButton(QStringLiteral("OK"), this);
    bOk->setObjectName(QStringLiteral("bOk"));
    bOk->setDefault(true);
    connect(bOk, &QPushButton::clicked, this, &QDialog::accept);

    auto* tresc = new QHBoxLayout;
    tresc->addWidget(iIkona);
    tresc->addWidget(lKomunikat, 1);
    auto* uklad = new QVBoxLayout(this);
    uklad->addLayout(tresc);
    uklad->addWidget(bOk, 0, Qt::AlignHCenter);
    setMinimumSize(300, 93);

    if (zostalo_ > 0) {
        bOk->setText(QStringLiteral("OK (%1)").arg(zostalo_));
        zegar_.setInterval(1000);
        connect(&zegar_, &QTimer::timeout, this, &TformWynik::Odliczaj);
        zegar_.start();
    }
}

void TformWynik::Odliczaj()
{
    if (--zostalo_ > 0) {
        bOk->setText(QStringLiteral("OK (%1)").arg(zostalo_));
        return;
    }
    zegar_.stop();
    bOk->click();
}
