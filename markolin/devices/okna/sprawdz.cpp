#include "devices/okna/sprawdz.h"

#include "core/Srodowisko.h"
#include "dialogs/okna/Dialogi.h"
#include "wspolne/JednostkiDialogu.h"

#include <QApplication>
#include <QFontMetrics>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QListWidget>
#include <QPainter>
#include <QPushButton>
#include <QStyledItemDelegate>
#include <QVBoxLayout>

namespace {

const QString Znacznik1 = QStringLiteral("#1#");
const QString Znacznik2 = QStringLiteral("#2#");

// The status stands 180 pixels right of the step's edge, or further where the font makes the
// longest step text wider.
int KolumnaStanu(const QFont& czcionka)
{
    const int najdluzszy = QFontMetrics(czcionka).horizontalAdvance(QStringLiteral("Transmisja na sprawdzarkę nr : 999 - "));
    return std::max(180, najdluzszy + 8);
}

// A step line "text#1#status#2#description": the text, and the status in bold beside it.
class RysowanieKroku final : public QStyledItemDelegate {
public:
    using QStyledItemDelegate::QStyledItemDelegate;

    void paint(QPainter* malarz, const QStyleOptionViewItem& opcje, const QModelIndex& indeks) const override
    {
        const QString linia = indeks.data().toString();
        malarz->save();
        const bool wybrany = opcje.state & QStyle::State_Selected;
        malarz->fillRect(opcje.rect, wybrany ? opcje.palette.highlight() : opcje.palette.button());
        malarz->setPen(wybrany ? opcje.palette.highlightedText().color() : opcje.palette.text().color());
        const qsizetype p1 = linia.indexOf(Znacznik1);
        if (p1 > 1)
            malarz->drawText(opcje.rect, Qt::AlignLeft | Qt::AlignVCenter, linia.left(p1));
        const qsizetype p2 = p1 < 0 ? -1 : linia.indexOf(Znacznik2, p1 + Znacznik1.size());
        if (p2 > p1) {
            QFont gruba = opcje.font;
            gruba.setBold(true);
            malarz->setFont(gruba);
            malarz->drawText(opcje.rect.adjusted(KolumnaStanu(opcje.font), 0, 0, 0), Qt::AlignLeft | Qt::AlignVCenter,
                             linia.mid(p1 + Znacznik1.size(), p2 - p1 - Znacznik1.size()));
        }
        malarz->restore();
    }
};

QLabel* Wartosc(QWidget* rodzic, const char* nazwa)
{
    auto* etykieta = new QLabel(rodzic);
    etykieta->setObjectName(QLatin1String(nazwa));
    QFont gruba = etykieta->font();
    gruba.setBold(true);
    etykieta->setFont(gruba);
    etykieta->setMinimumWidth(110);
    return etykieta;
}

} // namespace

TformSprawdzarka::TformSprawdzarka(Srodowisko& srodowisko, TBazaPLU& produkty, TBazaRejestru& rejestr, QWidget* parent)
    : QDialog(parent), srodowisko_(srodowisko), produkty_(produkty), rejestr_(rejestr)
{
    setObjectName(QStringLiteral("formSprawdzarka"));
    setWindowTitle(QStringLiteral("Transmisja na sprawdzarki..."));
    Zbuduj();
}

void TformSprawdzarka::Zbuduj()
{
    auto* przebieg = new QGroupBox(QStringLiteral("Przebieg operacji"), this);
    auto* siatka = new QGridLayout(przebieg);
    lOpPrzygIlosc = Wartosc(przebieg, "lOpPrzygIlosc");
    lOpPrzygIloscNowych = Wartosc(przebieg, "lOpPrzygIloscNowych");
    lOpPrzygOrienCzas = Wartosc(przebieg, "lOpPrzygOrienCzas");
    lOpPrzygCzas = Wartosc(przebieg, "lOpPrzygCzas");
    lOpKoniecTransm = Wartosc(przebieg, "lOpKoniecTransm");
    const std::pair<const char*, QLabel*> wiersze[] = {{"Towarow do wysłania", lOpPrzygIlosc},
                                                       {"", lOpPrzygIloscNowych},
                                                       {"Orientacyjny czas transmisji", lOpPrzygOrienCzas},
                                                       {"Czas transmisji", lOpPrzygCzas},
                                                       {"Zakończenie transmisji", lOpKoniecTransm}};
    int wiersz = 0;
    for (const auto& [napis, wartosc] : wiersze) {
        siatka->addWidget(new QLabel(QString::fromUtf8(napis), przebieg), wiersz, 0);
        siatka->addWidget(wartosc, wiersz++, 1);
    }
    lOpKoniecTransmOp = new QLabel(przebieg);
    lOpKoniecTransmOp->setObjectName(QStringLiteral("lOpKoniecTransmOp"));
    lOpKoniecTransmOp->setAlignment(Qt::AlignCenter);
    lOpKoniecTransmOp->setWordWrap(true);
    siatka->addWidget(lOpKoniecTransmOp, wiersz, 0, 1, 2);

    lbLog = new QListWidget(this);
    lbLog->setObjectName(QStringLiteral("lbLog"));
    lbLog->setItemDelegate(new RysowanieKroku(lbLog));
    connect(lbLog, &QListWidget::itemClicked, this, &TformSprawdzarka::lbLogClick);
    lbSprawdzarki = new QListWidget(this);
    lbSprawdzarki->setObjectName(QStringLiteral("ListBox1"));
    lbSprawdzarki->hide();
    bZamknij = new QPushButton(QStringLiteral("Zamknij"), this);
    bZamknij->setObjectName(QStringLiteral("bZamknij"));
    connect(bZamknij, &QPushButton::clicked, this, &QDialog::reject);

    auto* uklad = new QVBoxLayout(this);
    uklad->addWidget(przebieg);
    uklad->addWidget(lbLog, 1);
    uklad->addWidget(bZamknij, 0, Qt::AlignRight);
    const JednostkiDialogu j(font());
    resize(std::max(j.ZProjektuX(389), KolumnaStanu(font()) + 160), j.ZProjektuY(270));
}

void TformSprawdzarka::miTransmisjaSprawdzarekClick()
{
    TransmisjaSprawdzarek transmisja(srodowisko_, produkty_, rejestr_, *this);
    if (transmisja.PrzygotujSprawdzarki())
        Transmisja(transmisja);
}

void TformSprawdzarka::miWyrownajSprawdzarkiClick()
{
    TransmisjaSprawdzarek transmisja(srodowisko_, produkty_, rejestr_, *this);
    if (!transmisja.WczytajKonfig())
        return;
    int wybrana = -1;
    if (WybierzZListy(this, TytulProgramu, QStringLiteral("Nr sprawdzarki do wyruwnania:"),
                      transmisja.NumerySprawdzarek(), 300, wybrana)
            != WynikDialogu::OK
        || wybrana < 0)
        return;
    const int numer = transmisja.PrzygotujReset(wybrana);
    Komunikat pytanie;
    pytanie.tekst = QStringLiteral("Dane resetujace i ponownie programujące sprawdzarke nr %1 zostały przygotowane.\r\n"
                                   "Uruchomić teraz transmisje na sprawdzarkę?")
                        .arg(numer);
    pytanie.ikona = Ikona::Pytanie;
    pytanie.przyciski = Przyciski::TakNie;
    pytanie.domyslna = Odpowiedz::Tak;
    if (srodowisko_.komunikaty.Pokaz(pytanie) == Odpowiedz::Tak)
        Transmisja(transmisja);
}

// The steps run while the window shows them; a failed step keeps the window open for reading.
void TformSprawdzarka::Transmisja(TransmisjaSprawdzarek& transmisja)
{
    setWindowTitle(QStringLiteral("Transmisja na sprawdzarki..."));
    lbSprawdzarki->clear();
    lbSprawdzarki->addItems(transmisja.Konfig());
    lbLog->clear();
    bZamknij->setEnabled(false);
    show();
    const bool udana = transmisja.TransmisjaNaSprawdzarki();
    bZamknij->setEnabled(true);
    // A window already shown turns modal only when it is shown again.
    hide();
    if (!udana)
        exec();
}

void TformSprawdzarka::Pokaz(const StanTransmisji& stan)
{
    lOpPrzygIlosc->setText(stan.ilosc);
    lOpPrzygIloscNowych->setText(stan.iloscNowych);
    lOpPrzygOrienCzas->setText(stan.czasOrientacyjny);
    lOpPrzygCzas->setText(stan.czas);
    lOpKoniecTransm->setText(stan.koniec);
    lOpKoniecTransmOp->setText(stan.koniecOpis);
    repaint();
}

void TformSprawdzarka::DodajKrok(const QString& linia)
{
    lbLog->addItem(linia);
    lbLog->setCurrentRow(lbLog->count() - 1);
    lbLog->repaint();
}

void TformSprawdzarka::ZakonczKrok(const QString& linia)
{
    if (QListWidgetItem* krok = lbLog->item(lbLog->count() - 1))
        krok->setText(linia);
    lbLog->repaint();
}

void TformSprawdzarka::OdswiezGlowne()
{
    if (QWidget* glowne = parentWidget() ? parentWidget()->window() : nullptr)
        glowne->repaint();
}

void TformSprawdzarka::lbLogClick()
{
    const QString linia = lbLog->currentItem() ? lbLog->currentItem()->text() : QString();
    const qsizetype p2 = linia.indexOf(Znacznik2);
    if (p2 >= 0)
        lOpKoniecTransmOp->setText(linia.mid(p2 + Znacznik2.size()));
}
