#pragma once

#include "dialogs/Postep.h"
#include "shopdb/PostepOperacji.h"

// The progress of a database operation (the connection test, the register compaction) shown in
// the program's progress window: the text of the work above the bar, the caption of the
// program's boxes. The window has a fixed range and text, so a new range or text opens it anew.
class PostepNaOknie final : public PostepOperacji {
public:
    explicit PostepNaOknie(Postep& okno, QString tytul);

    void Pokaz(const QString& tekst, int od, int doKroku, const QString& krok) override;
    void Tekst(const QString& tekst) override;
    void Zakres(int od, int doKroku) override;
    void Ustaw(int pozycja, const QString& krok) override;
    void Zamknij() override;

private:
    Postep& okno_;
    QString tytul_;
    QString tekst_;
    QString krok_;
    int od_ = 0;
    int do_ = 0;
    bool otwarte_ = false;
};
