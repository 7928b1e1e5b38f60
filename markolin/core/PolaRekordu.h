#pragma once

#include "core/RekordBajtow.h"

#include <QJsonArray>
#include <QJsonObject>
#include <QString>

#include <array>
#include <cstdint>
#include <tuple>
#include <type_traits>

// A record's fields in one table: each row names a field once, gives its offset once and
// points at the member that holds it. Reading, writing and the JSON dump all walk that table.
//
// A table is a std::tuple of rows, so the walk is unrolled at compile time and costs what the
// hand-written field-by-field code cost. The encoding follows the member's type: bool one byte
// (any non-zero byte reads as true), std::int32_t and std::uint32_t four bytes, std::uint16_t
// two, std::uint8_t and std::int8_t one, double eight (IEEE-754), QString a string[N] (a length
// byte and N bytes of Windows-1250; N is the row's `dlugosc`).

// One field. `nazwa` is its name in the JSON dump.
template <typename R, typename T>
struct Pole {
    const char* nazwa;
    qsizetype offset;
    T R::*pole;
    int dlugosc = 0; // string[N]: N; other types: unused
};
// Spelled out for compilers without deduction for aggregates (clang before 17, the fuzz build's).
template <typename R, typename T>
Pole(const char*, qsizetype, T R::*) -> Pole<R, T>;
template <typename R, typename T>
Pole(const char*, qsizetype, T R::*, int) -> Pole<R, T>;

// A fixed run of sub-records (the options' list columns): element i starts at
// offset + i * krok and is read by the sub-record's own table; in JSON an array.
template <typename R, typename E, std::size_t N, typename PolaE>
struct Tablica {
    const char* nazwa;
    qsizetype offset;
    qsizetype krok;
    std::array<E, N> R::*pole;
    PolaE pola;
};
template <typename R, typename E, std::size_t N, typename PolaE>
Tablica(const char*, qsizetype, qsizetype, std::array<E, N> R::*, PolaE) -> Tablica<R, E, N, PolaE>;

// Whether every field of `pola` lies inside a record of `rozmiar` bytes and no two fields share
// a byte (the sub-records of a Tablica checked likewise inside their own step). Each table
// states it in a static_assert, so that a mistyped offset does not compile.
template <typename... P>
constexpr bool PolaWRekordzie(const std::tuple<P...>& pola, qsizetype rozmiar);
// The fields of `pola` from the record's bytes into `rekord`; other members stay as they are.
template <typename R, typename... P>
void CzytajPola(const std::tuple<P...>& pola, const OdczytRekordu& r, R& rekord);
// The fields of `pola` into the record's bytes; bytes that no field covers stay as they are.
template <typename R, typename... P>
void ZapiszPola(const std::tuple<P...>& pola, ZapisRekordu z, const R& rekord);
// Every field of `pola` under its name.
template <typename R, typename... P>
[[nodiscard]] QJsonObject PolaNaJson(const std::tuple<P...>& pola, const R& rekord);

namespace PolaRekordu {

template <typename>
inline constexpr bool NieobslugiwanyTyp = false;

// How many bytes a field takes in the record.
template <typename R, typename T>
constexpr qsizetype Rozmiar(const Pole<R, T>& p)
{
    if constexpr (std::is_same_v<T, QString>)
        return 1 + p.dlugosc;
    else if constexpr (std::is_same_v<T, bool>)
        return 1;
    else
        return qsizetype(sizeof(T));
}

template <typename R, typename E, std::size_t N, typename PolaE>
constexpr qsizetype Rozmiar(const Tablica<R, E, N, PolaE>& t)
{
    return qsizetype(N) * t.krok;
}

struct Zakres {
    qsizetype od = 0;
    qsizetype rozmiar = 0;
};

template <typename R, typename T>
constexpr bool Wewnatrz(const Pole<R, T>&)
{
    return true;
}

template <typename R, typename E, std::size_t N, typename PolaE>
constexpr bool Wewnatrz(const Tablica<R, E, N, PolaE>& t)
{
    return PolaWRekordzie(t.pola, t.krok);
}

template <typename R, typename T>
void Czytaj(const Pole<R, T>& p, const OdczytRekordu& r, R& rekord)
{
    T& v = rekord.*p.pole;
    if constexpr (std::is_same_v<T, bool>)
        v = r.Logiczna(p.offset);
    else if constexpr (std::is_same_v<T, std::int32_t>)
        v = r.Int32(p.offset);
    else if constexpr (std::is_same_v<T, std::uint32_t>)
        v = std::uint32_t(r.Int32(p.offset));
    else if constexpr (std::is_same_v<T, std::uint16_t>)
        v = r.Uint16(p.offset);
    else if constexpr (std::is_same_v<T, std::uint8_t>)
        v = r.Bajt(p.offset);
    else if constexpr (std::is_same_v<T, std::int8_t>)
        v = r.BajtZeZnakiem(p.offset);
    else if constexpr (std::is_same_v<T, double>)
        v = r.Rzeczywista(p.offset);
    else if constexpr (std::is_same_v<T, QString>)
        v = r.Tekst(p.offset, p.dlugosc);
    else
        static_assert(NieobslugiwanyTyp<T>, "no encoding for this member type");
}

template <typename R, typename T>
void Zapisz(const Pole<R, T>& p, ZapisRekordu& z, const R& rekord)
{
    const T& v = rekord.*p.pole;
    if constexpr (std::is_same_v<T, bool>)
        z.UstawLogiczna(p.offset, v);
    else if constexpr (std::is_same_v<T, std::int32_t>)
        z.UstawInt32(p.offset, v);
    else if constexpr (std::is_same_v<T, std::uint32_t>)
        z.UstawInt32(p.offset, std::int32_t(v));
    else if constexpr (std::is_same_v<T, std::uint16_t>)
        z.UstawUint16(p.offset, v);
    else if constexpr (std::is_same_v<T, std::uint8_t>)
        z.UstawBajt(p.offset, v);
    else if constexpr (std::is_same_v<T, std::int8_t>)
        z.UstawBajtZeZnakiem(p.offset, v);
    else if constexpr (std::is_same_v<T, double>)
        z.UstawRzeczywista(p.offset, v);
    else if constexpr (std::is_same_v<T, QString>)
        z.UstawTekst(p.offset, p.dlugosc, v);
    else
        static_assert(NieobslugiwanyTyp<T>, "no encoding for this member type");
}

template <typename R, typename T>
void DoJson(const Pole<R, T>& p, QJsonObject& json, const R& rekord)
{
    const T& v = rekord.*p.pole;
    if constexpr (std::is_same_v<T, bool> || std::is_same_v<T, double> || std::is_same_v<T, QString>)
        json.insert(QLatin1StringView(p.nazwa), v);
    else
        json.insert(QLatin1StringView(p.nazwa), qint64(v));
}

template <typename R, typename E, std::size_t N, typename PolaE>
void Czytaj(const Tablica<R, E, N, PolaE>& t, const OdczytRekordu& r, R& rekord)
{
    std::array<E, N>& elementy = rekord.*t.pole;
    for (std::size_t i = 0; i < N; ++i)
        CzytajPola(t.pola, r.Czesc(t.offset + qsizetype(i) * t.krok, t.krok), elementy[i]);
}

template <typename R, typename E, std::size_t N, typename PolaE>
void Zapisz(const Tablica<R, E, N, PolaE>& t, ZapisRekordu& z, const R& rekord)
{
    const std::array<E, N>& elementy = rekord.*t.pole;
    for (std::size_t i = 0; i < N; ++i)
        ZapiszPola(t.pola, z.Czesc(t.offset + qsizetype(i) * t.krok, t.krok), elementy[i]);
}

template <typename R, typename E, std::size_t N, typename PolaE>
void DoJson(const Tablica<R, E, N, PolaE>& t, QJsonObject& json, const R& rekord)
{
    QJsonArray tablica;
    for (const E& e : rekord.*t.pole)
        tablica.append(PolaNaJson(t.pola, e));
    json.insert(QLatin1StringView(t.nazwa), tablica);
}

} // namespace PolaRekordu

template <typename... P>
constexpr bool PolaWRekordzie(const std::tuple<P...>& pola, qsizetype rozmiar)
{
    using PolaRekordu::Zakres;
    const auto zakresy = std::apply(
        [](const P&... p) { return std::array<Zakres, sizeof...(P)>{Zakres{p.offset, PolaRekordu::Rozmiar(p)}...}; },
        pola);
    for (std::size_t i = 0; i < zakresy.size(); ++i) {
        const Zakres& a = zakresy[i];
        if (a.od < 0 || a.rozmiar <= 0 || a.od + a.rozmiar > rozmiar)
            return false;
        for (std::size_t j = 0; j < i; ++j)
            if (const Zakres& b = zakresy[j]; a.od < b.od + b.rozmiar && b.od < a.od + a.rozmiar)
                return false;
    }
    return std::apply([](const P&... p) { return (PolaRekordu::Wewnatrz(p) && ...); }, pola);
}

template <typename R, typename... P>
void CzytajPola(const std::tuple<P...>& pola, const OdczytRekordu& r, R& rekord)
{
    std::apply([&](const P&... p) { (PolaRekordu::Czytaj(p, r, rekord), ...); }, pola);
}

template <typename R, typename... P>
void ZapiszPola(const std::tuple<P...>& pola, ZapisRekordu z, const R& rekord)
{
    std::apply([&](const P&... p) { (PolaRekordu::Zapisz(p, z, rekord), ...); }, pola);
}

template <typename R, typename... P>
[[nodiscard]] QJsonObject PolaNaJson(const std::tuple<P...>& pola, const R& rekord)
{
    QJsonObject json;
    std::apply([&](const P&... p) { (PolaRekordu::DoJson(p, json, rekord), ...); }, pola);
    return json;
}
