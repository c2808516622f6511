// The range texts of a contour plot, and its colour bar.
#include "chart/legend/ContourLegend.h"

#include <algorithm>
#include <unordered_set>

#include "chart/legend/LegendArrangement.h"
#include "chart/legend/LegendDrawing.h"
#include "chart/text/Fonts.h"

namespace qg {
namespace {

constexpr std::string_view kRangeJoint = " to ";
constexpr int kMaxLabelStride = 49;

// One box of the bar, and the texts at its two ends.
struct Band {
    COLORREF color = 0;
    std::string lower;
    std::string upper;
    bool isHighest = false;
};

std::vector<Band> ListedBands(const ChartState& state) {
    const NCUIntArray& list = state.legend.subsets;
    const std::unordered_set<int> listed(list.begin(), list.end());
    const CLabelArray& hostLabels = state.legend.contourLabels;
    const int count = state.data.subsetLabels.GetSize();

    std::vector<Band> bands;
    for (int position = 0; position < count; ++position) {
        if (!list.IsEmpty() && !listed.contains(position)) {
            continue;
        }
        const int range = list.GetAt(position, position);
        Band& band = bands.emplace_back(Band{SubsetColorAt(state, range), {}, {}, range == count - 1});
        if (!hostLabels.IsEmpty()) {
            band.lower = hostLabels.GetLabel(range);
            continue;
        }
        const std::string_view text = state.data.subsetLabels.Stored(range);
        const std::size_t joint = text.find(kRangeJoint);
        band.lower = text.substr(0, joint);
        if (joint != std::string_view::npos) {
            band.upper = text.substr(joint + kRangeJoint.size());
        }
    }
    return bands;
}

// Every how many boxes a number is written. The host's own labels are never thinned out.
int LabelStride(const ChartState& state, int labelSize, int room) {
    const std::int64_t needed = std::int64_t{state.data.subsetLabels.GetSize()} * labelSize;
    if (state.legend.contourLabels.IsEmpty() && needed > room) {
        for (int stride = 2; stride <= kMaxLabelStride; ++stride) {
            if (needed / stride < room) {
                return stride;
            }
        }
    }
    return 1;
}

void DrawBandBox(Recorder& recorder, const Band& band, const Rect& box) {
    recorder.SelectPen(Pen::Solid(band.color));
    recorder.SelectBrush(Brush::Solid(band.color));
    recorder.Rectangle(box);
}

void DrawBarAcross(const ChartState& state, Recorder& recorder, const ContourBar& bar) {
    const FontSize font = state.layout.legend.font;
    const int boxWidth = bar.width / state.data.subsetLabels.GetSize();
    const int stride = LabelStride(state, state.layout.legend.cellWidth, bar.width);
    // Under the graph the numbers come last, and must not be pushed off the image.
    const int baseline = std::min(bar.baseline, state.layout.frame.bottom);
    Rect box = Rect::FromSize({bar.left, SatSub(baseline, 2 * font.height)}, {boxWidth, font.height});
    const int labelY = state.legend.location == QGLL_TOP ? box.top : baseline;

    recorder.SetTextAlign(TA_CENTER | TA_BOTTOM);
    int drawn = 0;
    for (const Band& band : ListedBands(state)) {
        DrawBandBox(recorder, band, box);
        // A thinned bar has no room for both ends of its last box.
        if (drawn++ % stride == 0 && (stride == 1 || !band.isHighest)) {
            recorder.Text({SatSub(box.left, font.width), labelY}, band.lower);
        }
        if (band.isHighest) {
            recorder.Text({SatSub(box.right, font.width), labelY}, band.upper);
        }
        box = box.Offset(boxWidth, 0);
    }
}

int SideBarLeft(const ChartState& state) {
    const LegendLayout& legend = state.layout.legend;
    const std::int64_t baseWidth = state.layout.baseFont.width;
    return Saturate(state.legend.location == QGLL_LEFT
                        ? legend.cellWidth - baseWidth + state.margins.left * baseWidth / 100
                        : kImageExtent - state.margins.right * baseWidth / 100 - legend.cellWidth -
                              legend.font.width / 2);
}

void DrawBarUpward(const ChartState& state, Recorder& recorder, const ContourBar& bar) {
    const FontSize font = state.layout.legend.font;
    const bool atLeft = state.legend.location == QGLL_LEFT;
    const int boxHeight =
        SatSub(state.layout.graph.Height(), 2 * font.height) / state.data.subsetLabels.GetSize();
    const int stride = LabelStride(state, font.height, bar.labelRoom);
    // Few bands make high boxes, of which the lowest would hang off the image.
    const int firstTop = std::min(bar.firstBoxTop, SatSub(state.layout.graph.bottom, boxHeight));
    Rect box = Rect::FromSize({SideBarLeft(state), firstTop}, {Scale(font.width, 2.5), boxHeight});
    const int labelX = SatAdd(box.left, atLeft ? -font.width : Scale(font.width, 3.5));

    // A number is centred on the edge between the two bands that it parts: a band's lower bound at the
    // foot of its box, the highest bound at the top of the bar. The host's own labels name whole bands,
    // and stand beside the middle of theirs.
    recorder.SetTextAlign((atLeft ? TA_RIGHT : TA_LEFT) | TA_TOP);
    const bool namesBands = !state.legend.contourLabels.IsEmpty();
    // A bar that reaches down to the frame keeps its lowest number inside it.
    const int lowestTop = SatSub(state.layout.frame.bottom, font.height);
    const auto centred = [&](int y) {
        return Point{labelX, std::min(SatSub(y, font.height / 2), lowestTop)};
    };
    const std::vector<Band> bands = ListedBands(state);
    const int count = Saturate(bands.size());
    for (int drawn = 0; drawn < count; ++drawn) {
        const Band& band = bands[drawn];
        DrawBandBox(recorder, band, box);
        // A thinned bar leaves out the number that would crowd the one at its top.
        const bool crowded = stride != 1 && SatMul(count - drawn, boxHeight) <= Scale(font.height, 0.8F);
        if (namesBands) {
            recorder.Text(centred(box.Center().y), band.lower);
        } else if (drawn % stride == 0 && !crowded) {
            recorder.Text(centred(box.bottom), band.lower);
        }
        if (band.isHighest && !namesBands) {
            recorder.Text(centred(box.top), band.upper);
        }
        box = box.Offset(0, SatSub(0, boxHeight));
    }
}

}  // namespace

int BuildContourRanges(ChartState& state, const ContourRanges& ranges) {
    CLabelArray& labels = state.data.subsetLabels;
    labels.RemoveAll();
    for (double level = ranges.first;
         level <= ranges.last && labels.GetSize() < ranges.maxCount && ranges.step > 0;
         level += ranges.step) {
        labels.Add(ranges.format(level).append(kRangeJoint).append(ranges.format(level + ranges.step)));
    }

    const int count = labels.GetSize();
    state.legend.subsets.RemoveAll();
    for (int range = 0; range < count; ++range) {
        state.legend.subsets.Add(ranges.descending ? count - 1 - range : range);
    }
    return count;
}

int ContourLegendCellWidth(const ChartState& state, Canvas& canvas, int rangeCellWidth, int mostBands) {
    constexpr std::string_view kLabelGap = "     ";
    const Font font = LabelFont(state, state.layout.legend.font);
    const CLabelArray& hostLabels = state.legend.contourLabels;
    if (hostLabels.IsEmpty()) {
        return SatAdd(rangeCellWidth / 2, font.width);
    }
    int width = 0;
    const auto consider = [&](std::string label) {
        width = std::max(width, canvas.Measurer().Width(font, label.append(kLabelGap)));
    };
    // Each label that may name a band takes room, so that the bar keeps its width as the data change its
    // bands. A host may give many more; those are never drawn.
    for (int band = 0; band < std::min(hostLabels.GetSize(), mostBands); ++band) {
        consider(hostLabels.GetLabel(band));
    }
    // A bar without contour ranges (contours not allowed, or a legend list that asks for no subsets) shows
    // the host's subsets, whose bands may lie past those.
    for (const Band& band : ListedBands(state)) {
        consider(band.lower);
    }
    return SatAdd(width, font.width);
}

void LayoutContourLegend(ChartState& state, int count, int cellWidth) {
    LegendLayout& legend = state.layout.legend;
    legend.cellWidth = cellWidth;
    if (IsLegendAtSide(state.legend)) {
        legend.columnItems = {count};
        legend.bandWidth = SatAdd(cellWidth, 2 * legend.font.width);
    } else if (IsLegendAboveOrBelow(state.legend)) {
        legend.groups.front() = {{count}, 2 * legend.font.height};
    }
}

void DrawContourLegend(const ChartState& state, Canvas& canvas, const ContourBar& bar) {
    if (!BeginLegend(state, canvas) || state.data.subsetLabels.IsEmpty()) {
        return;
    }
    Recorder& recorder = BeginLegendText(state, canvas, state.work.colors.deskText);
    if (IsLegendAtSide(state.legend)) {
        DrawBarUpward(state, recorder, bar);
    } else if (IsLegendAboveOrBelow(state.legend)) {
        DrawBarAcross(state, recorder, bar);
    }
}

}  // namespace qg
