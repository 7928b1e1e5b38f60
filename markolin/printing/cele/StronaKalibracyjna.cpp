#include "printing/cele/StronaKalibracyjna.h"

#include "printing/TSkalaStrony.h"
#include "printing/cele/DokumentWydruku.h"

#include <QPainter>

namespace {

constexpr double OdKrawedzi = 10;   // mm from the paper's edges to the corner marks
constexpr double RamieZnaku = 3;    // mm from a mark's centre to the end of its arms: clear of the rulers' numbers
constexpr double GruboscLinii = 0.2; // mm
constexpr double Cyfry = 2.0;       // mm, the ruler's numbers' font
constexpr double Napisy = 3.0;      // mm, the other texts' font

// Drawing in millimetres on a painter of device pixels.
class Rysunek {
public:
    Rysunek(QPainter& malarz, QSizeF pikseliNaMm) : m_(malarz), k_(pikseliNaMm) {}

    [[nodiscard]] QPointF P(double x, double y) const { return {x * k_.width(), y * k_.height()}; }
    void Linia(double x1, double y1, double x2, double y2, double grubosc)
    {
        m_.setPen(QPen(Qt::black, grubosc * k_.width(), Qt::SolidLine, Qt::FlatCap));
        m_.drawLine(P(x1, y1), P(x2, y2));
    }
    void Tekst(const QRectF& mm, int wyrownanie, const QString& tekst, double wysokosc)
    {
        QFont czcionka(QStringLiteral("Arial"));
        czcionka.setPixelSize(qMax(1, qRound(wysokosc * k_.height())));
        m_.setFont(czcionka);
        m_.setPen(Qt::black);
        m_.drawText(QRectF(P(mm.left(), mm.top()), P(mm.right(), mm.bottom())), wyrownanie, tekst);
    }

private:
    QPainter& m_;
    QSizeF k_;
};

double DlugoscKreski(int mm)
{
    return mm % 10 == 0 ? 4.0 : mm % 5 == 0 ? 2.5 : 1.5;
}

void RysujLinijki(Rysunek& r, QSizeF papier)
{
    for (int mm = 0; mm <= int(papier.width()); ++mm) {
        r.Linia(mm, 0, mm, DlugoscKreski(mm), 0.1);
        if (mm % 10 == 0 && mm > 0 && mm + 3 < papier.width())
            r.Tekst(QRectF(mm - 5, 4.4, 10, Cyfry * 1.2), Qt::AlignHCenter | Qt::AlignTop, QString::number(mm), Cyfry);
    }
    for (int mm = 0; mm <= int(papier.height()); ++mm) {
        r.Linia(0, mm, DlugoscKreski(mm), mm, 0.1);
        if (mm % 10 == 0 && mm > 0 && mm + 3 < papier.height())
            r.Tekst(QRectF(4.4, mm - 2, 10, 4), Qt::AlignLeft | Qt::AlignVCenter, QString::number(mm), Cyfry);
    }
}

// A mark and its place written beside it, towards the middle of the page.
void RysujZnak(Rysunek& r, QPointF z, QSizeF papier, const QLocale& l)
{
    r.Linia(z.x() - RamieZnaku, z.y(), z.x() + RamieZnaku, z.y(), GruboscLinii);
    r.Linia(z.x(), z.y() - RamieZnaku, z.x(), z.y() + RamieZnaku, GruboscLinii);
    const bool wPrawo = z.x() <= papier.width() / 2;
    const bool wDol = z.y() <= papier.height() / 2;
    const double szer = 30, wys = Napisy * 1.3;
    const QRectF ramka(wPrawo ? z.x() + 1.5 : z.x() - 1.5 - szer, wDol ? z.y() + 1.5 : z.y() - 1.5 - wys, szer, wys);
    const QString tekst = QStringLiteral("%1; %2").arg(l.toString(z.x()), l.toString(z.y()));
    r.Tekst(ramka, (wPrawo ? Qt::AlignLeft : Qt::AlignRight) | (wDol ? Qt::AlignTop : Qt::AlignBottom), tekst, Napisy);
}

QString OpisKalibracji(const OpisStronyKalibracyjnej& o)
{
    if (!o.kalibracja)
        return QStringLiteral("Wydrukowano bez kalibracji.");
    const TKalibracja& k = *o.kalibracja;
    return QStringLiteral("Wydrukowano z kalibracją: przesunięcie %1; %2 mm, skala %3; %4 %.")
        .arg(o.locale.toString(k.przesuniecieX, 'f', 1), o.locale.toString(k.przesuniecieY, 'f', 1),
             o.locale.toString(k.skalaX, 'f', 2), o.locale.toString(k.skalaY, 'f', 2));
}

void RysujOpis(Rysunek& r, QSizeF papier, const OpisStronyKalibracyjnej& o)
{
    const QStringList linie = {
        QStringLiteral("Strona kalibracyjna drukarki: %1, %2").arg(o.drukarka, o.locale.toString(o.dzien, QLocale::ShortFormat)),
        OpisKalibracji(o),
        QStringLiteral("Zmierz odległość środka każdego krzyżyka od lewej i od górnej krawędzi kartki."),
    };
    for (qsizetype i = 0; i < linie.size(); ++i)
        r.Tekst(QRectF(20, 40 + double(i) * Napisy * 1.6, papier.width() - 40, Napisy * 1.4), Qt::AlignHCenter | Qt::AlignTop,
                linie[i], Napisy);
}

} // namespace

QList<QPointF> ZnakiKalibracyjne(QSizeF papierMm)
{
    const double prawa = papierMm.width() - OdKrawedzi;
    const double dolna = papierMm.height() - OdKrawedzi;
    return {{OdKrawedzi, OdKrawedzi}, {prawa, OdKrawedzi}, {OdKrawedzi, dolna}, {prawa, dolna},
            {papierMm.width() / 2, papierMm.height() / 2}};
}

void RysujStroneKalibracyjna(QPainter& malarz, QSizeF pikseliNaMm, QSizeF papierMm, const OpisStronyKalibracyjnej& opis)
{
    malarz.save();
    malarz.setRenderHint(QPainter::Antialiasing);
    Rysunek r(malarz, pikseliNaMm);
    RysujLinijki(r, papierMm);
    for (const QPointF& znak : ZnakiKalibracyjne(papierMm))
        RysujZnak(r, znak, papierMm, opis.locale);
    RysujOpis(r, papierMm, opis);
    malarz.restore();
}

WynikWydruku DrukujStroneKalibracyjna(DokumentWydruku& dokument, const OpisStronyKalibracyjnej& opis)
{
    dokument.UstawKalibracje(opis.kalibracja.value_or(TKalibracja{}));
    if (WynikWydruku wynik = dokument.Rozpocznij(); !wynik.Udany())
        return wynik;
    const TSkalaStrony skala = ObliczStaleDrukarki(dokument.RozmiarStronyPx(), dokument.RozmiarPapieruMm());
    RysujStroneKalibracyjna(dokument.Malarz(), {skala.skalaX, skala.skalaY}, skala.papierMm, opis);
    return dokument.Zakoncz();
}
