#pragma once

#include "printing/cele/RaportDrukarki.h"

#include <QDialog>

class TProgram;

// Window TfRaport: the page recorder of the program with its print dialog and its preview (the
// caption is the job's title). One serves the whole run, one job at a time.
class TfRaport : public QDialog, public RaportDrukarki {
    Q_OBJECT
public:
    explicit TfRaport(TProgram& program, QWidget* parent = nullptr);

protected:
    bool PokazOknoDrukarki(QPrinter& drukarka) override;
    void PokazPodglad() override;

private:
    TProgram& program_;
};
