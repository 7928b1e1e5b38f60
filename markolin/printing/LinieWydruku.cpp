#include "printing/LinieWydruku.h"

#include <QStringList>

#include <array>

namespace {

constexpr QChar Przecinek = u',';
constexpr QChar Odwrocony = u'`';

QString Liczba(std::int64_t wartosc)
{
    return QString::number(wartosc);
}

QString Kolor(std::uint32_t kolor)
{
    return Liczba(std::int32_t(kolor));
}

QChar Flaga(bool wartosc)
{
    return wartosc ? u'1' : u'0';
}

// Splits at commas and backquotes, at most `ileSeparatorow` times; the last field is the rest
// of the line. With `podwojnyWPolu` a backquote right after another backquote is no separator.
// Fewer separators than asked give fewer fields.
QStringList Podziel(const QString& linia, int ileSeparatorow, bool podwojnyWPolu)
{
    QStringList pola;
    qsizetype poczatek = 0;
    for (qsizetype i = 0; i < linia.size() && pola.size() < ileSeparatorow; ++i) {
        const QChar znak = linia[i];
        const bool odwrocony = znak == Odwrocony && !(podwojnyWPolu && i > 0 && linia[i - 1] == Odwrocony);
        if (znak == Przecinek || odwrocony) {
            pola.append(linia.mid(poczatek, i - poczatek));
            poczatek = i + 1;
        }
    }
    pola.append(linia.mid(poczatek));
    return pola;
}

// The first N fields as integers; false when one does not convert.
template <std::size_t N>
bool Liczby(const QStringList& pola, std::array<int, N>& liczby)
{
    if (pola.size() < qsizetype(N))
        return false;
    for (std::size_t i = 0; i < N; ++i) {
        bool ok = false;
        liczby[i] = pola[qsizetype(i)].toInt(&ok, 10);
        if (!ok)
            return false;
    }
    return true;
}

QString NazwaCzcionki(const QString& czcionka)
{
    QString nazwa = czcionka;
    nazwa.remove(Odwrocony);
    return nazwa.isEmpty() ? QStringLiteral("Arial") : nazwa;
}

} // namespace

QString ZapiszKomende(const TKomendaTekstu& k)
{
    QString flagi;
    for (bool flaga : {k.pogrubiona, k.kursywa, k.podkreslona, k.przekreslona, k.obetnij, k.wielokropek, k.zawijaj})
        flagi += Flaga(flaga);
    const QStringList liczby = {Liczba(k.strona), Liczba(k.x),  Liczba(k.y), Liczba(k.wysokosc),
                                Liczba(k.szerokosc), Kolor(k.kolor), flagi, Liczba(k.wyrownanie)};
    return liczby.join(Przecinek) + Odwrocony + NazwaCzcionki(k.czcionka) + Odwrocony + k.tekst + Odwrocony;
}

QString ZapiszKomende(const TKomendaProstokata& k)
{
    const QStringList pola = {Liczba(k.strona),         Liczba(k.x1),        Liczba(k.y1),
                              Liczba(k.x2),             Liczba(k.y2),        Kolor(k.kolorPiora),
                              Liczba(k.szerokoscPiora), Liczba(int(k.trybPiora)), Liczba(int(k.stylPiora)),
                              Kolor(k.kolorPedzla),     Liczba(int(k.stylPedzla))};
    return pola.join(Przecinek);
}

QString ZapiszKomende(const TKomendaKodu& k)
{
    const QStringList pola = {Liczba(k.strona),    Liczba(k.x),     Liczba(k.y),    Liczba(k.wysokosc),
                              Liczba(k.szerokosc), Liczba(k.modul), Kolor(k.kolor)};
    return pola.join(Przecinek) + Odwrocony + k.kod;
}

QString ZapiszKomende(const TKomendaObrazu& k)
{
    const QStringList pola = {Liczba(k.strona), Liczba(k.x), Liczba(k.y), Liczba(k.wysokosc), Liczba(k.szerokosc),
                              k.naturalny ? QStringLiteral("1") : QStringLiteral("0")};
    return pola.join(Przecinek);
}

std::optional<TKomendaTekstu> CzytajKomendeTekstu(const QString& linia)
{
    const QStringList pola = Podziel(linia, 9, true);
    std::array<int, 6> l{};
    std::array<int, 1> wyrownanie{};
    if (pola.size() < 10 || !Liczby(pola, l) || !Liczby(pola.mid(7), wyrownanie))
        return std::nullopt;
    const QString& flagi = pola[6];
    auto flaga = [&](qsizetype i) { return i < flagi.size() && flagi[i] == u'1'; };
    const QString& reszta = pola[9];
    return TKomendaTekstu{.strona = l[0],
                          .x = l[1],
                          .y = l[2],
                          .wysokosc = l[3],
                          .szerokosc = l[4],
                          .kolor = std::uint32_t(l[5]),
                          .pogrubiona = flaga(0),
                          .kursywa = flaga(1),
                          .podkreslona = flaga(2),
                          .przekreslona = flaga(3),
                          .obetnij = flaga(4),
                          .wielokropek = flaga(5),
                          .zawijaj = flaga(6),
                          .wyrownanie = wyrownanie[0],
                          .czcionka = pola[8],
                          .tekst = reszta.isEmpty() ? QString() : reszta.chopped(1)};
}

std::optional<TKomendaProstokata> CzytajKomendeProstokata(const QString& linia)
{
    const QStringList pola = linia.split(Przecinek);
    std::array<int, 11> l{};
    if (pola.size() != 11 || !Liczby(pola, l))
        return std::nullopt;
    const auto tryb = TrybPioraZKodu(l[7]);
    const auto styl = StylPioraZKodu(l[8]);
    const auto pedzel = StylPedzlaZKodu(l[10]);
    if (!tryb || !styl || !pedzel)
        return std::nullopt;
    return TKomendaProstokata{.strona = l[0],
                              .x1 = l[1],
                              .y1 = l[2],
                              .x2 = l[3],
                              .y2 = l[4],
                              .kolorPiora = std::uint32_t(l[5]),
                              .szerokoscPiora = l[6],
                              .trybPiora = *tryb,
                              .stylPiora = *styl,
                              .kolorPedzla = std::uint32_t(l[9]),
                              .stylPedzla = *pedzel};
}

std::optional<TKomendaKodu> CzytajKomendeKodu(const QString& linia)
{
    const QStringList pola = Podziel(linia, 7, false);
    std::array<int, 7> l{};
    if (pola.size() < 8 || !Liczby(pola, l))
        return std::nullopt;
    return TKomendaKodu{.strona = l[0],
                        .x = l[1],
                        .y = l[2],
                        .wysokosc = l[3],
                        .szerokosc = l[4],
                        .modul = l[5],
                        .kolor = std::uint32_t(l[6]),
                        .kod = pola[7]};
}

std::optional<TKomendaObrazu> CzytajKomendeObrazu(const QString& linia)
{
    const QStringList pola = Podziel(linia, 5, false);
    std::array<int, 5> l{};
    if (pola.size() < 6 || !Liczby(pola, l))
        return std::nullopt;
    return TKomendaObrazu{.strona = l[0],
                          .x = l[1],
                          .y = l[2],
                          .wysokosc = l[3],
                          .szerokosc = l[4],
                          .naturalny = pola[5].startsWith(u'1')};
}
