#pragma once

#include "shopdb/SzablonySql.h"
#include "shopdb/WierszTowaru.h"

#include <QString>
#include <QStringList>

#include <vector>

class PolaczenieSklepu;
class PostepOperacji;

// The one product query of the program, shared by the product browser, every product load and
// every code lookup: the browser always shows the result opened last. The result is read whole
// when the query opens (a static cursor), so the rows stay while the browser shows them and a
// load walks them without the server.
class ZapytanieTowarow {
public:
    // The columns every product query must return, in any letter case.
    [[nodiscard]] static const QStringList& Kolumny();

    // Runs `sql` and reads its whole result. On failure (the database's message, or a result
    // without a product column) the previous result stays and Blad() says why. `postep` hears
    // of the rows as they arrive.
    [[nodiscard]] bool Otworz(PolaczenieSklepu& polaczenie, const QString& sql, PostepOperacji* postep = nullptr);

    [[nodiscard]] const std::vector<WierszTowaru>& Wiersze() const { return wiersze_; }
    [[nodiscard]] int LiczbaWierszy() const { return int(wiersze_.size()); }
    [[nodiscard]] const QString& Blad() const { return blad_; }

    // The current row (0-based), as the browser's grid and the lookups leave it; -1 when empty.
    [[nodiscard]] int Biezacy() const { return wiersze_.empty() ? -1 : biezacy_; }
    void UstawBiezacy(int wiersz);
    [[nodiscard]] const WierszTowaru* BiezacyWiersz() const;

    // The browser's state, which the loads use too: the column mode picks the template and the
    // search text is the browser's typed text.
    TrybKolumny Tryb = TrybKolumny::Nazwa;
    QString TekstSzukany;

private:
    std::vector<WierszTowaru> wiersze_;
    int biezacy_ = 0;
    QString blad_;
};
