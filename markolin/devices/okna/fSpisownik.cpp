/*
 * A dialog that runs the reading device's driver, analyses the file it leaves and lists the rows
 * the analysis reports in a table with fixed column widths. OdczytajSpisownik calls WywSterownika
 * and CzytajPlikOdczytu, then clears the table through PrzygotujRaport. It runs AnalizujOdczyt
 * with a DodawanieOdczytu and a progress window, adds the result rows and calls PokazRaport, which
 * opens the dialog only when there are rows. Cells and header sections are both drawn by
 * RysujKomorke, which splits each text with RozlozKomorke into three lines.
 */
#include "devices/okna/fSpisownik.h"

#include "core/Srodowisko.h"
#include "core/TOpcje.h"
#include "devices/DodawanieOdczytu.h"
#include "devices/KomorkiRaportu.h"
#include "devices/OdczytSpisownika.h"
#include "dialogs/okna/OknoPostepu.h"
#include "shopdb/WczytywanieTowarow.h"

#include <QCoreApplication>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QPainter>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QStyledItemDelegate>
#include <QTableWidget>
#include <QVBoxLayout>

namespace {

// Fits the three 19-pixel text lines placed at offsets 1, 20 and 39, which end at pixel 58.
constexpr int WysokoscWiersza = 60;
// Column widths in pixels, also used as the header's section sizes.
constexpr int SzerokosciKolumn[Spisownik::KolumnyRaportu] = {29, 129, 345, 156};
const QString TekstAnalizy = QStringLiteral("Analiza danych z spisownika");

// One cell: the rectangle outlined in the window colour and filled, then the three parts on
// their lines: before in blue, the position read in bold red, after in black. A part wider than
// the cell ends with "…".
void RysujKomorke(QPainter& malarz, const QRect& prostokat, const QString& tekst, const QFont& czcionka,
                  const QPalette& paleta, const QBrush& tlo)
{
    malarz.save();
    malarz.setPen(paleta.color(QPalette::Window));
    malarz.setBrush(tlo);
    // Shrunk by one pixel so the outline, which a pen draws one pixel wider, stays inside the
    // cell.
    malarz.drawRect(prostokat.adjusted(0, 0, -1, -1));
    const Spisownik::CzesciKomorki czesci = Spisownik::RozlozKomorke(tekst);
    const auto linia = [&](const QString& t, int y, const QColor& kolor, bool gruba) {
        QFont f = czcionka;
        f.setBold(gruba);
        malarz.setFont(f);
        malarz.setPen(kolor);
        // Inset by one pixel on each side, inside the outline.
        const QRect miejsce(prostokat.left() + 1, prostokat.top() + y, prostokat.width() - 2, 19);
        malarz.drawText(miejsce, Qt::AlignLeft | Qt::AlignTop,
                        QFontMetrics(f).elidedText(t, Qt::ElideRight, miejsce.width()));
    };
    linia(czesci.poprzednia, 1, Qt::blue, false);
    linia(czesci.srodkowa, 20, Qt::red, true);
    linia(czesci.nastepna, 39, Qt::black, false);
    malarz.restore();
}

class RysowanieKomorki final : public QStyledItemDelegate {
public:
    using QStyledItemDelegate::QStyledItemDelegate;

    void paint(QPainter* malarz, const QStyleOptionViewItem& opcje, const QModelIndex& indeks) const override
    {
        // Each cell is filled with the base brush; the header uses the button brush instead.
        RysujKomorke(*malarz, opcje.rect, indeks.data().toString(), opcje.font, opcje.palette,
                     opcje.palette.base());
    }
};

// Row 0, the fixed header, drawn as the cells are.
class NaglowekRaportu final : public QHeaderView {
public:
    explicit NaglowekRaportu(QWidget* rodzic) : QHeaderView(Qt::Horizontal, rodzic) {}

protected:
    void paintSection(QPainter* malarz, const QRect& prostokat, int kolumna) const override
    {
        RysujKomorke(*malarz, prostokat, model()->headerData(kolumna, Qt::Horizontal).toString(), font(), palette(),
                     palette().button());
        // The grid's lines between cells, which the table draws only below the header.
        malarz->save();
        malarz->setPen(palette().color(QPalette::Mid));
        malarz->drawLine(prostokat.topRight(), prostokat.bottomRight());
        malarz->drawLine(prostokat.bottomLeft(), prostokat.bottomRight());
        malarz->restore();
    }
    QSize sectionSizeFromContents(int kolumna) const override
    {
        // The size comes from the widths table whatever the content is, so kolumna must be below
        // KolumnyRaportu.
        return {SzerokosciKolumn[kolumna], WysokoscWiersza};
    }
};

} // namespace

TformSpisownik::TformSpisownik(const MagazynyImportu& import, QWidget* parent) : QDialog(parent), import_(import)
{
    setObjectName(QStringLiteral("formSpisownik"));
    setWindowTitle(QStringLiteral("Raport nierozpoznanych kodów"));
    setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint);
    Zbuduj();
    // The widgets must exist before PrzygotujRaport puts the header items on the table.
    PrzygotujRaport();
}

void TformSpisownik::Zbuduj()
{
    sgListaRozbierz = new QTableWidget(0, Spisownik::KolumnyRaportu, this);
    sgListaRozbierz->setObjectName(QStringLiteral("sgListaRozbierz"));
    // The header is replaced before its height is fixed, so setFixedHeight applies to the custom
    // header.
    sgListaRozbierz->setHorizontalHeader(new NaglowekRaportu(sgListaRozbierz));
    sgListaRozbierz->verticalHeader()->hide();
    sgListaRozbierz->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    sgListaRozbierz->verticalHeader()->setDefaultSectionSize(WysokoscWiersza);
    // Fixing the header at the row height lets its three lines fit as well.
    sgListaRozbierz->horizontalHeader()->setFixedHeight(WysokoscWiersza);
    for (int k = 0; k < Spisownik::KolumnyRaportu; ++k)
        sgListaRozbierz->setColumnWidth(k, SzerokosciKolumn[k]);
    sgListaRozbierz->setItemDelegate(new RysowanieKomorki(sgListaRozbierz));
    sgListaRozbierz->setEditTriggers(QAbstractItemView::NoEditTriggers);
    sgListaRozbierz->setSelectionMode(QAbstractItemView::NoSelection);
    sgListaRozbierz->setShowGrid(true);

    pDol = new QWidget(this);
    pDol->setObjectName(QStringLiteral("Panel1"));
    pDol->setFixedHeight(40);
    bZamknij = new QPushButton(QStringLiteral("Zamknij"), pDol);
    bZamknij->setObjectName(QStringLiteral("bZamknij"));
    connect(bZamknij, &QPushButton::clicked, this, &QDialog::accept);
    auto* przyciski = new QHBoxLayout(pDol);
    przyciski->addStretch();
    przyciski->addWidget(bZamknij);

    // The lines of the loaded file, kept for the operator's support; not shown.
    reDanezSpisownik = new QPlainTextEdit(this);
    reDanezSpisownik->setObjectName(QStringLiteral("reDanezSpisownik"));
    reDanezSpisownik->setGeometry(680, 288, 449, 297);
    reDanezSpisownik->setReadOnly(true);
    reDanezSpisownik->hide();

    auto* uklad = new QVBoxLayout(this);
    uklad->setContentsMargins(0, 0, 0, 0);
    uklad->setSpacing(0);
    uklad->addWidget(sgListaRozbierz);
    uklad->addWidget(pDol);
    setFixedSize(1180, 700);
}

void TformSpisownik::PrzygotujRaport()
{
    // Only the rows are removed; the columns stay, and the header items are set again each time.
    sgListaRozbierz->setRowCount(0);
    const auto naglowek = Spisownik::KomorkiNaglowka();
    for (int k = 0; k < Spisownik::KolumnyRaportu; ++k)
        sgListaRozbierz->setHorizontalHeaderItem(k, new QTableWidgetItem(naglowek[size_t(k)]));
}

void TformSpisownik::DodajWierszRaportu(const Spisownik::WierszRaportu& wiersz)
{
    const int r = sgListaRozbierz->rowCount();
    sgListaRozbierz->insertRow(r);
    const auto komorki = Spisownik::KomorkiWiersza(wiersz);
    for (int k = 0; k < Spisownik::KolumnyRaportu; ++k) {
        auto* pole = new QTableWidgetItem(komorki[size_t(k)]);
        const Spisownik::CzesciKomorki czesci = Spisownik::RozlozKomorke(komorki[size_t(k)]);
        // A long name is cut in the cell; the whole of it is on the tip.
        pole->setToolTip(QStringList{czesci.poprzednia, czesci.srodkowa, czesci.nastepna}.join(u'\n'));
        sgListaRozbierz->setItem(r, k, pole);
    }
}

void TformSpisownik::PokazRaport()
{
    // An empty report shows nothing; the dialog opens modally only when it has rows.
    if (sgListaRozbierz->rowCount() > 0)
        exec();
}

void TformSpisownik::OdczytajSpisownik(QWidget* glowne)
{
    using namespace Spisownik;
    Srodowisko& s = import_.srodowisko;
    // Repaints the main window and handles pending events other than user input, so the windows
    // keep drawing while the driver or the analysis runs.
    const auto odswiez = [glowne] {
        if (glowne)
            glowne->repaint();
        QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
    };
    QString bladStartu;
    if (!WywSterownika(s, import_.opcje, odswiez, &bladStartu)) {
        // A failed start with no text shows no box.
        if (!bladStartu.isEmpty())
            s.komunikaty.Blad(bladStartu, glowne);
        return;
    }
    // Read before the report is cleared: a missing file leaves the last report as it was.
    const LinieOdczytu plik = CzytajPlikOdczytu(s.katalog);
    if (!plik.linie) {
        s.komunikaty.Blad(TekstBrakuPlikuOdczytu(plik), glowne);
        return;
    }
    const QStringList& linie = *plik.linie;
    PrzygotujRaport();
    reDanezSpisownik->setPlainText(linie.join(u'\n'));
    OknoPostepu postep(glowne);
    // The bar runs from 1 to one less than the number of lines, and each analysed line moves it
    // with its number and code.
    postep.PokazPostep(1, int(linie.size()) - 1, TekstAnalizy, TytulProgramu, QStringLiteral("1"), 0);
    MagazynyImportu m = import_;
    DodawanieOdczytu dodawanie(m, m.opcje.SpisownikIloscRowna1);
    const WynikAnalizy wynik =
        AnalizujOdczyt(linie, std::ref(dodawanie), [&](int nr, const QString& kod) { postep.UstawPostep(nr, kod); });
    postep.ZamknijPostep();
    // Skipped items are reported before any error, so both messages can appear.
    if (dodawanie.Pominiete() > 0)
        s.komunikaty.Informacja(TekstPelnejTabeli(), glowne);
    // After an error or an interruption no rows are added; the table stays cleared and no report
    // is shown.
    if (!wynik.blad.isEmpty()) {
        s.komunikaty.Blad(wynik.blad, glowne);
        return;
    }
    if (dodawanie.Przerwane()) {
        s.komunikaty.Blad(TekstPrzerwanegoOdczytu(), glowne);
        return;
    }
    // Rows are added only after a clean analysis; PokazRaport then decides whether anything is
    // shown.
    for (const WierszRaportu& w : wynik.raport)
        DodajWierszRaportu(w);
    PokazRaport();
}
