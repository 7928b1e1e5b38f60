#include "okna/fInfo.h"

#include "wspolne/JednostkiDialogu.h"

#include <QDialogButtonBox>
#include <QGroupBox>
#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QVBoxLayout>

#include <algorithm>

namespace {

// The window's size in dialog units; the configuration table is painted at fixed pixels below.
constexpr int Szerokosc = 240;
constexpr int Wysokosc = 233;
constexpr int Margines = 7;

} // namespace

TformInfo::TformInfo(QWidget* rodzic) : QDialog(rodzic)
{
    setObjectName(QStringLiteral("TformInfo"));
    setWindowTitle(QStringLiteral("Informacje"));
    setModal(true);
    setFont(CzcionkaDialogu());
    const JednostkiDialogu j(font());
    const int margines = j.X(Margines);

    // The description keeps its own three lines: it is never wrapped, the window widens for it.
    auto* gOProgramie = new QGroupBox(QStringLiteral("O programie"), this);
    gOProgramie->setObjectName(QStringLiteral("gOProgramie"));
    auto* uklad = new QVBoxLayout(gOProgramie);
    auto* lWersja = new QLabel(QStringLiteral("ZAZUDE.EXE, wersja 3.51 (WIN32-GUI)"), gOProgramie);
    lWersja->setObjectName(QStringLiteral("lWersja"));
    auto* lOpis = new QLabel(QStringLiteral("Program służący do wysyłania plików do kolektorów danych\n"
                                            "CipherLab CPT711/8000/8001/8300/8500\n"
                                            "w których zainstalowany jest program \"SPISOWNIK\"."),
                             gOProgramie);
    lOpis->setObjectName(QStringLiteral("lOpis"));
    uklad->addWidget(lWersja);
    uklad->addWidget(lOpis);
    uklad->addStretch();

    using namespace TabelaKonfiguracji;
    const int szerokosc = std::max({j.X(Szerokosc), gOProgramie->minimumSizeHint().width() + 2 * margines,
                                    WartoscDo + margines});
    const int grupa = szerokosc - 2 * margines;
    gOProgramie->setGeometry(margines, margines, grupa, Gora - 2 * margines - j.Y(8));

    // The frame of the table only; the rows are painted by the window itself.
    auto* gKonfiguracja = new QGroupBox(QStringLiteral("Konfiguracja"), this);
    gKonfiguracja->setObjectName(QStringLiteral("gKonfiguracja"));
    gKonfiguracja->setGeometry(margines, Gora - j.Y(12), grupa, ustawienia::Ile * Wiersz + j.Y(12) + margines);

    const QRect przycisk = j.Prostokat(0, 0, 50, 14);
    const int wysokosc = std::max(j.Y(Wysokosc), gKonfiguracja->geometry().bottom() + przycisk.height() + 2 * margines);
    setFixedSize(szerokosc, wysokosc);
    auto* bOk = new QPushButton(QStringLiteral("OK"), this);
    bOk->setObjectName(QStringLiteral("bOk"));
    bOk->setGeometry(przycisk.translated((szerokosc - przycisk.width()) / 2, wysokosc - margines - przycisk.height()));
    bOk->setDefault(true);
    connect(bOk, &QPushButton::clicked, this, &QDialog::accept);
}

QFont CzcionkaTabeli()
{
    // Where the dialog font is missing, its metric twin: the names keep to their narrow column.
#ifdef Q_OS_WIN
    QFont czcionka(QStringLiteral("MS Shell Dlg"));
#else
    QFont czcionka(QStringLiteral("Liberation Sans"));
#endif
    czcionka.setPixelSize(12);
    czcionka.setWeight(QFont::DemiBold);
    return czcionka;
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
    const QFont czcionka = CzcionkaTabeli();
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
