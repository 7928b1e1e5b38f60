/*
 * Builds the scheme editor dialog in code and fills it from the shared TSchemat record. Nowy and
 * Otworz are the entry points, and both end in Pokaz, which runs the dialog modally. On OK the
 * name is checked, the controls are copied back into the record, and the record is saved to the
 * scheme file. The next-free-label setting goes to the printer settings, and a desktop shortcut is
 * offered. The schedule frame reads and writes a daily timer by scheme name, and it is refreshed
 * whenever the name field changes.
 */
#include "schemes/okna/fSchematy.h"

#include "core/Srodowisko.h"
#include "printing/UstawieniaDrukarek.h"
#include "schemes/HarmonogramSchematu.h"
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
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTimeEdit>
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
const QString BrakNazwyHarmonogramu =
    QStringLiteral("Brak nazwy schematu. Zaplanowanie schematu bez nazwy jest niemożliwe.");
const QString Zaplanowany = QStringLiteral("Schemat uruchamia się codziennie o %1.");
const QString NieZaplanowany = QStringLiteral("Schemat nie jest zaplanowany.");
const QString FiltrSchematow = QStringLiteral("Schematy (*.shm)");
} // namespace Teksty

// Works for any T built from (text, parent), here QGroupBox, QRadioButton, QCheckBox, QPushButton
// and QLabel; the parent owns the widget and deletes it.
template <typename T>
T* Kontrolka(QWidget* rodzic, const char* nazwa, const QString& tekst)
{
    auto* w = new T(tekst, rodzic);
    w->setObjectName(QString::fromLatin1(nazwa));
    return w;
}

// Every frame gets a QVBoxLayout as its layout, so callers may add to layout() and static_cast it
// to QVBoxLayout.
QGroupBox* Ramka(QWidget* rodzic, const char* nazwa, const QString& tytul)
{
    auto* ramka = Kontrolka<QGroupBox>(rodzic, nazwa, tytul);
    new QVBoxLayout(ramka);
    return ramka;
}

// Checks `przycisk` alone, or none of its group for a value that has no button.
void Zaznacz(const QList<QRadioButton*>& przyciski, int wybrany)
{
    // Qt will not uncheck the checked button of an auto-exclusive group, so exclusivity is lifted
    // around setChecked. With `wybrany` 2 the second button is checked; with 0 no button is.
    for (int i = 0; i < przyciski.size(); ++i) {
        przyciski[i]->setAutoExclusive(false);
        przyciski[i]->setChecked(i + 1 == wybrany);
        przyciski[i]->setAutoExclusive(true);
    }
}

// 1.. for the checked button; 0 when none is.
int Zaznaczony(const QList<QRadioButton*>& przyciski)
{
    // The first checked button wins; the index is one-based to match Zaznacz.
    for (int i = 0; i < przyciski.size(); ++i)
        if (przyciski[i]->isChecked())
            return i + 1;
    return 0;
}

} // namespace

// All widgets are built here, so Nowy and Otworz only fill them before exec.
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
    // The order of adding matches the order of the lists given to Zaznacz and Zaznaczony, where
    // the first button is value 1.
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
    // The cast holds because Ramka gave gbKrok2 a QVBoxLayout.
    static_cast<QVBoxLayout*>(gbKrok2->layout())->addLayout(druk);

    // This must run after eNazwaSchematu exists, since its textChanged is connected there, and
    // before gbHarmonogram is added to the window's layout.
    ZbudujHarmonogram();

    bSkrot = Kontrolka<QPushButton>(this, "bSkrot", QStringLiteral("Utwórz skrót"));
    bOk = Kontrolka<QPushButton>(this, "bOk", QStringLiteral("OK"));
    bAnuluj = Kontrolka<QPushButton>(this, "bAnuluj", QStringLiteral("Anuluj"));
    // Enter in the name field saves. The other buttons never take Enter, so it cannot create a
    // shortcut or cancel.
    bOk->setDefault(true);
    bSkrot->setAutoDefault(false);
    bAnuluj->setAutoDefault(false);
    connect(bOk, &QPushButton::clicked, this, &TformSchemat::bOkClick);
    // Cancel writes nothing back; the record keeps what Nowy or Otworz put into it.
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
    uklad->addWidget(gbHarmonogram);
    uklad->addLayout(przyciski);
    // The design size, or more where the platform's fonts need it.
    setFixedSize(sizeHint().expandedTo(JednostkiDialogu(font()).ZProjektu({333, 264})));
}

void TformSchemat::ZbudujHarmonogram()
{
    gbHarmonogram = Ramka(this, "gbHarmonogram", QStringLiteral("Harmonogram"));
    auto* lGodzina = Kontrolka<QLabel>(gbHarmonogram, "lGodzina", QStringLiteral("Uruchamiaj codziennie o godzinie"));
    // 07:00 stays until a schedule is read for the name in the field.
    teGodzina = new QTimeEdit(QTime(7, 0), gbHarmonogram);
    teGodzina->setObjectName(QStringLiteral("teGodzina"));
    teGodzina->setDisplayFormat(QStringLiteral("HH:mm"));
    lGodzina->setBuddy(teGodzina);
    lHarmonogram = Kontrolka<QLabel>(gbHarmonogram, "lHarmonogram", Teksty::NieZaplanowany);
    bZaplanuj = Kontrolka<QPushButton>(gbHarmonogram, "bZaplanuj", QStringLiteral("Zaplanuj"));
    bUsunHarmonogram = Kontrolka<QPushButton>(gbHarmonogram, "bUsunHarmonogram", QStringLiteral("Usuń harmonogram"));
    for (QPushButton* b : {bZaplanuj, bUsunHarmonogram})
        b->setAutoDefault(false);
    connect(bZaplanuj, &QPushButton::clicked, this, &TformSchemat::bZaplanujClick);
    connect(bUsunHarmonogram, &QPushButton::clicked, this, &TformSchemat::bUsunHarmonogramClick);
    // Typing another name shows that name's schedule state at once.
    connect(eNazwaSchematu, &QLineEdit::textChanged, this, &TformSchemat::PokazHarmonogram);

    // The window's size is fixed: room for the longer of the two states.
    lHarmonogram->setMinimumWidth(lHarmonogram->fontMetrics().horizontalAdvance(Teksty::Zaplanowany.arg(u"00:00")));

    auto* godzina = new QHBoxLayout;
    godzina->addWidget(lGodzina);
    godzina->addWidget(teGodzina);
    godzina->addStretch();
    auto* przyciski = new QHBoxLayout;
    przyciski->addStretch();
    przyciski->addWidget(bZaplanuj);
    przyciski->addWidget(bUsunHarmonogram);
    auto* uklad = static_cast<QVBoxLayout*>(gbHarmonogram->layout());
    uklad->addLayout(godzina);
    uklad->addWidget(lHarmonogram);
    uklad->addLayout(przyciski);
}

void TformSchemat::Nowy()
{
    // The record is reset before the dialog opens, so it stays reset even if the operator cancels.
    // Clearing the name fires textChanged and so refreshes the schedule frame.
    schemat_.UstawNowy();
    eNazwaSchematu->clear();
    Pokaz(false);
}

// An empty path means the file dialog was cancelled; the editor is then not shown at all. The
// owner is the parent window because the editor is not yet visible.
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
    // The name is the file's name. Setting it fires PokazHarmonogram before Pokaz calls it again.
    eNazwaSchematu->setText(NazwaSchematuZPliku(sciezka));
    Pokaz(true);
}

void TformSchemat::Pokaz(bool istniejacy)
{
    // The shortcut and schedule buttons work only for a scheme that already has a file. A new
    // scheme gets its shortcut through the question after saving.
    bSkrot->setEnabled(istniejacy);
    bZaplanuj->setEnabled(istniejacy);
    PokazSchemat();
    PokazHarmonogram();
    eNazwaSchematu->setFocus();
    // Blocks until OK accepts or Cancel rejects.
    exec();
}

void TformSchemat::PokazSchemat()
{
    const TSchemat& s = schemat_;
    Zaznacz({rbKrok1Reczne, rbKrok1PobierzZmienione, rbKrok1ZDokumentu}, int(s.Krok1));
    Zaznacz({rbKrok2Wydrukuj, rbKrok2OtwurzStandard}, int(s.Krok2));
    chbPrzedDrukiemWybKroju->setChecked(s.PytajOKroj);
    chbPrzedDrukiemPotwierdz->setChecked(s.Potwierdz);
    // This box comes from the printer settings by scheme name, not from the record; with an empty
    // name it is unchecked without a lookup.
    chbOdNastepnejWolnej->setChecked(!eNazwaSchematu->text().isEmpty()
                                     && UstawieniaDrukarek(srodowisko_.katalog).OdNastepnejWolnej(eNazwaSchematu->text()));
}

void TformSchemat::PrzepiszDoSchematu()
{
    TSchemat& s = schemat_;
    // A group with no button checked gives 0, which leaves the record's step as it was.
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
    // An empty name gives the caller's message, so each action names itself. Otherwise
    // BladNazwySchematu decides, and no error means the name may be used.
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
    // The record is updated before the overwrite question, so answering No still leaves the
    // dialog's choices in the record while the file stays as it was.
    PrzepiszDoSchematu();
    Komunikaty& k = srodowisko_.komunikaty;
    const QString nazwa = eNazwaSchematu->text();
    const QString sciezka = SciezkaSchematu(srodowisko_.katalog, nazwa);
    // The overwrite question defaults to No.
    if (QFileInfo::exists(sciezka)
        && !k.PytanieDomyslnieNie(Teksty::Nadpisac, this))
        return;
    // When the save fails, the dialog stays open so another name can be tried.
    if (ZapiszSchemat(srodowisko_, sciezka, schemat_) != 0) {
        k.Blad(Teksty::NieZapisano, this);
        return;
    }
    // A failed write of the start-position setting is only logged; the saved scheme still counts
    // and the dialog closes.
    if (!UstawieniaDrukarek(srodowisko_.katalog).ZapiszOdNastepnejWolnej(nazwa, chbOdNastepnejWolnej->isChecked()))
        srodowisko_.dziennik.DopiszLog(
            QStringLiteral("Nie zapisano pozycji startowej schematu w pliku %1").arg(UstawieniaDrukarek::NazwaPliku));
    // The shortcut question defaults to Yes. The dialog is accepted whatever the answer.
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
    // The shortcut uses the name in the field, which need not have been saved in this session.
    if (NazwaPoprawna(Teksty::BrakNazwySkrotu))
        UtworzSkrot(eNazwaSchematu->text());
}

SkrotSchematu TformSchemat::CelSchematu(const QString& nazwa) const
{
    const QString katalog = srodowisko_.katalog.Sciezka();
    // The working directory is the program's data directory. It is passed on only when it differs
    // from the executable's directory. For example, data in /opt/markolin with the executable in
    // /opt/markolin gives false.
    return {.nazwa = nazwa,
            .program = QCoreApplication::applicationFilePath(),
            .katalogRoboczy = katalog,
            .przekazKatalog = QDir(katalog) != QDir(QCoreApplication::applicationDirPath())};
}

void TformSchemat::UtworzSkrot(const QString& nazwa)
{
    // `::` reaches the free function, which this member of the same name would otherwise hide.
    const WynikSkrotu wynik = ::UtworzSkrot(CelSchematu(nazwa), KatalogPulpitu());
    if (!wynik.ok)
        srodowisko_.komunikaty.Blad(TekstBleduSkrotu(wynik), this);
}

void TformSchemat::PokazHarmonogram()
{
    const QString nazwa = eNazwaSchematu->text();
    // With an empty name nothing is looked up and the frame shows "not scheduled".
    const std::optional<QTime> godzina =
        nazwa.isEmpty() ? std::nullopt : GodzinaHarmonogramu(nazwa, KatalogJednostekUzytkownika());
    // When nothing is scheduled the time edit keeps its last value, so a new plan starts from it.
    if (godzina)
        teGodzina->setTime(*godzina);
    lHarmonogram->setText(godzina ? Teksty::Zaplanowany.arg(godzina->toString(QStringLiteral("HH:mm")))
                                  : Teksty::NieZaplanowany);
    bUsunHarmonogram->setEnabled(godzina.has_value());
}

void TformSchemat::bZaplanujClick()
{
    if (!NazwaPoprawna(Teksty::BrakNazwyHarmonogramu))
        return;
    const HarmonogramSchematu harmonogram{.cel = CelSchematu(eNazwaSchematu->text()), .godzina = teGodzina->time()};
    // The frame is refreshed whether or not this succeeded, so it shows what the timer file holds
    // afterwards.
    if (const WynikHarmonogramu wynik = Zaplanuj(harmonogram, KatalogJednostekUzytkownika()); !wynik.ok)
        srodowisko_.komunikaty.Blad(wynik.blad, this);
    PokazHarmonogram();
}

void TformSchemat::bUsunHarmonogramClick()
{
    // The remove button is enabled only when PokazHarmonogram found a schedule for this name.
    const WynikHarmonogramu wynik = UsunHarmonogram(eNazwaSchematu->text(), KatalogJednostekUzytkownika());
    if (!wynik.ok)
        srodowisko_.komunikaty.Blad(wynik.blad, this);
    PokazHarmonogram();
}
