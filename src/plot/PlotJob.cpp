// What one painter is asked to paint, and the rules of colour and size that all painters share.
#include "plot/PlotJob.h"

#include <algorithm>

#include "chart/image/ColorCycle.h"
#include "chart/image/DeviceGrid.h"
#include "chart/marks/Symbols.h"

namespace qg {
namespace {

// The subsets that a list of per-point values applies to: the listed ones, or all if none is listed.
class SubsetFilter {
public:
    // Sorts a copy, which the binary search in Has needs, and leaves the host's list in its own
    // order.
    SubsetFilter(bool hasValues, const NCUIntArray& listed)
        : m_hasValues(hasValues), m_listed(listed.begin(), listed.end()) {
        std::ranges::sort(m_listed);
    }

    bool Has(int subset) const {
        // Without any values no subset passes, whether or not it is listed.
        return m_hasValues && (m_listed.empty() || std::ranges::binary_search(m_listed, subset));
    }

private:
    bool m_hasValues;
    std::vector<int> m_listed;
};

// Returns the number of places.
int AssignBarSlots(const XyState& xy, std::span<PlottedSubset> subsets) {
    int bars = 0;
    int stacks = 0;
    for (PlottedSubset& subset : subsets) {
        // Set before this subset is counted, so it holds the places taken by those in front. A
        // plain bar, an upright stacked bar and a plain bar get 0, 1 and 2, and 3 is returned.
        // Further stacked subsets add no place, and neither do subsets that are not bars.
        subset.barSlot = bars + stacks;
        const PlotMethod method = MethodOf(SubsetCode(xy, subset.number).method);
        if (method.painter == Painter::Bar) {
            bars += method.stacking == Stacking::None ? 1 : 0;
            stacks = method.StackedUpright() ? 1 : stacks;
        }
    }
    return bars + stacks;
}

}  // namespace

// Looks up colours and list membership once, so that painters need not search for each point.
// `slot` must be initialized first, as `number` and `region` are found through it.
PlottedAxis::PlottedAxis(const ChartState& chart, const XyState& xy, int graphedSlot)
    : slot(graphedSlot),
      number(xy.AxisAt(slot)),
      region(xy.layout.slots[static_cast<std::size_t>(slot)].region) {
    const SubsetStyles& styles = chart.subsetStyles;
    const SubsetFilter colored(!styles.pointColors.IsEmpty(), styles.pointColorSubsets);
    const SubsetFilter typed(!styles.perPointTypes.IsEmpty(), styles.pointTypeSubsets);
    const bool monochrome = chart.look.working.viewingStyle != QGVS_COLOR;
    ColorCycle shades;
    for (const int subset : xy.graphed.axes[static_cast<std::size_t>(slot)].subsets) {
        // In monochrome the shades are dealt out in drawing order, so a subset's shade depends on
        // its place on the axis and not on its number.
        subsets.push_back({.number = subset,
                           .position = Saturate(subsets.size()),
                           .color = monochrome ? shades.NextSubsetColor(chart) : styles.colors.GetAt(subset),
                           .hasPointColors = colored.Has(subset),
                           .hasPointTypes = typed.Has(subset)});
    }
    if (HasSubsetMethods(xy)) {
        barSlots = AssignBarSlots(xy, subsets);
    }
}

bool PlotJob::CollectsHotSpots() const {
    // Counted in 64 bits, since 100,000 points by 50,000 subsets would overflow an int. The count
    // covers the subsets of all axes, so the answer is the same for each axis.
    const std::int64_t cells = std::int64_t{xy.graphed.points.Count()} * std::ssize(xy.graphed.subsets);
    return chart.allowHotSpots.data != 0 && cells <= xy.plot.hotSpotLimit;
}

bool PlotJob::DrawsBubbles() const {
    // Looks at the method chosen for the whole axis, not at the job's own row.
    return !IsGraph() && !comparisonPass && xy.allow.bubble != 0 &&
           xy.choices.working.method[static_cast<std::size_t>(axis.number)] == QGPM_BUBBLE;
}

bool PlotJob::ShowsSubsetSymbols() const {
    // A single subset needs no symbol to tell it apart, unless the host has chosen random subsets.
    return chart.look.working.viewingStyle == QGVS_MONOWITHSYMBOLS &&
           (xy.graphed.subsets.size() > 1 || !xy.choices.working.randomSubsets.IsEmpty());
}

COLORREF PlotJob::InkOf(const PlottedSubset& subset, const NCUIntArray& styles) const {
    // The list must reach every subset of the data. With four subsets and three styles, each
    // subset keeps its own shade.
    return IsMonochrome() && styles.GetSize() >= chart.data.subsets ? MonochromeInk(chart) : subset.color;
}

Size PlotJob::MarkerSize() const {
    // Reads the point size from the settings, which are limited before the painter is called.
    return AlignToDeviceGrid(chart.layout.image, CalcPointSymbolSize(chart.layout.image, xy.plot.pointSize));
}

Size PlotJob::DotSize() const {
    // Follows the line width, unlike the marker, which follows the point size.
    return SymbolSize(chart.layout.image, LineSymbolUnits(xy.plot.lineWidth));
}

MappingChoice PlotJob::AxesOf(const PlottedSubset& subset) const {
    const SubsetRole role = xy.Role(subset.number);
    return {.slot = axis.slot,
            .ySide = role.ySide,
            .xSide = role.xSide,
            .swapped = chart.work.axesSwapped && comparisonPass};
}

int PlotJob::Baseline(const Mapping& mapping) const {
    if (xy.y[static_cast<std::size_t>(axis.number)].zeroBaseline == 0) {
        return axis.region.bottom;
    }
    const AxisMapping& y = mapping.y;
    // Zero lies at or above the top edge, so areas and sticks hang from there. This test comes
    // first, so a range of 0 to 0 also gives the top.
    if (y.min <= 0 && y.max <= 0) {
        return axis.region.top;
    }
    // With both signs in range, the negative minimum moves the line up from the bottom: a bottom
    // of 400, a minimum of -50 and a scale of 2 give 300.
    return y.min >= 0 && y.max >= 0 ? axis.region.bottom : ToInt(axis.region.bottom + y.min * y.scale);
}

void PlotTools::LinePen(const PlottedSubset& subset, COLORREF color) {
    SelectPen(m_linePens.Data(m_job.chart.subsetStyles.lineStyles.GetAt(subset.number), color));
}

void PlotTools::SelectBrush(const Brush& brush) {
    if (brush.style == BS_HATCHED) {
        m_cache.SelectCachedHatchBrush(m_job.recorder, brush.color, brush.detail);
    } else {
        // Of any brush that is not hatched, only the colour is used.
        SolidBrush(brush.color);
    }
}

void PlotTools::Black() {
    m_job.recorder.SelectPen(Pen::Solid(kBlack));
    m_job.recorder.SelectBrush(Brush::Solid(kBlack));
}

// The mode stays in force until the next call, so a painter must switch it again when it changes
// between filled and open hatches.
void PlotTools::BackHatches(bool filled) {
    m_job.recorder.SetBkMode(filled ? OPAQUE : TRANSPARENT);
    if (filled) {
        const COLORREF color = m_job.chart.style.hatchBackColor;
        m_job.recorder.SetBkColor(color == QGCOLOR_AUTO ? m_job.chart.work.colors.graphBack : color);
    }
}

void PlotTools::Symbol(int code, Point at, Size half, COLORREF color) {
    DrawAlignedSymbol(m_job.chart, m_job.recorder, code, at, half, color);
}

Brush FillBrushOf(COLORREF color, const NCUIntArray& hatches, std::int64_t index) {
    // An empty list gives -1, which lies below the range of hatch styles and so leads to a solid
    // brush, as does any other number outside it.
    const int hatch = hatches.IsEmpty() ? -1 : hatches.GetAt(index);
    return hatch >= HS_HORIZONTAL && hatch <= HS_DIAGCROSS ? Brush::Hatch(color, hatch) : Brush::Solid(color);
}

COLORREF Darkened(COLORREF color, double factor) {
    // With a factor of 0.75, the components 200, 100 and 51 become 150, 75 and 38.
    return RGB(Scale(GetRValue(color), factor), Scale(GetGValue(color), factor),
               Scale(GetBValue(color), factor));
}

Point DepthOffset(const ImageSize& image, int thickness) {
    constexpr int kDepthPerThickness = 4;
    // Image y grows downward, hence the minus sign for up. The aspect corrects the height alone: a
    // thickness of 3 gives (12, -12) when the aspect is 1.
    return {kDepthPerThickness * thickness, SatMul(-kDepthPerThickness, Scale(thickness, image.aspect))};
}

Point ShadowOffset(const ImageSize& image, int distance) {
    const Size offset = ScaleByAspect(image, distance);
    return {offset.width, offset.height};
}

}  // namespace qg
