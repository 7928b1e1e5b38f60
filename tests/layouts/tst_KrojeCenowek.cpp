// The layout manager TformKrojeCenowek: the lists after the factory layouts, buttons that wait
// for a chosen layout, "Zapisz" with check marks and the default layout, export and import of
// .kri files, "Domyślne" through the list question, editing, and the question before leaving
// without saving.
#include "BajtyKroju.h"
#include "OknaKrojow.h"

#include "layouts/PlikiKrojow.h"
#include "layouts/okna/fKrojeCen.h"
#include "layouts/okna/kCenowka.h"

#include <QComboBox>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QScrollBar>
#include <QSpinBox>

using namespace OknaKrojow;
using enum TRodzajElementu;

namespace {

const QString Pytanie =
    QStringLiteral("Zmieniono ustawienia kroi cenówek. Czy na pewno chcesz wyjść \"bez zapisu\"?");
const QStringList PieciuPrzyciskow = {"bEdytuj", "bDomyslne", "bImportuj", "eExportuj", "bZapisz"};

struct WynikOkna {
    bool zapisano = false;
    bool wykonano = false;
    bool zostawiono = false;
};

WynikOkna Otworz(TformKrojeCenowek& okno, const std::function<void(QDialog&)>& dzialaj)
{
    const OknoModalne przy(dzialaj);
    WynikOkna wynik;
    wynik.zapisano = okno.OtworzKroje();
    wynik.wykonano = przy.Wykonano();
    wynik.zostawiono = przy.Zostawiono();
    return wynik;
}

QListWidget* Lista(QDialog& o)
{
    return Znajdz<QListWidget>(o, "clbKroje");
}

// Clicks layout n in the list, as the operator chooses it.
void Wybierz(QDialog& o, int n)
{
    QListWidget* lista = Lista(o);
    lista->scrollToItem(lista->item(n - 1));
    QTest::mouseClick(lista->viewport(), Qt::LeftButton, {}, lista->visualItemRect(lista->item(n - 1)).center());
}

QStringList Pozycje(QDialog& o, const QString& nazwa)
{
    QStringList pozycje;
    if (auto* lista = o.findChild<QListWidget*>(nazwa))
        for (int i = 0; i < lista->count(); ++i)
            pozycje << lista->item(i)->text();
    if (auto* lista = o.findChild<QComboBox*>(nazwa))
        for (int i = 0; i < lista->count(); ++i)
            pozycje << lista->itemText(i);
    return pozycje;
}

QList<bool> WlaczonePrzyciski(QDialog& o)
{
    QList<bool> wlaczone;
    for (const QString& nazwa : PieciuPrzyciskow)
        wlaczone << Znajdz(o, nazwa)->isEnabled();
    return wlaczone;
}

} // namespace

class TestKrojowCenowek : public QObject {
    Q_OBJECT
private slots:
    void poKrojachDomyslnych();
    void zapisz();
    void zapisNieudany();
    void exportImport();
    void importUszkodzonego();
    void domyslne_data();
    void domyslne();
    void edycjaNieaktywnego();
    void pytanieBezZapisu_data();
    void pytanieBezZapisu();
    void napisyWidoczne();
};

// 30 layouts, the first six checked; the default list shows six names and 24 "-", nothing
// chosen; the five buttons wait for a click on a layout; leaving unchanged asks nothing.
void TestKrojowCenowek::poKrojachDomyslnych()
{
    ProgramZKrojami t;
    TformKrojeCenowek okno(t.srodowisko(), t.program->BazaKrojow, t.program->Opcje);
    QStringList nazwy;
    QStringList domyslne;
    QList<bool> zaznaczone;
    int wybranyDomyslny = 99;
    QList<bool> przedKliknieciem;
    QList<bool> poKliknieciu;
    const WynikOkna wynik = Otworz(okno, [&](QDialog& o) {
        nazwy = Pozycje(o, "clbKroje");
        for (int i = 0; i < Lista(o)->count(); ++i)
            zaznaczone << (Lista(o)->item(i)->checkState() == Qt::Checked);
        domyslne = Pozycje(o, "cbDomyslnyKroj");
        wybranyDomyslny = Znajdz<QComboBox>(o, "cbDomyslnyKroj")->currentIndex();
        przedKliknieciem = WlaczonePrzyciski(o);
        Wybierz(o, 4);
        poKliknieciu = WlaczonePrzyciski(o);
        Kliknij(o, "bZamknij");
    });
    QVERIFY(wynik.wykonano && !wynik.zostawiono);
    QVERIFY(!wynik.zapisano);
    QStringList oczekiwane = {"Domyślna 800x400",  "Domyślna 600x400", "Lista duża",
                              "Domyślna 1000x700", "Książka kasjera",  "Warzywa B5"};
    QStringList oczekiwaneDomyslne = oczekiwane;
    for (int n = 7; n <= 30; ++n) {
        oczekiwane << QStringLiteral("Cenówka: %1").arg(n);
        oczekiwaneDomyslne << QStringLiteral("-");
    }
    QCOMPARE(nazwy, oczekiwane);
    QCOMPARE(domyslne, oczekiwaneDomyslne);
    QCOMPARE(zaznaczone.count(true), 6);
    QCOMPARE(zaznaczone.mid(0, 6), QList<bool>(6, true));
    QCOMPARE(wybranyDomyslny, -1);
    QCOMPARE(przedKliknieciem, QList<bool>(5, false));
    QCOMPARE(poKliknieciu, QList<bool>(5, true));
    QVERIFY(t.komunikaty.pokazane.isEmpty());
}

// Check marks and the default layout reach the store and Schematy.cfg only with "Zapisz".
void TestKrojowCenowek::zapisz()
{
    ProgramZKrojami t;
    TformKrojeCenowek okno(t.srodowisko(), t.program->BazaKrojow, t.program->Opcje);
    const WynikOkna wynik = Otworz(okno, [&](QDialog& o) {
        Lista(o)->item(2)->setCheckState(Qt::Unchecked);
        Lista(o)->item(9)->setCheckState(Qt::Checked);
        Znajdz<QComboBox>(o, "cbDomyslnyKroj")->setCurrentIndex(1);
        Wybierz(o, 1);
        Kliknij(o, "bZapisz");
    });
    QVERIFY(wynik.wykonano && !wynik.zostawiono);
    QVERIFY(wynik.zapisano);
    const TBazaKrojow& baza = t.program->BazaKrojow;
    QVERIFY(!baza.Aktywny(3));
    QVERIFY(baza.Aktywny(10));
    QCOMPARE(baza.krojDomyslny, 2);
    const QByteArray plik = t.Czytaj(QStringLiteral("Schematy.cfg"));
    QCOMPARE(plik.size(), BajtyKroju::RozmiarBazy);
    QCOMPARE(plik.at(BajtyKroju::Slot(3)), '\0');
    QCOMPARE(plik.at(BajtyKroju::Slot(10)), '\1');
    QCOMPARE(Int32W(plik, BajtyKroju::OffsetKrojDomyslny), 2);
    QVERIFY(t.Dziennik().contains(QStringLiteral("Stop-ZapiszKroje")));
}

// A store that cannot be written is reported; the window stays open with everything as set.
void TestKrojowCenowek::zapisNieudany()
{
    ProgramZKrojami t;
    QVERIFY(QDir(t.katalog.path()).mkdir(QStringLiteral("Schematy.cfg")));
    TformKrojeCenowek okno(t.srodowisko(), t.program->BazaKrojow, t.program->Opcje);
    bool otwarte = false;
    bool nadalOdznaczony = false;
    const WynikOkna wynik = Otworz(okno, [&](QDialog& o) {
        Lista(o)->item(0)->setCheckState(Qt::Unchecked);
        Wybierz(o, 2);
        Kliknij(o, "bZapisz");
        otwarte = o.isVisible();
        nadalOdznaczony = Lista(o)->item(0)->checkState() == Qt::Unchecked;
        t.komunikaty.odpowiedzi.enqueue(Odpowiedz::Tak);
        Kliknij(o, "bZamknij");
    });
    QVERIFY(wynik.wykonano && !wynik.zostawiono);
    QVERIFY(!wynik.zapisano);
    QVERIFY(otwarte);
    QVERIFY(nadalOdznaczony);
    QCOMPARE(t.komunikaty.Teksty().first(),
             QStringLiteral("Nie można zapisać krojów cenówek do pliku \"%1\".").arg(t.Sciezka("Schematy.cfg")));
    QCOMPARE(t.komunikaty.pokazane.first().ikona, Ikona::Blad);
}

// Layout 2 exported and imported into slot 10: the file is the layout's 13536 bytes, slot 10
// becomes the same layout, its name shows in both lists, and the picker's bitmap follows it.
void TestKrojowCenowek::exportImport()
{
    ProgramZKrojami t;
    t.program->BazaKrojow.Kroj(2).nazwaKroju = QStringLiteral("Półka 1/2: \"mała\"");
    const QString plik = t.Sciezka(QStringLiteral("eksport.kri"));
    t.komunikaty.pliki << t.Sciezka(QStringLiteral("eksport")) << plik;
    TformKrojeCenowek okno(t.srodowisko(), t.program->BazaKrojow, t.program->Opcje);
    QStringList poImporcie;
    QString domyslnyPoImporcie;
    const WynikOkna wynik = Otworz(okno, [&](QDialog& o) {
        Wybierz(o, 2);
        Kliknij(o, "eExportuj");
        Wybierz(o, 10);
        Kliknij(o, "bImportuj");
        poImporcie = Pozycje(o, "clbKroje");
        domyslnyPoImporcie = Pozycje(o, "cbDomyslnyKroj").at(9);
        t.komunikaty.odpowiedzi.enqueue(Odpowiedz::Tak);
        Kliknij(o, "bZamknij");
    });
    QVERIFY(wynik.wykonano && !wynik.zostawiono);
    const QByteArray bajty = t.Czytaj(QStringLiteral("eksport.kri"));
    QCOMPARE(bajty.size(), BajtyKroju::RozmiarKroju);
    QCOMPARE(bajty, t.program->BazaKrojow.Kroj(2).Bajty());
    QCOMPARE(t.program->BazaKrojow.Kroj(10).Bajty(), bajty);
    QCOMPARE(poImporcie.at(9), QStringLiteral("Półka 1/2: \"mała\""));
    QCOMPARE(domyslnyPoImporcie, QStringLiteral("Półka 1/2: \"mała\""));
    // The proposed name cannot leave the program's folder; the filter offers .kri files.
    const WyborPliku& eksport = t.komunikaty.wybory.at(0);
    QCOMPARE(eksport.nazwa, t.katalog.path() + QStringLiteral("/Półka 1_2_ _mała_.kri"));
    QCOMPARE(eksport.katalog, t.katalog.path());
    QCOMPARE(eksport.filtr, QStringLiteral("Kroje cenówek (*.kri)"));
    QCOMPARE(t.komunikaty.wybory.at(1).katalog, t.katalog.path());
    QCOMPARE(QImage(t.Sciezka(QStringLiteral("Podgl_10.bmp"))).size(), QSize(300, 200));
    const QStringList dziennik = t.Dziennik();
    QCOMPARE(dziennik.count(QStringLiteral("ExportSchematow")), 2);
    QCOMPARE(dziennik.count(QStringLiteral("ImportSchematow")), 2);
    QCOMPARE(t.komunikaty.Teksty(), QStringList{Pytanie});
}

// A file shorter than a layout is refused with the import message; the slot keeps its layout and
// the store counts as changed.
void TestKrojowCenowek::importUszkodzonego()
{
    ProgramZKrojami t;
    t.Zapisz(QStringLiteral("krotki.kri"), QByteArray(13535, 'x'));
    t.komunikaty.pliki << t.Sciezka(QStringLiteral("krotki.kri"));
    const QByteArray przed = t.program->BazaKrojow.Kroj(4).Bajty();
    TformKrojeCenowek okno(t.srodowisko(), t.program->BazaKrojow, t.program->Opcje);
    const WynikOkna wynik = Otworz(okno, [&](QDialog& o) {
        Wybierz(o, 4);
        Kliknij(o, "bImportuj");
        t.komunikaty.odpowiedzi.enqueue(Odpowiedz::Tak);
        Kliknij(o, "bZamknij");
    });
    QVERIFY(wynik.wykonano && !wynik.zostawiono);
    QCOMPARE(t.program->BazaKrojow.Kroj(4).Bajty(), przed);
    QCOMPARE(t.komunikaty.Teksty(), (QStringList{TekstBleduImportu, Pytanie}));
}

void TestKrojowCenowek::domyslne_data()
{
    QTest::addColumn<int>("wybor");        // position in the list question; -1: none
    QTest::addColumn<bool>("ok");          // the question's OK, else its "Anuluj"
    QTest::addColumn<bool>("projektant");  // the designer opened
    QTest::addColumn<QString>("nazwa");    // slot 9 afterwards
    QTest::newRow("Lista duża, projektant anulowany") << 2 << true << true << "Lista duża";
    QTest::newRow("OK bez wyboru: slot bez zmian, projektant") << -1 << true << true << "Cenówka: 9";
    QTest::newRow("pytanie anulowane: nic") << 1 << false << false << "Cenówka: 9";
}

// "Domyślne" asks through the list question with its own texts; a chosen built-in goes into
// the store at once and stays even when the designer is cancelled.
void TestKrojowCenowek::domyslne()
{
    QFETCH(int, wybor);
    QFETCH(bool, ok);
    QFETCH(bool, projektant);
    QFETCH(QString, nazwa);
    ProgramZKrojami t;
    TformKrojeCenowek okno(t.srodowisko(), t.program->BazaKrojow, t.program->Opcje);
    TformKonfCenowka oknoProjektanta(t.srodowisko(), t.program->Opcje);
    okno.UstawProjektanta(oknoProjektanta);
    QString tytulPytania;
    QStringList wbudowane;
    bool otwartoProjektanta = false;
    QString naLiscie;
    QString naDomyslnej;
    const WynikOkna wynik = Otworz(okno, [&](QDialog& o) {
        Wybierz(o, 9);
        const OknoModalne lista([&](QDialog& d) {
            tytulPytania = d.windowTitle();
            auto* pozycje = Znajdz<QComboBox>(d, "cbLista");
            for (int i = 0; i < pozycje->count(); ++i)
                wbudowane << pozycje->itemText(i);
            pozycje->setCurrentIndex(wybor);
            // The designer opens after the question, and is cancelled. The helper's timers keep it
            // waiting after this scope.
            if (ok) {
                const OknoModalne przyProjektancie([&](QDialog& p) {
                    otwartoProjektanta = &p == &oknoProjektanta;
                    Kliknij(p, "bAnuluj");
                });
            }
            Kliknij(d, ok ? "bOk" : "bAnuluj");
        });
        Kliknij(o, "bDomyslne");
        naLiscie = Pozycje(o, "clbKroje").at(8);
        naDomyslnej = Pozycje(o, "cbDomyslnyKroj").at(8);
        t.komunikaty.odpowiedzi.enqueue(Odpowiedz::Tak);
        Kliknij(o, "bZamknij");
    });
    QVERIFY(wynik.wykonano && !wynik.zostawiono);
    QCOMPARE(tytulPytania, QStringLiteral("tytul"));
    QCOMPARE(wbudowane, (QStringList{"Domyślna 800x400", "Domyślna 600x400", "Lista duża", "Domyślna 1000x700",
                                     "Książka kasjera", "Warzywa B5"}));
    QCOMPARE(otwartoProjektanta, projektant);
    QCOMPARE(t.program->BazaKrojow.Nazwa(9), nazwa);
    QCOMPARE(naLiscie, nazwa);
    QCOMPARE(naDomyslnej, projektant ? nazwa : QStringLiteral("-"));
    if (wybor == 2) {
        QCOMPARE(t.program->BazaKrojow.Kroj(9).szerEtykiety, 2000);
        QCOMPARE(QImage(t.Sciezka(QStringLiteral("Podgl_9.bmp"))).size(), QSize(1000, 200));
    }
    // Leaving asks only after something changed.
    QCOMPARE(t.komunikaty.Teksty(), projektant ? QStringList{Pytanie} : QStringList());
}

// Editing a layout not in use puts its name in the default list in place of "-"; the edit is in
// the store at once.
void TestKrojowCenowek::edycjaNieaktywnego()
{
    ProgramZKrojami t;
    TformKrojeCenowek okno(t.srodowisko(), t.program->BazaKrojow, t.program->Opcje);
    QString naDomyslnej;
    const WynikOkna wynik = Otworz(okno, [&](QDialog& o) {
        Wybierz(o, 12);
        const OknoModalne przyProjektancie([](QDialog& p) {
            auto* nazwa = Znajdz<QLineEdit>(p, "eNazwaCenowki");
            nazwa->selectAll();
            Pisz(nazwa, QStringLiteral("Półka chłodnicza"));
            Znajdz<QComboBox>(p, "cbLiczWx")->setCurrentIndex(0);
            Znajdz<QComboBox>(p, "cbLiczWy")->setCurrentIndex(0);
            auto* szer = Znajdz<QSpinBox>(p, "seSzerEtyk");
            auto* wys = Znajdz<QSpinBox>(p, "seWysEtyk");
            szer->setValue(500);
            wys->setValue(300);
            Kliknij(p, "bOk");
        });
        Kliknij(o, "bEdytuj");
        naDomyslnej = Pozycje(o, "cbDomyslnyKroj").at(11);
        t.komunikaty.odpowiedzi.enqueue(Odpowiedz::Tak);
        Kliknij(o, "bZamknij");
    });
    QVERIFY(wynik.wykonano && !wynik.zostawiono);
    QCOMPARE(naDomyslnej, QStringLiteral("Półka chłodnicza"));
    QCOMPARE(t.program->BazaKrojow.Nazwa(12), QStringLiteral("Półka chłodnicza"));
    QVERIFY(!t.program->BazaKrojow.Aktywny(12));
    QCOMPARE(QImage(t.Sciezka(QStringLiteral("Podgl_12.bmp"))).size(), QSize(250, 150));
}

void TestKrojowCenowek::pytanieBezZapisu_data()
{
    QTest::addColumn<QString>("zmiana"); // "znacznik", "domyslny", "nic"
    QTest::addColumn<QString>("wyjscie"); // "Anuluj", "Esc", "zamknij"
    QTest::addColumn<bool>("pyta");
    QTest::newRow("znacznik, Anuluj") << "znacznik" << "Anuluj" << true;
    QTest::newRow("znacznik, Esc") << "znacznik" << "Esc" << true;
    QTest::newRow("znacznik, zamknięcie") << "znacznik" << "zamknij" << true;
    QTest::newRow("bez zmian") << "nic" << "Anuluj" << false;
}

// After a change leaving asks (No preselected); "Nie" keeps the window, "Tak" leaves it, and the
// check marks never reach the store.
void TestKrojowCenowek::pytanieBezZapisu()
{
    QFETCH(QString, zmiana);
    QFETCH(QString, wyjscie);
    QFETCH(bool, pyta);
    ProgramZKrojami t;
    TformKrojeCenowek okno(t.srodowisko(), t.program->BazaKrojow, t.program->Opcje);
    bool poNie = false;
    const auto wyjdz = [&](QDialog& o) {
        if (wyjscie == QLatin1String("Esc"))
            QTest::keyClick(Lista(o), Qt::Key_Escape);
        else if (wyjscie == QLatin1String("zamknij"))
            o.close();
        else
            Kliknij(o, "bZamknij");
    };
    const WynikOkna wynik = Otworz(okno, [&](QDialog& o) {
        if (zmiana == QLatin1String("znacznik"))
            Lista(o)->item(0)->setCheckState(Qt::Unchecked);
        if (pyta) {
            t.komunikaty.odpowiedzi.enqueue(Odpowiedz::Nie);
            wyjdz(o);
            poNie = o.isVisible();
            t.komunikaty.odpowiedzi.enqueue(Odpowiedz::Tak);
        }
        wyjdz(o);
    });
    QVERIFY(wynik.wykonano && !wynik.zostawiono);
    QVERIFY(!wynik.zapisano);
    QVERIFY(t.program->BazaKrojow.Aktywny(1));
    QCOMPARE(poNie, pyta);
    QCOMPARE(t.komunikaty.Teksty(), pyta ? (QStringList{Pytanie, Pytanie}) : QStringList());
    if (pyta) {
        const Komunikat& k = t.komunikaty.pokazane.first();
        QCOMPARE(k.ikona, Ikona::Pytanie);
        QCOMPARE(k.przyciski, Przyciski::TakNie);
        QCOMPARE(k.domyslna, Odpowiedz::Nie);
        QCOMPARE(k.tytul, TytulProgramu);
        QCOMPARE(k.wlasciciel.data(), &okno);
    }
}

// Names of 20 wide letters in both lists: captions, buttons and box titles whole.
void TestKrojowCenowek::napisyWidoczne()
{
    ProgramZKrojami t;
    for (int n = 1; n <= TBazaKrojow::LiczbaKrojow; ++n)
        t.program->BazaKrojow.Kroj(n).nazwaKroju = QString(20, u'W');
    t.program->BazaKrojow.krojDomyslny = 1;
    TformKrojeCenowek okno(t.srodowisko(), t.program->BazaKrojow, t.program->Opcje);
    QStringList bledy;
    QSize rozmiar;
    const WynikOkna wynik = Otworz(okno, [&](QDialog& o) {
        Wybierz(o, 3);
        bledy = UcieteNapisy(o);
        // The names in the lists, which the guard does not measure, show whole too.
        if (Lista(o)->horizontalScrollBar()->maximum() > 0)
            bledy << QStringLiteral("clbKroje: nazwa szersza niż lista");
        auto* domyslny = Znajdz<QComboBox>(o, "cbDomyslnyKroj");
        if (domyslny->sizeHint().width() > domyslny->width())
            bledy << QStringLiteral("cbDomyslnyKroj: nazwa szersza niż lista");
        rozmiar = o.size();
        Zrzut(o, QStringLiteral("kroje-cenowek"));
        Kliknij(o, "bZamknij");
    });
    QVERIFY(wynik.wykonano && !wynik.zostawiono);
    QVERIFY2(bledy.isEmpty(), qPrintable(bledy.join(u'\n')));
    // The design size, 345 x 441, in the test font's dialog units (7 x 14 against 6 x 13).
    QCOMPARE(rozmiar, QSize(403, 475));
}

QTEST_MAIN(TestKrojowCenowek)
#include "tst_KrojeCenowek.moc"
