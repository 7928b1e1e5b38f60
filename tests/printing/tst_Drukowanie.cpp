// Composing print jobs: which products, how many labels on how many sheets, where each label
// lands, what every element shows, and what a print leaves in the register and the history.
#include "MalyDysk.h"
#include "ProgramTestowy.h"

#include "core/Historia.h"
#include "core/TOpcje.h"
#include "layouts/KrojeWbudowane.h"
#include "printing/Drukowanie.h"
#include "printing/LinieWydruku.h"
#include "printing/TRaport.h"
#include "printing/UstawieniaDrukarek.h"
#include "shopdb/DziennikCen.h"

#include <QDir>
#include <QFile>
#include <QSettings>
#include <QTest>

#include <functional>

using enum TRodzajElementu;

namespace {

// What one job recorded, as the recorder saw it at its end.
struct Zadanie {
    QString krojNazwa;
    int drukarka = 0;
    int strony = 0;
    QList<TKomendaTekstu> teksty;
    QList<TKomendaProstokata> ramki;
    QList<TKomendaKodu> kody;
    QList<TKomendaObrazu> obrazy;
};

// A recorder that keeps every job instead of printing it.
class RaportTestowy final : public TRaport {
public:
    bool DokumentStart(int drukarka, const TKrojCenowki&) override
    {
        anulowano = odmowaStartu && anulujOkno;
        if (odmowaStartu)
            return false;
        drukarka_ = drukarka;
        zapis.Wyczysc();
        return true;
    }
    bool DokumentStop(const TKrojCenowki& kroj) override
    {
        Zadanie z{kroj.nazwaKroju, drukarka_, zapis.LiczbaStron(), {}, {}, {}, {}};
        for (const QString& l : zapis.Linie(TRodzajKomendy::Tekst))
            z.teksty.append(*CzytajKomendeTekstu(l));
        for (const QString& l : zapis.Linie(TRodzajKomendy::Prostokat))
            z.ramki.append(*CzytajKomendeProstokata(l));
        for (const QString& l : zapis.Linie(TRodzajKomendy::KodPaskowy))
            z.kody.append(*CzytajKomendeKodu(l));
        for (const QString& l : zapis.Linie(TRodzajKomendy::Obraz))
            z.obrazy.append(*CzytajKomendeObrazu(l));
        zadania.append(z);
        return podglad ? drukZPodgladu : wydrukowano;
    }
    QString NazwaDrukarki(int drukarka) const override
    {
        return nazwa.isEmpty() ? QStringLiteral("Drukarka %1").arg(drukarka) : nazwa;
    }

    QString nazwa; // of every printer; empty: "Drukarka n"

    QList<Zadanie> zadania;
    bool odmowaStartu = false;
    bool anulujOkno = false;
    bool wydrukowano = true;
    bool drukZPodgladu = false; // the operator printed from the preview

private:
    int drukarka_ = 0;
};

tPLU Produkt(const QString& nazwa, quint16 ilosc, qint8 kroj = 1, double cena = 12.99)
{
    tPLU p;
    p.Nazwa = nazwa;
    p.Kod = nazwa + QStringLiteral("-kod");
    p.Cena1 = cena;
    p.IloscDoDruku = ilosc;
    p.Kroj = kroj;
    return p;
}

// A layout of `kolumny` x `wiersze` labels of 80 x 40 mm from (10 mm, 20 mm) that prints only the
// elements named, each at its own place.
TKrojCenowki Kroj(int kolumny, int wiersze, std::initializer_list<TRodzajElementu> widoczne)
{
    TKrojCenowki k;
    k.aktywny = true;
    k.nazwaKroju = QStringLiteral("Próbny");
    k.margLewy = 100;
    k.margGorny = 200;
    k.szerEtykiety = 800;
    k.wysEtykiety = 400;
    k.ilePoziomo = kolumny;
    k.ilePionowo = wiersze;
    int y = 0;
    for (const TRodzajElementu rodzaj : WszystkieRodzaje()) {
        UstawElementDomyslny(k.Element(rodzaj), 10, y += 10, 500, 30);
        k.Element(rodzaj).tekst = QString();
    }
    for (const TRodzajElementu rodzaj : widoczne)
        k.Element(rodzaj).widoczny = true;
    k.Element(elCena1).tekst = QStringLiteral("#,##0.00");
    return k;
}

// The texts of one element, label after label.
QStringList Teksty(const Zadanie& z, const TKrojCenowki& k, TRodzajElementu rodzaj)
{
    QStringList teksty;
    for (const TKomendaTekstu& t : z.teksty)
        if ((t.y - k.margGorny) % k.wysEtykiety == k.Element(rodzaj).y)
            teksty << t.tekst;
    return teksty;
}

struct Stanowisko {
    ProgramTestowy t;
    RaportTestowy raport;

    explicit Stanowisko(const TKrojCenowki& kroj, int numer = 1)
    {
        UstawKrojeDomyslne(t.program->BazaKrojow);
        for (int n = 1; n <= TBazaKrojow::LiczbaKrojow; ++n)
            t.program->BazaKrojow.Kroj(n).aktywny = false;
        t.program->BazaKrojow.Kroj(numer) = kroj;
        UstawOpcjeDomyslne(t.program->Opcje);
    }
    TBazaPLU& Produkty() { return t.program->BazaPLU; }
    WynikDrukowania Drukuj(bool podglad = false, bool wgKrojow = false, int numer = 1, std::optional<int> pozycja = 1)
    {
        return DrukujCenowki(t.program->DoWydruku(), raport,
                             {.podglad = podglad, .wgKrojow = wgKrojow, .numerKroju = numer, .pozycja = pozycja});
    }
};

} // namespace

class TestDrukowania : public QObject {
    Q_OBJECT
private slots:
    void siatkaKartek_data();
    void siatkaKartek();
    void potwierdzenieWgCelu_data();
    void potwierdzenieWgCelu();
    void pozycjaStartowa_data();
    void pozycjaStartowa();
    void pozycjaZPotwierdzenia();
    void pozycjaPozaKartka_data();
    void pozycjaPozaKartka();
    void nastepnaWolna_data();
    void nastepnaWolna();
    void ostrzezenieOWielkimWydruku_data();
    void ostrzezenieOWielkimWydruku();
    void wydrukAutomatycznyWgKrojow();
    void cenyIGrosze();
    void cenaWEuro_data();
    void cenaWEuro();
    void cenaZaJednostkeIGramatura();
    void kodPaskowy_data();
    void kodPaskowy();
    void nazwaBezKoncowychSpacji();
    void obrazNaKazdejStronie();
    void odznaczWydrukowane();
    void podgladIDrukZPodgladu_data();
    void podgladIDrukZPodgladu();
    void wydrukZapamietujeTylkoPojedyncze();
    void historiaBezZapisu();
    void krojNiedrukowalnyOdrzucony_data();
    void krojNiedrukowalnyOdrzucony();
    void anulowanieIBladDrukarki();
    void brakCenowek_data();
    void brakCenowek();
    void napisyObnizki_data();
    void napisyObnizki();
    void obnizkiRazNaZadanie_data();
    void obnizkiRazNaZadanie();
    void bezCenyJednostkowej_data();
    void bezCenyJednostkowej();
    void tekstBezCenyJednostkowej();
};

void TestDrukowania::siatkaKartek_data()
{
    QTest::addColumn<QList<int>>("ilosci");
    QTest::addColumn<int>("strony");
    QTest::addColumn<QString>("potwierdzenie");
    QTest::newRow("7 na 2x3: dwie kartki") << QList<int>{7} << 2
                                           << "Przygotuj drukarkę do wydrukowania 7 etykiet na 2 kartkach papieru o "
                                              "kroju:\r\n\"Próbny\".";
    QTest::newRow("6 na 2x3: jedna pełna") << QList<int>{2, 4} << 1
                                           << "Przygotuj drukarkę do wydrukowania 6 etykiet na 1 kartkach papieru o "
                                              "kroju:\r\n\"Próbny\".";
    QTest::newRow("12 na 2x3: dwie pełne") << QList<int>{12} << 2
                                           << "Przygotuj drukarkę do wydrukowania 12 etykiet na 2 kartkach papieru o "
                                              "kroju:\r\n\"Próbny\".";
}

void TestDrukowania::potwierdzenieWgCelu_data()
{
    QTest::addColumn<QString>("drukarka");
    QTest::addColumn<int>("etykiety"); // on a 2 x 3 layout
    QTest::addColumn<bool>("podglad");
    QTest::addColumn<QStringList>("pytania");
    const auto pdf = [](const char* ile) {
        return QStringList{QStringLiteral("Zapisać do pliku PDF %1 o kroju:\r\n\"Próbny\"?").arg(QString::fromUtf8(ile))};
    };
    QTest::newRow("drukarka") << "Drukarka 0" << 7 << false
                              << QStringList{"Przygotuj drukarkę do wydrukowania 7 etykiet na 2 kartkach papieru o "
                                             "kroju:\r\n\"Próbny\"."};
    QTest::newRow("PDF: 1 etykieta") << "Plik PDF" << 1 << false << pdf("1 etykietę na 1 stronie");
    QTest::newRow("PDF: 3 etykiety") << "Plik PDF" << 3 << false << pdf("3 etykiety na 1 stronie");
    QTest::newRow("PDF: 7 etykiet") << "Plik PDF" << 7 << false << pdf("7 etykiet na 2 stronach");
    QTest::newRow("PDF: 22 etykiety") << "Plik PDF" << 22 << false << pdf("22 etykiety na 4 stronach");
    QTest::newRow("podgląd") << "Drukarka 0" << 7 << true << QStringList{};
    QTest::newRow("podgląd, PDF") << "Plik PDF" << 7 << true << QStringList{};
}

// The confirmation speaks of a printer and paper, or of a PDF file; a preview asks nothing.
void TestDrukowania::potwierdzenieWgCelu()
{
    QFETCH(QString, drukarka);
    QFETCH(int, etykiety);
    QFETCH(bool, podglad);
    QFETCH(QStringList, pytania);
    Stanowisko s(Kroj(2, 3, {elNazwa}));
    s.raport.nazwa = drukarka;
    s.raport.drukZPodgladu = true;
    s.Produkty().Dodaj(Produkt(QStringLiteral("A"), quint16(etykiety)));
    const WynikDrukowania w = s.Drukuj(podglad);
    QCOMPARE(s.t.komunikaty.Teksty(), pytania);
    QCOMPARE(s.raport.zadania.size(), 1);
    QCOMPARE(w.wydrukowane, 1);
}

// Labels run along a row, then down the rows, then on to the next sheet; a product's labels
// follow each other. The frame of each label is one 0.1 mm larger than its pitch.
void TestDrukowania::siatkaKartek()
{
    QFETCH(QList<int>, ilosci);
    QFETCH(int, strony);
    QFETCH(QString, potwierdzenie);
    TKrojCenowki k = Kroj(2, 3, {elNazwa});
    k.drukujRamki = true;
    Stanowisko s(k);
    int suma = 0;
    for (int i = 0; i < ilosci.size(); ++i) {
        s.Produkty().Dodaj(Produkt(QStringLiteral("P%1").arg(i), quint16(ilosci[i])));
        suma += ilosci[i];
    }
    QCOMPARE(s.Drukuj().wydrukowane, 1);
    QCOMPARE(s.t.komunikaty.Teksty(), QStringList{potwierdzenie});
    QCOMPARE(s.t.komunikaty.pokazane[0].przyciski, Przyciski::OkAnuluj);
    const Zadanie& z = s.raport.zadania.at(0);
    QCOMPARE(z.strony, strony);
    QCOMPARE(z.ramki.size(), suma);
    for (int n = 0; n < suma; ++n) {
        const TKomendaProstokata& r = z.ramki[n];
        const int naKartce = n % 6;
        QCOMPARE(r.strona, n / 6 + 1);
        QCOMPARE(r.x1, 100 + (naKartce % 2) * 800);
        QCOMPARE(r.y1, 200 + (naKartce / 2) * 400);
        QCOMPARE(r.x2, r.x1 + 801);
        QCOMPARE(r.y2, r.y1 + 401);
        QCOMPARE(r.stylPedzla, TStylPedzla::Brak);
    }
    // Each product's labels one after another, in table order.
    QStringList nazwy;
    for (int i = 0; i < ilosci.size(); ++i)
        for (int n = 0; n < ilosci[i]; ++n)
            nazwy << QStringLiteral("P%1").arg(i);
    QCOMPARE(Teksty(z, k, elNazwa), nazwy);
}

void TestDrukowania::pozycjaStartowa_data()
{
    QTest::addColumn<int>("etykiet");
    QTest::addColumn<int>("pozycja");
    QTest::addColumn<int>("strony");
    QTest::addColumn<QString>("potwierdzenie");
    const QString naKartkach = QStringLiteral("Przygotuj drukarkę do wydrukowania %1 etykiet na %2 kartkach papieru o "
                                              "kroju:\r\n\"Próbny\".");
    QTest::newRow("3 od 5") << 3 << 5 << 1 << naKartkach.arg(3).arg(1) + "\r\nPierwsza kartka od etykiety nr 5.";
    QTest::newRow("20 od 13") << 20 << 13 << 3 << naKartkach.arg(20).arg(3) + "\r\nPierwsza kartka od etykiety nr 13.";
    QTest::newRow("2 od ostatniej") << 2 << 14 << 2 << naKartkach.arg(2).arg(2) + "\r\nPierwsza kartka od etykiety nr 14.";
    QTest::newRow("reszta kartki od 11") << 4 << 11 << 1 << naKartkach.arg(4).arg(1) + "\r\nPierwsza kartka od etykiety nr 11.";
    QTest::newRow("od 1 jak zawsze") << 15 << 1 << 2 << naKartkach.arg(15).arg(2);
}

// A job may start at any label of its first sheet, row by row; the following sheets start at
// their first label, and the sheets counted for the operator follow.
void TestDrukowania::pozycjaStartowa()
{
    QFETCH(int, etykiet);
    QFETCH(int, pozycja);
    QFETCH(int, strony);
    QFETCH(QString, potwierdzenie);
    TKrojCenowki k = Kroj(2, 7, {elNazwa});
    k.drukujRamki = true;
    Stanowisko s(k);
    s.Produkty().Dodaj(Produkt(QStringLiteral("A"), quint16(etykiet)));
    QCOMPARE(s.Drukuj(false, false, 1, pozycja).wydrukowane, 1);
    QCOMPARE(s.t.komunikaty.Teksty(), QStringList{potwierdzenie});
    const Zadanie& z = s.raport.zadania.at(0);
    QCOMPARE(z.strony, strony);
    QCOMPARE(z.ramki.size(), etykiet);
    for (int n = 0; n < etykiet; ++n) {
        const int miejsce = pozycja - 1 + n; // counted from the first sheet's first label
        QCOMPARE(z.ramki[n].strona, miejsce / 14 + 1);
        QCOMPARE(z.ramki[n].x1, 100 + miejsce % 2 * 800);
        QCOMPARE(z.ramki[n].y1, 200 + miejsce % 14 / 2 * 400);
    }
}

// With the windows, "Pozycja startowa..." of the confirmation asks for the position, and the
// confirmation asked again counts the sheets from it; the job starts there. Without them
// (markolin-cli, scheme runs) the box has only its own buttons.
void TestDrukowania::pozycjaZPotwierdzenia()
{
    TKrojCenowki k = Kroj(2, 7, {elNazwa});
    k.drukujRamki = true;
    Stanowisko s(k);
    s.Produkty().Dodaj(Produkt(QStringLiteral("A"), 11));
    QList<int> pytania;
    s.t.komunikaty.odpowiedzi << Odpowiedz::Dodatkowa << Odpowiedz::Ok;
    const WynikDrukowania w = DrukujCenowki(s.t.program->DoWydruku(), s.raport,
                                            {.wgKrojow = false,
                                             .numerKroju = 1,
                                             .wybierzPozycje = [&](const TKrojCenowki&, int numer, int pozycja) {
                                                 pytania << numer << pozycja;
                                                 return std::optional<int>(5);
                                             }});
    QCOMPARE(w.wydrukowane, 1);
    QCOMPARE(pytania, (QList<int>{1, 1}));
    const QString tekst = QStringLiteral("Przygotuj drukarkę do wydrukowania 11 etykiet na %1 kartkach papieru o "
                                         "kroju:\r\n\"Próbny\".");
    QCOMPARE(s.t.komunikaty.Teksty(),
             (QStringList{tekst.arg(1), tekst.arg(2) + "\r\nPierwsza kartka od etykiety nr 5."}));
    QCOMPARE(s.t.komunikaty.pokazane[1].dodatkowy, QStringLiteral("Pozycja startowa..."));
    QCOMPARE(s.raport.zadania.at(0).ramki.at(0).y1, 200 + 2 * 400);

    Stanowisko bezOkien(k);
    bezOkien.Produkty().Dodaj(Produkt(QStringLiteral("A"), 1));
    QCOMPARE(bezOkien.Drukuj().wydrukowane, 1);
    QVERIFY(bezOkien.t.komunikaty.pokazane.at(0).dodatkowy.isEmpty());
}

void TestDrukowania::pozycjaPozaKartka_data()
{
    QTest::addColumn<int>("pozycja");
    QTest::addColumn<QString>("komunikat");
    const QString poza = QStringLiteral("Nie ma etykiety nr %1 na kartce kroju \"Próbny\": pozycja startowa może "
                                        "wynosić od 1 do 14.");
    QTest::newRow("za kartką") << 15 << poza.arg(15);
    QTest::newRow("ujemna") << -3 << poza.arg(-3);
}

// A start position the sheet does not have is refused before anything is started or remembered.
void TestDrukowania::pozycjaPozaKartka()
{
    QFETCH(int, pozycja);
    QFETCH(QString, komunikat);
    Stanowisko s(Kroj(2, 7, {elNazwa}));
    s.Produkty().Dodaj(Produkt(QStringLiteral("A"), 1));
    QCOMPARE(s.Drukuj(false, false, 1, pozycja).nieudane, 1);
    QCOMPARE(s.t.komunikaty.Teksty(), QStringList{komunikat});
    QVERIFY(s.raport.zadania.isEmpty());
    QCOMPARE(s.t.program->BazaRejestru.LiczbaPozycji, 0);
    QVERIFY(!QFile::exists(s.t.Sciezka(UstawieniaDrukarek::NazwaPliku)));
}

void TestDrukowania::nastepnaWolna_data()
{
    QTest::addColumn<QVariant>("zapisana"); // in Drukarki.ini before the jobs; invalid: no file
    QTest::addColumn<int>("pozycja");       // of a first job of 3 labels; 0: none
    QTest::addColumn<bool>("podglad");      // the first job only previewed
    QTest::addColumn<int>("nastepna");
    QTest::newRow("bez pliku") << QVariant() << 0 << false << 1;
    QTest::newRow("po wydruku od 5") << QVariant() << 5 << false << 8;
    QTest::newRow("po wydruku przez koniec kartki") << QVariant() << 13 << false << 2;
    QTest::newRow("po wydruku do końca kartki") << QVariant() << 12 << false << 1;
    QTest::newRow("podgląd nie zużywa kartki") << QVariant(4) << 5 << true << 4;
    QTest::newRow("zapisana") << QVariant(9) << 0 << false << 9;
    QTest::newRow("zapisana poza kartką") << QVariant(15) << 0 << false << 1;
    QTest::newRow("zapisana nie liczba") << QVariant("x") << 0 << false << 1;
}

// The position after the last label of a real print is remembered for the printer and the layout
// in Drukarki.ini, and a job asked to start there ("dalej") does.
void TestDrukowania::nastepnaWolna()
{
    QFETCH(QVariant, zapisana);
    QFETCH(int, pozycja);
    QFETCH(bool, podglad);
    QFETCH(int, nastepna);
    TKrojCenowki k = Kroj(2, 7, {elNazwa});
    k.drukujRamki = true;
    Stanowisko s(k);
    const QString ini = s.t.Sciezka(UstawieniaDrukarek::NazwaPliku);
    const QString klucz = QStringLiteral("Drukarka 0/NastepnaWolnaKroju1");
    if (zapisana.isValid())
        QSettings(ini, QSettings::IniFormat).setValue(klucz, zapisana);
    s.Produkty().Dodaj(Produkt(QStringLiteral("A"), 3));
    if (pozycja != 0)
        QCOMPARE(s.Drukuj(podglad, false, 1, pozycja).BezEtykiet(), false);
    s.raport.zadania.clear();
    QCOMPARE(s.Drukuj(false, false, 1, PozycjaNastepnaWolna).wydrukowane, 1);
    const TKomendaProstokata& pierwsza = s.raport.zadania.at(0).ramki.at(0);
    QCOMPARE(pierwsza.x1, 100 + (nastepna - 1) % 2 * 800);
    QCOMPARE(pierwsza.y1, 200 + (nastepna - 1) / 2 * 400);
    // After the second job: three labels further, as the file says.
    QCOMPARE(QSettings(ini, QSettings::IniFormat).value(klucz).toInt(), (nastepna + 2) % 14 + 1);
    // Another layout on that printer keeps its own.
    QCOMPARE(QSettings(ini, QSettings::IniFormat).value(QStringLiteral("Drukarka 0/NastepnaWolnaKroju2")), QVariant());
}

void TestDrukowania::ostrzezenieOWielkimWydruku_data()
{
    QTest::addColumn<int>("etykiet");
    QTest::addColumn<QList<Odpowiedz>>("odpowiedzi");
    QTest::addColumn<bool>("ostrzezenie");
    QTest::addColumn<int>("zadan");
    QTest::newRow("1600 bez ostrzeżenia") << 1600 << QList<Odpowiedz>{} << false << 1;
    QTest::newRow("1601, OK drukuje") << 1601 << QList<Odpowiedz>{Odpowiedz::Ok} << true << 1;
    QTest::newRow("1601, Anuluj nic") << 1601 << QList<Odpowiedz>{Odpowiedz::Anuluj} << true << 0;
    QTest::newRow("1601, domyślnie Anuluj") << 1601 << QList<Odpowiedz>{} << true << 0;
}

void TestDrukowania::ostrzezenieOWielkimWydruku()
{
    QFETCH(int, etykiet);
    QFETCH(QList<Odpowiedz>, odpowiedzi);
    QFETCH(bool, ostrzezenie);
    QFETCH(int, zadan);
    Stanowisko s(Kroj(2, 7, {elNazwa}));
    s.Produkty().Dodaj(Produkt(QStringLiteral("A"), quint16(etykiet - 1)));
    s.Produkty().Dodaj(Produkt(QStringLiteral("B"), 1));
    s.Produkty().LiczbaCenowek = 0; // stale: the request counts afresh
    for (const Odpowiedz o : odpowiedzi)
        s.t.komunikaty.odpowiedzi.enqueue(o);
    (void)s.Drukuj();
    QCOMPARE(s.raport.zadania.size(), zadan);
    const bool pokazane =
        !s.t.komunikaty.pokazane.isEmpty() && s.t.komunikaty.pokazane[0].tekst.startsWith(QStringLiteral("Wybrano "));
    QCOMPARE(pokazane, ostrzezenie);
    if (ostrzezenie) {
        const Komunikat& k = s.t.komunikaty.pokazane[0];
        QVERIFY(k.tekst.startsWith(QStringLiteral("Wybrano %1 cenówek do wydruku. Jest to zbyt").arg(etykiet)));
        QCOMPARE(k.domyslna, Odpowiedz::Anuluj);
        QVERIFY(k.wlasciciel.isNull());
    }
}

// Each layout in use is a job of its own with the products of its number; a product whose
// layout is -1 or a slot not in use is printed by none.
void TestDrukowania::wydrukAutomatycznyWgKrojow()
{
    Stanowisko s(Kroj(2, 3, {elNazwa}), 2);
    TKrojCenowki piaty = Kroj(1, 1, {elNazwa});
    piaty.nazwaKroju = QStringLiteral("Piąty");
    s.t.program->BazaKrojow.Kroj(5) = piaty;
    s.Produkty().Dodaj(Produkt(QStringLiteral("do5"), 1, 5));
    s.Produkty().Dodaj(Produkt(QStringLiteral("bez grupy"), 1, -1));
    s.Produkty().Dodaj(Produkt(QStringLiteral("do2"), 2, 2));
    s.Produkty().Dodaj(Produkt(QStringLiteral("nieużywany"), 1, 7));
    s.Produkty().Dodaj(Produkt(QStringLiteral("nie drukowana"), 1, 0));
    const WynikDrukowania w = s.Drukuj(false, true);
    QCOMPARE(w.wydrukowane, 2);
    QCOMPARE(s.raport.zadania.size(), 2);
    QCOMPARE(s.raport.zadania[0].krojNazwa, QStringLiteral("Próbny"));
    QCOMPARE(Teksty(s.raport.zadania[0], s.t.program->BazaKrojow.Kroj(2), elNazwa), QStringList({"do2", "do2"}));
    QCOMPARE(s.raport.zadania[1].krojNazwa, QStringLiteral("Piąty"));
    QCOMPARE(Teksty(s.raport.zadania[1], piaty, elNazwa), QStringList{"do5"});
    QCOMPARE(s.t.komunikaty.pokazane.size(), 2); // one confirmation per job
}

// 12.99 with its grosze printed apart: the price shows 12, the grosze 99; without the grosze
// element the price is whole.
void TestDrukowania::cenyIGrosze()
{
    TKrojCenowki k = Kroj(1, 1, {elCena1, elGrCena1, elCena2});
    k.Element(elCena2).tekst = QStringLiteral("#,##0.00 zł");
    Stanowisko s(k);
    tPLU p = Produkt(QStringLiteral("A"), 1, 1, 12.99);
    p.Cena2 = 1234.5;
    s.Produkty().Dodaj(p);
    p.Cena1 = 12.05;
    s.Produkty().Dodaj(p);
    (void)s.Drukuj();
    const Zadanie& z = s.raport.zadania.at(0);
    QCOMPARE(Teksty(z, k, elCena1), QStringList({"12,00", "12,00"}));
    QCOMPARE(Teksty(z, k, elGrCena1), QStringList({"99", "05"}));
    QCOMPARE(Teksty(z, k, elCena2), QStringList({"1\u00A0234,50 zł", "1\u00A0234,50 zł"}));
    // Each grosze element is recorded before its price.
    QVERIFY(z.teksty[0].tekst == QStringLiteral("99") && z.teksty[1].tekst == QStringLiteral("12,00"));
}

void TestDrukowania::cenaWEuro_data()
{
    QTest::addColumn<double>("kurs");
    QTest::addColumn<double>("cena3"); // złote
    QTest::addColumn<QStringList>("cena");
    QTest::addColumn<QStringList>("grosze");
    QTest::addColumn<QStringList>("komunikaty");
    QTest::newRow("kurs 4") << 4.0 << 10.0 << QStringList{"2"} << QStringList{"50"} << QStringList{};
    QTest::newRow("kurs 3: grosze zaokrąglone") << 3.0 << 10.0 << QStringList{"3"} << QStringList{"33"} << QStringList{};
    // The euro price rounds up to a whole euro: its złote part is that whole euro, not the one below.
    QTest::newRow("42,98 zł po 4,3 to 10,00 €") << 4.3 << 42.98 << QStringList{"10"} << QStringList{"00"} << QStringList{};
    QTest::newRow("21,49 zł po 4,3 to 5,00 €") << 4.3 << 21.49 << QStringList{"5"} << QStringList{"00"} << QStringList{};
    QTest::newRow("4,28 zł po 4,3 to 1,00 €") << 4.3 << 4.28 << QStringList{"1"} << QStringList{"00"} << QStringList{};
    QTest::newRow("kurs 0: pominięta")
        << 0.0 << 10.0 << QStringList{} << QStringList{}
        << QStringList{"Kurs EURO wynosi 0: cena 3 (w euro) nie zostanie wydrukowana na etykietach kroju \"Próbny\"."};
}

void TestDrukowania::cenaWEuro()
{
    QFETCH(double, kurs);
    QFETCH(double, cena3);
    QFETCH(QStringList, cena);
    QFETCH(QStringList, grosze);
    QFETCH(QStringList, komunikaty);
    TKrojCenowki k = Kroj(1, 1, {elCena3, elGrCena3, elCena1});
    k.Element(elCena3).tekst = QStringLiteral("0");
    Stanowisko s(k);
    s.t.program->Opcje.Cena3WEuro = true;
    s.t.program->Opcje.KursEuro = kurs;
    tPLU p = Produkt(QStringLiteral("A"), 1, 1, 5.0);
    p.Cena3 = cena3;
    s.Produkty().Dodaj(p);
    s.t.komunikaty.odpowiedzi.enqueue(Odpowiedz::Ok);
    QCOMPARE(s.Drukuj().wydrukowane, 1);
    const Zadanie& z = s.raport.zadania.at(0);
    QCOMPARE(Teksty(z, k, elCena3), cena);
    QCOMPARE(Teksty(z, k, elGrCena3), grosze);
    QCOMPARE(Teksty(z, k, elCena1), QStringList{"5,00"});
    QCOMPARE(s.t.komunikaty.Teksty().mid(1), komunikaty);
}

// The unit price only when positive, in the form chosen, with the normative unit or "(kg/L)";
// the net content only when positive, followed by the unit.
void TestDrukowania::cenaZaJednostkeIGramatura()
{
    TKrojCenowki k = Kroj(1, 1, {elCenaZaKilo, elGramatura});
    k.Element(elCenaZaKilo).nrFormatu = 2;
    k.Element(elGramatura).tekst = QStringLiteral("0.000 ");
    Stanowisko s(k);
    tPLU p = Produkt(QStringLiteral("A"), 1);
    p.Cena4 = 25.98;
    p.Gramatura = 0.5;
    s.Produkty().Dodaj(p);
    p.JednostkaCala = QStringLiteral("kg");
    s.Produkty().Dodaj(p);
    p.Cena4 = 0;
    p.Gramatura = 0;
    s.Produkty().Dodaj(p);
    s.t.komunikaty.odpowiedzi.enqueue(Odpowiedz::Tak); // printed without its unit price all the same
    (void)s.Drukuj();
    const Zadanie& z = s.raport.zadania.at(0);
    QCOMPARE(Teksty(z, k, elCenaZaKilo), QStringList({"25,98 zł/(kg/L)", "25,98 zł/kg"}));
    QCOMPARE(Teksty(z, k, elGramatura), QStringList({"0,500 (kg/L)", "0,500 kg"}));
}

void TestDrukowania::kodPaskowy_data()
{
    QTest::addColumn<QString>("kodPaskowy");
    QTest::addColumn<QString>("kreski"); // the code drawn as bars; empty: printed as text
    QTest::newRow("EAN-13") << "4008118060110" << "4008118060110";
    QTest::newRow("EAN-13 i spacje") << "4008118060110   " << "4008118060110";
    QTest::newRow("EAN-8") << "96385074" << "96385074";
    QTest::newRow("zła cyfra kontrolna") << "4008118060111" << "";
    QTest::newRow("12 cyfr i spacja") << "400811806011 " << "";
    QTest::newRow("litery") << "ABC123" << "";
    QTest::newRow("pusty") << "" << "";
}

void TestDrukowania::kodPaskowy()
{
    QFETCH(QString, kodPaskowy);
    QFETCH(QString, kreski);
    TKrojCenowki k = Kroj(1, 1, {elKodPas});
    TElementKroju& e = k.Element(elKodPas);
    e.graficznie = true;
    e.skalaKodu = 4;
    e.wysokoscKodu = 65;
    e.kolor = 0x123456;
    Stanowisko s(k);
    tPLU p = Produkt(QStringLiteral("A"), 1);
    p.KodPaskowy = kodPaskowy;
    s.Produkty().Dodaj(p);
    (void)s.Drukuj();
    const Zadanie& z = s.raport.zadania.at(0);
    if (kreski.isEmpty()) {
        QVERIFY(z.kody.isEmpty());
        QCOMPARE(Teksty(z, k, elKodPas), QStringList{kodPaskowy});
        return;
    }
    QVERIFY(z.teksty.isEmpty());
    QCOMPARE(z.kody.size(), 1);
    const TKomendaKodu& kod = z.kody[0];
    QCOMPARE(kod.kod, kreski);
    QCOMPARE(QList<int>({kod.x, kod.y, kod.wysokosc, kod.szerokosc, kod.modul}),
             QList<int>({100 + e.x, 200 + e.y, 65, e.dlugosc, 4}));
    QCOMPARE(kod.kolor, 0x123456u);
}

void TestDrukowania::nazwaBezKoncowychSpacji()
{
    TKrojCenowki k = Kroj(1, 1, {elNazwa, elKod});
    Stanowisko s(k);
    for (const QString& nazwa : {QStringLiteral("Mleko   "), QStringLiteral("A    "), QString(), QStringLiteral("  ")})
        s.Produkty().Dodaj(Produkt(nazwa, 1));
    (void)s.Drukuj();
    const Zadanie& z = s.raport.zadania.at(0);
    QCOMPARE(Teksty(z, k, elNazwa), QStringList({"Mleko", "A ", "", "  "}));
    // Only the name goes on to a second line; every text is cut to its box, without "...".
    for (const TKomendaTekstu& t : z.teksty) {
        QVERIFY(t.obetnij && !t.wielokropek);
        QCOMPARE(t.zawijaj, (t.y - k.margGorny) % k.wysEtykiety == k.Element(elNazwa).y);
    }
}

// A picture once per page, at the element's own place on the page, on every page that has a label.
void TestDrukowania::obrazNaKazdejStronie()
{
    TKrojCenowki k = Kroj(1, 2, {elNazwa});
    TElementKroju& logo = k.Element(elLogo);
    logo.jednoNaStronie = true;
    logo.x = 1500;
    logo.y = 30;
    logo.skala1do1 = true;
    Stanowisko s(k);
    s.Produkty().Dodaj(Produkt(QStringLiteral("A"), 6));
    (void)s.Drukuj();
    const Zadanie& z = s.raport.zadania.at(0);
    QCOMPARE(z.strony, 3);
    QCOMPARE(z.obrazy.size(), 3);
    for (int i = 0; i < 3; ++i)
        QCOMPARE(z.obrazy[i], (TKomendaObrazu{i + 1, 1500, 30, logo.wysokosc, logo.dlugosc, true}));
}

void TestDrukowania::podgladIDrukZPodgladu_data()
{
    QTest::addColumn<bool>("drukZPodgladu");
    QTest::newRow("sam podgląd") << false;
    QTest::newRow("druk z podglądu") << true;
}

// A preview leaves the register and the history alone; printing from it is a print: the
// register learns the products and the selection becomes a history.
void TestDrukowania::podgladIDrukZPodgladu()
{
    QFETCH(bool, drukZPodgladu);
    Stanowisko s(Kroj(2, 3, {elNazwa}));
    s.Produkty().Dodaj(Produkt(QStringLiteral("A"), 1));
    s.raport.drukZPodgladu = drukZPodgladu;
    const WynikDrukowania w = s.Drukuj(true);
    QCOMPARE(w.podgladow, drukZPodgladu ? 0 : 1);
    QCOMPARE(w.wydrukowane, drukZPodgladu ? 1 : 0);
    QCOMPARE(s.raport.zadania.size(), 1);
    QCOMPARE(s.t.program->BazaRejestru.LiczbaPozycji, drukZPodgladu ? 1 : 0);
    QCOMPARE(QFile::exists(s.t.Sciezka(Historia::NazwaPliku(1))), drukZPodgladu);
    QVERIFY(s.t.Dziennik().contains(QStringLiteral("Start-      Drukuj-OK")));
}

// The register learns only the products printed with exactly one label; the whole selection
// becomes the history, unless the table came from a history.
void TestDrukowania::wydrukZapamietujeTylkoPojedyncze()
{
    Stanowisko s(Kroj(2, 3, {elNazwa}));
    s.Produkty().Dodaj(Produkt(QStringLiteral("jeden"), 1));
    s.Produkty().Dodaj(Produkt(QStringLiteral("dwa"), 2));
    QCOMPARE(s.Drukuj().wydrukowane, 1);
    QCOMPARE(s.t.program->BazaRejestru.LiczbaPozycji, 1);
    QCOMPARE(s.t.program->BazaRejestru.SzukajWRejestrze(QStringLiteral("jeden-kod")) >= 1, true);
    QCOMPARE(s.t.Czytaj(Historia::NazwaPliku(1)).size(), 2 * Historia::RozmiarRekordu);
    QCOMPARE(s.t.Dziennik(), QStringList({"Start-f-Drukuj", "ZapamWydrEx-OK", "Start-      Drukuj-OK",
                                          "Start-ZapiszHistorie"}));

    s.Produkty().ZHistorii = true;
    QFile::remove(s.t.Sciezka(Historia::NazwaPliku(1)));
    QCOMPARE(s.Drukuj().wydrukowane, 1);
    QVERIFY(!QFile::exists(s.t.Sciezka(Historia::NazwaPliku(1))));
}

// A printout that cannot become the newest history is told; the print counts as done.
void TestDrukowania::historiaBezZapisu()
{
    Stanowisko s(Kroj(2, 3, {elNazwa}));
    s.Produkty().Dodaj(Produkt(QStringLiteral("A"), 1));
    WynikDrukowania w;
    {
        const MalyDysk dysk(500); // the log fits, the history of two 416-byte records does not
        w = s.Drukuj();
    }
    QCOMPARE(w.wydrukowane, 1);
    // After the printer's confirmation, which the print asked first.
    QCOMPARE(s.t.komunikaty.pokazane.size(), 2);
    QCOMPARE(s.t.komunikaty.Teksty().last(),
             QStringLiteral("Podczas zapisu do pliku:\r\n%1\r\nwystąpił następujący błąd:\r\n39-Dysk jest "
                            "pełny\r\nWydruk nie został zapisany w historii wydruków.")
                 .arg(QDir::toNativeSeparators(s.t.Sciezka(Historia::NazwaPliku(1)))));
    QCOMPARE(s.t.komunikaty.pokazane.last().ikona, Ikona::Blad);
    QVERIFY(!QFile::exists(s.t.Sciezka(Historia::NazwaPliku(1))));
}

void TestDrukowania::krojNiedrukowalnyOdrzucony_data()
{
    QTest::addColumn<TKrojCenowki>("kroj");
    QTest::addColumn<QString>("komunikat"); // empty: the job prints

    const QString pozaZakresem = QStringLiteral("Krój \"Próbny\" nie może być wydrukowany: wymiary etykiet lub "
                                                "położenia elementów są poza zakresem. Plik krojów może być uszkodzony.");
    const auto zmieniony = [](const std::function<void(TKrojCenowki&)>& zmiana) {
        TKrojCenowki k = Kroj(2, 3, {elNazwa, elCena1});
        zmiana(k);
        return k;
    };
    QTest::newRow("bez kolumn") << Kroj(0, 3, {elNazwa})
                                << QStringLiteral("Krój \"Próbny\" nie może być wydrukowany: na kartce mieści się 0 x 3 "
                                                  "etykiet.");
    QTest::newRow("szerokość z uszkodzonego pliku")
        << zmieniony([](TKrojCenowki& k) { k.szerEtykiety = 2130706432; }) << pozaZakresem;
    QTest::newRow("margines ujemny poza zakresem")
        << zmieniony([](TKrojCenowki& k) { k.margGorny = -2130706432; }) << pozaZakresem;
    QTest::newRow("tysiąc jeden kolumn") << zmieniony([](TKrojCenowki& k) { k.ilePoziomo = 1001; }) << pozaZakresem;
    QTest::newRow("drukowany element poza zakresem")
        << zmieniony([](TKrojCenowki& k) { k.Element(elCena1).x = 2130706432; }) << pozaZakresem;
    QTest::newRow("niedrukowany element dowolny")
        << zmieniony([](TKrojCenowki& k) { k.Element(elOpis2).y = 2130706432; }) << QString();
    QTest::newRow("dziesięć metrów jeszcze drukowane")
        << zmieniony([](TKrojCenowki& k) { k.Element(elCena1).x = 100000; }) << QString();
}

// A layout with no room for a label, or with sizes only a damaged file holds, is refused with a
// message before anything is started, and nothing is remembered.
void TestDrukowania::krojNiedrukowalnyOdrzucony()
{
    QFETCH(TKrojCenowki, kroj);
    QFETCH(QString, komunikat);
    Stanowisko s(kroj);
    s.Produkty().Dodaj(Produkt(QStringLiteral("A"), 1));
    const WynikDrukowania w = s.Drukuj();
    if (komunikat.isEmpty()) {
        QCOMPARE(w.wydrukowane, 1);
        return;
    }
    QCOMPARE(w.nieudane, 1);
    QVERIFY(s.raport.zadania.isEmpty());
    QCOMPARE(s.t.komunikaty.Teksty(), QStringList{komunikat});
    QCOMPARE(s.t.program->BazaRejestru.LiczbaPozycji, 0);
    QVERIFY(!QFile::exists(s.t.Sciezka(Historia::NazwaPliku(1))));
}

// Nothing reaches the register or the history when the job did not reach the paper.
void TestDrukowania::anulowanieIBladDrukarki()
{
    Stanowisko s(Kroj(2, 3, {elNazwa}));
    s.Produkty().Dodaj(Produkt(QStringLiteral("A"), 1));
    s.t.komunikaty.odpowiedzi.enqueue(Odpowiedz::Anuluj);
    QCOMPARE(s.Drukuj().wydrukowane, 0);
    QVERIFY(s.raport.zadania.isEmpty());

    s.raport.odmowaStartu = true;
    s.raport.anulujOkno = true;
    const WynikDrukowania anulowany = s.Drukuj();
    QCOMPARE(anulowany.nieudane + anulowany.wydrukowane, 0);

    s.raport.anulujOkno = false;
    QCOMPARE(s.Drukuj().nieudane, 1);

    s.raport.odmowaStartu = false;
    s.raport.wydrukowano = false;
    QCOMPARE(s.Drukuj().nieudane, 1);
    QCOMPARE(s.t.program->BazaRejestru.LiczbaPozycji, 0);
    QVERIFY(!QFile::exists(s.t.Sciezka(Historia::NazwaPliku(1))));
}

QList<int> Ilosci(const TBazaPLU& produkty)
{
    QList<int> ilosci;
    for (int i = 1; i <= produkty.LiczbaPLU; ++i)
        ilosci << produkty[i].IloscDoDruku;
    return ilosci;
}

// Printing keeps the marks; "Odznacz wydrukowane" unmarks the products of the last request that
// printed, every job of it, and not those added since; a cancelled job or a preview leaves the
// print before.
void TestDrukowania::odznaczWydrukowane()
{
    Stanowisko s(Kroj(2, 3, {elNazwa}));
    s.t.program->BazaKrojow.Kroj(2) = Kroj(2, 3, {elNazwa});
    TBazaPLU& p = s.Produkty();
    p.Dodaj(Produkt(QStringLiteral("A"), 1, 1));
    p.Dodaj(Produkt(QStringLiteral("B"), 2, 2));
    p.Dodaj(Produkt(QStringLiteral("C"), 3, 1));
    QVERIFY(!OdznaczWydrukowane(p));
    QCOMPARE(Ilosci(p), (QList<int>{1, 2, 3}));

    s.t.komunikaty.odpowiedzi << Odpowiedz::Ok << Odpowiedz::Anuluj; // layout 2's job cancelled
    QCOMPARE(s.Drukuj(false, true).wydrukowane, 1);
    QCOMPARE(Ilosci(p), (QList<int>{1, 2, 3}));
    QCOMPARE(s.Drukuj(true, true).podgladow, 2);
    p.Dodaj(Produkt(QStringLiteral("D"), 4, 1));
    QVERIFY(OdznaczWydrukowane(p));
    QCOMPARE(Ilosci(p), (QList<int>{0, 2, 0, 4}));
    QCOMPARE(p.LiczbaCenowek, 6);

    // Both jobs of the next request printed: B with layout 2, D with layout 1.
    QCOMPARE(s.Drukuj(false, true).wydrukowane, 2);
    p[1].IloscDoDruku = 5;
    QVERIFY(OdznaczWydrukowane(p));
    QCOMPARE(Ilosci(p), (QList<int>{5, 0, 0, 0}));
}

void TestDrukowania::brakCenowek_data()
{
    QTest::addColumn<QList<QPoint>>("produkty"); // x: the labels, y: the product's layout
    QTest::addColumn<bool>("podglad");
    QTest::addColumn<bool>("wgKrojow");
    QTest::addColumn<bool>("pytania");
    QTest::addColumn<QList<Odpowiedz>>("odpowiedzi");
    QTest::addColumn<QStringList>("komunikaty");
    QTest::addColumn<bool>("bezEtykiet");

    const QString brak = QStringLiteral("Brak cenówek do wydrukowania.");
    const QString potwierdzenie =
        QStringLiteral("Przygotuj drukarkę do wydrukowania 1 etykiet na 1 kartkach papieru o kroju:\r\n\"Próbny\".");
    QTest::newRow("nic nie zaznaczono") << QList<QPoint>{{0, 1}} << false << true << true << QList<Odpowiedz>{}
                                        << QStringList{brak} << true;
    // "Nie drukowana", no layout, a layout not in use: every group of a fresh program directory.
    QTest::newRow("grupy niedrukowane") << QList<QPoint>{{1, 0}, {2, -1}, {1, 5}} << false << true << true
                                        << QList<Odpowiedz>{} << QStringList{brak} << true;
    QTest::newRow("podgląd") << QList<QPoint>{{1, 0}} << true << true << true << QList<Odpowiedz>{}
                             << QStringList{brak} << true;
    QTest::newRow("wybranym krojem, pusta tabela") << QList<QPoint>{} << false << false << true << QList<Odpowiedz>{}
                                                   << QStringList{brak} << true;
    // markolin-cli and a scheme run without questions say it their own way, or not at all.
    QTest::newRow("bez operatora") << QList<QPoint>{{1, 0}} << false << true << false << QList<Odpowiedz>{}
                                   << QStringList{} << true;
    QTest::newRow("operator anulował") << QList<QPoint>{{1, 1}} << false << true << true
                                       << QList<Odpowiedz>{Odpowiedz::Anuluj} << QStringList{potwierdzenie} << false;
    QTest::newRow("ostrzeżenie anulowane") << QList<QPoint>{{1601, 1}} << false << true << true
                                           << QList<Odpowiedz>{Odpowiedz::Anuluj}
                                           << QStringList{TekstOstrzezeniaWydruku(1601)} << false;
    QTest::newRow("wydrukowane") << QList<QPoint>{{1, 1}} << false << true << true << QList<Odpowiedz>{Odpowiedz::Ok}
                                 << QStringList{potwierdzenie} << false;
}

// A print request that finds no label tells the operator so, once, after all layouts were tried.
void TestDrukowania::brakCenowek()
{
    QFETCH(QList<QPoint>, produkty);
    QFETCH(bool, podglad);
    QFETCH(bool, wgKrojow);
    QFETCH(bool, pytania);
    QFETCH(QList<Odpowiedz>, odpowiedzi);
    QFETCH(QStringList, komunikaty);
    QFETCH(bool, bezEtykiet);
    Stanowisko s(Kroj(1, 1, {elNazwa}));
    for (const QPoint& p : produkty)
        s.Produkty().Dodaj(Produkt(QStringLiteral("A"), quint16(p.x()), qint8(p.y())));
    for (const Odpowiedz o : odpowiedzi)
        s.t.komunikaty.odpowiedzi.enqueue(o);
    QObject okno;
    const WynikDrukowania w = DrukujCenowki(
        s.t.program->DoWydruku(), s.raport,
        {.podglad = podglad, .wgKrojow = wgKrojow, .numerKroju = 1, .pytania = pytania, .okno = &okno});
    QCOMPARE(w.BezEtykiet(), bezEtykiet);
    QCOMPARE(s.t.komunikaty.Teksty(), komunikaty);
    if (bezEtykiet && !komunikaty.isEmpty())
        QCOMPARE(s.t.komunikaty.pokazane.last().wlasciciel.data(), &okno);
}

// The price log of the program directory with the reductions of products "A-kod" (12,99 zł, then
// 9,99 zł) and "C-kod" (1 234,50 zł, then 999,00 zł); "B-kod" rose (5,00 zł, then 6,00 zł).
void ZapiszObnizki(TProgram& p)
{
    const QDate dzien(2026, 11, 2);
    const std::vector<CenaTowaru> przed = {{"A-kod", 1299}, {"B-kod", 500}, {"C-kod", 123450}};
    const std::vector<CenaTowaru> po = {{"A-kod", 999}, {"B-kod", 600}, {"C-kod", 99900}};
    QVERIFY(!p.Ceny.Dziennik().Zapisz(przed, dzien));
    QVERIFY(!p.Ceny.Dziennik().Zapisz(po, dzien.addDays(10)));
}

void TestDrukowania::napisyObnizki_data()
{
    QTest::addColumn<QString>("tekst");
    QTest::addColumn<QStringList>("napisy"); // of the labels of ProduktyObnizek
    // A's fourth label, at the price before its reduction (an old history), shows no reduction.
    QTest::newRow("lowest price") << "Najniższa cena z 30 dni: {NAJNIZSZA30}"
                                  << QStringList{"Najniższa cena z 30 dni: 12,99 zł",
                                                 "Najniższa cena z 30 dni: 1\u00A0234,50 zł"};
    QTest::newRow("reduction") << "{OBNIZKA%}" << QStringList{"-23%", "-19%"};
    QTest::newRow("both") << "{OBNIZKA%} (z {NAJNIZSZA30})"
                          << QStringList{"-23% (z 12,99 zł)", "-19% (z 1\u00A0234,50 zł)"};
    QTest::newRow("no placeholder") << "Promocja" << QStringList(4, "Promocja");
    QTest::newRow("other braces") << "{NAJNIZSZA} {OBNIZKA}" << QStringList(4, "{NAJNIZSZA} {OBNIZKA}");
}

// The labels of A, B, C and of A at its price before the reduction.
QList<tPLU> ProduktyObnizek()
{
    QList<tPLU> produkty{Produkt(QStringLiteral("A"), 1, 1, 9.99), Produkt(QStringLiteral("B"), 1, 1, 6.0),
                         Produkt(QStringLiteral("C"), 1, 1, 999.0), Produkt(QStringLiteral("A"), 1, 1, 12.99)};
    return produkty;
}

// A fixed text with a placeholder shows the product's reduction, and is left out on a product
// without one; other texts print as they are.
void TestDrukowania::napisyObnizki()
{
    QFETCH(QString, tekst);
    QFETCH(QStringList, napisy);
    TKrojCenowki k = Kroj(1, 4, {elNapis2});
    k.Element(elNapis2).tekst = tekst;
    Stanowisko s(k);
    ZapiszObnizki(*s.t.program);
    for (const tPLU& p : ProduktyObnizek())
        s.Produkty().Dodaj(p);
    (void)s.Drukuj();
    QCOMPARE(Teksty(s.raport.zadania.at(0), k, elNapis2), napisy);
}

void TestDrukowania::obnizkiRazNaZadanie_data()
{
    QTest::addColumn<bool>("widoczny");
    QTest::addColumn<QString>("tekst");
    QTest::addColumn<int>("pytania");
    QTest::newRow("placeholder") << true << "{OBNIZKA%}" << 1;
    QTest::newRow("no placeholder") << true << "Promocja" << 0;
    QTest::newRow("placeholder not shown") << false << "{OBNIZKA%}" << 0;
}

// One question to the price log a job, with the keys of its products; none for a layout that
// shows no reduction. A job reads the log and never makes one.
void TestDrukowania::obnizkiRazNaZadanie()
{
    QFETCH(bool, widoczny);
    QFETCH(QString, tekst);
    QFETCH(int, pytania);
    TKrojCenowki k = Kroj(2, 2, {elNazwa});
    k.Element(elNapis1).widoczny = widoczny;
    k.Element(elNapis1).tekst = tekst;
    Stanowisko s(k);
    for (const char* nazwa : {"A", "B", "C"})
        s.Produkty().Dodaj(Produkt(QString::fromLatin1(nazwa), 3));
    MagazynyWydruku m = s.t.program->DoWydruku();
    const SzukajObnizek dziennik = m.obnizki;
    QList<QStringList> zadane;
    m.obnizki = [&](std::span<const QString> klucze) {
        zadane.append(QStringList(klucze.begin(), klucze.end()));
        return dziennik(klucze);
    };
    QCOMPARE(DrukujCenowki(m, s.raport, {.podglad = true, .wgKrojow = false, .numerKroju = 1}).podgladow, 1);
    QCOMPARE(zadane.size(), pytania);
    if (pytania > 0)
        QCOMPARE(zadane.first(), (QStringList{"A-kod", "B-kod", "C-kod"}));
    QVERIFY(!QFile::exists(s.t.Sciezka(PlikDziennikaCen)));
    QCOMPARE(Teksty(s.raport.zadania.at(0), k, elNapis1).size(), tekst == u"Promocja" ? 9 : 0);
}

void TestDrukowania::bezCenyJednostkowej_data()
{
    QTest::addColumn<QString>("jednostka"); // the product's normative unit
    QTest::addColumn<double>("gramatura");
    QTest::addColumn<bool>("cenaZaKilo");   // the layout prints the unit price
    QTest::addColumn<bool>("podglad");
    QTest::addColumn<QList<Odpowiedz>>("odpowiedzi");
    QTest::addColumn<bool>("ostrzezenie");
    QTest::addColumn<bool>("wydrukowane"); // a job was recorded
    const QList<Odpowiedz> tak{Odpowiedz::Tak};
    QTest::newRow("kg bez gramatury, Tak") << "kg" << 0.0 << true << false << tak << true << true;
    QTest::newRow("kg bez gramatury, Nie") << "kg" << 0.0 << true << false << QList<Odpowiedz>{Odpowiedz::Nie}
                                           << true << false;
    QTest::newRow("domyślnie Nie") << "kg" << 0.0 << true << false << QList<Odpowiedz>{} << true << false;
    QTest::newRow("podgląd, Nie") << "l" << 0.0 << true << true << QList<Odpowiedz>{Odpowiedz::Nie} << true << false;
    QTest::newRow("100 g") << "100 g" << 0.0 << true << false << tak << true << true;
    QTest::newRow("m²") << "m²" << 0.0 << true << false << tak << true << true;
    QTest::newRow("ml.") << "ml." << 0.0 << true << false << tak << true << true;
    QTest::newRow("z gramaturą") << "kg" << 0.25 << true << false << QList<Odpowiedz>{} << false << true;
    QTest::newRow("sztuki") << "szt" << 0.0 << true << false << QList<Odpowiedz>{} << false << true;
    QTest::newRow("opakowanie") << "op." << 0.0 << true << false << QList<Odpowiedz>{} << false << true;
    QTest::newRow("bez jednostki") << "" << 0.0 << true << false << QList<Odpowiedz>{} << false << true;
    QTest::newRow("krój bez ceny za kg") << "kg" << 0.0 << false << false << QList<Odpowiedz>{} << false << true;
}

// A product sold by a measure without its net content gets no unit price on a layout that prints
// one: the operator hears it before the job, and may stop it.
void TestDrukowania::bezCenyJednostkowej()
{
    QFETCH(QString, jednostka);
    QFETCH(double, gramatura);
    QFETCH(bool, cenaZaKilo);
    QFETCH(bool, podglad);
    QFETCH(QList<Odpowiedz>, odpowiedzi);
    QFETCH(bool, ostrzezenie);
    QFETCH(bool, wydrukowane);
    Stanowisko s(Kroj(1, 1, cenaZaKilo ? std::initializer_list<TRodzajElementu>{elNazwa, elCenaZaKilo}
                                       : std::initializer_list<TRodzajElementu>{elNazwa}));
    tPLU p = Produkt(QStringLiteral("Ser żółty"), 1);
    p.JednostkaCala = jednostka;
    p.Gramatura = gramatura;
    p.Cena4 = gramatura > 0 ? p.Cena1 / gramatura : 0.0;
    s.Produkty().Dodaj(p);
    for (const Odpowiedz o : odpowiedzi)
        s.t.komunikaty.odpowiedzi.enqueue(o);
    s.t.komunikaty.odpowiedzi.enqueue(Odpowiedz::Ok); // the printer's confirmation
    const WynikDrukowania w = s.Drukuj(podglad);
    const QStringList teksty = s.t.komunikaty.Teksty();
    QCOMPARE(!teksty.isEmpty() && teksty[0].startsWith(QStringLiteral("Liczba etykiet bez ceny")), ostrzezenie);
    if (ostrzezenie) {
        const Komunikat& k = s.t.komunikaty.pokazane[0];
        QCOMPARE(k.przyciski, Przyciski::TakNie);
        QCOMPARE(k.domyslna, Odpowiedz::Nie);
    }
    QCOMPARE(s.raport.zadania.size(), wydrukowane ? 1 : 0);
    QCOMPARE(w.anulowane, wydrukowane ? 0 : 1);
}

// The count of the labels and the first five names; a run without an operator writes the same to
// the log and goes on.
void TestDrukowania::tekstBezCenyJednostkowej()
{
    Stanowisko s(Kroj(2, 4, {elNazwa, elCenaZaKilo}));
    for (const char* nazwa : {"Ser", "Masło", "Szynka  ", "Mąka", "Olej", "Woda"}) {
        tPLU p = Produkt(QString::fromUtf8(nazwa), nazwa[0] == 'M' ? 2 : 1);
        p.JednostkaCala = QStringLiteral("kg");
        s.Produkty().Dodaj(p);
    }
    tPLU zGramatura = Produkt(QStringLiteral("Cukier"), 3);
    zGramatura.JednostkaCala = QStringLiteral("kg");
    zGramatura.Gramatura = 1;
    zGramatura.Cena4 = zGramatura.Cena1;
    s.Produkty().Dodaj(zGramatura);

    const QString tekst = QStringLiteral(
        "Liczba etykiet bez ceny za jednostkę miary (krój \"Próbny\"): 8.\r\n"
        "Te towary mają jednostkę miary, ale gramaturę 0, więc ich ceny za jednostkę nie można obliczyć:\r\n"
        "- Ser\r\n- Masło\r\n- Szynka\r\n- Mąka\r\n- Olej\r\n- ...");
    s.t.komunikaty.odpowiedzi << Odpowiedz::Tak << Odpowiedz::Ok;
    QObject okno;
    (void)DrukujCenowki(s.t.program->DoWydruku(), s.raport, {.wgKrojow = false, .numerKroju = 1, .okno = &okno});
    QCOMPARE(s.t.komunikaty.Teksty().value(0), tekst + QStringLiteral("\r\n\r\nCzy drukować mimo to?"));
    QCOMPARE(s.t.komunikaty.pokazane.value(0).wlasciciel.data(), &okno);
    QCOMPARE(s.raport.zadania.size(), 1);

    Stanowisko bez(Kroj(2, 4, {elNazwa, elCenaZaKilo}));
    for (int i = 1; i <= s.Produkty().LiczbaPLU; ++i)
        bez.Produkty().Dodaj(s.Produkty()[i]);
    const WynikDrukowania w =
        DrukujCenowki(bez.t.program->DoWydruku(), bez.raport, {.wgKrojow = false, .numerKroju = 1, .pytania = false});
    QCOMPARE(w.wydrukowane, 1);
    QVERIFY(bez.t.komunikaty.pokazane.isEmpty());
    QVERIFY2(bez.t.Dziennik().contains(tekst.simplified()), qPrintable(bez.t.Dziennik().join(u'\n')));
}

QTEST_GUILESS_MAIN(TestDrukowania)
#include "tst_Drukowanie.moc"
