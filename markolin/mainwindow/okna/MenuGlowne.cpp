#include "mainwindow/okna/MenuGlowne.h"

#include "mainwindow/IkonyPolecen.h"
#include "mainwindow/TekstyOknaGlownego.h"

#include <QAction>
#include <QActionGroup>
#include <QKeyEvent>
#include <QFontMetrics>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMainWindow>
#include <QMenuBar>
#include <QShortcut>
#include <QToolButton>
#include <QVBoxLayout>

#include <algorithm>

namespace {

constexpr int BokPrzycisku = 55;
constexpr int SzerokoscSzukania = 200;

// A caption kept elsewhere, with the item's access key (underlined) before its character `pozycja`.
QString ZKlawiszem(QString tekst, qsizetype pozycja)
{
    return tekst.insert(pozycja, u'&');
}

// Enter on a focused tool-bar button presses it, as Space does.
class EnterJakSpacja : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* obiekt, QEvent* zdarzenie) override
    {
        if (zdarzenie->type() != QEvent::KeyPress)
            return false;
        const auto& klawisz = static_cast<const QKeyEvent&>(*zdarzenie);
        if ((klawisz.key() != Qt::Key_Return && klawisz.key() != Qt::Key_Enter)
            || (klawisz.modifiers() & ~Qt::KeypadModifier) != Qt::NoModifier)
            return false;
        static_cast<QAbstractButton*>(obiekt)->click();
        return true;
    }
};

// F10 opens the first menu of the menu bar, from which the arrows reach the others. (Alt alone
// and Alt with a menu's access key are the menu bar's own.)
void KlawiszF10(QMainWindow& okno)
{
    auto* f10 = new QShortcut(QKeySequence(Qt::Key_F10), &okno);
    QObject::connect(f10, &QShortcut::activated, &okno, [&okno] {
        const QList<QAction*> menu = okno.menuBar()->actions();
        if (!menu.isEmpty())
            okno.menuBar()->setActiveAction(menu.first());
    });
}

class Budowa {
public:
    explicit Budowa(QMainWindow& okno) : okno_(okno) {}

    QMenu* Menu(const QString& tytul, const char* nazwa, QMenu* nadrzedne = nullptr)
    {
        QMenu* menu = nadrzedne ? nadrzedne->addMenu(tytul) : okno_.menuBar()->addMenu(tytul);
        menu->setObjectName(QString::fromLatin1(nazwa));
        return menu;
    }

    // An item of a subsystem that does not exist yet is shown, but cannot be chosen.
    QAction* Pozycja(QMenu* menu, const char* nazwa, const QString& tekst, const QKeySequence& skrot = {},
                     bool dostepna = true)
    {
        auto* akcja = new QAction(tekst, &okno_);
        akcja->setObjectName(QString::fromLatin1(nazwa));
        akcja->setShortcut(skrot);
        akcja->setEnabled(dostepna);
        menu->addAction(akcja);
        return akcja;
    }

    QToolButton* Przycisk(QWidget* panel, const char* nazwa, const QString& podpowiedz, IkonaPolecenia ikona,
                          bool dostepny = true)
    {
        auto* przycisk = new QToolButton(panel);
        przycisk->setObjectName(QString::fromLatin1(nazwa));
        przycisk->setFixedSize(BokPrzycisku, BokPrzycisku);
        przycisk->setAutoRaise(true);
        przycisk->setIcon(RysujIkone(ikona));
        przycisk->setIconSize({32, 32});
        przycisk->setToolTip(podpowiedz);
        przycisk->setEnabled(dostepny);
        panel->layout()->addWidget(przycisk);
        return przycisk;
    }

private:
    QMainWindow& okno_;
};

constexpr bool Niedostepna = false;

void MenuDane(Budowa& b, MenuGlowne& m)
{
    QMenu* dane = b.Menu(QStringLiteral("&Dane"), "Dane1");
    m.miSpisownikOdczyt = b.Pozycja(dane, "miSpisownikOdczyt", QStringLiteral("&Odczyt z spisownika"),
                                    QKeySequence(Qt::CTRL | Qt::Key_I));
    // The tool bar's "Wczytaj tylko zmienione" in the menu, with F5 as the key that loads anew
    // (Ctrl+Z would never arrive: the search box, which holds the focus, takes it as its undo).
    m.miWczytajZmienione = b.Pozycja(dane, "miWczytajZmienione", QStringLiteral("Wczytaj tylko &zmienione"),
                                     QKeySequence(Qt::Key_F5));
    dane->addSeparator();
    m.miWczytajZaznaczone = b.Pozycja(dane, "miWczytajZaznaczone", QStringLiteral("&Wczytaj zaznaczone"));
    m.miZapamietajZaz = b.Pozycja(dane, "miZapamietajZaz", QStringLiteral("Zap&amiętaj zaznaczone"), {}, false);
    m.miZapamietajZazJako = b.Pozycja(dane, "miZapamietajZazJako", QStringLiteral("Zapamiętaj zaznaczone &jako"));
    dane->addSeparator();
    m.miWczytajHistorie = b.Pozycja(dane, "miWczytajHistorie", QStringLiteral("Wczytaj \"&Historie\""),
                                    QKeySequence(Qt::CTRL | Qt::Key_H));
    dane->addSeparator();
    m.miDrukujAuto = b.Pozycja(dane, "miDrukujAuto", QStringLiteral("&Drukuj automatyczne cenówki"),
                               QKeySequence(Qt::CTRL | Qt::Key_P));
    m.miDrukuj = b.Pozycja(dane, "miDrukuj", QStringLiteral("D&rukuj"));
    m.miPodgladDrukuAuto = b.Pozycja(dane, "miPodgladDrukuAuto", QStringLiteral("&Podgląd wydruku auto"));
    // Printing keeps the marks; these start the next print afresh.
    dane->addSeparator();
    m.miOdznaczWydrukowane = b.Pozycja(dane, "miOdznaczWydrukowane", TekstyOknaGlownego::OdznaczWydrukowane);
    m.miWyczyscListe = b.Pozycja(dane, "miWyczyscListe", TekstyOknaGlownego::WyczyscListe);
}

void MenuEdycja(Budowa& b, MenuGlowne& m)
{
    QMenu* edycja = b.Menu(QStringLiteral("&Edycja"), "Edycja1");
    m.miNowy = b.Pozycja(edycja, "miNowy", QStringLiteral("&Nowy"), QKeySequence(Qt::CTRL | Qt::Key_N), Niedostepna);
    m.miEdytuj = b.Pozycja(edycja, "miEdytuj", QStringLiteral("&Edytuj"), QKeySequence(Qt::CTRL | Qt::Key_E));
    // The current product's logged prices, beside its other view.
    m.miHistoriaCen = b.Pozycja(edycja, "miHistoriaCen", QStringLiteral("&Historia cen"));
    m.miZnajdz = b.Pozycja(edycja, "miZnajdz", QStringLiteral("&Znajdź po nazwie"), {}, Niedostepna);
    m.miZnajdzKodPask = b.Pozycja(edycja, "miZnajdzKodPask", QStringLiteral("Znajdź po &kodzie paskowym"),
                                  QKeySequence(Qt::CTRL | Qt::Key_B));
    edycja->addSeparator();
    m.miZmienIlosc = b.Pozycja(edycja, "Zmieilocenwek1", QStringLiteral("Zmień &ilość cenówek"),
                                 QKeySequence(Qt::CTRL | Qt::Key_I));
    // Ctrl+I belongs to "Odczyt z spisownika", the first item that carries it: here it is only
    // shown, and acts only while this menu itself has the keyboard.
    m.miZmienIlosc->setShortcutContext(Qt::WidgetShortcut);
    m.miKursEuro = b.Pozycja(edycja, "miKursEuro", ZKlawiszem(TekstyOknaGlownego::KursEuro, 6));
}

void MenuWidok(Budowa& b, MenuGlowne& m, QMainWindow& okno)
{
    QMenu* widok = b.Menu(QStringLiteral("&Widok"), "Widok1");
    m.miKolumny = b.Pozycja(widok, "Kolumny1", QStringLiteral("&Kolumny"), {}, Niedostepna);
    widok->addSeparator();
    m.miSortNazwa = b.Pozycja(widok, "miSortNazwa", QStringLiteral("Kolejność &NAZWA"), QKeySequence(Qt::CTRL | Qt::Key_F1));
    m.miSortKod = b.Pozycja(widok, "miSortKod", QStringLiteral("Kolejność K&OD"), QKeySequence(Qt::CTRL | Qt::Key_F2));
    m.miSortKodPaskowy = b.Pozycja(widok, "miSortKodPaskowy", QStringLiteral("Kolejność KOD &PASKOWY"),
                                   QKeySequence(Qt::CTRL | Qt::Key_F3));
    m.miSortGrupa = b.Pozycja(widok, "miSortGrupa", QStringLiteral("Kolejność &GRUPA"), QKeySequence(Qt::CTRL | Qt::Key_F4));
    // Radio items: none is checked until the first sort.
    auto* kolejnosc = new QActionGroup(&okno);
    kolejnosc->setExclusive(true);
    for (QAction* a : {m.miSortNazwa, m.miSortKod, m.miSortKodPaskowy, m.miSortGrupa}) {
        a->setCheckable(true);
        kolejnosc->addAction(a);
    }
}

void MenuNarzedzia(Budowa& b, MenuGlowne& m)
{
    QMenu* narzedzia = b.Menu(QStringLiteral("&Narzędzia"), "Narzedzia1");
    m.miKrojeCenowek = b.Pozycja(narzedzia, "miKrojeCenowek", QStringLiteral("&Kroje cenówek"));
    m.miGrupy = b.Pozycja(narzedzia, "miGrupy", QStringLiteral("&Grupy"));
    m.miKonfiguracja = b.Pozycja(narzedzia, "miKonfiguracja", QStringLiteral("K&onfiguracja"));
    m.miKalibracjaDrukarki = b.Pozycja(narzedzia, "miKalibracjaDrukarki", QStringLiteral("Kalibracja &drukarki..."));
    narzedzia->addSeparator();
    m.miSchematyNowy = b.Pozycja(narzedzia, "Schematy1", QStringLiteral("Schematy &NOWY"));
    m.miSchematyOtworz = b.Pozycja(narzedzia, "SchematyOTWURZ1", QStringLiteral("Schematy O&TWÓRZ"));
    narzedzia->addSeparator();
    QMenu* serwis = b.Menu(QStringLiteral("&Serwis"), "Serwis1", narzedzia);
    m.miKompaktowanieRejestru = b.Pozycja(serwis, "miKompaktowanieRejestru",
                                          QStringLiteral("&Kompaktowanie rejestru wydruków"));
    m.miZapisKodowdoTxt = b.Pozycja(serwis, "miZapisKodowdoTxt", QStringLiteral("&Zapis kodów do txt"));
    m.miWyrownajSprawdzarki = b.Pozycja(serwis, "Wyruwnajsprawdzarkcen1", QStringLiteral("&Wyrównaj sprawdzarkę cen"));
    m.miWczytajNazwyTXT = b.Pozycja(serwis, "miWczytajNazwyTXT", ZKlawiszem(TekstyOknaGlownego::WczytajNazwyZTxt, 8));
    m.miTransmisjaSprawdzarek = b.Pozycja(narzedzia, "Transmisjanasprawdzark1",
                                          QStringLiteral("T&ransmisja na sprawdzarkę"));
}

void MenuPomoc(Budowa& b, MenuGlowne& m)
{
    QMenu* pomoc = b.Menu(QStringLiteral("&Pomoc"), "Pomoc1");
    m.miInformacje = b.Pozycja(pomoc, "Informacjeoprogramie1", QStringLiteral("&Informacje o programie"));
    m.miSklepDemo = b.Pozycja(pomoc, "miSklepDemo", QStringLiteral("&Sklep demonstracyjny..."));
    m.miSklepDemo->setVisible(false);
}

void PasekNarzedzi(Budowa& b, MenuGlowne& m, QMainWindow& okno)
{
    m.cbMenu = new QWidget(&okno);
    m.cbMenu->setObjectName(QStringLiteral("cbMenu"));
    auto* pMenuGl = new QWidget(m.cbMenu);
    pMenuGl->setObjectName(QStringLiteral("pMenuGl"));
    auto* przyciski = new QHBoxLayout(pMenuGl);
    przyciski->setContentsMargins(0, 0, 0, 0);
    przyciski->setSpacing(0);
    m.sbEdycjaPlu = b.Przycisk(pMenuGl, "sbEdycjaPlu", QStringLiteral("Edytuj"), IkonaPolecenia::Edytuj);
    m.sbZnajdz = b.Przycisk(pMenuGl, "sbZnajdz", QStringLiteral("Wybierz z listy"), IkonaPolecenia::WybierzZListy);
    m.sbSzukajKodu = b.Przycisk(pMenuGl, "sbSzukajKodu", QStringLiteral("Szukaj po kodzie paskowym"),
                                IkonaPolecenia::SzukajKodu);
    m.sbZazGrupe = b.Przycisk(pMenuGl, "sbZazGrupe", QStringLiteral("Wybierz z dokumentu"),
                              IkonaPolecenia::WybierzZDokumentu);
    m.sbZaznaczZmienione = b.Przycisk(pMenuGl, "sbZaznaczZmienione", QStringLiteral("Wczytaj tylko zmienione"),
                                      IkonaPolecenia::WczytajZmienione);
    m.sbDrukujauto = b.Przycisk(pMenuGl, "sbDrukujauto", QStringLiteral("Drukuj"), IkonaPolecenia::Drukuj);
    auto* enter = new EnterJakSpacja(pMenuGl);
    for (QToolButton* przycisk : pMenuGl->findChildren<QToolButton*>())
        przycisk->installEventFilter(enter);
    QObject::connect(m.miWczytajZmienione, &QAction::triggered, m.sbZaznaczZmienione, &QToolButton::click);

    using namespace TekstyOknaGlownego;
    m.lSzybkieSzuk = new QLabel(ProsteSzukanie, m.cbMenu);
    m.lSzybkieSzuk->setObjectName(QStringLiteral("lSzybkieSzuk"));
    // As wide as its longest text, so that no sort makes it cut its text or move the box.
    const QFontMetrics miary(m.lSzybkieSzuk->font());
    int szerokosc = 0;
    for (const QString& tekst :
         {ProsteSzukanie, SzukaniePoNazwie, SzukaniePoKodzie, SzukaniePoKodziePaskowym, SzukaniePoGrupie})
        szerokosc = std::max(szerokosc, miary.horizontalAdvance(tekst));
    m.lSzybkieSzuk->setMinimumWidth(szerokosc + 2 * m.lSzybkieSzuk->margin() + 4);
    m.eSzybkieSzuk = new QLineEdit(m.cbMenu);
    m.eSzybkieSzuk->setObjectName(QStringLiteral("eSzybkieSzuk"));
    m.eSzybkieSzuk->setFixedWidth(std::max(SzerokoscSzukania, m.lSzybkieSzuk->minimumWidth()));

    auto* szukanie = new QVBoxLayout;
    szukanie->setSpacing(2);
    szukanie->addStretch();
    szukanie->addWidget(m.lSzybkieSzuk);
    szukanie->addWidget(m.eSzybkieSzuk);
    szukanie->addStretch();
    auto* pasek = new QHBoxLayout(m.cbMenu);
    pasek->setContentsMargins(2, 2, 2, 2);
    pasek->setSpacing(12);
    pasek->addWidget(pMenuGl);
    pasek->addLayout(szukanie);
    pasek->addStretch();
}

} // namespace

MenuGlowne UtworzMenuGlowne(QMainWindow& okno)
{
    MenuGlowne m;
    Budowa b(okno);
    MenuDane(b, m);
    MenuEdycja(b, m);
    MenuWidok(b, m, okno);
    MenuNarzedzia(b, m);
    MenuPomoc(b, m);
    PasekNarzedzi(b, m, okno);
    KlawiszF10(okno);
    return m;
}
