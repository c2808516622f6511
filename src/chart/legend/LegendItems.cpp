// Makes, measures and orders legend entries.
#include "chart/legend/LegendItems.h"

#include <algorithm>

#include "chart/marks/Samples.h"
#include "chart/text/Fonts.h"
#include "core/Text.h"

namespace qg {

// Needs legend.font settled beforehand: widths are taken once, here, and entries already in the
// table keep theirs if the font changes later.
void AddLegendItem(ChartState& state, Canvas& canvas, LegendItem item) {
    LegendLayout& legend = state.layout.legend;
    if (legend.items.size() >= kMaxLegendItems) {
        return;  // neither kept nor measured: a host may list thousands
    }
    item.sampleWidth = LegendSampleWidth(state.legend, item.sample, legend.font.width);
    item.textWidth = canvas.MeasureTextWidth(LabelFont(state, legend.font), item.text);
    // Width() comes after both widths are stored, and the move comes last because it empties
    // `item`.
    legend.widestItem = std::max(legend.widestItem, item.Width(legend.font.width));
    legend.items.push_back(std::move(item));
}

LegendItem SubsetLegendItem(const ChartState& state, int subset) {
    return {.id = subset,
            .text = Cut(state.data.subsetLabels.GetLabel(subset), kLongestDrawnText),
            .sample = {.barOutline = state.work.colors.graphFore,
                       .withSymbol = state.look.working.viewingStyle == QGVS_MONOWITHSYMBOLS,
                       .symbol = state.subsetStyles.pointTypes.GetAt(subset)}};
}

LegendItem ExtraLegendItem(const ChartState& state, int index) {
    const LegendSettings& settings = state.legend;
    // A type from QGLT_RIGHTAXIS up carries that offset. It is taken off below, so QGLT_RIGHTAXIS
    // + 2 yields sample code 2.
    const int type = settings.extraTypes.GetAt(index);
    const bool inColor = state.look.working.viewingStyle == QGVS_COLOR;
    return {.id = SatAdd(kFirstExtraLegendId, index),
            .text = Cut(settings.extraTexts.GetLabel(index), kLongestDrawnText),
            .sample = {.code = type >= QGLT_RIGHTAXIS ? type - QGLT_RIGHTAXIS : type,
                       .color = inColor ? settings.extraColors.GetAt(index) : RGB(0, 0, 0),
                       .barOutline = state.work.colors.graphFore}};
}

// With entries 5, 6, 7 and ids {7, 5}, place 0 rotates 7 to the front, giving 7, 5, 6, and place 1
// finds 5 already there. Entries not named keep their relative order.
void OrderLegendItems(LegendLayout& legend, std::span<const int> ids) {
    std::vector<LegendItem>& items = legend.items;
    for (std::size_t place = 0; place < std::min(ids.size(), items.size()); ++place) {
        const auto target = items.begin() + static_cast<std::ptrdiff_t>(place);
        const auto found = std::ranges::find(items, ids[place], &LegendItem::id);
        // A repeated identifier finds its entry before `target`; moving that one would undo an
        // earlier place.
        if (found != items.end() && found > target) {
            std::rotate(target, found, found + 1);
        }
    }
}

}  // namespace qg
