// The grid of the polar and the stacked polar chart: the circle, its degrees and spokes, and the rings.
#include "graphtypes/polar/PolarGrid.h"

#include <cmath>
#include <string>
#include <utility>
#include <vector>

#include "axes/AxisKit.h"
#include "core/Text.h"
#include "graphtypes/polar/Dial.h"
#include "graphtypes/polar/RadiusRings.h"
#include "xygraph/Mapping.h"

namespace qg {
namespace {

// Draws the polar grid into the plot layer: the circle, then ticks, spokes and degree labels, then
// the rings. DegreeScale does the middle part: Marks lists the angles for a step, At turns an
// angle and a share of the radius into an image point, and Draw decides which marks get a spoke or
// a label. Fonts, colours and pens are selected into one shared recorder, so the order of the
// calls matters.
constexpr int kQuarterTurn = 90;
constexpr int kHalfTurn = 180;
constexpr int kFullTurn = 360;
constexpr double kTickStep = 5.0;
constexpr double kLabelStep = 45.0;
constexpr double kTickStart = 0.98;  // of the radius
constexpr std::size_t kLongestLabel = 20;

// A tenth of an image unit on the largest circle that an image holds. Finer marks cannot be told apart, and
// would cost millions of steps.
constexpr double kFinestStep = 0.1 / (kImageExtent / 2) * kDegreesPerRadian;

// The remainder must be exactly zero; its sign does not matter, so -315 is a multiple of 45. A
// step of zero gives NaN and therefore false.
bool IsMultiple(double degrees, double step) {
    return std::fmod(degrees, step) == 0;
}

// Keeps references to the scene and the pens and must not outlive them. A manual grid replaces
// both default steps, 5 degrees for ticks and 45 for labels.
class DegreeScale {
public:
    DegreeScale(const AxisScene& scene, const AxisPens& pens)
        : m_scene(scene),
          m_xy(scene.xy),
          m_out(scene.canvas.Layer(Layer::Plot)),
          m_pens(pens),
          m_axis(m_xy.x.bottom),
          m_square(m_xy.polarSquare),
          m_offset(m_xy.multi.separatorLine),
          m_tickStep(m_axis.manualGrid ? m_axis.manualLine : kTickStep),
          m_labelStep(m_axis.manualGrid ? m_axis.manualTick : kLabelStep) {}

    void Draw() {
        if (!HasTicks(m_axis.style)) {
            return;
        }
        m_out.SetTextColor(DialTextColor(m_scene.chart, m_axis.color));
        const bool spokes = HasYGrid(m_xy);  // the first of the two grid choices is "Degrees" here
        const bool extended = m_axis.extendTicks != 0;
        // Extended ticks become spokes of their own in the loop below, so separate ticks would
        // only repeat their outer ends.
        if (!(extended && spokes) && m_axis.tickMarks != QGTM_NONE) {
            DrawTicks();
        }
        int labels = 0;
        // By default, extended ticks give 72 marks of which 8 are labelled; otherwise there are
        // just the 8. With extended ticks a label appears only where a tick step lands on a
        // multiple of the label step.
        for (const Mark& mark : Marks(extended ? m_tickStep : m_labelStep)) {
            const bool labelled = mark.major || !extended;
            if (spokes) {
                m_out.SelectPen(m_pens.Grid(!labelled));
                m_out.Line(At(mark.degrees, SpokeStart(mark.degrees, labelled)), mark.onCircle);
            }
            if (labelled && HasNumberBand(m_axis.style)) {
                // The index counts written labels, not marks, so that minor marks use up none of
                // the host's names.
                WriteLabel(mark, labels++);
            }
        }
    }

private:
    struct Mark {
        double degrees;  // negative on a chart that runs clockwise
        Point onCircle;
        bool major;
    };

    // Of the marks that share a place only the first major and the first minor one are kept.
    std::vector<Mark> Marks(double step) const {
        std::vector<Mark> marks;
        // Written as a negation so that NaN is turned away along with zero and negative steps,
        // with which the loop would not end.
        if (!(step >= kFinestStep)) {
            return marks;
        }
        // An inverted axis counts up from -360: the mark at -315 lies where 45 would, but is
        // labelled 315, so the numbers run clockwise.
        const double start = m_axis.inverted ? -kFullTurn : 0;
        std::optional<Point> lastMajor;
        std::optional<Point> lastMinor;
        int count = 0;
        // Multiplying the count avoids the rounding errors that repeated adding would pile up. 360
        // itself is left out, as it falls on the first mark.
        for (double turned = 0; turned < kFullTurn; turned = ++count * step) {
            const Mark mark{start + turned, At(start + turned, 1), IsMultiple(start + turned, m_labelStep)};
            // Each mark is compared with the previous one of its own kind, so a minor mark never
            // displaces a major one at the same place.
            if (std::exchange(mark.major ? lastMajor : lastMinor, mark.onCircle) != mark.onCircle) {
                marks.push_back(mark);
            }
        }
        return marks;
    }

    // Angles run counterclockwise from the right, and y is subtracted because it grows downwards.
    // With an offset of 90, mark 0 lies at the top.
    Point At(double degrees, double shareOfRadius) const {
        const double angle = (m_offset + degrees) / kDegreesPerRadian;
        const Point pole = m_square.Center();
        return {ToInt(ToFloat(pole.x + std::cos(angle) * m_square.Width() / 2 * shareOfRadius)),
                ToInt(ToFloat(pole.y - std::sin(angle) * m_square.Height() / 2 * shareOfRadius))};
    }

    void DrawTicks() {
        for (const Mark& mark : Marks(m_tickStep)) {
            m_out.SelectPen(m_pens.Tick(!mark.major));
            m_out.Line(At(mark.degrees, kTickStart), mark.onCircle);
        }
    }

    // Spokes may keep clear of the crowded centre; those of the four quarters never do.
    double SpokeStart(double degrees, bool labelled) const {
        constexpr double kTwelfthTurn = 30.0;
        const PolarSettings& polar = m_xy.polar;
        const double span = YSettings(m_xy, 0, YSide::Left).manual.Span();
        // A zero span would be divided by below. The starts are in units of the radius axis: 2 on
        // a span of 10 begins the spoke at 0.2 of the radius.
        if (span == 0 || IsMultiple(degrees, kQuarterTurn)) {
            return 0.0;
        }
        if (polar.spokeStart30 != 0 && IsMultiple(degrees, kTwelfthTurn)) {
            return polar.spokeStart30 / span;
        }
        return (!labelled && polar.minorSpokeStart != 0 ? polar.minorSpokeStart : polar.spokeStart) / span;
    }

    std::string LabelText(const Mark& mark, int index) const {
        const CLabelArray& names = m_scene.chart.data.pointLabels;
        if (!names.IsEmpty()) {
            return std::string(Cut(names.GetLabel(index), kLongestLabel));
        }
        const int shown = std::abs(ToInt(mark.degrees)) % kFullTurn;
        return m_scene.labels.Ask({m_axis.customNumbers != 0, QGAK_X}, shown, std::to_string(shown));
    }

    // The label turns its nearest corner or edge to the circle.
    void WriteLabel(const Mark& mark, int index) {
        // The second remainder brings negative angles into 0 to 359: -315 becomes 45.
        const int direction = (ToInt(m_offset + mark.degrees) % kFullTurn + kFullTurn) % kFullTurn;
        const bool level = direction % kHalfTurn == 0;
        const bool upright = direction % kHalfTurn == kQuarterTurn;
        const bool left = direction > kQuarterTurn && direction < kHalfTurn + kQuarterTurn;
        const bool above = !level && direction < kHalfTurn;

        // At 45 degrees the text's bottom left corner touches the circle, at 270 the middle of its
        // top edge.
        m_out.SetTextAlign((upright ? TA_CENTER : left ? TA_RIGHT : TA_LEFT) | (above ? TA_BOTTOM : TA_TOP));
        // Labels at the far right and left hang from their top edge, so half the font height
        // centres them on the mark.
        const Point lift{0, level ? m_xy.layout.polar.labelFont.height / 2 : 0};
        m_out.Text(mark.onCircle - lift, LabelText(mark, index));
    }

    const AxisScene& m_scene;
    const XyState& m_xy;
    Recorder& m_out;
    const AxisPens& m_pens;
    const AxisSettings& m_axis;
    const Rect m_square;
    // Degrees by which the whole scale is turned. It moves the marks but does not change the
    // numbers written at them.
    const int m_offset;
    const double m_tickStep;
    const double m_labelStep;
};

}  // namespace

void DrawPolarGrid(const AxisScene& scene) {
    Recorder& out = scene.canvas.Layer(Layer::Plot);
    const AxisPens pens(scene);
    out.SelectFont(LabelFont(scene.chart, scene.xy.layout.polar.labelFont));
    // The circle may be filled with the background colour, so it has to come before the spokes and
    // rings. It also leaves the background mode transparent for the degree labels.
    DrawDial(scene.chart, out, scene.xy.polarSquare, pens.axis);
    DegreeScale(scene, pens).Draw();
    DrawRadiusRings(scene, pens);
}

}  // namespace qg
