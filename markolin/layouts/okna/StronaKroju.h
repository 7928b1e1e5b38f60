#pragma once

#include "layouts/MyszKroju.h"
#include "layouts/StronyProjektanta.h"

#include <QHash>
#include <QWidget>

class PoleLiczby;
class PrzykladCzcionki;
class QCheckBox;
class QLabel;
class Srodowisko;

// One page of the layout designer, built from its description: the controls of "Ogólne" or of
// one element, their captions, the rule that follows the page's "Drukuj" box, the font button
// and, on "Logo", the picture. Every change that the preview shows is reported by `zmieniono`.
class StronaKroju : public QWidget {
    Q_OBJECT
public:
    StronaKroju(const OpisStrony& opis, Srodowisko& srodowisko, QWidget* parent);

    [[nodiscard]] const OpisStrony& Opis() const { return opis_; }

    // Shows the values without reporting changes; "Drukuj" sets what is enabled.
    void Ustaw(const WartosciKontrolek& wartosci);
    // Adds the page's values as its controls hold them.
    void Dopisz(WartosciKontrolek& wartosci) const;
    // The font sample's text, on pages without an edit it follows.
    void UstawPrzyklad(const QString& tekst);

    // The element's box as the spin edits hold it; none on "Ogólne".
    [[nodiscard]] std::optional<ProstokatElementu> Prostokat() const;
    // Adds a mouse step through the spin edits; one change is reported.
    void Przesun(const KrokCiagniecia& krok);

    [[nodiscard]] QWidget* Kontrolka(const QString& nazwa) const { return kontrolki_.value(nazwa); }
    [[nodiscard]] PoleLiczby* PoleLiczbowe(const QString& nazwa) const;
    // The picture of "Plik z obrazem" in iLogo; false when there is no such picture.
    bool PokazLogo();

signals:
    void zmieniono();

private:
    QWidget* Utworz(const OpisKontrolki& k);
    void Rozmiesc();
    void UstawDostep();
    void Zmieniono();
    void WybierzCzcionke();
    void WybierzObraz();

    const OpisStrony& opis_;
    Srodowisko& srodowisko_;
    QHash<QString, QWidget*> kontrolki_;
    QHash<QString, QLabel*> napisy_;
    QCheckBox* drukuj_ = nullptr;
    PrzykladCzcionki* przyklad_ = nullptr;
    QWidget* przyciskCzcionki_ = nullptr;
    QWidget* przyciskObrazu_ = nullptr;
    QLabel* iLogo = nullptr;
    bool laduje_ = false;
};
