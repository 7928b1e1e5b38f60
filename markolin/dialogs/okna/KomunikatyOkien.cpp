#include "dialogs/okna/KomunikatyOkien.h"

#include <QMessageBox>

namespace {

QMessageBox::Icon IkonaOkna(Ikona ikona)
{
    switch (ikona) {
    case Ikona::Blad: return QMessageBox::Critical;
    case Ikona::Informacja: return QMessageBox::Information;
    case Ikona::Pytanie: return QMessageBox::Question;
    case Ikona::Ostrzezenie: return QMessageBox::Warning;
    case Ikona::Brak: break;
    }
    return QMessageBox::NoIcon;
}

QMessageBox::StandardButton Przycisk(Odpowiedz odpowiedz)
{
    switch (odpowiedz) {
    case Odpowiedz::Ok: return QMessageBox::Ok;
    case Odpowiedz::Anuluj: return QMessageBox::Cancel;
    case Odpowiedz::Tak: return QMessageBox::Yes;
    case Odpowiedz::Nie: return QMessageBox::No;
    }
    return QMessageBox::Ok;
}

QMessageBox::StandardButtons PrzyciskiOkna(Przyciski przyciski)
{
    switch (przyciski) {
    case Przyciski::Ok: return QMessageBox::Ok;
    case Przyciski::OkAnuluj: return QMessageBox::Ok | QMessageBox::Cancel;
    case Przyciski::TakNie: return QMessageBox::Yes | QMessageBox::No;
    case Przyciski::TakNieAnuluj: return QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel;
    }
    return QMessageBox::Ok;
}

Odpowiedz OdpowiedzOkna(int przycisk)
{
    switch (przycisk) {
    case QMessageBox::Yes: return Odpowiedz::Tak;
    case QMessageBox::No: return Odpowiedz::Nie;
    case QMessageBox::Cancel: return Odpowiedz::Anuluj;
    default: return Odpowiedz::Ok;
    }
}

} // namespace

Odpowiedz KomunikatyOkien::Pokaz(const Komunikat& komunikat)
{
    QMessageBox okno(IkonaOkna(komunikat.ikona), komunikat.tytul, komunikat.tekst, PrzyciskiOkna(komunikat.przyciski),
                     qobject_cast<QWidget*>(komunikat.wlasciciel.data()));
    okno.setDefaultButton(Przycisk(komunikat.domyslna));
    okno.setEscapeButton(komunikat.przyciski == Przyciski::Ok ? QMessageBox::Ok
                         : komunikat.przyciski == Przyciski::TakNie ? QMessageBox::No
                                                                      : QMessageBox::Cancel);
    return OdpowiedzOkna(okno.exec());
}
