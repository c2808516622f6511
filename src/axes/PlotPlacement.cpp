// Cuts the plotting rectangle out of the area that the layout was given, once the rooms around it are known.
#include "axes/PlotPlacement.h"

#include "axes/PointLabelLayout.h"

namespace qg {
namespace {

// Pixels between the end point labels and the image's edges, clear of the faint pixels that smoothing sets
// beside their strokes.
constexpr int kEndLabelClearance = 3;

}  // namespace

PlotPlacement::PlotPlacement(const AxisScene& scene, const AxisMetrics& metrics,
                             const PlotSurroundings& around)
    : m_scene(scene),
      m_metrics(metrics),
      m_around(around),
      m_layout(scene.xy.layout),
      m_graph(scene.chart.layout.graph),
      m_withTable(ShowsDataTable(scene.chart)),
      m_swapped(scene.xy.axisOptions.swapY && !scene.chart.work.axesSwapped),
      m_atLeft(m_swapped ? m_layout.right : m_layout.left),
      m_atRight(m_swapped ? m_layout.left : m_layout.right) {}

// The titles of overlapping axes stand between their numbers, and are counted with those.
int PlotPlacement::RoomOf(const AxisRooms& rooms) const {
    return rooms.numbers + (m_scene.xy.graphed.groups.empty() ? rooms.title : 0);
}

int PlotPlacement::ExtraAxesRoom(XSide side) const {
    if (!IsScientific(m_scene.chart))
        return 0;
    return ShownExtraAxes(m_scene.xy, side) * m_metrics.ExtraAxisPitch(m_layout.Rooms(side));
}

void PlotPlacement::TakeVerticalRooms() {
    const AxisRooms& bottom = m_layout.bottom;
    const AxisRooms& top = m_layout.top;
    const int shadow = m_metrics.shadow.dy;
    m_graph.bottom -= m_around.legendBelow;
    if (m_withTable) {
        if (!ShowsTableOnly(m_scene.chart))
            m_graph.top += top.ticks / 3 + top.title + top.numbers + m_around.legendAbove;
        m_graph.bottom -= m_layout.tableHeight + bottom.ticks + bottom.numbers + shadow +
                          m_scene.chart.layout.dataTableFont.height / 2 +
                          (m_layout.longXTitle ? bottom.title : 0);
        return;
    }

    const int bottomRoom = bottom.title + bottom.numbers + bottom.ticks / 2;
    m_graph.top += m_around.legendAbove + ExtraAxesRoom(XSide::Top);
    m_graph.bottom -= ExtraAxesRoom(XSide::Bottom) + (bottomRoom < shadow ? shadow : 0);
    if (m_scene.xy.axisOptions.swapX) {
        m_graph.top += bottom.title + bottom.numbers;
        // The title hangs half a tick room below the numbers, as that of the bottom axis does.
        m_graph.bottom -= top.title + top.numbers + top.ticks / 2;
    } else {
        // The numbers of extra axes that stand alone have no title's room to reach into.
        const bool extrasOnly = IsScientific(m_scene.chart) && !m_scene.xy.mode.hasX.top;
        m_graph.top += top.title + top.numbers + (extrasOnly ? top.ticks / 2 : 0);
        m_graph.bottom -= bottomRoom;
    }
}

bool PlotPlacement::TakeLeftRoom() {
    // Row headers may reach under a legend at the left.
    const ChartState& chart = m_scene.chart;
    const bool besideLegend = chart.legend.location == QGLL_LEFT && !m_swapped;
    const int headerRoom =
        m_around.rowHeaderWidth - (besideLegend ? Length(chart.layout.legend.bandWidth) : 0);
    const bool headersWin = m_withTable && headerRoom >= RoomOf(m_atLeft);
    m_graph.left += headersWin ? headerRoom : RoomOf(m_atLeft);
    return headersWin;
}

void PlotPlacement::TakeRightRoom() {
    m_graph.right -= RoomOf(m_atRight) + m_metrics.shadow.dx;
    if (!m_withTable)
        MakeRoomForEndNumbers();
    MakeRoomForLastLabel();
}

// On a side without a Y axis, the X number or label at that end would stick out of the image.
void PlotPlacement::MakeRoomForEndNumbers() {
    const XyState& xy = m_scene.xy;
    const auto isBare = [&](const AxisRooms& rooms, YSide side) {
        return rooms.ticks == 0 && (m_swapped || !m_around.hasAnnotationRoom[side]);
    };
    if (!IsScientific(m_scene.chart)) {
        if (!m_layout.pointLabels.turned && xy.dates.mode == 0 && m_atLeft.ticks == 0)
            m_graph.left += 3 * m_atRight.ticks;
    } else if (xy.choices.working.pointLabelOrientation == QGLO_AUTO) {
        m_graph.left += isBare(m_atLeft, YSide::Left) ? 3 * m_atRight.ticks : 0;
        m_graph.right -= isBare(m_atRight, YSide::Right) ? 3 * m_atLeft.ticks : 0;
    }
}

// How far the widest label reaches beyond its point; 0 when that is too little to matter.
int PlotPlacement::HalfLabel(double slantFactor) const {
    if (m_layout.pointLabels.slanted)
        return m_metrics.Flat(Length(WidestPointLabel(m_scene) * double{m_metrics.aspect} * slantFactor));
    const int half = m_scene.xy.dates.mode == 0 ? WidestPointLabel(m_scene) / 2 : 0;
    return half > 2 * m_metrics.base.width ? half : 0;
}

void PlotPlacement::MakeRoomForLastLabel() {
    const PointLabelPlan& plan = m_layout.pointLabels;
    int spare = m_metrics.shadow.dx + RoomOf(m_atRight);
    int reach = 0;
    if (m_withTable) {
        const double points = m_scene.xy.graphed.points.Count();
        const double last = plan.count != 0 ? plan.count * m_layout.x.steps.MajorUnits() : points;
        spare += Length(m_graph.Width() * (1 - last / (points + 1)));
        reach = HalfLabel(0.75);
    } else if (!IsScientific(m_scene.chart) && (!plan.turned || plan.slanted)) {
        spare += 3 * m_scene.chart.layout.pointLabelFont.width;
        reach = HalfLabel(0.7);
    } else {
        return;
    }
    m_graph.right -= std::max(reach - spare, 0);
}

void PlotPlacement::TakeEdgeRooms() {
    const RoomSettings& rooms = m_scene.xy.rooms;
    m_graph.left += Length(m_metrics.base.width * rooms.left);
    m_graph.right -= Length(m_metrics.base.width * rooms.right);
    if (rooms.graphAspect != 0)
        FitGraphAspect();
}

void PlotPlacement::FitGraphAspect() {
    const double width = m_graph.Width();
    const double height = m_graph.Height();
    const double visible = height / (width * m_metrics.aspect);
    const double wanted = m_scene.xy.rooms.graphAspect;
    m_graph = wanted >= visible ? m_graph.Inflated(-Length((width - visible / wanted * width) / 2), 0)
                                : m_graph.Inflated(0, -Length((height - wanted / visible * height) / 2));
}

void PlotPlacement::TakePointMargins() {
    if (!(m_scene.xy.mode.pointMargin < 0.5f))
        return;
    if (m_withTable) {
        m_graph = m_graph.Inflated(-Length(m_layout.x.steps.MajorUnits() / 2 * m_layout.x.unitsPerValue), 0);
    } else if (!m_layout.pointLabels.turned) {
        // The first and last labels stand on the edges. They get room up to the image's edge when they
        // are wide enough to matter; and as drawn, none may reach the edge, which would cut its last stroke.
        if (m_scene.xy.dates.mode == 0) {
            const int margin = PixelWidth(m_scene.chart.layout, kEndLabelClearance);
            const int half = std::max(HalfLabel(0), (WidestFlatPointLabel(m_scene) + 1) / 2 + margin);
            m_graph.left = std::max(m_graph.left, half);
            m_graph.right = std::min(m_graph.right, kImageExtent - half);
        }
        const ChartState& chart = m_scene.chart;
        m_graph.left += Length(SideMargin(chart.layout, chart.margins.left));
        m_graph.right -= Length(SideMargin(chart.layout, chart.margins.right));
    }
}

}  // namespace qg
