// Lays out the graph area of the graph and the scientific graph. The sizes depend on each other: the width of
// the Y numbers on their steps, the steps on the height of the axis, that on the room of the X labels, and
// their size on the width that the Y numbers leave. So the layout runs in rounds until nothing changes.
#include "axes/GraphLayout.h"

#include <array>
#include <optional>
#include <utility>

#include "axes/AxisRegions.h"
#include "axes/AxisRooms.h"
#include "axes/AxisSteps.h"
#include "axes/AxisTables.h"
#include "axes/DateAxis.h"
#include "axes/PlacedXAxis.h"
#include "axes/PlotPlacement.h"
#include "axes/PointLabelLayout.h"
#include "axes/TableSizing.h"
#include "chart/Diagnostics.h"
#include "chart/image/DeviceGrid.h"
#include "chart/tables/TableLayout.h"
#include "xygraph/XyLegend.h"

namespace qg {
namespace {

// CalcGraphLayout makes one attempt at the layout and turns its outcome into done, retry or
// failed. LayoutRounds does the work: a round starts from the full area, reserves rooms, places
// the graph, and then measures labels, legend and numbers against the result. A step that finds
// its assumptions changed stores the new value and asks for another round, so rooms, fonts and
// remembered sizes carry over while the rectangle starts afresh. Pixel alignment comes after the
// last round, and an attempt that does not settle changes the font settings for the next one.
constexpr int kMaxRounds = 33;
constexpr int kLeastGraphHeight = kImageExtent / 5;
constexpr int kLowestTableTop = 4833;
constexpr size_t kLongTitleLength = 18;

enum class Outcome {
    Continue,      // with the next step
    Again,         // with the next round
    Settled,       // also when only part of the chart fits: that part is drawn
    NoFixedFonts,  // they are too large for this image
    ZeroScale,
};

// The heights of the legend's groups and its width.
using LegendSize = std::array<int, kLegendGroupCount + 1>;

// Stores the value and tells whether it differs from the last one. Callers rely on the storing, so
// a call must not be skipped by short-circuit evaluation.
template <typename T>
bool Changes(T& remembered, const T& value) {
    return std::exchange(remembered, value) != value;
}

// Works through references into the chart and its layout, so results stand there as soon as a step
// has found them, even when a round is abandoned.
class LayoutRounds {
public:
    explicit LayoutRounds(const AxisScene& scene);

    // Again when the rounds ran out.
    Outcome Run();

private:
    void Prepare();
    Outcome RunRound();

    Outcome ReserveRooms();
    Outcome CheckHeight();
    Outcome SizeDataTable();
    Outcome PlaceGraph();
    Outcome FitPointLabels();
    Outcome RecheckLegend();
    Outcome MeasureNumbers();
    Outcome Finish();

    LegendSize LayOutLegend();
    int LegendHeight() const;
    void PlaceLegend();
    bool SettleYRoom(YSide side, int reserved);
    bool XDecimalsChange();
    bool BreaksFixedFonts() const;

    const AxisScene& m_scene;
    ChartState& m_chart;
    XyState& m_xy;
    XyLayout& m_layout;
    Rect& m_graph;
    const AxisMetrics m_metrics;
    // A copy of the area before anything is taken from it. It is initialised from `m_graph`, which
    // must therefore be declared earlier.
    const Rect m_area;
    AnnotationRooms m_annotationRooms;
    PlotSurroundings m_around;

    // What earlier rounds found.
    bool m_firstRound = true;
    // Zero until PlaceGraph has run once; the legend at the start of a round is laid out with the
    // width of the round before.
    int m_graphWidth = 0;
    LegendSize m_legendSize{};
    std::optional<int> m_leftRoomOfLegend;  // as it was when the legend was last checked
    // Stays set once the left room has reported true, so that the legend is rechecked on this
    // account just once.
    bool m_headersWon = false;
    std::optional<double> m_dateScale;  // at which turned date labels were measured
    LeftRight<int> m_excessDecimals;
    BottomTop<int> m_xFractionChars;
};

Rect Bounded(const Rect& rect) {
    return {Length(rect.left), Length(rect.top), Length(rect.right), Length(rect.bottom)};
}

LayoutRounds::LayoutRounds(const AxisScene& scene)
    : m_scene(scene),
      m_chart(scene.chart),
      m_xy(scene.xy),
      m_layout(scene.xy.layout),
      m_graph(scene.chart.layout.graph),
      m_metrics(scene),
      m_area(Bounded(m_graph)) {}

Outcome LayoutRounds::Run() {
    Prepare();
    Outcome outcome = Outcome::Again;
    // Any outcome but Again ends the loop. If sizes still change after the last round, Again is
    // returned, and the caller takes it as a sign that the fonts are too large.
    for (int round = 0; round < kMaxRounds && outcome == Outcome::Again; ++round)
        outcome = RunRound();
    return outcome;
}

void LayoutRounds::Prepare() {
    const std::string& xTitle = m_xy.mode.histogram ? m_xy.y[0].left.title : m_xy.x.bottom.title;
    m_layout.longXTitle = xTitle.size() >= kLongTitleLength && !m_chart.work.axesSwapped;
    m_layout.groupsThousands = {};
    m_layout.tableHeight = m_layout.tableHeadHeight = 0;
    m_layout.tableRows =
        Saturate(ShowsDataTable(m_chart) ? TableRowsOf(m_xy).size() : m_xy.graphed.tabled.size());
    // Swapped axes, or a table without rows, leave the graph alone. This comes before the rounds,
    // whose steps ask for the table mode again and again.
    if (m_chart.work.axesSwapped || m_layout.tableRows == 0)
        m_chart.work.graphTableMode = QGGT_GRAPH;

    ChooseLabelStep(m_chart, m_xy);
    ReserveFixedRooms(m_scene, m_metrics);
    m_annotationRooms = MeasureAnnotationRooms(m_scene, m_metrics);
    m_around.hasAnnotationRoom = {m_annotationRooms.beside.left > 0, m_annotationRooms.beside.right > 0};
    if (!m_xy.scroll.busy)  // paging must not change the look of the labels
        ChooseLabelOrientation(m_scene, m_metrics);
}

Outcome LayoutRounds::RunRound() {
    // The steps cut their rooms from this rectangle, so without the reset a second round would
    // take them twice.
    m_graph = m_area;
    // The order matters: the height check adds up the rooms just reserved, and the scales need the
    // rectangle that PlaceGraph leaves. A step that does not return Continue skips the rest of the
    // round.
    for (const auto step :
         {&LayoutRounds::ReserveRooms, &LayoutRounds::CheckHeight, &LayoutRounds::SizeDataTable,
          &LayoutRounds::PlaceGraph, &LayoutRounds::FitPointLabels, &LayoutRounds::RecheckLegend,
          &LayoutRounds::MeasureNumbers}) {
        if (const Outcome outcome = (this->*step)(); outcome != Outcome::Continue)
            return outcome;
    }
    return Finish();
}

Outcome LayoutRounds::ReserveRooms() {
    ReserveXNumberRooms(m_scene, m_metrics);
    m_legendSize = LayOutLegend();
    PlaceLegend();
    if (BreaksFixedFonts())
        return Outcome::NoFixedFonts;

    if (m_layout.pointLabels.turned && HasNumberBand(m_xy.x.bottom.style)) {
        const bool dates = m_xy.dates.mode != 0 && !m_xy.mode.histogram;
        m_layout.bottom.numbers = dates ? MeasurePointDateAxis(m_scene) : TurnedLabelRoom(m_scene, m_metrics);
        // The date labels were measured at the scale of the round before. PlaceGraph compares it
        // with the new one.
        m_dateScale = dates ? std::optional(m_layout.x.unitsPerValue) : std::nullopt;
    }
    // Annotation rooms are minimums, applied last because the measurements above assign the number
    // rooms outright.
    const auto widen = [](AxisRooms& rooms, int least) { rooms.numbers = std::max(rooms.numbers, least); };
    for (const YSide side : kYSides)
        widen(m_layout.Rooms(side), m_annotationRooms.beside[side]);
    for (const XSide side : kXSides)
        widen(m_layout.Rooms(side), m_annotationRooms.aboveAndBelow[side]);
    return Outcome::Continue;
}

LegendSize LayoutRounds::LayOutLegend() {
    CalcLegendLayout(m_scene.canvas, m_chart, m_xy, m_graphWidth);
    LegendSize size{};
    std::ranges::transform(m_chart.layout.legend.groups, size.begin(), &LegendGroup::bandHeight);
    // The last element holds the width, behind the heights of the groups, so one comparison covers
    // both.
    size.back() = m_chart.layout.legend.bandWidth;
    return size;
}

// The other styles put the legend into the axis regions.
int LayoutRounds::LegendHeight() const {
    return IsLegendInAxisRegions(m_chart, m_xy) ? 0 : Length(m_legendSize.front());
}

// A legend at a side narrows the rectangle at once; one above or below is passed on to
// PlotPlacement. Above, a sixth of the font height is added as a gap: 50 for a font of 300.
void LayoutRounds::PlaceLegend() {
    const int location = m_chart.legend.location;
    const bool above = location == QGLL_TOP && !IsLegendInAxisRegions(m_chart, m_xy);
    m_around.legendAbove = above ? LegendHeight() + m_metrics.base.height / 6 : 0;
    m_around.legendBelow = location == QGLL_BOTTOM ? LegendHeight() : 0;
    m_graph.left += location == QGLL_LEFT ? Length(m_legendSize.back()) : 0;
    m_graph.right -= location == QGLL_RIGHT ? Length(m_legendSize.back()) : 0;
}

// Fixed fonts cannot shrink to fit, so an area used up by the rooms ends the attempt.
bool LayoutRounds::BreaksFixedFonts() const {
    return m_chart.work.fixedFonts && (m_graph.Width() < 0 || m_graph.Height() < 0);
}

// The point labels give way first when the graph would become too flat.
Outcome LayoutRounds::CheckHeight() {
    const AxisRooms& bottom = m_layout.bottom;
    const AxisRooms& top = m_layout.top;
    const int titleRoom = !ShowsDataTable(m_chart) || m_layout.longXTitle ? bottom.title : 0;
    if (m_graph.top + kLeastGraphHeight + m_metrics.shadow.dy + bottom.numbers + bottom.ticks + titleRoom +
            top.title + top.ticks + top.numbers + LegendHeight() <
        kImageExtent)
        return Outcome::Continue;

    FontSize& font = m_chart.layout.pointLabelFont;
    // The font loses five percent per round while it is at least 3 wide, so 20 becomes 19, and the
    // smaller labels are measured anew.
    if (font.width >= 3) {
        font = Scaled(font, 0.95);
        return Outcome::Again;
    }
    if (m_chart.work.fixedFonts)
        return Outcome::NoFixedFonts;
    // Removing the labels earns one more round. If the height is still short with no font left to
    // remove, the layout settles as it is and does not loop.
    const bool hadLabels = font.width != 0 || font.height != 0;
    font = {};
    return hadLabels ? Outcome::Again : Outcome::Settled;
}

// Table annotations that follow the points use the table font even when there is no data table.
Outcome LayoutRounds::SizeDataTable() {
    const bool shown = ShowsDataTable(m_chart);
    if (!shown && !m_chart.layout.tableFollowsPoints)
        return Outcome::Continue;

    // The highest place where the table could start, with the graph at its least height above it.
    // A table that stands alone counts no graph.
    int top = m_graph.top + (m_layout.longXTitle ? m_layout.bottom.title : 0) + m_metrics.shadow.dy;
    if (!ShowsTableOnly(m_chart))
        top += kLeastGraphHeight + m_metrics.shadow.dy + m_layout.bottom.numbers + LegendHeight();
    else if (m_layout.pointLabels.turned)
        top += m_layout.bottom.numbers;
    if (shown && top > kLowestTableTop)
        return Outcome::Settled;

    CalcTable(m_scene, m_metrics, top);
    if (shown) {
        const FontSize font = m_chart.layout.dataTableFont;
        const AnnotationRows extraRows = CountAnnotationRows(m_chart);
        // The labels end half a character left of the table; another half keeps them off the image's edge.
        m_around.rowHeaderWidth =
            Length(CalcMaxLabelWidth(m_chart, m_scene.canvas, font, SubsetChoice::All).width + font.width);
        // Computed in double, so that many rows cannot overflow an int. Three rows and two
        // annotation rows at a font height of 150 give 750.
        m_layout.tableHeight =
            Length((static_cast<double>(m_layout.tableRows) + extraRows.all) * font.height);
        m_layout.tableHeadHeight = Length(static_cast<double>(extraRows.above) * font.height);
    }
    return Outcome::Continue;
}

Outcome LayoutRounds::PlaceGraph() {
    PlotPlacement placement(m_scene, m_metrics, m_around);
    placement.TakeVerticalRooms();
    // The first time the left room reports true, the remembered room is forgotten, which makes
    // RecheckLegend lay the legend out again in this round.
    if (placement.TakeLeftRoom() && !std::exchange(m_headersWon, true))
        m_leftRoomOfLegend.reset();
    if (ShowsDataTable(m_chart) && BreaksFixedFonts())
        return Outcome::NoFixedFonts;
    placement.TakeRightRoom();
    placement.TakeEdgeRooms();

    // Copied before the point margins are taken, so the table spans the graph without them.
    const Rect tableSpan = m_xy.data.xByPointNumber ? m_graph : m_area;
    if (m_xy.data.xByPointNumber) {
        // With swapped axes the points run down the graph, so the height is divided. A width of
        // 8000 and a span of 20 give 400 units per point.
        m_layout.x.unitsPerValue =
            (m_chart.work.axesSwapped ? m_graph.Height() : m_graph.Width()) / m_xy.ranges.x.bottom.span;
        // Turned date labels depend on which points are labelled, and so on the scale. The round
        // counts only if the scale is exactly the one they were measured at.
        if (m_dateScale && *m_dateScale != m_layout.x.unitsPerValue)
            return Outcome::Again;
        placement.TakePointMargins();
    }
    m_layout.graphWidth = m_graphWidth = m_graph.Width();

    LayoutTableAnnotations(m_chart, m_scene.canvas, TableSet::InsideGraph, m_graphWidth);
    BuildAxisRegions(m_scene, m_metrics);
    if (ShowsDataTable(m_chart)) {
        PlaceDataTable(m_scene, tableSpan);
        PlaceTablesInDataTable(m_scene);
    }
    return Outcome::Continue;
}

// Applies to level labels on numbered points, and not while paging. If the fitting turns them,
// they need a different room below, which the next round reserves. The first test then keeps this
// step from running again.
Outcome LayoutRounds::FitPointLabels() {
    if (m_layout.pointLabels.turned || !m_xy.data.xByPointNumber || m_chart.work.axesSwapped ||
        m_xy.scroll.busy)
        return Outcome::Continue;
    FitPointLabelFont(m_scene, m_metrics);
    return m_layout.pointLabels.turned ? Outcome::Again : Outcome::Continue;
}

Outcome LayoutRounds::RecheckLegend() {
    // An empty value differs from any room, so the first check always takes place. The legend is
    // laid out again only when the room has changed, and compared with the size this round was
    // built on.
    const bool widthMayDiffer = Changes(m_leftRoomOfLegend, std::optional(m_layout.left.numbers));
    return widthMayDiffer && LayOutLegend() != m_legendSize ? Outcome::Again : Outcome::Continue;
}

Outcome LayoutRounds::MeasureNumbers() {
    CalcAxisScales(m_chart, m_xy);
    CalcAllGridSpacing(m_chart, m_xy);

    bool again = false;
    if (!m_chart.work.axesSwapped) {
        // The results are joined with |=, not ||, so both sides are measured and stored even when
        // the first has already asked for a new round.
        again |= SettleYRoom(YSide::Left, HeadingColumnRoom(m_scene, m_metrics));
        again |= SettleYRoom(YSide::Right, 0);
        again |= XDecimalsChange();
    }
    m_firstRound = false;
    return again ? Outcome::Again : Outcome::Continue;
}

// True when this round was laid out with a room that may not be the final one.
bool LayoutRounds::SettleYRoom(YSide side, int reserved) {
    // The numbers are measured in the first round too, but a change there means nothing yet, since
    // there was no earlier measurement to differ from.
    bool again = MeasureYNumbers(m_scene, side) && !m_firstRound;
    // An axis whose decimals are watched always gets a second round.
    if (WatchesYNumbers(m_scene, side))
        again |= Changes(m_excessDecimals[side], ExcessDecimals(m_scene, side)) || m_firstRound;
    const int numbers = ShowsTableOnly(m_chart) ? 0 : YNumberRoom(m_scene, m_metrics, side);
    const int room = std::max({numbers, reserved, m_annotationRooms.beside[side]});
    // Changes stands first so that the room is stored even when another round is already certain.
    // The next round starts from this room.
    return Changes(m_layout.Rooms(side).numbers, room) || again;
}

// Turned X numbers were measured before their steps were known.
bool LayoutRounds::XDecimalsChange() {
    if (!IsScientific(m_chart) || !TurnsXNumbers(m_xy) || !HasNumberBand(m_xy.x.bottom.style) ||
        m_xy.dates.mode != 0)
        return false;
    bool changed = false;
    // Both sides are noted without a shortcut; otherwise the second would report an old change one
    // round later.
    for (const XSide side : kXSides)
        changed |= Changes(m_xFractionChars[side], m_layout.X(side).fractionChars);
    return changed;
}

Outcome LayoutRounds::Finish() {
    // Tried last, when all else is settled. A limited font changes the room of the labels, so the
    // round is repeated.
    if (m_layout.pointLabels.turned && m_xy.data.xByPointNumber && LimitTurnedLabelFont(m_scene, m_metrics))
        return Outcome::Again;
    return HasZeroScale(m_xy) ? Outcome::ZeroScale : Outcome::Settled;
}

// Must wait until the rounds are over: rounded edges would feed back into sizes that are compared
// for equality.
void AlignToPixels(const AxisScene& scene) {
    ChartLayout& layout = scene.chart.layout;
    layout.graph = AlignRectToDeviceGrid(layout.image, layout.graph);
    for (int slot = 0; slot < scene.xy.graphed.Slots(); ++slot) {
        SlotLayout& placed = scene.xy.layout.slots[slot];
        placed.region = AlignRectToDeviceGrid(layout.image, placed.region);
        placed.band = AlignRectToDeviceGrid(layout.image, placed.band);
    }
}

// A table that stands alone may well leave no height for the axes that are not drawn.
bool HasRegionUpsideDown(const AxisScene& scene) {
    // Looks only at the slots of graphed axes; the others may hold heights that mean nothing here.
    const auto graphed = std::span(scene.xy.layout.slots).first(scene.xy.graphed.axes.size());
    return !ShowsTableOnly(scene.chart) &&
           std::ranges::any_of(graphed, [](const SlotLayout& slot) { return slot.height < 0; });
}

}  // namespace

// Alignment and point columns are brought up to date whatever the outcome. Upside-down regions
// take precedence over a settled or zero-scale result and lead to a retry.
LayoutResult CalcGraphLayout(const AxisScene& scene) {
    const Outcome outcome = LayoutRounds(scene).Run();
    AlignToPixels(scene);
    UpdatePointColumns(scene.chart, scene.xy);
    if (outcome == Outcome::ZeroScale)
        Diagnose(QGERR_INVALIDDATA);

    const bool upsideDown = HasRegionUpsideDown(scene);
    if (!upsideDown && outcome == Outcome::Settled)
        return LayoutResult::Done;
    if (!upsideDown && outcome == Outcome::ZeroScale)
        return LayoutResult::Failed;

    // Fixed fonts step down to the small size, and then give way to fonts that follow the image.
    int& fontSize = scene.chart.look.working.fontSize;
    bool& fixedFonts = scene.chart.work.fixedFonts;
    // A higher number is a smaller size. Running out of rounds costs one step; NoFixedFonts gives
    // up fixed fonts at once, whatever the size.
    if (outcome == Outcome::Again && fixedFonts && fontSize < QGFS_SMALL)
        ++fontSize;
    else if (outcome == Outcome::Again || outcome == Outcome::NoFixedFonts)
        fixedFonts = false;
    // This step comes on top of the one above, so one attempt can move two sizes. Passing the
    // small size ends fixed fonts below.
    if (upsideDown)
        fontSize = SatAdd(fontSize, 1);
    if (fontSize > QGFS_SMALL)
        fixedFonts = false;
    return LayoutResult::Retry;
}

void UpdatePointColumns(ChartState& chart, const XyState& xy) {
    PointColumns& columns = chart.layout.pointColumns;
    // Replaced as a whole, so the points of an earlier page do not linger. The list stays empty
    // unless a table follows the points.
    columns = {.points = {},
               .xMin = xy.ranges.x.bottom.min,
               .xScale = xy.layout.x.unitsPerValue,
               .labelStep = xy.layout.x.steps.major,
               .labelledPoints = xy.layout.pointLabels.count,
               .firstLabelOffset = xy.layout.pointLabels.phase};
    if (chart.layout.tableFollowsPoints)
        std::ranges::copy(xy.graphed.points, std::back_inserter(columns.points));
}

}  // namespace qg
