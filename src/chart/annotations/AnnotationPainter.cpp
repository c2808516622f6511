// Draws the graph annotations of any kind of chart, which only has to say where they lie.
#include "chart/annotations/AnnotationPainter.h"

#include <algorithm>
#include <climits>
#include <string>
#include <vector>

#include "chart/annotations/AnnotationText.h"
#include "chart/annotations/AnnotationTypes.h"
#include "chart/image/DeviceGrid.h"
#include "chart/image/GdiCache.h"
#include "chart/marks/DataMarks.h"
#include "chart/marks/Symbols.h"
#include "chart/text/Fonts.h"
#include "core/Text.h"

namespace qg {
namespace {

using Figure = AnnotationFigure;

// Points past this number are dropped, but the end of the figure still draws the ones collected
// before.
constexpr std::size_t kMaxPolyPoints = 8000;
// Shapes and keep-out areas use these corners until an entry sets others.
constexpr Rect kInitialCorners{0, 0, 100, 100};
constexpr int kRoundingInSymbols = 5;
// A callout of 30 symbol units gets a dot with a half size of 5, before the aspect is applied.
constexpr double kCalloutPerDot = 6;

// Texts with a placement code come first, so that the others can keep clear of them. Both passes walk
// all entries, and pens, corners and text blocks follow every entry in either.
enum class Pass { CodedTexts, Others };

// Keeps sums of lengths far from overflow, whatever sizes the host asks for.
int Bounded(double length) {
    constexpr int kLongest = SHRT_MAX;
    // 40000 becomes 32767 and -40000 becomes -32767.
    return std::clamp(ToInt(length), -kLongest, kLongest);
}

// An annotation that has a place.
struct Entry {
    int pane = 0;
    int index = 0;
    AnnotationType type;
    Point at;
    Size half;  // of the symbol
    Size dot;   // the half size of a callout's dot

    // Uses the half size as it stands at the call, so after alignment to the device grid the box
    // is the aligned one.
    Rect Box() const { return Rect::Around(at, half.width, half.height); }
};

// Replaces one corner and keeps the other, so either may come first. The corners are not sorted:
// first (50, 80) and second (10, 20) give a rectangle whose right lies left of its left.
void TrackCorners(Rect& corners, const Entry& entry) {
    if (entry.type.figure == Figure::FirstCorner)
        corners = {entry.at.x, entry.at.y, corners.right, corners.bottom};
    else if (entry.type.figure == Figure::SecondCorner)
        corners = {corners.left, corners.top, entry.at.x, entry.at.y};
}

// Reserves the space of the figures, then draws the entries in list order, once per pass and pane.
// Figures that span several entries are built up in the members at the end, so the order of the
// entries matters and an object serves one call of Paint.
class AnnotationPainter {
public:
    // The members are initialised in the order of their declaration, and the rules are read
    // through m_space, so m_space has to stay declared before m_rules.
    AnnotationPainter(const ChartState& chart, Canvas& canvas, AnnotationSpace& space)
        : m_chart(chart),
          m_list(chart.annotations),
          m_canvas(canvas),
          m_out(canvas.Layer(Layer::Plot)),
          m_space(space),
          m_rules(space.GetRules()) {
        const FontSize base = chart.layout.baseFont;
        const double percent = m_list.textSize;
        // The text size is a percentage of the base font: a base height of 20 at 150 percent gives
        // 30.
        const FontSize size{Bounded(base.height * percent / 100), Bounded(base.width * percent / 100)};
        m_font = LabelFont(chart, size);
        m_font.quality = DRAFT_QUALITY;
        // Needs the face that m_font received above. Widths come from this font while m_font
        // draws, so the two can differ when the rules ask for plain measuring.
        m_measuringFont =
            m_rules.measuresPlainFont ? PlainFont(chart, m_font.face, size) : LabelFont(chart, size);
    }

    void Paint() {
        // Without texts there is nothing here to keep off the figures, so the reservation is
        // skipped unless the chart wants it for its other labels.
        if (m_rules.alwaysReserves || !m_list.texts.IsEmpty()) {
            Rect corners = kInitialCorners;
            // All panes are reserved before anything is drawn, so a text in the first pane also
            // keeps clear of figures in the last. The corners carry over from pane to pane, as
            // they do in painting.
            for (int pane = 0; pane < m_rules.panes; ++pane)
                ReservePane(pane, corners);
        }
        m_out.SetBkMode(TRANSPARENT);
        // Stays selected until an entry with an ink of its own selects another pen.
        m_out.SelectPen(Pen::Solid(m_chart.work.colors.graphFore));
        for (const Pass pass : {Pass::CodedTexts, Pass::Others}) {
            for (int pane = 0; pane < m_rules.panes; ++pane)
                PaintPane(pane, pass);
        }
    }

private:
    std::optional<AnnotationSite> SiteOf(int pane, int index) const {
        // The host's own type is tested before the chart is asked, so the chart never sees an
        // ignored entry.
        return m_list.types.GetAt(index) < kIgnoredAnnotations ? m_space.Find(pane, index) : std::nullopt;
    }

    // Gives nothing for an entry without a place, or for one outside the axis limits whose type
    // needs a point in range. Such an entry changes neither corners nor pens, and adds no point to
    // a polygon.
    std::optional<Entry> Resolve(int pane, int index, const AnnotationSite& site, double symbolScale) const {
        if (!site.at || (NeedsPointInRange(site.type) && !site.inRange))
            return std::nullopt;
        const ImageSize& image = m_chart.layout.image;
        // Only the size is taken from the raised type; the figure below is still described by the
        // original one.
        const int sizeType = m_rules.negativeIsText ? std::max(site.type, QGAT_TEXT) : site.type;
        const int units = Bounded(AnnotationSymbolUnits(sizeType, m_list.textSize) * symbolScale);
        const double dot = units / kCalloutPerDot;

        // The dot is widened in one direction only: a dot of 5 becomes 5 by 10 at aspect 2, and 10
        // by 5 at aspect 0.5.
        Entry entry{
            pane,
            index,
            DescribeAnnotation(site.type),
            *site.at,
            ScaleByAspect(image, units),
            Size{ToInt(dot / std::min(image.aspect, 1.0F)), ToInt(dot * std::max(image.aspect, 1.0F))}};
        // The shifted place replaces the original, so the text, the box and the hot spot move with
        // the symbol.
        if (m_rules.shiftSymbols && entry.type.hotSpot == AnnotationSpot::Box) {
            const int symbol = entry.type.symbol;
            entry.at = BesidePoint(site.type < QGAT_CALLOUT ? symbol % kSymbolShapeCount : symbol, entry.at,
                                   entry.half);
        }
        return entry;
    }

    // Occupies what the figures will cover, at their normal size whatever the host's symbol scale.
    void ReservePane(int pane, Rect& corners) {
        // The number of x values decides how many annotations there are. Find is called here
        // before EnterPane has run for the pane, so it must not depend on that call.
        for (int index = 0; index < m_list.x.GetSize(); ++index) {
            const auto site = SiteOf(pane, index);
            const auto entry = site ? Resolve(pane, index, *site, 1.0) : std::nullopt;
            if (!entry)
                continue;
            // Comes before the test for a keep-out area, which takes the corners as the entries
            // before it left them.
            TrackCorners(corners, *entry);
            const Figure figure = entry->type.figure;
            if (figure == Figure::KeepOut)
                m_canvas.Labels().Occupy(corners);
            else if (figure == Figure::Callout)
                m_canvas.Labels().Occupy(Rect::Around(entry->at, entry->dot.width, entry->dot.height));
            else if (figure != Figure::None && figure != Figure::BlockEnd)
                m_canvas.Labels().Occupy(entry->Box());
        }
    }

    void PaintPane(int pane, Pass pass) {
        // Runs once in each pass, so twice for a pane in all.
        m_space.EnterPane(pane);
        for (int index = 0; index < m_list.x.GetSize(); ++index) {
            const auto site = SiteOf(pane, index);
            if (!site)
                continue;
            // Pieces of a block are collected before Resolve is asked, so they need neither a
            // place nor a point in range.
            if (site->type == QGAT_STARTTEXT)
                m_block = m_list.texts.Stored(index);
            else if (site->type == QGAT_ADDTEXT)
                m_block += m_list.texts.Stored(index);
            else if (const auto entry = Resolve(pane, index, *site, m_list.symbolScale))
                PaintEntry(*entry, pass);
        }
    }

    void PaintEntry(Entry entry, Pass pass) {
        // This and the next two steps come before the pass is tested, because later entries build
        // on them even when this one is drawn in the other pass.
        SelectTools(entry);
        TrackCorners(m_corners, entry);
        // Discards the points of a polygon that was never ended.
        if (entry.type.figure == Figure::PolyStart)
            m_poly.emplace();

        // A list of texts that is too short makes up numbers.
        const std::string label = m_list.texts.IsEmpty() ? std::string() : m_list.texts.GetLabel(entry.index);
        const auto text = AnnotationText::Parse(label, static_cast<char>(m_chart.text.delimiter));
        // The figure and hot spot are drawn in the same pass as the text, so an entry appears
        // once. An entry without a text belongs to the second pass.
        if (text.code.has_value() != (pass == Pass::CodedTexts))
            return;

        // Stays empty when there is no text or no room for it; a callout then draws neither leader
        // nor dot.
        std::optional<Rect> textRect;
        if (text.code) {
            textRect = DrawCodedText(entry, text);
        } else if (text.IsPlain()) {
            // Placed now because the leader needs the rectangle, but written after the figure so
            // that the text lies on top.
            textRect = PlacePlainText(entry, text.shown);
        }
        const int symbol = entry.type.symbol;
        // Done after the text has been placed, so the gap to the text comes from the unaligned
        // size while the hot spot uses the aligned one.
        if (entry.type.figure == Figure::Symbol && symbol != QGPT_DASH && symbol != QGPT_PIXEL)
            entry.half = AlignToDeviceGrid(m_chart.layout.image, entry.half);
        DrawFigure(entry, textRect);
        if (text.IsPlain() && textRect)
            Write({*textRect}, text.shown);
        RecordHotSpot(entry, textRect);
    }

    void SelectTools(const Entry& entry) {
        // Outside the colour style the host's annotation colours are ignored.
        if (m_chart.look.working.viewingStyle != QGVS_COLOR)
            m_color = MonochromeInk(m_chart);
        else
            m_color =
                m_list.colors.IsEmpty() ? m_chart.work.colors.graphFore : m_list.colors.GetAt(entry.index);
        m_out.SetTextColor(m_color);
        // A type without an ink keeps the pen and brush of an earlier entry. Widths above 0 are
        // multiples of the thick line width, and others give a pen of width 1.
        if (const auto& ink = entry.type.ink) {
            const int width = ink->width > 0 ? Scale(m_chart.layout.thickLineWidth, ink->width) : 1;
            m_tools.SelectCachedPen(m_out, {ink->penStyle, width, m_color});
            m_tools.SelectCachedBrush(m_out, ink->filled ? m_color : kHollowColor);
        }
    }

    Size Measure(std::string_view text) const {
        return {m_canvas.MeasureTextWidth(m_measuringFont, text), m_font.height};
    }

    void Write(const TextPlace& place, std::string_view text) {
        m_out.SelectFont(place.turned ? m_font.Turned(kReadingUp) : m_font);
        m_out.SetTextAlign(place.alignment);
        m_out.Text(place.Anchor(), text);
    }

    std::optional<Rect> PlacePlainText(const Entry& entry, std::string_view text) {
        LabelSpace& labels = m_canvas.Labels();
        const Size gap = TextGap(entry.half);
        // With any other fit the result may be empty, and the text is then left out.
        return m_rules.textPlacement == LabelFit::Always
                   ? labels.CalcAngleOffset(m_chart.placement, entry.at, Measure(text), gap)
                   : labels.PlaceLabelRect(entry.at, Measure(text), gap, m_rules.textPlacement);
    }

    // A text that the user has dragged never gives way.
    std::optional<Rect> DrawCodedText(const Entry& entry, const AnnotationText& text) {
        // Gives nothing for a text that was not dragged or whose values have no place; the code
        // then places it like any other.
        const auto moved = text.moved
                               ? m_space.PlaceOfValues(entry.pane, entry.index, text.moved->x, text.moved->y)
                               : std::nullopt;
        const std::string_view shown = moved ? text.moved->shown : text.shown;
        Size extent = Measure(shown);
        // The turned font is measured itself, as its width can differ from that of the upright
        // one.
        if (text.code == kTurnedBelowCode)
            extent.width = Bounded(m_canvas.Measurer().Width(m_font.Turned(kReadingUp), shown));

        // The dragged values mark the lower left corner: (100, 200) with an extent of 60 by 12
        // gives a top of 188.
        const TextPlace place =
            moved ? TextPlace{Rect::FromSize({moved->x, moved->y - extent.height}, extent)}
                  : PlaceCodedText(*text.code, entry.at, entry.half, extent, m_chart.layout.image.aspect);
        // With LabelFit::Always the space is taken even where it is occupied. With another fit a
        // dragged text is written without testing or occupying the space.
        if (m_rules.textPlacement == LabelFit::Always)
            m_canvas.Labels().Occupy(place.rect);
        else if (!moved && !m_canvas.Labels().OccupyIfFree(place.rect))
            return std::nullopt;
        Write(place, shown);
        return place.rect;
    }

    void DrawFigure(const Entry& entry, const std::optional<Rect>& textRect) {
        switch (entry.type.figure) {
            case Figure::Symbol:
                return DrawAlignedSymbol(m_chart, m_out, entry.type.symbol, entry.at, entry.half, m_color);
            case Figure::Callout:
                return textRect ? DrawLeader(entry, *textRect) : void();
            case Figure::LineStart:
                m_lineEnd = entry.at;
                return;
            case Figure::LineTo:
                return ContinueLine(entry.at);
            case Figure::Rectangle:
            case Figure::RoundRectangle:
            case Figure::Ellipse:
                return DrawShape(entry);
            case Figure::PolyStart:
            case Figure::PolyPoint:
            case Figure::PolygonEnd:
            case Figure::PolylineEnd:
                return ContinuePoly(entry);
            case Figure::BlockEnd:
                return DrawBlock(entry.at);
            default:
                return;
        }
    }

    void DrawLeader(const Entry& entry, const Rect& textRect) {
        m_out.Line(LeaderStart(textRect, entry.at), entry.at);
        // Lets a following line entry continue from the callout's point.
        m_lineEnd = entry.at;
        DrawAlignedSymbol(m_chart, m_out, QGPT_SOLIDCIRCLE, entry.at,
                          AlignToDeviceGrid(m_chart.layout.image, entry.dot));
    }

    bool IsBesideGraph(int x1, int x2) const {
        const Rect& graph = m_chart.layout.graph;
        // Both ends must lie on the same side. In a graph from 100 to 500, x values 20 and 80 are
        // beside it, while 20 and 600 cross it.
        return std::max(x1, x2) < graph.left || std::min(x1, x2) > graph.right;
    }

    void ContinueLine(Point to) {
        if (m_lineEnd && !IsBesideGraph(m_lineEnd->x, to.x))
            m_out.Line(*m_lineEnd, to);
        // Moves on even when nothing was drawn, so a line that leaves the graph and returns starts
        // its next segment at the right point. A first LineTo without a start only sets the end.
        m_lineEnd = to;
    }

    // Corners that are not given top left first make an empty rectangle, and draw nothing.
    void DrawShape(const Entry& entry) {
        if (!m_corners.Intersects(m_chart.layout.graph))
            return;
        if (entry.type.figure == Figure::Rectangle)
            m_out.Rectangle(m_corners);
        else if (entry.type.figure == Figure::Ellipse)
            m_out.Ellipse(m_corners);
        else
            m_out.RoundRect(m_corners,
                            {kRoundingInSymbols * entry.half.width, kRoundingInSymbols * entry.half.height});
    }

    void ContinuePoly(const Entry& entry) {
        // Points that come before a start or after an end are ignored.
        if (!m_poly)
            return;
        // The entry that ends the figure adds its own point before the drawing.
        if (m_poly->size() < kMaxPolyPoints)
            m_poly->push_back(entry.at);
        if (entry.type.figure == Figure::PolygonEnd)
            m_out.Polygon(*m_poly);
        else if (entry.type.figure == Figure::PolylineEnd)
            m_out.Polyline(*m_poly);
        else
            return;
        m_poly.reset();
    }

    // Only the first line of a block outlasts its drawing.
    void DrawBlock(Point at) {
        // The lines are views into m_block, so it must stay unchanged until the loop is done.
        const std::vector<std::string_view> lines = Tokens(m_block, "\n");
        for (const std::string_view line : lines) {
            // An empty rectangle has the same anchor for any alignment, namely the point itself.
            Write({Rect::FromSize(at, {})}, line);
            at = at + Point{0, m_font.height};
        }
        // Copies the line into a string of its own before the block it points into is replaced.
        m_block = lines.empty() ? std::string() : std::string(lines.front());
    }

    void RecordHotSpot(const Entry& entry, const std::optional<Rect>& textRect) {
        const HotSpotSwitches& allow = m_chart.allowHotSpots;
        const NCUIntArray& flags = allow.graphAnnotationFlags;
        // An empty list of flags allows a hot spot for any annotation.
        if (!allow.graphAnnotations || !(flags.IsEmpty() || flags.GetAt(entry.index)))
            return;
        std::optional<Rect> rect;
        if (entry.type.figure == Figure::LineTo)
            rect = m_space.LineHotSpot(entry.pane, entry.index, entry.Box());
        else if (entry.type.hotSpot != AnnotationSpot::None)
            rect = entry.type.hotSpot == AnnotationSpot::Box ? entry.Box() : textRect;
        if (rect && !IsBesideGraph(rect->left, rect->right))
            m_canvas.HotSpots().Add(*rect, QGHS_GRAPHANNOTATION, entry.index);
    }

    const ChartState& m_chart;
    const GraphAnnotations& m_list;
    Canvas& m_canvas;
    Recorder& m_out;
    AnnotationSpace& m_space;
    const AnnotationSpace::Rules m_rules;
    Font m_font;
    Font m_measuringFont;
    GdiCache m_tools;
    COLORREF m_color = 0;

    // The figures of several entries, as far as they have come.
    Rect m_corners = kInitialCorners;
    // Set only by entries drawn in the current pass, and kept from one pane and pass to the next.
    std::optional<Point> m_lineEnd;
    // Holds a value only between the start and the end of a polygon or polyline.
    std::optional<std::vector<Point>> m_poly;
    std::string m_block;
};

}  // namespace

void PaintAnnotations(const ChartState& chart, Canvas& canvas, AnnotationSpace& space) {
    // The painter is a temporary, so no unfinished figure reaches the next call.
    AnnotationPainter(chart, canvas, space).Paint();
}

}  // namespace qg
