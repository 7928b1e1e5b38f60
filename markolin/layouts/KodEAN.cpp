#include "layouts/KodEAN.h"

#include "core/Pomocnicze.h"

#include <QFontMetrics>
#include <QPainter>

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>

namespace {

// The digit codes as seven modules, the first module in the highest bit (1 = dark).
constexpr std::array<int, 10> KodyL = {0x0D, 0x19, 0x13, 0x3D, 0x23, 0x31, 0x2F, 0x3B, 0x37, 0x0B};

// The R code is the L code with dark and light swapped.
constexpr int KodR(int cyfra)
{
    return ~KodyL[std::size_t(cyfra)] & 0x7F;
}

// The G code is the R code read from the other end.
constexpr int KodG(int cyfra)
{
    int wynik = 0;
    for (int bit = 0; bit < 7; ++bit)
        if (KodR(cyfra) & (1 << bit))
            wynik |= 1 << (6 - bit);
    return wynik;
}

// EAN-13: which of the six left digits use the G code, decided by the first digit; the
// second character in the highest of six bits.
constexpr std::array<int, 10> ParzystoscEAN13 = {0x00, 0x0B, 0x0D, 0x0E, 0x13, 0x19, 0x1C, 0x15, 0x16, 0x1A};

struct Cyfra {
    int znak; // 0-based position in the code
    int k;    // the digit's left edge, in modules from the symbol's left edge
};

// One symbology: the row of modules for a code, where its digits are written and which
// modules are the guards that reach down into the digits.
struct Symbol {
    int moduly;
    int znaki;
    std::array<bool, ModulyEAN13> ciemne{};
    std::array<Cyfra, 13> cyfry{};
    int ileCyfr = 0;
    std::array<int, 6> straznicy{};
    bool stylZMalarza = false;
};

int R(double wartosc)
{
    return int(ZaokraglijDoParzystej(wartosc));
}

int Wartosc(QChar znak)
{
    return znak.unicode() - u'0';
}

bool SameCyfry(const QString& kod, int ile)
{
    if (kod.size() < ile)
        return false;
    for (int i = 0; i < ile; ++i)
        if (kod[i] < u'0' || kod[i] > u'9')
            return false;
    return true;
}

void Wpisz(Symbol& symbol, int modul, int wzor)
{
    for (int i = 0; i < 7; ++i)
        symbol.ciemne[std::size_t(modul + i)] = (wzor >> (6 - i)) & 1;
}

void WpiszStraznika(Symbol& symbol, std::initializer_list<int> moduly)
{
    for (int modul : moduly)
        symbol.ciemne[std::size_t(modul)] = true;
}

// `kod` holds digits at characters 1..13.
Symbol SymbolEAN13(const QString& kod)
{
    Symbol symbol{.moduly = ModulyEAN13, .znaki = 13, .straznicy = {11, 13, 57, 59, 103, 105}};
    WpiszStraznika(symbol, {11, 13, 57, 59, 103, 105});
    const int parzystosc = ParzystoscEAN13[std::size_t(Wartosc(kod[0]))];
    symbol.cyfry[0] = {0, 4};
    for (int i = 1; i <= 6; ++i) {
        const int cyfra = Wartosc(kod[i]);
        const bool g = (parzystosc >> (6 - i)) & 1;
        Wpisz(symbol, 7 * i + 7, g ? KodG(cyfra) : KodyL[std::size_t(cyfra)]);
        symbol.cyfry[std::size_t(i)] = {i, 7 * i + 8};
    }
    for (int i = 1; i <= 6; ++i) {
        Wpisz(symbol, 7 * i + 54, KodR(Wartosc(kod[i + 6])));
        symbol.cyfry[std::size_t(i + 6)] = {i + 6, 7 * i + 54};
    }
    symbol.ileCyfr = 13;
    return symbol;
}

// `kod` holds digits at characters 1..8.
Symbol SymbolEAN8(const QString& kod)
{
    Symbol symbol{.moduly = ModulyEAN8, .znaki = 8, .straznicy = {6, 8, 38, 40, 70, 72}, .stylZMalarza = true};
    WpiszStraznika(symbol, {6, 8, 38, 40, 70, 72});
    for (int i = 1; i <= 4; ++i) {
        Wpisz(symbol, 7 * i + 2, KodyL[std::size_t(Wartosc(kod[i - 1]))]);
        symbol.cyfry[std::size_t(i - 1)] = {i - 1, 7 * i + 3};
        Wpisz(symbol, 7 * i + 35, KodR(Wartosc(kod[i + 3])));
        symbol.cyfry[std::size_t(i + 3)] = {i + 3, 7 * i + 35};
    }
    symbol.ileCyfr = 8;
    return symbol;
}

int CyfraKontrolna(const QString& kod, int ile, bool potrojnieNieparzyste)
{
    if (!SameCyfry(kod, ile))
        return -1;
    int suma = 0;
    for (int i = 0; i < ile; ++i) {
        // Characters counted from 1: EAN-13 triples the even ones, EAN-8 the odd ones.
        const bool nieparzysty = i % 2 == 0;
        suma += Wartosc(kod[i]) * (nieparzysty == potrojnieNieparzyste ? 3 : 1);
    }
    return (10 - suma % 10) % 10;
}

// Fills module columns [x1, x2) over rows [y1, y2), the way the bars were always filled.
void WypelnijPas(QPainter& malarz, int x1, int y1, int x2, int y2, const QColor& kolor)
{
    if (x2 > x1 && y2 > y1)
        malarz.fillRect(QRect(x1, y1, x2 - x1, y2 - y1), kolor);
}

void RysujCyfry(const Symbol& symbol, const QString& kod, QPainter& malarz, int x, int m, int s, int b,
                const KoloryKodu& kolory)
{
    if (s <= 0)
        return;
    // A fresh font has no bold, italic, underline or strikeout.
    QFont czcionka = symbol.stylZMalarza ? malarz.font() : QFont();
    czcionka.setFamily(QStringLiteral("Courier New"));
    malarz.setFont(CzcionkaOWysokosciKomorki(czcionka, s, malarz.device()));
    malarz.setPen(kolory.cyfry);
    const int linia = b - s - 1 + malarz.fontMetrics().ascent(); // the cell's top is at b - s - 1
    for (int i = 0; i < symbol.ileCyfr; ++i) {
        const Cyfra& c = symbol.cyfry[std::size_t(i)];
        malarz.drawText(QPoint(x + c.k * m, linia), QString(kod[c.znak]));
    }
}

void RysujSymbol(const Symbol& symbol, const QString& kod, QPainter& malarz, int m, const QRect& obszar,
                 const KoloryKodu& kolory)
{
    const int x = obszar.x();
    const int y = obszar.y();
    const int s = R(6 * m * 1.8);
    const int b = y + obszar.height();
    malarz.save();
    malarz.fillRect(obszar, kolory.tlo);
    RysujCyfry(symbol, kod, malarz, x, m, s, b, kolory);
    for (int j = 0; j < symbol.moduly; ++j)
        if (symbol.ciemne[std::size_t(j)])
            WypelnijPas(malarz, x + j * m, y, x + j * m + m, b - s, kolory.kreski);
    // The guards reach half-way into the line of digits.
    for (int j : symbol.straznicy)
        WypelnijPas(malarz, x + j * m, y, x + j * m + m, b - s / 2, kolory.kreski);
    malarz.restore();
}

// The geometry shared by both symbologies: the module width and the symbol's rectangle.
struct Wymiary {
    int m;
    QRect obszar;
};

Wymiary UstalWymiary(int moduly, int x, int a, int h, int W, int y)
{
    int m = a;
    if (a != 0)
        W = moduly * a;
    if (x < 0)
        x = -x - W / 2;
    if (a == 0 && W > 0) {
        // Whole pixels for every module: a fractional module would round bar by bar.
        m = std::max(1, W / moduly);
        x += (W - moduly * m) / 2;
        W = moduly * m;
    }
    const int s = R(6 * m * 1.8);
    if (h < 3 * m + s)
        h = R(3 * m + s);
    return {m, QRect(x, y, W, h)};
}

} // namespace

int CyfraKontrolnaEAN13(const QString& kod)
{
    return CyfraKontrolna(kod, 12, false);
}

int CyfraKontrolnaEAN8(const QString& kod)
{
    return CyfraKontrolna(kod, 7, true);
}

RodzajEAN RodzajKoduEAN(const QString& kod)
{
    if (!SameCyfry(kod, int(kod.size())))
        return RodzajEAN::Zaden;
    if (kod.size() == 13)
        return CyfraKontrolnaEAN13(kod) == Wartosc(kod[12]) ? RodzajEAN::Ean13 : RodzajEAN::Ean13ZlaKontrolna;
    if (kod.size() == 8)
        return CyfraKontrolnaEAN8(kod) == Wartosc(kod[7]) ? RodzajEAN::Ean8 : RodzajEAN::Ean8ZlaKontrolna;
    return RodzajEAN::Zaden;
}

int ModulNaUrzadzeniu(int skalaKodu, double dpi)
{
    if (skalaKodu <= 0)
        return skalaKodu;
    // Held within a symbol whose width, 117 modules, still fits an int.
    constexpr double najwiekszy = std::numeric_limits<int>::max() / 117;
    const double modul = ZaokraglijDoParzystej(skalaKodu * dpi / DpiSkaliKodu);
    return std::isfinite(modul) ? int(std::clamp(modul, 1.0, najwiekszy)) : 1;
}

int KropkiModulu(int skalaKodu, int szerokosc, int moduly, double dpi)
{
    if (skalaKodu != 0)
        return ModulNaUrzadzeniu(skalaKodu, dpi);
    // 0.1 mm to dots: szerokosc x dpi / 254; exact for whole results at whole dpi.
    const double kropki = std::floor(szerokosc * dpi / (254.0 * moduly));
    return std::isfinite(kropki) ? int(std::clamp(kropki, 1.0, double(std::numeric_limits<int>::max() / moduly))) : 1;
}

UkladKodu UlozKod(int skalaKodu, int szerokosc, int moduly, const KropkiDrukarki& drukarka)
{
    const int kropki = KropkiModulu(skalaKodu, szerokosc, moduly, drukarka.dpi);
    const double piksele = drukarka.pikseleNaKropke;
    // 4 pixels a dot on "Plik PDF", whose A4 page is 595 points (9916 pixels) on 210 mm, is 3.998.
    const bool calkowite = piksele >= 0.99 && std::abs(piksele - std::nearbyint(piksele)) < 0.01;
    const int naKropke = calkowite ? int(std::nearbyint(piksele)) : 1;
    UkladKodu uklad{.kropki = kropki, .modul = kropki * naKropke, .skala = calkowite ? 1.0 : piksele};
    if (skalaKodu == 0 && kropki > 0) {
        // The element's width in drawing units, R(0.1 mm x units per 0.1 mm).
        const int szerokoscJednostek = R(szerokosc * drukarka.dpi * naKropke / 254.0);
        uklad.przesuniecie = std::max(0, (szerokoscJednostek - moduly * uklad.modul) / 2);
    }
    return uklad;
}

void RysujKodWUkladzie(RodzajEAN rodzaj, const QString& kod, QPainter& malarz, const UkladKodu& uklad,
                       const QRect& element, const KoloryKodu& kolory)
{
    const double s = uklad.skala;
    const auto J = [s](int piksele) { return R(piksele / s); };
    int x = J(element.x());
    // A negative x is the centre, for the element as for a symbol centred in it.
    if (x >= 0)
        x += uklad.przesuniecie;
    malarz.save();
    if (s != 1)
        malarz.scale(s, s);
    if (rodzaj == RodzajEAN::Ean8)
        RysujKodEAN8(kod, malarz, x, uklad.modul, J(element.height()), J(element.width()), J(element.y()), kolory);
    else
        RysujKodEAN13(kod, malarz, x, uklad.modul, J(element.height()), J(element.width()), J(element.y()), kolory);
    malarz.restore();
}

QRect RysujKodEAN13(const QString& kod, QPainter& malarz, int x, int a, int h, int W, int y, const KoloryKodu& kolory)
{
    const Wymiary wymiary = UstalWymiary(ModulyEAN13, x, a, h, W, y);
    if (wymiary.m > 0 && SameCyfry(kod, 13))
        RysujSymbol(SymbolEAN13(kod), kod, malarz, wymiary.m, wymiary.obszar, kolory);
    return wymiary.obszar;
}

QRect RysujKodEAN8(const QString& kod, QPainter& malarz, int x, int a, int h, int W, int y, const KoloryKodu& kolory)
{
    const Wymiary wymiary = UstalWymiary(ModulyEAN8, x, a, h, W, y);
    if (wymiary.m > 0 && SameCyfry(kod, 8))
        RysujSymbol(SymbolEAN8(kod), kod, malarz, wymiary.m, wymiary.obszar, kolory);
    return wymiary.obszar;
}

QFont CzcionkaOWysokosciKomorki(QFont czcionka, int wysokosc, const QPaintDevice* urzadzenie)
{
    auto komorka = [&](int piksele) {
        czcionka.setPixelSize(piksele);
        return QFontMetrics(czcionka, urzadzenie).height();
    };
    // The cell is about 1.13 em for the fonts in use; start there and step to the exact size.
    // A few steps always do; past the sizes a font engine renders the cell stops growing, and
    // the steps must end all the same.
    constexpr int NajwiecejKrokow = 64;
    int piksele = std::max(1, wysokosc * 7 / 8);
    for (int krok = 0; krok < NajwiecejKrokow && piksele > 1 && komorka(piksele) > wysokosc; ++krok)
        --piksele;
    for (int krok = 0; krok < NajwiecejKrokow && komorka(piksele + 1) <= wysokosc; ++krok)
        ++piksele;
    czcionka.setPixelSize(piksele);
    return czcionka;
}
