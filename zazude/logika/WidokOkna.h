#pragma once

#include "logika/StanOkna.h"
#include "logika/Transmisja.h"

#include <limits>
#include <optional>

// The display states of the main window and the throttling of the progress display, so that
// showing progress never holds up the answers of the link. Times are milliseconds of a steady clock.
class WidokOkna {
public:
    explicit WidokOkna(bool diagnostyka = false) : diagnostyka_(diagnostyka) {}

    [[nodiscard]] const StanOkna& Stan() const { return stan_; }
    StanOkna& Stan() { return stan_; }

    void pokaz_instrukcje(bool ir);
    void widok_transmisji(qint64 teraz);
    // Whether anything shown has changed.
    [[nodiscard]] bool pokaz_postep(qint64 wyslano, qint64 razem, bool oczekiwanie, qint64 szybkosc, qint64 teraz);
    [[nodiscard]] bool pokaz_diagnostyke(const Diagnostyka& d);

private:
    [[nodiscard]] bool PokazOczekiwanie(qint64 teraz);
    void PelnaAktualizacja(qint64 wyslano, qint64 razem, qint64 procent, qint64 szybkosc, qint64 teraz);

    bool diagnostyka_ = false;
    StanOkna stan_;
    QString tytulBazowy_ = stan_.tytul;
    qint64 ostatniaPelna_ = 0;
    qint64 ostatnieOczekiwanie_ = std::numeric_limits<qint64>::min() / 2;
    qint64 pokazanyProcent_ = 100;
};

// The status line while sending; none while the speed is not known yet.
[[nodiscard]] std::optional<QString> TekstStatusu(qint64 wyslano, qint64 razem, qint64 szybkosc, bool diagnostyka);
[[nodiscard]] QString TekstWyslano(qint64 wyslano, qint64 razem);
[[nodiscard]] qint64 Procent(qint64 wyslano, qint64 razem);
// "%02hX" of a received answer byte, "--" of one not received.
[[nodiscard]] QString TekstDiagnostyki(const Diagnostyka& d);
