// The main window's commands: the menu and tool bar as they stand, Ctrl+I, and the commands that
// ask through the common dialogs: the number of labels and its warning, the euro rate, editing,
// the barcode export.
#include "Narzedzie.h"
#include "OknoModalne.h"
#include "OknoTestowe.h"
#include "core/Historia.h"
#include "dialogs/okna/PoleDialogu.h"
#include "printing/cele/CeleWydruku.h"

#include <QComboBox>
#include <QDir>
#include <QLineEdit>
#include <QMenuBar>
#include <QPushButton>
#include <QSignalSpy>
#include <QToolButton>

namespace {

const QString TekstUwagi1601 = QStringLiteral(
    "Wybrano 1601 cenówek do wydruku. Jest to zbyt wielka ilość jak na pojedynczy wydruk.\r\nW zależności od systemu, "
    "drukarki i innych parametrów, mogą wystąpić zakłócenia w trakcie wydruku\r\n\r\nWydruk można kontynuować, jednak "
    "nie jest to zalecane");

// A caption as the operator reads it: the access key's "&" is not shown.
QString BezKlawisza(QString tekst)
{
    // QString::remove works on the by-value copy, so the caller's string stays as it was; every
    // '&' is dropped, not just the one before the access key.
    return tekst.remove(u'&');
}

// The menu path of an action: its menu's title, and the menu above it.
QString Sciezka(const QAction* akcja)
{
    // Only the first object the action is attached to that is a QMenu counts; an action in no menu
    // gives an empty path, which matches no row of menu_data.
    for (const QObject* w : akcja->associatedObjects())
        if (const auto* menu = qobject_cast<const QMenu*>(w)) {
            QString sciezka = BezKlawisza(menu->title());
            // One level above is added at most: the submenu's own menuAction leads to the menu
            // holding it, so "Serwis" inside "Narzędzia" gives "Narzędzia/Serwis". The menu bar is
            // not a QMenu, so a top-level menu gets no prefix, and untitled menus are skipped.
            if (const QAction* nad = menu->menuAction(); nad && !nad->associatedObjects().isEmpty())
                for (const QObject* wyzej : nad->associatedObjects())
                    if (const auto* m = qobject_cast<const QMenu*>(wyzej); m && !m->title().isEmpty())
                        sciezka = BezKlawisza(m->title()) + u'/' + sciezka;
            return sciezka;
        }
    return {};
}

// Every item of `menu` and of its submenus has an access key, none shared within one menu.
void SprawdzKlawisze(const QList<QAction*>& pozycje, const QString& menu, QStringList& bledy)
{
    // Keys taken so far, each mapped to the caption that took it. Every recursive call starts its
    // own map, so a submenu may reuse a key of the menu above without an error.
    QHash<QString, QString> zajete;
    for (const QAction* a : pozycje) {
        // Separators and hidden items cannot be reached, so they need no key and reserve none.
        if (a->isSeparator() || !a->isVisible())
            continue;
        // QKeySequence::mnemonic turns the character after '&' into an Alt sequence; it is empty
        // when the caption has no access key.
        const QString klawisz = QKeySequence::mnemonic(a->text()).toString();
        if (klawisz.isEmpty())
            bledy << QStringLiteral("%1: \"%2\" bez klawisza").arg(menu, a->text());
        else if (zajete.contains(klawisz))
            bledy << QStringLiteral("%1: %2 w \"%3\" i \"%4\"").arg(menu, klawisz, zajete[klawisz], a->text());
        else
            zajete.insert(klawisz, a->text());
        // A submenu is checked after its own item, with the raw caption, '&' included, added to
        // the path; all errors are gathered rather than stopping at the first.
        if (a->menu())
            SprawdzKlawisze(a->menu()->actions(), menu + u'/' + a->text(), bledy);
    }
}

// Types the text key by key, so the box's own input rules judge each character as they would the
// operator's. This is why "1a" leaves only "1". The dialog must hold a QLineEdit named "ePole".
void Wpisz(QDialog& okno, const QString& tekst)
{
    auto* pole = okno.findChild<QLineEdit*>(QStringLiteral("ePole"));
    pole->setFocus();
    pole->selectAll();
    // Delete on the full selection empties the box first, so the typed text replaces the old value
    // instead of being added to it.
    QTest::keyClick(pole, Qt::Key_Delete);
    QTest::keyClicks(pole, tekst);
}

// The button is looked up by object name, such as "bOk" or "bAnuluj", and clicked with the mouse.
void Kliknij(QDialog& okno, const char* przycisk)
{
    QTest::mouseClick(okno.findChild<QPushButton*>(QString::fromLatin1(przycisk)), Qt::LeftButton);
}

} // namespace

// Each private slot is one test; a slot with the _data suffix supplies the rows for the slot of
// the same name.
class TestPolecenGlownych : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void menu_data();
    void menu();
    void pasekNarzedzi();
    void kalibracjaDrukarki();
    void klawiszeMenu();
    void klawiaturaMenu_data();
    void klawiaturaMenu();
    void enterNaPrzycisku();
    void ctrlIDoSpisownika();
    void iloscCenowek_data();
    void iloscCenowek();
    void kursEuro_data();
    void kursEuro();
    void edycja();
    void zapisKodow_data();
    void zapisKodow();
};

// One row per action. The row tag is the action's object name, which menu() uses to look the
// action up; an empty shortcut means the action has none.
void TestPolecenGlownych::menu_data()
{
    QTest::addColumn<QString>("menu");
    QTest::addColumn<QString>("tekst");
    QTest::addColumn<QString>("skrot");
    QTest::addColumn<bool>("dostepna");
    // Captions and menu titles are read as UTF-8 because of the Polish letters; shortcuts are
    // plain Latin-1 key names.
    const auto w = [](const char* nazwa, const char* menu, const char* tekst, const char* skrot, bool dostepna) {
        QTest::newRow(nazwa) << QString::fromUtf8(menu) << QString::fromUtf8(tekst) << QString::fromLatin1(skrot)
                             << dostepna;
    };
    w("miSpisownikOdczyt", "Dane", "Odczyt z spisownika", "Ctrl+I", true);
    w("miWczytajZmienione", "Dane", "Wczytaj tylko zmienione", "F5", true);
    w("miWczytajZaznaczone", "Dane", "Wczytaj zaznaczone", "", true);
    w("miZapamietajZaz", "Dane", "Zapamiętaj zaznaczone", "", false);
    w("miZapamietajZazJako", "Dane", "Zapamiętaj zaznaczone jako", "", true);
    w("miWczytajHistorie", "Dane", "Wczytaj \"Historie\"", "Ctrl+H", true);
    w("miDrukujAuto", "Dane", "Drukuj automatyczne cenówki", "Ctrl+P", true);
    w("miDrukuj", "Dane", "Drukuj", "", true);
    w("miPodgladDrukuAuto", "Dane", "Podgląd wydruku auto", "", true);
    w("miNowy", "Edycja", "Nowy", "Ctrl+N", false);
    w("miEdytuj", "Edycja", "Edytuj", "Ctrl+E", true);
    w("miZnajdz", "Edycja", "Znajdź po nazwie", "", false);
    w("miZnajdzKodPask", "Edycja", "Znajdź po kodzie paskowym", "Ctrl+B", true);
    w("Zmieilocenwek1", "Edycja", "Zmień ilość cenówek", "Ctrl+I", true);
    w("miKursEuro", "Edycja", "Kurs EURO", "", true);
    w("Kolumny1", "Widok", "Kolumny", "", false);
    w("miSortNazwa", "Widok", "Kolejność NAZWA", "Ctrl+F1", true);
    w("miSortKod", "Widok", "Kolejność KOD", "Ctrl+F2", true);
    w("miSortKodPaskowy", "Widok", "Kolejność KOD PASKOWY", "Ctrl+F3", true);
    w("miSortGrupa", "Widok", "Kolejność GRUPA", "Ctrl+F4", true);
    w("miKrojeCenowek", "Narzędzia", "Kroje cenówek", "", true);
    w("miGrupy", "Narzędzia", "Grupy", "", true);
    w("miKonfiguracja", "Narzędzia", "Konfiguracja", "", true);
    w("miKalibracjaDrukarki", "Narzędzia", "Kalibracja drukarki...", "", true);
    w("Schematy1", "Narzędzia", "Schematy NOWY", "", true);
    w("SchematyOTWURZ1", "Narzędzia", "Schematy OTWÓRZ", "", true);
    w("miKompaktowanieRejestru", "Narzędzia/Serwis", "Kompaktowanie rejestru wydruków", "", true);
    w("miZapisKodowdoTxt", "Narzędzia/Serwis", "Zapis kodów do txt", "", true);
    w("Wyruwnajsprawdzarkcen1", "Narzędzia/Serwis", "Wyrównaj sprawdzarkę cen", "", true);
    w("miWczytajNazwyTXT", "Narzędzia/Serwis", "Wczytaj nazwy z txt", "", true);
    w("Transmisjanasprawdzark1", "Narzędzia", "Transmisja na sprawdzarkę", "", true);
    w("Informacjeoprogramie1", "Pomoc", "Informacje o programie", "", true);
}

// Every item with its caption, shortcut and menu; those of subsystems still to come disabled.
void TestPolecenGlownych::menu()
{
    QFETCH(QString, menu);
    QFETCH(QString, tekst);
    QFETCH(QString, skrot);
    QFETCH(bool, dostepna);
    OknoTestowe o;
    // The data tag doubles as the object name passed to Akcja.
    const QAction* a = o.Akcja(QString::fromLatin1(QTest::currentDataTag()));
    QCOMPARE(BezKlawisza(a->text()), tekst);
    // An action without a shortcut gives an empty string, matching the empty column.
    QCOMPARE(a->shortcut().toString(), skrot);
    QCOMPARE(a->isEnabled(), dostepna);
    QCOMPARE(Sciezka(a), menu);
    // The order of the menu bar's menus is checked again in every row.
    QStringList menus;
    for (const QAction* m : o.Glowne().menuBar()->actions())
        menus << BezKlawisza(m->text());
    QCOMPARE(menus, QStringList({"Dane", "Edycja", "Widok", "Narzędzia", "Pomoc"}));
}

// "Kalibracja drukarki..." opens the window on the options' printer.
void TestPolecenGlownych::kalibracjaDrukarki()
{
    OknoTestowe o;
    // The option is set to the last index of CzytajListeDrukarek. The window is then expected to
    // show "Plik PDF", so the list must end with that entry.
    o.Program().Opcje.Drukarka = int(CzytajListeDrukarek().size()) - 1;
    QString drukarka;
    OknoModalne okno([&](QDialog& d) {
        // Reads the chosen printer while the dialog is still open, then closes it with its own
        // "bZamknij" button.
        drukarka = d.findChild<QComboBox*>(QStringLiteral("cbDrukarka"))->currentText();
        d.findChild<QPushButton*>(QStringLiteral("bZamknij"))->click();
    });
    o.Akcja(QStringLiteral("miKalibracjaDrukarki"))->trigger();
    QVERIFY(okno.Wykonano() && !okno.Zostawiono());
    QCOMPARE(drukarka, QStringLiteral("Plik PDF"));
}

// The menu bar's menus and every item in them are reached by their access keys.
void TestPolecenGlownych::klawiszeMenu()
{
    OknoTestowe o;
    QStringList bledy;
    // The walk starts at the menu bar, so the top-level menus must have distinct keys as well.
    SprawdzKlawisze(o.Glowne().menuBar()->actions(), QStringLiteral("pasek menu"), bledy);
    QVERIFY2(bledy.isEmpty(), qPrintable(bledy.join(u'\n')));
}

void TestPolecenGlownych::klawiaturaMenu_data()
{
    // Key and modifiers are stored as ints for QFETCH and cast back in klawiaturaMenu. An empty
    // menu means no menu may be active.
    QTest::addColumn<int>("klawisz");
    QTest::addColumn<int>("modyfikatory");
    QTest::addColumn<QString>("menu"); // the menu opened
    QTest::newRow("Alt+D") << int(Qt::Key_D) << int(Qt::AltModifier) << "Dane";
    QTest::newRow("Alt+N") << int(Qt::Key_N) << int(Qt::AltModifier) << "Narzędzia";
    // The Alt key itself is pressed with the Alt modifier set, as a real press of Alt reports it.
    QTest::newRow("sam Alt") << int(Qt::Key_Alt) << int(Qt::AltModifier) << "Dane";
    QTest::newRow("F10") << int(Qt::Key_F10) << int(Qt::NoModifier) << "Dane";
    QTest::newRow("samo D pisze") << int(Qt::Key_D) << int(Qt::NoModifier) << "";
}

// From the search box, which holds the list's focus: the keys reach the menu bar, and its box
// gets no letter from them.
void TestPolecenGlownych::klawiaturaMenu()
{
    QFETCH(int, klawisz);
    QFETCH(int, modyfikatory);
    QFETCH(QString, menu);
    OknoTestowe o;
    QApplication::setActiveWindow(&o.Glowne());
    QVERIFY(QTest::qWaitForWindowActive(&o.Glowne()));
    auto* szukanie = o.Znajdz<QLineEdit>(QStringLiteral("eSzybkieSzuk"));
    szukanie->setFocus();
    QTest::keyPress(szukanie, Qt::Key(klawisz), Qt::KeyboardModifiers(modyfikatory));
    // The release carries no modifier, as after a real release of Alt.
    QTest::keyRelease(szukanie, Qt::Key(klawisz), Qt::NoModifier);
    QTest::qWait(20); // Alt alone opens the menu after the menu bar's own handling
    const QAction* aktywne = o.Glowne().menuBar()->activeAction();
    // No active action compares as an empty string, which matches the "samo D pisze" row.
    QCOMPARE(aktywne ? BezKlawisza(aktywne->text()) : QString(), menu);
    // Only the row with no menu expects a letter in the search box: a plain D is typed as "d".
    // Every other row expects the box unchanged.
    QCOMPARE(szukanie->text(), menu.isEmpty() ? QStringLiteral("d") : QString());
    if (!aktywne)
        return;
    // Alt alone marks the first menu; Down opens it.
    if (!aktywne->menu()->isVisible())
        QTest::keyClick(o.Glowne().menuBar(), Qt::Key_Down);
    QVERIFY(aktywne->menu()->isVisible());
}

// Enter on a focused tool-bar button presses it, as Space does; F5 is the menu's "Wczytaj tylko
// zmienione", which presses the same button.
void TestPolecenGlownych::enterNaPrzycisku()
{
    OknoTestowe o;
    QApplication::setActiveWindow(&o.Glowne());
    QVERIFY(QTest::qWaitForWindowActive(&o.Glowne()));
    auto* przycisk = o.Znajdz<QToolButton>(QStringLiteral("sbZaznaczZmienione"));
    // Counts the button's clicks. Each of the four ways below must add exactly one: F5 gives 1,
    // Space 2, Return 3, keypad Enter 4.
    QSignalSpy klikniecia(przycisk, &QToolButton::clicked);
    // Before the load's progress window has taken the activation away from the main window.
    QTest::keyClick(&o.Glowne(), Qt::Key_F5);
    QCOMPARE(klikniecia.count(), 1);
    przycisk->setFocus();
    QTest::keyClick(przycisk, Qt::Key_Space);
    QCOMPARE(klikniecia.count(), 2);
    QTest::keyClick(przycisk, Qt::Key_Return);
    QCOMPARE(klikniecia.count(), 3);
    // Keypad Enter is sent with KeypadModifier, as the keypad key reports it.
    QTest::keyClick(przycisk, Qt::Key_Enter, Qt::KeypadModifier);
    QCOMPARE(klikniecia.count(), 4);
}

void TestPolecenGlownych::pasekNarzedzi()
{
    OknoTestowe o;
    // Object name, expected tool tip and enabled state. Every button must also be 55 by 55 pixels
    // and have an icon.
    const QList<std::tuple<const char*, const char*, bool>> przyciski = {
        {"sbEdycjaPlu", "Edytuj", true},
        {"sbZnajdz", "Wybierz z listy", true},
        {"sbSzukajKodu", "Szukaj po kodzie paskowym", true},
        {"sbZazGrupe", "Wybierz z dokumentu", true},
        {"sbZaznaczZmienione", "Wczytaj tylko zmienione", true},
        {"sbDrukujauto", "Drukuj", true},
    };
    for (const auto& [nazwa, podpowiedz, dostepny] : przyciski) {
        const auto* b = o.Znajdz<QToolButton>(QString::fromLatin1(nazwa));
        QCOMPARE(b->toolTip(), QString::fromUtf8(podpowiedz));
        QCOMPARE(b->isEnabled(), dostepny);
        QCOMPARE(b->size(), QSize(55, 55));
        QVERIFY(!b->icon().isNull());
    }
    SPRAWDZ_NAPISY(o.Glowne());
}

// Both items carry Ctrl+I; the key belongs to the first, the collector read-out.
void TestPolecenGlownych::ctrlIDoSpisownika()
{
    OknoTestowe o;
    o.Dodaj(3);
    QApplication::setActiveWindow(&o.Glowne());
    QVERIFY(QTest::qWaitForWindowActive(&o.Glowne()));
    QAction* spisownik = o.Akcja(QStringLiteral("miSpisownikOdczyt"));
    QSignalSpy odczyt(spisownik, &QAction::triggered);
    QSignalSpy ilosc(o.Akcja(QStringLiteral("Zmieilocenwek1")), &QAction::triggered);
    // The read-out, never the quantity (no collector tool here: the read-out ends with its message).
    QTest::keyClick(&o.Glowne(), Qt::Key_I, Qt::ControlModifier);
    QCOMPARE(odczyt.count(), 1);
    QCOMPARE(ilosc.count(), 0);
}

void TestPolecenGlownych::iloscCenowek_data()
{
    QTest::addColumn<QString>("wpisana");
    QTest::addColumn<int>("ilosc");        // of the current product afterwards
    QTest::addColumn<QStringList>("boxy"); // what the operator was shown
    // Product 1 holds 1599 labels. Entering 2 makes 1599 + 2 = 1601, over 1600, so the warning
    // appears once; entering 1 makes exactly 1600, with no warning.
    QTest::newRow("1601: uwaga raz") << "2" << 2 << QStringList{TekstUwagi1601};
    QTest::newRow("1600: nic") << "1" << 1 << QStringList{};
    QTest::newRow("0 odznacza") << "0" << 0 << QStringList{};
    // 65536 is refused with "Za duża kwota". The lambda then presses "Anuluj", so the quantity
    // keeps its starting 7.
    QTest::newRow("ponad 65535: dialog nie przyjmuje") << "65536" << 7 << QStringList{"Za duża kwota"};
    QTest::newRow("litery nie wchodzą do pola") << "1a" << 1 << QStringList{};
}

// The quantity of the current product from the whole-number dialog, the total in the bottom
// panel, and the warning when more than 1600 labels are marked.
void TestPolecenGlownych::iloscCenowek()
{
    QFETCH(QString, wpisana);
    QFETCH(int, ilosc);
    QFETCH(QStringList, boxy);
    OknoTestowe o;
    o.Dodaj(2);
    // Products are numbered from 1 here. The list is refreshed so it shows the new quantities
    // before product 2 becomes current.
    o.Produkty()[1].IloscDoDruku = 1599;
    o.Produkty()[2].IloscDoDruku = 7;
    o.Glowne().OdswiezListe();
    o.Glowne().Lista().UstawPozycje(2);

    const OknoModalne dialog([&](QDialog& okno) {
        QCOMPARE(okno.windowTitle(), QStringLiteral("Markolin SQL 1.04.04"));
        QCOMPARE(okno.findChild<QLabel*>(QStringLiteral("lNapis"))->text(), QStringLiteral("Ilość cenówek do wydrukowania"));
        // The box opens with the current product's quantity, 7.
        QCOMPARE(okno.findChild<QLineEdit*>(QStringLiteral("ePole"))->text(), QStringLiteral("7"));
        Wpisz(okno, wpisana);
        Kliknij(okno, "bOk");
        // A refused value leaves the dialog open, so "Anuluj" closes it; otherwise OK has already
        // closed it.
        if (okno.isVisible())
            Kliknij(okno, "bAnuluj");
    });
    o.Akcja(QStringLiteral("Zmieilocenwek1"))->trigger();
    QVERIFY(dialog.Wykonano());
    QVERIFY(!dialog.Zostawiono());
    QCOMPARE(int(o.Produkty()[2].IloscDoDruku), ilosc);
    QCOMPARE(o.t.komunikaty.Teksty(), boxy);
    // The warning's icon and buttons are checked only in the row that shows it.
    if (!boxy.isEmpty() && boxy.first() == TekstUwagi1601) {
        QCOMPARE(o.t.komunikaty.pokazane.first().ikona, Ikona::Informacja);
        QCOMPARE(o.t.komunikaty.pokazane.first().przyciski, Przyciski::Ok);
    }
    // The total is split after its first digit before it goes to Grupy, e.g. 1601 gives "1_601".
    // This works because every row's total has four digits, from 1599 to 1606.
    const QString suma = QString::number(1599 + ilosc);
    QCOMPARE(o.Tekst(QStringLiteral("lCenDoDruku")), Grupy(suma.left(1) + u'_' + suma.mid(1)));
    QCOMPARE(o.Tekst(QStringLiteral("lOpisIloscDoDruku")), QString::number(ilosc));
}

void TestPolecenGlownych::kursEuro_data()
{
    QTest::addColumn<QString>("wpisany");
    QTest::addColumn<double>("kurs");
    QTest::addColumn<QString>("widoczny"); // the box's text when OK was pressed
    QTest::addColumn<QStringList>("boxy");
    // 4,1234 is kept to three decimals, 4.123, and shown as "4,123"; a dot is taken as the decimal
    // comma.
    QTest::newRow("trzy miejsca po przecinku") << "4,1234" << 4.123 << "4,123" << QStringList{};
    QTest::newRow("kropka jako przecinek") << "4.5" << 4.5 << "4,500" << QStringList{};
    QTest::newRow("zero przyjęte") << "0" << 0.0 << "0,000" << QStringList{};
    QTest::newRow("999 przyjęte") << "999" << 999.0 << "999,000" << QStringList{};
    // Refused rows keep the rate at 4.3 and show the typed number reformatted, with its box text;
    // the dialog is then cancelled.
    QTest::newRow("1000 za dużo") << "1000" << 4.3 << Grupy(QStringLiteral("1_000,000"))
                                  << QStringList{"Za duża kwota"};
    QTest::newRow("-1 za mało") << "-1" << 4.3 << "-1,000" << QStringList{"Za mała kwota"};
}

// "Kurs EURO": the current rate shown with three decimals, the limits 0..999, the number shown
// again on leaving the box; a confirmed rate goes into the options (and the panel's euro price).
void TestPolecenGlownych::kursEuro()
{
    QFETCH(QString, wpisany);
    QFETCH(double, kurs);
    QFETCH(QString, widoczny);
    QFETCH(QStringList, boxy);
    OknoTestowe o;
    o.Program().Opcje.KursEuro = 4.3;
    // The third price is shown in euro, so after the dialog the panel's euro price shows whether
    // the rate reached the options; PokazBiezacy fills the panel first.
    o.Program().Opcje.Cena3WEuro = true;
    o.Dodaj(1);
    o.Produkty()[1].Cena3 = 9.99;
    o.Glowne().PokazBiezacy();
    QString tekstPrzyOk;
    const OknoModalne dialog([&](QDialog& okno) {
        QCOMPARE(okno.windowTitle(), QStringLiteral("Kurs EURO"));
        QCOMPARE(okno.findChild<QLabel*>(QStringLiteral("lNapis"))->text(), QStringLiteral("Wprowadź liczbę złotych za 1 EURO"));
        QCOMPARE(okno.findChild<QLineEdit*>(QStringLiteral("ePole"))->text(), QStringLiteral("4,300"));
        Wpisz(okno, wpisany);
        Kliknij(okno, "bOk");
        // Read after OK, since the box rewrites the number when it loses focus.
        tekstPrzyOk = okno.findChild<QLineEdit*>(QStringLiteral("ePole"))->text();
        if (okno.isVisible())
            Kliknij(okno, "bAnuluj");
    });
    o.Akcja(QStringLiteral("miKursEuro"))->trigger();
    QVERIFY(dialog.Wykonano());
    QVERIFY(!dialog.Zostawiono());
    QCOMPARE(tekstPrzyOk, widoczny);
    QCOMPARE(o.Program().Opcje.KursEuro, kurs);
    QCOMPARE(o.t.komunikaty.Teksty(), boxy);
    // The price follows the rate: 9.99 / 4.123 = 2.4230 gives "2,42 EUR", and 9.99 / 4.3 = 2.3233
    // gives "2,32 EUR". A zero rate skips the division and shows "- EUR".
    const QString euro = kurs > 0 ? QLocale(QLocale::Polish).toString(9.99 / kurs, 'f', 2) + QStringLiteral(" EUR")
                                  : QStringLiteral("- EUR");
    QCOMPARE(o.Tekst(QStringLiteral("lOpisCena3")), euro);
}

// "Edytuj" (Ctrl+E and the tool bar) edits the current product; OK shows the change at once,
// "Anuluj" changes nothing.
void TestPolecenGlownych::edycja()
{
    OknoTestowe o;
    o.Dodaj(3);
    // Product 2 is current, so the edit must land on Produkty()[2].
    o.Glowne().Lista().UstawPozycje(2);
    QApplication::setActiveWindow(&o.Glowne());
    QVERIFY(QTest::qWaitForWindowActive(&o.Glowne()));
    const OknoModalne zmiana([&](QDialog& okno) {
        QCOMPARE(okno.objectName(), QStringLiteral("formEdycjaPLU"));
        auto* grupa = okno.findChild<QLineEdit*>(QStringLiteral("eGrupa"));
        QCOMPARE(grupa->text(), o.Produkty()[2].Grupa);
        auto* jednostka = okno.findChild<QLineEdit*>(QStringLiteral("eJednostka"));
        jednostka->setFocus();
        // Selecting all first makes the typed "kg" replace the old unit.
        jednostka->selectAll();
        QTest::keyClicks(jednostka, QStringLiteral("kg"));
        Kliknij(okno, "bOk");
    });
    // Ctrl+E is sent to the main window, not to the dialog, to test the shortcut.
    QTest::keyClick(&o.Glowne(), Qt::Key_E, Qt::ControlModifier);
    QVERIFY(zmiana.Wykonano());
    QVERIFY(!zmiana.Zostawiono());
    QCOMPARE(o.Produkty()[2].Jednostka, QStringLiteral("kg"));
    QCOMPARE(o.Tekst(QStringLiteral("lOpisJednostka")), QStringLiteral("kg"));

    // The second edit starts from the "kg" written above, so the two halves must run in this
    // order.
    const OknoModalne anulowanie([&](QDialog& okno) {
        auto* jednostka = okno.findChild<QLineEdit*>(QStringLiteral("eJednostka"));
        jednostka->selectAll();
        QTest::keyClicks(jednostka, QStringLiteral("l"));
        Kliknij(okno, "bAnuluj");
    });
    // The tool-bar button opens the same editor as Ctrl+E.
    QTest::mouseClick(o.Znajdz<QToolButton>(QStringLiteral("sbEdycjaPlu")), Qt::LeftButton);
    QVERIFY(anulowanie.Wykonano());
    QCOMPARE(o.Produkty()[2].Jednostka, QStringLiteral("kg"));
}

void TestPolecenGlownych::zapisKodow_data()
{
    // Pairs of typed text and a button, so several tries can be made in one dialog.
    QTest::addColumn<QStringList>("kroki"); // typed text, then "OK" or "Anuluj", in turn
    QTest::addColumn<QByteArray>("plik");
    QTest::addColumn<QStringList>("boxy");
    // Only products 1 and 3 get a quantity, and the file holds one CR LF line for each of them.
    // The suffix is added once per line, even though product 3 has 2 labels.
    QTest::newRow("z przyrostkiem") << QStringList{";1", "OK"}
                                    << QByteArray("5900000000001;1\r\n5900000000003;1\r\n") << QStringList{};
    // "Anuluj" still writes the file, without a suffix.
    QTest::newRow("anulowane: bez przyrostka") << QStringList{";1", "Anuluj"}
                                               << QByteArray("5900000000001\r\n5900000000003\r\n") << QStringList{};
    // An empty OK is refused with "Brak wartości !" and the dialog stays; the following "Anuluj"
    // then writes the codes without a suffix.
    QTest::newRow("puste OK nie przechodzi") << QStringList{"", "OK", "", "Anuluj"}
                                             << QByteArray("5900000000001\r\n5900000000003\r\n")
                                             << QStringList{"Brak wartości !"};
}

// "Zapis kodów do txt": the marked products' barcodes with the suffix asked for, into
// sen_pas.txt of the program directory.
void TestPolecenGlownych::zapisKodow()
{
    QFETCH(QStringList, kroki);
    QFETCH(QByteArray, plik);
    QFETCH(QStringList, boxy);
    OknoTestowe o;
    o.Dodaj(3);
    o.Produkty()[1].IloscDoDruku = 1;
    o.Produkty()[3].IloscDoDruku = 2;
    const OknoModalne dialog([&](QDialog& okno) {
        QCOMPARE(okno.windowTitle(), QStringLiteral("Markolin SQL 1.04.04"));
        QCOMPARE(okno.findChild<QLabel*>(QStringLiteral("lNapis"))->text(), QStringLiteral("Ciąg znaków po kodzie: "));
        // Steps two at a time; the condition i + 1 < size keeps a trailing unpaired entry from
        // being read.
        for (qsizetype i = 0; i + 1 < kroki.size(); i += 2) {
            Wpisz(okno, kroki[i]);
            Kliknij(okno, kroki[i + 1] == u"OK" ? "bOk" : "bAnuluj");
        }
    });
    o.Akcja(QStringLiteral("miZapisKodowdoTxt"))->trigger();
    QVERIFY(dialog.Wykonano());
    QVERIFY(!dialog.Zostawiono());
    // The file is compared byte for byte, line breaks included.
    QCOMPARE(o.t.Czytaj(QStringLiteral("sen_pas.txt")), plik);
    QCOMPARE(o.t.komunikaty.Teksty(), boxy);
}

// QTEST_MAIN builds the application object the widgets need; the .moc include compiles the
// Q_OBJECT class declared in this file.
QTEST_MAIN(TestPolecenGlownych)
#include "tst_PoleceniaGlowne.moc"
