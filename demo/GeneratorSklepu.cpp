#include "GeneratorSklepu.h"

#include "Asortyment.h"
#include "layouts/KodEAN.h"

#include <cmath>
#include <random>
#include <set>

namespace {

// Every product gets a code of its own kind; the numbers run up from these.
constexpr qint64 PierwszyEan13 = 100'000'000; // "5901000000..."
constexpr int PierwszyEan8 = 1000;
constexpr int LiczbaDniDokumentow = 42;

class Los {
public:
    explicit Los(quint32 ziarno) : silnik_(ziarno) {}
    int Calkowita(int od, int doWlacznie) { return std::uniform_int_distribution<int>(od, doWlacznie)(silnik_); }
    template <typename T> const T& Jeden(std::span<const T> z) { return z[size_t(Calkowita(0, int(z.size()) - 1))]; }

private:
    std::mt19937 silnik_;
};

double Grosze(double kwota)
{
    return std::round(kwota * 100.0) / 100.0;
}

// A shelf price: whole złote from the range and the grosze shops like.
double CenaDetaliczna(Los& los, const Kategoria& k)
{
    static const int koncowki[] = {99, 49, 29, 79, 89, 59, 19, 0, 39, 69};
    const int zlote = los.Calkowita(int(k.cenaOd), std::max(int(k.cenaOd), int(k.cenaDo)));
    return std::max(k.cenaOd, zlote + los.Jeden(std::span<const int>(koncowki)) / 100.0);
}

// One of the "|"-separated parts of `lista`.
QString JednaZ(Los& los, const char* lista)
{
    const QStringList czesci = QString::fromUtf8(lista).split(u'|');
    return czesci[los.Calkowita(0, int(czesci.size()) - 1)];
}

// "400 g" is 0.4 kg, "1,5 l" 1.5 l, "8 szt." 8 szt.: the net content in its normative unit.
struct Zawartosc {
    double ilosc = 1.0;
    QString jednostka = QStringLiteral("kg");
};

Zawartosc ZawartoscOpakowania(const QString& opakowanie)
{
    const QString liczba = opakowanie.section(u' ', 0, 0);
    const QString jednostka = opakowanie.section(u' ', 1);
    const double ilosc = QString(liczba).replace(u',', u'.').toDouble();
    if (jednostka == u"g")
        return {ilosc / 1000.0, QStringLiteral("kg")};
    if (jednostka == u"ml")
        return {ilosc / 1000.0, QStringLiteral("l")};
    return {ilosc, jednostka};
}

TowarSklepu Towar(Los& los, int id, int& nastepnyPlu, int& nastepnyEan8, qint64& nastepnyEan13)
{
    const auto kategorie = Kategorie();
    const int k = los.Calkowita(0, int(kategorie.size()) - 1);
    const Kategoria& kat = kategorie[size_t(k)];
    const Wyrob& wyrob = los.Jeden(kat.wyroby);
    const QString odmiana = JednaZ(los, wyrob.odmiany);
    const QString marka = QString::fromUtf8(los.Jeden(kat.marki));
    TowarSklepu t;
    t.id = id;
    t.kod = QStringLiteral("T%1").arg(id, 6, 10, QChar(u'0'));
    t.idGrupy = k + 1;
    t.nazwa = QString::fromUtf8(wyrob.nazwa);
    if (!odmiana.isEmpty())
        t.nazwa += u' ' + odmiana;
    t.nazwa += u' ' + marka;
    if (*wyrob.opakowania == 0) {
        // Weighed goods: sold per kg with an in-store code that the scales print the weight into.
        t.ean = KodWewnetrzny(nastepnyPlu++ % 10000);
        t.jednostka = QStringLiteral("kg");
        t.gramatura = 1.0;
        t.jednostkaCalosci = QStringLiteral("kg");
        t.stan = los.Calkowita(0, 50'000) / 1000.0;
    } else {
        const QString opakowanie = JednaZ(los, wyrob.opakowania);
        const Zawartosc z = ZawartoscOpakowania(opakowanie);
        t.nazwa += u' ' + opakowanie;
        t.ean = kat.ean8 && nastepnyEan8 <= 9999 ? KodEan8(nastepnyEan8++) : KodEan13(nastepnyEan13++);
        t.jednostka = z.jednostka == u"szt." ? QStringLiteral("opak.") : QStringLiteral("szt.");
        t.gramatura = z.ilosc;
        t.jednostkaCalosci = z.jednostka;
        t.stan = los.Calkowita(0, 240);
    }
    t.cenaDetal = CenaDetaliczna(los, kat);
    t.cenaHurt = Grosze(t.cenaDetal * 0.82);
    t.cenaPromo = Grosze(t.cenaDetal * 0.9);
    t.opis1 = QStringLiteral("Producent: ") + marka;
    t.opis2 = QString::fromUtf8(kat.uwagi);
    return t;
}

DokumentSklepu Dokument(Los& los, int id, QDate data, const std::vector<TowarSklepu>& towary, int dostawcy)
{
    DokumentSklepu d;
    d.id = id;
    d.numer = QStringLiteral("PZ %1/%2").arg(id).arg(data.year());
    d.data = data;
    d.idDostawcy = los.Calkowita(1, dostawcy);
    const int ile = std::min<int>(int(towary.size()), los.Calkowita(5, 40));
    std::set<int> wybrane;
    while (int(wybrane.size()) < ile)
        wybrane.insert(los.Calkowita(0, int(towary.size()) - 1));
    for (const int i : wybrane) {
        const TowarSklepu& t = towary[size_t(i)];
        // Weighed goods arrive in kilograms with halves; packed goods in whole pieces.
        const double ilosc = t.jednostka == u"kg" ? los.Calkowita(5, 60) / 2.0 : los.Calkowita(6, 48);
        d.pozycje.push_back({t.id, ilosc});
        d.wartosc += ilosc * t.cenaHurt;
    }
    d.wartosc = Grosze(d.wartosc);
    return d;
}

} // namespace

QString KodEan13(qint64 numer)
{
    const QString kod = QStringLiteral("590") + QStringLiteral("%1").arg(numer % 1'000'000'000, 9, 10, QChar(u'0'));
    return kod + QString::number(CyfraKontrolnaEAN13(kod));
}

QString KodEan8(int numer)
{
    const QString kod = QStringLiteral("590") + QStringLiteral("%1").arg(numer % 10000, 4, 10, QChar(u'0'));
    return kod + QString::number(CyfraKontrolnaEAN8(kod));
}

QString KodWewnetrzny(int plu)
{
    const QString kod = QStringLiteral("28") + QStringLiteral("%1").arg(plu % 10000, 4, 10, QChar(u'0'))
                        + QStringLiteral("000000");
    return kod + QString::number(CyfraKontrolnaEAN13(kod));
}

DaneSklepu GenerujSklep(int produkty, QDate dzis, quint32 ziarno)
{
    Los los(ziarno);
    DaneSklepu dane;
    for (const Kategoria& k : Kategorie())
        dane.grupy.append(QString::fromUtf8(k.grupa));
    for (const char* d : Dostawcy())
        dane.dostawcy.append(QString::fromUtf8(d));
    int plu = 1;
    int ean8 = PierwszyEan8;
    qint64 ean13 = PierwszyEan13;
    dane.towary.reserve(size_t(std::max(1, produkty)));
    for (int id = 1; id <= std::max(1, produkty); ++id)
        dane.towary.push_back(Towar(los, id, plu, ean8, ean13));
    int id = 1;
    for (QDate data = dzis.addDays(-LiczbaDniDokumentow); data <= dzis; data = data.addDays(los.Calkowita(1, 3)))
        dane.dokumenty.push_back(Dokument(los, id++, data, dane.towary, int(dane.dostawcy.size())));
    return dane;
}
