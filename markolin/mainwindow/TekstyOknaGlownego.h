#pragma once

#include <QString>

// Every text the main window shows to the operator, in one place.
namespace TekstyOknaGlownego {

// The list's search label, by the sort in force.
inline const QString ProsteSzukanie = QStringLiteral("Proste szukanie");
inline const QString SzukaniePoNazwie = QStringLiteral("Szybkie szukanie po NAZWIE");
inline const QString SzukaniePoKodzie = QStringLiteral("Szybkie szukanie po KODZIE");
inline const QString SzukaniePoKodziePaskowym = QStringLiteral("Szybkie szukanie po KODZIE PASK.");
inline const QString SzukaniePoGrupie = QStringLiteral("Szybkie szukanie po GRUPIE");

// The layout picker's default button for "Drukuj".
inline const QString Drukuj = QStringLiteral("Drukuj");

// The bottom panel.
inline const QString AktualnyElement = QStringLiteral("Aktualny element:");
inline const QString CenowekDoWydrukowania = QStringLiteral("Cenówek do wydrukowania");

// The details panel.
inline const QString PozostaleInformacje = QStringLiteral("Pozostałe informacje o towarze");
inline const QString Grupa = QStringLiteral("Grupa");
inline const QString Cenowka = QStringLiteral("Cenówka");
inline const QString Jednostka = QStringLiteral("Jednostka");
inline const QString CenaZa1 = QStringLiteral("Cena za 1 ");
inline const QString Cena1 = QStringLiteral("Cena 1");
inline const QString Cena2 = QStringLiteral("Cena 2");
inline const QString Cena3 = QStringLiteral("Cena 3");
inline const QString Gramatura = QStringLiteral("Gramatura");
inline const QString IloscDoDruku = QStringLiteral("Ilość do druku");
inline const QString Opis1 = QStringLiteral("Opis 1");
inline const QString Opis2 = QStringLiteral("Opis 2");
inline const QString NieDrukowana = QStringLiteral("Nie drukowana");
// Price 3 in euro when the rate is 0 or unusable: it cannot be computed.
inline const QString BrakCenyWEuro = QStringLiteral("- EUR");

// Number patterns of the list and the panel.
inline const QString WzorzecCeny = QStringLiteral("#,##0.00 zł");
inline const QString WzorzecCenyWEuro = QStringLiteral("#,##0.00 EUR");
inline const QString WzorzecStanu = QStringLiteral("#,###0.000");
inline const QString WzorzecGramatury = QStringLiteral("#,##0.000");
inline const QString WzorzecIlosci = QStringLiteral("#,##0");

// Commands and their questions.
inline const QString IloscCenowek = QStringLiteral("Ilość cenówek do wydrukowania");
inline const QString KursEuro = QStringLiteral("Kurs EURO");
inline const QString ZlotychZa1Euro = QStringLiteral("Wprowadź liczbę złotych za 1 EURO");
inline const QString WzorzecKursu = QStringLiteral("#,###0.000");
inline constexpr double NajwiekszyKursEuro = 999;
inline const QString CiagPoKodzie = QStringLiteral("Ciąg znaków po kodzie: ");
inline const QString FiltrZaznaczonych = QStringLiteral("Pliki zaznaczonych PLU (*.zaz)");
inline const QString ZapamietajZaznaczoneJako = QStringLiteral("Zapamiętaj zaznaczone jako");
inline const QString WczytajZaznaczone = QStringLiteral("Wczytaj zaznaczone");
inline const QString WczytajNazwyZTxt = QStringLiteral("Wczytaj nazwy z txt");
inline const QString OdznaczWydrukowane = QStringLiteral("Odznacz wydr&ukowane");
inline const QString WyczyscListe = QStringLiteral("Wyczyść &listę");
inline const QString PytanieWyczyscListe = QStringLiteral("Czy wyczyścić listę cenówek?");
inline const QString BrakZmienionych = QStringLiteral("Brak zmienionych i nowych towarów.");
inline const QString BrakWydrukowanych = QStringLiteral("Na liście nie ma towarów z ostatniego wydruku.");

// A quantity the table cannot hold (it keeps 0..65535 labels per product).
inline QString IloscPozaZakresem(const QString& tekst)
{
    return QStringLiteral("Ilość cenówek \"%1\" jest poza zakresem od 0 do 65535. Ilość nie została zmieniona.")
        .arg(tekst);
}
// Text files the service commands write and read.
inline QString NieMoznaZapisac(const QString& sciezka, const QString& opis)
{
    return QStringLiteral("Nie można zapisać pliku \"%1\":\r\n%2").arg(sciezka, opis);
}
inline QString NieMoznaOdczytac(const QString& sciezka, const QString& opis)
{
    return QStringLiteral("Nie można odczytać pliku \"%1\":\r\n%2\r\nNazwy towarów nie zostały zmienione.")
        .arg(sciezka, opis);
}
inline QString ZaDuzoNazw(int wczytane, qsizetype wPliku)
{
    return QStringLiteral("Plik zawiera %1 nazw, a tabela towarów mieści %2. Wczytano pierwsze %2 nazw.")
        .arg(wPliku)
        .arg(wczytane);
}

} // namespace TekstyOknaGlownego
