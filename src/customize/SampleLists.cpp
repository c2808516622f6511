// The items of the symbol and line-type lists, and how they are drawn.
#include "customize/SampleLists.h"

#include "chart/marks/Symbols.h"
#include "win/Recorder.h"

namespace qg {
namespace {

// Fills and paints two owner-drawn combo boxes, one of symbols and one of line samples. Both
// DrawItem methods go through DrawFramed, which checks the item number, clips, clears and frames,
// while they supply the picture. They go by the item's index and do not read its text. A symbol's
// index is its code, so these names must stay in code order; a line's index leads into
// kLineSamples, through which Select and Selected translate to and from the type.
constexpr const char* kSymbolNames[kSymbolShapeCount] = {"Plus",
                                                         "Cross",
                                                         "Circle",
                                                         "Solid Circle",
                                                         "Square",
                                                         "Solid Square",
                                                         "Diamond",
                                                         "Solid Diamond",
                                                         "Upward Triangle",
                                                         "Solid Upward Triangle",
                                                         "Downward Triangle",
                                                         "Solid Downward Triangle"};

// In pixels.
constexpr int kSymbolCell = 16;
// Centred at 8 in a cell of 16, a symbol spans pixels 2 to 14.
constexpr Size kSymbolHalf{6, 6};
constexpr Point kNameOffset{kSymbolCell, 2};
// With the offset of 2 above it, the name ends at 14 and so fits the cell's 16 pixels.
constexpr int kNameHeight = 12;

struct LineSample {
    int type;
    int penStyle;
    int pixels;
};
// The patterned pens are all one pixel wide because a plain GDI pen draws its pattern at no
// greater width. The first entry is also what Select falls back on.
constexpr LineSample kLineSamples[] = {{QGLT_THIN, PS_SOLID, 1},
                                       {QGLT_DASH, PS_DASH, 1},
                                       {QGLT_DOT, PS_DOT, 1},
                                       {QGLT_DASHDOT, PS_DASHDOT, 1},
                                       {QGLT_DASHDOTDOT, PS_DASHDOTDOT, 1},
                                       {QGLT_MEDIUMTHIN, PS_SOLID, 2},
                                       {QGLT_MEDIUM, PS_SOLID, 3},
                                       {QGLT_MEDIUMTHICK, PS_SOLID, 4},
                                       {QGLT_THICK, PS_SOLID, 5},
                                       {QGLT_EXTRATHICK, PS_SOLID, 6}};

// Clears the item, lets `draw` fill in one of the first `count`, and frames it if it is selected.
template <typename Draw>
void DrawFramed(const DRAWITEMSTRUCT& item, std::size_t count, Draw draw) {
    // An empty combo box asks for item -1, which as an unsigned number is huge and so is turned
    // away here too. The table lookups in both DrawItem methods rely on this test.
    if (item.itemID >= count) {
        return;
    }
    const Rect box = FromWin32(item.rcItem);
    Recorder out(item.hDC);
    // Keeps a thick line or a long name from spilling into the neighbouring items.
    out.IntersectClipRect(box);
    out.FillRect(box, Brush::Solid(GetSysColor(COLOR_WINDOW)));
    draw(out, box);
    if ((item.itemState & ODS_SELECTED) != 0) {
        out.SelectPen(Pen::Solid(kBlack));
        // Rectangle also fills its inside, so without the hollow brush the frame would wipe out
        // the picture.
        out.SelectBrush(Brush::Hollow());
        out.Rectangle(box);
    }
}

// The chart's own symbols, but for the plus: drawn pixel for pixel here, it reaches the last row and column
// of its box as the outlines do, and so stands as wide as they are and even about its centre.
void DrawGlyph(Recorder& out, int symbol, Point center) {
    if (symbol != QGPT_PLUS) {
        return DrawSymbol(out, symbol, center, kSymbolHalf);
    }
    // A GDI line leaves out its end point, hence the + 1: about a centre of 8 it runs from 2 to 15
    // and paints 2 to 14, six pixels on either side.
    out.Line({center.x, center.y - kSymbolHalf.height}, {center.x, center.y + kSymbolHalf.height + 1});
    out.Line({center.x - kSymbolHalf.width, center.y}, {center.x + kSymbolHalf.width + 1, center.y});
}

}  // namespace

void CSymbolComboBox::FillSymbols() const {
    for (int symbol = 0; symbol < kSymbolShapeCount; ++symbol) {
        m_items.AddToCombo(m_id, " ");
    }
    constexpr WPARAM kSelectionField = static_cast<WPARAM>(-1);
    // Index -1 is the closed box and 0 the list's items, unless their heights vary. Heights are
    // only ever raised, so a taller setting survives.
    for (const WPARAM part : {kSelectionField, WPARAM{0}}) {
        if (m_items.Send(m_id, CB_GETITEMHEIGHT, part) < kSymbolCell) {
            m_items.Send(m_id, CB_SETITEMHEIGHT, part, kSymbolCell);
        }
    }
}

void CSymbolComboBox::Select(int pointType) const {
    // Any negative code becomes -1, which clears the selection.
    m_items.Send(m_id, CB_SETCURSEL, std::max(pointType, -1));
}

void CSymbolComboBox::DrawItem(const DRAWITEMSTRUCT& item, COLORREF color) {
    DrawFramed(item, kSymbolShapeCount, [&](Recorder& out, const Rect& box) {
        // Pen and brush share the colour, so outlined and solid symbols both show it.
        out.SelectPen(Pen::Solid(color));
        out.SelectBrush(Brush::Solid(color));
        DrawGlyph(out, Saturate(item.itemID), box.TopLeft() + Point{kSymbolCell / 2, kSymbolCell / 2});
        // A negative height asks for characters of that size, not for a line including its
        // leading.
        out.SelectFont(
            {.face = "MS Sans Serif", .height = -kNameHeight, .weight = FW_BOLD, .quality = DEFAULT_QUALITY});
        out.SetTextColor(GetSysColor(COLOR_WINDOWTEXT));
        out.SetBkMode(TRANSPARENT);
        out.Text(box.TopLeft() + kNameOffset, kSymbolNames[item.itemID]);
    });
}

void CLineTypeComboBox::FillLineTypes() const {
    for (const LineSample& sample : kLineSamples) {
        m_items.AddToCombo(m_id, std::to_string(sample.type));
    }
}

void CLineTypeComboBox::Select(int lineType) const {
    const auto found = std::ranges::find(kLineSamples, lineType, &LineSample::type);
    // Subtracting the table's start turns the match into an index: QGLT_MEDIUM is found at 6.
    m_items.Send(m_id, CB_SETCURSEL, found != std::end(kLineSamples) ? found - kLineSamples : 0);
}

std::optional<int> CLineTypeComboBox::Selected() const {
    const std::optional<int> index = m_items.ComboChoice(m_id);
    // The reverse of Select: the index becomes a type again, and no choice stays no choice.
    return index && *index < std::ssize(kLineSamples) ? std::optional(kLineSamples[*index].type)
                                                      : std::nullopt;
}

void CLineTypeComboBox::DrawItem(const DRAWITEMSTRUCT& item, COLORREF color) {
    DrawFramed(item, std::size(kLineSamples), [&](Recorder& out, const Rect& box) {
        const LineSample& sample = kLineSamples[item.itemID];
        // Fills the gaps of the patterned pens.
        out.SetBkColor(kWhite);
        out.SelectPen({sample.penStyle, sample.pixels, color});
        out.Line({0, box.Center().y}, {box.right, box.Center().y});
    });
}

}  // namespace qg
