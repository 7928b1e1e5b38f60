/*
 * Converts between dialog units, design pixels and screen pixels of one font. The constructor
 * measures the font's average character width and its height once, and every conversion scales by
 * one of those two numbers through a single rounding helper.
 */
#include "wspolne/JednostkiDialogu.h"

#include <QGuiApplication>
#include <QFontMetrics>

namespace {

// a * b / c rounded half away from zero, as dialog units are mapped to pixels.
int MnozDziel(int a, int b, int c)
{
    const long long iloczyn = static_cast<long long>(a) * b;
    // The product is taken in 64 bits before dividing. Worked: 7 * 6 / 4 gives 42 + 2 = 44, then
    // 11, so the exact 10.5 rounds up; -7 * 6 / 4 gives -42 - 2 = -44, then -11.
    return int((iloczyn + (iloczyn >= 0 ? c / 2 : -c / 2)) / c);
}

} // namespace

JednostkiDialogu::JednostkiDialogu(const QFont& czcionka)
{
    const QFontMetrics miary(czcionka);
    // The average width of the 52 Latin letters, rounded to whole pixels.
    const int litery = miary.horizontalAdvance(QStringLiteral("ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz"));
    // The division by 26 yields twice the average width, and adding 1 before halving rounds it:
    // 312 px over 52 letters gives 12, then (12 + 1) / 2 = 6.
    szerokoscZnaku_ = (litery / 26 + 1) / 2;
    wysokoscZnaku_ = miary.height();
}

int JednostkiDialogu::X(int jednostki) const
{
    return MnozDziel(jednostki, szerokoscZnaku_, 4);
}

int JednostkiDialogu::Y(int jednostki) const
{
    return MnozDziel(jednostki, wysokoscZnaku_, 8);
}

QRect JednostkiDialogu::Prostokat(int x, int y, int szerokosc, int wysokosc) const
{
    return {X(x), Y(y), X(szerokosc), Y(wysokosc)};
}

int JednostkiDialogu::ZProjektuX(int piksele) const
{
    return MnozDziel(piksele, szerokoscZnaku_, SzerokoscZnakuProjektu);
}

int JednostkiDialogu::ZProjektuY(int piksele) const
{
    return MnozDziel(piksele, wysokoscZnaku_, WysokoscZnakuProjektu);
}

QSize JednostkiDialogu::ZProjektu(QSize piksele) const
{
    return {ZProjektuX(piksele.width()), ZProjektuY(piksele.height())};
}

int JednostkiDialogu::DoProjektuX(int piksele) const
{
    // A font measured as zero wide would make this divide by zero, so the pixels are then returned
    // unchanged.
    return szerokoscZnaku_ > 0 ? MnozDziel(piksele, SzerokoscZnakuProjektu, szerokoscZnaku_) : piksele;
}

QFont CzcionkaDialogu()
{
#ifdef Q_OS_WIN
    return QFont(QStringLiteral("MS Shell Dlg 2"), 8);
#else
    return QGuiApplication::font();
#endif
}
