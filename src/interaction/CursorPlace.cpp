// Where the data cursor stands: its subset and point, its steps over the data, and its marks.
#include "interaction/CursorPlace.h"

#include <algorithm>

namespace qg {
namespace {

// Keeps the cursor as positions among the graphed subsets and points, and turns these into data
// indices and then into marks. StepCursor and PutCursorOn change positions only, so ResolveCursor
// must run before CursorAxisX or ViewCursor read the subset and point. In the free modes those two
// fields hold client pixels instead, which resolving leaves alone. Stepping also passes over null
// points, in the direction of the key.
constexpr int kMovesPerDimension = 6;  // CursorMove lists those of the points, then those of the subsets
constexpr int kSubsetsPerPage = 5;
constexpr int kMostNullSteps = 29999;
constexpr int kBoxReach = 5;  // pixels from the centre pixel

bool IsGraph(const ChartState& chart) {
    return chart.objectType == QGO_GRAPH;
}

int GraphedSubsets(const XyState& xy) {
    return Saturate(xy.graphed.subsets.size());
}

// On a graph the position is the point's own index in the data; elsewhere it counts through the
// graphed points.
int PointAt(const ChartState& chart, const XyState& xy, int position) {
    return IsGraph(chart) ? position : xy.graphed.points.At(position);
}

// Where the point is common to all subsets, the cursor passes to the first subset by which both an X and
// a Y value have been seen.
bool IsCursorPointNull(ChartState& chart, const XyState& xy) {
    // May move `subsetPosition`, hence the chart that is not const. The positions must be in range
    // on entry, so StepCursor clamps and wraps them first.
    DataCursor& cursor = chart.cursor;
    if (!cursor.OnPoint()) {
        return false;
    }
    const int point = PointAt(chart, xy, cursor.pointPosition);
    const DataGrid xs = XValues(chart, xy);
    const DataGrid ys = YValues(chart, xy);
    const auto hasX = [&](int subset) { return IsGraph(chart) || !xs.IsNull(xs.At(subset, point)); };
    const auto hasY = [&](int subset) { return !ys.IsNull(ys.At(subset, point)); };
    if (cursor.OnValue()) {
        const int subset = xy.graphed.SubsetAt(cursor.subsetPosition);
        return !hasX(subset) || !hasY(subset);
    }
    const std::vector<int>& subsets = xy.graphed.subsets;
    // The later of the two finds wins: first X in position 0 and first Y in position 2 give 2. If
    // either is missing, `end()` is the greater and the point counts as null.
    const auto complete = std::max(std::ranges::find_if(subsets, hasX), std::ranges::find_if(subsets, hasY));
    if (complete != subsets.end()) {
        cursor.subsetPosition = Saturate(complete - subsets.begin());
    }
    return complete == subsets.end();
}

// One key's move, through the points or through the subsets.
struct Step {
    bool throughSubsets;
    CursorMove kind;  // named as for the points

    int Direction() const {
        using enum CursorMove;
        // Also the way to go on past nulls: a jump to the first point searches forwards, one to
        // the last backwards.
        return kind == FirstPoint || kind == NextPoint || kind == PointPageForward ? 1 : -1;
    }

    int From(int position, int count, int page) const {
        using enum CursorMove;
        if (kind == FirstPoint || kind == LastPoint) {
            return kind == FirstPoint ? 0 : SatSub(count, 1);
        }
        const int length = kind == NextPoint || kind == PreviousPoint ? 1 : page;
        // May leave the range: from 3, a page of 5 backwards gives -2. StepCursor then clamps a
        // point to 0 or wraps a subset to the last.
        return SatAdd(position, SatMul(length, Direction()));
    }
};

// With horizontal bars the keys for points and for subsets change places.
std::optional<Step> StepOf(CursorMove move, bool swapped) {
    // A redraw is no move, and has to be caught before its code is split.
    if (move == CursorMove::Redraw) {
        return std::nullopt;
    }
    const int code = static_cast<int>(move);
    // Code 8 gives kind 2 through the subsets, or, with swapped axes, kind 2 through the points.
    return Step{(code >= kMovesPerDimension) != swapped, static_cast<CursorMove>(code % kMovesPerDimension)};
}

void WrapSubset(DataCursor& cursor, int count) {
    if (cursor.OnSubset() && (cursor.subsetPosition < 0 || cursor.subsetPosition >= count)) {
        // Overshooting lands on the opposite end, whatever the distance: with 10 subsets, both -1
        // and -2 become 9.
        cursor.subsetPosition = cursor.subsetPosition < 0 ? count - 1 : 0;
    }
}

int PointsPerPage(const ChartState& chart, const XyState& xy) {
    const int shown = IsGraph(chart) ? xy.choices.working.pointsToGraph : 0;
    // A graph that sets no page length, and the other chart types, use the cursor's own amount.
    return shown != 0 ? shown : chart.cursor.pageAmount;
}

// Returns false when no value was found: on a redraw, when the points run out, or after the most
// steps. The cap is needed because subsets wrap, and a point that is null in each of them would
// keep the loop going forever.
bool SkipNullPoints(ChartState& chart, const XyState& xy, const std::optional<Step>& step) {
    DataCursor& cursor = chart.cursor;
    const int points = IsGraph(chart) ? chart.data.points : xy.graphed.points.Count();
    for (int taken = 0; IsCursorPointNull(chart, xy); ++taken) {
        if (!step || taken == kMostNullSteps) {
            return false;
        }
        int& position = step->throughSubsets ? cursor.subsetPosition : cursor.pointPosition;
        position = SatAdd(position, step->Direction());
        WrapSubset(cursor, GraphedSubsets(xy));
        if (cursor.pointPosition < 0 || cursor.pointPosition >= points) {
            return false;
        }
    }
    return true;
}

// Where `subset` holds a pixel, the first subset supplies the values.
int ValueSubset(const DataCursor& cursor) {
    return cursor.OnSubset() ? cursor.subset : 0;
}

// On a graph, X counts the points of the page from 1.
DataPoint CursorValue(const ChartState& chart, const XyState& xy) {
    const IndexList& page = xy.graphed.points;
    const int subset = ValueSubset(chart.cursor);
    const int point = chart.cursor.point;
    const double y = YValues(chart, xy).At(subset, point);
    if (!IsGraph(chart)) {
        return {XValues(chart, xy).At(subset, point), y};
    }
    // On a page starting at point 20, point 22 gives 3. An unbroken run needs only the
    // subtraction; other pages are searched.
    return {1.0 + (page.IsRun() ? SatSub(point, page.At(0)) : page.Find(point)), y};
}

// The cursor has to meet the painted point, also on a session axis.
Mapping PlotMapping(const ChartState& chart, const XyState& xy, const AxisPair& axes) {
    return MappingFor(chart, xy,
                      {axes.slot, axes.ySide, axes.xSide, chart.work.axesSwapped, !IsGraph(chart)});
}

bool Shows(const AxisMapping& axis, double offset) {
    // Both ends count as shown. NaN fails the comparisons, so it does not.
    return offset >= 0 && offset <= axis.max - axis.min;
}

// Lines right across the graph, and never outside it.
class Lines {
public:
    // Normalized because std::clamp requires its lower bound not to exceed the upper.
    explicit Lines(const Rect& graph) : m_graph(graph.Normalized()) {}

    Mark Vertical(int x) const {
        x = std::clamp(x, m_graph.left, m_graph.right);
        return {Mark::Line, {x, m_graph.top}, {x, m_graph.bottom}};
    }
    Mark Horizontal(int y) const {
        y = std::clamp(y, m_graph.top, m_graph.bottom);
        return {Mark::Line, {m_graph.left, y}, {m_graph.right, y}};
    }

private:
    Rect m_graph;
};

// `at` is the pixel of the cursor's point, in the modes that have one.
std::vector<Mark> MarksAt(const ChartState& chart, const ClientArea& client, Point at) {
    const DataCursor& cursor = chart.cursor;
    const Lines lines(client.ToPixels(chart.layout.graph));
    // With swapped axes X runs down the image, so the line for one X value is horizontal.
    const Mark throughPoint = chart.work.axesSwapped ? lines.Horizontal(at.y) : lines.Vertical(at.x);
    switch (cursor.mode) {
        case QGCM_POINT:
            return {throughPoint};
        case QGCM_CROSS:
            return {lines.Vertical(at.x), lines.Horizontal(at.y)};
        case QGCM_BOX:
            return {
                {Mark::Frame, at - Point{kBoxReach, kBoxReach}, at + Point{kBoxReach + 1, kBoxReach + 1}}};
        case QGCM_POINTFREEY:
            return {throughPoint, lines.Horizontal(cursor.subset)};
        case QGCM_FREEXY:
            return {lines.Vertical(cursor.point), lines.Horizontal(cursor.subset)};
        case QGCM_FREEX:
            return {lines.Vertical(cursor.point)};
        case QGCM_FREEY:
            return {lines.Horizontal(cursor.subset)};
        default:
            return {};
    }
}

}  // namespace

void ResolveCursor(ChartState& chart, const XyState& xy) {
    DataCursor& cursor = chart.cursor;
    // Where the mode has no subset or point, the field may hold a pixel and must not be
    // overwritten.
    if (cursor.OnSubset()) {
        cursor.subset = xy.graphed.SubsetAt(cursor.subsetPosition);
    }
    if (cursor.OnPoint()) {
        cursor.point = PointAt(chart, xy, cursor.pointPosition);
    }
}

void StepCursor(ChartState& chart, const XyState& xy, CursorMove move) {
    DataCursor& cursor = chart.cursor;
    const int start = cursor.pointPosition;
    const std::optional<Step> step = StepOf(move, chart.work.axesSwapped);
    if (step && step->throughSubsets) {
        cursor.subsetPosition = step->From(cursor.subsetPosition, GraphedSubsets(xy), kSubsetsPerPage);
    } else if (step) {
        cursor.pointPosition = step->From(start, chart.data.points, PointsPerPage(chart, xy));
    }
    // The lower bound is applied last, so that data without points give 0 and not -1.
    cursor.pointPosition = std::max(std::min(cursor.pointPosition, SatSub(chart.data.points, 1)), 0);
    WrapSubset(cursor, GraphedSubsets(xy));
    if (!SkipNullPoints(chart, xy, step)) {
        // Only the point goes back to where it was; a move through the subsets is not undone.
        cursor.pointPosition = start;
    }
}

void PutCursorOn(ChartState& chart, const XyState& xy, int subset, int point) {
    const std::vector<int>& subsets = xy.graphed.subsets;
    const IndexList& points = xy.graphed.points;
    const auto found = std::ranges::find(subsets, subset);
    // A point that is not found becomes the first graphed one, as an ungraphed subset becomes the
    // first subset.
    const int position = std::max(points.Find(point), 0);
    chart.cursor.subsetPosition = found == subsets.end() ? 0 : Saturate(found - subsets.begin());
    chart.cursor.pointPosition = IsGraph(chart) ? points.At(position) : position;
}

double CursorAxisX(const ChartState& chart, const XyState& xy) {
    const Mapping mapping = PlotMapping(chart, xy, {});
    // The offset counts from the axis minimum, so adding the minimum gives the value on the axis
    // itself.
    return mapping.Offsets(CursorValue(chart, xy)).x + mapping.x.min;
}

CursorView ViewCursor(const ChartState& chart, const XyState& xy, const ClientArea& client) {
    const DataCursor& cursor = chart.cursor;
    if (chart.work.graphTableMode == QGGT_TABLE && chart.objectType != QGO_PGRAPH) {
        return {};
    }
    if (!cursor.OnPoint()) {
        // These modes draw from the pixels in the cursor, so the empty point passed here is never
        // used for a mark.
        return {MarksAt(chart, client, {}), std::nullopt};
    }

    const std::optional<AxisPair> graphed = AxesOfSubset(xy, ValueSubset(cursor));
    const AxisPair axes = graphed.value_or(AxisPair{});
    const Mapping mapping = PlotMapping(chart, xy, axes);
    DataPoint offset = mapping.Offsets(CursorValue(chart, xy));
    if (!mapping.IsRound()) {
        if (!cursor.OnValue()) {
            // An offset of 0 is the axis minimum, which has a place even when the point's Y is
            // null or off the scale.
            offset.y = 0;  // only X places the line
        } else if (!graphed || !Shows(mapping.x, offset.x) || !Shows(mapping.y, offset.y)) {
            return {};
        }
    }

    CursorView view;
    if (cursor.OnSubset()) {
        // Set before the pixel is known, so the view names its axes even if it ends up without
        // marks.
        view.promptAxes = axes;
    }
    const Position place = mapping.Place(offset);
    // A round chart skipped the range test above, so its point is checked against the graph area
    // instead.
    const bool inView = !mapping.IsRound() || chart.layout.graph.Contains({ToInt(place.x), ToInt(place.y)});
    if (const std::optional<Point> pixel = ToPixel(client, place); pixel && inView) {
        view.marks = MarksAt(chart, client, *pixel);
    }
    return view;
}

}  // namespace qg
