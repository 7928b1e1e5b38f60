#pragma once

#include "logika/Parametry.h"
#include "logika/StanOkna.h"
#include "logika/Ustawienia.h"
#include "okna/Sygnalizator.h"

#include <QPointer>
#include <QWidget>

#include <atomic>
#include <memory>

class QLabel;
class QProgressBar;
class QPushButton;
class TformInfo;

// The main window "ZAZUDE": instructions, progress and the two buttons. It shows what the worker
// decides and turns the operator's ESC into the abort flag.
class TformLoad final : public QWidget {
    Q_OBJECT
public:
    explicit TformLoad(std::atomic<bool>& przerwano, QWidget* rodzic = nullptr);
    ~TformLoad() override;

    void Pokaz(const StanOkna& stan);
    void PokazUstawienia(const ustawienia& u);
    void UstawPokazanie(SposobPokazania sposob, bool naWierzchu);
    void PokazPomoc(SposobKonca koniec);
    void Zakoncz(int kod, SposobKonca koniec, int sekundy);
    // The platform's flash and sounds unless a test gives its own.
    void UstawSygnalizator(std::unique_ptr<Sygnalizator> sygnalizator);

signals:
    // The run is over; the program ends with `kod`.
    void koniec(int kod);
    // "Anuluj", "Przerwij" or the close box: the program ends with code 2 at once.
    void anulowano();

protected:
    void keyPressEvent(QKeyEvent* zdarzenie) override;
    void closeEvent(QCloseEvent* zdarzenie) override;

private:
    void Zbuduj();
    void bInformacjeClick();

    std::atomic<bool>& przerwano_;
    ustawienia ustawienia_;
    QPointer<TformInfo> info_;
    std::unique_ptr<Sygnalizator> sygnalizator_;
    QLabel* iStart = nullptr;
    QLabel* iInstrukcja = nullptr;
    QLabel* iTransmisjaL = nullptr;
    QLabel* iTransmisjaP = nullptr;
    QLabel* iOczekiwanie = nullptr;
    QLabel* lTekst = nullptr;
    QLabel* lAnimacja = nullptr;
    QLabel* lStatus = nullptr;
    QProgressBar* pbPostep = nullptr;
    QLabel* lWyslano = nullptr;
    QLabel* lNotaIni = nullptr;
    QLabel* lNotaIr = nullptr;
    QLabel* lDiagnostyka = nullptr;
    QPushButton* bInformacje = nullptr;
    QPushButton* bAnuluj = nullptr;
};

// The help text of the command line.
[[nodiscard]] QString TekstPomocy();
