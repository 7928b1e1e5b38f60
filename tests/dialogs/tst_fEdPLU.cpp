// The product edit window: what its boxes show, what leaving a box checks and shows again, the
// messages that name a wrong text, and what OK and "Anuluj" do to the product.
#include "NapisyWidoczne.h"
#include "OknoModalne.h"
#include "ProgramTestowy.h"

#include "dialogs/okna/PoleDialogu.h"
#include "dialogs/okna/fEdPLU.h"

#include <QComboBox>
#include <QDir>
#include <QLabel>
#include <QPushButton>

namespace {

tPLU Produkt()
{
    tPLU p;
    p.Kod = QStringLiteral("12345");
    p.KodPaskowy = QStringLiteral("5901234567890");
    p.Nazwa = QStringLiteral("Mleko UHT 3,2% Łaciate 1 l ");
    p.Cena1 = 10.0;
    p.Cena2 = 9.5;
    p.Cena3 = 1234.5;
    p.Cena4 = 20.0;
    p.Jednostka = QStringLiteral("szt");
    p.JednostkaCala = QStringLiteral("kg");
    p.Grupa = QStringLiteral("NABIAŁ ŚWIEŻY");
    p.Gramatura = 0.5;
    p.Napis4 = QStringLiteral("Promocja");
    p.Kroj = 2;
    p.IloscDoDruku = 3;
    p.Opis1 = QStringLiteral("opis");
    return p;
}

QString Tekst(QDialog& okno, const QString& nazwa)
{
    const auto* pole = okno.findChild<QLineEdit*>(nazwa);
    return pole ? pole->text() : QStringLiteral("(brak %1)").arg(nazwa);
}

PoleDialogu* Pole(QDialog& okno, const QString& nazwa)
{
    return okno.findChild<PoleDialogu*>(nazwa);
}

void Kliknij(QDialog& okno, const char* przycisk)
{
    QTest::mouseClick(okno.findChild<QPushButton*>(QString::fromLatin1(przycisk)), Qt::LeftButton);
}

const QString Waluta = QStringLiteral("\"%1\" nie jest poprawną wartością waluty.");
const QString Gramatura = QStringLiteral("\"%1\" nie jest poprawną wartością gramatury.");

} // namespace

class TestEdycjiPLU : public QObject {
    Q_OBJECT
private slots:
    void init();
    void cleanup();

    void pokazuje_data();
    void pokazuje();
    void wyjscie_data();
    void wyjscie();
    void okZapisuje();
    void okOdrzucaNieczytelne_data();
    void okOdrzucaNieczytelne();
    void enterPrzeliczaCene4();
    void anuluj();
    void kolejnoscPol();
    void tylkoDoOdczytu();

private:
    // Runs EdytujPLU on `plu` with `dzialaj` on the open window.
    bool Edytuj(tPLU& plu, const std::function<void(QDialog&)>& dzialaj, const EdytowalnePola& e = {});

    std::unique_ptr<ProgramTestowy> t;
    std::unique_ptr<TformEdycjaPLU> okno;
};

void TestEdycjiPLU::init()
{
    t = std::make_unique<ProgramTestowy>();
    TBazaKrojow& kroje = t->program->BazaKrojow;
    kroje.Kroj(1).aktywny = true;
    kroje.Kroj(1).nazwaKroju = QStringLiteral("Domyślna 800x400");
    kroje.Kroj(2).aktywny = true;
    kroje.Kroj(2).nazwaKroju = QStringLiteral("Książka kasjera 20zn");
    kroje.Kroj(3).nazwaKroju = QStringLiteral("nieaktywny");
    okno = std::make_unique<TformEdycjaPLU>(t->srodowisko(), t->program->BazaKrojow);
}

void TestEdycjiPLU::cleanup()
{
    okno.reset();
    t.reset();
}

bool TestEdycjiPLU::Edytuj(tPLU& plu, const std::function<void(QDialog&)>& dzialaj, const EdytowalnePola& e)
{
    const OknoModalne przy(dzialaj);
    const bool wynik = okno->EdytujPLU(plu, e);
    if (!przy.Wykonano() || przy.Zostawiono())
        qWarning("the edit window was not driven to its end");
    return wynik && przy.Wykonano() && !przy.Zostawiono();
}

void TestEdycjiPLU::pokazuje_data()
{
    QTest::addColumn<int>("kroj");
    QTest::addColumn<QString>("pozycja");
    QTest::newRow("krój 2") << 2 << "Książka kasjera 20zn";
    QTest::newRow("nie drukowana") << 0 << "Nie drukowana";
    QTest::newRow("nieaktywny") << 3 << "-";
    QTest::newRow("bez kroju") << -1 << "";
}

// Prices with "zł", the net content with the unit price's unit, texts whole, the layout list;
// the boxes closed to change look like buttons; the focus starts in eKod; nothing cut.
void TestEdycjiPLU::pokazuje()
{
    QFETCH(int, kroj);
    tPLU plu = Produkt();
    plu.Kroj = std::int8_t(kroj);
    QStringList teksty;
    QString pozycja;
    int pozycji = 0;
    QStringList tylkoOdczyt;
    QStringList bledy;
    QWidget* fokus = nullptr;
    QSize rozmiar;
    QColor tloOdczytu;
    QColor tloPrzycisku;
    const bool zapisano = Edytuj(plu, [&](QDialog& o) {
        for (const char* n : {"eKod", "eKodPask", "eNazwa", "eCena1", "eCena2", "eCena3", "eCena4", "eJednostka",
                              "eJednsotkaCala", "eGrupa", "eGramatura", "eNapis4"}) {
            teksty << Tekst(o, QString::fromLatin1(n));
            if (Pole(o, QString::fromLatin1(n))->isReadOnly())
                tylkoOdczyt << QString::fromLatin1(n);
        }
        auto* lista = o.findChild<QComboBox*>(QStringLiteral("cbKrojCenowki"));
        pozycja = lista->currentText();
        pozycji = lista->count();
        fokus = QApplication::focusWidget();
        rozmiar = o.size();
        tloOdczytu = Pole(o, QStringLiteral("eGrupa"))->palette().color(QPalette::Base);
        tloPrzycisku = o.palette().color(QPalette::Button);
        bledy = UcieteNapisy(o);
        o.grab().save(QStringLiteral("%1/edycja-plu-%2.png").arg(QDir::tempPath(), QTest::currentDataTag()));
        Kliknij(o, "bAnuluj");
    });
    QVERIFY(!zapisano);
    QVERIFY2(bledy.isEmpty(), qPrintable(bledy.join(u'\n')));
    QCOMPARE(teksty, (QStringList{"12345", "5901234567890", "Mleko UHT 3,2% Łaciate 1 l ", "10,00 zł", "9,50 zł",
                                  u"1\u00A0234,50 zł"_qs, "20,00 zł", "szt", "kg", "NABIAŁ ŚWIEŻY", "0,500 kg",
                                  "Promocja"}));
    QCOMPARE(tylkoOdczyt, (QStringList{"eCena4", "eGrupa", "eNapis4"}));
    QCOMPARE(tloOdczytu, tloPrzycisku);
    QCOMPARE(pozycji, 31);
    QTEST(pozycja, "pozycja");
    QCOMPARE(fokus, okno->findChild<QWidget*>(QStringLiteral("eKod")));
    QCOMPARE(okno->windowTitle(), QStringLiteral("Edycja PLU"));
    QVERIFY(rozmiar.width() >= 409 && rozmiar.height() >= 260);
}

void TestEdycjiPLU::wyjscie_data()
{
    QTest::addColumn<QString>("pole");
    QTest::addColumn<QString>("wpis");
    QTest::addColumn<QStringList>("oczekiwane"); // "pole=tekst" after leaving
    QTest::addColumn<QStringList>("komunikaty");
    QTest::addColumn<QString>("fokus"); // where the focus stands afterwards
    QTest::newRow("cena 1 daje cenę 4") << "eCena1" << "12" << QStringList{"eCena1=12,00 zł", "eCena4=24,00 zł"}
                                        << QStringList{} << "eCena2";
    QTest::newRow("gramatura daje cenę 4") << "eGramatura" << "0,25"
                                           << QStringList{"eGramatura=0,250 kg", "eCena4=40,00 zł"}
                                           << QStringList{} << "eNapis4";
    QTest::newRow("gramatura 0") << "eGramatura" << "0" << QStringList{"eGramatura=0,000 kg", "eCena4=0,00 zł"}
                                 << QStringList{} << "eNapis4";
    QTest::newRow("kropka w cenie 2") << "eCena2" << "3.5" << QStringList{"eCena2=3,50 zł"} << QStringList{}
                                      << "eCena3";
    QTest::newRow("cena 3 z groszami") << "eCena3" << "1234,567" << QStringList{u"eCena3=1\u00A0234,57 zł"_qs}
                                       << QStringList{} << "eCena4";
    QTest::newRow("abc w cenie 2") << "eCena2" << "abc" << QStringList{"eCena2=abc"} << QStringList{Waluta.arg("abc")}
                                   << "eCena2";
    QTest::newRow("abc w cenie 1") << "eCena1" << "abc" << QStringList{"eCena1=abc", "eCena4=20,00 zł"}
                                   << QStringList{Waluta.arg("abc")} << "eCena1";
    QTest::newRow("zła gramatura") << "eGramatura" << "1,2,3" << QStringList{"eGramatura=1,2,3"}
                                   << QStringList{Gramatura.arg("1,2,3")} << "eGramatura";
    QTest::newRow("nowa jednostka") << "eJednsotkaCala" << "l" << QStringList{"eGramatura=0,500 l"} << QStringList{}
                                    << "eGrupa";
    QTest::newRow("jednostka z cyframi") << "eJednsotkaCala" << "100g" << QStringList{"eGramatura=0,500 100g"}
                                         << QStringList{} << "eGrupa";
}

// Leaving a box with Tab shows it again with its pattern, or names the wrong text and keeps the
// focus there.
void TestEdycjiPLU::wyjscie()
{
    QFETCH(QString, pole);
    QFETCH(QString, wpis);
    QFETCH(QStringList, oczekiwane);
    QStringList teksty;
    QString fokus;
    tPLU plu = Produkt();
    plu.Gramatura = 0.5;
    (void)Edytuj(plu, [&](QDialog& o) {
        Pole(o, pole)->setFocus();
        Pole(o, pole)->setText(wpis);
        QTest::keyClick(Pole(o, pole), Qt::Key_Tab);
        for (const QString& w : std::as_const(oczekiwane)) {
            const QString nazwa = w.section(u'=', 0, 0);
            teksty << nazwa + u'=' + Tekst(o, nazwa);
        }
        fokus = QApplication::focusWidget() ? QApplication::focusWidget()->objectName() : QString();
        Kliknij(o, "bAnuluj");
    });
    QCOMPARE(teksty, oczekiwane);
    QTEST(t->komunikaty.Teksty(), "komunikaty");
    for (const Komunikat& k : std::as_const(t->komunikaty.pokazane)) {
        QCOMPARE(k.tytul, QStringLiteral("Markolin SQL 1.04.04"));
        QCOMPARE(k.ikona, Ikona::Blad);
    }
    QTEST(fokus, "fokus");
}

// OK takes every box into the product, texts whole and numbers as read; fields without a box
// stay as they were.
void TestEdycjiPLU::okZapisuje()
{
    tPLU plu = Produkt();
    const bool zapisano = Edytuj(plu, [&](QDialog& o) {
        Pole(o, QStringLiteral("eNazwa"))->setText(QStringLiteral("Ser żółty  Gouda "));
        Pole(o, QStringLiteral("eKod"))->setText(QStringLiteral("A 1"));
        Pole(o, QStringLiteral("eCena2"))->setText(QStringLiteral("7.99"));
        Pole(o, QStringLiteral("eCena3"))->setText(QStringLiteral("-1"));
        Pole(o, QStringLiteral("eJednostka"))->setText(QStringLiteral("op."));
        o.findChild<QComboBox*>(QStringLiteral("cbKrojCenowki"))->setCurrentIndex(0);
        Kliknij(o, "bOk");
    });
    QVERIFY(zapisano);
    QVERIFY(t->komunikaty.pokazane.isEmpty());
    QCOMPARE(plu.Nazwa, QStringLiteral("Ser żółty  Gouda "));
    QCOMPARE(plu.Kod, QStringLiteral("A 1"));
    QCOMPARE(plu.KodPaskowy, QStringLiteral("5901234567890"));
    QCOMPARE(plu.Cena1, 10.0);
    QCOMPARE(plu.Cena2, 7.99);
    QCOMPARE(plu.Cena3, -1.0);
    QCOMPARE(plu.Cena4, 20.0);
    QCOMPARE(plu.Gramatura, 0.5);
    QCOMPARE(plu.Jednostka, QStringLiteral("op."));
    QCOMPARE(plu.JednostkaCala, QStringLiteral("kg"));
    QCOMPARE(plu.Grupa, QStringLiteral("NABIAŁ ŚWIEŻY"));
    QCOMPARE(plu.Napis4, QStringLiteral("Promocja"));
    QCOMPARE(plu.Kroj, std::int8_t(0));
    QCOMPARE(plu.IloscDoDruku, std::uint16_t(3));
    QCOMPARE(plu.Opis1, QStringLiteral("opis"));
}

void TestEdycjiPLU::okOdrzucaNieczytelne_data()
{
    QTest::addColumn<QStringList>("wpisy"); // "pole=tekst", pasted without leaving the box
    QTest::addColumn<QString>("komunikat");
    QTest::addColumn<QString>("fokus");
    QTest::newRow("cena 3") << QStringList{"eCena3=abc"} << Waluta.arg("abc") << "eCena3";
    QTest::newRow("pierwsza z kolei") << QStringList{"eGramatura=?", "eCena2=x", "eCena4=y"} << Waluta.arg("x")
                                      << "eCena2";
    QTest::newRow("gramatura") << QStringList{"eGramatura=1,2,3"} << Gramatura.arg("1,2,3") << "eGramatura";
    QTest::newRow("pusta cena") << QStringList{"eCena1="} << Waluta.arg("") << "eCena1";
}

// OK names the first box that cannot be read, keeps the window open with the text as typed and
// changes nothing until it is corrected.
void TestEdycjiPLU::okOdrzucaNieczytelne()
{
    QFETCH(QStringList, wpisy);
    QStringList komunikatyPoOk;
    QString fokus;
    bool otwarte = false;
    tPLU plu = Produkt();
    const bool zapisano = Edytuj(plu, [&](QDialog& o) {
        for (const QString& w : std::as_const(wpisy))
            Pole(o, w.section(u'=', 0, 0))->setText(w.section(u'=', 1));
        Pole(o, QStringLiteral("eNazwa"))->setText(QStringLiteral("zmieniona"));
        Kliknij(o, "bOk");
        komunikatyPoOk = t->komunikaty.Teksty();
        otwarte = o.isVisible();
        fokus = QApplication::focusWidget() ? QApplication::focusWidget()->objectName() : QString();
        Kliknij(o, "bAnuluj");
    });
    QVERIFY(!zapisano);
    QVERIFY(otwarte);
    QFETCH(QString, komunikat);
    QCOMPARE(komunikatyPoOk, QStringList{komunikat});
    QTEST(fokus, "fokus");
    QCOMPARE(plu.Nazwa, Produkt().Nazwa);

    // Corrected, the same window accepts.
    const bool poPoprawce = Edytuj(plu, [&](QDialog& o) {
        for (const QString& w : std::as_const(wpisy))
            Pole(o, w.section(u'=', 0, 0))->setText(w.section(u'=', 0, 0) == "eGramatura" ? "0,5" : "1");
        Kliknij(o, "bOk");
    });
    QVERIFY(poPoprawce);
}

// Enter answers OK from inside a box; a new Cena1 still gives the unit price that goes with it.
void TestEdycjiPLU::enterPrzeliczaCene4()
{
    tPLU plu = Produkt();
    const bool zapisano = Edytuj(plu, [&](QDialog& o) {
        PoleDialogu* cena = Pole(o, QStringLiteral("eCena1"));
        cena->setFocus();
        cena->setText(QStringLiteral("12"));
        QTest::keyClick(cena, Qt::Key_Return);
    });
    QVERIFY(zapisano);
    QCOMPARE(plu.Cena1, 12.0);
    QCOMPARE(plu.Cena4, 24.0);
}

// "Anuluj" leaves the product as it was, also straight from a box with a wrong text, and
// without a message.
void TestEdycjiPLU::anuluj()
{
    tPLU plu = Produkt();
    bool zamkniete = false;
    const bool zapisano = Edytuj(plu, [&](QDialog& o) {
        Pole(o, QStringLiteral("eNazwa"))->setText(QStringLiteral("zmieniona"));
        PoleDialogu* cena = Pole(o, QStringLiteral("eCena2"));
        cena->setFocus();
        cena->setText(QStringLiteral("abc"));
        Kliknij(o, "bAnuluj");
        zamkniete = !o.isVisible();
    });
    QVERIFY(!zapisano);
    QVERIFY(zamkniete);
    QVERIFY(t->komunikaty.pokazane.isEmpty());
    QCOMPARE(plu.Nazwa, Produkt().Nazwa);
}

// Tab walks the boxes in the order of the product's fields, then the buttons.
void TestEdycjiPLU::kolejnoscPol()
{
    QStringList kolejnosc;
    tPLU plu = Produkt();
    (void)Edytuj(plu, [&](QDialog& o) {
        for (int i = 0; i < 15; ++i) {
            QWidget* w = QApplication::focusWidget();
            kolejnosc << (w ? w->objectName() : QStringLiteral("?"));
            QTest::keyClick(w, Qt::Key_Tab);
        }
        Kliknij(o, "bAnuluj");
    });
    QCOMPARE(kolejnosc, (QStringList{"eKod", "eKodPask", "eNazwa", "eCena1", "eCena2", "eCena3", "eCena4",
                                     "eJednostka", "eJednsotkaCala", "eGrupa", "eGramatura", "eNapis4",
                                     "cbKrojCenowki", "bOk", "bAnuluj"}));
}

// Every flag closes its own box; a closed box takes no typing.
void TestEdycjiPLU::tylkoDoOdczytu()
{
    EdytowalnePola zadne;
    for (bool* f : {&zadne.Kod, &zadne.KodPaskowy, &zadne.Nazwa, &zadne.Cena1, &zadne.Cena2, &zadne.Cena3,
                    &zadne.Cena4, &zadne.Jednostka, &zadne.JednostkaCala, &zadne.Grupa, &zadne.Gramatura,
                    &zadne.Napis4})
        *f = false;
    int otwarte = -1;
    tPLU plu = Produkt();
    const bool zapisano = Edytuj(
        plu,
        [&](QDialog& o) {
            otwarte = 0;
            for (PoleDialogu* p : o.findChildren<PoleDialogu*>())
                otwarte += p->isReadOnly() ? 0 : 1;
            QTest::keyClicks(Pole(o, QStringLiteral("eKod")), QStringLiteral("99"));
            Kliknij(o, "bOk");
        },
        zadne);
    QVERIFY(zapisano);
    QCOMPARE(otwarte, 0);
    QCOMPARE(plu.Kod, QStringLiteral("12345"));
}

QTEST_MAIN(TestEdycjiPLU)
#include "tst_fEdPLU.moc"
