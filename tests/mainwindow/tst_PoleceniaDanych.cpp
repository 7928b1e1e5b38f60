// The main window's commands on files and windows: selection files, the history, printing to a PDF
// and the preview, the name import, the groups and information windows, the scheme editor.
#include "Narzedzie.h"
#include "OknoTestowe.h"
#include "core/Historia.h"
#include "printing/cele/CeleWydruku.h"

#include <QComboBox>
#include <QDir>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QToolButton>

namespace {

QStringList Pdfy(const QString& katalog)
{
    return QDir(katalog + QStringLiteral("/Wydruki")).entryList({QStringLiteral("*.pdf")}, QDir::Files);
}

// The title of the menu that holds the action, without its mnemonic.
QString MenuAkcji(const QAction* akcja)
{
    for (const QObject* w : akcja->associatedObjects())
        if (const auto* menu = qobject_cast<const QMenu*>(w))
            return menu->title().remove(u'&');
    return {};
}

void Kliknij(QDialog& okno, const char* przycisk)
{
    QTest::mouseClick(okno.findChild<QPushButton*>(QString::fromLatin1(przycisk)), Qt::LeftButton);
}

} // namespace

class TestPolecenDanych : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void plikiZaznaczen();
    void historiaZMenu();
    void drukDoPdf();
    void podgladBezHistorii();
    void wyczyscListe_data();
    void wyczyscListe();
    void odznaczWydrukowane();
    void drukBezCenowek_data();
    void drukBezCenowek();
    void nazwyZTxt();
    void oknaGrupIInformacji();
    void schematyZMenu();
};

// A selection of 300, 1 and 65535 labels saved and restored through the menu; the table comes
// back in name order; "Zapamiętaj zaznaczone" then writes the same file again.
void TestPolecenDanych::plikiZaznaczen()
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
    QCOMPARE(o.Tekst(QStringLiteral("lSzybkieSzuk")), QStringLiteral("Szybkie szukanie po NAZWIE"));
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
void TestPolecenDanych::historiaZMenu()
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
    const OknoModalne wybor([&](QDialog& okno) {
        auto* lista = okno.findChild<QComboBox*>(QStringLiteral("cbListahistori"));
        for (int i = 0; i < lista->count(); ++i)
            pozycje << lista->itemText(i);
        lista->setCurrentIndex(1);
        SPRAWDZ_NAPISY(okno);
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
void TestPolecenDanych::drukDoPdf()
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
    // Two confirmations of a file, one per job, then one word of where both went; all owned by
    // the main window. "OK" leaves the folder closed.
    const QString wydruki = QDir::toNativeSeparators(o.t.Sciezka(QStringLiteral("Wydruki")));
    const QList<Komunikat>& pokazane = o.t.komunikaty.pokazane;
    QCOMPARE(pokazane.size(), 3);
    QVERIFY2(pokazane[0].tekst.startsWith(QStringLiteral("Zapisać do pliku PDF 2 etykiety na 1 stronie")),
             qPrintable(pokazane[0].tekst));
    QCOMPARE(pokazane[2].tekst, QStringLiteral("Zapisano 2 pliki PDF w katalogu %1:\r\n- %2\r\n- %3")
                                    .arg(wydruki, pdfy[0], pdfy[1]));
    QCOMPARE(pokazane[2].dodatkowy, QStringLiteral("Otwórz katalog"));
    for (const Komunikat& k : pokazane)
        QCOMPARE(k.wlasciciel.data(), &o.Glowne());
    QVERIFY(o.t.komunikaty.otwarteKatalogi.isEmpty());

    // "Otwórz katalog" shows the folder of the files.
    o.t.komunikaty.odpowiedzi << Odpowiedz::Ok << Odpowiedz::Ok << Odpowiedz::Dodatkowa;
    QTest::mouseClick(o.Znajdz<QToolButton>(QStringLiteral("sbDrukujauto")), Qt::LeftButton);
    QCOMPARE(Pdfy(o.t.katalog.path()).size(), 4);
    QVERIFY(QFileInfo::exists(o.t.Sciezka(QStringLiteral("Store2.plu"))));
    QCOMPARE(pokazane.size(), 6);
    QVERIFY(pokazane[5].tekst.startsWith(QStringLiteral("Zapisano 2 pliki PDF w katalogu ")));
    QCOMPARE(o.t.komunikaty.otwarteKatalogi, QStringList{o.t.Sciezka(QStringLiteral("Wydruki"))});
}

// A preview prints nothing: no PDF, no history, nothing remembered.
void TestPolecenDanych::podgladBezHistorii()
{
    OknoTestowe o;
    o.Program().Opcje.Drukarka = int(CzytajListeDrukarek().size()) - 1;
    o.Dodaj(2);
    for (int i = 1; i <= 2; ++i)
        o.Produkty()[i].IloscDoDruku = 1;
    const OknoModalne podglad([](QDialog& okno) { okno.accept(); });
    o.Akcja(QStringLiteral("miPodgladDrukuAuto"))->trigger();
    QVERIFY(podglad.Wykonano());
    QVERIFY(Pdfy(o.t.katalog.path()).isEmpty());
    QVERIFY(!QFileInfo::exists(o.t.Sciezka(QStringLiteral("Store1.plu"))));
    QCOMPARE(o.Program().BazaRejestru.LiczbaPozycji, 0);
}

void TestPolecenDanych::wyczyscListe_data()
{
    QTest::addColumn<Odpowiedz>("odpowiedz");
    QTest::addColumn<int>("zostaje");
    QTest::newRow("Tak") << Odpowiedz::Tak << 0;
    QTest::newRow("Nie") << Odpowiedz::Nie << 3;
}

// "Wyczyść listę" asks first, "Nie" by default; "Tak" empties the list, which is then no history.
void TestPolecenDanych::wyczyscListe()
{
    QFETCH(Odpowiedz, odpowiedz);
    QFETCH(int, zostaje);
    OknoTestowe o;
    o.Dodaj(3);
    o.Produkty()[2].IloscDoDruku = 4;
    o.Produkty().ZHistorii = true;
    o.Glowne().OdswiezListe();
    o.t.komunikaty.odpowiedzi << odpowiedz;
    QAction* akcja = o.Akcja(QStringLiteral("miWyczyscListe"));
    QCOMPARE(MenuAkcji(akcja), QStringLiteral("Dane"));
    akcja->trigger();
    const Komunikat& pytanie = o.t.komunikaty.pokazane.value(0);
    QCOMPARE(o.t.komunikaty.Teksty(), QStringList{QStringLiteral("Czy wyczyścić listę cenówek?")});
    QCOMPARE(pytanie.przyciski, Przyciski::TakNie);
    QCOMPARE(pytanie.domyslna, Odpowiedz::Nie);
    QCOMPARE(o.Produkty().LiczbaPLU, zostaje);
    QCOMPARE(o.Produkty().ZHistorii, zostaje > 0);
    QCOMPARE(o.Tekst(QStringLiteral("lCenDoDruku")), zostaje > 0 ? QStringLiteral("4") : QStringLiteral("0"));
    QCOMPARE(o.Pasek()->maximum(), std::max(zostaje, 1));
}

// "Odznacz wydrukowane" after a print to "Plik PDF": the printed labels go to 0, the total with
// them; before any print it says there is nothing to unmark.
void TestPolecenDanych::odznaczWydrukowane()
{
    OknoTestowe o;
    o.Program().Opcje.Drukarka = int(CzytajListeDrukarek().size()) - 1;
    o.Dodaj(3);
    o.Produkty()[1].IloscDoDruku = 2;
    o.Produkty()[3].IloscDoDruku = 1;
    o.Glowne().OdswiezListe();
    QAction* akcja = o.Akcja(QStringLiteral("miOdznaczWydrukowane"));
    QCOMPARE(MenuAkcji(akcja), QStringLiteral("Dane"));
    akcja->trigger();
    QCOMPARE(o.t.komunikaty.Teksty(),
             QStringList{QStringLiteral("Na liście nie ma towarów z ostatniego wydruku.")});
    QCOMPARE(o.Tekst(QStringLiteral("lCenDoDruku")), QStringLiteral("3"));

    o.Akcja(QStringLiteral("miDrukujAuto"))->trigger();
    QCOMPARE(o.Tekst(QStringLiteral("lCenDoDruku")), QStringLiteral("3"));
    o.Dodaj(1);
    o.Produkty()[4].IloscDoDruku = 7;
    o.t.komunikaty.pokazane.clear();
    akcja->trigger();
    QVERIFY(o.t.komunikaty.pokazane.isEmpty());
    QCOMPARE(o.Produkty()[1].IloscDoDruku, 0);
    QCOMPARE(o.Produkty()[3].IloscDoDruku, 0);
    QCOMPARE(o.Tekst(QStringLiteral("lCenDoDruku")), QStringLiteral("7"));
}

void TestPolecenDanych::drukBezCenowek_data()
{
    QTest::addColumn<QString>("polecenie");
    QTest::newRow("Drukuj automatyczne cenówki") << "miDrukujAuto";
    QTest::newRow("Drukuj na pasku") << "sbDrukujauto";
    QTest::newRow("Podgląd wydruku auto") << "miPodgladDrukuAuto";
}

// Marked products whose groups are not printed (what a fresh program directory gives every new
// group): the print commands say that there is nothing to print, over the main window.
void TestPolecenDanych::drukBezCenowek()
{
    QFETCH(QString, polecenie);
    OknoTestowe o;
    o.Program().Opcje.Drukarka = int(CzytajListeDrukarek().size()) - 1;
    o.Dodaj(2);
    for (int i = 1; i <= 2; ++i) {
        o.Produkty()[i].IloscDoDruku = 1;
        o.Produkty()[i].Kroj = 0;
    }
    o.Glowne().OdswiezListe();
    if (polecenie.startsWith(QStringLiteral("sb")))
        QTest::mouseClick(o.Znajdz<QToolButton>(polecenie), Qt::LeftButton);
    else
        o.Akcja(polecenie)->trigger();
    QCOMPARE(o.t.komunikaty.Teksty(), QStringList{QStringLiteral("Brak cenówek do wydrukowania.")});
    QCOMPARE(o.t.komunikaty.pokazane[0].wlasciciel.data(), &o.Glowne());
    QVERIFY(Pdfy(o.t.katalog.path()).isEmpty());
    QVERIFY(!QFileInfo::exists(o.t.Sciezka(QStringLiteral("Store1.plu"))));
}

// "Wczytaj nazwy z txt": names over the first products, the list refreshed to the file's
// length; a file that cannot be read says so and changes nothing.
void TestPolecenDanych::nazwyZTxt()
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

void TestPolecenDanych::oknaGrupIInformacji()
{
    OknoTestowe o;
    o.Dodaj(1234);
    QString iloscPlu;
    const OknoModalne info([&](QDialog& okno) {
        iloscPlu = okno.findChild<QLabel*>(QStringLiteral("lIloscPLU"))->text();
        SPRAWDZ_NAPISY(okno);
        okno.accept();
    });
    o.Akcja(QStringLiteral("Informacjeoprogramie1"))->trigger();
    QVERIFY(info.Wykonano());
    QCOMPARE(iloscPlu, Grupy(QStringLiteral("1_234")));

    QString tytul;
    const OknoModalne grupy([&](QDialog& okno) {
        tytul = okno.windowTitle();
        okno.reject();
    });
    o.Akcja(QStringLiteral("miGrupy"))->trigger();
    QVERIFY(grupy.Wykonano());
    QCOMPARE(tytul, QStringLiteral("Grupy"));
}

// "Schematy NOWY" opens the editor on an empty name; "Schematy OTWÓRZ" on the file chosen.
void TestPolecenDanych::schematyZMenu()
{
    OknoTestowe o;
    o.t.Zapisz(QStringLiteral("Dzienny.shm"), QByteArray(1184, '\1'));
    o.t.komunikaty.pliki.enqueue(o.t.Sciezka(QStringLiteral("Dzienny.shm")));
    QStringList nazwy;
    const auto czytaj = [&](QDialog& okno) {
        nazwy << okno.objectName() + u':' + okno.findChild<QLineEdit*>(QStringLiteral("eNazwaSchematu"))->text();
        okno.reject();
    };
    const OknoModalne nowy(czytaj);
    o.Akcja(QStringLiteral("Schematy1"))->trigger();
    QVERIFY(nowy.Wykonano());
    const OknoModalne otwarty(czytaj);
    o.Akcja(QStringLiteral("SchematyOTWURZ1"))->trigger();
    QVERIFY(otwarty.Wykonano());
    QCOMPARE(nazwy, QStringList({"formSchemat:", "formSchemat:Dzienny"}));
}

QTEST_MAIN(TestPolecenDanych)
#include "tst_PoleceniaDanych.moc"
