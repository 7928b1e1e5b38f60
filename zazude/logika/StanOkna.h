#pragma once

#include <QString>

// Everything the main window shows, as the worker decides it; the window copies it onto its controls.
struct StanOkna {
    bool ikonaStartu = true;
    bool ikonaInstrukcji = false;
    bool ikonyTransmisji = false;
    bool ikonaOczekiwania = false;
    QString tekst = QStringLiteral("\nTrwa uruchamianie...");
    bool tekstWidoczny = true;
    QString animacja = QStringLiteral(">>>>>     >>>>>     >>>>>     >>>>>     ");
    bool animacjaWidoczna = false;
    QString status;
    bool statusWidoczny = false;
    int procent = 0;
    bool postepWidoczny = false;
    QString wyslano;
    bool wyslanoWidoczne = false;
    bool notaIniZapisany = false; // the note is greyed until LOAD.INI is written
    bool notaIr = false;          // the note is greyed until an IR adapter answers
    QString diagnostyka;
    bool diagnostykaWidoczna = false;
    QString przycisk = QStringLiteral("Anuluj");
    QString tytul = QStringLiteral("ZAZUDE");

    bool operator==(const StanOkna&) const = default;
};
