// Drags the line between two stacked axes, to share their height anew.
#include <algorithm>
#include <cmath>
#include <numeric>

#include "interaction/Coordinates.h"
#include "interaction/Drag.h"

namespace qg {
namespace {

// Moves the boundary between two neighbouring stacked axes and turns the move into new height
// shares. StartSeparatorDrag looks for a separator under the press and makes the drag for it;
// MoveTo keeps a line at the mouse within limits fixed at the start, and Release works out two
// shares from the line's last y. The limits and bands are kept in image units but the line in
// pixels, so they are converted before they are compared.
constexpr double kHeightsPerMargin = 8.333333;  // an axis keeps 12% of the height of all
constexpr double kUnchangedAbove = 0.95;
constexpr double kUnchangedBelow = 1.05;

struct Shares {
    double upper = 0.0;
    double lower = 0.0;
};

class SeparatorDrag final : public Drag {
public:
    // The separator lies below the region with this index, which is not the last.
    SeparatorDrag(BaseGrph& chart, const std::vector<SlotRun>& regions, int index, int y)
        : Drag(Kind::Separator), m_chart(chart), m_index(index) {
        const BySlot<SlotLayout>& slots = chart.Xy().layout.slots;
        const SlotLayout& upper = slots[regions[index].first];
        const SlotLayout& lower = slots[regions[index + 1].first];
        double heights = 0.0;
        for (const SlotRun& run : regions) {
            heights += slots[run.first].region.Height();
        }
        // With regions 10000 image units high in all, the margin is 1200, however small the two
        // axes are.
        const int margin = ToInt(heights / kHeightsPerMargin);
        const int lowerExtra = SatSub(lower.band.Height(), lower.region.Height());
        m_upper = upper.band;
        m_lower = lower.band;
        m_highest = SatAdd(upper.region.top, margin);
        m_lowest = SatSub(SatSub(lower.region.bottom, lowerExtra), margin);

        const Point start{SatAdd(Client().ToPixels(Graph()).left, 1), y};
        // The line has no length until the first move, but its y already counts if the button is
        // released without one.
        m_line = {Mark::Line, start, start};
    }

    std::optional<Mark> Band() const override { return m_line; }
    std::optional<int> Pointer() const override { return m_chart.State().mouseCursors.axisResize; }

    void MoveTo(Point pixel) override {
        const Rect range = Client().ToPixels(Rect{Graph().left, m_highest, Graph().right, m_lowest});
        // Should the margins leave no room, with top below bottom, the upper limit wins.
        const int y = std::max(std::min(pixel.y, range.bottom), range.top);
        m_line = {Mark::Line, {SatAdd(range.left, 1), y}, {SatSub(range.right, 1), y}};
    }

    void Release() override {
        const std::optional<Shares> shares = NewShares();
        if (!shares) {
            return;
        }
        XyState& xy = m_chart.Xy();
        NCFloatArray& working = xy.multi.workingProportions;
        const auto write = [&](NCFloatArray& proportions) {
            proportions.SetAt(m_index, ToFloat(shares->upper));
            proportions.SetAt(m_index + 1, ToFloat(shares->lower));
        };
        // The change lasts only where it reaches the list from which the working shares were copied.
        const bool fromHost = std::ranges::equal(working, xy.multi.proportions);
        if (fromHost) {
            write(xy.multi.proportions);
        }
        if (std::ranges::equal(working, xy.zoom.proportions)) {
            write(xy.zoom.proportions);
        }
        // Written last, because both comparisons above need the old working shares.
        write(working);

        m_chart.ResetImage();
        m_chart.Notify(fromHost ? QGWN_AXISRESIZEPROPERTY : QGWN_AXISRESIZE);
        m_chart.Messenger().InvalidateImage();
    }

private:
    ClientArea Client() const { return ClientArea::Of(m_chart.Handle()); }
    const Rect& Graph() const { return m_chart.State().layout.graph; }

    // The axis that shrinks does so in proportion, and the other takes what is left.
    std::optional<Shares> NewShares() const {
        const Rect upper = Client().ToPixels(m_upper);
        const Rect lower = Client().ToPixels(m_lower);
        const double graphHeight = Graph().Height();
        if (upper.Height() <= 0 || lower.Height() <= 0 || graphHeight <= 0) {
            return std::nullopt;
        }
        const double y = m_line.from.y;
        const double ratio = std::abs(y - upper.top) / upper.Height();
        // The tolerance depends on the upper band alone: if that is 200 pixels high, a line less
        // than 10 pixels from its bottom changes nothing.
        if (ratio > kUnchangedAbove && ratio < kUnchangedBelow) {
            return std::nullopt;
        }

        const NCFloatArray& all = m_chart.Xy().multi.workingProportions;
        const Shares old{all.GetAt(m_index), all.GetAt(m_index + 1)};
        // What the other axes leave of 1: with shares of 0.5, 0.3 and 0.2, the first two divide
        // 0.8 between them.
        const double both = 1.0 - (std::accumulate(all.begin(), all.end(), 0.0) - old.upper - old.lower);
        if (ratio < 1) {
            // With the upper band at 100 to 300 pixels and a share of 0.5, a line at 200 gives
            // 0.25. The floor is the share that the band has with the line at its highest.
            const double share = std::max(old.upper * ratio, SatSub(m_highest, m_upper.top) / graphHeight);
            return Shares{share, both - share};
        }
        // Taken as if the lower band began at the upper one's bottom: with bands at 100 to 300 and
        // 300 to 500, a line at 400 keeps half of the lower.
        const double kept = std::abs(y - upper.bottom - lower.Height()) / lower.Height();
        const double share = std::max(old.lower * kept, SatSub(m_lower.bottom, m_lowest) / graphHeight);
        return Shares{both - share, share};
    }

    BaseGrph& m_chart;
    const int m_index;
    Rect m_upper;  // the two bands and the range of the line, in image units
    Rect m_lower;
    int m_highest = 0;
    int m_lowest = 0;
    Mark m_line;
};

// The X axes have hot spots of the same kind, but none along the bottom of an upper region.
bool IsSeparatorBelow(const XyState& xy, const SlotRun& region, const HotSpotRecord& record, Point image) {
    // The centre must match the band's bottom to the unit, so these hot spots have to stay centred
    // on it.
    const Rect rect{record.left, record.top, record.right, record.bottom};
    return record.kind == QGHS_XAXIS && record.data2 == region.first && rect.Contains(image) &&
           rect.Center().y == xy.layout.slots[region.first].band.bottom;
}

bool IsCovered(BaseGrph& chart, Point pixel) {
    // A reference, so the kind compared below is the one in place once TestHotSpot has run.
    const HotSpotRecord& hit = chart.State().exchange.lastHotSpot;
    return chart.TestHotSpot(pixel) && hit.kind != QGHS_GRAPH && hit.kind != QGHS_XAXIS;
}

}  // namespace

DragPtr StartSeparatorDrag(BaseGrph& chart, Point pixel) {
    const ChartState& state = chart.State();
    const XyState& xy = chart.Xy();
    const std::optional<Point> image = ClientArea::Of(chart.Handle()).ToImage(pixel);
    if (!state.allow.axisResize || xy.mode.histogram || state.work.axesSwapped || !image) {
        return nullptr;
    }
    const std::vector<SlotRun> regions = StackedRegions(xy);
    // The last region has no neighbour below, so a single region offers nothing to drag.
    for (int index = 0; index + 1 < std::ssize(regions); ++index) {
        const bool pressed = std::ranges::any_of(state.hotSpots.axisBands.Records(), [&](const auto& record) {
            return IsSeparatorBelow(xy, regions[index], record, *image);
        });
        if (pressed && !IsCovered(chart, pixel)) {
            // The drag keeps the index to find its pair in the working proportions, which must
            // therefore follow the order of the regions.
            return std::make_shared<SeparatorDrag>(chart, regions, index, pixel.y);
        }
    }
    return nullptr;
}

}  // namespace qg
