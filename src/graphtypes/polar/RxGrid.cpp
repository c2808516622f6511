// The grid of the R/X charts: circles of equal resistance and arcs of equal reactance.
#include "graphtypes/polar/RxGrid.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "axes/AxisKit.h"
#include "chart/image/LinePens.h"
#include "graphtypes/polar/Dial.h"
#include "xygraph/Mapping.h"

namespace qg {
namespace {

// Figures that reach further do not fit the coordinates of a metafile, and are left out.
constexpr double kReach = 32000.0;

bool WithinReach(double centre, double distance) {
    return std::abs(centre) + std::abs(distance) <= kReach;
}

// The value of the crossing line at which the line of `value` ends. A reduced grid ends the lines of small
// values early, before they crowd together.
double EndOfLine(double value, bool reduced) {
    constexpr double kPracticallyInfinite = 10000.0;
    struct Limit {
        double below;
        double end;
    };
    for (const Limit limit : {Limit{1, 3}, Limit{2, 5}, Limit{5, 10}}) {
        if (reduced && value < limit.below) {
            return limit.end;
        }
    }
    return kPracticallyInfinite;
}

enum class Half { Upper, Lower };

class RxGrid {
public:
    explicit RxGrid(const AxisScene& scene)
        : m_scene(scene),
          m_chart(scene.chart),
          m_xy(scene.xy),
          m_out(scene.canvas.Layer(Layer::Plot)),
          m_square(m_xy.polarSquare),
          m_centre(m_square.Center()),
          m_radius{m_square.Width() / 2.0, m_square.Height() / 2.0},
          m_turned(m_xy.polar.mode == QGPOLAR_RXTURNED),
          m_inwards(m_turned ? 1 : -1),
          m_touch{m_turned ? m_square.left : m_square.right, m_centre.y},
          m_font(SmallerLabelSize(m_chart, m_xy.layout.polar.labelFont)),
          m_values(m_chart.data.z.begin(), std::ranges::find(m_chart.data.z, 0.0F)) {}

    void Draw() {
        // Hosts get thin lines for the one-pixel style here.
        const int style =
            m_xy.axisOptions.gridStyle == QGGS_ONEPIXEL ? QGGS_THIN : m_xy.axisOptions.gridStyle;
        m_out.SelectFont(LabelFont(m_chart, m_font));
        DrawDial(m_chart, m_out, m_square,
                 LinePens(m_chart, m_scene.canvas).Grid(style, m_chart.work.colors.graphFore));

        // The two grid choices are "R Rings" and "X Rings" here.
        const bool circles = HasYGrid(m_xy);
        const bool arcs = HasXGrid(m_xy);
        if (arcs) {
            DrawAxisLines();
        }
        if (circles) {
            m_out.SetTextColor(DialTextColor(m_chart, m_xy.x.bottom.color));
            std::ranges::for_each(m_values, [this](double resistance) { DrawCircle(resistance); });
        }
        m_out.SetTextColor(DialTextColor(m_chart, m_xy.y[0].left.color));
        for (const Half half : {Half::Upper, Half::Lower}) {
            for (const double reactance : m_values) {
                DrawArc(reactance, half, arcs);
            }
        }
    }

private:
    void DrawAxisLines() {
        if (m_xy.polar.axisLines >= QGPA_HORIZONTAL) {
            m_out.Line({m_square.left, m_centre.y}, {m_square.right, m_centre.y});
        }
        if (m_xy.polar.axisLines >= QGPA_BOTH) {
            m_out.Line({m_centre.x, m_square.top}, {m_centre.x, m_square.bottom});
        }
    }

    void DrawCircle(double resistance) {
        const Position radius{m_radius.x / (resistance + 1), m_radius.y / (resistance + 1)};
        if (!WithinReach(m_touch.x + m_inwards * 2 * radius.x, 0) || !WithinReach(m_centre.y, radius.y)) {
            return;
        }
        const int farSide = m_touch.x + m_inwards * ToInt(2 * radius.x);
        const Rect box = Rect{farSide, m_centre.y, m_touch.x, m_centre.y}.Inflated(0, ToInt(radius.y));

        // The two arcs overlap, so hosts see the whole circle even in a reduced grid.
        const double end = EndOfLine(resistance, m_xy.polar.reducedGrid);
        Arc(box, Crossing(resistance, end, Half::Upper), m_touch);
        Arc(box, m_touch, Crossing(resistance, end, Half::Lower));

        if (m_xy.choices.working.gridInFront) {
            // Over a bitmap or gradient the label cannot hide the lines, and so steps aside.
            const bool aside = m_chart.style.bitmapGradientMode != 0;
            SelectOpaqueLabels(m_chart, m_out);
            m_out.SetTextAlign((aside ? TA_RIGHT : TA_CENTER) | TA_TOP);
            m_out.Text({farSide, m_centre.y - m_font.height / 2 * (aside ? 2 : 1)},
                       Label({m_xy.y[0].left.customNumbers != 0, QGAK_LEFTY}, resistance, resistance));
            m_out.SetBkMode(TRANSPARENT);
        }
    }

    void DrawArc(double reactance, Half half, bool withLine) {
        const Position radius{m_radius.x / reactance, m_radius.y / reactance};
        if (!WithinReach(m_touch.x, 2 * radius.x) || !WithinReach(m_centre.y, 2 * radius.y)) {
            return;
        }
        const bool upper = half == Half::Upper;
        const Position offset = Offset(0, reactance, half);
        const Point outer{ToInt(m_touch.x + offset.x), ToInt(m_touch.y + offset.y)};
        if (withLine) {
            const int farSide = m_centre.y + (upper ? -1 : 1) * ToInt(2 * radius.y);
            const Rect box = Rect{m_touch.x, farSide, m_touch.x, m_centre.y}.Inflated(ToInt(radius.x), 0);
            const Point inner = Crossing(EndOfLine(reactance, m_xy.polar.reducedGrid), reactance, half);
            upper ? Arc(box, outer, inner) : Arc(box, inner, outer);
        }
        m_out.SetTextAlign((outer.x < m_centre.x ? TA_RIGHT : TA_LEFT) | (upper ? TA_BOTTOM : TA_TOP));
        m_out.Text(outer, Label({m_xy.x.bottom.customNumbers != 0, QGAK_X}, reactance,
                                upper != m_turned ? reactance : -reactance));
    }

    // From the touching point to where a circle and an arc meet, in the given half of the image.
    Position Offset(double resistance, double reactance, Half half) const {
        const Position crossing = RxCrossing(resistance, reactance);
        return {m_inwards * crossing.x * m_radius.x,
                (half == Half::Upper ? -1 : 1) * crossing.y * m_radius.y};
    }

    Point Crossing(double resistance, double reactance, Half half) const {
        const Position offset = Offset(resistance, reactance, half);
        return m_touch + Point{ToInt(offset.x), ToInt(offset.y)};
    }

    // Counterclockwise, or clockwise on the turned chart, whose grid is the mirror image.
    void Arc(const Rect& box, Point from, Point to) {
        m_turned ? m_out.Arc(box.Normalized(), to, from) : m_out.Arc(box.Normalized(), from, to);
    }

    // The host is asked with the value from its list, whatever sign the label shows.
    std::string Label(const LabelRequest& request, double listed, double shown) const {
        NumberStyle style = LocalNumberStyle(m_chart.intl);
        style.format.decimals = listed == std::trunc(listed) ? 0 : 1;
        return m_scene.labels.Ask(request, listed, FormatNumber(shown, style));
    }

    const AxisScene& m_scene;
    const ChartState& m_chart;
    const XyState& m_xy;
    Recorder& m_out;
    const Rect m_square;
    const Point m_centre;
    const Position m_radius;
    const bool m_turned;
    const int m_inwards;  // the sign of a step along x from the touching point to the centre
    const Point m_touch;  // infinite resistance, where all circles touch
    const FontSize m_font;
    const std::vector<float> m_values;  // a copy: the host may change the list while it supplies labels
};

}  // namespace

void DrawRxGrid(const AxisScene& scene) {
    RxGrid(scene).Draw();
}

}  // namespace qg
