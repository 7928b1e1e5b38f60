#pragma once

// The algorithms of the program's fixed tables: entries 1..n, sorted by a middle-pivot quicksort
// that swaps whole entries, searched by binary search.

#include <utility>
#include <vector>

// The tables' quicksort over lo..hi (inclusive): the pivot is a copy of the middle element's key,
// equal keys stop both scans, and `zamien` swaps two whole entries. Not stable, but
// deterministic. Recurses into the smaller part only, so the depth stays logarithmic; the
// result is that of the plain two-sided recursion, since the two parts are disjoint.
template <typename Klucz, typename Mniejszy, typename Zamien>
void SortujSzybko(Klucz* klucze, int lo, int hi, Mniejszy mniejszy, Zamien zamien)
{
    while (lo < hi) {
        const Klucz os = klucze[lo + (hi - lo) / 2];
        int i = lo;
        int j = hi;
        do {
            while (mniejszy(klucze[i], os))
                ++i;
            while (mniejszy(os, klucze[j]))
                --j;
            if (i <= j) {
                if (i != j) {
                    std::swap(klucze[i], klucze[j]);
                    zamien(i, j);
                }
                ++i;
                --j;
            }
        } while (i <= j);
        if (j - lo < hi - i) {
            SortujSzybko(klucze, lo, j, mniejszy, zamien);
            lo = i;
        } else {
            SortujSzybko(klucze, i, hi, mniejszy, zamien);
            hi = j;
        }
    }
}

// Sorts entries 0..liczba-1 of a table by a key computed once per entry; the keys move
// together with their entries.
template <typename Klucz, typename Wpis, typename Wylicz, typename Mniejszy>
void SortujWedlugKluczy(std::vector<Wpis>& wpisy, int liczba, Wylicz wylicz, Mniejszy mniejszy)
{
    std::vector<Klucz> klucze;
    klucze.reserve(size_t(liczba));
    for (int i = 0; i < liczba; ++i)
        klucze.push_back(wylicz(wpisy[size_t(i)]));
    SortujSzybko(klucze.data(), 0, liczba - 1, mniejszy,
                 [&](int a, int b) { std::swap(wpisy[size_t(a)], wpisy[size_t(b)]); });
}

// Binary search over entries 1..liczba. `porownaj(i)` compares the key with entry i (negative:
// the key is smaller). Returns the index of an equal entry (any one of several), or -1.
template <typename Porownaj>
[[nodiscard]] int SzukajPolowkowo(int liczba, Porownaj porownaj)
{
    int lo = 1;
    int hi = liczba;
    while (hi >= lo) {
        const int mid = (lo + hi) / 2;
        const auto wynik = porownaj(mid);
        if (wynik == 0)
            return mid;
        if (wynik < 0)
            hi = mid - 1;
        else
            lo = mid + 1;
    }
    return -1;
}
