#include "printing/okna/SiatkaKartki.h"

#include <QMouseEvent>
#include <QPainter>

#include <algorithm>

SiatkaKartki::SiatkaKartki(int kolumny, int wiersze, int szerokosc, int wysokosc, QWidget* parent)
    : QWidget(parent)
    , kolumny_(std::max(kolumny, 1))
    , wiersze_(std::max(wiersze, 1))
    , szerokosc_(std::max(szerokosc, 1))
    , wysokosc_(std::max(wysokosc, 1))
{
    setMinimumSize(220, 260);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    setCursor(Qt::PointingHandCursor);
}

void SiatkaKartki::UstawPozycje(int pozycja)
{
    if (pozycja == pozycja_)
        return;
    pozycja_ = pozycja;
    update();
}

// The labels as they stand on the sheet, as large as the widget lets them be.
QRectF SiatkaKartki::Obszar() const
{
    const QRectF wolne = QRectF(rect()).adjusted(4, 4, -4, -4);
    const double calaSzerokosc = double(kolumny_) * szerokosc_;
    const double calaWysokosc = double(wiersze_) * wysokosc_;
    const double skala = std::min(wolne.width() / calaSzerokosc, wolne.height() / calaWysokosc);
    QRectF obszar(0, 0, calaSzerokosc * skala, calaWysokosc * skala);
    obszar.moveCenter(wolne.center());
    return obszar;
}

QRectF SiatkaKartki::Komorka(int n) const
{
    const QRectF obszar = Obszar();
    const double w = obszar.width() / kolumny_;
    const double h = obszar.height() / wiersze_;
    return {obszar.left() + (n - 1) % kolumny_ * w, obszar.top() + (n - 1) / kolumny_ * h, w, h};
}

void SiatkaKartki::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    QFont czcionka = font();
    czcionka.setPixelSize(std::clamp(int(Komorka(1).height() / 3), 6, 16));
    p.setFont(czcionka);
    for (int n = 1; n <= kolumny_ * wiersze_; ++n) {
        const QRectF komorka = Komorka(n).adjusted(1, 1, -1, -1);
        const bool uzyta = n < pozycja_;
        p.setPen(QPen(n == pozycja_ ? palette().color(QPalette::Highlight) : Qt::darkGray, n == pozycja_ ? 3 : 1));
        p.setBrush(uzyta ? QBrush(QColor(215, 215, 215)) : QBrush(Qt::white));
        p.drawRoundedRect(komorka, 3, 3);
        if (uzyta)
            p.fillRect(komorka, QBrush(Qt::gray, Qt::BDiagPattern));
        p.setPen(uzyta ? Qt::gray : Qt::black);
        p.drawText(komorka, Qt::AlignCenter, QString::number(n));
    }
}

void SiatkaKartki::mousePressEvent(QMouseEvent* zdarzenie)
{
    for (int n = 1; n <= kolumny_ * wiersze_; ++n)
        if (Komorka(n).contains(zdarzenie->position())) {
            UstawPozycje(n);
            emit Wybrano(n);
            return;
        }
}
