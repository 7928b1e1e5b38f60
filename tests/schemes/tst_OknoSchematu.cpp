// The scheme editor: a scheme file opened shows its name and steps, a new scheme is saved at its
// offsets, an existing name answered No keeps the old file, names that cannot name a file are
// refused, the desktop launcher is made when asked for, and the daily timer is set and removed.
#include "OknaKrojow.h"
#include "OknoModalne.h"
#include "SystemctlZastepczy.h"

#include "schemes/TSchemat.h"
#include "schemes/okna/fSchematy.h"

#include <QCheckBox>
#include <QDir>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSettings>
#include <QTimeEdit>
#include <QTest>

using namespace OknaKrojow;

namespace {

const QString TekstNadpisania = QStringLiteral("Schemat o podanej nazwie już istnieje.\r\nCzy nadpisać stary schemat nowym?");
const QString TekstSkrotu =
    QStringLiteral("Czy do utworzonego schematu działania chcesz utworzyć teraz skrót na pulpicie?");

bool Zaznaczony(const QDialog& okno, const char* nazwa)
{
    const auto* w = Znajdz<QAbstractButton>(okno, QString::fromLatin1(nazwa));
    return w && w->isChecked();
}

QLineEdit* PoleNazwy(const QDialog& okno)
{
    return Znajdz<QLineEdit>(okno, QStringLiteral("eNazwaSchematu"));
}

// What the editor showed, read while it was open.
struct Widok {
    QString nazwa;
    QStringList zaznaczone; // the checked radio buttons and check boxes, by design name
    bool skrotDostepny = false;
    bool fokusNaNazwie = false;
    QStringList uciete;
};

Widok Odczytaj(QDialog& okno)
{
    Widok w;
    w.nazwa = PoleNazwy(okno)->text();
    for (const char* nazwa : {"rbKrok1Reczne", "rbKrok1PobierzZmienione", "rbKrok1ZDokumentu", "rbKrok2Wydrukuj",
                              "rbKrok2OtwurzStandard", "chbPrzedDrukiemWybKroju", "chbPrzedDrukiemPotwierdz",
                              "chbOdNastepnejWolnej"})
        if (Zaznaczony(okno, nazwa))
            w.zaznaczone << QString::fromLatin1(nazwa);
    w.skrotDostepny = Znajdz<QPushButton>(okno, QStringLiteral("bSkrot"))->isEnabled();
    w.fokusNaNazwie = okno.focusWidget() == PoleNazwy(okno);
    w.uciete = UcieteNapisy(okno);
    return w;
}

// Types the name over what the field holds.
void WpiszNazwe(QDialog& okno, const QString& nazwa)
{
    PoleNazwy(okno)->clear();
    Pisz(PoleNazwy(okno), nazwa);
}

} // namespace

class TestOknaSchematu : public QObject {
    Q_OBJECT
private slots:
    void otwarcieDziennego();
    void nowySchematZapisany();
    void nadpisanieNieZostawiaPlik();
    void nazwyOdrzucone_data();
    void nazwyOdrzucone();
    void skrotNaPulpicie();
    void harmonogram();
    void harmonogramBezMenedzera();
};

// "Schematy OTWÓRZ": the chooser starts in the program directory with the scheme filter; the file
// Dzienny.shm shows the name Dzienny and its steps, and its launcher can be made.
void TestOknaSchematu::otwarcieDziennego()
{
    ProgramTestowy t;
    TSchemat s;
    s.Krok1 = TKrok1::ZDokumentow;
    s.Krok2 = TKrok2::OknoStandardowe;
    s.Potwierdz = false;
    s.PytajOKroj = true;
    t.Zapisz(QStringLiteral("Dzienny.shm"), s.Bajty());
    // Where its runs start is this computer's, in Drukarki.ini: the name's letter case aside.
    t.Zapisz(QStringLiteral("Drukarki.ini"), "[Schematy]\ndzienny=dalej\n");
    t.komunikaty.pliki.enqueue(t.Sciezka(QStringLiteral("Dzienny.shm")));
    TformSchemat okno(t.srodowisko(), t.program->Schemat);
    Widok w;
    const OknoModalne przy([&](QDialog& o) {
        w = Odczytaj(o);
        Zrzut(o, QStringLiteral("schemat-otwarty"));
        Kliknij(o, QStringLiteral("bAnuluj"));
    });
    okno.Otworz();
    QVERIFY(przy.Wykonano() && !przy.Zostawiono());
    QCOMPARE(t.komunikaty.wybory.size(), 1);
    QCOMPARE(t.komunikaty.wybory[0].katalog, t.katalog.path());
    QCOMPARE(t.komunikaty.wybory[0].filtr, QStringLiteral("Schematy (*.shm)"));
    QCOMPARE(w.nazwa, QStringLiteral("Dzienny"));
    QCOMPARE(w.zaznaczone, QStringList({"rbKrok1ZDokumentu", "rbKrok2OtwurzStandard", "chbPrzedDrukiemWybKroju",
                                        "chbOdNastepnejWolnej"}));
    QVERIFY(w.skrotDostepny);
    QVERIFY(w.fokusNaNazwie);
    QVERIFY2(w.uciete.isEmpty(), qPrintable(w.uciete.join(u'\n')));
    QCOMPARE(okno.windowTitle(), QStringLiteral("Konfiguracja Schematu"));
}

// A new scheme shows the new-scheme values; saved, it is a 1184-byte file with the steps chosen,
// and the launcher question answered No makes none.
void TestOknaSchematu::nowySchematZapisany()
{
    ProgramTestowy t;
    t.komunikaty.odpowiedzi.enqueue(Odpowiedz::Nie);
    TformSchemat okno(t.srodowisko(), t.program->Schemat);
    Widok w;
    const OknoModalne przy([&](QDialog& o) {
        w = Odczytaj(o);
        Zrzut(o, QStringLiteral("schemat-nowy"));
        WpiszNazwe(o, QStringLiteral("Ranne ceny"));
        Kliknij(o, QStringLiteral("rbKrok1PobierzZmienione"));
        Kliknij(o, QStringLiteral("chbPrzedDrukiemPotwierdz"));
        Kliknij(o, QStringLiteral("chbOdNastepnejWolnej"));
        Kliknij(o, QStringLiteral("bOk"));
    });
    okno.Nowy();
    QVERIFY(przy.Wykonano() && !przy.Zostawiono());
    QCOMPARE(w.nazwa, QString());
    QCOMPARE(w.zaznaczone, QStringList({"rbKrok1Reczne", "rbKrok2Wydrukuj", "chbPrzedDrukiemPotwierdz"}));
    QVERIFY(!w.skrotDostepny);
    QVERIFY(w.fokusNaNazwie);
    QVERIFY2(w.uciete.isEmpty(), qPrintable(w.uciete.join(u'\n')));
    QCOMPARE(t.komunikaty.Teksty(), QStringList{TekstSkrotu});
    const QByteArray b = t.Czytaj(QStringLiteral("Ranne ceny.shm"));
    QCOMPARE(b.size(), 1184);
    QCOMPARE(Int32W(b, 0), 2);
    QCOMPARE(Int32W(b, 28), 1);
    QCOMPARE(b[32], '\0');
    QCOMPARE(b[160], '\0');
    QCOMPARE(QSettings(t.Sciezka(QStringLiteral("Drukarki.ini")), QSettings::IniFormat).value(QStringLiteral("Schematy/ranne ceny")),
             QVariant(QStringLiteral("dalej")));
}

// Saving over an existing scheme asks first; No keeps the old file and the window open.
void TestOknaSchematu::nadpisanieNieZostawiaPlik()
{
    ProgramTestowy t;
    TSchemat stary;
    stary.Krok1 = TKrok1::PobierzZmienione;
    t.Zapisz(QStringLiteral("Dzienny.shm"), stary.Bajty());
    t.komunikaty.odpowiedzi.enqueue(Odpowiedz::Nie);
    TformSchemat okno(t.srodowisko(), t.program->Schemat);
    bool otwarte = false;
    const OknoModalne przy([&](QDialog& o) {
        WpiszNazwe(o, QStringLiteral("Dzienny"));
        Kliknij(o, QStringLiteral("rbKrok1ZDokumentu"));
        Kliknij(o, QStringLiteral("bOk"));
        otwarte = o.isVisible();
        Kliknij(o, QStringLiteral("bAnuluj"));
    });
    okno.Nowy();
    QVERIFY(przy.Wykonano() && !przy.Zostawiono());
    QVERIFY(otwarte);
    QCOMPARE(t.komunikaty.Teksty(), QStringList{TekstNadpisania});
    QCOMPARE(t.komunikaty.pokazane[0].przyciski, Przyciski::TakNie);
    QCOMPARE(t.Czytaj(QStringLiteral("Dzienny.shm")), stary.Bajty());
}

void TestOknaSchematu::nazwyOdrzucone_data()
{
    QTest::addColumn<QString>("nazwa");
    QTest::addColumn<QString>("komunikat"); // its beginning
    QTest::newRow("pusta") << "" << "Brak nazwy schematu. Zapis schematu bez nazwy jest niemożliwy.";
    QTest::newRow("wyjście z katalogu") << "../Dzienny" << "Nazwa schematu \"../Dzienny\" jest niedozwolona: ";
    QTest::newRow("podfolder") << "sub/Dzienny" << "Nazwa schematu \"sub/Dzienny\" jest niedozwolona: ";
    QTest::newRow("urządzenie") << "nul" << "Nazwa schematu \"nul\" jest niedozwolona: ";
    QTest::newRow("kropka na końcu") << "Dzienny." << "Nazwa schematu \"Dzienny.\" jest niedozwolona: ";
}

// A refused name: an error box, no file anywhere, the window open with the focus on the name.
void TestOknaSchematu::nazwyOdrzucone()
{
    QFETCH(QString, nazwa);
    QFETCH(QString, komunikat);
    ProgramTestowy t;
    QVERIFY(QDir(t.katalog.path()).mkdir(QStringLiteral("sub")));
    TformSchemat okno(t.srodowisko(), t.program->Schemat);
    bool otwarte = false;
    bool fokus = false;
    const OknoModalne przy([&](QDialog& o) {
        WpiszNazwe(o, nazwa);
        Kliknij(o, QStringLiteral("bOk"));
        otwarte = o.isVisible();
        fokus = o.focusWidget() == PoleNazwy(o);
        Kliknij(o, QStringLiteral("bAnuluj"));
    });
    okno.Nowy();
    QVERIFY(przy.Wykonano() && !przy.Zostawiono());
    QVERIFY(otwarte);
    QVERIFY(fokus);
    QCOMPARE(t.komunikaty.pokazane.size(), 1);
    QVERIFY2(t.komunikaty.pokazane[0].tekst.startsWith(komunikat), qPrintable(t.komunikaty.pokazane[0].tekst));
    QCOMPARE(t.komunikaty.pokazane[0].ikona, Ikona::Blad);
    QCOMPARE(QDir(t.katalog.path()).entryList({QStringLiteral("*.shm")}, QDir::Files), QStringList());
    QCOMPARE(QDir(t.Sciezka(QStringLiteral("sub"))).entryList(QDir::Files), QStringList());
    QVERIFY(!QFile::exists(t.Sciezka(QStringLiteral("Dzienny"))));
}

// Saved and answered Yes: the launcher lies in the user's desktop folder, its Exec keeping the
// name with a blank as one quoted argument, started in the program directory.
void TestOknaSchematu::skrotNaPulpicie()
{
    ProgramTestowy t;
    QTemporaryDir dom;
    const QByteArray staryDom = qgetenv("HOME");
    const QByteArray staraKonfiguracja = qgetenv("XDG_CONFIG_HOME");
    qputenv("HOME", dom.path().toUtf8());
    qputenv("XDG_CONFIG_HOME", (dom.path() + QStringLiteral("/.config")).toUtf8());
    t.komunikaty.odpowiedzi.enqueue(Odpowiedz::Tak);
    TformSchemat okno(t.srodowisko(), t.program->Schemat);
    const OknoModalne przy([&](QDialog& o) {
        WpiszNazwe(o, QStringLiteral("Dzienny sklep"));
        Kliknij(o, QStringLiteral("bOk"));
    });
    okno.Nowy();
    qputenv("HOME", staryDom);
    qputenv("XDG_CONFIG_HOME", staraKonfiguracja);
    QVERIFY(przy.Wykonano() && !przy.Zostawiono());
    QCOMPARE(t.komunikaty.Teksty(), QStringList{TekstSkrotu});
    QVERIFY(QFile::exists(t.Sciezka(QStringLiteral("Dzienny sklep.shm"))));
    QFile skrot(dom.filePath(QStringLiteral("Desktop/Dzienny sklep.desktop")));
    QVERIFY(skrot.open(QIODevice::ReadOnly));
    const QStringList linie = QString::fromUtf8(skrot.readAll()).split(u'\n');
    QVERIFY2(std::any_of(linie.begin(), linie.end(),
                         [](const QString& l) {
                             return l.startsWith(QStringLiteral("Exec=")) && l.endsWith(QStringLiteral(" \"RUN=Dzienny sklep\""));
                         }),
             qPrintable(linie.join(u'\n')));
    QVERIFY(linie.contains(QStringLiteral("Path=") + t.katalog.path()));
}

namespace {

// The schedule's part of the window, read while it is open.
struct WidokHarmonogramu {
    QString opis;
    QTime godzina;
    bool zaplanujDostepny = false;
    bool usunDostepny = false;
    QStringList uciete;
};

WidokHarmonogramu OdczytajHarmonogram(QDialog& okno)
{
    return {.opis = Znajdz<QLabel>(okno, QStringLiteral("lHarmonogram"))->text(),
            .godzina = Znajdz<QTimeEdit>(okno, QStringLiteral("teGodzina"))->time(),
            .zaplanujDostepny = Znajdz<QPushButton>(okno, QStringLiteral("bZaplanuj"))->isEnabled(),
            .usunDostepny = Znajdz<QPushButton>(okno, QStringLiteral("bUsunHarmonogram"))->isEnabled(),
            .uciete = UcieteNapisy(okno)};
}

// The user's configuration folder in a temporary one while the test runs.
class KonfiguracjaTymczasowa {
public:
    KonfiguracjaTymczasowa()
        : stara_(qgetenv("XDG_CONFIG_HOME"))
    {
        qputenv("XDG_CONFIG_HOME", katalog_.path().toUtf8());
    }
    ~KonfiguracjaTymczasowa() { qputenv("XDG_CONFIG_HOME", stara_); }
    KonfiguracjaTymczasowa(const KonfiguracjaTymczasowa&) = delete;
    KonfiguracjaTymczasowa& operator=(const KonfiguracjaTymczasowa&) = delete;
    [[nodiscard]] QStringList Jednostki() const
    {
        return QDir(katalog_.filePath(QStringLiteral("systemd/user"))).entryList(QDir::Files, QDir::Name);
    }

private:
    QTemporaryDir katalog_;
    QByteArray stara_;
};

} // namespace

// An opened scheme, not scheduled, is scheduled at the time typed: the window says so and reads
// the time back from the timer; the schedule removed, it says it is not scheduled.
void TestOknaSchematu::harmonogram()
{
    ProgramTestowy t;
    t.Zapisz(QStringLiteral("Dzienny sklep.shm"), TSchemat().Bajty());
    SystemctlZastepczy systemctl;
    KonfiguracjaTymczasowa konfiguracja;
    TformSchemat okno(t.srodowisko(), t.program->Schemat);
    WidokHarmonogramu przed;
    WidokHarmonogramu zaplanowany;
    QStringList jednostki;
    WidokHarmonogramu usuniety;
    const OknoModalne przy([&](QDialog& o) {
        przed = OdczytajHarmonogram(o);
        Znajdz<QTimeEdit>(o, QStringLiteral("teGodzina"))->setTime(QTime(6, 30));
        Kliknij(o, QStringLiteral("bZaplanuj"));
        zaplanowany = OdczytajHarmonogram(o);
        jednostki = konfiguracja.Jednostki();
        Zrzut(o, QStringLiteral("harmonogram-schematu"));
        Znajdz<QTimeEdit>(o, QStringLiteral("teGodzina"))->setTime(QTime(9, 0));
        Kliknij(o, QStringLiteral("bUsunHarmonogram"));
        usuniety = OdczytajHarmonogram(o);
        Kliknij(o, QStringLiteral("bAnuluj"));
    });
    okno.Otworz(t.Sciezka(QStringLiteral("Dzienny sklep.shm")));
    QVERIFY(przy.Wykonano() && !przy.Zostawiono());
    QCOMPARE(t.komunikaty.Teksty(), QStringList());
    QCOMPARE(przed.opis, QStringLiteral("Schemat nie jest zaplanowany."));
    QVERIFY(przed.zaplanujDostepny && !przed.usunDostepny);
    QVERIFY2(przed.uciete.isEmpty(), qPrintable(przed.uciete.join(u'\n')));

    QCOMPARE(zaplanowany.opis, QStringLiteral("Schemat uruchamia się codziennie o 06:30."));
    QVERIFY(zaplanowany.usunDostepny);
    QVERIFY2(zaplanowany.uciete.isEmpty(), qPrintable(zaplanowany.uciete.join(u'\n')));
    QCOMPARE(jednostki, QStringList({R"(markolin-schemat-Dzienny\x20sklep.service)",
                                     R"(markolin-schemat-Dzienny\x20sklep.timer)"}));
    QVERIFY(systemctl.Wywolania().contains(QStringLiteral(R"(--user enable --now markolin-schemat-Dzienny\x20sklep.timer)")));

    QCOMPARE(usuniety.opis, QStringLiteral("Schemat nie jest zaplanowany."));
    QVERIFY(!usuniety.usunDostepny);
    QCOMPARE(konfiguracja.Jednostki(), QStringList());
    QCOMPARE(systemctl.Wywolania().last(), QStringLiteral("--user daemon-reload"));
}

// Without a user manager the operator reads why, and the scheme stays unscheduled.
void TestOknaSchematu::harmonogramBezMenedzera()
{
    ProgramTestowy t;
    t.Zapisz(QStringLiteral("Dzienny.shm"), TSchemat().Bajty());
    SystemctlZastepczy systemctl;
    systemctl.Zawodzi(QStringLiteral("show-environment"));
    KonfiguracjaTymczasowa konfiguracja;
    TformSchemat okno(t.srodowisko(), t.program->Schemat);
    WidokHarmonogramu po;
    const OknoModalne przy([&](QDialog& o) {
        Kliknij(o, QStringLiteral("bZaplanuj"));
        po = OdczytajHarmonogram(o);
        Kliknij(o, QStringLiteral("bAnuluj"));
    });
    okno.Otworz(t.Sciezka(QStringLiteral("Dzienny.shm")));
    QVERIFY(przy.Wykonano() && !przy.Zostawiono());
    QCOMPARE(t.komunikaty.Teksty(), QStringList({"Nie można zaplanować schematu: w tym systemie nie ma menedżera "
                                                 "usług użytkownika (systemd --user)."}));
    QCOMPARE(po.opis, QStringLiteral("Schemat nie jest zaplanowany."));
    QCOMPARE(konfiguracja.Jednostki(), QStringList());
}

QTEST_MAIN(TestOknaSchematu)
#include "tst_OknoSchematu.moc"
