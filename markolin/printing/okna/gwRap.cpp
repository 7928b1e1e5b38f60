#include "printing/okna/gwRap.h"

#include "program/TProgram.h"

#include <QPrintDialog>

TfRaport::TfRaport(TProgram& program, QWidget* parent)
    : QDialog(parent), RaportDrukarki(program.srodowisko), program_(program)
{
    setObjectName(QStringLiteral("fRaport"));
}

bool TfRaport::PokazOknoDrukarki(QPrinter& drukarka)
{
    QPrintDialog okno(&drukarka, this);
    okno.setOption(QAbstractPrintDialog::PrintToFile, false);
    return okno.exec() == QDialog::Accepted;
}

void TfRaport::PokazPodglad()
{
    setWindowTitle(tytul);
    exec();
}
