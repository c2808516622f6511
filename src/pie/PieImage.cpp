// Lays out and draws one image of the pie chart.
#include "pie/PieImage.h"

#include "chart/image/BorderBox.h"
#include "chart/image/DeviceGrid.h"
#include "chart/legend/LegendArrangement.h"
#include "chart/legend/LegendDrawing.h"
#include "chart/legend/LegendItems.h"
#include "chart/tables/TableDrawing.h"
#include "chart/text/Titles.h"
#include "pie/PieCaptions.h"
#include "pie/PieFit.h"
#include "pie/PieShadow.h"
#include "pie/PieWalls.h"
#include "pie/SliceLabels.h"
#include "resources/StringIds.h"
#include "win/Resources.h"

namespace qg {
namespace {

constexpr float kSideGap = 0.2F;  // in heights of a character as wide as the base font's
constexpr int kLegendGapsPerLine = 8;

// GetHotSpot looks for titles in the labels list. It outlives a build that isn't full, since such
// a build doesn't draw the titles again.
void ForgetHotSpots(Canvas& canvas) {
    HotSpots& spots = canvas.HotSpots();
    spots.subsetLabels.Clear();
    spots.pointLabels.Clear();
    spots.data.Clear();
    if (canvas.IsFullBuild())
        spots.labels.Clear();
}

void LayOutDesk(ChartState& chart, Canvas& canvas) {
    ChartLayout& layout = chart.layout;
    // Font sizes come first: the point label font and the side gap are both derived from the base
    // font.
    CalcFontSizes(chart, canvas);
    LayoutTitles(chart);
    layout.pointLabelFont = Scaled(layout.baseFont, chart.fonts.axisLabelScale);
    LayoutTableAnnotations(chart, canvas, TableSet::Desk);

    // The box always reaches to the right edge, whatever a margin or a table has taken there.
    const int gap = ToInt(layout.baseFont.width / double{kCharacterAspect} * kSideGap);
    layout.graph.left = SatAdd(layout.graph.left, gap);
    layout.graph.right = kImageExtent - gap;
    // Leaves the height of the shadow free under the box.
    layout.graph.bottom = SatSub(layout.graph.bottom, layout.shadow.dy);
}

// The slice of grouped values stands for no single point, so its name comes from the resources and
// not from the point labels. The id is the slice's place in the list.
LegendItem SliceLegendItem(const ChartState& chart, const PieState& pie, const Slice& slice, int index) {
    return {
        .id = index,
        .text = slice.isOther ? ResourceString(IDS_PIE_OTHER) : chart.data.pointLabels.GetLabel(slice.point),
        .sample = {.color = slice.color,
                   .barOutline = chart.work.colors.graphFore,
                   .withSymbol = chart.look.working.viewingStyle == QGVS_MONOWITHSYMBOLS,
                   .hatched = HatchesSlices(chart, pie),
                   .hatchStyle = slice.hatchStyle}};
}

void LayoutLegendArea(ChartState& chart, const PieState& pie, const std::vector<Slice>& slices,
                      const std::string& widestName, Canvas& canvas) {
    LegendLayout& legend = chart.layout.legend;
    // Cleared before the test, so that a legend switched off keeps no entries from the last build.
    ResetLegendLayout(chart);
    legend.items.clear();
    if (!pie.showLegend || !chart.legend.show)
        return;
    for (std::size_t index = 0; index < std::min(slices.size(), kMaxLegendItems); ++index)
        AddLegendItem(chart, canvas, SliceLegendItem(chart, pie, slices[index], Saturate(index)));

    // A flowing legend needs only the width to fill; the cell sizes below matter to a grid alone.
    if (IsFlowingLegend(chart.legend)) {
        LayoutLegendFlow(legend, chart.layout.graph.Width());
        return;
    }
    // The least width applies at the side only. Elsewhere 0 lets the width for the widest name
    // stand.
    const int leastCell = IsLegendAtSide(chart.legend) ? MinSideCellWidth(legend) : 0;
    LayoutLegendGrid(chart, canvas,
                     {.count = Saturate(slices.size()),
                      .cellWidth = std::max(LegendCellWidth(chart, canvas, widestName), leastCell),
                      .room = chart.layout.graph.Extent(),
                      .widestText = widestName,
                      .fittedText = widestName,
                      .stackWideCells = true});
}

// From the bottom up. Faces cover the inner ends of the leader lines, and those cover the walls.
void DrawPie(const PieScene& scene, const std::string& widestName) {
    // The disc is settled before anything is drawn, because shadow, walls, labels and faces all
    // take their places from it.
    const Disc disc = FitPie(scene, CalcSliceLabelWidth(scene, widestName));
    const bool solid = scene.chart.look.working.dataShadows == QGDS_3D;

    DrawRowCaption(scene, disc);
    DrawPieShadow(scene, disc);
    if (solid)
        DrawPieWalls(scene, disc);
    for (const Slice& slice : scene.row.slices) {
        DrawSliceLabel(scene, disc, slice);
        // A flat pie gets its faces here in any case. A solid one with hide3DShadow set skips them
        // and gets only those of DrawTopFaces.
        if (!solid || !scene.pie.hide3DShadow) {
            scene.SelectFaceTools(slice);
            scene.DrawSector(disc, slice);
        }
    }
    // After the loop, so that the top faces cover walls and leader lines alike.
    if (solid)
        DrawTopFaces(scene, disc);
    DrawOmittedCaption(scene);
}

// Placed by the middle of the whole image, not of the graph. TA_TOP puts the top edge of the text
// on that middle, so the line hangs just below it.
void DrawNoData(const ChartState& chart, Recorder& out) {
    out.SelectFont(LabelFont(chart, chart.layout.baseFont));
    out.SetBkMode(TRANSPARENT);
    out.SetTextAlign(TA_CENTER | TA_TOP);
    out.Text({kImageExtent / 2, kImageExtent / 2}, "No Data!");
}

}  // namespace

void BuildPieImage(ChartState& chart, const PieState& pie, const SliceList& row,
                   const std::vector<Slice>& listed, Canvas& canvas) {
    ChartLayout& layout = chart.layout;
    ForgetHotSpots(canvas);
    if (canvas.IsFullBuild())
        LayOutDesk(chart, canvas);
    const std::string widestName = WidestPointLabel(chart, canvas);
    // Laid out on every build, as the slices can differ from row to row, and before
    // TakeLegendBand, which needs the result.
    LayoutLegendArea(chart, pie, listed, widestName, canvas);
    if (canvas.IsFullBuild()) {
        // On a full build only: a later one would take the band from a graph rectangle that has
        // already given it up. Aligning comes last, so that the final edges lie on the device
        // grid.
        TakeLegendBand(chart);
        layout.graph = AlignRectToDeviceGrid(layout.image, layout.graph);
    }

    const Background& background = chart.backgrounds.graph.front();
    // Both calls of DrawBorderBox share this outline, so fill and frame agree on whether an open
    // box gets one.
    const BoxOutline outline{.whenOpen = !HasRegions(background)};
    AddBackgroundRegions(chart, canvas, background, layout.graph);
    // The box is drawn in two parts, the fill before the pie and the outline after it. A fill
    // drawn later could cover the slices.
    DrawBorderBox(chart, canvas, BoxKind::GraphFill, layout.graph, outline);

    Recorder& out = canvas.Layer(Layer::Plot);
    // DrawNoData sets font, mode and alignment but no colour, so it relies on this one.
    out.SetTextColor(chart.work.colors.graphFore);
    if (row.HasData()) {
        DrawPie({chart, pie, row, canvas}, widestName);
        UpdateShadowOffset(chart, pie);
    } else {
        DrawNoData(chart, out);
    }

    DrawGraphShadow(chart, canvas, layout.graph);
    // Paired with ForgetHotSpots, which clears the labels on a full build only.
    if (canvas.IsFullBuild())
        DrawTitles(chart, canvas);
    DrawTableText(chart, canvas, TableSet::Desk);
    DrawBorderBox(chart, canvas, BoxKind::GraphOutline, layout.graph, outline);
    // An empty row hides the legend, though its layout was made above and its band stays reserved.
    // The gap is an eighth of the font's height: 50 for a height of 400.
    if (row.HasData() && pie.showLegend)
        DrawLegendBesideGraph(chart, canvas, layout.legend.font.height / kLegendGapsPerLine);
}

}  // namespace qg
