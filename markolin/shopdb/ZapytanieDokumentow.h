#pragma once

#include "shopdb/SposobWczytania.h"

#include <QList>
#include <QString>
#include <QVariant>

#include <vector>

class PolaczenieSklepu;

// One goods-receipt document of "DOK.sql".
struct TDokument {
    qint64 ID_DOK = 0;
    QVariant DATA;    // shown when the template returns it
    QVariant NR_DOK;
    QVariant WARTOSC;
    QString DOSTAWCA;
};

// What the operator chose of the documents: the ticked ones and the two choices of how their
// products are loaded, as the window's controls hold them and as the load takes them.
struct WyborDokumentow {
    QList<qint64> klucze{};     // ID_DOK of the ticked documents, in data-set order
    bool tylkoZmienione = true; // "zmienione i nowe"
    bool zDokumentu = false;    // "Ilość cenówek jak na dokumencie"

    [[nodiscard]] KtoreTowary Ktore() const
    {
        return tylkoZmienione ? KtoreTowary::TylkoZmienione : KtoreTowary::Wszystkie;
    }
    [[nodiscard]] LiczbaCenowek Cenowki() const
    {
        return zDokumentu ? LiczbaCenowek::JakNaDokumencie : LiczbaCenowek::Jedna;
    }
};

// The document list's query, read whole when it opens. ID_DOK and DOSTAWCA are required; a
// document key that is not an integer makes the list fail, since keys go into the next query.
class ZapytanieDokumentow {
public:
    [[nodiscard]] bool Otworz(PolaczenieSklepu& polaczenie, const QString& sql);

    [[nodiscard]] const std::vector<TDokument>& Dokumenty() const { return dokumenty_; }
    [[nodiscard]] const QString& Blad() const { return blad_; }
    // Which of the optional columns the result had.
    [[nodiscard]] bool MaDate() const { return maDate_; }
    [[nodiscard]] bool MaNumer() const { return maNumer_; }
    [[nodiscard]] bool MaWartosc() const { return maWartosc_; }

private:
    std::vector<TDokument> dokumenty_;
    QString blad_;
    bool maDate_ = false;
    bool maNumer_ = false;
    bool maWartosc_ = false;
};
