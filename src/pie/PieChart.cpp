// The pie chart's defaults, reinitialisation, menu, image and text export.
#include "pie/PieChart.h"

#include <algorithm>
#include <cmath>
#include <unordered_map>

#include "chart/Diagnostics.h"
#include "core/Text.h"
#include "pie/PieImage.h"
#include "resources/StringIds.h"
#include "win/Resources.h"

namespace qg {
namespace {

constexpr int kExportPercentages = 1;  // the second of the export types
constexpr int kFullExportDecimals = 6;

// Each Choices run starts at a command id and follows the order of the option's values.
// OnMenuCommand subtracts the same id to get the value back, so ids, strings and values must keep
// one order.
MenuRows PieMenuRows(const ChartState& chart, const PieOptions& options) {
    return {
        LookMenus(chart, {.monoWithSymbols = false}),
        DataShadowsMenu(chart),
        SubMenu(IDS_MENU_DATA_LABEL_TYPE, {Choices(cmd::kDataLabelType, IDS_LABEL_PERCENTAGE,
                                                   cmd::kDataLabelTypeCount, options.dataLabelType)})
            .Switch(chart.menu.dataLabelType),
        SubMenu(IDS_MENU_GROUPING,
                {Choices(cmd::kGrouping, IDS_GROUPING_NONE, cmd::kGroupingCount, options.grouping)})
            .Switch(chart.menu.grouping),
        TableAnnotationsItem(chart),
    };
}

// Of all its points, whichever are charted.
double SubsetTotal(const ChartData& data, int subset) {
    double total = 0.0;
    for (int point = 0; point < std::min(data.points, data.x.GetSize()); ++point)
        total += data.x.GetAt(data.Index(subset, point));
    return total;
}

}  // namespace

PieChart::PieChart() : RBaseEnt(QGO_PIECHART) {
    State().menu.legend = 0;
}

void PieChart::InitDefaults() {
    RBaseEnt::InitDefaults();
    // After the base class, so that its defaults can't replace these. The values add up to 500. y
    // holds the explode flags of this chart and starts empty.
    ChartData& data = State().data;
    data.x = {100, 150, 75, 175};
    data.y.RemoveAll();
}

// The steps depend on each other: the menu is built only once the data has passed, and the custom
// settings are applied only to a chart that is ready.
bool PieChart::Reinitialize() {
    const bool ready = Guarded(false, [this] {
        if (!RBaseEnt::Reinitialize() || !PrepareData())
            return false;
        BuildPopupMenu(PieMenuRows(State(), m_pie.options.working));
        return true;
    });
    // Set before ReinitializeCustoms, which takes it back if it fails.
    State().status.dataValid = ready;
    return ready && ReinitializeCustoms();
}

// Cuts or pads the values to the counts. One that cannot be a slice fails the chart, whichever row it is in.
bool PieChart::PrepareData() {
    ChartState& chart = State();
    // A double-click finds its slice through a point hot spot, so exploding needs them whatever
    // the chart's setting says.
    if (m_pie.explodeOnDblClk != QGEX_NONE)
        chart.allowHotSpots.points = 1;
    // Decides together whether there is a scroll bar, a caption above the pie and a choice of row.
    chart.work.scrollSubsets = chart.data.subsets > 1;

    NCFloatArray& values = chart.data.x;
    const std::optional<int> cells = CheckedProduct(chart.data.subsets, chart.data.points);
    // The counts are tested before the array is resized: 3 subsets of 4 points give 12 cells,
    // while a product that can't be formed leaves the values alone.
    if (cells && HasCredibleCounts()) {
        values.SetSize(*cells);
        // NaN fails the comparison and infinity the second test. Zero passes, so a row may hold
        // nothing but zeros.
        if (std::ranges::all_of(values, [](float value) { return value >= 0 && std::isfinite(value); }))
            return true;
    }
    Diagnose(QGERR_INVALIDDATA);
    return false;
}

bool PieChart::ReinitializeCustoms() {
    if (!Guarded(false, [this] { return RBaseEnt::ReinitializeCustoms(); })) {
        State().status.dataValid = false;
        State().status.settingScrollBars = false;
        return false;
    }
    // The tier is chosen and the scroll bars are set before the host is notified, so it hears of a
    // finished chart.
    m_pie.options.Select(State().tiers);
    SetUpScrollBars();
    Notify(QGWN_REINITIALIZED);
    return true;
}

void PieChart::SeedUserSettings() {
    RBaseEnt::SeedUserSettings();
    m_pie.options.SeedUser();
}

// Only the chosen setting reaches the host tier; the user tier is seeded from the working one afterwards.
CommandResult PieChart::OnMenuCommand(int command) {
    Tiered<PieOptions>& options = m_pie.options;
    const auto choose = [&](int PieOptions::*setting, int value) {
        // Compared with the working value even where the host tier would be edited. Choosing the
        // setting already in force changes nothing.
        if (options.working.*setting == value)
            return CommandResult::Finished;
        PieOptions& edited = State().tiers.customizeHostSettings ? options.host : options.working;
        edited.*setting = value;
        return CommandResult::Changed;
    };
    // The offset in the run is the new value: the first command gives 0, the third gives 2.
    if (cmd::InRun(command, cmd::kDataLabelType, cmd::kDataLabelTypeCount))
        return choose(&PieOptions::dataLabelType, command - cmd::kDataLabelType);
    if (cmd::InRun(command, cmd::kGrouping, cmd::kGroupingCount))
        return choose(&PieOptions::grouping, command - cmd::kGrouping);
    return CommandResult::Changed;
}

// What the Slices page sets exists only in the user tier.
PageOffer PieChart::OfferedPages() const {
    return {.plot = !State().tiers.customizeHostSettings};
}

void PieChart::DrawImage(Canvas& canvas, BuildLevel /*level*/) {
    // A row without data leaves m_legendSlices as it was, and the image is still built, with a
    // message in place of the pie.
    const SliceList row = PrepareSlices(State(), m_pie, SubsetOnShow());
    if (row.HasData())
        m_legendSlices = row.slices;
    BuildPieImage(State(), m_pie, row, m_legendSlices, canvas);
}

TextExportTypes PieChart::ExportTypes() const {
    // The order is the numbering that ExportCells compares with kExportPercentages, so the
    // percentages must stay second.
    return {.captions = {ResourceString(IDS_TEXT_SLICE_VALUES), ResourceString(IDS_TEXT_SLICE_PERCENTAGES)},
            .selectable = true};
}

TextCells PieChart::ExportCells(const TextExportOptions& options) const {
    const ChartState& chart = State();
    const int decimals = options.maxPrecision ? kFullExportDecimals : chart.look.working.dataPrecision;
    const bool percentages = options.type == kExportPercentages;

    TextCells cells;
    // Holds the chart by reference, so the cells must not outlive it. The totals are kept inside
    // the callback, which is why it is mutable.
    cells.values = [&chart, decimals, percentages, totals = std::unordered_map<int, double>()](
                       int subset, int point) mutable -> std::vector<std::string> {
        const auto text = [&](double number) {
            return LocalizeDecimalPoint(FormatFixed(number, decimals), chart.intl);
        };
        const double value = chart.data.x.GetAt(chart.data.Index(subset, point));
        if (!percentages)
            return {text(value)};
        const auto [total, isNew] = totals.try_emplace(subset);
        // Tests for a new entry, not for a total of 0, so a subset of zeros is also summed only
        // once.
        if (isNew)
            total->second = SubsetTotal(chart.data, subset);
        // With the default values, 150 of 500 gives 30%. A subset of zeros gives 0% for each point
        // instead of a division by zero.
        return {text(total->second != 0.0 ? value / total->second * 100 : 0.0) + '%'};
    };
    return cells;
}

}  // namespace qg
