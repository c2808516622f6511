// The radius scales of a polar grid: rings, ticks and labels, and the hub and ruler of a stacked chart.
#include "graphtypes/polar/RadiusRings.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <optional>
#include <string>
#include <utility>

#include "axes/NumberedAxis.h"
#include "chart/image/ShownPixels.h"
#include "graphtypes/polar/Dial.h"

namespace qg {
namespace {

constexpr double kFinestStride = 0.001;  // image units
constexpr double kMostRings = kImageExtent / 2 / kFinestStride;
constexpr int kRimGap = 4;            // no ring comes closer to the outer circle
constexpr double kHubsAcross = 21.9;  // the square's side, in radii of the hub

// Of the dress of an axis's numbers, rings keep only the decimals and the unit letter.
NumberedAxis RadiusAxis(const AxisScene& scene, YSide side) {
    NumberedAxis axis = YAxisOf(scene, 0, side);
    axis.negated = false;
    axis.numbers.prefix.clear();
    axis.numbers.suffix.clear();
    axis.numbers.fractionStep = 0.0;
    return axis;
}

// The left axis runs from the pole to the right, and the right axis from the pole downwards.
class RadiusScale {
public:
    RadiusScale(const AxisScene& scene, const AxisPens& pens, YSide side)
        : m_scene(scene),
          m_xy(scene.xy),
          m_out(scene.canvas.Layer(Layer::Plot)),
          m_pens(pens),
          m_axis(RadiusAxis(scene, side)),
          m_square(m_xy.polarSquare),
          m_pole(m_square.Center()),
          m_font(scene.chart.layout.baseFont),
          m_side(side),
          m_across(side == YSide::Left),
          m_stacked(m_xy.polar.IsStacked()),
          m_rings(HasXGrid(m_xy)),  // the second of the two grid choices is "Radius" here
          m_ownsRings(m_rings && (m_across || !HasYAxis(m_xy, 0, YSide::Left))),
          m_shown(Along(ShownSize(scene.canvas, scene.chart.layout.image))) {}

    // False, with nothing drawn, when the rings could not be told apart.
    bool Draw() {
        const Ruling& ruling = m_axis.ruling;
        const double step = ruling.steps.MinorUnits();
        const double scale = ruling.unitsPerValue * (m_across ? 1.0 : Tallness());
        if (!(step * scale >= kFinestStride) || !(ruling.range.Span() / step <= kMostRings)) {
            return false;
        }
        m_out.SetTextAlign((m_across ? TA_CENTER : TA_LEFT) | TA_TOP);

        // Hosts are used to a negative minimum between two multiples losing its first ring.
        const double first = m_stacked ? 0.0 : std::trunc(ruling.range.min / step) + 1;
        const int start = m_across ? m_pole.x : m_pole.y;
        const int rim = m_across ? m_square.right : m_square.bottom;
        const double end = rim - std::fmod(ruling.range.max, step) * 2 / 3 * ruling.unitsPerValue;
        for (int ring = 0; ring <= kMostRings; ++ring) {
            const double value = (first + ring) * step;
            const double position = start + (value - ruling.range.min) * scale;
            if (!(position < end) || ToInt(position) >= SatSub(rim, kRimGap)) {
                break;
            }
            Mark(value, position - start);
        }
        return true;
    }

private:
    double Tallness() const { return static_cast<double>(m_square.Height()) / m_square.Width(); }
    int Along(Size size) const { return m_across ? size.width : size.height; }

    // Of the rings that the device shows on one pixel only the first major and the first minor one are drawn:
    // rings packed closer look the same, while each costs a figure.
    void Mark(double value, double radius) {
        const Ruling& ruling = m_axis.ruling;
        const bool major = IsMajorValue(value * kStepsPerUnit, ruling.steps);
        const Point foot = Foot(radius);  // where the ring meets its axis, held within the integers
        const int edge = m_across ? foot.x : foot.y;
        const std::int64_t pixel = std::llround(static_cast<double>(edge) * m_shown / kImageExtent);
        if (std::exchange(major ? m_lastMajor : m_lastMinor, pixel) == pixel) {
            return;
        }
        if (!major) {
            MarkMinor(radius);
        } else if (!m_across || value + ruling.steps.MinorUnits() < ruling.range.max) {
            MarkMajor(value, radius);  // else the outer circle stands for it
        }
    }

    void MarkMajor(double value, double radius) {
        m_out.SelectPen(m_rings ? m_pens.grid : m_pens.axis);
        const Point half = m_across ? Point{0, m_font.height / 8} : Point{m_font.width / 3, 0};
        m_ownsRings ? Ring(radius) : Tick(Foot(radius), half);
        if (HasRuler()) {
            Tick(OnRuler(radius), half);
        }

        const bool labelled = m_xy.choices.working.gridInFront != 0;
        if (!labelled && !HasRuler()) {
            return;
        }
        const std::string text = LinearNumber(m_scene, m_axis, value).text;
        const Point offset =
            m_across ? Point{0, m_font.height / 5} : Point{m_font.width, -ToInt(m_font.height / 2.5)};
        if (labelled) {
            m_out.Text(Foot(radius) + offset, text);
        }
        if (HasRuler()) {
            m_out.Text(OnRuler(radius) + offset, text);
        }
    }

    void MarkMinor(double radius) {
        if (YSettings(m_xy, 0, m_side).tickMarks == QGTM_NONE) {
            return;
        }
        m_out.SelectPen(m_pens.minorGrid);
        if (m_ownsRings && YSettings(m_xy, 0, YSide::Left).extendTicks) {
            Ring(radius);
            return;
        }
        const Point half = m_across ? Point{0, m_font.height / 10} : Point{m_font.width / 4, 0};
        Tick(Foot(radius), half);
        if (HasRuler()) {
            Tick(OnRuler(radius), half);
        }
    }

    void Ring(double radius) {
        const Rect box = m_across ? Rect::Around(m_pole, ToInt(radius), ToInt(radius * Tallness()))
                                  : Rect::Around(m_pole, ToInt(radius / Tallness()), ToInt(radius));
        const Point left{m_square.left, m_pole.y};
        const Point right{m_square.right, m_pole.y};
        m_out.Arc(box, right, left);
        m_out.Arc(box, left, right);
    }

    void Tick(Point at, Point half) { m_out.Line(at - half, at + half); }

    Point Foot(double radius) const {
        return m_pole + (m_across ? Point{ToInt(radius), 0} : Point{0, ToInt(radius)});
    }

    // The bands of a stacked chart cover its rings, so the scale is repeated under the circle.
    bool HasRuler() const { return m_stacked && m_across; }
    Point OnRuler(double radius) const { return {Foot(radius).x, m_square.bottom + m_font.height}; }

    const AxisScene& m_scene;
    const XyState& m_xy;
    Recorder& m_out;
    const AxisPens& m_pens;
    const NumberedAxis m_axis;
    const Rect m_square;
    const Point m_pole;
    const FontSize m_font;
    const YSide m_side;
    const bool m_across;
    const bool m_stacked;
    const bool m_rings;
    const bool m_ownsRings;  // with both sides in use, the right one has only ticks
    const int m_shown;       // pixels along the radius's direction, for the image's extent
    std::optional<std::int64_t> m_lastMajor;
    std::optional<std::int64_t> m_lastMinor;
};

// The delimiter breaks the caption into two lines.
void WriteHubCaption(const ChartState& chart, Recorder& out, Point pole, FontSize size) {
    const std::string_view caption = chart.text.largestTableValue;
    if (caption.empty()) {
        return;
    }
    if (chart.look.working.fontSize < QGFS_MEDIUM) {
        out.SelectFont(LabelFont(chart, SmallerLabelSize(chart, size)));
    }
    out.SetBkMode(TRANSPARENT);
    out.SetTextAlign(TA_CENTER | TA_BOTTOM);
    const std::size_t split = caption.find(chart.text.Delimiter());
    if (split == std::string_view::npos) {
        out.Text(pole + Point{0, size.height / 2}, caption);
        return;
    }
    out.Text(pole, caption.substr(0, split));
    out.SetTextAlign(TA_CENTER | TA_TOP);
    out.Text(pole, caption.substr(split + 1));
}

// With the pen of the last ring.
void DrawHubAndRuler(const ChartState& chart, const XyState& xy, Recorder& out) {
    const Rect& square = xy.polarSquare;
    const Point pole = square.Center();
    const double halfWidth = square.Width() / kHubsAcross;
    const double halfHeight = square.Height() / kHubsAcross;
    const Rect hub{ToInt(pole.x - halfWidth), ToInt(pole.y - halfHeight), ToInt(pole.x + halfWidth),
                   ToInt(pole.y + halfHeight)};
    out.Ellipse(hub);
    WriteHubCaption(chart, out, pole, xy.layout.polar.labelFont);

    const int line = chart.layout.baseFont.height;
    const int y = square.bottom + line + line / 10;
    out.Line({hub.right, y}, {square.right, y});
}

}  // namespace

void DrawRadiusRings(const AxisScene& scene, const AxisPens& pens) {
    const XyState& xy = scene.xy;
    Recorder& out = scene.canvas.Layer(Layer::Plot);
    out.SetTextColor(DialTextColor(scene.chart, YSettings(xy, 0, YSide::Left).color));
    SelectOpaqueLabels(scene.chart, out);
    out.SelectPen(HasXGrid(xy) ? pens.grid : pens.axis);

    for (const YSide side : kYSides) {
        const bool shown = HasYAxis(xy, 0, side) && HasTicks(YSettings(xy, 0, side).style);
        if (shown && !RadiusScale(scene, pens, side).Draw()) {
            return;
        }
    }
    if (xy.polar.IsStacked()) {
        DrawHubAndRuler(scene.chart, xy, out);
    }
}

}  // namespace qg
