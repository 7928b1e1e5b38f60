// The program's message boxes as the operator sees them: Polish buttons, the default button,
// the answer, and long texts of the program shown whole, the question about a printer's paper too.
#include "NapisyWidoczne.h"

#include "core/BledyIO.h"
#include "core/Historia.h"
#include "core/TBazaRejestru.h"
#include "core/TOpcje.h"
#include "dialogs/okna/KomunikatyOkien.h"
#include "layouts/SprawdzanieKroju.h"
#include "shopdb/TestPolaczenia.h"
#include "shopdb/WzorceWspolpracy.h"

#include <QApplication>
#include <QImage>
#include <QMessageBox>
#include <QPushButton>
#include <QTest>
#include <QTimer>

namespace {

struct Widok {
    QStringList przyciski;
    QString domyslny;
    QStringList bledyNapisow;
    QImage obraz;
};

// Shows the box, looks at it, then presses the button named `nacisnij`.
Widok Pokaz(const Komunikat& komunikat, const QString& nacisnij, Odpowiedz& odpowiedz)
{
    Widok widok;
    QTimer::singleShot(100, [&] {
        auto* okno = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (!okno)
            return;
        widok.bledyNapisow = UcieteNapisy(*okno);
        widok.obraz = okno->grab().toImage();
        QAbstractButton* doNacisniecia = nullptr;
        for (QAbstractButton* b : okno->buttons()) {
            widok.przyciski << b->text();
            if (b->text() == nacisnij)
                doNacisniecia = b;
        }
        widok.przyciski.sort();
        if (QPushButton* d = okno->defaultButton())
            widok.domyslny = d->text();
        if (doNacisniecia)
            doNacisniecia->click();
        else
            okno->reject();
    });
    KomunikatyOkien komunikaty;
    odpowiedz = komunikaty.Pokaz(komunikat);
    return widok;
}

} // namespace

class TestKomunikatowOkien : public QObject {
    Q_OBJECT
private slots:
    void przyciskiIOdpowiedzi_data();
    void przyciskiIOdpowiedzi();
    void przyciskDodatkowy_data();
    void przyciskDodatkowy();
    void tekstyBazy_data();
    void tekstyBazy();
    void tekstyZapisu_data();
    void tekstyZapisu();
};

void TestKomunikatowOkien::przyciskiIOdpowiedzi_data()
{
    QTest::addColumn<int>("przyciski");
    QTest::addColumn<int>("domyslna");
    QTest::addColumn<QString>("tekst");
    QTest::addColumn<QStringList>("nazwy");
    QTest::addColumn<QString>("domyslny");
    QTest::addColumn<QString>("nacisnij");
    QTest::addColumn<int>("odpowiedz");
    const QString ostrzezenie1600 = QStringLiteral(
        "Wybrano 1601 cenówek do wydruku. Jest to zbyt wielka ilość jak na pojedynczy wydruk.\r\nW zależności od "
        "systemu, drukarki i innych parametrów, mogą wystąpić zakłócenia w trakcie wydruku\r\n\r\nWydruk można "
        "kontynuować, jednak nie jest to zalecane");
    const QString bladPliku = TekstBleduPliku(
        {4, QStringLiteral("/home/sklep/markolin/bardzo/dlugi/katalog/z/historia/wydrukow/Store51.plu"), 100});
    QTest::newRow("OK") << int(Przyciski::Ok) << int(Odpowiedz::Ok) << bladPliku << QStringList{"OK"} << "OK" << "OK"
                        << int(Odpowiedz::Ok);
    QTest::newRow("OK i Anuluj, Anuluj domyślny")
        << int(Przyciski::OkAnuluj) << int(Odpowiedz::Anuluj) << ostrzezenie1600 << QStringList{"Anuluj", "OK"}
        << "Anuluj" << "OK" << int(Odpowiedz::Ok);
    QTest::newRow("Tak i Nie, Nie domyślne") << int(Przyciski::TakNie) << int(Odpowiedz::Nie)
                                             << QStringLiteral("Czy zapisać zmiany?") << QStringList{"Nie", "Tak"}
                                             << "Nie" << "Tak" << int(Odpowiedz::Tak);
    TKrojCenowki naA3;
    naA3.szerEtykiety = 2800;
    naA3.wysEtykiety = 4000;
    naA3.ilePoziomo = 1;
    naA3.ilePionowo = 1;
    const QString pytanieOPapier =
        SprawdzPapier(naA3, {QStringLiteral("Zebra ZD421 etykiety półkowe (sklep, zaplecze)"), QSize(2159, 2794)},
                      QLocale(QLocale::Polish, QLocale::Poland))
            ->tekst;
    QTest::newRow("Tak i Nie, arkusz większy niż papier")
        << int(Przyciski::TakNie) << int(Odpowiedz::Nie) << pytanieOPapier << QStringList{"Nie", "Tak"} << "Nie"
        << "Nie" << int(Odpowiedz::Nie);
    QTest::newRow("Tak, Nie i Anuluj") << int(Przyciski::TakNieAnuluj) << int(Odpowiedz::Tak)
                                       << QStringLiteral("Zapisać?") << QStringList{"Anuluj", "Nie", "Tak"} << "Tak"
                                       << "Anuluj" << int(Odpowiedz::Anuluj);
}

void TestKomunikatowOkien::przyciskiIOdpowiedzi()
{
    QFETCH(int, przyciski);
    QFETCH(int, domyslna);
    QFETCH(QString, tekst);
    QFETCH(QStringList, nazwy);
    QFETCH(QString, domyslny);
    QFETCH(QString, nacisnij);
    QFETCH(int, odpowiedz);
    Komunikat k;
    k.tekst = tekst;
    k.ikona = Ikona::Pytanie;
    k.przyciski = Przyciski(przyciski);
    k.domyslna = Odpowiedz(domyslna);
    Odpowiedz dana = Odpowiedz::Ok;
    const Widok widok = Pokaz(k, nacisnij, dana);
    QCOMPARE(widok.przyciski, nazwy);
    QCOMPARE(widok.domyslny, domyslny);
    QCOMPARE(int(dana), odpowiedz);
    QVERIFY2(widok.bledyNapisow.isEmpty(), qPrintable(widok.bledyNapisow.join(u'\n')));
}

void TestKomunikatowOkien::przyciskDodatkowy_data()
{
    QTest::addColumn<QString>("nacisnij");
    QTest::addColumn<int>("odpowiedz");
    QTest::newRow("dodatkowy") << "Pozycja startowa..." << int(Odpowiedz::Dodatkowa);
    QTest::newRow("OK obok dodatkowego") << "OK" << int(Odpowiedz::Ok);
    QTest::newRow("Anuluj obok dodatkowego") << "Anuluj" << int(Odpowiedz::Anuluj);
}

// The print confirmation with a button of its own beside OK and Anuluj: the button answers for
// itself and OK stays the default.
void TestKomunikatowOkien::przyciskDodatkowy()
{
    QFETCH(QString, nacisnij);
    QFETCH(int, odpowiedz);
    Komunikat k;
    k.tekst = QStringLiteral("Przygotuj drukarkę do wydrukowania 20 etykiet na 3 kartkach papieru o kroju:\r\n"
                             "\"Domyślna 800x400\".\r\nPierwsza kartka od etykiety nr 13.");
    k.przyciski = Przyciski::OkAnuluj;
    k.dodatkowy = QStringLiteral("Pozycja startowa...");
    Odpowiedz dana = Odpowiedz::Ok;
    const Widok widok = Pokaz(k, nacisnij, dana);
    QCOMPARE(widok.przyciski, (QStringList{"Anuluj", "OK", "Pozycja startowa..."}));
    QCOMPARE(widok.domyslny, QStringLiteral("OK"));
    QCOMPARE(int(dana), odpowiedz);
    QVERIFY2(widok.bledyNapisow.isEmpty(), qPrintable(widok.bledyNapisow.join(u'\n')));
    if (const QString katalog = qEnvironmentVariable("MARKOLIN_ZRZUTY"); !katalog.isEmpty())
        widok.obraz.save(katalog + QStringLiteral("/potwierdzenie-pozycja.png"));
}

void TestKomunikatowOkien::tekstyBazy_data()
{
    QTest::addColumn<QString>("tekst");
    const QString katalog = QStringLiteral("/home/sklep/markolin/bardzo/dlugi/katalog/programu");
    QTest::newRow("a failed connection test, the database's words") << TekstNiepoprawnegoTestu(
        {.poprawny = false,
         .krok = 3,
         .blad = QStringLiteral("ERROR: column \"nie_ma\" does not exist;\nError while executing the query "
                                "QODBC: Unable to execute statement"),
         .plik = katalog + QStringLiteral("/sql/Tow_Kod.sql")});
    QTest::newRow("a failed connection") << TekstNiepoprawnegoTestu(
        {.poprawny = false,
         .krok = 0,
         .blad = QStringLiteral("[unixODBC][Driver Manager]Data source name not found and no default driver "
                                "specified QODBC: Unable to connect"),
         .plik = {}});
    KopiaWzorca kopia{.skopiowane = 1,
                      .zrodlo = katalog + QStringLiteral("/SQL/wzorce/Subiekt5"),
                      .cel = katalog + QStringLiteral("/SQL"),
                      .brakujace = PlikiWzorca().mid(1),
                      .niezapisane = {}};
    QTest::newRow("a preset's incomplete set") << TekstKopiiWzorca(Wzorzec::Subiekt5, kopia);
    kopia = {.skopiowane = 0, .zrodlo = kopia.zrodlo, .cel = kopia.cel, .brakujace = {}, .niezapisane = PlikiWzorca()};
    QTest::newRow("a preset's set that cannot be written") << TekstKopiiWzorca(Wzorzec::Subiekt5, kopia);
    QTest::newRow("a password kept in dir_baza.cfg")
        << TekstHaslaBezSejfu(QStringLiteral("Cannot autolaunch D-Bus without X11 $DISPLAY"), true);
    QTest::newRow("a password for this run only")
        << TekstHaslaBezSejfu(QStringLiteral("Cannot autolaunch D-Bus without X11 $DISPLAY"), false);
}

// The shop database's longest messages, the database's own words and long paths among them,
// fit their boxes.
void TestKomunikatowOkien::tekstyBazy()
{
    QFETCH(QString, tekst);
    Odpowiedz dana = Odpowiedz::Anuluj;
    const Widok widok = Pokaz({.tekst = tekst, .ikona = Ikona::Blad, .wlasciciel = {}}, QStringLiteral("OK"), dana);
    QCOMPARE(int(dana), int(Odpowiedz::Ok));
    QVERIFY2(widok.bledyNapisow.isEmpty(), qPrintable(widok.bledyNapisow.join(u'\n')));
}

void TestKomunikatowOkien::tekstyZapisu_data()
{
    QTest::addColumn<QString>("tekst");
    const QString katalog = QStringLiteral("/home/sklep/markolin/bardzo/dlugi/katalog/programu/");
    const auto zapis = [&](const QString& plik) {
        return WynikZapisu{.sciezka = katalog + plik, .blad = QFileDevice::WriteError, .kod = 39, .opis = {}};
    };
    QTest::newRow("options not written") << TekstNiezapisanychOpcji(zapis(QStringLiteral("Opcje.cfg")));
    QTest::newRow("the register not written at the end")
        << TekstNiezapisanegoRejestru(zapis(QStringLiteral("Rejestr.plu")));
    QTest::newRow("a printout not kept as history") << TekstNiezapisanejHistorii(zapis(QStringLiteral("Store1.plu")));
}

// A failed write's box: the path, the code and its text, and what became of the data, all seen.
void TestKomunikatowOkien::tekstyZapisu()
{
    QFETCH(QString, tekst);
    Odpowiedz dana = Odpowiedz::Anuluj;
    const Widok widok = Pokaz({.tekst = tekst, .ikona = Ikona::Blad, .wlasciciel = {}}, QStringLiteral("OK"), dana);
    QCOMPARE(int(dana), int(Odpowiedz::Ok));
    QVERIFY2(widok.bledyNapisow.isEmpty(), qPrintable(widok.bledyNapisow.join(u'\n')));
}

QTEST_MAIN(TestKomunikatowOkien)
#include "tst_KomunikatyOkien.moc"
