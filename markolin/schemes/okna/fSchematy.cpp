#include "schemes/okna/fSchematy.h"

#include "core/Srodowisko.h"
#include "printing/UstawieniaDrukarek.h"
#include "schemes/PlikiSchematow.h"
#include "schemes/SkrotSchematu.h"
#include "schemes/TSchemat.h"
#include "wspolne/JednostkiDialogu.h"

#include <QCheckBox>
#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

namespace {

namespace Teksty {
const QString Tytul = QStringLiteral("Konfiguracja Schematu");
const QString BrakNazwy = QStringLiteral("Brak nazwy schematu. Zapis schematu bez nazwy jest niemożliwy.");
const QString BrakNazwySkrotu = QStringLiteral("Brak nazwy schematu. Utworzenie skrótu bez nazwy jest niemożliwe.");
const QString Nadpisac = QStringLiteral("Schemat o podanej nazwie już istnieje.\r\nCzy nadpisać stary schemat nowym?");
const QString NieZapisano =
    QStringLiteral("Nie udało się zapisać schematu z podana nazwą. Zmień nazwę i spróbuj ponownie.");
const QString UtworzycSkrot =
    QStringLiteral("Czy do utworzonego schematu działania chcesz utworzyć teraz skrót na pulpicie?");
const QString FiltrSchematow = QStringLiteral("Schematy (*.shm)");
} // namespace Teksty

template <typename T>
T* Kontrolka(QWidget* rodzic, const char* nazwa, const QString& tekst)
{
    auto* w = new T(tekst, rodzic);
    w->setObjectName(QString::fromLatin1(nazwa));
    return w;
}

QGroupBox* Ramka(QWidget* rodzic, const char* nazwa, const QString& tytul)
{
    auto* ramka = Kontrolka<QGroupBox>(rodzic, nazwa, tytul);
    new QVBoxLayout(ramka);
    return ramka;
}

// Checks `przycisk` alone, or none of its group for a value that has no button.
void Zaznacz(const QList<QRadioButton*>& przyciski, int wybrany)
{
    for (int i = 0; i < przyciski.size(); ++i) {
        przyciski[i]->setAutoExclusive(false);
        przyciski[i]->setChecked(i + 1 == wybrany);
        przyciski[i]->setAutoExclusive(true);
    }
}

// 1.. for the checked button; 0 when none is.
int Zaznaczony(const QList<QRadioButton*>& przyciski)
{
    for (int i = 0; i < przyciski.size(); ++i)
        if (przyciski[i]->isChecked())
            return i + 1;
    return 0;
}

} // namespace

TformSchemat::TformSchemat(Srodowisko& srodowisko, TSchemat& schemat, QWidget* parent)
    : QDialog(parent), srodowisko_(srodowisko), schemat_(schemat)
{
    setObjectName(QStringLiteral("formSchemat"));
    setWindowTitle(Teksty::Tytul);
    setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint);
    Zbuduj();
}

void TformSchemat::Zbuduj()
{
    gbNazwa = Ramka(this, "GroupBox4", QStringLiteral("Nazwa schematu"));
    eNazwaSchematu = new QLineEdit(gbNazwa);
    eNazwaSchematu->setObjectName(QStringLiteral("eNazwaSchematu"));
    gbNazwa->layout()->addWidget(eNazwaSchematu);

    gbKrok1 = Ramka(this, "GroupBox1", QStringLiteral("Krok 1"));
    rbKrok1Reczne = Kontrolka<QRadioButton>(gbKrok1, "rbKrok1Reczne", QStringLiteral("nie pobieraj"));
    rbKrok1PobierzZmienione =
        Kontrolka<QRadioButton>(gbKrok1, "rbKrok1PobierzZmienione", QStringLiteral("pobierz zmienione i nowe towary"));
    rbKrok1ZDokumentu = Kontrolka<QRadioButton>(gbKrok1, "rbKrok1ZDokumentu", QStringLiteral("wybór z dokumentów"));
    for (QWidget* w : {rbKrok1Reczne, rbKrok1PobierzZmienione, rbKrok1ZDokumentu})
        gbKrok1->layout()->addWidget(w);

    gbKrok2 = Ramka(this, "GroupBox3", QStringLiteral("Krok 2"));
    rbKrok2Wydrukuj = Kontrolka<QRadioButton>(gbKrok2, "rbKrok2Wydrukuj", QStringLiteral("Wydrukuj wczytane"));
    rbKrok2OtwurzStandard =
        Kontrolka<QRadioButton>(gbKrok2, "rbKrok2OtwurzStandard", QStringLiteral("Otwórz okno standardowe"));
    chbPrzedDrukiemWybKroju =
        Kontrolka<QCheckBox>(gbKrok2, "chbPrzedDrukiemWybKroju", QStringLiteral("Przed wydrukiem zapytaj o krój"));
    chbPrzedDrukiemPotwierdz = Kontrolka<QCheckBox>(gbKrok2, "chbPrzedDrukiemPotwierdz",
                                                    QStringLiteral("Przed wydrukiem wyświetl potwierdzenie"));
    chbOdNastepnejWolnej = Kontrolka<QCheckBox>(gbKrok2, "chbOdNastepnejWolnej",
                                                QStringLiteral("Zacznij od następnej wolnej etykiety"));
    for (QWidget* w : {rbKrok2Wydrukuj, rbKrok2OtwurzStandard})
        gbKrok2->layout()->addWidget(w);
    // The check boxes belong to printing: indented under "Wydrukuj wczytane".
    auto* druk = new QVBoxLayout;
    druk->setContentsMargins(20, 0, 0, 0);
    druk->addWidget(chbPrzedDrukiemWybKroju);
    druk->addWidget(chbPrzedDrukiemPotwierdz);
    druk->addWidget(chbOdNastepnejWolnej);
    static_cast<QVBoxLayout*>(gbKrok2->layout())->addLayout(druk);

    bSkrot = Kontrolka<QPushButton>(this, "bSkrot", QStringLiteral("Utwórz skrót"));
    bOk = Kontrolka<QPushButton>(this, "bOk", QStringLiteral("OK"));
    bAnuluj = Kontrolka<QPushButton>(this, "bAnuluj", QStringLiteral("Anuluj"));
    bOk->setDefault(true);
    bSkrot->setAutoDefault(false);
    bAnuluj->setAutoDefault(false);
    connect(bOk, &QPushButton::clicked, this, &TformSchemat::bOkClick);
    connect(bAnuluj, &QPushButton::clicked, this, &QDialog::reject);
    connect(bSkrot, &QPushButton::clicked, this, &TformSchemat::bSkrotClick);

    auto* przyciski = new QHBoxLayout;
    przyciski->addWidget(bSkrot);
    przyciski->addStretch();
    przyciski->addWidget(bOk);
    przyciski->addWidget(bAnuluj);
    auto* uklad = new QVBoxLayout(this);
    uklad->addWidget(gbNazwa);
    uklad->addWidget(gbKrok1);
    uklad->addWidget(gbKrok2);
    uklad->addLayout(przyciski);
    // The design size, or more where the platform's fonts need it.
    setFixedSize(sizeHint().expandedTo(JednostkiDialogu(font()).ZProjektu({333, 264})));
}

void TformSchemat::Nowy()
{
    schemat_.UstawNowy();
    eNazwaSchematu->clear();
    Pokaz(false);
}

void TformSchemat::Otworz()
{
    WyborPliku wybor;
    wybor.katalog = srodowisko_.katalog.Sciezka();
    wybor.filtr = Teksty::FiltrSchematow;
    wybor.wlasciciel = parentWidget();
    const QString sciezka = srodowisko_.komunikaty.WybierzPlikDoOdczytu(wybor);
    if (!sciezka.isEmpty())
        Otworz(sciezka);
}

void TformSchemat::Otworz(const QString& sciezka)
{
    // A failure has shown its message; the editor then shows the record as it was.
    [[maybe_unused]] const int wynik = Czytajschemat(srodowisko_, sciezka, schemat_);
    eNazwaSchematu->setText(NazwaSchematuZPliku(sciezka));
    Pokaz(true);
}

void TformSchemat::Pokaz(bool istniejacy)
{
    bSkrot->setEnabled(istniejacy);
    PokazSchemat();
    eNazwaSchematu->setFocus();
    exec();
}

void TformSchemat::PokazSchemat()
{
    const TSchemat& s = schemat_;
    Zaznacz({rbKrok1Reczne, rbKrok1PobierzZmienione, rbKrok1ZDokumentu}, int(s.Krok1));
    Zaznacz({rbKrok2Wydrukuj, rbKrok2OtwurzStandard}, int(s.Krok2));
    chbPrzedDrukiemWybKroju->setChecked(s.PytajOKroj);
    chbPrzedDrukiemPotwierdz->setChecked(s.Potwierdz);
    chbOdNastepnejWolnej->setChecked(!eNazwaSchematu->text().isEmpty()
                                     && UstawieniaDrukarek(srodowisko_.katalog).OdNastepnejWolnej(eNazwaSchematu->text()));
}

void TformSchemat::PrzepiszDoSchematu()
{
    TSchemat& s = schemat_;
    if (const int krok1 = Zaznaczony({rbKrok1Reczne, rbKrok1PobierzZmienione, rbKrok1ZDokumentu}))
        s.Krok1 = TKrok1(krok1);
    if (const int krok2 = Zaznaczony({rbKrok2Wydrukuj, rbKrok2OtwurzStandard}))
        s.Krok2 = TKrok2(krok2);
    s.Potwierdz = chbPrzedDrukiemPotwierdz->isChecked();
    s.PytajOKroj = chbPrzedDrukiemWybKroju->isChecked();
}

bool TformSchemat::NazwaPoprawna(const QString& brakNazwy)
{
    const QString nazwa = eNazwaSchematu->text();
    const std::optional<QString> blad = nazwa.isEmpty() ? std::optional(brakNazwy) : BladNazwySchematu(nazwa);
    if (!blad)
        return true;
    srodowisko_.komunikaty.Blad(*blad, this);
    eNazwaSchematu->setFocus();
    return false;
}

void TformSchemat::bOkClick()
{
    if (!NazwaPoprawna(Teksty::BrakNazwy))
        return;
    PrzepiszDoSchematu();
    Komunikaty& k = srodowisko_.komunikaty;
    const QString nazwa = eNazwaSchematu->text();
    const QString sciezka = SciezkaSchematu(srodowisko_.katalog, nazwa);
    if (QFileInfo::exists(sciezka)
        && !k.PytanieDomyslnieNie(Teksty::Nadpisac, this))
        return;
    if (ZapiszSchemat(srodowisko_, sciezka, schemat_) != 0) {
        k.Blad(Teksty::NieZapisano, this);
        return;
    }
    if (!UstawieniaDrukarek(srodowisko_.katalog).ZapiszOdNastepnejWolnej(nazwa, chbOdNastepnejWolnej->isChecked()))
        srodowisko_.dziennik.DopiszLog(
            QStringLiteral("Nie zapisano pozycji startowej schematu w pliku %1").arg(UstawieniaDrukarek::NazwaPliku));
    if (k.Pokaz({.tekst = Teksty::UtworzycSkrot,
                 .ikona = Ikona::Pytanie,
                 .przyciski = Przyciski::TakNie,
                 .domyslna = Odpowiedz::Tak,
                 .wlasciciel = this})
        == Odpowiedz::Tak)
        UtworzSkrot(nazwa);
    accept();
}

void TformSchemat::bSkrotClick()
{
    if (NazwaPoprawna(Teksty::BrakNazwySkrotu))
        UtworzSkrot(eNazwaSchematu->text());
}

void TformSchemat::UtworzSkrot(const QString& nazwa)
{
    const QString katalog = srodowisko_.katalog.Sciezka();
    const SkrotSchematu skrot{.nazwa = nazwa,
                              .program = QCoreApplication::applicationFilePath(),
                              .katalogRoboczy = katalog,
                              .przekazKatalog = QDir(katalog) != QDir(QCoreApplication::applicationDirPath())};
    const WynikSkrotu wynik = ::UtworzSkrot(skrot, KatalogPulpitu());
    if (!wynik.ok)
        srodowisko_.komunikaty.Blad(TekstBleduSkrotu(wynik), this);
}
