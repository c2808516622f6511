// The pie chart's part of the property stream.
#include "chart/stream/Blocks.h"
#include "pie/PieChart.h"

namespace qg {
namespace {

// Passes the pie chart's settings through an archive in one fixed order. SerializeProperties
// handles the common part, then runs the four functions here in turn on the shared ChartState and
// the pie's own PieState. Values go by position, without names, so moving a call changes the
// format. Since gates fields by stream version; where a gate has no other branch, an older stream
// leaves its fields as they were.
void StreamFirstVersions(Archive& ar, ChartState& s, PieState& pie) {
    PieOptions& host = pie.options.host;
    PieOptions& user = pie.options.user;
    ar.io(host.grouping, user.grouping, host.dataLabelType, user.dataLabelType, user.sliceParams);
    ar.io(pie.customChartSlices, pie.customExplodeSlices, pie.explodeOnDblClk);
    StreamWindowSettings(ar, s);
    if (Since(ar, 3000)) {
        StreamHelpSettings(ar, s);
        StreamCharset(ar, s);
        StreamPageSwitches(ar, s);
        ar.io(s.text.maxDataPrecision);
        StreamCustomColors(ar, s);
    }
}

void StreamVersions3004To3017(Archive& ar, ChartState& s) {
    if (Since(ar, 3004)) {
        ar.io(s.fonts.fixedFonts);
    }
    if (Since(ar, 3007)) {
        ar.io(s.style.hatchBackColor, s.subsetStyles.hatch);
    } else {
        // Streams before 3007 hold no hatch background; with the automatic colour, SelectFaceTools
        // takes the graph's background.
        s.style.hatchBackColor = QGCOLOR_AUTO;
    }
    // This gate is inverted: it streams nothing, and turns the switch on for streams before 3009.
    if (!Since(ar, 3009)) {
        s.tiers.customizeHostSettings = 1;
    }
    if (Since(ar, 3013)) {
        ar.io(s.style.borderStyle);
    }
    if (Since(ar, 3016)) {
        ar.io(s.fonts.axisLabelScale, s.fonts.multiSubTitleScale, s.fonts.multiBottomTitleScale);
    }
    StreamDelimiter(ar, s);
}

void StreamVersions3018To3024(Archive& ar, ChartState& s, PieState& pie) {
    StreamFirstTable(ar, s, /*resetIfAbsent=*/false);
    if (Since(ar, 3019)) {
        ar.io(s.style.noSymbolAlign, s.legend.simpleLineSamples, s.legend.simpleSymbolSamples);
    }
    if (Since(ar, 3020)) {
        ar.io(s.legend.style, s.reserved.value2976);
    }
    if (Since(ar, 3022)) {
        ar.io(pie.hatchSlices, pie.sliceLabels, pie.showLegend);
    }
    StreamOtherTables(ar, s, /*repeatFirst=*/false);
    // The angle follows the other tables instead of joining the pie fields of 3022, so a 3023
    // stream brings those but leaves the angle alone.
    if (Since(ar, 3024)) {
        ar.io(pie.startAngle);
    }
}

void StreamVersionsFrom3026(Archive& ar, ChartState& s, PieState& pie) {
    StreamMargins(ar, s);
    if (Since(ar, 3027)) {
        MenuSwitches& menu = s.menu;
        ar.io(s.legend.location);
        StreamDialogModes(ar, s);
        StreamPieShading(ar, s);
        StreamCommonMenu(ar, s);
        ar.io(menu.dataLabelType, menu.grouping, menu.borderStyle, menu.legend, menu.legendStyle);
        ar.io(menu.tableAnnotations, menu.fixedFonts, s.fonts.legendScale, pie.hide3DShadow);
    }
    StreamBackgrounds(ar, s, /*everyArea=*/false);
    StreamPrintStyle(ar, s);
    StreamExportPresets(ar, s);
}

}  // namespace

void PieChart::SerializeProperties(Archive& ar, bool partial) {
    ChartState& s = State();
    // An empty stream ends here, before any pie field, so this function leaves m_pie untouched.
    if (StreamCommonPart(ar, s, partial) == StreamKind::Empty) {
        return;
    }
    StreamFirstVersions(ar, s, m_pie);
    StreamVersions3004To3017(ar, s);
    StreamVersions3018To3024(ar, s, m_pie);
    StreamVersionsFrom3026(ar, s, m_pie);
}

}  // namespace qg
