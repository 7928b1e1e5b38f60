// The text and list questions, and what every question shares: selection on entry, password
// stars, only a button ends it, and its layout around the input with every text shown whole.
#include "NapisyWidoczne.h"
#include "OknoModalne.h"
#include "PytanieTestowe.h"

#include "dialogs/okna/Dialogi.h"

#include <QComboBox>
#include <QDir>
#include <QLabel>

using namespace PytanieTestowe;

namespace {

// Every visible child lies apart from every other one (a label running under a button is cut
// although it fits its own size).
QStringList Nakladajace(const QWidget& okno)
{
    QStringList bledy;
    QList<QWidget*> dzieci;
    for (QWidget* w : okno.findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
        if (w->isVisible())
            dzieci << w;
    for (qsizetype i = 0; i < dzieci.size(); ++i)
        for (qsizetype j = i + 1; j < dzieci.size(); ++j)
            if (dzieci[i]->geometry().intersects(dzieci[j]->geometry()))
                bledy << dzieci[i]->objectName() + QStringLiteral(" / ") + dzieci[j]->objectName();
    return bledy;
}

} // namespace

class TestDialogow : public QObject {
    Q_OBJECT
private slots:
    void init() { t = std::make_unique<ProgramTestowy>(); }

    void tekst_data();
    void tekst();
    void zaznaczenieIHaslo_data();
    void zaznaczenieIHaslo();
    void lista_data();
    void lista();
    void tylkoPrzyciskKonczy();
    void wyglad_data();
    void wyglad();

private:
    std::unique_ptr<ProgramTestowy> t;
};

void TestDialogow::tekst_data()
{
    QTest::addColumn<QString>("wpis");
    QTest::addColumn<int>("sprawdz1");
    QTest::addColumn<QStringList>("komunikaty");
    QTest::addColumn<int>("wynik");
    QTest::newRow("pusty odrzucony") << "" << 100 << QStringList{"Brak wartości !"} << int(WynikDialogu::Anuluj);
    QTest::newRow("dowolne znaki") << ";\t1a" << 100 << QStringList{} << int(WynikDialogu::OK);
    QTest::newRow("bez sprawdzania pusty") << "" << 0 << QStringList{} << int(WynikDialogu::OK);
}

void TestDialogow::tekst()
{
    QFETCH(QString, wpis);
    QFETCH(int, sprawdz1);
    Przebieg p;
    const OknoModalne przy([&](QDialog& okno) { Wprowadz(okno, *t, wpis, true, Zatwierdz::Klik, p); });
    QString tekst;
    const WynikDialogu wynik =
        WprowadzTekst(t->srodowisko(), nullptr, Tytul, NapisKodow, tekst, 100, false, false, sprawdz1, 0);
    QVERIFY(przy.Wykonano());
    QTEST(p.komunikaty, "komunikaty");
    QTEST(int(wynik), "wynik");
    QCOMPARE(tekst, wpis);
}

void TestDialogow::zaznaczenieIHaslo_data()
{
    QTest::addColumn<bool>("zaznaczWszystko");
    QTest::addColumn<bool>("haslo");
    QTest::addColumn<QString>("zaznaczone");
    QTest::addColumn<int>("kursor");
    QTest::addColumn<QString>("widac");
    QTest::newRow("zaznaczony") << true << false << "abcd" << 4 << "abcd";
    QTest::newRow("kursor za tekstem") << false << false << "" << 4 << "abcd";
    QTest::newRow("hasło") << false << true << "" << 4 << "****";
}

// On entry (at the start and after Tab comes round again) the text is selected or the caret
// stands after it; a password shows only stars.
void TestDialogow::zaznaczenieIHaslo()
{
    QFETCH(bool, zaznaczWszystko);
    QFETCH(bool, haslo);
    QStringList zaznaczenia;
    QList<int> kursory;
    QString widac;
    const OknoModalne przy([&](QDialog& okno) {
        auto* pole = okno.findChild<PoleDialogu*>(QStringLiteral("ePole"));
        zaznaczenia << pole->selectedText();
        kursory << pole->cursorPosition();
        pole->setSelection(1, 1);
        QTest::keyClick(pole, Qt::Key_Tab);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        zaznaczenia << (QApplication::focusWidget() == pole ? pole->selectedText() : QStringLiteral("bez fokusu"));
        kursory << pole->cursorPosition();
        widac = pole->displayText();
        okno.findChild<QPushButton*>(QStringLiteral("bAnuluj"))->click();
    });
    QString tekst = QStringLiteral("abcd");
    (void)WprowadzTekst(t->srodowisko(), nullptr, Tytul, NapisKodow, tekst, 100, zaznaczWszystko, haslo, 0, 0);
    QVERIFY(przy.Wykonano());
    QFETCH(QString, zaznaczone);
    QFETCH(int, kursor);
    QCOMPARE(zaznaczenia, QStringList(2, zaznaczone));
    QCOMPARE(kursory, QList<int>(2, kursor));
    QTEST(widac, "widac");
}

void TestDialogow::lista_data()
{
    QTest::addColumn<int>("wybor");
    QTest::addColumn<bool>("ok");
    QTest::addColumn<int>("wynik");
    QTest::addColumn<int>("indeks");
    QTest::newRow("nic nie wybrano") << -1 << true << int(WynikDialogu::OK) << -1;
    QTest::newRow("trzecia") << 2 << true << int(WynikDialogu::OK) << 2;
    QTest::newRow("ostatnia") << 5 << true << int(WynikDialogu::OK) << 5;
    QTest::newRow("anulowano") << 1 << false << int(WynikDialogu::Anuluj) << 1;
}

// The list starts with nothing chosen; the keyboard chooses, OK gives the index.
void TestDialogow::lista()
{
    QFETCH(int, wybor);
    QFETCH(bool, ok);
    int poczatkowy = 99;
    const OknoModalne przy([&](QDialog& okno) {
        auto* lista = okno.findChild<QComboBox*>(QStringLiteral("cbLista"));
        poczatkowy = lista->currentIndex();
        for (int i = 0; i <= wybor; ++i)
            QTest::keyClick(lista, Qt::Key_Down);
        QTest::keyClick(lista, ok ? Qt::Key_Return : Qt::Key_Escape);
    });
    const QStringList kroje = {"Domyślna 800x400", "Domyślna 600x400", "Lista duża",
                               "Domyślna 1000x700", "Książka kasjera", "Warzywa B5"};
    int indeks = 99;
    const WynikDialogu wynik =
        WybierzZListy(nullptr, QStringLiteral("tytul"), QStringLiteral("nazwa"), kroje, 200, indeks);
    QVERIFY(przy.Wykonano());
    QVERIFY(!przy.Zostawiono());
    QCOMPARE(poczatkowy, -1);
    QTEST(int(wynik), "wynik");
    QTEST(indeks, "indeks");
}

// The close box does not end a question; Esc is "Anuluj" and keeps the text as typed.
void TestDialogow::tylkoPrzyciskKonczy()
{
    bool poZamknieciu = false;
    const OknoModalne przy([&](QDialog& okno) {
        auto* pole = okno.findChild<PoleDialogu*>(QStringLiteral("ePole"));
        QTest::keyClicks(pole, QStringLiteral("12"));
        okno.close();
        poZamknieciu = okno.isVisible();
        QTest::keyClick(pole, Qt::Key_Escape);
    });
    QString tekst = QStringLiteral("7");
    const WynikDialogu wynik =
        WprowadzCalkowita(t->srodowisko(), nullptr, Tytul, NapisIlosci, tekst, 300, false, false, 300, 1);
    QVERIFY(przy.Wykonano());
    QVERIFY(!przy.Zostawiono());
    QVERIFY(poZamknieciu);
    QCOMPARE(wynik, WynikDialogu::Anuluj);
    QCOMPARE(tekst, QStringLiteral("712"));
}

void TestDialogow::wyglad_data()
{
    QTest::addColumn<QString>("tytul");
    QTest::addColumn<QString>("napis");
    QTest::addColumn<int>("szerokosc");
    QTest::addColumn<int>("rodzaj");
    QTest::newRow("ilość cenówek") << Tytul << NapisIlosci << 300 << 0;
    QTest::newRow("kurs euro") << "Kurs EURO" << NapisKursu << 200 << 1;
    QTest::newRow("ciąg po kodzie") << Tytul << NapisKodow << 100 << 0;
    QTest::newRow("krój domyślny") << "tytul" << "nazwa" << 200 << 2;
    QTest::newRow("sprawdzarka") << Tytul << "Nr sprawdzarki do wyruwnania:" << 300 << 2;
}

// Every question of the program: the label at (10, 10), the input at (10, 30) as wide as asked,
// the buttons right of it in a window (width + 100) x 80, or further right where the label
// needs the room; nothing cut, nothing covering anything else.
void TestDialogow::wyglad()
{
    QFETCH(QString, tytul);
    QFETCH(QString, napis);
    QFETCH(int, szerokosc);
    QFETCH(int, rodzaj);
    QStringList bledy;
    QRect wejscie;
    QRect etykieta;
    QRect bOk;
    QSize klient;
    const OknoModalne przy([&](QDialog& okno) {
        bledy = UcieteNapisy(okno) + Nakladajace(okno);
        const QWidget* w = okno.findChild<QWidget*>(rodzaj == 2 ? QStringLiteral("cbLista") : QStringLiteral("ePole"));
        wejscie = w->geometry();
        etykieta = okno.findChild<QLabel*>(QStringLiteral("lNapis"))->geometry();
        bOk = okno.findChild<QPushButton*>(QStringLiteral("bOk"))->geometry();
        klient = okno.size();
        okno.grab().save(QStringLiteral("%1/dialog-%2.png").arg(QDir::tempPath(), QTest::currentDataTag()));
        okno.findChild<QPushButton*>(QStringLiteral("bAnuluj"))->click();
    });
    QString tekst = QStringLiteral("1");
    double liczba = 4.5;
    int indeks = 0;
    if (rodzaj == 0)
        (void)WprowadzTekst(t->srodowisko(), nullptr, tytul, napis, tekst, szerokosc, true, false, 1, 0);
    else if (rodzaj == 1)
        (void)WprowadzLiczbe(t->srodowisko(), nullptr, tytul, napis, liczba, szerokosc, true, false, FormatKursu, 999,
                             0);
    else
        (void)WybierzZListy(nullptr, tytul, napis, {"Domyślna 1000x700", "Książka kasjera"}, szerokosc, indeks);
    QVERIFY(przy.Wykonano());
    QVERIFY2(bledy.isEmpty(), qPrintable(bledy.join(u'\n')));
    QCOMPARE(etykieta.topLeft(), QPoint(10, 10));
    QCOMPARE(wejscie.topLeft(), QPoint(10, 30));
    QCOMPARE(wejscie.width(), szerokosc);
    const bool dlugaEtykieta = etykieta.right() + 10 >= szerokosc + 20;
    QCOMPARE(bOk.topLeft(), QPoint(dlugaEtykieta ? etykieta.right() + 1 + 10 : szerokosc + 20, 10));
    if (!dlugaEtykieta)
        QCOMPARE(klient, QSize(szerokosc + 100, 80));
}

QTEST_MAIN(TestDialogow)
#include "tst_Dialogi.moc"