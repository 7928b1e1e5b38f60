/*
 * Builds and runs the connection page of the settings window. It holds the server, database, user,
 * password and connection-string fields, buttons to generate and to test the string, and a menu of
 * cooperation templates. Wypelnij loads the fields from the stored configuration and Pola collects
 * them back, and the generate, test and database-list actions each take the fields as they are at
 * that moment. Errors and questions go through the environment's messages with okno_ as owner, and
 * the database list is fetched when the combo box gets focus from the operator.
 */
#include "shopdb/okna/StronaPolaczenia.h"

#include "core/Srodowisko.h"
#include "dialogs/okna/OknoPostepu.h"
#include "shopdb/DirBaza.h"
#include "shopdb/HasloBazy.h"
#include "shopdb/KonfiguracjaPolaczenia.h"
#include "shopdb/PostepNaOknie.h"
#include "shopdb/TestPolaczenia.h"

#include <QAction>
#include <QComboBox>
#include <QFocusEvent>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

// Creates a child widget of type T owned by rodzic and gives it the object name nazwa.
template <typename T>
T* Kontrolka(QWidget* rodzic, const char* nazwa)
{
    auto* k = new T(rodzic);
    k->setObjectName(QString::fromLatin1(nazwa));
    return k;
}

QLabel* Etykieta(QWidget* rodzic, const char* nazwa, const QString& tekst, QWidget* pole)
{
    auto* etykieta = new QLabel(tekst, rodzic);
    etykieta->setObjectName(QString::fromLatin1(nazwa));
    etykieta->setBuddy(pole);
    return etykieta;
}

QPushButton* Przycisk(QWidget* rodzic, const char* nazwa, const QString& tekst)
{
    auto* przycisk = new QPushButton(tekst, rodzic);
    przycisk->setObjectName(QString::fromLatin1(nazwa));
    // Not auto-default, so Enter in a field of the window does not press the button; the height is
    // at least 25 pixels.
    przycisk->setAutoDefault(false);
    przycisk->setMinimumHeight(25);
    return przycisk;
}

// The focus comes to the list from the operator, not back from a message box that the list
// itself showed (which would ask the server again, and again).
bool OdOperatora(Qt::FocusReason powod)
{
    // Window activation, popup and menu-bar reasons are left out, so the focus coming back when a
    // message box closes does not count.
    return powod == Qt::TabFocusReason || powod == Qt::BacktabFocusReason || powod == Qt::MouseFocusReason
           || powod == Qt::ShortcutFocusReason || powod == Qt::OtherFocusReason;
}

} // namespace

StronaPolaczenia::StronaPolaczenia(Srodowisko& srodowisko, TCiagPolaczenia& ciagPolaczenia, HasloBazy& haslo, QWidget* okno,
                                   QWidget* rodzic)
    : QWidget(rodzic), srodowisko_(srodowisko), ciagPolaczenia_(ciagPolaczenia), haslo_(haslo), okno_(okno)
{
    setObjectName(QStringLiteral("tsPolaczenie"));
    Zbuduj();
}

void StronaPolaczenia::Zbuduj()
{
    eServer = Kontrolka<QLineEdit>(this, "eServer");
    cbBaza = Kontrolka<QComboBox>(this, "cbBaza");
    // Editable with NoInsert: the operator may type a name that is not in the list, and typing
    // never adds an item to it.
    cbBaza->setEditable(true);
    cbBaza->setInsertPolicy(QComboBox::NoInsert);
    // The page filters the combo box's events so that a focus-in can start reading the database
    // list.
    cbBaza->installEventFilter(this);
    eUser = Kontrolka<QLineEdit>(this, "eUser");
    ePassword = Kontrolka<QLineEdit>(this, "ePassword");
    ePassword->setEchoMode(QLineEdit::Password);
    eConnectionString = Kontrolka<QLineEdit>(this, "eConnectionString");
    lServer = Etykieta(this, "lServer", QStringLiteral("Serwer"), eServer);
    lBaza = Etykieta(this, "lBaza", QStringLiteral("Baza danych"), cbBaza);
    lUser = Etykieta(this, "lUser", QStringLiteral("Użytkownik"), eUser);
    lPassword = Etykieta(this, "lPassword", QStringLiteral("Hasło"), ePassword);
    lConnectionString =
        Etykieta(this, "lConnectionString", QStringLiteral("Ciąg inicjujący połączenie"), eConnectionString);

    bGenerujCiag = Przycisk(this, "Button2", QStringLiteral("Generuj ciąg inicjający"));
    bTestujPolaczenie = Przycisk(this, "Button1", QStringLiteral("Testuj połączenie"));
    bUstawStandard = Przycisk(this, "bUstawStandard", QStringLiteral("Ustaw współpracę z programem"));
    connect(bGenerujCiag, &QPushButton::clicked, this, &StronaPolaczenia::bGenerujCiagClick);
    connect(bTestujPolaczenie, &QPushButton::clicked, this, &StronaPolaczenia::bTestujPolaczenieClick);

    pmUstawStandard = new QMenu(this);
    pmUstawStandard->setObjectName(QStringLiteral("pmUstawStandard"));
    DodajWzorzec("miSubiektGT", Wzorzec::SubiektGT);
    DodajWzorzec("miPCMarket", Wzorzec::PCMarket7);
    DodajWzorzec("miSubiekt5", Wzorzec::Subiekt5);
    DodajWzorzec("miMagresNet", Wzorzec::MagresNet);
    // The menu opens just under the button's lower left corner.
    connect(bUstawStandard, &QPushButton::clicked, this,
            [this] { pmUstawStandard->popup(bUstawStandard->mapToGlobal(QPoint(0, bUstawStandard->height()))); });

    mOpisWspolpracy = Kontrolka<QPlainTextEdit>(this, "mOpisWspolpracy");
    // Its text is never saved: editing it would only mislead.
    mOpisWspolpracy->setReadOnly(true);
    lOpisWspolpracy = Etykieta(this, "lOpisWspolpracy", QStringLiteral("Opis współpracy"), mOpisWspolpracy);

    // Two rows of label and field pairs come first, then the string's label and field across all
    // four columns. Field columns 1 and 3 take the spare width, and the description takes the
    // spare height.
    auto* pola = new QGridLayout;
    pola->addWidget(lServer, 0, 0);
    pola->addWidget(eServer, 0, 1);
    pola->addWidget(lBaza, 0, 2);
    pola->addWidget(cbBaza, 0, 3);
    pola->addWidget(lUser, 1, 0);
    pola->addWidget(eUser, 1, 1);
    pola->addWidget(lPassword, 1, 2);
    pola->addWidget(ePassword, 1, 3);
    pola->addWidget(lConnectionString, 2, 0, 1, 4);
    pola->addWidget(eConnectionString, 3, 0, 1, 4);
    pola->setColumnStretch(1, 1);
    pola->setColumnStretch(3, 1);
    auto* przyciski = new QHBoxLayout;
    przyciski->addWidget(bGenerujCiag);
    przyciski->addWidget(bTestujPolaczenie);
    przyciski->addStretch();
    przyciski->addWidget(bUstawStandard);
    auto* uklad = new QVBoxLayout(this);
    uklad->addLayout(pola);
    uklad->addLayout(przyciski);
    uklad->addWidget(lOpisWspolpracy);
    uklad->addWidget(mOpisWspolpracy, 1);
}

QAction* StronaPolaczenia::DodajWzorzec(const char* nazwa, Wzorzec wzorzec)
{
    QAction* akcja = pmUstawStandard->addAction(NazwaWzorca(wzorzec));
    akcja->setObjectName(QString::fromLatin1(nazwa));
    // The lambda carries its template, so all four menu items share one handler.
    connect(akcja, &QAction::triggered, this, [this, wzorzec] { miSubiektGTClick(wzorzec); });
    return akcja;
}

void StronaPolaczenia::Wypelnij()
{
    const KatalogProgramu& katalog = srodowisko_.katalog;
    const PolaOknaPolaczenia p = CzytajPolaOknaPolaczenia(katalog, ciagPolaczenia_, haslo_);
    // A missing file is reported, but the fields are still filled from what was read.
    if (p.brakPliku)
        srodowisko_.komunikaty.Pokaz({.tekst = TekstBrakuDirBaza(katalog),
                                              .ikona = Ikona::Blad,
                                              .tytul = QStringLiteral("Konfiguracja"),
                                              .wlasciciel = {}});
    eConnectionString->setText(p.ciag.Tekst());
    // Puts the start of a long string in view.
    eConnectionString->setCursorPosition(0);
    cbBaza->setEditText(p.pola.baza);
    eServer->setText(p.pola.serwer);
    ePassword->setText(p.pola.haslo);
    eUser->setText(p.pola.uzytkownik);
    mOpisWspolpracy->setPlainText(CzytajOpisWspolpracy(katalog));
}

PolaPolaczenia StronaPolaczenia::Pola() const
{
    return {.uzytkownik = eUser->text(), .haslo = ePassword->text(), .baza = cbBaza->currentText(),
            .serwer = eServer->text()};
}

void StronaPolaczenia::bGenerujCiagClick()
{
    eConnectionString->setText(GenerujCiagInicjujacy(Pola()));
    eConnectionString->setCursorPosition(0);
}

void StronaPolaczenia::bTestujPolaczenieClick()
{
    // The progress window lives only for this one test.
    OknoPostepu okno(okno_);
    PostepNaOknie postep(okno, TytulProgramu);
    const TCiagPolaczenia ciag(eConnectionString->text());
    const ZakonczenieTestu wynik = TestujPolaczenie(srodowisko_, haslo_,
                                                    ciagPolaczenia_, ciag, ePassword->text(), &postep, okno_);
    // Only the Zapisany ending changes the fields; any other ending leaves them as typed.
    if (wynik != ZakonczenieTestu::Zapisany)
        return;
    // A password typed into the string now lives in the store: the field keeps it, masked.
    if (!ciag.HasloZCiagu().isEmpty())
        ePassword->setText(ciag.HasloZCiagu());
    eConnectionString->setText(ciag.Tekst());
}

void StronaPolaczenia::miSubiektGTClick(Wzorzec wzorzec)
{
    Srodowisko& s = srodowisko_;
    const UstawieniaWzorca pola = PolaWzorca(wzorzec);
    bool ustaw = true;
    // Only the Subiekt5 template asks first. A No leaves the user, password and string fields
    // untouched, but KopiujWzorzec still runs and the description is still reread below.
    if (wzorzec == Wzorzec::Subiekt5)
        ustaw = s.komunikaty.Pokaz({.tekst = PytanieWzorcaOdbc(),
                                    .ikona = Ikona::Pytanie,
                                    .przyciski = Przyciski::TakNie,
                                    .domyslna = Odpowiedz::Tak,
                                    .wlasciciel = okno_})
                == Odpowiedz::Tak;
    if (ustaw) {
        eUser->setText(pola.uzytkownik);
        // The template sets the user and clears the password; the string is replaced only when the
        // template carries one.
        ePassword->clear();
        if (pola.ciag)
            eConnectionString->setText(*pola.ciag);
    }
    const QString brak = TekstKopiiWzorca(wzorzec, KopiujWzorzec(s, wzorzec));
    mOpisWspolpracy->setPlainText(CzytajOpisWspolpracy(s.katalog));
    // An empty text from TekstKopiiWzorca means there is nothing to report.
    if (!brak.isEmpty())
        s.komunikaty.Blad(brak, okno_);
}

bool StronaPolaczenia::eventFilter(QObject* obiekt, QEvent* zdarzenie)
{
    // Only a focus-in that OdOperatora accepts starts the list. The event then goes on through the
    // base filter, so the combo box still receives it.
    if (obiekt == cbBaza && zdarzenie->type() == QEvent::FocusIn
        && OdOperatora(static_cast<QFocusEvent*>(zdarzenie)->reason()))
        cbBazaEnter();
    return QWidget::eventFilter(obiekt, zdarzenie);
}

// A failure leaves the list as it was.
void StronaPolaczenia::cbBazaEnter()
{
    const KatalogProgramu& katalog = srodowisko_.katalog;
    // czytamListe_ stops a second read from starting while one is under way, and
    // MoznaCzytacListeBaz decides from the string and the server whether to ask at all.
    if (czytamListe_ || !MoznaCzytacListeBaz(TCiagPolaczenia(eConnectionString->text()), eServer->text()))
        return;
    czytamListe_ = true;
    const ListaBaz lista = CzytajListeBaz(katalog, Pola());
    czytamListe_ = false;
    if (!lista.ok) {
        srodowisko_.komunikaty.Blad(lista.blad, okno_);
        return;
    }
    // clear() would lose the typed name, so it is kept first. It is then selected when IndeksBazy
    // finds it in the new list, and otherwise put back as the edit text.
    const QString poprzednia = cbBaza->currentText();
    cbBaza->clear();
    cbBaza->addItems(lista.nazwy);
    const int indeks = IndeksBazy(lista.nazwy, poprzednia);
    if (indeks >= 0)
        cbBaza->setCurrentIndex(indeks);
    else
        cbBaza->setEditText(poprzednia);
}
