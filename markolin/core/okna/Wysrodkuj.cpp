#include "core/okna/Wysrodkuj.h"

#include <QScreen>
#include <QWidget>

void Wysrodkuj(QWidget& okno)
{
    if (const QScreen* ekran = okno.screen())
        okno.move(ekran->availableGeometry().center() - okno.rect().center());
}
