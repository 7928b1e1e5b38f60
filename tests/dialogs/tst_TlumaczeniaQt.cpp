// Qt's own texts (standard buttons, the file chooser) in Polish after the programs' start loads
// the toolkit's translations; a system without them starts all the same.
#include "wspolne/TlumaczeniaQt.h"

#include <QDialogButtonBox>
#include <QFileDialog>
#include <QLabel>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>

namespace {

QString TekstPrzycisku(QDialogButtonBox::StandardButton przycisk)
{
    const QDialogButtonBox przyciski(przycisk);
    return przyciski.button(przycisk)->text().remove(u'&');
}

} // namespace

class TestTlumaczenQt : public QObject {
    Q_OBJECT
private slots:
    void bezTlumaczen();
    void przyciskiPoPolsku_data();
    void przyciskiPoPolsku();
    void wyborPlikuPoPolsku();
};

// Run first: nothing is loaded yet, and a folder without the file loads nothing.
void TestTlumaczenQt::bezTlumaczen()
{
    const QTemporaryDir pusty;
    QVERIFY(!ZaladujTlumaczeniaQt(*QCoreApplication::instance(), pusty.path()));
    QCOMPARE(TekstPrzycisku(QDialogButtonBox::Cancel), QStringLiteral("Cancel"));
}

void TestTlumaczenQt::przyciskiPoPolsku_data()
{
    QTest::addColumn<QDialogButtonBox::StandardButton>("przycisk");
    QTest::addColumn<QString>("tekst");
    QTest::newRow("Cancel") << QDialogButtonBox::Cancel << "Anuluj";
    QTest::newRow("Yes") << QDialogButtonBox::Yes << "Tak";
    QTest::newRow("No") << QDialogButtonBox::No << "Nie";
    QTest::newRow("Save") << QDialogButtonBox::Save << "Zachowaj";
}

void TestTlumaczenQt::przyciskiPoPolsku()
{
    QFETCH(QDialogButtonBox::StandardButton, przycisk);
    QFETCH(QString, tekst);
    QVERIFY(ZaladujTlumaczeniaQt(*QCoreApplication::instance()));
    QCOMPARE(TekstPrzycisku(przycisk), tekst);
}

// The toolkit's own file chooser, as "Zapisz wydruk jako PDF" shows it where the desktop has none.
void TestTlumaczenQt::wyborPlikuPoPolsku()
{
    QVERIFY(ZaladujTlumaczeniaQt(*QCoreApplication::instance()));
    QFileDialog okno(nullptr, QStringLiteral("Zapisz wydruk jako PDF"));
    okno.setOption(QFileDialog::DontUseNativeDialog);
    okno.setAcceptMode(QFileDialog::AcceptSave);
    QStringList napisy;
    for (const QLabel* l : okno.findChildren<QLabel*>())
        napisy << l->text().remove(u'&');
    QVERIFY2(napisy.contains(QStringLiteral("Nazwa pliku:")), qPrintable(napisy.join(u'|')));
}

QTEST_MAIN(TestTlumaczenQt)
#include "tst_TlumaczeniaQt.moc"
