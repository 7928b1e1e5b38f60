/*
 * A dialog that lists history files in the combo, previews the product names of the chosen file
 * and loads it into the product table on OK. Wybierz runs Przygotuj, shows the dialog modally and
 * returns wczytano_, which only Zatwierdz sets to true. Each combo item keeps its file path as
 * item data under the Sciezka role, so SciezkaWybranej reads the path from the data and never from
 * the shown text.
 */
#include "core/okna/fLoadHis.h"

#include "core/Historia.h"
#include "core/SpisHistorii.h"
#include "core/Srodowisko.h"
#include "core/okna/ListaHistorii.h"
#include "wspolne/JednostkiDialogu.h"

#include <QApplication>
#include <QFileInfo>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

constexpr int Sciezka = Qt::UserRole; // an item's file, whatever its name holds

// Shows the wait cursor for its own lifetime; the destructor restores it on every return path, and
// copying is deleted so each set is restored exactly once.
class Klepsydra {
public:
    Klepsydra() { QApplication::setOverrideCursor(Qt::WaitCursor); }
    ~Klepsydra() { QApplication::restoreOverrideCursor(); }
    Klepsydra(const Klepsydra&) = delete;
    Klepsydra& operator=(const Klepsydra&) = delete;
};

} // namespace

TformWyborHistori::TformWyborHistori(Srodowisko& srodowisko, TBazaPLU& produkty, QWidget* parent)
    : QDialog(parent), srodowisko_(srodowisko), produkty_(produkty)
{
    setObjectName(QStringLiteral("formWyborHistori"));
    setWindowTitle(QStringLiteral("Wybór historii"));

    auto* lista = new QGroupBox(QStringLiteral("Lista wydruków historycznych"), this);
    lista->setObjectName(QStringLiteral("GroupBox1"));
    cbListahistori = new ListaHistorii(lista);
    cbListahistori->setMaxVisibleItems(20);
    (new QVBoxLayout(lista))->addWidget(cbListahistori);
    // Every change of the current item, including one made in code, refreshes the preview.
    connect(cbListahistori, &QComboBox::currentIndexChanged, this, &TformWyborHistori::PokazPodglad);

    auto* podglad = new QGroupBox(QStringLiteral("Podgląd zawartości"), this);
    podglad->setObjectName(QStringLiteral("GroupBox2"));
    lbPodgladHistori = new QListWidget(podglad);
    lbPodgladHistori->setObjectName(QStringLiteral("lbPodgladHistori"));
    (new QVBoxLayout(podglad))->addWidget(lbPodgladHistori);

    bOk = new QPushButton(QStringLiteral("OK"), this);
    bOk->setObjectName(QStringLiteral("bOk"));
    bOk->setDefault(true);
    connect(bOk, &QPushButton::clicked, this, &TformWyborHistori::Zatwierdz);
    bAnuluj = new QPushButton(QStringLiteral("Anuluj"), this);
    bAnuluj->setObjectName(QStringLiteral("bAnuluj"));
    bAnuluj->setAutoDefault(false);
    connect(bAnuluj, &QPushButton::clicked, this, &QDialog::reject);

    auto* przyciski = new QHBoxLayout;
    przyciski->addStretch();
    przyciski->addWidget(bOk);
    przyciski->addWidget(bAnuluj);
    auto* uklad = new QVBoxLayout(this);
    uklad->addWidget(lista);
    uklad->addWidget(podglad, 1);
    uklad->addLayout(przyciski);
    const JednostkiDialogu j(font());
    // The width is never below the layout's own hint, so the list and buttons are not squeezed.
    resize(std::max(j.ZProjektuX(420), sizeHint().width()), j.ZProjektuY(420));
}

bool TformWyborHistori::Wybierz()
{
    Przygotuj();
    exec();
    return wczytano_;
}

void TformWyborHistori::Przygotuj()
{
    wczytano_ = false;
    lbPodgladHistori->clear();
    // Blocks currentIndexChanged while the combo is rebuilt: adding to an empty combo makes item 0
    // current, which would load a preview; the setCurrentIndex(-1) below then also stays silent.
    const QSignalBlocker cisza(cbListahistori);
    cbListahistori->clear();
    for (const PozycjaHistorii& p : CzytajSpisHistorii(srodowisko_))
        cbListahistori->addItem(p.tekst, p.sciezka);
    // Nothing is chosen until the operator chooses.
    cbListahistori->setCurrentIndex(-1);
}

QString TformWyborHistori::SciezkaWybranej() const
{
    const int indeks = cbListahistori->currentIndex();
    // Index -1 means nothing chosen and gives an empty path, which Zatwierdz treats as no choice.
    return indeks < 0 ? QString() : cbListahistori->itemData(indeks, Sciezka).toString();
}

void TformWyborHistori::PokazPodglad(int indeks)
{
    if (indeks < 0)
        return;
    const Klepsydra klepsydra;
    const QString sciezka = SciezkaWybranej();
    // A file that has vanished leaves the preview of the previous choice as it was.
    if (!QFileInfo::exists(sciezka))
        return;
    lbPodgladHistori->clear();
    lbPodgladHistori->addItems(CzytajNazwyHistorii(sciezka));
}

// With no file chosen there is nothing to load: the window stays open.
void TformWyborHistori::Zatwierdz()
{
    const QString sciezka = SciezkaWybranej();
    if (sciezka.isEmpty())
        return;
    if (QFileInfo::exists(sciezka))
        CzytajHistorie(srodowisko_, sciezka, produkty_);
    // Set before accept() so Wybierz, returning from exec, reads true.
    wczytano_ = true;
    accept();
}
