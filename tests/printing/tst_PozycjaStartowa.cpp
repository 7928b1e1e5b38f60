// Window fPozycjaStartowa: a click on a label of the drawn sheet, a typed number and "Następna
// wolna" each choose the start position, and the grid shows the labels before it as used.
#include "NapisyWidoczne.h"

#include "layouts/KrojeWbudowane.h"
#include "layouts/TBazaKrojow.h"
#include "printing/okna/SiatkaKartki.h"
#include "printing/okna/fPozycjaStartowa.h"

#include <QPushButton>
#include <QSpinBox>
#include <QTest>

class TestPozycjiStartowej : public QObject {
    Q_OBJECT
private slots:
    void wybor_data();
    void wybor();
    void napisyWidoczne();
};

namespace {

TKrojCenowki KrojWbudowany(int n)
{
    TBazaKrojow kroje;
    UstawKrojeDomyslne(kroje);
    return kroje.Kroj(n);
}

} // namespace

void TestPozycjiStartowej::wybor_data()
{
    QTest::addColumn<int>("kroj"); // built-in layout
    QTest::addColumn<QString>("dzialanie"); // "klik N", "wpisz N", "nastepna"
    QTest::addColumn<int>("pozycja");
    QTest::newRow("klik w piątą 2x7") << 1 << "klik 5" << 5;
    QTest::newRow("klik w ostatnią 2x7") << 1 << "klik 14" << 14;
    QTest::newRow("klik w szóstą 3x7") << 2 << "klik 6" << 6;
    QTest::newRow("wpisana 11") << 1 << "wpisz 11" << 11;
    QTest::newRow("klik w pierwszą, przed otwartą") << 1 << "klik 1" << 1;
    QTest::newRow("następna wolna") << 1 << "nastepna" << 8;
}

// The window opens at position 3 with 8 remembered as the next free one.
void TestPozycjiStartowej::wybor()
{
    QFETCH(int, kroj);
    QFETCH(QString, dzialanie);
    QFETCH(int, pozycja);
    fPozycjaStartowa okno(KrojWbudowany(kroj), 3, 8);
    okno.show();
    QVERIFY(QTest::qWaitForWindowExposed(&okno));
    auto* siatka = okno.findChild<SiatkaKartki*>(QStringLiteral("siatka"));
    auto* sePozycja = okno.findChild<QSpinBox*>(QStringLiteral("sePozycja"));
    QVERIFY(siatka && sePozycja);
    QCOMPARE(okno.Pozycja(), 3);
    const QStringList slowa = dzialanie.split(u' ');
    if (slowa[0] == u"klik") {
        QTest::mouseClick(siatka, Qt::LeftButton, {}, siatka->Komorka(slowa[1].toInt()).center().toPoint());
    } else if (slowa[0] == u"wpisz") {
        sePozycja->selectAll();
        QTest::keyClicks(sePozycja, slowa[1]);
    } else {
        QTest::mouseClick(okno.findChild<QPushButton*>(QStringLiteral("bNastepnaWolna")), Qt::LeftButton);
    }
    QCOMPARE(okno.Pozycja(), pozycja);
    QCOMPARE(siatka->Pozycja(), pozycja);
}

// The longest layout name, on the layout of most labels.
void TestPozycjiStartowej::napisyWidoczne()
{
    TKrojCenowki kroj = KrojWbudowany(5);
    kroj.nazwaKroju = QString(TKrojCenowki::DlugoscNazwy, QChar(u'Ż'));
    fPozycjaStartowa okno(kroj, 10, 1);
    okno.show();
    QVERIFY(QTest::qWaitForWindowExposed(&okno));
    SPRAWDZ_NAPISY(okno);
}

QTEST_MAIN(TestPozycjiStartowej)
#include "tst_PozycjaStartowa.moc"
