// The windows of the tool, under the offscreen platform.
#include "logika/KodyWyniku.h"
#include "logika/Ustawienia.h"
#include "okna/fInfo.h"
#include "okna/fLoad.h"
#include "okna/fWynik.h"

#include <QApplication>
#include <QFile>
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

} // namespace

class TestOkien : public QObject {
    Q_OBJECT

private slots:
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

void TestOkien::oknoWyniku_data()
{
    QTest::addColumn<int>("kod");
    QTest::addColumn<QString>("tytul");
    QTest::addColumn<QString>("tekst");
    QTest::newRow("sukces") << 0 << "SUKCES!" << "Transmisja zakończona!";
    QTest::newRow("12") << 12 << "BŁĄD!" << "Przekroczony czas oczekiwania!";
    QTest::newRow("11") << 11 << "BŁĄD!" << "Nieznany lub nieprawidłowy parametr\nw \"linii komend\"!";
    QTest::newRow("2") << 2 << "BŁĄD!" << "Transmisja przerwana!\n(Naciśnięto ESC na komputerze?)";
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
    QSignalSpy koniec(&okno, &TformLoad::koniec);
    okno.show();
    okno.Zakoncz(12, SposobKonca::Natychmiast, 0);
    QCOMPARE(koniec.count(), 1);
    QCOMPARE(koniec.at(0).at(0).toInt(), 12);
    QVERIFY(!QApplication::activeModalWidget());
}

void TestOkien::koniecPoOknieWyniku()
{
    std::atomic<bool> przerwano = false;
    TformLoad okno(przerwano);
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
    PrzyOknieModalnym([&](QWidget* okienko) {
        auto* pomoc = qobject_cast<QMessageBox*>(okienko);
        QVERIFY(pomoc);
        tytul = pomoc->windowTitle();
        tekst = pomoc->text();
    });
    okno.PokazPomoc(SposobKonca::Klawisz);
    QCOMPARE(tytul, QStringLiteral("Pomoc"));
    QVERIFY(tekst.startsWith(QStringLiteral("ZAZUDE.EXE [-p<port>] [-b<szybkość>] [-i<tryb>] [-e<czas>] [plik]\n\n")));
    QVERIFY(tekst.endsWith(QStringLiteral("ZAZUDE.EXE -p1 -b115200 -iAUTO -eKLAWISZ a\n")));
    QCOMPARE(koniec.count(), 1);
    QCOMPARE(koniec.at(0).at(0).toInt(), 0);
}

// The end of the run closes the information window before the result window shows.
void TestOkien::koniecZamykaInformacje()
{
    std::atomic<bool> przerwano = false;
    TformLoad okno(przerwano);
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
    QCOMPARE(koniec.count(), 1);
    QVERIFY(!QApplication::activeModalWidget());
}

QTEST_MAIN(TestOkien)
#include "tst_Okna.moc"
