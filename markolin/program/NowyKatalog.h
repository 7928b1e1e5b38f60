#pragma once

#include <QString>

#include <optional>

// What a new program directory starts with, as the program makes it on empty stores: the factory
// layouts and options, and for a whole directory an empty group table and register and the
// presets' template sets in "sql\wzorce".
struct PlikiFabryczne {
    bool pelnyKatalog = true;
    // A store already there is left as it is (a damaged one too: the start reads it and says so);
    // otherwise every one is written anew.
    bool zachowajIstniejace = false;
    // Option Drukarka, an index into the printer list as it is now; none: the default.
    std::optional<int> drukarka{};
};

// Writes them into `katalog`, made when missing. The reason when a file could not be written.
[[nodiscard]] std::optional<QString> UtworzPlikiFabryczne(const QString& katalog, const PlikiFabryczne& pliki);

struct KatalogPlikow;
// An installed program's directory (the user's data folder) at every start: the stores and the
// presets it lacks, printing to `drukarka` ("Plik PDF"), so that the first start finds a program
// ready to work; nothing for any other directory, whose missing stores the start reports.
[[nodiscard]] std::optional<QString> PrzygotujKatalogUzytkownika(const KatalogPlikow& katalog, int drukarka);
