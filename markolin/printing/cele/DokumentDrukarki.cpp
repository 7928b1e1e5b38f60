#include "printing/cele/DokumentDrukarki.h"

#include <QPrinterInfo>

#ifdef MARKOLIN_CUPS
#include <cups/cups.h>
#endif

namespace {

// Qt hands the finished document to CUPS without looking at the answer, so a queue that refuses
// jobs, or one removed meanwhile, would pass for a printed job. CUPS keeps the status of the last
// request of each thread, and handing over the job is the last request Qt makes when the painter
// ends. Empty when the job was taken (or on a platform without CUPS, whose engine reports itself).
QString OdmowaDrukarki()
{
#ifdef MARKOLIN_CUPS
    if (cupsLastError() >= IPP_STATUS_ERROR_BAD_REQUEST)
        return QString::fromUtf8(cupsLastErrorString());
#endif
    return {};
}

} // namespace

DokumentDrukarki::DokumentDrukarki(const QString& nazwa, const QString& tytul) : nazwa_(nazwa)
{
    drukarka_.setPrinterName(nazwa);
    // The printer's own paper, as its settings give it: Qt keeps the paper of the printer chosen
    // before (A4 at first) whenever the new one can take it.
    if (const QPageSize papier = QPrinterInfo::printerInfo(nazwa).defaultPageSize(); papier.isValid())
        drukarka_.setPageSize(papier);
    drukarka_.setDocName(tytul);
    drukarka_.setPageOrientation(QPageLayout::Portrait);
    drukarka_.setFullPage(true);
}

DokumentDrukarki::~DokumentDrukarki()
{
    // A job given up half-way should not reach the paper: abort it before the painter ends it.
    if (Malarz().isActive())
        drukarka_.abort();
    Porzuc();
}

WynikWydruku DokumentDrukarki::NieRozpoczeto() const
{
    return WynikWydruku::BladRozpoczecia(nazwa_);
}

WynikWydruku DokumentDrukarki::PoZakonczeniu(bool zakonczyl)
{
    if (!zakonczyl || drukarka_.printerState() == QPrinter::Error)
        return WynikWydruku::BladZakonczenia(nazwa_);
    if (const QString odmowa = OdmowaDrukarki(); !odmowa.isEmpty())
        return WynikWydruku::BladZakonczenia(nazwa_, odmowa);
    return WynikWydruku::Sukces();
}
