#pragma once

#include "shopdb/CiagPolaczenia.h"
#include "shopdb/WzorceWspolpracy.h"

#include <QWidget>

class QComboBox;
class QLabel;
class QLineEdit;
class QMenu;
class HasloBazy;
class QAction;
class QPlainTextEdit;
class QPushButton;
class Srodowisko;

// The page "Konfiguracja połączenia" of the configuration window: the server, the database, the
// login and the connection string, the cooperation presets with the description of the
// installed one, "Generuj ciąg inicjający" and "Testuj połączenie". Only a successful test that
// the operator saves changes the connection; the password goes to the secret store and is never
// shown in the connection string.
class StronaPolaczenia : public QWidget {
    Q_OBJECT
public:
    // `ciagPolaczenia` and `haslo`: the program's connection, which a saved test changes.
    StronaPolaczenia(Srodowisko& srodowisko, TCiagPolaczenia& ciagPolaczenia, HasloBazy& haslo, QWidget* okno,
                     QWidget* rodzic = nullptr);

    // The fields from dir_baza.cfg and the secret store, and the preset's description.
    void Wypelnij();

    void bGenerujCiagClick();
    void bTestujPolaczenieClick();
    void miSubiektGTClick(Wzorzec wzorzec);

protected:
    bool eventFilter(QObject* obiekt, QEvent* zdarzenie) override;

private:
    void Zbuduj();
    QAction* DodajWzorzec(const char* nazwa, Wzorzec wzorzec);
    void cbBazaEnter();
    [[nodiscard]] PolaPolaczenia Pola() const;

    Srodowisko& srodowisko_;
    TCiagPolaczenia& ciagPolaczenia_;
    HasloBazy& haslo_;
    QWidget* okno_; // owns the messages: the configuration window
    bool czytamListe_ = false;

    QLabel* lServer = nullptr;
    QLineEdit* eServer = nullptr;
    QLabel* lBaza = nullptr;
    QComboBox* cbBaza = nullptr;
    QLabel* lUser = nullptr;
    QLineEdit* eUser = nullptr;
    QLabel* lPassword = nullptr;
    QLineEdit* ePassword = nullptr;
    QLabel* lConnectionString = nullptr;
    QLineEdit* eConnectionString = nullptr;
    QPushButton* bGenerujCiag = nullptr;
    QPushButton* bTestujPolaczenie = nullptr;
    QPushButton* bUstawStandard = nullptr;
    QMenu* pmUstawStandard = nullptr;
    QLabel* lOpisWspolpracy = nullptr;
    QPlainTextEdit* mOpisWspolpracy = nullptr;
};
