#pragma once

#include <QString>

// Result codes of a run; each is also the process exit code.
namespace KodWyniku {

inline constexpr int Sukces = 0;
inline constexpr int BrakPortu = 1;
inline constexpr int Przerwano = 2;
inline constexpr int KolektorZakonczyl = 4;
inline constexpr int BrakPliku = 6;
inline constexpr int UtrataSynchronizacji = 7;
inline constexpr int BladOdczytuPliku = 8;
inline constexpr int BladUstawieniaPortu = 9;
inline constexpr int BrakIr = 10;
inline constexpr int ZlyParametr = 11;
inline constexpr int PrzekroczonyCzas = 12;
inline constexpr int BrakMiejsca = 13;
inline constexpr int ZlyFormat = 15;
inline constexpr int InnyBlad = 16;

// The message of a code shown in the error window; codes outside 1..16 have the message of 16.
[[nodiscard]] QString Komunikat(int kod);

inline const QString TekstSukcesu = QStringLiteral("Transmisja zakończona!");

} // namespace KodWyniku
