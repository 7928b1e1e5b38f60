#include "printing/okna/fKalibracjaDrukarki.h"

#include "core/Srodowisko.h"
#include "printing/UstawieniaDrukarek.h"
#include "printing/cele/CeleWydruku.h"
#include "printing/cele/DokumentPdf.h"
#include "printing/cele/StronaKalibracyjna.h"

#include <QComboBox>
#include <QDateTime>
#include <QDialogButtonBox>
#include <QDoubleSpinBox>
#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

QDoubleSpinBox* Pole(QWidget* rodzic, const char* nazwa, double od, double doWartosci, double krok, int miejsc,
                     const QString& jednostka)
{
    auto* pole = new QDoubleSpinBox(rodzic);
    pole->setObjectName(QString::fromLatin1(nazwa));
    pole->setRange(od, doWartosci);
    pole->setSingleStep(krok);
    pole->setDecimals(miejsc);
    pole->setSuffix(jednostka);
    pole->setAlignment(Qt::AlignRight);
    return pole;
}

QPushButton* Przycisk(QWidget* rodzic, const char* nazwa, const QString& tekst)
{
    auto* przycisk = new QPushButton(tekst, rodzic);
    przycisk->setObjectName(QString::fromLatin1(nazwa));
    przycisk->setAutoDefault(false);
    return przycisk;
}

// A measured distance as typed, with a decimal comma or point; none when the field is empty or
// holds no number.
std::optional<double> Odleglosc(const QLineEdit* pole)
{
    bool ok = false;
    const double mm = QLocale::c().toDouble(pole->text().trimmed().replace(u',', u'.'), &ok);
    return ok ? std::optional(mm) : std::nullopt;
}

} // namespace

fKalibracjaDrukarki::fKalibracjaDrukarki(Srodowisko& srodowisko, int drukarka, QWidget* parent)
    : QDialog(parent), srodowisko_(srodowisko)
{
    setObjectName(QStringLiteral("fKalibracjaDrukarki"));
    setWindowTitle(QStringLiteral("Kalibracja drukarki"));
    auto* uklad = new QVBoxLayout(this);

    auto* wiersz = new QFormLayout;
    cbDrukarka = new QComboBox(this);
    cbDrukarka->setObjectName(QStringLiteral("cbDrukarka"));
    const QStringList drukarki = CzytajListeDrukarek();
    if (drukarka >= 0 && drukarka < drukarki.size())
        cbDrukarka->addItem(drukarki[drukarka]);
    for (const QString& nazwa : drukarki)
        if (cbDrukarka->findText(nazwa) < 0)
            cbDrukarka->addItem(nazwa);
    wiersz->addRow(QStringLiteral("Drukarka:"), cbDrukarka);
    uklad->addLayout(wiersz);
    uklad->addWidget(UtworzWartosci());
    uklad->addWidget(UtworzPomiary());

    auto* przyciski = new QDialogButtonBox(this);
    bZapisz = Przycisk(this, "bZapisz", QStringLiteral("Zapisz"));
    bZamknij = Przycisk(this, "bZamknij", QStringLiteral("Zamknij"));
    przyciski->addButton(bZapisz, QDialogButtonBox::AcceptRole);
    przyciski->addButton(bZamknij, QDialogButtonBox::RejectRole);
    uklad->addWidget(przyciski);

    connect(cbDrukarka, &QComboBox::currentTextChanged, this, &fKalibracjaDrukarki::cbDrukarkaChange);
    connect(bDrukujStrone, &QPushButton::clicked, this, [this] { DrukujStrone(false); });
    connect(bDrukujZKalibracja, &QPushButton::clicked, this, [this] { DrukujStrone(true); });
    connect(bOblicz, &QPushButton::clicked, this, &fKalibracjaDrukarki::bObliczClick);
    connect(bZapisz, &QPushButton::clicked, this, &fKalibracjaDrukarki::bZapiszClick);
    connect(bZamknij, &QPushButton::clicked, this, &QDialog::reject);
    cbDrukarkaChange();
}

QWidget* fKalibracjaDrukarki::UtworzWartosci()
{
    auto* grupa = new QGroupBox(QStringLiteral("Kalibracja"), this);
    auto* siatka = new QGridLayout(grupa);
    const QString mm = QStringLiteral(" mm"), procent = QStringLiteral(" %");
    sePrzesuniecieX = Pole(grupa, "sePrzesuniecieX", TKalibracja::NajmniejszePrzesuniecie,
                           TKalibracja::NajwiekszePrzesuniecie, TKalibracja::KrokPrzesuniecia, 1, mm);
    sePrzesuniecieY = Pole(grupa, "sePrzesuniecieY", TKalibracja::NajmniejszePrzesuniecie,
                           TKalibracja::NajwiekszePrzesuniecie, TKalibracja::KrokPrzesuniecia, 1, mm);
    seSkalaX = Pole(grupa, "seSkalaX", TKalibracja::NajmniejszaSkala, TKalibracja::NajwiekszaSkala,
                    TKalibracja::KrokSkali, 2, procent);
    seSkalaY = Pole(grupa, "seSkalaY", TKalibracja::NajmniejszaSkala, TKalibracja::NajwiekszaSkala,
                    TKalibracja::KrokSkali, 2, procent);
    siatka->addWidget(new QLabel(QStringLiteral("Przesunięcie X:"), grupa), 0, 0);
    siatka->addWidget(sePrzesuniecieX, 0, 1);
    siatka->addWidget(new QLabel(QStringLiteral("Przesunięcie Y:"), grupa), 0, 2);
    siatka->addWidget(sePrzesuniecieY, 0, 3);
    siatka->addWidget(new QLabel(QStringLiteral("Skala X:"), grupa), 1, 0);
    siatka->addWidget(seSkalaX, 1, 1);
    siatka->addWidget(new QLabel(QStringLiteral("Skala Y:"), grupa), 1, 2);
    siatka->addWidget(seSkalaY, 1, 3);
    bDrukujStrone = Przycisk(grupa, "bDrukujStrone", QStringLiteral("Drukuj stronę kalibracyjną"));
    bDrukujStrone->setToolTip(QStringLiteral("Strona bez kalibracji: do zmierzenia drukarki"));
    bDrukujZKalibracja = Przycisk(grupa, "bDrukujZKalibracja", QStringLiteral("Drukuj z kalibracją"));
    bDrukujZKalibracja->setToolTip(QStringLiteral("Strona z powyższymi wartościami: do sprawdzenia kalibracji"));
    siatka->addWidget(bDrukujStrone, 2, 0, 1, 2);
    siatka->addWidget(bDrukujZKalibracja, 2, 2, 1, 2);
    return grupa;
}

QWidget* fKalibracjaDrukarki::UtworzPomiary()
{
    auto* grupa = new QGroupBox(QStringLiteral("Zmierzone znaki strony wydrukowanej bez kalibracji"), this);
    auto* siatka = new QGridLayout(grupa);
    siatka->addWidget(new QLabel(QStringLiteral("Znak (mm)"), grupa), 0, 0);
    siatka->addWidget(new QLabel(QStringLiteral("Od lewej krawędzi"), grupa), 0, 1);
    siatka->addWidget(new QLabel(QStringLiteral("Od górnej krawędzi"), grupa), 0, 2);
    for (int i = 0; i < LiczbaZnakow; ++i) {
        lZnak[i] = new QLabel(grupa);
        lZnak[i]->setObjectName(QStringLiteral("lZnak%1").arg(i + 1));
        eZnakX[i] = new QLineEdit(grupa);
        eZnakX[i]->setObjectName(QStringLiteral("eZnakX%1").arg(i + 1));
        eZnakY[i] = new QLineEdit(grupa);
        eZnakY[i]->setObjectName(QStringLiteral("eZnakY%1").arg(i + 1));
        siatka->addWidget(lZnak[i], i + 1, 0);
        siatka->addWidget(eZnakX[i], i + 1, 1);
        siatka->addWidget(eZnakY[i], i + 1, 2);
    }
    bOblicz = Przycisk(grupa, "bOblicz", QStringLiteral("Oblicz kalibrację"));
    siatka->addWidget(bOblicz, LiczbaZnakow + 1, 1, 1, 2);
    return grupa;
}

QString fKalibracjaDrukarki::Drukarka() const
{
    return cbDrukarka->currentText();
}

// The printer's values from Drukarki.ini, and its marks on its own paper.
void fKalibracjaDrukarki::cbDrukarkaChange()
{
    Pokaz(UstawieniaDrukarek(srodowisko_.katalog).Kalibracja(Drukarka(), srodowisko_.dziennik));
    const StronaDrukarki strona = CzytajStroneDrukarki(int(CzytajListeDrukarek().indexOf(Drukarka())));
    znaki_ = ZnakiKalibracyjne(strona.mm.isEmpty() ? DokumentPdf::PapierMm() : strona.mm);
    for (int i = 0; i < LiczbaZnakow; ++i)
        lZnak[i]->setText(QStringLiteral("%1; %2").arg(srodowisko_.locale.toString(znaki_[i].x()),
                                                        srodowisko_.locale.toString(znaki_[i].y())));
}

TKalibracja fKalibracjaDrukarki::Wartosci() const
{
    return {sePrzesuniecieX->value(), sePrzesuniecieY->value(), seSkalaX->value(), seSkalaY->value()};
}

void fKalibracjaDrukarki::Pokaz(const TKalibracja& k)
{
    sePrzesuniecieX->setValue(k.przesuniecieX);
    sePrzesuniecieY->setValue(k.przesuniecieY);
    seSkalaX->setValue(k.skalaX);
    seSkalaY->setValue(k.skalaY);
}

void fKalibracjaDrukarki::DrukujStrone(bool zKalibracja)
{
    const int indeks = int(CzytajListeDrukarek().indexOf(Drukarka()));
    OtwarcieWydruku otwarcie = OtworzWydruk(indeks, QStringLiteral("Strona kalibracyjna"), srodowisko_.katalog,
                                            QDateTime::currentDateTime());
    WynikWydruku wynik = otwarcie.wynik;
    if (otwarcie.dokument)
        wynik = DrukujStroneKalibracyjna(*otwarcie.dokument,
                                         {Drukarka(), QDate::currentDate(),
                                          zKalibracja ? std::optional(Wartosci()) : std::nullopt, srodowisko_.locale});
    if (!wynik.Udany())
        srodowisko_.komunikaty.Blad(wynik.opis, this);
    else if (!wynik.sciezka.isEmpty())
        srodowisko_.komunikaty.Informacja(QStringLiteral("Stronę kalibracyjną zapisano w pliku %1.").arg(wynik.sciezka), this);
}

// The marks whose both distances are typed; a field that holds something else than a number is
// told to the operator.
void fKalibracjaDrukarki::bObliczClick()
{
    QList<PomiarZnaku> pomiary;
    for (int i = 0; i < LiczbaZnakow; ++i) {
        if (eZnakX[i]->text().trimmed().isEmpty() && eZnakY[i]->text().trimmed().isEmpty())
            continue;
        const std::optional<double> x = Odleglosc(eZnakX[i]);
        const std::optional<double> y = Odleglosc(eZnakY[i]);
        if (!x || !y) {
            srodowisko_.komunikaty.Blad(
                QStringLiteral("Podaj obie odległości znaku %1 w milimetrach.").arg(lZnak[i]->text()), this);
            return;
        }
        pomiary.append({znaki_[i], {*x, *y}});
    }
    const std::optional<TKalibracja> k = ObliczKalibracje(pomiary);
    if (!k) {
        srodowisko_.komunikaty.Blad(QStringLiteral("Podaj zmierzone położenie co najmniej dwóch znaków leżących "
                                                   "w różnych wierszach i kolumnach, np. dwóch przeciwległych narożników."),
                                    this);
        return;
    }
    if (!KalibracjaWZakresie(*k)) {
        const QLocale& l = srodowisko_.locale;
        srodowisko_.komunikaty.Blad(
            QStringLiteral("Z pomiarów wychodzi przesunięcie %1; %2 mm i skala %3; %4 %, poza zakresem (przesunięcie "
                           "%5, skala %6). Sprawdź pomiary.")
                .arg(l.toString(k->przesuniecieX, 'f', 1), l.toString(k->przesuniecieY, 'f', 1),
                     l.toString(k->skalaX, 'f', 2), l.toString(k->skalaY, 'f', 2), ZakresPrzesuniecia(l), ZakresSkali(l)),
            this);
        return;
    }
    Pokaz(*k);
}

void fKalibracjaDrukarki::bZapiszClick()
{
    if (!UstawieniaDrukarek(srodowisko_.katalog).ZapiszKalibracje(Drukarka(), Wartosci())) {
        srodowisko_.komunikaty.Blad(
            QStringLiteral("Nie można zapisać pliku %1.").arg(srodowisko_.katalog.Plik(UstawieniaDrukarek::NazwaPliku)),
            this);
        return;
    }
    accept();
}
