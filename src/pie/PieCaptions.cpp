// Composes and draws the captions above and under the pie.
#include "pie/PieCaptions.h"

#include <string>
#include <vector>

#include "resources/StringIds.h"
#include "win/Resources.h"

namespace qg {
namespace {

// Image units from the top of the graph down to the subset's caption, and from the bottom of the
// omitted values' caption down to the foot of the graph.
constexpr int kTopGap = 8;
constexpr int kBottomGap = 25;
constexpr int kFitPad = 2;

// A row that isn't grouped lists names alone. A grouped one adds the value or its share of the
// row's total: an omitted 5 in a total of 200 goes to NumberText as 2.5.
std::string EntryText(const PieScene& scene, const OmittedSlice& omitted) {
    const std::string name = scene.chart.data.pointLabels.GetLabel(omitted.point);
    if (!scene.row.grouped)
        return name;
    if (scene.ShowsValues())
        return name + ' ' + scene.NumberText(omitted.value);
    return name + ' ' + scene.NumberText(ToFloat(omitted.value / scene.row.total * 100)) + '%';
}

// The heading and one piece for each omitted value. A separator belongs to the piece before it.
std::vector<std::string> CaptionPieces(const PieScene& scene) {
    // The heading stays first, so that piece i belongs to omitted value i - 1. DrawOmittedCaption
    // counts on this when it records hot spots.
    std::vector<std::string> pieces{ResourceString(scene.row.grouped ? IDS_PIE_OTHER : IDS_PIE_ZERO_DATA)};
    for (const OmittedSlice& omitted : scene.row.omitted) {
        // With "Other" as heading, ";" as separator and omitted A and B, the pieces are "Other;",
        // "A;" and "B".
        pieces.back() += scene.chart.intl.list;
        pieces.push_back(EntryText(scene, omitted));
    }
    return pieces;
}

// Shrinks the label font until the caption fits the width of the graph. The test of the height
// ends the loop for a caption that fits at no size.
Font FittedFont(const PieScene& scene, const std::string& caption) {
    const int room = scene.chart.layout.graph.Width();
    FontSize size = scene.LabelSize();
    while (size.height > 0 &&
           scene.canvas.MeasureTextWidth(LabelFont(scene.chart, size), caption, kFitPad) > room)
        size = Shrunk(size);
    return LabelFont(scene.chart, size);
}

Recorder& BeginCaption(const PieScene& scene, const Font& font, UINT align) {
    Recorder& out = scene.Out();
    out.SelectFont(font);
    out.SetBkMode(TRANSPARENT);
    out.SetTextAlign(align | TA_TOP);
    return out;
}

}  // namespace

void DrawRowCaption(const PieScene& scene, const Disc& disc) {
    const ChartState& chart = scene.chart;
    if (!chart.work.scrollSubsets)
        return;
    const std::string caption = chart.data.subsetLabels.GetLabel(scene.row.subset);
    const Font font = LabelFont(chart, scene.LabelSize());
    // Centred over the pie itself, not over the graph rectangle.
    const Point at{disc.box.Center().x, SatAdd(chart.layout.graph.top, kTopGap)};
    BeginCaption(scene, font, TA_CENTER).Text(at, caption);

    if (chart.allowHotSpots.subsets) {
        // Halved in whole numbers and doubled again, so a text 41 wide gets a hot spot 40 wide.
        const int halfWidth = scene.canvas.MeasureTextWidth(font, caption) / 2;
        scene.canvas.HotSpots().Add(TextRect(at, {2 * halfWidth, font.height}, TA_CENTER), QGHS_SUBSET,
                                    scene.row.subset);
    }
}

void DrawOmittedCaption(const PieScene& scene) {
    const std::vector<std::string> pieces = CaptionPieces(scene);
    std::string caption;
    for (const std::string& piece : pieces)
        caption += piece;
    // Without omitted values the only piece is the heading, which isn't drawn alone. A caption
    // over the limit is dropped whole, not cut.
    if (scene.row.omitted.empty() || caption.size() > kMaxCaptionLength)
        return;

    const Rect& area = scene.chart.layout.graph;
    const Font font = FittedFont(scene, caption);
    Point at{SatAdd(area.left, scene.LabelSize().width), SatSub(area.bottom, font.height + kBottomGap)};
    Recorder& out = BeginCaption(scene, font, TA_LEFT);
    // Without point hot spots one call draws the entire caption. Otherwise each piece is measured
    // and drawn by itself, because its hot spot needs its place.
    if (!scene.chart.allowHotSpots.points) {
        out.Text(at, caption);
        return;
    }
    for (std::size_t index = 0; index < pieces.size(); ++index) {
        // The hot spot is one character narrower than the piece, but the next piece starts after
        // the full width.
        const int width = scene.canvas.MeasureTextWidth(font, pieces[index]);
        if (index > 0) {
            // Hosts get the position here, which is not the point when only some are charted.
            scene.canvas.HotSpots().Add(Rect::FromSize(at, {SatSub(width, font.width), font.height}),
                                        QGHS_POINT, scene.row.omitted[index - 1].position, scene.row.subset);
        }
        out.Text(at, pieces[index]);
        at.x = SatAdd(at.x, width);
    }
}

}  // namespace qg
