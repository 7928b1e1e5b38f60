// The history picker: the files listed by number with their date and time and the compaction
// mark, a file that cannot be read ending the list with its box, the preview of names, loading
// the chosen file, and the items as the list draws them.
#include "OknoTestowe.h"
#include "core/Historia.h"
#include "core/okna/ListaHistorii.h"
#include "core/okna/fLoadHis.h"

#include <QComboBox>
#include <QListWidget>
#include <QPainter>
#include <QPushButton>

namespace {

const QDateTime Chwila(QDate(2025, 3, 14), QTime(8, 15, 2));

struct Stanowisko {
    ProgramTestowy t;
    std::unique_ptr<TformWyborHistori> okno = std::make_unique<TformWyborHistori>(t.srodowisko(), t.program->BazaPLU);

    // Store<numer>.plu with the named products, written at `kiedy`.
    void Historia(int numer, const QStringList& nazwy, bool zKompresji = false, const QDateTime& kiedy = Chwila)
    {
        QByteArray dane = Historia::Naglowek(zKompresji);
        for (const QString& nazwa : nazwy) {
            tPLU p;
            p.Nazwa = nazwa;
            p.IloscDoDruku = 1;
            dane += Historia::RekordProduktu(p);
        }
        const QString nazwa = Historia::NazwaPliku(numer);
        t.Zapisz(nazwa, dane);
        QFile plik(t.Sciezka(nazwa));
        if (!plik.open(QIODevice::ReadWrite) || !plik.setFileTime(kiedy, QFileDevice::FileModificationTime))
            qFatal("cannot date %s", qPrintable(nazwa));
    }
    QComboBox* Lista() const { return okno->findChild<QComboBox*>(QStringLiteral("cbListahistori")); }
    QStringList Podglad() const
    {
        QStringList nazwy;
        const auto* lista = okno->findChild<QListWidget*>(QStringLiteral("lbPodgladHistori"));
        for (int i = 0; i < lista->count(); ++i)
            nazwy << lista->item(i)->text();
        return nazwy;
    }
};

} // namespace

class TestWyboruHistorii : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void lista();
    void nieczytelnyKonczyListe();
    void podglad();
    void wczytanie();
    void bezWyboruIAnuluj();
    void rysowaniePozycji();
    void napisyWidoczne();
};

// The files that exist, in number order; each item the path, "*", date and time, and the mark of
// data from a register compaction. Nothing is chosen at first.
void TestWyboruHistorii::lista()
{
    Stanowisko s;
    s.Historia(1, {"A"});
    s.Historia(2, {"B"}, true);
    s.Historia(4, {"C"}, false, QDateTime(QDate(2024, 12, 1), QTime(23, 59, 59)));
    s.okno->show();
    s.okno->Przygotuj();
    QComboBox* lista = s.Lista();
    QCOMPARE(lista->count(), 3);
    QCOMPARE(lista->itemText(0), s.t.Sciezka("Store1.plu") + QStringLiteral("*14.03.2025  (08:15:02)"));
    QCOMPARE(lista->itemText(1),
             s.t.Sciezka("Store2.plu") + QStringLiteral("*14.03.2025  (08:15:02) - Dane z kompresji rejestru"));
    QCOMPARE(lista->itemText(2), s.t.Sciezka("Store4.plu") + QStringLiteral("*1.12.2024  (23:59:59)"));
    QCOMPARE(lista->currentIndex(), -1);
    QCOMPARE(s.okno->windowTitle(), QStringLiteral("Wybór historii"));
    QVERIFY(s.t.komunikaty.pokazane.isEmpty());
}

// A file whose first record cannot be read: box 18, and the files after it are not listed.
void TestWyboruHistorii::nieczytelnyKonczyListe()
{
    Stanowisko s;
    s.Historia(1, {"A"});
    s.t.Zapisz(QStringLiteral("Store2.plu"), QByteArray(100, '\0'));
    s.Historia(3, {"C"});
    s.okno->Przygotuj();
    QCOMPARE(s.Lista()->count(), 1);
    QCOMPARE(s.t.komunikaty.pokazane.size(), 1);
    QVERIFY(s.t.komunikaty.pokazane[0].tekst.startsWith(QStringLiteral("(18).Podczas czytania z pliku:\r\n")
                                                         + s.t.Sciezka("Store2.plu")));
}

// Choosing a file shows the names of its products; a file gone since the list was made leaves
// the preview as it was.
void TestWyboruHistorii::podglad()
{
    Stanowisko s;
    s.Historia(1, {"Mleko", "Żółty ser"});
    s.Historia(2, {"Chleb"});
    s.okno->show();
    s.okno->Przygotuj();
    s.Lista()->setCurrentIndex(0);
    QCOMPARE(s.Podglad(), QStringList({"Mleko", "Żółty ser"}));
    QVERIFY(QFile::remove(s.t.Sciezka("Store2.plu")));
    s.Lista()->setCurrentIndex(1);
    QCOMPARE(s.Podglad(), QStringList({"Mleko", "Żółty ser"}));
    // Opening again starts with an empty preview.
    s.okno->Przygotuj();
    QVERIFY(s.Podglad().isEmpty());
}

// OK loads the chosen file into the table and answers true; a chosen file that is gone since
// answers true and loads nothing.
void TestWyboruHistorii::wczytanie()
{
    Stanowisko s;
    s.Historia(1, {"Nowy"});
    s.Historia(2, {"Stary 1", "Stary 2"});
    const OknoModalne wybor([](QDialog& okno) {
        okno.findChild<QComboBox*>(QStringLiteral("cbListahistori"))->setCurrentIndex(1);
        QTest::mouseClick(okno.findChild<QPushButton*>(QStringLiteral("bOk")), Qt::LeftButton);
    });
    QVERIFY(s.okno->Wybierz());
    QVERIFY(wybor.Wykonano());
    TBazaPLU& tabela = s.t.program->BazaPLU;
    QCOMPARE(tabela.LiczbaPLU, 2);
    QCOMPARE(tabela[2].Nazwa, QStringLiteral("Stary 2"));
    QCOMPARE(int(tabela[2].IloscDoDruku), 1);
    QVERIFY(tabela.ZHistorii);

    const OknoModalne znikniety([&](QDialog& okno) {
        okno.findChild<QComboBox*>(QStringLiteral("cbListahistori"))->setCurrentIndex(0);
        QFile::remove(s.t.Sciezka("Store1.plu"));
        QTest::mouseClick(okno.findChild<QPushButton*>(QStringLiteral("bOk")), Qt::LeftButton);
    });
    QVERIFY(s.okno->Wybierz());
    QCOMPARE(tabela.LiczbaPLU, 2);
}

// OK with nothing chosen has nothing to load: the window stays. "Anuluj" answers false.
void TestWyboruHistorii::bezWyboruIAnuluj()
{
    Stanowisko s;
    s.Historia(1, {"A"});
    bool otwartePoOk = false;
    const OknoModalne okno([&](QDialog& o) {
        QTest::mouseClick(o.findChild<QPushButton*>(QStringLiteral("bOk")), Qt::LeftButton);
        otwartePoOk = o.isVisible();
        QTest::mouseClick(o.findChild<QPushButton*>(QStringLiteral("bAnuluj")), Qt::LeftButton);
    });
    QVERIFY(!s.okno->Wybierz());
    QVERIFY(okno.Wykonano());
    QVERIFY(otwartePoOk);
    QCOMPARE(s.t.program->BazaPLU.LiczbaPLU, 0);
}

// An item is drawn as its number at the left edge and its text after the "*" 30 pixels to the
// right; an item without a "*" is not drawn.
void TestWyboruHistorii::rysowaniePozycji()
{
    const auto rysuj = [](const QString& tekst) {
        QImage obraz(400, 20, QImage::Format_RGB32);
        obraz.fill(Qt::white);
        QPainter m(&obraz);
        m.setPen(Qt::black);
        ListaHistorii::RysujPozycje(m, obraz.rect(), 6, tekst);
        return obraz;
    };
    const QImage pozycja = rysuj(QStringLiteral("/x/Store7.plu*14.03.2025  (08:15:02)"));
    const int szerokoscNumeru = QFontMetrics(QFont()).horizontalAdvance(QStringLiteral("7"));
    QVERIFY(CiemnePiksele(pozycja, QRect(0, 0, 2 + szerokoscNumeru + 1, 20)) > 0);
    QCOMPARE(CiemnePiksele(pozycja, QRect(2 + szerokoscNumeru + 2, 0, 30 - szerokoscNumeru - 2, 20)), 0);
    QVERIFY(CiemnePiksele(pozycja, QRect(32, 0, 200, 20)) > 0);
    QCOMPARE(CiemnePiksele(rysuj(QStringLiteral("bez gwiazdki")), QRect(0, 0, 400, 20)), 0);
    QCOMPARE(ListaHistorii::WidocznyTekst(QStringLiteral("a*b*c")), QStringLiteral("b*c"));
}

void TestWyboruHistorii::napisyWidoczne()
{
    Stanowisko s;
    for (int n = 1; n <= Historia::LiczbaPlikow; ++n)
        s.Historia(n, {QString(50, u'Ż'), QStringLiteral("Krótka")}, n % 2, QDateTime(QDate(2025, 12, 28), QTime(23, 58, 59)));
    s.okno->show();
    s.okno->Przygotuj();
    s.Lista()->setCurrentIndex(50);
    QCOMPARE(s.Lista()->count(), 51);
    SPRAWDZ_NAPISY(*s.okno);
    // The closed list has room for the longest item it draws.
    const QFontMetrics miary(s.Lista()->font());
    const QString najdluzsza = ListaHistorii::WidocznyTekst(s.Lista()->itemText(50));
    QVERIFY(2 + 30 + miary.horizontalAdvance(najdluzsza) < s.Lista()->width() - 20);
}

QTEST_MAIN(TestWyboruHistorii)
#include "tst_WyborHistorii.moc"
