// The clipped-text guard itself: each kind of clipping it must see, and a window that fits.
#include "NapisyWidoczne.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QTabWidget>
#include <QTest>
#include <QVBoxLayout>

#include <functional>

using Budowa = std::function<void(QWidget&)>;
Q_DECLARE_METATYPE(Budowa)

namespace {

const QString Dlugi = QStringLiteral("Transmisja przez urządzenie IR (dok 80xx/83xx/85xx lub IR7xx)!");

template <typename T> T* Dodaj(QWidget& okno, const char* nazwa, QRect gdzie, T* w)
{
    w->setParent(&okno);
    w->setObjectName(QLatin1String(nazwa));
    w->setGeometry(gdzie);
    return w;
}

} // namespace

class TestNapisowWidocznych : public QObject {
    Q_OBJECT
private slots:
    void wykrywa_data();
    void wykrywa();
};

void TestNapisowWidocznych::wykrywa_data()
{
    QTest::addColumn<Budowa>("budowa");
    QTest::addColumn<QString>("blad"); // the start of the one fault expected; empty: none
    QTest::newRow("wszystko się mieści") << Budowa([](QWidget& o) {
        Dodaj(o, "lNapis", {10, 10, 500, 30}, new QLabel(Dlugi));
        Dodaj(o, "bOk", {10, 50, 120, 30}, new QPushButton(QStringLiteral("Zapisz")));
        Dodaj(o, "chbRamki", {10, 90, 200, 30}, new QCheckBox(QStringLiteral("Drukuj ramki")));
        Dodaj(o, "gGrupa", {10, 130, 300, 100}, new QGroupBox(QStringLiteral("Ogólne")));
        Dodaj(o, "lWiersze", {10, 240, 500, 60}, new QLabel(QStringLiteral("pierwszy\ndrugi")))->setWordWrap(true);
    }) << QString();
    QTest::newRow("etykieta za wąska") << Budowa([](QWidget& o) {
        Dodaj(o, "lNotaIr", {10, 10, 200, 30}, new QLabel(Dlugi));
    }) << QStringLiteral("lNotaIr: \"Transmisja");
    QTest::newRow("etykieta za niska") << Budowa([](QWidget& o) {
        Dodaj(o, "lTekst", {10, 10, 500, 20}, new QLabel(QStringLiteral("raz\ndwa\ntrzy")));
    }) << QStringLiteral("lTekst:");
    QTest::newRow("zawijanie dodaje wiersz") << Budowa([](QWidget& o) {
        Dodaj(o, "lOpis", {10, 10, 250, 200}, new QLabel(Dlugi + QStringLiteral("\nCipherLab")))->setWordWrap(true);
    }) << QStringLiteral("lOpis: \"Transmisja przez urządzenie IR (dok 80xx/83xx/85xx lub IR7xx)!\nCipherLab\" zawija");
    QTest::newRow("słowo szersze niż etykieta") << Budowa([](QWidget& o) {
        Dodaj(o, "lSciezka", {10, 10, 100, 200}, new QLabel(QStringLiteral("/home/sklep/markolin/Store51.plu")))
            ->setWordWrap(true);
    }) << QStringLiteral("lSciezka: \"/home");
    QTest::newRow("przycisk za wąski") << Budowa([](QWidget& o) {
        Dodaj(o, "bInformacje", {10, 10, 40, 30}, new QPushButton(QStringLiteral("Informacje")));
    }) << QStringLiteral("bInformacje:");
    QTest::newRow("pole wyboru za wąskie") << Budowa([](QWidget& o) {
        Dodaj(o, "chbRamki", {10, 10, 60, 30}, new QCheckBox(QStringLiteral("Drukuj ramki")));
    }) << QStringLiteral("chbRamki:");
    QTest::newRow("tytuł ramki za długi") << Budowa([](QWidget& o) {
        Dodaj(o, "gKonfiguracja", {10, 10, 60, 100}, new QGroupBox(QStringLiteral("Konfiguracja połączenia")));
    }) << QStringLiteral("gKonfiguracja:");
    QTest::newRow("poza oknem") << Budowa([](QWidget& o) {
        Dodaj(o, "bAnuluj", {560, 10, 100, 30}, new QPushButton(QStringLiteral("Anuluj")));
    }) << QStringLiteral("bAnuluj: ");
    QTest::newRow("zakładka na drugiej stronie") << Budowa([](QWidget& o) {
        auto* zakladki = Dodaj(o, "pcStrony", {10, 10, 500, 300}, new QTabWidget);
        zakladki->addTab(new QWidget, QStringLiteral("Ogólne"));
        auto* druga = new QWidget;
        Dodaj(*druga, "lCena", {10, 10, 50, 20}, new QLabel(QStringLiteral("Cena za kilogram")));
        zakladki->addTab(druga, QStringLiteral("Cena"));
    }) << QStringLiteral("Cena / lCena:");
    QTest::newRow("układ większy niż ramka") << Budowa([](QWidget& o) {
        auto* grupa = Dodaj(o, "gOProgramie", {10, 10, 300, 40}, new QGroupBox(QStringLiteral("O programie")));
        auto* uklad = new QVBoxLayout(grupa);
        for (int i = 0; i < 6; ++i)
            uklad->addWidget(new QLabel(QStringLiteral("wiersz")));
    }) << QStringLiteral("gOProgramie: układ");
}

void TestNapisowWidocznych::wykrywa()
{
    QFETCH(Budowa, budowa);
    QFETCH(QString, blad);
    QWidget okno;
    okno.setObjectName(QStringLiteral("okno"));
    okno.setFixedSize(600, 400);
    budowa(okno);
    okno.show();
    const QStringList bledy = UcieteNapisy(okno);
    if (blad.isEmpty()) {
        QVERIFY2(bledy.isEmpty(), qPrintable(bledy.join(u'\n')));
        return;
    }
    QVERIFY2(!bledy.isEmpty() && bledy.first().startsWith(blad), qPrintable(bledy.join(u'\n')));
}

QTEST_MAIN(TestNapisowWidocznych)
#include "tst_NapisyWidoczne.moc"
