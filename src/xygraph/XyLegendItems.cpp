// Decides which subsets and extra entries the legend of an x/y chart lists, and what their samples show.
#include <algorithm>
#include <unordered_set>
#include <vector>

#include "chart/legend/LegendItems.h"
#include "chart/marks/Samples.h"
#include "xygraph/PlotMethods.h"
#include "xygraph/XyLegend.h"

namespace qg {
namespace {

// Fills the cleared chart.layout.legend.items in one pass: subsets slot by slot, or colour bands
// once, with each slot's extra entries after its subsets. The entries are then put in the host's
// order. It holds only references to the chart, so it serves a single call.
class ItemLister {
public:
    ItemLister(Canvas& canvas, ChartState& chart, const XyState& xy)
        : m_canvas(canvas),
          m_chart(chart),
          m_xy(xy),
          m_listed(chart.legend.subsets.begin(), chart.legend.subsets.end()) {}

    // The order of the steps decides who gets room, because all entries count against the same
    // limit: once the list is full, later subsets and extras are dropped. Bands are added before
    // the loop since they belong to no slot, and they need no reordering because AddBands already
    // walks the host's list.
    void Run() {
        // The list then names the colour bands of the plot, however many rows of data there are.
        const bool bands = PlotsContourColors(m_xy) && !m_listed.empty();
        if (bands) {
            AddBands();
        }
        for (int slot = 0; slot < m_xy.graphed.Slots(); ++slot) {
            if (!bands) {
                AddSubsets(slot);
            }
            AddExtras(slot);
        }
        if (!bands) {
            FollowHostOrder();
        }
    }

private:
    bool IsFull() const { return m_chart.layout.legend.items.size() >= kMaxLegendItems; }

    // The block of entries that a slot's subsets go to; -1 when it has none.
    int LegendGroupOf(int slot) const {
        if (!IsLegendInAxisRegions(m_chart, m_xy)) {
            return 0;
        }
        // Without overlapping axes each slot is its own block. With them the block is the position
        // among the graphed groups, not the group's number: if only groups 0 and 2 are graphed, an
        // axis of group 2 goes to block 1.
        if (m_xy.multi.axesPerGroup.IsEmpty()) {
            return slot;
        }
        const std::vector<GraphedGroup>& groups = m_xy.graphed.groups;
        const auto found = std::ranges::find(groups, m_xy.GroupOf(m_xy.AxisAt(slot)), &GraphedGroup::group);
        return found == groups.end() ? -1 : Saturate(found - groups.begin());
    }

    void Add(LegendItem item, int slot) {
        item.group = LegendGroupOf(slot);
        AddLegendItem(m_chart, m_canvas, std::move(item));
    }

    void AddBands() {
        // Walks the host's list and not m_listed, because the set has lost the order. Negative
        // numbers name no band and are passed over.
        for (const int band : m_chart.legend.subsets) {
            if (band >= 0 && !IsFull()) {
                LegendItem item = SubsetLegendItem(m_chart, band);
                item.sample.color = SubsetColorAt(m_chart, band);
                Add(std::move(item), 0);
            }
        }
    }

    // The subsets that make up an axis's high/low figures share one colour and have no entries.
    int HighLowSubsetsOf(const GraphedAxis& graphed) const {
        // High/low figures exist only while one method holds for the whole axis; as soon as
        // subsets have methods of their own, the result is 0.
        const bool figures = !HasSubsetMethods(m_xy) && graphed.has.left &&
                             m_xy.choices.working.method[graphed.axis] == QGPM_HIGHLOW;
        return figures ? HighLowSubsets(m_xy.y[graphed.axis].highLowStyle) : 0;
    }

    // A subset without an entry still takes its colour, as it does from the painters.
    void AddSubsets(int slot) {
        const GraphedAxis& graphed = m_xy.graphed.axes[slot];
        const int first = HighLowSubsetsOf(graphed);
        // The cycle starts anew for each slot. If the figures take 3 subsets, positions 0 to 2 use
        // up one colour together and position 3 gets the second.
        ColorCycle colors;
        if (first > 0) {
            colors.NextSubsetColor(m_chart);
        }
        for (int position = first; position < std::ssize(graphed.subsets) && !IsFull(); ++position) {
            const int subset = graphed.subsets[position];
            const COLORREF cycled = colors.NextSubsetColor(m_chart);
            if (IsListed(subset) && IsPainted(subset)) {
                Add(ItemOf(subset, cycled), slot);
            }
        }
    }

    bool IsListed(int subset) const { return m_listed.empty() || m_listed.contains(subset); }

    // A subset listed on the right is left out only in a histogram, and stacking doesn't matter to
    // it. Another comparison subset is left out on the stacked axis if the stack is in percent, or
    // if it is a plain stack and comparisonAsNormal is set. Whatever passes must still have a
    // method other than the hidden one.
    bool IsPainted(int subset) const {
        const SubsetRole role = m_xy.Role(subset);
        const ImageMode& mode = m_xy.mode;
        const bool stackHidesComparison =
            mode.percentStacked || (mode.stacked && m_xy.choices.working.comparisonAsNormal);
        if (role.listedRight
                ? mode.histogram
                : role.comparison && role.axis == m_xy.extents.stackedAxis && stackHidesComparison) {
            return false;
        }
        return SubsetCode(m_xy, subset).method != QGPM_HIDDEN;
    }

    // A histogram of several subsets gets line samples; with exactly one graphed subset the sample
    // comes from the method's own entry.
    SampleFamily FamilyOf(int method) const {
        const bool histogramLines =
            method == QGPM_HISTOGRAM && !HasSubsetMethods(m_xy) && m_xy.graphed.subsets.size() != 1;
        return histogramLines ? SampleFamily::Line : MethodOf(method).sample;
    }

    bool IsHatched(int subset) const {
        if (m_chart.subsetStyles.hatch.IsEmpty()) {
            return false;
        }
        if (!HasSubsetMethods(m_xy)) {
            return MethodOf(m_xy.choices.working.method[m_xy.Role(subset).axis]).hatched;
        }
        const int method = SubsetCode(m_xy, subset).method;
        // On a scientific graph this method counts as sticks, so its sample stays without a hatch
        // even where the method is marked as hatched.
        const bool sticks = m_chart.objectType == QGO_SGRAPH && method == QGPM_AREASTACKED;
        return MethodOf(method).hatched && !sticks;
    }

    LegendItem ItemOf(int subset, COLORREF cycledColor) const {
        const SubsetStyles& styles = m_chart.subsetStyles;
        const SampleFamily family = FamilyOf(MethodOfSubset(m_xy, subset));
        LegendItem item = SubsetLegendItem(m_chart, subset);
        Sample& sample = item.sample;
        sample.hatched = IsHatched(subset);
        sample.hatchStyle = styles.hatch.GetAt(subset);
        if (family == SampleFamily::Symbol) {
            sample.code = SymbolSampleCode(styles.pointTypes.GetAt(subset), m_xy.plot.lineWidth);
        } else if (family == SampleFamily::Line) {
            sample.code = LineSampleCode(styles.lineStyles.GetAt(subset));
        }

        // The colour view takes the host's colour and ignores the cycled one. In the other views
        // only box samples use the cycled colour; symbols and lines share the one ink, and a
        // line's outline has to match it.
        if (m_chart.look.working.viewingStyle == QGVS_COLOR) {
            sample.color = styles.colors.GetAt(subset);
        } else {
            sample.color = family == SampleFamily::Box ? cycledColor : MonochromeInk(m_chart);
            if (family == SampleFamily::Line) {
                sample.barOutline = sample.color;
            }
        }
        return item;
    }

    // They explain annotations, and so come and go with them.
    void AddExtras(int slot) {
        if (!m_chart.look.working.showAnnotations) {
            return;
        }
        const GraphedAxis& graphed = m_xy.graphed.axes[slot];
        const NCUIntArray& types = m_chart.legend.extraTypes;
        for (int extra = 0; extra < types.GetSize() && !IsFull(); ++extra) {
            // The type alone tells the side. An extra entry appears only if its axis is graphed
            // and has that side, so one meant for a missing right axis is omitted.
            const YSide side = types.GetAt(extra) >= QGLT_RIGHTAXIS ? YSide::Right : YSide::Left;
            if (m_xy.annotations.extraLegendAxes.GetAt(extra) == graphed.axis && graphed.has[side]) {
                Add(ExtraLegendItem(m_chart, extra), slot);
            }
        }
    }

    void FollowHostOrder() {
        LegendLayout& legend = m_chart.layout.legend;
        std::unordered_set<int> unplaced;
        for (const LegendItem& item : legend.items) {
            if (item.id < kFirstExtraLegendId) {
                unplaced.insert(item.id);
            }
        }
        std::vector<int> order;
        for (const int subset : m_chart.legend.subsets) {
            // Erasing makes each subset count once and skips those that got no entry: with entries
            // 2 and 5 and a host list of 5, 2, 5, 7, the order is 5, 2. An empty host list gives
            // an empty order.
            if (unplaced.erase(subset) != 0) {
                order.push_back(subset);
            }
        }
        OrderLegendItems(legend, order);
    }

    Canvas& m_canvas;
    ChartState& m_chart;
    const XyState& m_xy;
    std::unordered_set<int> m_listed;  // empty: the host lists all subsets
};

}  // namespace

void LayoutLegendItems(Canvas& canvas, ChartState& chart, const XyState& xy) {
    // Cleared even when the legend is off, so that no entries of an earlier layout remain.
    chart.layout.legend.items.clear();
    if (chart.legend.show) {
        ItemLister(canvas, chart, xy).Run();
    }
}

}  // namespace qg
