/*
 * Draws a price history as a step chart: each step is a horizontal segment across its days, with a
 * day axis below and a gridded price axis on the left. paintEvent sizes the plot from the font,
 * derives the price marks and builds a Skala from the lowest and highest mark and the history's
 * first and last day. It then draws in a fixed order so later layers lie on top: the reduction
 * window band, the axes, the steps, the lowest-price marker and finally the frame. Ustaw replaces
 * the history and schedules a repaint.
 */
#include "mainwindow/okna/WykresCen.h"

#include "core/FormatLiczby.h"
#include "mainwindow/TekstyHistoriiCen.h"
#include "mainwindow/TekstyOknaGlownego.h"

#include <QPainter>
#include <QPainterPath>

#include <algorithm>

namespace {

const QColor KolorCeny(0, 90, 170);
const QColor KolorObnizonej(200, 30, 30);
const QColor KolorOkna(255, 236, 179);
const QColor KolorNajnizszej(0, 120, 60);
const QColor KolorSiatki(225, 225, 225);
constexpr int Odstep = 6; // between an axis and its labels, in pixels

// Where days and prices fall in the plot: a day takes a column of its own, a price the height
// between the lowest and highest mark of the price axis.
struct Skala {
    QRectF pole;
    QDate poczatek;
    // Days in the plot, both ends included. The defaults keep both divisors nonzero.
    double dni = 1;
    qint64 cenaDol = 0;
    qint64 cenaGora = 1;

    // A day's left edge. With dni 10 and a 500 px field, the third day after poczatek sits 150 px
    // from the left, and the day after the last maps to the right edge.
    [[nodiscard]] double X(QDate dzien) const { return pole.left() + poczatek.daysTo(dzien) * pole.width() / dni; }
    [[nodiscard]] double Y(qint64 grosze) const
    {
        // In grosze: cenaDol maps to the bottom edge and cenaGora to the top, so prices grow
        // upward.
        return pole.bottom() - double(grosze - cenaDol) * pole.height() / double(cenaGora - cenaDol);
    }
};

QString TekstCeny(qint64 grosze, const QLocale& locale)
{
    // 1299 grosze becomes 12.99 before the price pattern formats it.
    return FormatujLiczbe(TekstyOknaGlownego::WzorzecCeny, double(grosze) / 100.0, locale);
}

// The price axis's marks for the steps, with room above and below them.
std::vector<qint64> MarkiCen(const HistoriaCen& h, double wysokosc, int wysokoscNapisu)
{
    // The margin is the largest of an eighth of the range, a twentieth of the top price and 10
    // grosze. For 1000..1400 that is max(50, 70, 10) = 70, so the marks span 930..1470, with the
    // lower end kept at 0 or above.
    const qint64 zapas = std::max({(h.najwyzszaNaWykresie - h.najnizszaNaWykresie) / 8, h.najwyzszaNaWykresie / 20,
                                   qint64(10)});
    // At most one mark per 2.5 label heights, and at least 2: a 300 px field with 20 px labels
    // allows 6.
    const int najwiecej = std::max(2, int(wysokosc / (2.5 * wysokoscNapisu)));
    return PodzialkaCen(std::max<qint64>(0, h.najnizszaNaWykresie - zapas), h.najwyzszaNaWykresie + zapas, najwiecej);
}

void RysujOsCen(QPainter& p, const Skala& s, const std::vector<qint64>& marki, const QLocale& locale)
{
    const QFontMetrics fm = p.fontMetrics();
    for (const qint64 m : marki) {
        const double y = s.Y(m);
        p.setPen(KolorSiatki);
        p.drawLine(QPointF(s.pole.left(), y), QPointF(s.pole.right(), y));
        p.setPen(Qt::black);
        // Right-aligned in the strip left of the plot, centred on the grid line.
        const QRectF napis(0, y - fm.height() / 2.0, s.pole.left() - Odstep, fm.height());
        p.drawText(napis, Qt::AlignRight | Qt::AlignVCenter, TekstCeny(m, locale));
    }
}

void RysujOsDni(QPainter& p, const Skala& s, const HistoriaCen& h, const QLocale& locale, int szerokoscOkna)
{
    const QFontMetrics fm = p.fontMetrics();
    // The width of one short date in this locale sets how many day marks fit, each with 3 × Odstep
    // to spare.
    const int szerokoscDaty = fm.horizontalAdvance(locale.toString(QDate(2026, 12, 30), QLocale::ShortFormat));
    const int najwiecej = int(s.pole.width()) / (szerokoscDaty + 3 * Odstep);
    p.setPen(Qt::black);
    for (const QDate d : PodzialkaDni(h.poczatek, h.koniec, najwiecej)) {
        const double x = s.X(d);
        p.drawLine(QPointF(x, s.pole.bottom()), QPointF(x, s.pole.bottom() + Odstep / 2.0));
        const QString tekst = locale.toString(d, QLocale::ShortFormat);
        const double szerokosc = fm.horizontalAdvance(tekst);
        // Keeps the labels inside the window: at x 5, a 60 px label starts at 0 rather than -25.
        const double lewa = std::clamp(x - szerokosc / 2, 0.0, szerokoscOkna - szerokosc - 1);
        p.drawText(QRectF(lewa, s.pole.bottom() + Odstep, szerokosc + 1, fm.height()), Qt::AlignCenter, tekst);
    }
}

void RysujOknoObnizki(QPainter& p, const Skala& s, const StopienCeny& okno)
{
    // From the window's first day to the end of its last day, hence doDnia + 1.
    const QRectF pas(QPointF(s.X(okno.od), s.pole.top()), QPointF(s.X(okno.doDnia.addDays(1)), s.pole.bottom()));
    p.fillRect(pas, KolorOkna);
    const QString tekst = TekstyHistoriiCen::OknoObnizki;
    // The title is drawn only when it fits in the band with Odstep to spare.
    if (p.fontMetrics().horizontalAdvance(tekst) + Odstep <= pas.width()) {
        p.setPen(QColor(120, 90, 0));
        p.drawText(pas.adjusted(0, 2, 0, 0), Qt::AlignHCenter | Qt::AlignTop, tekst);
    }
}

void RysujStopnie(QPainter& p, const Skala& s, const HistoriaCen& h)
{
    QPainterPath linia;
    for (const StopienCeny& st : h.stopnie) {
        const QPointF od(s.X(st.od), s.Y(st.grosze));
        if (linia.elementCount() == 0)
            linia.moveTo(od);
        else
            linia.lineTo(od);
        linia.lineTo(s.X(st.doDnia.addDays(1)), od.y());
    }
    p.setPen(QPen(KolorCeny, 2));
    p.drawPath(linia);
    // The reduced price in force, in red.
    if (h.obnizka && !h.stopnie.empty() && h.stopnie.back().od == h.obnizka->dzien) {
        const StopienCeny& st = h.stopnie.back();
        p.setPen(QPen(KolorObnizonej, 3));
        p.drawLine(QPointF(s.X(st.od), s.Y(st.grosze)), QPointF(s.X(st.doDnia.addDays(1)), s.Y(st.grosze)));
    }
}

// The lowest price of the window: a dashed line over the window, a dot on its first day, its value.
void RysujNajnizsza(QPainter& p, const Skala& s, const HistoriaCen& h, const QLocale& locale)
{
    // Dereferenced without a check; paintEvent calls this only when h.okno is set.
    const StopienCeny& okno = *h.okno;
    const double y = s.Y(okno.grosze);
    p.setPen(QPen(KolorNajnizszej, 1.5, Qt::DashLine));
    p.drawLine(QPointF(s.X(okno.od), y), QPointF(s.X(okno.doDnia.addDays(1)), y));
    if (!h.dzienNajnizszej)
        return;
    const QPointF punkt(s.X(*h.dzienNajnizszej), y);
    p.setPen(Qt::NoPen);
    p.setBrush(KolorNajnizszej);
    p.drawEllipse(punkt, 4.5, 4.5);
    p.setBrush(Qt::NoBrush);

    const QFontMetrics fm = p.fontMetrics();
    const QString tekst = TekstyHistoriiCen::Najnizsza(TekstCeny(okno.grosze, locale));
    const double szerokosc = fm.horizontalAdvance(tekst) + 2;
    // Starts right of the dot but is pushed left near the plot's right edge so the text stays
    // inside.
    const double lewa = std::clamp(punkt.x() + Odstep, s.pole.left() + 2, s.pole.right() - szerokosc - 2);
    // Below the line when there is no room above it.
    const double gora = y - fm.height() - Odstep >= s.pole.top() ? y - fm.height() - Odstep / 2.0 : y + Odstep / 2.0;
    QFont pogrubiona = p.font();
    pogrubiona.setBold(true);
    p.setFont(pogrubiona);
    p.setPen(KolorNajnizszej);
    // The bold face is wider, so the drawn rectangle is measured again with it; the plain width
    // only placed it.
    p.drawText(QRectF(lewa, gora, QFontMetrics(pogrubiona).horizontalAdvance(tekst) + 2, fm.height()),
               Qt::AlignLeft | Qt::AlignVCenter, tekst);
}

} // namespace

WykresCen::WykresCen(const QLocale& locale, QWidget* rodzic) : QWidget(rodzic), locale_(locale)
{
    setObjectName(QStringLiteral("wykresCen"));
    // Opaque painting is consistent with paintEvent filling the whole rect white first.
    setAttribute(Qt::WA_OpaquePaintEvent);
}

void WykresCen::Ustaw(HistoriaCen historia)
{
    historia_ = std::move(historia);
    update();
}

QSize WykresCen::minimumSizeHint() const
{
    return {400, 12 * fontMetrics().height()};
}

void WykresCen::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    p.fillRect(rect(), Qt::white);
    // An empty history leaves only the white field.
    if (historia_.stopnie.empty())
        return;
    p.setRenderHint(QPainter::Antialiasing);
    const QFontMetrics fm = p.fontMetrics();
    const HistoriaCen& h = historia_;

    // The top margin leaves room for half of the highest mark's label; the bottom keeps a line for
    // the dates.
    const double gora = fm.height() / 2.0 + Odstep;
    const double dol = height() - fm.height() - 2 * Odstep;
    const std::vector<qint64> marki = MarkiCen(h, dol - gora, fm.height());
    int szerokoscCen = 0;
    for (const qint64 m : marki)
        szerokoscCen = std::max(szerokoscCen, fm.horizontalAdvance(TekstCeny(m, locale_)));
    // Half a date's width is kept on the right for a label centred on the last day.
    const double prawa = width() - 1 - fm.horizontalAdvance(QStringLiteral("00.00.0000")) / 2.0;
    Skala s{.pole = QRectF(QPointF(szerokoscCen + 2 * Odstep, gora), QPointF(prawa, dol)),
            .poczatek = h.poczatek,
            .dni = double(h.poczatek.daysTo(h.koniec) + 1),
            .cenaDol = marki.front(),
            .cenaGora = marki.back()};

    if (h.okno)
        RysujOknoObnizki(p, s, *h.okno);
    RysujOsCen(p, s, marki, locale_);
    RysujOsDni(p, s, h, locale_, width());
    RysujStopnie(p, s, h);
    if (h.okno)
        RysujNajnizsza(p, s, h, locale_);
    p.setPen(QColor(130, 130, 130));
    p.setBrush(Qt::NoBrush);
    p.drawRect(s.pole);
}
