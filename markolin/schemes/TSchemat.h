#pragma once

#include <QByteArray>

#include <cstdint>

// Step 1 of a scheme: which products are loaded from the shop database.
enum class TKrok1 : std::int32_t {
    NiePobieraj = 1,      // "nie pobieraj"
    PobierzZmienione = 2, // "pobierz zmienione i nowe towary"
    ZDokumentow = 3,      // "wybór z dokumentów"
};

// Step 2: print what was loaded, or hand it to the main window.
enum class TKrok2 : std::int32_t {
    Wydrukuj = 1,        // "Wydrukuj wczytane"
    OknoStandardowe = 2, // "Otwórz okno standardowe"
};

// A scheme, the one record of a .shm file (1184 bytes). A file may hold any number in a step
// field: a value outside the kinds above does nothing in a run. The reserved bytes are kept as
// the last read left them and written back unchanged.
struct TSchemat {
    static constexpr qsizetype Rozmiar = 1184;

    TKrok1 Krok1 = TKrok1::NiePobieraj;
    TKrok2 Krok2 = TKrok2::Wydrukuj;
    bool Potwierdz = true;   // "Przed wydrukiem wyświetl potwierdzenie"
    bool PytajOKroj = false; // "Przed wydrukiem zapytaj o krój"

    QByteArray surowe = QByteArray(Rozmiar, '\0');

    // `bajty` must hold at least Rozmiar bytes.
    [[nodiscard]] static TSchemat ZBajtow(const QByteArray& bajty);
    [[nodiscard]] QByteArray Bajty() const;

    // The values of a new scheme; PytajOKroj and the reserved bytes after offset 4 stay.
    void UstawNowy();
};
