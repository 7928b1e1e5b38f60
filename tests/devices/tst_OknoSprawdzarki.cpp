// The transmission window: the steps as the operator reads them, a failure keeping the window
// open, a success closing it, and the reset of one chosen checker.
#include "NapisyWidoczne.h"
#include "SprawdzarkiTestowe.h"

#include "devices/okna/sprawdz.h"

#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QTest>
#include <QTimer>

namespace {

// Runs `sprawdz` once a modal window is open (the next call opens it); `sprawdz` closes it.
void OknoModalne(const std::function<void(QWidget*)>& sprawdz)
{
    // The timer is armed before the blocking call that opens the window, because that call runs
    // the window's own event loop and does not return until the window closes. Only that inner
    // loop keeps the timer firing, every 50 ms.
    auto* zegar = new QTimer;
    zegar->setInterval(50);
    // The lambda holds a copy of sprawdz. It stops the timer and schedules its deletion before
    // calling sprawdz, so the check runs once only. deleteLater waits for control to return to an
    // event loop, so the timer is not destroyed while this lambda is still running on it.
    QObject::connect(zegar, &QTimer::timeout, [zegar, sprawdz] {
        // While no modal widget is active, a tick does nothing and polling goes on.
        if (QWidget* okno = QApplication::activeModalWidget()) {
            zegar->stop();
            zegar->deleteLater();
            sprawdz(okno);
        }
    });
    zegar->start();
}

} // namespace

class TestOknaSprawdzarki : public QObject {
    Q_OBJECT
private slots:
    void bladZostawiaOknoOtwarte();
    void narzedzieZawiodloBezRaportu();
    void sukcesZamykaOkno();
    void wyrownanieWybranejSprawdzarki();
};

// Checker 1's transmission tool reports code 7. The window then waits for the operator instead of
// closing.
void TestOknaSprawdzarki::bladZostawiaOknoOtwarte()
{
    Stanowisko s;
    // Clearing ends with 0, and zsTowar reports 7 with its message. The expected transmission step
    // carries that message after "#2#".
    s.Narzedzie(QStringLiteral("KSTowar"), 0, QStringLiteral("Skasowano"));
    s.Narzedzie(QStringLiteral("zsTowar"), 7, QStringLiteral("Sprawdzarka nie odpowiada na porcie COM2"));
    s.t.program->BazaPLU.Dodaj(Produkt(QStringLiteral("A"), 1.5, 1, 11));
    TformSprawdzarka okno(s.t.srodowisko(), s.t.program->BazaPLU, s.t.program->BazaRejestru);
    QStringList kroki;
    QString opisPoKliknieciu;
    QStringList bledyNapisow;
    bool zamknijDostepny = false;
    // Everything is read from the window inside the callback, because the transmission call below
    // does not return until the window closes. Results go into locals captured by reference and
    // are compared only after the call returns.
    OknoModalne([&](QWidget*) {
        auto* lbLog = okno.findChild<QListWidget*>(QStringLiteral("lbLog"));
        // Four steps are expected: clearing and transmission for each of the two checkers. Index 1
        // is the transmission on checker 1.
        for (int i = 0; i < lbLog->count(); ++i)
            kroki << lbLog->item(i)->text();
        // Selecting a row and emitting itemClicked stands in for the operator's click. The label
        // then shows that row's description; row 0 is the clearing step, hence "Brak towarów do
        // wysłania".
        lbLog->setCurrentRow(0);
        emit lbLog->itemClicked(lbLog->item(0));
        opisPoKliknieciu = okno.findChild<QLabel*>(QStringLiteral("lOpKoniecTransmOp"))->text();
        // The close button is read before it is clicked, because it must be enabled while the
        // failed window waits.
        zamknijDostepny = okno.findChild<QPushButton*>(QStringLiteral("bZamknij"))->isEnabled();
        bledyNapisow = UcieteNapisy(okno);
        // Closing the window lets the transmission call below return.
        okno.findChild<QPushButton*>(QStringLiteral("bZamknij"))->click();
    });
    okno.miTransmisjaSprawdzarekClick();
    QCOMPARE(kroki.size(), 4);
    QCOMPARE(kroki[1], QStringLiteral("Transmisja na sprawdzarkę nr : 1 - #1#Błąd#2#Sprawdzarka nie odpowiada na porcie COM2"));
    QCOMPARE(opisPoKliknieciu, QStringLiteral("Brak towarów do wysłania"));
    QVERIFY(zamknijDostepny);
    QVERIFY2(bledyNapisow.isEmpty(), qPrintable(bledyNapisow.join(u'\n')));
    QCOMPARE(okno.findChild<QListWidget*>(QStringLiteral("ListBox1"))->count(), 2);
}

// A tool that ends with an error and writes no report, beside yesterday's report of a success:
// the window stays open on the failed steps, and a click on one tells the tool's exit code.
void TestOknaSprawdzarki::narzedzieZawiodloBezRaportu()
{
    Stanowisko s;
    // Yesterday's report says 0 OK. The tool exits with 3 and writes no report (nullopt), so that
    // stale report must not count as today's success.
    s.t.Zapisz(QStringLiteral("sys600/Raport.txt"), "#Raport\r\n#0\tOK\r\n");
    s.Narzedzie(QStringLiteral("zsTowar"), std::nullopt, QString(), 3);
    s.t.program->BazaPLU.Dodaj(Produkt(QStringLiteral("A"), 1.5, 1, 11));
    TformSprawdzarka okno(s.t.srodowisko(), s.t.program->BazaPLU, s.t.program->BazaRejestru);
    bool otwarte = false;
    QString opisPoKliknieciu;
    QStringList bledyNapisow;
    OknoModalne([&](QWidget*) {
        otwarte = true;
        auto* lbLog = okno.findChild<QListWidget*>(QStringLiteral("lbLog"));
        // Row 1 is the transmission on checker 1; row 0 is its clearing.
        lbLog->setCurrentRow(1);
        emit lbLog->itemClicked(lbLog->item(1));
        opisPoKliknieciu = okno.findChild<QLabel*>(QStringLiteral("lOpKoniecTransmOp"))->text();
        bledyNapisow = UcieteNapisy(okno);
        okno.findChild<QPushButton*>(QStringLiteral("bZamknij"))->click();
    });
    okno.miTransmisjaSprawdzarekClick();
    // Without this flag, a callback that never ran would only show up as an empty description.
    QVERIFY(otwarte);
    QCOMPARE(opisPoKliknieciu, QStringLiteral("Program zsTowar.exe zakończył pracę z kodem błędu 3"));
    QVERIFY2(bledyNapisow.isEmpty(), qPrintable(bledyNapisow.join(u'\n')));
    // After the failure the prepared file stays to be sent again, and no transmission log is
    // written.
    QVERIFY(QFile::exists(s.Plik(QStringLiteral("TowOut1.txt"))));
    QVERIFY(!QFile::exists(s.Plik(QStringLiteral("Log.txt"))));
}

void TestOknaSprawdzarki::sukcesZamykaOkno()
{
    // No callback is armed, so the call must return on its own. Afterwards the window is hidden
    // and Log.txt exists.
    Stanowisko s;
    s.Narzedzie(QStringLiteral("KSTowar"), 0, QStringLiteral("Skasowano"));
    s.Narzedzie(QStringLiteral("zsTowar"), 0, QStringLiteral("OK"));
    s.t.program->BazaPLU.Dodaj(Produkt(QStringLiteral("A"), 1.5, 1, 11));
    TformSprawdzarka okno(s.t.srodowisko(), s.t.program->BazaPLU, s.t.program->BazaRejestru);
    okno.miTransmisjaSprawdzarekClick();
    QVERIFY(!okno.isVisible());
    QVERIFY(QFile::exists(s.Plik(QStringLiteral("Log.txt"))));
}

// The checker chosen from the list is reset; the question names it; Nie leaves the files prepared.
void TestOknaSprawdzarki::wyrownanieWybranejSprawdzarki()
{
    Stanowisko s;
    // The product's third argument is 0, yet the reset still loads it. The comparison below marks
    // it "unmarked too".
    s.t.program->BazaPLU.Dodaj(Produkt(QStringLiteral("A"), 1.5, 0, 11));
    // This queued answer declines the question whether to start the transmission now.
    s.t.komunikaty.odpowiedzi.enqueue(Odpowiedz::Nie);
    TformSprawdzarka okno(s.t.srodowisko(), s.t.program->BazaPLU, s.t.program->BazaRejestru);
    QStringList pozycje;
    // The modal window here is the chooser. Its combo box lists the checker numbers, index 1 picks
    // checker 2, and the OK button is found by its text.
    OknoModalne([&](QWidget* wybor) {
        QVERIFY(wybor);
        auto* lista = wybor->findChild<QComboBox*>();
        QVERIFY(lista);
        for (int i = 0; i < lista->count(); ++i)
            pozycje << lista->itemText(i);
        lista->setCurrentIndex(1);
        for (QPushButton* b : wybor->findChildren<QPushButton*>())
            if (b->text() == QStringLiteral("OK"))
                b->click();
    });
    okno.miWyrownajSprawdzarkiClick();
    QCOMPARE(pozycje, QStringList({"1", "2"}));
    QCOMPARE(s.t.komunikaty.Teksty(),
             QStringList{"Dane resetujace i ponownie programujące sprawdzarke nr 2 zostały przygotowane.\r\n"
                         "Uruchomić teraz transmisje na sprawdzarkę?"});
    QCOMPARE(Sprawdzarki::PoliczPozycje(s.t.srodowisko(), s.Plik(QStringLiteral("TowOut2.txt"))), 1); // unmarked too
    // Only the chosen checker's file is prepared.
    QVERIFY(!QFile::exists(s.Plik(QStringLiteral("TowOut1.txt"))));
    QVERIFY(!okno.isVisible());
}

// QTEST_MAIN builds a QApplication, which the widgets and activeModalWidget need.
QTEST_MAIN(TestOknaSprawdzarki)
#include "tst_OknoSprawdzarki.moc"
