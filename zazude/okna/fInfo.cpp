#include "okna/fInfo.h"

#include <QDialogButtonBox>
#include <QGroupBox>
#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QVBoxLayout>

TformInfo::TformInfo(QWidget* rodzic) : QDialog(rodzic)
{
    setObjectName(QStringLiteral("TformInfo"));
    setWindowTitle(QStringLiteral("Informacje"));
    setModal(true);
    setFixedSize(360, 380);

    auto* gOProgramie = new QGroupBox(QStringLiteral("O programie"), this);
    gOProgramie->setObjectName(QStringLiteral("gOProgramie"));
    gOProgramie->setGeometry(10, 8, 340, 150);
    auto* uklad = new QVBoxLayout(gOProgramie);
    auto* lWersja = new QLabel(QStringLiteral("ZAZUDE.EXE, wersja 3.51 (WIN32-GUI)"), gOProgramie);
    lWersja->setObjectName(QStringLiteral("lWersja"));
    auto* lOpis = new QLabel(QStringLiteral("Program służący do wysyłania plików do kolektorów danych\n"
                                            "CipherLab CPT711/8000/8001/8300/8500\n"
                                            "w których zainstalowany jest program \"SPISOWNIK\"."),
                             gOProgramie);
    lOpis->setObjectName(QStringLiteral("lOpis"));
    lOpis->setWordWrap(true);
    uklad->addWidget(lWersja);
    uklad->addWidget(lOpis);

    // The frame of the table only; the rows are painted by the window itself.
    auto* gKonfiguracja = new QGroupBox(QStringLiteral("Konfiguracja"), this);
    gKonfiguracja->setObjectName(QStringLiteral("gKonfiguracja"));
    gKonfiguracja->setGeometry(10, 166, 340, 160);

    auto* bOk = new QPushButton(QStringLiteral("OK"), this);
    bOk->setObjectName(QStringLiteral("bOk"));
    bOk->setGeometry(140, 340, 80, 26);
    bOk->setDefault(true);
    connect(bOk, &QPushButton::clicked, this, &QDialog::accept);
}

void TformInfo::UstawUstawienia(const ustawienia& u)
{
    ustawienia_ = u;
    update();
}

void TformInfo::paintEvent(QPaintEvent* zdarzenie)
{
    QDialog::paintEvent(zdarzenie);
    using namespace TabelaKonfiguracji;
    QPainter malarz(this);
    QFont czcionka(QStringLiteral("MS Shell Dlg"));
    czcionka.setPixelSize(12);
    czcionka.setWeight(QFont::DemiBold);
    malarz.setFont(czcionka);
    const QFontMetrics miary(czcionka);
    for (int nr = 0; nr < ustawienia::Ile; ++nr) {
        const ustawienie& u = ustawienia_[nr];
        const int y = Gora + nr * Wiersz;
        malarz.setPen(KolorZrodla(u.zrodlo));
        malarz.drawText(QRect(NazwaOd, y, WartoscOd - NazwaOd, Wiersz), Qt::AlignRight | Qt::AlignVCenter | Qt::TextDontClip,
                        QStringLiteral("%1: ").arg(u.nazwa, 15));
        const QString wartosc = miary.elidedText(u.wartosc, Qt::ElideMiddle, WartoscDo - WartoscOd);
        malarz.drawText(QRect(WartoscOd, y, WartoscDo - WartoscOd, Wiersz), Qt::AlignLeft | Qt::AlignVCenter, wartosc);
    }
}
