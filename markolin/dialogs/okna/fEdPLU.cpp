#include "dialogs/okna/fEdPLU.h"

#include "core/Srodowisko.h"
#include "dialogs/okna/PoleDialogu.h"
#include "wspolne/JednostkiDialogu.h"

#include <QApplication>
#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include <array>

namespace {

// A label above its box, as one cell of the window's grid.
QVBoxLayout* Komorka(QWidget* rodzic, const QString& etykieta, QWidget* pole)
{
    auto* lEtykieta = new QLabel(etykieta, rodzic);
    lEtykieta->setObjectName(QStringLiteral("l") + pole->objectName());
    lEtykieta->setBuddy(pole);
    auto* komorka = new QVBoxLayout;
    komorka->setSpacing(1);
    komorka->addWidget(lEtykieta);
    komorka->addWidget(pole);
    return komorka;
}

void UstawDostep(PoleDialogu* pole, bool edytowalne)
{
    pole->setReadOnly(!edytowalne);
    // A box the operator may not change takes the colour of the buttons.
    const QPalette programu = QApplication::palette(pole);
    QPalette paleta = pole->palette();
    paleta.setColor(QPalette::Base, programu.color(edytowalne ? QPalette::Base : QPalette::Button));
    pole->setPalette(paleta);
}

} // namespace

TformEdycjaPLU::TformEdycjaPLU(Srodowisko& srodowisko, const TBazaKrojow& kroje, QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint), srodowisko_(srodowisko), kroje_(kroje)
{
    setObjectName(QStringLiteral("formEdycjaPLU"));
    setWindowTitle(TekstyEdycjiPLU::Tytul);

    eKod = DodajPole("eKod");
    eKodPask = DodajPole("eKodPask");
    eNazwa = DodajPole("eNazwa");
    eCena1 = DodajPole("eCena1");
    eCena2 = DodajPole("eCena2");
    eCena3 = DodajPole("eCena3");
    eCena4 = DodajPole("eCena4");
    eJednostka = DodajPole("eJednostka");
    eJednsotkaCala = DodajPole("eJednsotkaCala");
    eGrupa = DodajPole("eGrupa");
    eGramatura = DodajPole("eGramatura");
    eNapis4 = DodajPole("eNapis4");
    cbKrojCenowki = new QComboBox(this);
    cbKrojCenowki->setObjectName(QStringLiteral("cbKrojCenowki"));
    cbKrojCenowki->addItems(PozycjeKrojow(kroje_));

    bOk = new QPushButton(QStringLiteral("OK"), this);
    bOk->setObjectName(QStringLiteral("bOk"));
    bOk->setDefault(true);
    bAnuluj = new QPushButton(QStringLiteral("Anuluj"), this);
    bAnuluj->setObjectName(QStringLiteral("bAnuluj"));
    for (QPushButton* b : {bOk, bAnuluj}) {
        b->setAutoDefault(false);
        b->setMinimumSize(75, 25);
    }
    connect(bOk, &QPushButton::clicked, this, &TformEdycjaPLU::bOkClick);
    connect(bAnuluj, &QPushButton::clicked, this, &QDialog::reject);

    // Room for a price up to 99 999,99 zł and a net content up to 9 999,999 with its unit; the
    // window keeps its 409 x 260 pixels where the platform's font lets it.
    const QFontMetrics miary(font());
    const int szerokoscLiczby = miary.horizontalAdvance(QStringLiteral("99 999,99 zł")) + 14;
    for (PoleDialogu* pole : findChildren<PoleDialogu*>()) {
        pole->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Fixed);
        pole->setMinimumWidth(szerokoscLiczby);
    }
    cbKrojCenowki->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Fixed);
    cbKrojCenowki->setMinimumWidth(cbKrojCenowki->minimumSizeHint().width());

    auto* siatka = new QGridLayout;
    siatka->setHorizontalSpacing(8);
    siatka->setVerticalSpacing(4);
    siatka->addLayout(Komorka(this, QStringLiteral("Kod"), eKod), 0, 0, 1, 2);
    siatka->addLayout(Komorka(this, QStringLiteral("Kod paskowy"), eKodPask), 0, 2, 1, 2);
    siatka->addLayout(Komorka(this, QStringLiteral("Nazwa"), eNazwa), 1, 0, 1, 4);
    siatka->addLayout(Komorka(this, QStringLiteral("Cena 1"), eCena1), 2, 0);
    siatka->addLayout(Komorka(this, QStringLiteral("Cena 2"), eCena2), 2, 1);
    siatka->addLayout(Komorka(this, QStringLiteral("Cena 3"), eCena3), 2, 2);
    siatka->addLayout(Komorka(this, QStringLiteral("Cena 4"), eCena4), 2, 3);
    siatka->addLayout(Komorka(this, QStringLiteral("Jednostka"), eJednostka), 3, 0);
    siatka->addLayout(Komorka(this, QStringLiteral("Jednostka (przelicznik)"), eJednsotkaCala), 3, 1, 1, 2);
    siatka->addLayout(Komorka(this, QStringLiteral("Gramatura"), eGramatura), 3, 3);
    siatka->addLayout(Komorka(this, QStringLiteral("Grupa"), eGrupa), 4, 0, 1, 2);
    siatka->addLayout(Komorka(this, QStringLiteral("Napis 4"), eNapis4), 4, 2, 1, 2);
    siatka->addLayout(Komorka(this, QStringLiteral("Krój"), cbKrojCenowki), 5, 0, 1, 2);
    for (int k = 0; k < 4; ++k)
        siatka->setColumnStretch(k, 1);

    auto* przyciski = new QHBoxLayout;
    przyciski->addStretch();
    przyciski->addWidget(bOk);
    przyciski->addWidget(bAnuluj);
    siatka->addLayout(przyciski, 5, 2, 1, 2, Qt::AlignBottom);

    auto* uklad = new QVBoxLayout(this);
    uklad->setContentsMargins(10, 8, 10, 10);
    uklad->addLayout(siatka);
    uklad->addStretch();
    setFixedSize(uklad->minimumSize().expandedTo(JednostkiDialogu(font()).ZProjektu({409, 260})));

    // The boxes in the order of the product's fields, then the buttons.
    const std::array<QWidget*, 15> kolejnosc = {eKod,      eKodPask,       eNazwa, eCena1,     eCena2,
                                                eCena3,    eCena4,         eJednostka, eJednsotkaCala, eGrupa,
                                                eGramatura, eNapis4,       cbKrojCenowki, bOk,  bAnuluj};
    for (std::size_t i = 1; i < kolejnosc.size(); ++i)
        setTabOrder(kolejnosc[i - 1], kolejnosc[i]);
}

PoleDialogu* TformEdycjaPLU::DodajPole(const char* nazwa)
{
    auto* pole = new PoleDialogu(this);
    pole->setObjectName(QString::fromLatin1(nazwa));
    pole->UstawZaznaczanie(true);
    connect(pole, &PoleDialogu::Opuszczone, this, [this, pole](QWidget* dokad, Qt::FocusReason powod) {
        Opuszczone(pole, BezKomunikatuPrzyWyjsciu(dokad, powod, bOk, bAnuluj));
    });
    return pole;
}

bool TformEdycjaPLU::EdytujPLU(tPLU& plu, const EdytowalnePola& edytowalne)
{
    setWindowTitle(TekstyEdycjiPLU::Tytul);
    UstawEdytowalne(edytowalne);
    kopia_ = plu;
    zaakceptowane_ = false;
    Wypelnij();
    eKod->setFocus();
    exec();
    if (!zaakceptowane_)
        return false;
    plu = kopia_;
    return true;
}

void TformEdycjaPLU::UstawEdytowalne(const EdytowalnePola& e)
{
    const std::pair<PoleDialogu*, bool> pola[] = {
        {eKod, e.Kod},           {eKodPask, e.KodPaskowy}, {eNazwa, e.Nazwa},       {eCena1, e.Cena1},
        {eCena2, e.Cena2},       {eCena3, e.Cena3},        {eCena4, e.Cena4},       {eJednostka, e.Jednostka},
        {eJednsotkaCala, e.JednostkaCala}, {eGrupa, e.Grupa}, {eGramatura, e.Gramatura}, {eNapis4, e.Napis4}};
    for (const auto& [pole, edytowalne] : pola)
        UstawDostep(pole, edytowalne);
}

void TformEdycjaPLU::Wypelnij()
{
    const QLocale& locale = srodowisko_.locale;
    eKod->setText(kopia_.Kod);
    eKodPask->setText(kopia_.KodPaskowy);
    eNazwa->setText(kopia_.Nazwa);
    eCena1->setText(TekstCeny(kopia_.Cena1, locale));
    eCena2->setText(TekstCeny(kopia_.Cena2, locale));
    eCena3->setText(TekstCeny(kopia_.Cena3, locale));
    eCena4->setText(TekstCeny(kopia_.Cena4, locale));
    eJednostka->setText(kopia_.Jednostka);
    eJednsotkaCala->setText(kopia_.JednostkaCala);
    eGrupa->setText(kopia_.Grupa);
    jednostkaGramatury_ = kopia_.JednostkaCala;
    eGramatura->setText(TekstGramatury(kopia_.Gramatura, jednostkaGramatury_, locale));
    eNapis4->setText(kopia_.Napis4);
    // A text longer than its box shows its beginning.
    for (PoleDialogu* pole : findChildren<PoleDialogu*>())
        pole->setCursorPosition(0);
    // The layouts may have changed since the window was made.
    cbKrojCenowki->clear();
    cbKrojCenowki->addItems(PozycjeKrojow(kroje_));
    cbKrojCenowki->setCurrentIndex(kopia_.Kroj >= 0 && kopia_.Kroj < cbKrojCenowki->count() ? kopia_.Kroj : -1);
}

void TformEdycjaPLU::Opuszczone(PoleDialogu* pole, bool cicho)
{
    if (pole == eCena1 || pole == eGramatura)
        eCena1Exit(cicho);
    else if (pole == eCena2 || pole == eCena3 || pole == eCena4)
        eCena2Exit(pole, cicho);
    else if (pole == eJednsotkaCala)
        eJednsotkaCalaExit(cicho);
}

void TformEdycjaPLU::eCena1Exit(bool cicho)
{
    const QLocale& locale = srodowisko_.locale;
    const std::optional<double> cena = CzytajCene(eCena1->text(), locale);
    const std::optional<double> gramatura = CzytajGramature(eGramatura->text(), jednostkaGramatury_, locale);
    if (cena && gramatura) {
        eCena4->setText(TekstCeny(CenaJednostkowa(*cena, *gramatura), locale));
        eCena1->setText(TekstCeny(*cena, locale));
        jednostkaGramatury_ = eJednsotkaCala->text();
        eGramatura->setText(TekstGramatury(*gramatura, jednostkaGramatury_, locale));
        return;
    }
    if (cicho)
        return;
    if (!cena)
        PokazBlad(BladCeny(eCena1->text()), eCena1);
    else
        PokazBlad(BladGramatury(eGramatura->text()), eGramatura);
}

void TformEdycjaPLU::eCena2Exit(PoleDialogu* pole, bool cicho)
{
    const QLocale& locale = srodowisko_.locale;
    if (const std::optional<double> cena = CzytajCene(pole->text(), locale))
        pole->setText(TekstCeny(*cena, locale));
    else if (!cicho)
        PokazBlad(BladCeny(pole->text()), pole);
}

void TformEdycjaPLU::eJednsotkaCalaExit(bool cicho)
{
    const QLocale& locale = srodowisko_.locale;
    if (const std::optional<double> gramatura = CzytajGramature(eGramatura->text(), jednostkaGramatury_, locale)) {
        jednostkaGramatury_ = eJednsotkaCala->text();
        eGramatura->setText(TekstGramatury(*gramatura, jednostkaGramatury_, locale));
    } else if (!cicho) {
        PokazBlad(BladGramatury(eGramatura->text()), eGramatura);
    }
}

void TformEdycjaPLU::bOkClick()
{
    // Enter answers OK without leaving the box: what leaving it does comes first, so that a
    // changed price also changes the unit price.
    if (auto* biezace = qobject_cast<PoleDialogu*>(focusWidget()))
        Opuszczone(biezace, true);

    const QLocale& locale = srodowisko_.locale;
    std::array<double, 4> ceny{};
    const std::array<PoleDialogu*, 4> polaCen = {eCena1, eCena2, eCena3, eCena4};
    for (std::size_t i = 0; i < polaCen.size(); ++i) {
        const std::optional<double> cena = CzytajCene(polaCen[i]->text(), locale);
        if (!cena) {
            PokazBlad(BladCeny(polaCen[i]->text()), polaCen[i]);
            return;
        }
        ceny[i] = *cena;
    }
    const std::optional<double> gramatura = CzytajGramature(eGramatura->text(), jednostkaGramatury_, locale);
    if (!gramatura) {
        PokazBlad(BladGramatury(eGramatura->text()), eGramatura);
        return;
    }
    kopia_.Kod = eKod->text();
    kopia_.KodPaskowy = eKodPask->text();
    kopia_.Nazwa = eNazwa->text();
    kopia_.Jednostka = eJednostka->text();
    kopia_.JednostkaCala = eJednsotkaCala->text();
    kopia_.Grupa = eGrupa->text();
    kopia_.Napis4 = eNapis4->text();
    kopia_.Cena1 = ceny[0];
    kopia_.Cena2 = ceny[1];
    kopia_.Cena3 = ceny[2];
    kopia_.Cena4 = ceny[3];
    kopia_.Gramatura = *gramatura;
    kopia_.Kroj = std::int8_t(cbKrojCenowki->currentIndex());
    zaakceptowane_ = true;
    accept();
}

void TformEdycjaPLU::PokazBlad(const QString& tekst, PoleDialogu* pole)
{
    srodowisko_.komunikaty.Pokaz({.tekst = tekst, .ikona = Ikona::Blad, .wlasciciel = this});
    pole->setFocus();
}
