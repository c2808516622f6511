// The stacked polar chart: bands that grow outwards in each point's direction, and the key to their widths.
#include "graphtypes/polar/StackedPolar.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <string>
#include <vector>

#include "chart/image/ColorCycle.h"
#include "chart/text/Fonts.h"
#include "core/Text.h"
#include "xygraph/Mapping.h"

namespace qg {
namespace {

// Builds each point's stack outwards from the centre, one graphed subset at a time, and draws a
// key segment of the same width and ink beside each addition. DrawStackedPolar sets font and text
// colour, then for each subset selects the ink before handing one Band to the key and to the
// stacks, which draw with whatever is selected. Both keep state between calls: the key its next
// place, the stacks the height reached at each point. Subsets must therefore be added in graphing
// order. CalcStackedMax sums the same increments to find the radius that holds them.
constexpr double kWidestBand = kImageExtent / 50.0;  // to either side, along the image's longer side
constexpr int kThinnestBand = kImageExtent / 1000;
constexpr std::size_t kLongestKeyLabel = 63;

// Half the width of a band: `x` where it runs up the image, `y` where it runs across.
using HalfWidth = Position;

// Image units span both sides of the image equally, so equal numbers are unequal lengths unless it
// is square. At aspect 2 a half width of w along X needs 2w along Y to look as wide. The floor of
// 1 keeps either half from vanishing.
HalfWidth WidestBand(double aspect) {
    const HalfWidth half = aspect > 1 ? HalfWidth{kWidestBand, kWidestBand * aspect}
                                      : HalfWidth{kWidestBand / aspect, kWidestBand};
    return {std::max(half.x, 1.0), std::max(half.y, 1.0)};
}

// A null adds nothing, so the stack keeps its height there and later subsets go on from it.
double Increment(const DataGrid& values, int subset, int point) {
    const double value = values.At(subset, point);
    return values.IsNull(value) ? 0.0 : value;
}

// The first graphed subset is a bare line, and each later one is wider than the one before.
struct Band {
    int subset = 0;
    bool isLine = false;
    HalfWidth half;
};

class Key {
public:
    Key(const ChartState& chart, const XyState& xy, Recorder& out)
        : m_out(out),
          m_font(xy.layout.polar.labelFont),
          m_widest(WidestBand(chart.layout.image.aspect)),
          m_beside(IsKeyBeside(chart.layout.image)) {
        const Rect& square = xy.polarSquare;
        // The side is shared among the subsets of the data, not just the graphed ones, so the key
        // may end short of the circle's side. The floor of 1 avoids a division by zero.
        m_step = (m_beside ? square.Height() : square.Width()) / std::max(chart.data.subsets, 1);
        if (m_beside) {
            m_at = Point{square.right, square.top} +
                   Point{ToInt(m_widest.x / 2) + xy.layout.polar.degreeLabel + 2 * m_font.width, 0};
        } else {
            m_at = Point{square.left, square.bottom} + Point{0, Scale(m_font.height, 4.5)} +
                   Point{0, ToInt(m_widest.y / 2)};
            m_staggered = m_step < xy.layout.polar.keyLabel;
        }
    }

    // With the band's pen and brush selected.
    void Add(const Band& band, const std::string& label) {
        const Point from = m_at;
        // Moves on before drawing: `from` keeps the start of the segment, and LabelAnchor reads
        // the new `m_at`, so the label stands at the segment's end.
        m_at = m_at + (m_beside ? Point{0, m_step} : Point{m_step, 0});
        const Point half = m_beside ? Point{ToInt(band.half.x), 0} : Point{0, ToInt(band.half.y)};
        if (band.isLine) {
            m_out.Line(from, m_at);
        } else {
            m_out.Polygon({from - half, from + half, m_at + half, m_at - half});
        }
        m_out.SetTextAlign(m_beside ? TA_LEFT | TA_BOTTOM : TA_RIGHT | TA_TOP);
        m_out.Text(LabelAnchor(), label);
        // Flips only after LabelAnchor has used it, so the first staggered label goes above.
        m_above = !m_above;
    }

private:
    Point LabelAnchor() const {
        if (m_beside) {
            return {ToInt(m_widest.x + m_at.x + m_font.width), m_at.y};
        }
        // Measured from the widest band rather than this one, so the labels line up. The text
        // hangs from its top edge, so the upper row needs a further font height to clear the band.
        const double offset =
            m_staggered && m_above ? -m_widest.y - m_font.height : m_widest.y + m_font.height / 2;
        return {m_at.x, ToInt(m_at.y + offset)};
    }

    Recorder& m_out;
    const FontSize m_font;
    const HalfWidth m_widest;
    const bool m_beside;
    Point m_at;
    int m_step = 0;
    bool m_staggered = false;  // labels that would touch take turns above and below
    bool m_above = true;
};

// Holds a reference to the graphed points and one height for each, so the points must not change
// while it lives.
class Stacks {
public:
    Stacks(const ChartState& chart, const XyState& xy, Recorder& out)
        : m_out(out),
          m_points(xy.graphed.points),
          m_angles(XValues(chart, xy)),
          m_values(YValues(chart, xy)),
          m_mapping(MappingFor(chart, xy, {})),
          m_clamp(xy),
          m_heights(static_cast<std::size_t>(m_points.Count())) {}

    // With the band's pen and brush selected.
    void Add(const Band& band) {
        auto height = m_heights.begin();
        std::optional<Piece> last;
        for (const int point : m_points) {
            // With values 3 and then 2 at a point, the first subset's piece runs from 0 to 3 and
            // the second's from 3 to 5.
            const Piece piece{m_angles.At(band.subset, point), *height,
                              *height + Increment(m_values, band.subset, point)};
            // Points without data, however many, lie on one another: each run of them draws once.
            if (!last || !last->IsSame(piece)) {
                Draw(band, piece);
            }
            // The height is stored even when the piece was not drawn, or later subsets would start
            // too low.
            last = piece;
            *height++ = ToFloat(piece.top);
        }
    }

private:
    struct Piece {
        double degrees = 0.0;
        double bottom = 0.0;
        double top = 0.0;

        bool IsSame(const Piece& other) const {
            // NaN differs from itself under ==, so two NaNs are matched explicitly; otherwise a
            // run of them would never count as the same piece.
            const auto same = [](double a, double b) { return a == b || (a != a && b != b); };
            return same(degrees, other.degrees) && same(bottom, other.bottom) && same(top, other.top);
        }
    };

    void Draw(const Band& band, const Piece& piece) {
        const auto inner = m_clamp(m_mapping.ToImage({piece.degrees, piece.bottom}));
        const auto outer = m_clamp(m_mapping.ToImage({piece.degrees, piece.top}));
        // A piece with either end unplaced is left out whole, though Add still counts its height.
        if (inner && outer) {
            DrawPiece(band, piece.degrees, *inner, *outer);
        }
    }

    void DrawPiece(const Band& band, double degrees, Point inner, Point outer) {
        if (band.isLine) {
            m_out.Line(outer, inner);
            return;
        }
        const double angle = m_mapping.Radians(degrees);
        // The offset lies across the ray: at angle 0 it is (0, half.y), at a quarter turn (half.x,
        // 0).
        const Point half{ToInt(std::sin(angle) * band.half.x), ToInt(std::cos(angle) * band.half.y)};
        // A piece this short in both directions is drawn as one stroke across the ray at its outer
        // end.
        if (std::abs(outer.x - inner.x) < kThinnestBand && std::abs(outer.y - inner.y) < kThinnestBand) {
            m_out.Line(outer - half, outer + half);
        } else {
            m_out.Polygon({outer - half, outer + half, inner + half, inner - half});
        }
    }

    Recorder& m_out;
    const IndexList& m_points;
    const DataGrid m_angles;
    const DataGrid m_values;
    const Mapping m_mapping;
    const PositionClamp m_clamp;
    std::vector<float> m_heights;  // by graphed point
};

// Colours go with the subset; the monochrome shades go round by position, and white gets an outline.
void SelectInk(const ChartState& chart, Recorder& out, int subset, int position) {
    const bool monochrome = chart.look.working.viewingStyle != QGVS_COLOR;
    // At least 1, because the position is taken modulo this: with 3 shades, position 4 uses shade
    // 1.
    const int shades = std::max(chart.subsetStyles.monoColors.GetSize(), 1);
    const COLORREF color = SubsetColorAt(chart, monochrome ? position % shades : subset);
    out.SelectBrush(Brush::Solid(color));
    out.SelectPen(Pen::Solid(monochrome && color == kWhite ? kBlack : color, chart.layout.thinLineWidth));
}

}  // namespace

double CalcStackedMax(const ChartState& chart, const XyState& xy) {
    const DataGrid values = YValues(chart, xy);
    const int subsets = Saturate(xy.roles.size());
    // Points that the array does not hold add nothing, however many the counts promise.
    int heldPoints = 0;
    for (int subset = 0; subset < subsets; ++subset) {
        heldPoints = std::max(heldPoints, values.HeldPoints(subset));
    }
    double highest = 0.0;
    const int points = std::min(chart.data.points, heldPoints);
    for (int point = 0; point < points; ++point) {
        double sum = 0.0;
        for (int subset = 0; subset < subsets; ++subset) {
            sum += Increment(values, subset, point);
        }
        // The order of the arguments matters: if `sum` is NaN the comparison fails and `highest`
        // stays. Starting from 0, a negative sum never counts.
        highest = std::max(highest, sum);
    }
    // The margin is a percentage: a highest stack of 200 with a margin of 10 gives about 220.
    return highest + highest * xy.axisOptions.rangeMargin * 0.01F;
}

void DrawStackedPolar(const ChartState& chart, const XyState& xy, Recorder& out) {
    // The check for no axes must come before `front()` below.
    if (xy.graphed.axes.empty() || chart.status.stopDrawing) {
        return;
    }
    out.SelectFont(LabelFont(chart, xy.layout.polar.labelFont));
    out.SetTextColor(chart.work.colors.graphFore);
    out.SetBkMode(TRANSPARENT);

    Key key(chart, xy, out);
    Stacks stacks(chart, xy, out);
    const HalfWidth widest = WidestBand(chart.layout.image.aspect);
    const std::vector<int>& subsets = xy.graphed.axes.front().subsets;
    for (int position = 0; position < std::ssize(subsets); ++position) {
        const int subset = subsets[position];
        if (xy.Role(subset).comparison) {
            continue;
        }
        // With 5 subsets in the data, positions 0 to 4 get shares 0, 0.25, 0.5, 0.75 and 1.
        // Skipped comparison subsets still use up a position, and so a width, but no place in the
        // key. A single subset divides by 1, not 0.
        const double share = position / std::max(chart.data.subsets - 1.0, 1.0);
        const Band band{subset, position == 0, {share * widest.x, share * widest.y}};
        SelectInk(chart, out, subset, position);
        key.Add(band, std::string(Cut(chart.data.subsetLabels.GetLabel(subset), kLongestKeyLabel)));
        stacks.Add(band);
    }
}

}  // namespace qg
