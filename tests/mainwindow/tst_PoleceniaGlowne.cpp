// The main window's commands: the menu and tool bar as they stand, Ctrl+I, the number of labels
// and its warning, the euro rate, editing, selection files, the history, printing to a PDF and
// the preview, the barcode export and the name import, the groups and information windows.
#include "Narzedzie.h"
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
    "Wybrano 1601 cenówek do wydruku. Jest to zbyt wielka ilość jak na pojedynczy wydruk.\r\nW zalezności od systemu, "
    "drukarki i innych parametrów, mogą wystapić zakłucenia w trakcie wydruku\r\n\r\nWydruk można kontynuować, jednak "
    "nie jest to zalecane");

// "_" stands for the Polish digit group separator, a no-break space.
QString Grupy(QString tekst)
{
    return tekst.replace(u'_', QChar(0x00A0));
}

// The menu path of an action: its menu's title, and the menu above it.
QString Sciezka(const QAction* akcja)
{
    for (const QObject* w : akcja->associatedObjects())
        if (const auto* menu = qobject_cast<const QMenu*>(w)) {
            QString sciezka = menu->title();
            if (const QAction* nad = menu->menuAction(); nad && !nad->associatedObjects().isEmpty())
                for (const QObject* wyzej : nad->associatedObjects())
                    if (const auto* m = qobject_cast<const QMenu*>(wyzej); m && !m->title().isEmpty())
                        sciezka = m->title() + u'/' + sciezka;
            return sciezka;
        }
    return {};
}

void Wpisz(QDialog& okno, const QString& tekst)
{
    auto* pole = okno.findChild<QLineEdit*>(QStringLiteral("ePole"));
    pole->setFocus();
    pole->selectAll();
    QTest::keyClick(pole, Qt::Key_Delete);
    QTest::keyClicks(pole, tekst);
}

void Kliknij(QDialog& okno, const char* przycisk)
{
    QTest::mouseClick(okno.findChild<QPushButton*>(QString::fromLatin1(przycisk)), Qt::LeftButton);
}

QStringList Pdfy(const QString& katalog)
{
    return QDir(katalog + QStringLiteral("/Wydruki")).entryList({QStringLiteral("*.pdf")}, QDir::Files);
}

} // namespace

class TestPolecenGlownych : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void menu_data();
    void menu();
    void pasekNarzedzi();
    void ctrlIDoSpisownika();
    void iloscCenowek_data();
    void iloscCenowek();
    void kursEuro_data();
    void kursEuro();
    void edycja();
    void plikiZaznaczen();
    void historiaZMenu();
    void drukDoPdf();
    void podgladBezHistorii();
    void zapisKodow_data();
    void zapisKodow();
    void nazwyZTxt();
    void oknaGrupIInformacji();
};

void TestPolecenGlownych::menu_data()
{
    QTest::addColumn<QString>("menu");
    QTest::addColumn<QString>("tekst");
    QTest::addColumn<QString>("skrot");
    QTest::addColumn<bool>("dostepna");
    const auto w = [](const char* nazwa, const char* menu, const char* tekst, const char* skrot, bool dostepna) {
        QTest::newRow(nazwa) << QString::fromUtf8(menu) << QString::fromUtf8(tekst) << QString::fromLatin1(skrot)
                             << dostepna;
    };
    w("miSpisownikOdczyt", "Dane", "Odczyt z spisownika", "Ctrl+I", false);
    w("miWczytajZaznaczone", "Dane", "Wczytaj zaznaczone", "", true);
    w("miZapamietajZaz", "Dane", "Zapamiętaj zaznaczone", "", false);
    w("miZapamietajZazJako", "Dane", "Zapamiętaj zaznaczone jako", "", true);
    w("miWczytajHistorie", "Dane", "Wczytaj \"Historie\"", "Ctrl+H", true);
    w("miDrukujAuto", "Dane", "Drukuj automatyczne cenówki", "Ctrl+P", true);
    w("miDrukuj", "Dane", "Drukuj", "", false);
    w("miPodgladDrukuAuto", "Dane", "Podgląd wydruku auto", "", true);
    w("miNowy", "Edycja", "Nowy", "Ctrl+N", false);
    w("miEdytuj", "Edycja", "Edytuj", "Ctrl+E", true);
    w("miZnajdz", "Edycja", "Znajdź po nazwie", "", false);
    w("miZnajdzKodPask", "Edycja", "Znajdź po kodzie paskowym", "Ctrl+B", false);
    w("Zmieilocenwek1", "Edycja", "Zmień ilość cenówek", "Ctrl+I", true);
    w("miKursEuro", "Edycja", "Kurs EURO", "", true);
    w("Kolumny1", "Widok", "Kolumny", "", false);
    w("miSortNazwa", "Widok", "Kolejność NAZWA", "Ctrl+F1", true);
    w("miSortKod", "Widok", "Kolejność KOD", "Ctrl+F2", true);
    w("miSortKodPaskowy", "Widok", "Kolejność KOD PASKOWY", "Ctrl+F3", true);
    w("miSortGrupa", "Widok", "Kolejność GRUPA", "Ctrl+F4", true);
    w("miKrojeCenowek", "Narzędzia", "Kroje cenówek", "", false);
    w("miGrupy", "Narzędzia", "Grupy", "", true);
    w("miKonfiguracja", "Narzędzia", "Konfiguracja", "", false);
    w("Schematy1", "Narzędzia", "Schematy NOWY", "", false);
    w("SchematyOTWURZ1", "Narzędzia", "Schematy OTWÓRZ", "", false);
    w("miKompaktowanieRejestru", "Narzędzia/Serwis", "Kompaktowanie rejestru wydruków", "", false);
    w("miZapisKodowdoTxt", "Narzędzia/Serwis", "Zapis kodów do txt", "", true);
    w("Wyruwnajsprawdzarkcen1", "Narzędzia/Serwis", "Wyruwnaj sprawdzarkę cen", "", false);
    w("miWczytajNazwyTXT", "Narzędzia/Serwis", "Wczytaj nazwy z txt", "", true);
    w("Transmisjanasprawdzark1", "Narzędzia", "Transmisja na sprawdzarkę", "", false);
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
    const QAction* a = o.Akcja(QString::fromLatin1(QTest::currentDataTag()));
    QCOMPARE(a->text(), tekst);
    QCOMPARE(a->shortcut().toString(), skrot);
    QCOMPARE(a->isEnabled(), dostepna);
    QCOMPARE(Sciezka(a), menu);
    QStringList menus;
    for (const QAction* m : o.Glowne().menuBar()->actions())
        menus << m->text();
    QCOMPARE(menus, QStringList({"Dane", "Edycja", "Widok", "Narzędzia", "Pomoc"}));
}

void TestPolecenGlownych::pasekNarzedzi()
{
    OknoTestowe o;
    const QList<std::tuple<const char*, const char*, bool>> przyciski = {
        {"sbEdycjaPlu", "Edytuj", true},
        {"sbZnajdz", "Wybierz z listy", false},
        {"sbSzukajKodu", "Szukaj po kodzie paskowym", false},
        {"sbZazGrupe", "Wybierz z dokumentu", false},
        {"sbZaznaczZmienione", "Wczytaj tylko zmienione", false},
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
    // Disabled as it is today: the key opens nothing, not even the quantity.
    QTest::keyClick(&o.Glowne(), Qt::Key_I, Qt::ControlModifier);
    QCOMPARE(odczyt.count(), 0);
    QCOMPARE(ilosc.count(), 0);
    spisownik->setEnabled(true);
    QTest::keyClick(&o.Glowne(), Qt::Key_I, Qt::ControlModifier);
    QCOMPARE(odczyt.count(), 1);
    QCOMPARE(ilosc.count(), 0);
}

void TestPolecenGlownych::iloscCenowek_data()
{
    QTest::addColumn<QString>("wpisana");
    QTest::addColumn<int>("ilosc");        // of the current product afterwards
    QTest::addColumn<QStringList>("boxy"); // what the operator was shown
    QTest::newRow("1601: uwaga raz") << "2" << 2 << QStringList{TekstUwagi1601};
    QTest::newRow("1600: nic") << "1" << 1 << QStringList{};
    QTest::newRow("0 odznacza") << "0" << 0 << QStringList{};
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
    o.Produkty()[1].IloscDoDruku = 1599;
    o.Produkty()[2].IloscDoDruku = 7;
    o.Glowne().OdswiezListe();
    o.Glowne().Lista().UstawPozycje(2);

    const PrzyOknieModalnym dialog([&](QDialog& okno) {
        QCOMPARE(okno.windowTitle(), QStringLiteral("Markolin SQL 1.04.04"));
        QCOMPARE(okno.findChild<QLabel*>(QStringLiteral("lNapis"))->text(), QStringLiteral("Ilośc cenówek do wydrukowania"));
        QCOMPARE(okno.findChild<QLineEdit*>(QStringLiteral("ePole"))->text(), QStringLiteral("7"));
        Wpisz(okno, wpisana);
        Kliknij(okno, "bOk");
        if (okno.isVisible())
            Kliknij(okno, "bAnuluj");
    });
    o.Akcja(QStringLiteral("Zmieilocenwek1"))->trigger();
    QVERIFY(dialog.Wykonano());
    QVERIFY(!dialog.Zostawiono());
    QCOMPARE(int(o.Produkty()[2].IloscDoDruku), ilosc);
    QCOMPARE(o.t.komunikaty.Teksty(), boxy);
    if (!boxy.isEmpty() && boxy.first() == TekstUwagi1601) {
        QCOMPARE(o.t.komunikaty.pokazane.first().ikona, Ikona::Informacja);
        QCOMPARE(o.t.komunikaty.pokazane.first().przyciski, Przyciski::Ok);
    }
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
    QTest::newRow("trzy miejsca po przecinku") << "4,1234" << 4.123 << "4,123" << QStringList{};
    QTest::newRow("kropka jako przecinek") << "4.5" << 4.5 << "4,500" << QStringList{};
    QTest::newRow("zero przyjęte") << "0" << 0.0 << "0,000" << QStringList{};
    QTest::newRow("999 przyjęte") << "999" << 999.0 << "999,000" << QStringList{};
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
    o.Program().Opcje.Cena3WEuro = true;
    o.Dodaj(1);
    o.Produkty()[1].Cena3 = 9.99;
    o.Glowne().PokazBiezacy();
    QString tekstPrzyOk;
    const PrzyOknieModalnym dialog([&](QDialog& okno) {
        QCOMPARE(okno.windowTitle(), QStringLiteral("Kurs EURO"));
        QCOMPARE(okno.findChild<QLabel*>(QStringLiteral("lNapis"))->text(), QStringLiteral("Wprowadz ilość złoty za 1 EURO"));
        QCOMPARE(okno.findChild<QLineEdit*>(QStringLiteral("ePole"))->text(), QStringLiteral("4,300"));
        Wpisz(okno, wpisany);
        Kliknij(okno, "bOk");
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
    o.Glowne().Lista().UstawPozycje(2);
    QApplication::setActiveWindow(&o.Glowne());
    QVERIFY(QTest::qWaitForWindowActive(&o.Glowne()));
    const PrzyOknieModalnym zmiana([&](QDialog& okno) {
        QCOMPARE(okno.objectName(), QStringLiteral("formEdycjaPLU"));
        auto* grupa = okno.findChild<QLineEdit*>(QStringLiteral("eGrupa"));
        QCOMPARE(grupa->text(), o.Produkty()[2].Grupa);
        auto* jednostka = okno.findChild<QLineEdit*>(QStringLiteral("eJednostka"));
        jednostka->setFocus();
        jednostka->selectAll();
        QTest::keyClicks(jednostka, QStringLiteral("kg"));
        Kliknij(okno, "bOk");
    });
    QTest::keyClick(&o.Glowne(), Qt::Key_E, Qt::ControlModifier);
    QVERIFY(zmiana.Wykonano());
    QVERIFY(!zmiana.Zostawiono());
    QCOMPARE(o.Produkty()[2].Jednostka, QStringLiteral("kg"));
    QCOMPARE(o.Tekst(QStringLiteral("lOpisJednostka")), QStringLiteral("kg"));

    const PrzyOknieModalnym anulowanie([&](QDialog& okno) {
        auto* jednostka = okno.findChild<QLineEdit*>(QStringLiteral("eJednostka"));
        jednostka->selectAll();
        QTest::keyClicks(jednostka, QStringLiteral("l"));
        Kliknij(okno, "bAnuluj");
    });
    QTest::mouseClick(o.Znajdz<QToolButton>(QStringLiteral("sbEdycjaPlu")), Qt::LeftButton);
    QVERIFY(anulowanie.Wykonano());
    QCOMPARE(o.Produkty()[2].Jednostka, QStringLiteral("kg"));
}

// A selection of 300, 1 and 65535 labels saved and restored through the menu; the table comes
// back in name order; "Zapamiętaj zaznaczone" then writes the same file again.
void TestPolecenGlownych::plikiZaznaczen()
{
    OknoTestowe o;
    o.Dodaj(5);
    const QList<int> ilosci = {300, 1, 0, 65535, 0};
    for (int i = 1; i <= 5; ++i)
        o.Produkty()[i].IloscDoDruku = std::uint16_t(ilosci[i - 1]);
    QAction* zapamietaj = o.Akcja(QStringLiteral("miZapamietajZaz"));
    QVERIFY(!zapamietaj->isEnabled());

    o.t.komunikaty.pliki.enqueue(o.t.Sciezka(QStringLiteral("dział")));
    o.Akcja(QStringLiteral("miZapamietajZazJako"))->trigger();
    const QString plik = o.t.Sciezka(QStringLiteral("dział.zaz"));
    QCOMPARE(o.Program().BiezacyPlikZaz, plik);
    QVERIFY(zapamietaj->isEnabled());
    const WyborPliku& wybor = o.t.komunikaty.wybory.last();
    QCOMPARE(wybor.katalog, o.t.katalog.path());
    QCOMPARE(wybor.filtr, QStringLiteral("Pliki zaznaczonych PLU (*.zaz)"));
    const QByteArray zapisany = o.t.Czytaj(QStringLiteral("dział.zaz"));
    QCOMPARE(zapisany.size(), 3 * 56);
    QCOMPARE(Int32W(zapisany, 52), 300);

    // The table loaded afresh in another order, nothing marked.
    o.Glowne().SortujWedlug(Kolejnosc::KodPaskowy);
    for (int i = 1; i <= 5; ++i)
        o.Produkty()[i].IloscDoDruku = 0;
    std::swap(o.Produkty()[1], o.Produkty()[5]);
    o.Glowne().Lista().UstawPozycje(4);
    o.t.komunikaty.pliki.enqueue(plik);
    o.Akcja(QStringLiteral("miWczytajZaznaczone"))->trigger();
    for (int i = 1; i <= 5; ++i) {
        QCOMPARE(o.Produkty()[i].Nazwa, QStringLiteral("Towar %1").arg(i));
        QCOMPARE(int(o.Produkty()[i].IloscDoDruku), ilosci[i - 1]);
    }
    QVERIFY(o.Akcja(QStringLiteral("miSortNazwa"))->isChecked());
    QCOMPARE(o.Tekst(QStringLiteral("lSzybkieSzuk")), QStringLiteral("Szybie szukanie po NAZWIE"));
    QCOMPARE(o.Glowne().Pozycja(), 1);
    QCOMPARE(o.Tekst(QStringLiteral("lCenDoDruku")), Grupy(QStringLiteral("65_836")));

    o.Produkty()[1].IloscDoDruku = 5;
    zapamietaj->trigger();
    QCOMPARE(Int32W(o.t.Czytaj(QStringLiteral("dział.zaz")), 52), 5);
    QVERIFY(o.t.komunikaty.pokazane.isEmpty());

    // A file that cannot be read: the box, and the current file stays.
    o.t.komunikaty.pliki.enqueue(o.t.Sciezka(QStringLiteral("brak.zaz")));
    o.Akcja(QStringLiteral("miWczytajZaznaczone"))->trigger();
    QCOMPARE(o.t.komunikaty.Teksty(), QStringList{QStringLiteral("Podczas zapisu wystąpił błąd: \"2\".")});
    QCOMPARE(o.Program().BiezacyPlikZaz, plik);
}

// Ctrl+H: the picker lists the history by date and time; the one chosen is loaded, its products
// marked again, the list refreshed.
void TestPolecenGlownych::historiaZMenu()
{
    OknoTestowe o;
    o.Dodaj(4, QStringLiteral("Stary"));
    for (int i = 1; i <= 4; ++i)
        o.Produkty()[i].IloscDoDruku = 1;
    QVERIFY(ZapiszHistorie(o.Program().srodowisko, o.Produkty()));
    o.Produkty().Wyczysc();
    o.Dodaj(2, QStringLiteral("Nowy"));
    for (int i = 1; i <= 2; ++i)
        o.Produkty()[i].IloscDoDruku = 1;
    QVERIFY(ZapiszHistorie(o.Program().srodowisko, o.Produkty()));
    o.Produkty().Wyczysc();
    o.Dodaj(10, QStringLiteral("Bieżący"));
    QApplication::setActiveWindow(&o.Glowne());
    QVERIFY(QTest::qWaitForWindowActive(&o.Glowne()));

    QStringList pozycje;
    const PrzyOknieModalnym wybor([&](QDialog& okno) {
        auto* lista = okno.findChild<QComboBox*>(QStringLiteral("cbListahistori"));
        for (int i = 0; i < lista->count(); ++i)
            pozycje << lista->itemText(i);
        lista->setCurrentIndex(1);
        Kliknij(okno, "bOk");
    });
    QTest::keyClick(&o.Glowne(), Qt::Key_H, Qt::ControlModifier);
    QVERIFY(wybor.Wykonano());
    QCOMPARE(pozycje.size(), 2);
    const QRegularExpression wzor(QStringLiteral("^(.*)\\*\\d{1,2}\\.\\d{2}\\.\\d{4}  \\(\\d{2}:\\d{2}:\\d{2}\\)$"));
    QCOMPARE(wzor.match(pozycje[0]).captured(1), o.t.Sciezka(QStringLiteral("Store1.plu")));
    QCOMPARE(wzor.match(pozycje[1]).captured(1), o.t.Sciezka(QStringLiteral("Store2.plu")));
    QCOMPARE(o.Produkty().LiczbaPLU, 4);
    for (int i = 1; i <= 4; ++i) {
        QCOMPARE(o.Produkty()[i].Nazwa, QStringLiteral("Stary %1").arg(i));
        QCOMPARE(int(o.Produkty()[i].IloscDoDruku), 1);
    }
    QVERIFY(o.Produkty().ZHistorii);
    QCOMPARE(o.Pasek()->maximum(), 4);
    QCOMPARE(o.Tekst(QStringLiteral("lAktualnyElement")), QStringLiteral("1 / 4"));
    QCOMPARE(o.Tekst(QStringLiteral("lCenDoDruku")), QStringLiteral("4"));
}

// "Drukuj automatyczne cenówki" prints every layout's products on "Plik PDF": a PDF in Wydruki
// with their names, the register and the history updated; the tool bar's button does the same.
void TestPolecenGlownych::drukDoPdf()
{
    OknoTestowe o;
    TProgram& p = o.Program();
    p.Opcje.Drukarka = int(CzytajListeDrukarek().size()) - 1;
    o.Dodaj(3, QStringLiteral("Kiełbasa"));
    for (int i = 1; i <= 3; ++i)
        o.Produkty()[i].IloscDoDruku = 1;
    o.Produkty()[2].Kroj = 2;
    o.Glowne().OdswiezListe();
    o.Akcja(QStringLiteral("miDrukujAuto"))->trigger();
    const QStringList pdfy = Pdfy(o.t.katalog.path());
    QCOMPARE(pdfy.size(), 2); // one job per layout in use
    QString tekst;
    for (const QString& pdf : pdfy) {
        const WynikNarzedzia wynik = UruchomNarzedzie(
            QStringLiteral("pdftotext"), {o.t.katalog.path() + QStringLiteral("/Wydruki/") + pdf, QStringLiteral("-")});
        QVERIFY2(wynik.Udane(), qPrintable(wynik.Opis()));
        tekst += QString::fromUtf8(wynik.wyjscie);
    }
    for (int i = 1; i <= 3; ++i)
        QVERIFY2(tekst.contains(QStringLiteral("Kiełbasa %1").arg(i)), qPrintable(tekst));
    QVERIFY(QFileInfo::exists(o.t.Sciezka(QStringLiteral("Store1.plu"))));
    QCOMPARE(p.BazaRejestru.LiczbaPozycji, 3);
    // Two confirmations, one per job, owned by the main window.
    QCOMPARE(o.t.komunikaty.pokazane.size(), 2);
    QCOMPARE(o.t.komunikaty.pokazane[0].wlasciciel.data(), &o.Glowne());

    QTest::mouseClick(o.Znajdz<QToolButton>(QStringLiteral("sbDrukujauto")), Qt::LeftButton);
    QCOMPARE(Pdfy(o.t.katalog.path()).size(), 4);
    QVERIFY(QFileInfo::exists(o.t.Sciezka(QStringLiteral("Store2.plu"))));
}

// A preview prints nothing: no PDF, no history, nothing remembered.
void TestPolecenGlownych::podgladBezHistorii()
{
    OknoTestowe o;
    o.Program().Opcje.Drukarka = int(CzytajListeDrukarek().size()) - 1;
    o.Dodaj(2);
    for (int i = 1; i <= 2; ++i)
        o.Produkty()[i].IloscDoDruku = 1;
    const PrzyOknieModalnym podglad([](QDialog& okno) { okno.accept(); });
    o.Akcja(QStringLiteral("miPodgladDrukuAuto"))->trigger();
    QVERIFY(podglad.Wykonano());
    QVERIFY(Pdfy(o.t.katalog.path()).isEmpty());
    QVERIFY(!QFileInfo::exists(o.t.Sciezka(QStringLiteral("Store1.plu"))));
    QCOMPARE(o.Program().BazaRejestru.LiczbaPozycji, 0);
}

void TestPolecenGlownych::zapisKodow_data()
{
    QTest::addColumn<QStringList>("kroki"); // typed text, then "OK" or "Anuluj", in turn
    QTest::addColumn<QByteArray>("plik");
    QTest::addColumn<QStringList>("boxy");
    QTest::newRow("z przyrostkiem") << QStringList{";1", "OK"}
                                    << QByteArray("5900000000001;1\r\n5900000000003;1\r\n") << QStringList{};
    QTest::newRow("anulowane: bez przyrostka") << QStringList{";1", "Anuluj"}
                                               << QByteArray("5900000000001\r\n5900000000003\r\n") << QStringList{};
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
    const PrzyOknieModalnym dialog([&](QDialog& okno) {
        QCOMPARE(okno.windowTitle(), QStringLiteral("Markolin SQL 1.04.04"));
        QCOMPARE(okno.findChild<QLabel*>(QStringLiteral("lNapis"))->text(), QStringLiteral("Ciąg znaków po kodzie: "));
        for (qsizetype i = 0; i + 1 < kroki.size(); i += 2) {
            Wpisz(okno, kroki[i]);
            Kliknij(okno, kroki[i + 1] == u"OK" ? "bOk" : "bAnuluj");
        }
    });
    o.Akcja(QStringLiteral("miZapisKodowdoTxt"))->trigger();
    QVERIFY(dialog.Wykonano());
    QVERIFY(!dialog.Zostawiono());
    QCOMPARE(o.t.Czytaj(QStringLiteral("sen_pas.txt")), plik);
    QCOMPARE(o.t.komunikaty.Teksty(), boxy);
}

// "Wczytaj nazwy z txt": names over the first products, the list refreshed to the file's
// length; a file that cannot be read says so and changes nothing.
void TestPolecenGlownych::nazwyZTxt()
{
    OknoTestowe o;
    o.Dodaj(100);
    o.t.Zapisz(QStringLiteral("nazwy.txt"), "Jeden\r\nDwa\r\nTrzy\r\n");
    o.t.komunikaty.pliki.enqueue(o.t.Sciezka(QStringLiteral("nazwy.txt")));
    o.Akcja(QStringLiteral("miWczytajNazwyTXT"))->trigger();
    QCOMPARE(o.Produkty().LiczbaPLU, 3);
    QCOMPARE(o.Produkty()[2].Nazwa, QStringLiteral("Dwa"));
    QCOMPARE(o.Produkty()[2].Kod, QStringLiteral("2"));
    QCOMPARE(o.Tekst(QStringLiteral("lAktualnyElement")), QStringLiteral("1 / 3"));
    QCOMPARE(o.Pasek()->maximum(), 3);
    QVERIFY(o.t.komunikaty.pokazane.isEmpty());
    QCOMPARE(o.t.komunikaty.wybory.last().katalog, o.t.katalog.path());

    o.t.komunikaty.pliki.enqueue(o.t.Sciezka(QStringLiteral("brak.txt")));
    o.Akcja(QStringLiteral("miWczytajNazwyTXT"))->trigger();
    QCOMPARE(o.Produkty().LiczbaPLU, 3);
    QCOMPARE(o.t.komunikaty.pokazane.size(), 1);
    QCOMPARE(o.t.komunikaty.pokazane[0].ikona, Ikona::Blad);
    QVERIFY(o.t.komunikaty.pokazane[0].tekst.startsWith(
        QStringLiteral("Nie można odczytać pliku \"%1\"").arg(QDir::toNativeSeparators(o.t.Sciezka("brak.txt")))));

    // Cancelled: nothing.
    o.Akcja(QStringLiteral("miWczytajNazwyTXT"))->trigger();
    QCOMPARE(o.Produkty().LiczbaPLU, 3);
}

void TestPolecenGlownych::oknaGrupIInformacji()
{
    OknoTestowe o;
    o.Dodaj(1234);
    QString iloscPlu;
    const PrzyOknieModalnym info([&](QDialog& okno) {
        iloscPlu = okno.findChild<QLabel*>(QStringLiteral("lIloscPLU"))->text();
        SPRAWDZ_NAPISY(okno);
        okno.accept();
    });
    o.Akcja(QStringLiteral("Informacjeoprogramie1"))->trigger();
    QVERIFY(info.Wykonano());
    QCOMPARE(iloscPlu, Grupy(QStringLiteral("1_234")));

    QString tytul;
    const PrzyOknieModalnym grupy([&](QDialog& okno) {
        tytul = okno.windowTitle();
        okno.reject();
    });
    o.Akcja(QStringLiteral("miGrupy"))->trigger();
    QVERIFY(grupy.Wykonano());
    QCOMPARE(tytul, QStringLiteral("Grupy"));
}

QTEST_MAIN(TestPolecenGlownych)
#include "tst_PoleceniaGlowne.moc"
