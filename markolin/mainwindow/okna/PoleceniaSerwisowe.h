#pragma once

#include "mainwindow/okna/MagazynyOknaGlownego.h"

#include <QObject>

class TformMain;

// The commands of the "Narzędzia" and "Pomoc" menus that work here: the layout manager, the
// groups window, the printer calibration, the barcode export and the name import of "Serwis", the price checkers, and the
// information window.
class PoleceniaSerwisowe : public QObject {
    Q_OBJECT
public:
    PoleceniaSerwisowe(TformMain& okno, const MagazynyOknaGlownego& magazyny);

private:
    void PokazGrupy();
    void PokazKroje();
    void PokazKalibracje();
    void PokazInformacje();
    void ZapiszKody();
    void ZapiszKody(const QString& przyrostek);
    void WczytajNazwy();

    TformMain& okno_;
    MagazynyOknaGlownego m_;
};
