#include "printing/StylWydruku.h"

#include <QPaintEngine>

namespace {

template <typename T>
std::optional<T> ZKodu(int kod, int najwiekszy)
{
    if (kod < 1 || kod > najwiekszy)
        return std::nullopt;
    return T(kod);
}

} // namespace

std::optional<TTrybPiora> TrybPioraZKodu(int kod)
{
    return ZKodu<TTrybPiora>(kod, 16);
}

std::optional<TStylPiora> StylPioraZKodu(int kod)
{
    return ZKodu<TStylPiora>(kod, 7);
}

std::optional<TStylPedzla> StylPedzlaZKodu(int kod)
{
    return ZKodu<TStylPedzla>(kod, 8);
}

std::optional<QPainter::CompositionMode> TrybKompozycji(TTrybPiora tryb, const QPainter& malarz)
{
    using enum TTrybPiora;
    if (tryb == Nop)
        return std::nullopt;
    const QPaintEngine* silnik = malarz.paintEngine();
    if (tryb == Copy || !silnik || !silnik->hasFeature(QPaintEngine::RasterOpModes))
        return QPainter::CompositionMode_SourceOver;
    // P = the pen or fill colour, D = the page.
    switch (tryb) {
    case Black: return QPainter::RasterOp_ClearDestination;           // 0
    case White: return QPainter::RasterOp_SetDestination;             // 1
    case Not: return QPainter::RasterOp_NotDestination;               // ~D
    case NotCopy: return QPainter::RasterOp_NotSource;                // ~P
    case MergePenNot: return QPainter::RasterOp_SourceOrNotDestination; // P | ~D
    case MaskPenNot: return QPainter::RasterOp_SourceAndNotDestination; // P & ~D
    case MergeNotPen: return QPainter::RasterOp_NotSourceOrDestination; // ~P | D
    case MaskNotPen: return QPainter::RasterOp_NotSourceAndDestination; // ~P & D
    case Merge: return QPainter::RasterOp_SourceOrDestination;          // P | D
    case NotMerge: return QPainter::RasterOp_NotSourceAndNotDestination; // ~(P | D)
    case Mask: return QPainter::RasterOp_SourceAndDestination;          // P & D
    case NotMask: return QPainter::RasterOp_NotSourceOrNotDestination;  // ~(P & D)
    case Xor: return QPainter::RasterOp_SourceXorDestination;           // P ^ D
    case NotXor: return QPainter::RasterOp_NotSourceXorDestination;     // ~(P ^ D)
    case Nop:
    case Copy: break;
    }
    return QPainter::CompositionMode_SourceOver;
}

Qt::PenStyle StylPioraQt(TStylPiora styl)
{
    switch (styl) {
    case TStylPiora::Kreska: return Qt::DashLine;
    case TStylPiora::Kropka: return Qt::DotLine;
    case TStylPiora::KreskaKropka: return Qt::DashDotLine;
    case TStylPiora::KreskaKropkaKropka: return Qt::DashDotDotLine;
    case TStylPiora::Brak: return Qt::NoPen;
    case TStylPiora::Ciagly:
    case TStylPiora::WewnatrzRamki: break;
    }
    return Qt::SolidLine;
}

Qt::BrushStyle StylPedzlaQt(TStylPedzla styl)
{
    switch (styl) {
    case TStylPedzla::Krata: return Qt::CrossPattern;
    case TStylPedzla::Brak: return Qt::NoBrush;
    case TStylPedzla::KrataUkosna: return Qt::DiagCrossPattern;
    case TStylPedzla::UkosWstecz: return Qt::BDiagPattern;
    case TStylPedzla::Poziomy: return Qt::HorPattern;
    case TStylPedzla::UkosWprzod: return Qt::FDiagPattern;
    case TStylPedzla::Pionowy: return Qt::VerPattern;
    case TStylPedzla::Pelny: break;
    }
    return Qt::SolidPattern;
}
