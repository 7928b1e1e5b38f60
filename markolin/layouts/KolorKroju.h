#pragma once

#include <QColor>

#include <cstdint>

// Layouts and recorded pages keep colours as stored: 0x00BBGGRR, red in the lowest byte.
[[nodiscard]] inline QColor KolorZKroju(std::uint32_t kolor)
{
    return QColor(int(kolor & 0xFFu), int((kolor >> 8) & 0xFFu), int((kolor >> 16) & 0xFFu));
}
