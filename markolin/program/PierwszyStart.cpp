/*
 * Texts and flow of the demo-shop offer. It holds the question texts and the ready and error
 * messages. ZaproponujSklepDemo checks whether the offer applies, asks, runs the generator it was
 * handed, and passes the generator's result to ZglosSklepDemo, so the operator sees either outcome
 * in a box.
 */
#include "program/PierwszyStart.h"

#include "core/KatalogProgramu.h"
#include "core/Komunikaty.h"
#include "program/Start.h"

#include <QFileInfo>

QString PytanieSklepuDemo()
{
    return QStringLiteral("Czy przygotować sklep demonstracyjny, aby zobaczyć przykładowe cenówki?\n\n"
                          "Program połączy się z przykładową bazą towarów. Bazę własnego sklepu można "
                          "ustawić później w oknie Konfiguracja.");
}

QString PytanieZastapieniaSklepuDemo()
{
    return QStringLiteral("Sklep demonstracyjny zastąpi w katalogu programu połączenie z bazą sklepu, kroje "
                          "cenówek, opcje, grupy i rejestr wydruków.\n\n"
                          "Czy przygotować sklep demonstracyjny?");
}

QString TekstGotowegoSklepuDemo()
{
    return QStringLiteral("Sklep demonstracyjny jest gotowy.\n\n"
                          "\"Wczytaj tylko zmienione\" wczyta towary o zmienionych cenach, a \"Drukuj "
                          "automatyczne cenówki\" wydrukuje ich cenówki na drukarce \"Plik PDF\" "
                          "(pliki w katalogu Wydruki).");
}

QString TekstBleduSklepuDemo(const QString& blad)
{
    return QStringLiteral("Nie można przygotować sklepu demonstracyjnego: %1").arg(blad);
}

// With a reason, the plain error box; otherwise an information box with only Ok, owned by
// wlasciciel, which is null when called from the first-start offer.
void ZglosSklepDemo(Komunikaty& komunikaty, const std::optional<QString>& blad, QObject* wlasciciel)
{
    if (blad)
        komunikaty.Blad(TekstBleduSklepuDemo(*blad), wlasciciel);
    else
        komunikaty.Pokaz({.tekst = TekstGotowegoSklepuDemo(),
                          .ikona = Ikona::Informacja,
                          .przyciski = Przyciski::Ok,
                          .domyslna = Odpowiedz::Ok,
                          .tytul = TytulSklepuDemo,
                          .dodatkowy = {},
                          .wlasciciel = wlasciciel});
}

bool ZaproponujSklepDemo(Komunikaty& komunikaty, const KatalogPlikow& katalog, const TworzenieSklepuDemo& utworz)
{
    // Three ways out without asking: a directory other than the user's data folder, no generator
    // handed in, or dir_baza.cfg already present, the file whose first line holds the connection
    // string.
    if (!katalog.uzytkownika || !utworz
        || QFileInfo::exists(KatalogProgramu(katalog.sciezka).Plik(QStringLiteral("dir_baza.cfg"))))
        return false;
    const Odpowiedz odpowiedz = komunikaty.Pokaz({.tekst = PytanieSklepuDemo(),
                                                  .ikona = Ikona::Pytanie,
                                                  .przyciski = Przyciski::TakNie,
                                                  .domyslna = Odpowiedz::Tak,
                                                  .tytul = TytulSklepuDemo,
                                                  .dodatkowy = {},
                                                  .wlasciciel = nullptr});
    // Any answer other than Tak, such as Nie or closing the box, counts as a refusal and nothing
    // is created.
    if (odpowiedz != Odpowiedz::Tak)
        return false;
    // The generator gets the directory path and returns the reason for a failure, or nothing on
    // success.
    const std::optional<QString> blad = utworz(katalog.sciezka);
    ZglosSklepDemo(komunikaty, blad);
    // True only when the generator reported no reason; a refusal and a failure both give false.
    return !blad;
}
