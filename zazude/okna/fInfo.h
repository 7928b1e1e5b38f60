#pragma once

#include "logika/Ustawienia.h"

#include <QDialog>

// "Informacje": what the tool is, and the seven settings in the colours of their sources.
class TformInfo final : public QDialog {
    Q_OBJECT
public:
    explicit TformInfo(QWidget* rodzic = nullptr);

    void UstawUstawienia(const ustawienia& u);

protected:
    void paintEvent(QPaintEvent* zdarzenie) override;

private:
    ustawienia ustawienia_;
};

// Where the configuration table is painted, in the window's pixels.
namespace TabelaKonfiguracji {
inline constexpr int Gora = 190;
inline constexpr int Wiersz = 16;
inline constexpr int NazwaOd = 20;
inline constexpr int WartoscOd = 85;
inline constexpr int WartoscDo = 340;
} // namespace TabelaKonfiguracji

// The font of the table: 12 pixels, weight 600.
[[nodiscard]] QFont CzcionkaTabeli();
