// A program directory at every limit at once (30000 products, 65000 register entries, 1000
// groups, 30 layouts with all 20 elements, 51 history files), written once per run: a print of
// 1600 labels by markolin-cli, a dump of every store and the program's windows all cope with it.
#include "DrukCliTestowy.h"
#include "KatalogNaGranicy.h"
#include "KomunikatySkryptowe.h"
#include "OdczytPdf.h"
#include "OknoModalne.h"

#include "core/okna/Grupy.h"
#include "core/okna/fLoadHis.h"
#include "layouts/okna/fKrojeCen.h"
#include "layouts/okna/kCenowka.h"
#include "mainwindow/okna/fInfo.h"
#include "mainwindow/okna/fMain.h"
#include "program/Start.h"
#include "program/TProgram.h"
#include "program/okna/OknaProgramu.h"

#include <QComboBox>
#include <QDialog>
#include <QDir>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

class TestObciazenia : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void drukHistorii();
    void zrzutMagazynow_data();
    void zrzutMagazynow();
    void okna();

private:
    QTemporaryDir katalog_;
};

void TestObciazenia::initTestCase()
{
    QVERIFY(katalog_.isValid());
    const QString blad = KatalogNaGranicy::Utworz(katalog_.path());
    QVERIFY2(blad.isEmpty(), qPrintable(blad));
}

// 1600 labels of layout 1 (2 x 7 on a sheet): 115 pages, each label with all 20 elements.
void TestObciazenia::drukHistorii()
{
    const Uruchomienie druk = UruchomDruk(
        katalog_.path(), {QStringLiteral("--history"), katalog_.filePath(Historia::NazwaPliku(1)), QStringLiteral("--layout"),
                          QStringLiteral("1")},
        120000);
    QVERIFY2(druk.kod == 0, qPrintable(druk.bledy.join(u'\n')));
    QVERIFY2(druk.pliki.size() == 1, qPrintable(druk.bledy.join(u'\n')));
    QCOMPARE(CzytajInfoPdf(druk.pliki[0]).strony, (KatalogNaGranicy::Etykiet + 13) / 14);
}

void TestObciazenia::zrzutMagazynow_data()
{
    QTest::addColumn<QString>("plik");
    QTest::addColumn<QString>("pole");
    QTest::addColumn<int>("liczba");
    QTest::newRow("Rejestr.plu") << "Rejestr.plu" << "LiczbaPozycji" << TBazaRejestru::Pojemnosc;
    QTest::newRow("Grupy.cfg") << "Grupy.cfg" << "LiczbaGrup" << TBazaGrup::Pojemnosc;
    QTest::newRow("Schematy.cfg") << "Schematy.cfg" << "" << 0;
    QTest::newRow("Opcje.cfg") << "Opcje.cfg" << "" << 0;
    for (int n = 1; n <= Historia::LiczbaPlikow; ++n)
        QTest::newRow(qPrintable(Historia::NazwaPliku(n))) << Historia::NazwaPliku(n) << "" << 0;
}

// Every store dumps whole, as JSON; the counts of the full tables are their capacities.
void TestObciazenia::zrzutMagazynow()
{
    QFETCH(QString, plik);
    QFETCH(QString, pole);
    QFETCH(int, liczba);
    QProcess cli;
    cli.start(QStringLiteral(MARKOLIN_CLI), {QStringLiteral("dump"), katalog_.filePath(plik)});
    QVERIFY(cli.waitForFinished(60000));
    QCOMPARE(cli.exitCode(), 0);
    QJsonParseError blad;
    const QJsonDocument json = QJsonDocument::fromJson(cli.readAllStandardOutput(), &blad);
    QVERIFY2(blad.error == QJsonParseError::NoError, qPrintable(blad.errorString()));
    if (!pole.isEmpty())
        QCOMPARE(json.object().value(pole).toInt(), liczba);
}

// The program starts on the directory and every window opens on what it holds.
void TestObciazenia::okna()
{
    KomunikatySkryptowe komunikaty;
    TProgram program(katalog_.path(), komunikaty);
    WczytajMagazyny(program);
    QVERIFY(CzytajHistorie(program.srodowisko, katalog_.filePath(Historia::NazwaPliku(1)), program.BazaPLU));
    QCOMPARE(program.BazaRejestru.LiczbaPozycji, TBazaRejestru::Pojemnosc);
    QCOMPARE(program.BazaGrup.LiczbaGrup, TBazaGrup::Pojemnosc);
    OknaProgramu okna(program);

    okna.formMain->show();
    okna.formMain->OdswiezListe();
    QVERIFY(QTest::qWaitForWindowExposed(okna.formMain.get()));
    okna.formGrupy->Przygotuj();
    okna.formGrupy->show();
    okna.formWyborHistori->Przygotuj();
    okna.formWyborHistori->show();
    QCOMPARE(okna.formWyborHistori->findChild<QComboBox*>(QStringLiteral("cbListahistori"))->count(),
             Historia::LiczbaPlikow);
    okna.formInfo->Wypelnij();
    okna.formInfo->show();
    OknoModalne menedzer([](QDialog& okno) { okno.reject(); });
    (void)okna.formKrojeCenowek->OtworzKroje();
    QVERIFY(menedzer.Wykonano());
    for (int n : {1, TBazaKrojow::LiczbaKrojow}) {
        TKrojCenowki kopia = program.BazaKrojow.Kroj(n);
        OknoModalne projektant([](QDialog& okno) { okno.reject(); });
        (void)okna.formKonfCenowka->EdytujKroj(kopia, n);
        QVERIFY(projektant.Wykonano());
    }
    for (QWidget* okno : QApplication::topLevelWidgets())
        if (!okno->isVisible() && !qobject_cast<QDialog*>(okno) && okno->objectName().startsWith(u"form"))
            okno->show();
    QCoreApplication::processEvents();
    // A full register is told at start, as it should be; nothing else asks or complains.
    const QStringList teksty = komunikaty.Teksty();
    QCOMPARE(teksty.size(), 1);
    QVERIFY2(teksty[0].startsWith(u"Baza rejestru jest bliska przepełnienia. Pozostało już tylko 0 wolnych rekordów."),
             qPrintable(teksty.join(u'\n')));
}

QTEST_MAIN(TestObciazenia)
#include "tst_obciazenie.moc"
