#include "dialogs/okna/KomunikatyOkien.h"

#include <QAbstractButton>
#include <QFileDialog>
#include <QLabel>
#include <QMessageBox>
#include <QRegularExpression>
#include <QScreen>

#include <algorithm>

#include <utility>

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

// The buttons speak Polish whatever translations the toolkit has.
void NazwijPrzyciski(QMessageBox& okno)
{
    const std::pair<QMessageBox::StandardButton, const char*> nazwy[] = {
        {QMessageBox::Ok, "OK"}, {QMessageBox::Cancel, "Anuluj"}, {QMessageBox::Yes, "Tak"}, {QMessageBox::No, "Nie"}};
    for (const auto& [przycisk, nazwa] : nazwy)
        if (QAbstractButton* b = okno.button(przycisk))
            b->setText(QString::fromUtf8(nazwa));
}

// A message box wraps its text at blanks only, once it is wider than half the screen (at most 500
// pixels): a longer path would be cut at its edge. For such a word the box is made as wide as the
// word needs, within the screen.
void PoszerzDlaSlow(QMessageBox& okno, const QString& tekst)
{
    auto* etykieta = okno.findChild<QLabel*>(QStringLiteral("qt_msgbox_label"));
    if (!etykieta)
        return;
    const QFontMetrics miary(etykieta->font());
    int najdluzsze = 0;
    for (const QString& slowo : tekst.split(QRegularExpression(QStringLiteral("\\s")), Qt::SkipEmptyParts))
        najdluzsze = std::max(najdluzsze, miary.horizontalAdvance(slowo));
    const QScreen* ekran = okno.screen();
    if (!ekran)
        return;
    const int szerokoscEkranu = ekran->availableGeometry().width();
    if (najdluzsze > std::min(szerokoscEkranu / 2, 500))
        etykieta->setMinimumWidth(std::min(najdluzsze, szerokoscEkranu * 3 / 4));
}

} // namespace

Odpowiedz KomunikatyOkien::Pokaz(const Komunikat& komunikat)
{
    QMessageBox okno(IkonaOkna(komunikat.ikona), komunikat.tytul, komunikat.tekst, PrzyciskiOkna(komunikat.przyciski),
                     qobject_cast<QWidget*>(komunikat.wlasciciel.data()));
    NazwijPrzyciski(okno);
    PoszerzDlaSlow(okno, komunikat.tekst);
    okno.setDefaultButton(Przycisk(komunikat.domyslna));
    okno.setEscapeButton(komunikat.przyciski == Przyciski::Ok ? QMessageBox::Ok
                         : komunikat.przyciski == Przyciski::TakNie ? QMessageBox::No
                                                                      : QMessageBox::Cancel);
    return OdpowiedzOkna(okno.exec());
}

QString KomunikatyOkien::WybierzPlikDoZapisu(const WyborPliku& wybor)
{
    const QString start = wybor.nazwa.isEmpty() ? wybor.katalog : wybor.katalog + u'/' + wybor.nazwa;
    return QFileDialog::getSaveFileName(qobject_cast<QWidget*>(wybor.wlasciciel.data()), wybor.tytul, start,
                                        wybor.filtr);
}

QString KomunikatyOkien::WybierzPlikDoOdczytu(const WyborPliku& wybor)
{
    return QFileDialog::getOpenFileName(qobject_cast<QWidget*>(wybor.wlasciciel.data()), wybor.tytul, wybor.katalog,
                                        wybor.filtr);
}
