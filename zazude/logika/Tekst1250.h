#pragma once

#include <QByteArray>
#include <QString>

// LOAD.INI is Windows-1250 text.
namespace Tekst1250 {

[[nodiscard]] QByteArray Do1250(const QString& tekst);
[[nodiscard]] QString Z1250(const QByteArray& bajty);

} // namespace Tekst1250
