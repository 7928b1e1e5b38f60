#pragma once

#include <QJsonObject>

struct TSchemat;

// A scheme with its field names, for markolin-cli dump.
[[nodiscard]] QJsonObject SchematNaJson(const TSchemat& schemat);
