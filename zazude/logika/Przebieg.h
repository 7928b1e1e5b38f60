#pragma once

#include "logika/CzasyLacza.h"
#include "logika/Parametry.h"
#include "logika/Transmisja.h"
#include "logika/WidokOkna.h"

#include <QStringList>

#include <atomic>

class Ekran;
class PortKolektora;

// The worker's whole run: the settings, the port, the IR adapter, the transfer and the end.
class Przebieg final : private ObserwatorTransmisji {
public:
    // `katalogProgramu` holds LOAD.INI; `argumenty` come without the program's own name.
    Przebieg(QString katalogProgramu, QStringList argumenty, Ekran& ekran, const std::atomic<bool>& przerwano,
             CzasyLacza czasy = {});

    // The result code; the window learns it through Ekran::Zakoncz, or with the help through PokazPomoc.
    int Wykonaj();

private:
    [[nodiscard]] int Wyslij(const Parametry& p);
    [[nodiscard]] bool InicjujIr(PortKolektora& port, const Parametry& p);
    int zakoncz(int kod);
    void Pokaz();

    void widok_transmisji() override;
    void pokaz_postep(qint64 wyslano, qint64 razem, bool oczekiwanie, qint64 szybkosc) override;
    void pokaz_diagnostyke(const Diagnostyka& diagnostyka) override;

    QString katalogProgramu_;
    QStringList argumenty_;
    Ekran& ekran_;
    const std::atomic<bool>& przerwano_;
    CzasyLacza czasy_;
    WidokOkna widok_;
    ustawienia ustawienia_;
    Parametry parametry_;
};

// LOAD.INI in `katalog` in any letter case, or the path of a new "load.ini" there.
[[nodiscard]] QString SciezkaLoadIni(const QString& katalog);
