#pragma once

class QAction;
class QLabel;
class QLineEdit;
class QMainWindow;
class QToolButton;
class QWidget;

// The command surface of the main window: the menu bar and the tool bar, every item with its
// caption, shortcut and name. The items of subsystems that do not exist yet stay disabled. Every
// menu and item has an access key of its own within its menu; F10 opens the first menu, and
// Enter presses a focused tool-bar button.
struct MenuGlowne {
    // "Dane"
    QAction* miSpisownikOdczyt = nullptr;
    QAction* miWczytajZmienione = nullptr; // as the tool bar's sbZaznaczZmienione
    QAction* miWczytajZaznaczone = nullptr;
    QAction* miZapamietajZaz = nullptr;
    QAction* miZapamietajZazJako = nullptr;
    QAction* miWczytajHistorie = nullptr;
    QAction* miDrukujAuto = nullptr;
    QAction* miDrukuj = nullptr;
    QAction* miPodgladDrukuAuto = nullptr;
    QAction* miOdznaczWydrukowane = nullptr;
    QAction* miWyczyscListe = nullptr;
    // "Edycja"
    QAction* miNowy = nullptr;
    QAction* miEdytuj = nullptr;
    QAction* miHistoriaCen = nullptr;
    QAction* miZnajdz = nullptr;
    QAction* miZnajdzKodPask = nullptr;
    QAction* miZmienIlosc = nullptr;
    QAction* miKursEuro = nullptr;
    // "Widok"
    QAction* miKolumny = nullptr;
    QAction* miSortNazwa = nullptr;
    QAction* miSortKod = nullptr;
    QAction* miSortKodPaskowy = nullptr;
    QAction* miSortGrupa = nullptr;
    // "Narzędzia"
    QAction* miKrojeCenowek = nullptr;
    QAction* miGrupy = nullptr;
    QAction* miKonfiguracja = nullptr;
    QAction* miKalibracjaDrukarki = nullptr;
    QAction* miSchematyNowy = nullptr;
    QAction* miSchematyOtworz = nullptr;
    QAction* miKompaktowanieRejestru = nullptr;
    QAction* miZapisKodowdoTxt = nullptr;
    QAction* miWyrownajSprawdzarki = nullptr;
    QAction* miWczytajNazwyTXT = nullptr;
    QAction* miTransmisjaSprawdzarek = nullptr;
    // "Pomoc"
    QAction* miInformacje = nullptr;
    QAction* miSklepDemo = nullptr; // the program context makes the shop: hidden until it is wired

    // The tool bar cbMenu: the buttons of panel pMenuGl and the list's search box.
    QWidget* cbMenu = nullptr;
    QToolButton* sbEdycjaPlu = nullptr;
    QToolButton* sbZnajdz = nullptr;
    QToolButton* sbSzukajKodu = nullptr;
    QToolButton* sbZazGrupe = nullptr;
    QToolButton* sbZaznaczZmienione = nullptr;
    QToolButton* sbDrukujauto = nullptr;
    QLabel* lSzybkieSzuk = nullptr;
    QLineEdit* eSzybkieSzuk = nullptr;
};

// Builds the menu bar into `okno` and the tool bar as its child (the caller places it); the
// actions belong to `okno`. Nothing is connected to a command yet.
[[nodiscard]] MenuGlowne UtworzMenuGlowne(QMainWindow& okno);
