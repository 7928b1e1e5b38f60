// The windows of the tool, under the offscreen platform.
#include "NapisyWidoczne.h"

#include "logika/KodyWyniku.h"
#include "logika/Ustawienia.h"
#include "logika/WidokOkna.h"
#include "okna/fInfo.h"
#include "okna/fLoad.h"
#include "okna/fWynik.h"

#include <QApplication>
#include <QFile>
#include <QGroupBox>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

namespace {

// How many pixels of row `nr` of the configuration table have `kolor`; text blending may move
// a channel by a few steps.
int PikseleWiersza(const QImage& obraz, int nr, QColor kolor)
{
    using namespace TabelaKonfiguracji;
    const auto blisko = [](int a, int b) { return std::abs(a - b) <= 6; };
    int ile = 0;
    for (int y = Gora + nr * Wiersz; y < Gora + (nr + 1) * Wiersz; ++y) {
        for (int x = 0; x < WartoscDo; ++x) {
            const QColor piksel = obraz.pixelColor(x, y);
            ile += blisko(piksel.red(), kolor.red()) && blisko(piksel.green(), kolor.green())
                        && blisko(piksel.blue(), kolor.blue())
                     ? 1
                     : 0;
        }
    }
    return ile;
}

// Runs `sprawdz` on the modal window that the next call opens, then closes that window.
void PrzyOknieModalnym(std::function<void(QWidget*)> sprawdz)
{
    QTimer::singleShot(200, [sprawdz] {
        QWidget* okno = QApplication::activeModalWidget();
        sprawdz(okno);
        if (auto* dialog = qobject_cast<QDialog*>(okno))
            dialog->accept();
    });
}

QString TytulModalnego()
{
    const QWidget* okno = QApplication::activeModalWidget();
    return okno ? okno->windowTitle() : QString();
}

// The main window in the transfer state with the longest texts it is meant to show: hours of
// transfer left at a low speed with "DIA", the largest counters, a file of megabytes.
StanOkna TransmisjaZNajdluzszymiTekstami(bool oczekiwanie)
{
    WidokOkna widok(true);
    widok.pokaz_instrukcje(true);
    widok.widok_transmisji(0);
    (void)widok.pokaz_postep(30000, 99999999, false, 9999, 5000);
    if (oczekiwanie)
        (void)widok.pokaz_postep(30000, 99999999, true, 9999, 6000);
    Diagnostyka d;
    d.licznik_nak = 101;
    d.licznik_nieznanych = 999;
    d.licznik_brak_odpowiedzi = 9999;
    d.licznik_bledow_zapisu = 9999;
    d.bajtowOdpowiedzi = 2;
    d.pierwszyBajt = 0x15;
    d.drugiBajt = 0x0C;
    (void)widok.pokaz_diagnostyke(d);
    StanOkna stan = widok.Stan();
    stan.notaIniZapisany = true;
    stan.notaIr = true;
    return stan;
}

// Keeps what the window did to draw attention, in order.
class SygnalizatorTestowy final : public Sygnalizator {
public:
    explicit SygnalizatorTestowy(QStringList& zapis) : zapis_(zapis) {}
    void MignijRaz(QWidget& okno) override { zapis_ << "mignij " + okno.objectName(); }
    void Zagraj(Dzwiek dzwiek) override { zapis_ << (dzwiek == Dzwiek::Blad ? "dźwięk błędu" : "dźwięk informacji"); }

private:
    QStringList& zapis_;
};

StanOkna Instrukcje(bool ir)
{
    WidokOkna widok;
    widok.pokaz_instrukcje(ir);
    return widok.Stan();
}

} // namespace

Q_DECLARE_METATYPE(StanOkna)

class TestOkien : public QObject {
    Q_OBJECT

private slots:
    void napisyOknaGlownego_data();
    void napisyOknaGlownego();
    void napisyInformacji();
    void oknoWyniku_data();
    void oknoWyniku();
    void odliczanie();
    void tabelaKonfiguracji();
    void escUstawiaPrzerwanie();
    void anulujIZamkniecie();
    void pokazStanu();
    void koniecNatychmiast();
    void koniecPoOknieWyniku();
    void pomoc();
    void koniecZamykaInformacje();
};

void TestOkien::napisyOknaGlownego_data()
{
    QTest::addColumn<StanOkna>("stan");
    QTest::newRow("start") << StanOkna{};
    QTest::newRow("instrukcje z IR") << Instrukcje(true);
    QTest::newRow("instrukcje bez IR") << Instrukcje(false);
    QTest::newRow("transmisja") << TransmisjaZNajdluzszymiTekstami(false);
    QTest::newRow("oczekiwanie") << TransmisjaZNajdluzszymiTekstami(true);
}

// Every state of the main window shows its texts whole: the notes, the time left with the
// speed, the diagnostic line with its counters, the animation, the instructions.
void TestOkien::napisyOknaGlownego()
{
    QFETCH(StanOkna, stan);
    std::atomic<bool> przerwano = false;
    TformLoad okno(przerwano);
    okno.Pokaz(stan);
    okno.show();
    SPRAWDZ_NAPISY(okno);
}

// The description keeps its three lines; the painted names of the settings stay inside the
// frame of the table, right-aligned at the value column.
void TestOkien::napisyInformacji()
{
    TformInfo okno;
    okno.show();
    SPRAWDZ_NAPISY(okno);
    const QRect ramka = okno.findChild<QGroupBox*>("gKonfiguracja")->geometry();
    const QFontMetrics miary(CzcionkaTabeli());
    const ustawienia domyslne;
    for (int nr = 0; nr < ustawienia::Ile; ++nr) {
        const ustawienie& u = domyslne[nr];
        const int lewa = TabelaKonfiguracji::WartoscOd - miary.horizontalAdvance(u.nazwa.trimmed() + QStringLiteral(": "));
        QVERIFY2(lewa > ramka.left() + 2, qPrintable(u.nazwa));
    }
    QVERIFY(ramka.contains(QRect(TabelaKonfiguracji::NazwaOd, TabelaKonfiguracji::Gora,
                                 TabelaKonfiguracji::WartoscDo - TabelaKonfiguracji::NazwaOd,
                                 ustawienia::Ile * TabelaKonfiguracji::Wiersz)));
}

void TestOkien::oknoWyniku_data()
{
    QTest::addColumn<int>("kod");
    QTest::addColumn<QString>("tytul");
    QTest::addColumn<QString>("tekst");
    QTest::newRow("sukces") << 0 << "SUKCES!" << "Transmisja zakończona!";
    QTest::newRow("12") << 12 << "BŁĄD!" << "Przekroczony czas oczekiwania!";
    QTest::newRow("11") << 11 << "BŁĄD!" << "Nieznany lub nieprawidłowy parametr\nw \"linii komend\"!";
    QTest::newRow("2") << 2 << "BŁĄD!" << "Transmisja przerwana!\n(Naciśnięto ESC na komputerze?)";
    QTest::newRow("10") << 10 << "BŁĄD!" << "Nieudana inicjalizacja urządzenia IR (doku 80xx/83xx/85xx lub IR7xx)!";
    QTest::newRow("niepoprawny: 99") << 99 << "BŁĄD!" << "Inny błąd???";
    QTest::newRow("niepoprawny: -1") << -1 << "BŁĄD!" << "Inny błąd???";
}

void TestOkien::oknoWyniku()
{
    QFETCH(int, kod);
    QFETCH(QString, tytul);
    QFETCH(QString, tekst);
    TformWynik okno(kod, 0);
    QCOMPARE(okno.windowTitle(), tytul);
    QCOMPARE(okno.findChild<QLabel*>("lKomunikat")->text(), tekst);
    QCOMPARE(okno.findChild<QPushButton*>("bOk")->text(), QStringLiteral("OK"));
    okno.show();
    SPRAWDZ_NAPISY(okno);
}

// -e3: OK (3), OK (2), OK (1), one second each, then the window closes as if "OK" were pressed.
void TestOkien::odliczanie()
{
    TformWynik okno(12, 3);
    auto* bOk = okno.findChild<QPushButton*>("bOk");
    QSignalSpy zamknieto(&okno, &QDialog::accepted);
    okno.show();
    QCOMPARE(bOk->text(), QStringLiteral("OK (3)"));
    QTRY_COMPARE_WITH_TIMEOUT(bOk->text(), QStringLiteral("OK (2)"), 1300);
    QCOMPARE(zamknieto.count(), 0);
    QTRY_COMPARE_WITH_TIMEOUT(bOk->text(), QStringLiteral("OK (1)"), 1300);
    QCOMPARE(zamknieto.count(), 0);
    QTRY_COMPARE_WITH_TIMEOUT(zamknieto.count(), 1, 1300);
    QVERIFY(!okno.isVisible());
}

// Each row is painted in the colour of its value's source.
void TestOkien::tabelaKonfiguracji()
{
    QTemporaryDir katalog;
    QFile ini(katalog.filePath("load.ini"));
    QVERIFY(ini.open(QIODevice::WriteOnly));
    ini.write("port COM ~ 3\r\nszybko\x9c\xe6 = 9600\r\n");
    ini.close();
    ustawienia u;
    u.czytaj_ini(ini.fileName());
    QCOMPARE(u.parametry_wywolania({"-iNIE", "-u" + QString(300, u'x')}), Wywolanie::Zwykle);

    TformInfo okno;
    okno.UstawUstawienia(u);
    const QImage obraz = okno.grab().toImage();
    const QColor czerwony(255, 0, 0), szary(128, 128, 128), zielony(0, 192, 0), czarny(0, 0, 0);
    const QList<QColor> kolory = {czerwony, szary, zielony, czarny, zielony, czarny, czarny};
    // The row's own colour leads by far; the edges of black letters blend into greys, so only
    // red and green must be absent from the other rows.
    for (int nr = 0; nr < ustawienia::Ile; ++nr) {
        const int wlasny = PikseleWiersza(obraz, nr, kolory[nr]);
        for (const QColor& kolor : {czerwony, szary, zielony, czarny}) {
            if (kolor == kolory[nr])
                continue;
            const int obcy = PikseleWiersza(obraz, nr, kolor);
            const bool barwny = kolor == czerwony || kolor == zielony;
            QVERIFY2(wlasny > 20 && wlasny > 2 * obcy && (!barwny || obcy == 0),
                     qPrintable(QStringLiteral("wiersz %1: %2 %3, %4 %5")
                                    .arg(nr).arg(kolory[nr].name()).arg(wlasny).arg(kolor.name()).arg(obcy)));
        }
    }
}

void TestOkien::escUstawiaPrzerwanie()
{
    std::atomic<bool> przerwano = false;
    TformLoad okno(przerwano);
    okno.show();
    QTest::keyClick(&okno, Qt::Key_A);
    QVERIFY(!przerwano);
    QTest::keyClick(okno.findChild<QPushButton*>("bAnuluj"), Qt::Key_Escape);
    QVERIFY(przerwano);
}

// "Anuluj" and the close box end the run at once; neither touches the abort flag, so nothing is sent.
void TestOkien::anulujIZamkniecie()
{
    std::atomic<bool> przerwano = false;
    TformLoad okno(przerwano);
    QSignalSpy anulowano(&okno, &TformLoad::anulowano);
    QSignalSpy koniec(&okno, &TformLoad::koniec);
    okno.show();
    QTest::mouseClick(okno.findChild<QPushButton*>("bAnuluj"), Qt::LeftButton);
    QCOMPARE(anulowano.count(), 1);
    okno.close();
    QCOMPARE(anulowano.count(), 2);
    QCOMPARE(koniec.count(), 0);
    QVERIFY(!przerwano);
}

void TestOkien::pokazStanu()
{
    std::atomic<bool> przerwano = false;
    TformLoad okno(przerwano);
    okno.show();
    QVERIFY(!okno.findChild<QLabel*>("lNotaIni")->isEnabled());
    QVERIFY(!okno.findChild<QLabel*>("lNotaIr")->isEnabled());
    QCOMPARE(okno.findChild<QLabel*>("lTekst")->text(), QStringLiteral("\nTrwa uruchamianie..."));
    QVERIFY(!okno.findChild<QLabel*>("lStatus")->isVisible());

    StanOkna stan;
    stan.notaIniZapisany = true;
    stan.przycisk = QStringLiteral("Przerwij");
    stan.statusWidoczny = true;
    stan.status = QStringLiteral("Trwa transmisja...");
    stan.tytul = QStringLiteral("(45%) ZAZUDE - IR");
    okno.Pokaz(stan);
    QVERIFY(okno.findChild<QLabel*>("lNotaIni")->isEnabled());
    QVERIFY(!okno.findChild<QLabel*>("lNotaIr")->isEnabled());
    QCOMPARE(okno.findChild<QPushButton*>("bAnuluj")->text(), QStringLiteral("Przerwij"));
    QVERIFY(okno.findChild<QLabel*>("lStatus")->isVisible());
    QCOMPARE(okno.findChild<QLabel*>("lStatus")->text(), QStringLiteral("Trwa transmisja..."));
    QCOMPARE(okno.windowTitle(), QStringLiteral("(45%) ZAZUDE - IR"));
}

// -e0: no result window at all, and the code goes out as it is.
void TestOkien::koniecNatychmiast()
{
    std::atomic<bool> przerwano = false;
    TformLoad okno(przerwano);
    QStringList sygnaly;
    okno.UstawSygnalizator(std::make_unique<SygnalizatorTestowy>(sygnaly));
    QSignalSpy koniec(&okno, &TformLoad::koniec);
    okno.show();
    okno.Zakoncz(12, SposobKonca::Natychmiast, 0);
    QVERIFY(sygnaly.isEmpty());
    QCOMPARE(koniec.count(), 1);
    QCOMPARE(koniec.at(0).at(0).toInt(), 12);
    QVERIFY(!QApplication::activeModalWidget());
}

void TestOkien::koniecPoOknieWyniku()
{
    std::atomic<bool> przerwano = false;
    TformLoad okno(przerwano);
    QStringList sygnaly;
    okno.UstawSygnalizator(std::make_unique<SygnalizatorTestowy>(sygnaly));
    QSignalSpy koniec(&okno, &TformLoad::koniec);
    okno.show();
    QString tytul;
    QString tekst;
    PrzyOknieModalnym([&](QWidget* wynik) {
        QVERIFY(wynik);
        tytul = wynik->windowTitle();
        tekst = wynik->findChild<QLabel*>("lKomunikat")->text();
        QCOMPARE(koniec.count(), 0);
    });
    okno.Zakoncz(4, SposobKonca::Klawisz, 0);
    QCOMPARE(tytul, QStringLiteral("BŁĄD!"));
    QCOMPARE(tekst, QStringLiteral("Kolektor zakończył transmisję!\n(Naciśnięto ESC na kolektorze?)"));
    QCOMPARE(sygnaly, QStringList({"mignij Load", "dźwięk błędu"}));
    QCOMPARE(koniec.count(), 1);
    QCOMPARE(koniec.at(0).at(0).toInt(), 4);
    QVERIFY(!okno.findChild<QLabel*>("lStatus")->isVisible());
}

void TestOkien::pomoc()
{
    std::atomic<bool> przerwano = false;
    TformLoad okno(przerwano);
    QSignalSpy koniec(&okno, &TformLoad::koniec);
    okno.show();
    QString tytul;
    QString tekst;
    QStringList bledyNapisow;
    bool zawinieta = true;
    PrzyOknieModalnym([&](QWidget* okienko) {
        auto* pomoc = qobject_cast<QMessageBox*>(okienko);
        QVERIFY(pomoc);
        tytul = pomoc->windowTitle();
        tekst = pomoc->text();
        bledyNapisow = UcieteNapisy(*pomoc);
        // The help is a table laid out with tabs: no line of it is wrapped.
        const auto* etykieta = pomoc->findChild<QLabel*>("qt_msgbox_label");
        zawinieta = etykieta->heightForWidth(etykieta->width()) > etykieta->heightForWidth(1 << 20);
    });
    okno.PokazPomoc(SposobKonca::Klawisz);
    QCOMPARE(tytul, QStringLiteral("Pomoc"));
    QVERIFY(tekst.startsWith(QStringLiteral("ZAZUDE.EXE [-p<port>] [-b<szybkość>] [-i<tryb>] [-e<czas>] [plik]\n\n")));
    QVERIFY(tekst.endsWith(QStringLiteral("ZAZUDE.EXE -p1 -b115200 -iAUTO -eKLAWISZ a\n")));
    QVERIFY2(bledyNapisow.isEmpty(), qPrintable(bledyNapisow.join(u'\n')));
    QVERIFY(!zawinieta);
    QCOMPARE(koniec.count(), 1);
    QCOMPARE(koniec.at(0).at(0).toInt(), 0);
}

// The end of the run closes the information window before the result window shows.
void TestOkien::koniecZamykaInformacje()
{
    std::atomic<bool> przerwano = false;
    TformLoad okno(przerwano);
    QStringList sygnaly;
    okno.UstawSygnalizator(std::make_unique<SygnalizatorTestowy>(sygnaly));
    QSignalSpy koniec(&okno, &TformLoad::koniec);
    okno.show();
    QString otwarte;
    QString potem;
    QTimer::singleShot(200, &okno, [&] {
        otwarte = TytulModalnego();
        QTimer::singleShot(300, &okno, [&] { potem = TytulModalnego(); });
        okno.Zakoncz(0, SposobKonca::Odliczanie, 1);
    });
    QTest::mouseClick(okno.findChild<QPushButton*>("bInformacje"), Qt::LeftButton);
    QCOMPARE(otwarte, QStringLiteral("Informacje"));
    QCOMPARE(potem, QStringLiteral("SUKCES!"));
    QCOMPARE(sygnaly, QStringList({"mignij Load", "dźwięk informacji"}));
    QCOMPARE(koniec.count(), 1);
    QVERIFY(!QApplication::activeModalWidget());
}

QTEST_MAIN(TestOkien)
#include "tst_Okna.moc"
