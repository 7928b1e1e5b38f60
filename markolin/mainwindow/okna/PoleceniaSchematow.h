#pragma once

#include <QObject>

class TformMain;

// The commands of the automation and the collector: "Schematy NOWY" and "Schematy OTWÓRZ" open
// the scheme editor, "Odczyt z spisownika" (Ctrl+I) reads the stocktaking collector into the
// product table.
class PoleceniaSchematow : public QObject {
    Q_OBJECT
public:
    explicit PoleceniaSchematow(TformMain& okno);

private:
    void miSchematyNowyClick();
    void miSchematyOtworzClick();
    void miSpisownikOdczytClick();

    TformMain& okno_;
};
