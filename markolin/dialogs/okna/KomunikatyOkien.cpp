#include "dialogs/okna/KomunikatyOkien.h"

#include <QAbstractButton>
#include <QDesktopServices>
#include <QFileDialog>
#include <QLabel>
#include <QLayout>
#include <QMessageBox>
#include <QPushButton>
#include <QRegularExpression>
#include <QScreen>
#include <QUrl>

#include <algorithm>
#include <cmath>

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
    case Odpowiedz::Dodatkowa: break;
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

// A message box wraps its text once the box would be wider than half the screen (at most 500
// pixels); the text beside the icon is narrower still, so a longer word, a path, would be cut at
// its edge or broken at its slashes. For such a word the text is made as wide as the word needs,
// within the screen.
void PoszerzDlaSlow(QMessageBox& okno, const QString& tekst)
{
    auto* etykieta = okno.findChild<QLabel*>(QStringLiteral("qt_msgbox_label"));
    if (!etykieta)
        return;
    // Fractional advances, as the label lays its text out: a word rounded down would still break.
    const QFontMetricsF miary(etykieta->font());
    int najdluzsze = 0;
    for (const QString& slowo : tekst.split(QRegularExpression(QStringLiteral("\\s")), Qt::SkipEmptyParts))
        najdluzsze = std::max(najdluzsze, int(std::ceil(miary.horizontalAdvance(slowo))));
    const QScreen* ekran = okno.screen();
    if (!ekran)
        return;
    const int szerokoscEkranu = ekran->availableGeometry().width();
    const int granica = std::min(szerokoscEkranu / 2, 500);
    // The box as wide as its unwrapped text, and what of it is not the text (icon, spacing, margins).
    const int bezZawijania = okno.layout() ? okno.layout()->totalMinimumSize().width() : 0;
    if (bezZawijania <= granica)
        return;
    const int obokTekstu = bezZawijania - etykieta->minimumSizeHint().width();
    if (najdluzsze > granica - obokTekstu)
        etykieta->setMinimumWidth(std::min(najdluzsze, szerokoscEkranu * 3 / 4));
}

} // namespace

Odpowiedz KomunikatyOkien::Pokaz(const Komunikat& komunikat)
{
    QMessageBox okno(IkonaOkna(komunikat.ikona), komunikat.tytul, komunikat.tekst, PrzyciskiOkna(komunikat.przyciski),
                     qobject_cast<QWidget*>(komunikat.wlasciciel.data()));
    NazwijPrzyciski(okno);
    QPushButton* dodatkowy = nullptr;
    if (!komunikat.dodatkowy.isEmpty()) {
        dodatkowy = okno.addButton(komunikat.dodatkowy, QMessageBox::ActionRole);
        dodatkowy->setObjectName(QStringLiteral("bDodatkowy"));
    }
    PoszerzDlaSlow(okno, komunikat.tekst);
    okno.setDefaultButton(Przycisk(komunikat.domyslna));
    okno.setEscapeButton(komunikat.przyciski == Przyciski::Ok ? QMessageBox::Ok
                         : komunikat.przyciski == Przyciski::TakNie ? QMessageBox::No
                                                                      : QMessageBox::Cancel);
    const int wynik = okno.exec();
    if (dodatkowy && okno.clickedButton() == dodatkowy)
        return Odpowiedz::Dodatkowa;
    return OdpowiedzOkna(wynik);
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

void KomunikatyOkien::OtworzKatalog(const QString& katalog)
{
    QDesktopServices::openUrl(QUrl::fromLocalFile(katalog));
}
