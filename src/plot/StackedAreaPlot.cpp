// Paints areas piled on each other, as sums or as percentages.
#include <optional>
#include <vector>

#include "plot/Areas.h"
#include "plot/MethodPainters.h"
#include "plot/Pile.h"
#include "plot/Series.h"

namespace qg {
namespace {

// Stacks the subsets' values point by point and paints the resulting areas. PileUp walks the
// subsets from the bottom up, adds each value to the pile of its position and closes each run of
// tops into an outline. DrawStackedAreaPlot then paints these layers from the top down, since each
// lower one has to cover part of those above it. Markers and subset symbols follow in passes of
// their own, once all the areas are filled.
constexpr double kStackSideShade = 0.5;

// Every layer reaches from its top down to the bottom of the axis, and lower layers are painted over it.
struct AreaLayer {
    // Refers into the job's subsets, so a layer must not outlive them.
    const PlottedSubset& subset;
    AreaOutline outline;
};

// From the bottom up, without the subsets that have no point.
std::vector<AreaLayer> PileUp(const PlotJob& job) {
    const PositionClamp clamp(job.xy);
    // With methods of their own, subsets are painted one by one, and a hot spot gives way only to the one
    // recorded before it in the same subset.
    std::optional<PointHotSpots> hotSpots;
    // One pile for each position, shared by all subsets, so a value starts where the subset below
    // ended. A null adds nothing, and the next subset rests on whatever is there.
    std::vector<Pile> stacks(static_cast<std::size_t>(job.points.Count()));
    std::vector<AreaLayer> layers;
    for (const PlottedSubset& subset : job.subsets) {
        const MethodCode code = SubsetCode(job.xy, subset.number);
        const PlotMethod method = HasSubsetMethods(job.xy) ? MethodOf(code.method) : job.method;
        // A subset skipped here adds nothing to the piles either.
        if (method.painter != Painter::StackedArea || job.xy.Role(subset.number).comparison) {
            continue;
        }
        const Mapping mapping = MappingFor(job.chart, job.xy, {.slot = job.axis.slot, .ySide = code.ySide});
        const double scale = mapping.y.scale;
        // Where the value 0 lies on the image, even if the axis does not start there. With the
        // origin at 500, a minimum of 10 and a scale of 2 it is 520; a total of 30 then lies 60
        // higher, at 460.
        const double zero = mapping.origin.y + mapping.y.min * scale;
        if (!hotSpots || HasSubsetMethods(job.xy)) {
            hotSpots.emplace(job.chart.layout, job.canvas, job.MarkerSize(), job.CollectsHotSpots());
        }
        const Series series(job, subset.number);
        AreaOutline outline;
        Point top;
        for (int position = 0; position < series.Count(); ++position) {
            const auto y = series.YAt(position);
            if (!y) {
                continue;
            }
            // The host's number finds the data and names the hot spot, while the position picks
            // the pile and the place along X.
            const int point = series.IndexAt(position);
            Pile& stack = stacks[static_cast<std::size_t>(position)];
            const PileSegment segment =
                method.stacking == Stacking::Percent
                    ? stack.PushPercent(Pile::Percent(job.xy, point, *y), scale, clamp)
                    : stack.Push(*y, scale, clamp);
            top = {clamp.X(mapping.origin.x + mapping.x.scale * (position + 1.0 - mapping.x.min)),
                   clamp.Y(zero - segment.to)};
            outline.Add(top);
            hotSpots->Add(top, subset.number, point);
        }
        if (!outline.Empty()) {
            // top still holds the last point that was not null, which is where the right edge
            // comes down.
            outline.Close(job.axis.region.bottom, top.x);
            layers.push_back({subset, std::move(outline)});
        }
    }
    return layers;
}

void Fill(const PlotJob& job, PlotTools& tools, const AreaLayer& layer, bool isTop) {
    const ImageSize& image = job.chart.layout.image;
    // Beyond the point limit the areas are painted flat, and may then get a shadow instead.
    const bool hasDepth = job.WantsDepth() && job.points.Count() <= job.xy.plot.depthPointLimit;
    const auto vertices = layer.outline.Vertices();
    tools.Black();
    if (hasDepth) {
        // Of the lower layers only the right end can be seen.
        job.recorder.SelectBrush(Brush::Solid(Darkened(layer.subset.color, kStackSideShade)));
        // The faces come before the front polygon, which covers whatever of them reaches into it.
        DrawFaces(job.recorder, isTop ? vertices : vertices.last(2), DepthOffset(image, kAreaThickness));
    } else if (isTop && job.HasShadows()) {
        // Only the top layer casts a shadow: the upper layers are painted first, so the shadow of
        // a lower one would fall on them.
        job.recorder.Polygon(layer.outline.Shadow(image).Vertices());
    }
    job.recorder.SelectPen(Pen::Solid(hasDepth ? kBlack : AreaEdgeColor(job, layer.subset)));
    job.recorder.SelectBrush(
        FillBrushOf(layer.subset.color, job.chart.subsetStyles.hatch, layer.subset.number));
    job.recorder.Polygon(vertices);
}

void DrawMarkers(const PlotJob& job, PlotTools& tools, const AreaLayer& layer) {
    const Size marker = job.MarkerSize();
    const COLORREF color = job.IsMonochrome() ? job.chart.work.colors.graphBack : layer.subset.color;
    job.recorder.SelectPen(Pen::Solid(color));
    tools.SolidBrush(kBlack);
    for (const Point at : layer.outline.Points()) {
        tools.Symbol(QGPT_SOLIDCIRCLE, at, marker, color);
    }
}

void DrawSubsetSymbols(const PlotJob& job, PlotTools& tools, const AreaLayer& layer) {
    const Size dot = job.DotSize();
    const COLORREF color = SymbolColorOn(layer.subset.color, !job.chart.subsetStyles.hatch.IsEmpty());
    tools.ThinPen(color);
    tools.SolidBrush(color);
    // Each layer has its own spacer, so symbols keep their distance only from those of the same
    // layer.
    SymbolSpacer spacer(job.xy.plot.shadowDepth);
    const auto points = layer.outline.Points();
    // A symbol stands between two neighbouring points, so an area of a single point gets none.
    for (std::size_t i = 1; i < points.size(); ++i) {
        if (spacer.HasRoomAt(Midpoint(points[i - 1], points[i]))) {
            const Point place = SymbolPlaceInArea(job.chart.layout, points[i - 1], points[i], dot);
            tools.Symbol(job.SymbolOf(layer.subset), place, dot, color);
            spacer.Placed(place);
        }
    }
}

}  // namespace

void DrawStackedAreaPlot(const PlotJob& job) {
    const std::vector<AreaLayer> layers = PileUp(job);
    const auto topDown = layers | std::views::reverse;
    PlotTools tools(job);
    // Fills an outline that crosses itself without the holes that the alternate mode can leave.
    job.recorder.SetPolyFillMode(WINDING);
    tools.BackHatches(!job.chart.subsetStyles.hatch.IsEmpty());
    for (const AreaLayer& layer : topDown) {
        // The layer is known by its address, so the loop must go by reference; a copy would never
        // equal the last element.
        Fill(job, tools, layer, &layer == &layers.back());
    }
    tools.BackHatches(false);
    if (job.MarksPoints()) {
        for (const AreaLayer& layer : topDown) {
            DrawMarkers(job, tools, layer);
        }
    }
    if (job.ShowsSubsetSymbols()) {
        for (const AreaLayer& layer : topDown) {
            DrawSubsetSymbols(job, tools, layer);
        }
    }
}

}  // namespace qg
