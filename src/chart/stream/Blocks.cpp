// The runs of common settings that the kinds share in their parts of the stream.
#include "chart/stream/Blocks.h"

#include <array>
#include <span>
#include <vector>

#include "chart/properties/Sections.h"
#include "chart/window/MousePointer.h"
#include "core/Text.h"

namespace qg {
namespace {

// A cursor that becomes 0 gets its default back at the next reinitialisation. Our own cursors, and handles
// that no load could keep, are stored as 0.
void StreamMouseCursor(Archive& ar, int& cursor) {
    // What is stored comes from a copy, so storing a chart leaves its own cursor as it was.
    int value = IsOwnPointer(cursor) || !IsUsablePointer(cursor) ? 0 : cursor;
    ar.io(value);
    if (ar.IsLoading()) {
        // A loaded handle is tested again, because the stream may come from another process; one
        // that fails becomes 0.
        cursor = IsUsablePointer(value) ? value : 0;
    }
}

// Both StreamFirstTable and StreamOtherTables use this run, so a change of order or field here
// shifts every table in the stream and all that follows them.
void StreamTable(Archive& ar, TableAnnotation& table) {
    ar.io(table.location, table.show, table.rows, table.columns);
    ar.io(table.headerRows, table.headerColumn, table.headerOrientation, table.borderStyle);
    ar.io(table.textSize, table.drawPass, table.reserved, table.backColor, table.textColor);
    ar.io(table.justifications);
    ar.Text(table.font, kMaxFaceLength);
    ar.io(table.cellFonts, table.types, table.texts, table.colors, table.hotSpots, table.columnWidths);
}

// Only the two colours and the text size go back to their defaults. Place, size, texts and the
// other settings of the table stay as the chart holds them.
void ResetTableLook(TableAnnotation& table) {
    const TableAnnotation fresh;
    table.backColor = fresh.backColor;
    table.textColor = fresh.textColor;
    table.textSize = fresh.textSize;
}

// The pointers lead into `all`, so they serve loading as well as storing and must not outlive it.
// Their order is the order in the stream: the desk, then the graphs, then the table background,
// which is left out along with the later graphs when `everyArea` is false.
std::vector<Background*> StreamedAreas(Backgrounds& all, bool everyArea) {
    if (!everyArea) {
        return {&all.desk, &all.graph.front()};
    }
    std::vector<Background*> areas{&all.desk};
    for (Background& graph : all.graph) {
        areas.push_back(&graph);
    }
    areas.push_back(&all.table);
    return areas;
}

}  // namespace

void StreamWindowSettings(Archive& ar, ChartState& s) {
    ar.io(s.window.keepMemoryBitmap);
    MouseCursors& cursors = s.mouseCursors;
    // The loop goes over pointers so that a loaded handle lands in the chart's own settings. The
    // order of the list is the order in the stream.
    for (int* cursor : {&cursors.normal, &cursors.zoom, &cursors.noZoom, &cursors.hotSpot}) {
        StreamMouseCursor(ar, *cursor);
    }
}

void StreamHelpSettings(Archive& ar, ChartState& s) {
    ar.io(s.tiers.customizeHostSettings, s.dialogs.noHelp);
    ar.Text(s.dialogs.helpFile, kMaxFileNameLength);
}

void StreamTitleHotSpots(Archive& ar, ChartState& s) {
    ar.io(s.allowHotSpots.titles, s.allowHotSpots.multiSubTitles, s.allowHotSpots.multiBottomTitles);
}

void StreamCharset(Archive& ar, ChartState& s) {
    ar.io(s.fonts.charset, s.reserved.value2928);
}

void StreamPageSwitches(Archive& ar, ChartState& s) {
    PageSwitches& pages = s.dialogs.pages;
    // The first two switches have a place for each family of charts; those of the others stay at 1.
    const auto firstPages = [&](bool own) {
        // A fresh object for each call: storing writes its defaults, and loading reads into it and
        // drops the result, so another family's place cannot overwrite this chart's switches.
        PageSwitches unused;
        PageSwitches& family = own ? pages : unused;
        ar.io(family.general, family.plot);
    };
    const bool isPie = s.objectType == QGO_PIECHART;
    const bool is3D = s.objectType == QGO_SGRAPH3D;
    // Each chart passes three places and uses one. For a pie the first pair goes to `unused`, the
    // second to `pages` and the third to `unused` again, so the length is the same for every kind.
    firstPages(!isPie && !is3D);
    ar.io(pages.subsets, pages.points, pages.font, pages.color);
    firstPages(isPie);
    firstPages(is3D);
    ar.io(pages.style, pages.axis);
}

void StreamCustomColors(Archive& ar, ChartState& s) {
    // The two palettes alternate, one colour of each at a time. The first one's size sets the
    // count, so the second must have at least as many entries.
    for (std::size_t i = 0; i < s.dialogs.colorPageColors.size(); ++i) {
        ar.io(s.dialogs.colorPageColors[i], s.dialogs.stylePageColors[i]);
    }
}

void StreamPieShading(Archive& ar, ChartState& s) {
    ar.io(s.pieShading.depthX, s.pieShading.depthY, s.pieShading.divisor, s.pieShading.steps);
}

void StreamCommonMenu(Archive& ar, ChartState& s) {
    MenuSwitches& menu = s.menu;
    ar.io(s.showTableAnnotations, s.legend.show, s.style.quickStyle, menu.quickStyle);
    ar.io(menu.viewingStyle, menu.fontSize, menu.dataPrecision, menu.dataShadows, menu.separators);
    ar.io(menu.maximize, menu.customize, menu.exportDialog, menu.help);
}

void StreamDialogModes(Archive& ar, ChartState& s) {
    ar.io(s.dialogs.useModal, s.dialogs.topmost, s.dialogs.closeOnDeactivate);
}

// The prefixes are stored in a fixed field, padded with zeros, which is wider than the property allows.
void StreamUnitPrefixes(Archive& ar, ChartState& s) {
    constexpr std::size_t kStoredUnitPrefixBytes = 18;
    std::array<char, kStoredUnitPrefixBytes> field;
    // The field is filled before the transfer for the sake of storing; loading overwrites it.
    SetFieldText(field, s.text.unitPrefixes);
    ar.io(field);
    // This runs in both directions, so storing also passes the chart's own text through the field
    // and cuts it to kMaxUnitPrefixLength.
    s.text.unitPrefixes = Cut(FieldText(field), kMaxUnitPrefixLength);
}

void StreamManualRange(Archive& ar, AxisSettings& axis) {
    ar.io(axis.manualControl, axis.manual.min, axis.manual.max);
}

void StreamManualGrid(Archive& ar, AxisSettings& axis) {
    ar.io(axis.manualGrid, axis.manualLine, axis.manualTick);
}

void StreamNullValue(Archive& ar, double& value, NCFloatArray& floats, NCDoubleArray& doubles) {
    ar.io(value);
    // This must follow the transfer, so that the arrays learn the loaded value and not the one
    // before it.
    NullValue(value, floats, doubles).RunEffect();
}

void StreamDataScaling(Archive& ar, ChartState& s, bool hasPowerOfTen) {
    // StreamHead sets version 4005 when storing, so here and below the branches for older streams
    // are taken only on loading. The version has to be set before any of these functions runs.
    if (Since(ar, 3009)) {
        ar.io(s.text.scaleDataByPowerOfTen);
        return;
    }
    // Nothing is read here. A stream of version 3008 with a power of ten turns the switch on; one
    // without leaves the switch as the chart has it.
    if (hasPowerOfTen) {
        s.text.scaleDataByPowerOfTen = 1;
    }
    s.tiers.customizeHostSettings = 1;
}

void StreamFontScales(Archive& ar, ChartState& s) {
    // An older stream leaves the five scales as they are.
    if (Since(ar, 3016)) {
        ar.io(s.fonts.axisTitleScale, s.fonts.axisLabelScale, s.fonts.cursorPromptScale);
        ar.io(s.fonts.multiSubTitleScale, s.fonts.multiBottomTitleScale);
    }
}

void StreamDelimiter(Archive& ar, ChartState& s) {
    if (Since(ar, 3017)) {
        ar.io(s.text.delimiter);
    } else {
        s.text.delimiter = TextSettings{}.delimiter;
    }
}

void StreamFirstTable(Archive& ar, ChartState& s, bool resetIfAbsent) {
    if (Since(ar, 3018)) {
        StreamTable(ar, s.tables.front());
    } else if (resetIfAbsent) {
        ResetTableLook(s.tables.front());
    }
}

void StreamOtherTables(Archive& ar, ChartState& s, bool repeatFirst) {
    const std::span tables(s.tables);
    // Versions 3018 to 3023 carry the first table alone, so a load from them resets the look of
    // the rest and keeps the first as read.
    if (!Since(ar, 3024)) {
        std::ranges::for_each(tables.subspan(1), ResetTableLook);
        return;
    }
    // With `repeatFirst` the span starts at table 0, whose second copy is loaded over whatever the
    // chart held for it.
    for (TableAnnotation& table : tables.subspan(repeatFirst ? 0 : 1)) {
        StreamTable(ar, table);
    }
}

void StreamMargins(Archive& ar, ChartState& s) {
    if (Since(ar, 3026)) {
        ar.io(s.margins.left, s.margins.right, s.margins.top, s.margins.bottom);
    }
}

void StreamBackgrounds(Archive& ar, ChartState& s, bool everyArea) {
    ExportSettings& exports = s.exports;
    if (Since(ar, 3029)) {
        // Both loops below walk this one list, so the settings and the names match up area by
        // area. The names cannot move up into the first loop, since the export settings stand
        // between the two runs.
        const std::vector<Background*> areas = StreamedAreas(s.backgrounds, everyArea);
        for (Background* area : areas) {
            ar.io(area->gradientStart, area->gradientEnd, area->gradientStyle, area->bitmapStyle);
            ar.Reserved();  // the place of a bitmap handle, which means nothing to a reader
        }
        ar.io(exports.pngTransparent, exports.pngTransparentColor, exports.pngInterlace, exports.jpegQuality);
        for (Background* area : areas) {
            ar.Text(area->bitmapName, kMaxFileNameLength);
            if (ar.IsLoading()) {
                // What was loaded before belongs to the earlier settings, so it is dropped once
                // the new name is in.
                area->loaded.reset();
            }
        }
    }
    // Tested apart from the areas: a stream of version 3029 has those but not these two.
    if (Since(ar, 3030)) {
        ar.io(s.menu.bitmapGradient, s.style.bitmapGradientMode);
    }
}

void StreamPrintStyle(Archive& ar, ChartState& s) {
    if (Since(ar, 3032)) {
        ar.io(s.exports.printStyleMode);
    }
}

void StreamLabelPlacement(Archive& ar, ChartState& s) {
    // A stream before 4003 gets the default growth limit, while its angles stay as the chart has
    // them. One of exactly 4003 has both but lacks the two switches that came with 4004.
    if (Since(ar, 4003)) {
        ar.io(s.placement.angles, s.placement.growthLimit);
    } else {
        s.placement.growthLimit = LabelPlacement{}.growthLimit;
    }
    if (Since(ar, 4004)) {
        ar.io(s.placement.avoidSubsetLines, s.allowHotSpots.dragAnnotations);
    }
}

void StreamExportPresets(Archive& ar, ChartState& s) {
    if (Since(ar, 4005)) {
        ar.io(s.exports.format, s.exports.destination);
        ar.Text(s.exports.fileName, kMaxExportTextLength);
        ar.io(s.exports.units);
        ar.Text(s.exports.width, kMaxExportTextLength);
        ar.Text(s.exports.height, kMaxExportTextLength);
    }
}

}  // namespace qg
