#pragma once

#include "core/Komunikaty.h"

#include <QList>
#include <QQueue>

// Message boxes and file choosers for tests: every box is kept, and answered from the script in
// order; when the script is empty, the box's default button answers. Folders are only noted.
class KomunikatySkryptowe final : public Komunikaty {
public:
    Odpowiedz Pokaz(const Komunikat& komunikat) override
    {
        pokazane.append(komunikat);
        return odpowiedzi.isEmpty() ? komunikat.domyslna : odpowiedzi.dequeue();
    }

    // Each chooser takes the next path of `pliki`; none left: cancelled.
    QString WybierzPlikDoZapisu(const WyborPliku& wybor) override { return Wybierz(wybor); }
    QString WybierzPlikDoOdczytu(const WyborPliku& wybor) override { return Wybierz(wybor); }
    void OtworzKatalog(const QString& katalog) override { otwarteKatalogi.append(katalog); }

    [[nodiscard]] QStringList Teksty() const
    {
        QStringList teksty;
        for (const Komunikat& k : pokazane)
            teksty.append(k.tekst);
        return teksty;
    }

    QList<Komunikat> pokazane;
    QQueue<Odpowiedz> odpowiedzi;
    QList<WyborPliku> wybory;
    QQueue<QString> pliki;
    QStringList otwarteKatalogi;

private:
    QString Wybierz(const WyborPliku& wybor)
    {
        wybory.append(wybor);
        return pliki.isEmpty() ? QString() : pliki.dequeue();
    }
};
