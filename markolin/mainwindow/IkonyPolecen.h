#pragma once

#include <QIcon>

// The pictures of the main window's tool-bar buttons, drawn rather than stored.
enum class IkonaPolecenia { Edytuj, WybierzZListy, SzukajKodu, WybierzZDokumentu, WczytajZmienione, Drukuj };

[[nodiscard]] QIcon RysujIkone(IkonaPolecenia ikona);
