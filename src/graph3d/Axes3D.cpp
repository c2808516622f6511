// Draws the three axes: walls, annotations, ticks, numbers and titles.
#include "graph3d/Axes3D.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "chart/image/LinePens.h"
#include "chart/text/Fonts.h"
#include "core/NumberText.h"
#include "core/Text.h"
#include "graph3d/AxisTexts3D.h"
#include "graph3d/Cube.h"

namespace qg {
namespace {

// Draws the axes one after another, each with its own AxisPainter. Paint derives the ticks from
// the world scale, then lays down walls, annotations, ticks and title, so later items cover
// earlier ones. Each label drawn on the way updates the longest length, which decides how much
// room the title leaves; the title therefore comes last. Annotations have their own switch and can
// appear on an axis that is otherwise hidden.
constexpr std::size_t kLongestHostLabel = 63;
// From further below, the floor would hide the data.
constexpr int kLowestHeightWithFloor = -10;

struct Tick {
    float position = 0;  // world units
    double value = 0;    // data units
    bool major = false;
};

// Nothing when the ticks would lie too close together, which hides the title too.
std::optional<std::vector<Tick>> TicksOf(const WorldScale& scale, bool countsBars) {
    constexpr double kClosestTicks = 0.001;
    constexpr double kLastPosition = kCubeEdge + 0.05;
    constexpr double kRoundingSlack = 1e-9;
    constexpr double kMajorSlack = 0.05;

    const double step = scale.steps.MinorUnits();
    const double distance = step * scale.unitsPerValue;
    // Written as a negation so that NaN fails too. It also stops a zero step before the division
    // below and keeps the loop finite.
    if (!(distance >= kClosestTicks))
        return std::nullopt;
    // Finds the first multiple of the step at or above the minimum: min 3 and step 2 give
    // ceil(1.5) = 2, thus value 4. The slack keeps a quotient such as 2.0000000001 at 2 instead of
    // skipping to 3.
    const double first = std::ceil(scale.limits.min / step - kRoundingSlack);
    // Bars get their tick in mid-bar, half a step in. Otherwise the offset is the way from the
    // minimum to the first tick: with min 3, first value 4 and 0.5 units per value it is 0.5.
    const double offset = countsBars ? distance / 2 : (first * step - scale.limits.min) * scale.unitsPerValue;

    std::vector<Tick> ticks;
    // Positions are computed from k, not summed up, so rounding errors do not build up. This bound
    // limits the number of ticks even if the offset is far off.
    for (int k = 0; k * distance < 2 * kLastPosition; ++k) {
        const double position = offset + k * distance - kCubeEdge;
        if (!(position < kLastPosition))
            break;
        const double value = (first + k) * step;
        // With major units of 10, value 20 gives 2 and is major, while value 4 gives 0.4, too far
        // from a whole number. The slack absorbs rounding in the division.
        const double majors = value / scale.steps.MajorUnits();
        ticks.push_back(
            {static_cast<float>(position), value, std::abs(majors - std::round(majors)) <= kMajorSlack});
    }
    return ticks;
}

// Paints one axis, once: the longest label only grows, so a second axis needs a new painter. It
// keeps references to the scene, its state and the custom labels, which must outlive it.
class AxisPainter {
public:
    AxisPainter(const Scene3D& scene, WorldAxis axis, const CustomLabels& customLabels)
        : m_scene(scene),
          m_chart(scene.chart),
          m_graph(scene.graph),
          m_axis(axis),
          m_settings(scene.graph.axes[axis].settings),
          m_customLabels(customLabels),
          m_pens(scene.chart, scene.canvas) {}

    // The annotations lie on the walls, and under the ticks.
    void Paint() {
        const auto ticks = TicksOf(m_graph.scales[m_axis], CountsBars());
        const bool shown = IsShown();
        m_scene.out.SetBkMode(TRANSPARENT);
        // Ticks that lie too close together cost the Y and Z axes their walls, but X still draws
        // its own.
        if (shown && (ticks || m_axis == WorldAxis::X))
            DrawWalls();
        if (m_graph.axes[m_axis].annotations.show || m_chart.look.working.showAnnotations)
            DrawAnnotations();
        if (!shown || !ticks)
            return;

        const int style = m_settings.style;
        m_scene.out.SetTextColor(m_settings.color == kMarkerColor ? LineColor() : m_settings.color);
        // Within this range QGAS_ALL and QGAS_NUMBERS write numbers, and the others draw ticks
        // alone. The title is left out for QGAS_NUMBERS and QGAS_GRID, so a shown style outside
        // the range gets a title but no ticks.
        if (style >= QGAS_ALL && style <= QGAS_GRID)
            DrawTicks(*ticks, style == QGAS_ALL || style == QGAS_NUMBERS);
        if (style != QGAS_NUMBERS && style != QGAS_GRID)
            DrawAxisTitle(m_scene, m_axis, Saturate(m_longestLabel));
    }

private:
    // On these axes a tick stands for a bar, so it is placed in mid-bar and labelled by its index,
    // not by its value.
    bool CountsBars() const { return m_graph.IsBars() && m_axis != WorldAxis::Y; }

    bool IsShown() const {
        // At a viewing height of -10 the floor axes still show; at -11 only the Y axis remains.
        return !m_graph.AxesSuspended() && m_settings.style != QGAS_NONE &&
               (m_axis == WorldAxis::Y || m_graph.view.viewingHeight >= kLowestHeightWithFloor);
    }

    COLORREF LineColor() const {
        const ColorSet& colors = m_chart.work.colors;
        return colors.graphFore == kMarkerColor ? colors.deskText : colors.graphFore;
    }

    void SelectGridPen() const { m_scene.out.SelectPen(m_pens.Grid(m_graph.cube.gridStyle, LineColor())); }

    void DrawWalls() const {
        const COLORREF color = m_axis == WorldAxis::Y ? m_graph.cube.wallColor : m_graph.cube.floorColor;
        SelectGridPen();
        // A marker color means an unfilled wall; any other color becomes white on a monochrome
        // scene.
        m_scene.out.SelectBrush(color == kMarkerColor
                                    ? Brush::Hollow()
                                    : Brush::Solid(m_scene.Monochrome() ? RGB(255, 255, 255) : color));
        DrawAxisWalls(m_scene, m_axis);
    }

    void DrawLabel(float position, const Font& font, std::string_view text, int line = 0) {
        // Annotation texts count here as well as numbers, so the title also clears them.
        m_longestLabel = std::max(m_longestLabel, text.size());
        DrawAxisLabel(m_scene, m_axis, position, font, text, line);
    }

    void DrawTicks(const std::vector<Tick>& ticks, bool numbered) {
        const Font font = TickLabelFont(m_chart);
        SelectGridPen();
        for (std::size_t k = 0; k < ticks.size(); ++k) {
            const Tick& tick = ticks[k];
            // Major positions get the minor tick too, and the major one is added to it.
            DrawMinorTick(m_scene, m_axis, tick.position);
            if (!tick.major)
                continue;
            DrawMajorTick(m_scene, m_axis, tick.position);
            // Tick k belongs to bar k, because with bars the first tick lies half a step from the
            // start of the axis.
            if (numbered)
                DrawLabel(tick.position, font, CountsBars() ? BarLabel(Saturate(k)) : Number(tick.value));
        }
    }

    std::string BarLabel(int index) const {
        const ChartData& data = m_chart.data;
        return Cut((m_axis == WorldAxis::X ? data.pointLabels : data.subsetLabels).GetLabel(index),
                   kLongestHostLabel);
    }

    std::string Number(double value) const {
        const int power = m_settings.powerOfTen;
        const double unit = PowerOfTen(power);
        // With a unit of 1000, a plain value of 5000 is divided to 5, while rescaled data already
        // hold 5 and are divided by 1. In both cases number * unit gives the host 5000.
        const double divisor =
            m_chart.text.scaleDataByPowerOfTen ? 1 : unit;  // rescaled data are divided already
        const double step = m_graph.scales[m_axis].steps.MajorUnits();
        const double number =
            (m_settings.inverted ? -value : value) / divisor + 0.0;  // never a negative zero

        // Takes the larger count of decimals for the step before and after division: a step of 500
        // over 1000 is 0.5, which needs more decimals than 500 does.
        const NumberStyle style{
            .format = {.decimals = std::max(StepDecimals(step), StepDecimals(step / divisor))},
            .unit = UnitSuffix(power, m_chart.text.unitPrefixes)};
        constexpr PerAxis<int> kAxisKinds{QGAK_3DX, QGAK_3DY, QGAK_3DZ};
        return m_customLabels.Ask({m_settings.customNumbers != 0, kAxisKinds[m_axis]}, number * unit,
                                  FormatNumber(number, style));
    }

    void DrawAnnotations() {
        const AxisAnnotations& list = m_graph.axes[m_axis].annotations;
        const Font font =
            LabelFont(m_chart, Scaled(m_chart.layout.baseFont, m_graph.cube.axisAnnotationTextSize / 100.0));
        // Inverted X and Z axes mirror the annotation by negating its world position; on Y the
        // position is used as it is.
        const float direction = m_settings.inverted && m_axis != WorldAxis::Y ? -1 : 1;
        for (int index = 0; index < list.values.GetSize(); ++index) {
            const float position = direction * m_graph.scales[m_axis].ToWorld(list.values.GetAt(index));
            const int type = list.types.GetAt(index);
            const bool likeGrid = type == QGLT_GRIDTICK || type == QGLT_GRIDLINE;
            // A value without a finite position is skipped. Suspended axes drop only the two grid
            // types, and the other annotations are still drawn.
            if (!std::isfinite(position) || (likeGrid && m_graph.AxesSuspended()))
                continue;
            const COLORREF color = AnnotationColor(list, index);
            m_scene.out.SelectPen(m_pens.CreateLineTypePen(type, color, m_graph.cube.gridStyle));
            DrawAnnotationLine(type, position);
            // An empty text list means lines without labels.
            if (list.texts.IsEmpty())
                continue;
            m_scene.out.SetTextColor(likeGrid && !m_scene.Monochrome() ? m_chart.work.colors.deskText
                                                                       : color);
            DrawAnnotationText(position, font, Cut(list.texts.GetLabel(index), kLongestHostLabel));
        }
    }

    COLORREF AnnotationColor(const AxisAnnotations& list, int index) const {
        if (m_scene.Monochrome())
            return MonochromeInk(m_chart);
        // An empty color list and an explicit marker color both end in the graph's foreground
        // color.
        const COLORREF color = list.colors.IsEmpty() ? kMarkerColor : list.colors.GetAt(index);
        return color == kMarkerColor ? m_chart.work.colors.graphFore : color;
    }

    void DrawAnnotationLine(int type, float position) const {
        // A grid line shrinks to a minor tick when the axis shows no grid lines. Otherwise it is
        // drawn as a major tick on X and Z, while on Y it takes the cross line that serves the
        // remaining types.
        if (type == QGLT_GRIDTICK || (type == QGLT_GRIDLINE && !HasGridLines(m_graph, m_axis)))
            DrawMinorTick(m_scene, m_axis, position);
        else if (type == QGLT_GRIDLINE && m_axis != WorldAxis::Y)
            DrawMajorTick(m_scene, m_axis, position);
        else
            DrawCrossLine(m_scene, m_axis, position);
    }

    // Only the Y axis has room for several lines, and only these lose a leading placement code.
    void DrawAnnotationText(float position, const Font& font, std::string_view text) {
        if (m_axis != WorldAxis::Y || text.find('\n') == std::string_view::npos) {
            if (!text.empty())
                DrawLabel(position, font, text);
            return;
        }
        int line = 0;
        for (const std::string_view piece : Tokens(text.substr(text.starts_with('|') ? 2 : 0), "\n"))
            DrawLabel(position, font, piece, line++);
    }

    const Scene3D& m_scene;
    const ChartState& m_chart;
    const Graph3DState& m_graph;
    const WorldAxis m_axis;
    const AxisSettings& m_settings;
    const CustomLabels& m_customLabels;
    const LinePens m_pens;
    // In characters, not in device units; zero until a label is drawn.
    std::size_t m_longestLabel = 0;
};

}  // namespace

void DrawAxes3D(const Scene3D& scene, const CustomLabels& customLabels) {
    for (const WorldAxis axis : kWorldAxes)
        AxisPainter(scene, axis, customLabels).Paint();
}

}  // namespace qg
