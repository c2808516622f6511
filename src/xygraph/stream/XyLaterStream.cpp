// What followed the oldest part of an x/y graph's stream, version by version. The polar graph has an order
// of its own, made of the same runs where it can be.
#include "chart/stream/Blocks.h"
#include "xygraph/properties/XySections.h"
#include "xygraph/stream/XyStream.h"

namespace qg {
namespace {

// Runs that both orders have.

void StreamFirstAdditions(Archive& ar, ChartState& s, XyState& xy) {
    // Has no version test of its own: a Cartesian graph comes here from version 1 on, a polar
    // graph at every version.
    ar.io(xy.multi.axesPerGroup, xy.plot.areaWithoutLine);
    StreamWindowSettings(ar, s);
    ar.io(xy.axisOptions.rangeMargin, xy.plot.highLowSubsetColors);
}

// Both orders call this inside their test for version 3000. A value added here would enter both
// formats at once.
void StreamLineAndHelpOptions(Archive& ar, ChartState& s, XyState& xy) {
    ar.io(xy.plot.nullDataGaps, xy.allow.step, xy.plot.bestFitDegrees, xy.zoom.scrollsVert);
    StreamHelpSettings(ar, s);
}

// Legend, data and plot settings are mixed because they are stored that way; grouping them by
// record would change both formats.
void StreamHotSpotAndFitOptions(Archive& ar, ChartState& s, XyState& xy) {
    StreamTitleHotSpots(ar, s);
    ar.io(xy.axisOptions.axisHotSpots, xy.axisOptions.titleHotSpots, xy.data.noRedrawOnAppend);
    ar.io(xy.plot.pointSize, s.legend.location, xy.plot.bestFitFromXMin, xy.plot.noConstantSearch);
    StreamCharset(ar, s);
}

void StreamDialogOptions(Archive& ar, ChartState& s, XyState& xy) {
    StreamPageSwitches(ar, s);
    ar.io(s.allow.graphTableOptions, s.text.maxDataPrecision, xy.plot.minimumPointSize);
    StreamCustomColors(ar, s);
}

// The caller works out hasPowerOfTen from its axes, whose powers of ten were streamed with the
// core. The Cartesian order looks at all its axes, the polar order at the bottom x axis and the
// first y axis.
void StreamScalingAndSpokes(Archive& ar, ChartState& s, XyState& xy, bool hasPowerOfTen) {
    StreamDataScaling(ar, s, hasPowerOfTen);
    // The spoke settings are stored for Cartesian graphs too, as this run is shared. Leaving them
    // out there would shift the rest of the stream.
    if (Since(ar, 3009)) {
        ar.io(xy.polar.minorSpokeStart, xy.polar.spokeStart, xy.polar.spokeStart30);
    }
}

void StreamSampleOptions(Archive& ar, ChartState& s, XyState& xy) {
    ar.io(s.style.noSymbolAlign, xy.plot.keepSubsetOrder, s.legend.simpleLineSamples,
          s.legend.simpleSymbolSamples);
}

// Tests the version itself, so both orders can call it without a condition. With an older stream
// the menu switches keep the values they had.
void StreamMenu(Archive& ar, ChartState& s) {
    if (!Since(ar, 3027)) {
        return;
    }
    MenuSwitches& menu = s.menu;
    StreamPieShading(ar, s);
    ar.io(s.reserved.value2678);
    StreamCommonMenu(ar, s);
    ar.io(menu.gridOptions, menu.plottingMethod, menu.gridInFront, menu.comparisonAsNormal,
          menu.markDataPoints);
    ar.io(menu.showAnnotations, menu.undoZoom, menu.graphTable, menu.pointLabelOrientation, menu.tableWhat);
    ar.io(menu.dataLabels, menu.borderStyle, menu.legend, menu.legendStyle, menu.tableAnnotations);
    ar.io(menu.multiAxisStyle, menu.fixedFonts, menu.extendYTicks, menu.extendXTicks);
    StreamDialogModes(ar, s);
}

// The version test is left to the callers because it differs: the Cartesian order has these texts
// from 3033 on, right after the print style, and the polar order from 3034 on, after the unit
// prefixes.
void StreamMeasuredTexts(Archive& ar, ChartState& s) {
    ar.Text(s.text.largestTableValue, kMaxShortTextLength);
    ar.Text(s.text.longestPointLabel, kMaxShortTextLength);
}

// The host that supplied the numbers need not be the one that loads the chart.
void DropCustomNumbers(const Archive& ar, XyState& xy) {
    // Saving must not change the chart in use, so the numbers are dropped on loading alone.
    if (ar.IsLoading()) {
        xy.x.bottom.customNumbers = xy.x.top.customNumbers = 0;
        // The axes are taken by reference; with a copy, the zeros would never reach the state.
        for (YAxis& axis : xy.y) {
            axis.left.customNumbers = axis.right.customNumbers = 0;
        }
    }
}

// One side is enough: a power of -3 on the left and 0 on the right gives true.
bool HasPowerOfTen(const YAxis& axis) {
    return axis.left.powerOfTen != 0 || axis.right.powerOfTen != 0;
}

// The graph and the scientific graph.

void StreamVersion3000(Archive& ar, ChartState& s, XyState& xy) {
    StreamLineAndHelpOptions(ar, s, xy);
    // StreamLists has already stored these four. On loading, the values read here are the ones
    // that stay.
    ar.io(xy.multi.subsetsPerAxis, xy.multi.proportions, xy.zoom.axes, xy.zoom.proportions);  // once more
    // The side is the outer loop, so the templates of one side come for all axes before those of
    // the other. Exchanging the loops would give each axis the wrong texts. The tick marks of
    // version 3002 go the other way, both sides axis by axis.
    for (const YSide side : kYSides) {
        for (YAxis& axis : xy.y) {
            ar.Text(axis[side].numberTemplate, kMaxShortTextLength);
        }
    }
    for (const XSide side : kXSides) {
        ar.Text(xy.x[side].numberTemplate, kMaxShortTextLength);
    }
    ar.io(xy.plot.depthPointLimit);
    StreamHotSpotAndFitOptions(ar, s, xy);
    ar.io(xy.axisOptions.tablePowerOfTen, xy.reserved.setting);

    StreamManualRange(ar, xy.z);
    ar.io(xy.plot.contourStep, xy.allow.contourLines, xy.allow.contourColors, xy.plot.contourLabelSpacing);
    ar.io(xy.allow.ribbon, xy.axisOptions.gridFromMinimum);
    // Side before axis again, as with the number templates.
    for (const YSide side : kYSides) {
        for (YAxis& axis : xy.y) {
            ar.io(axis[side].fractionalNumbers);
        }
    }

    DateSettings& dates = xy.dates;
    ar.io(dates.interval, dates.pointsPerDay, dates.sessionStart, dates.sessionEnd, dates.sessionAxis);
    ar.io(xy.axisOptions.logMinorTickDecades, s.allowHotSpots.graphAnnotationFlags);
    ar.io(xy.plot.clamp.low, xy.plot.clamp.high, dates.skipWeekends);
    StreamDialogOptions(ar, s, xy);
}

// The blocks stand in rising order of version, and a stream holds those up to its own. A stream of
// version 3004, for example, has the first four blocks, and the fields of the later ones keep
// their values unless an else branch sets them.
void StreamVersions3001To3009(Archive& ar, ChartState& s, XyState& xy) {
    if (Since(ar, 3001)) {
        ar.io(xy.plot.subsetMethods);
    }
    if (Since(ar, 3002)) {
        ar.io(xy.plot.pointSkipTolerance, xy.x.bottom.tickMarks, xy.x.top.tickMarks);
        ar.io(xy.reserved.streamFlag, xy.plot.floatingStackedBars);
        for (YAxis& axis : xy.y) {
            ar.io(axis.left.tickMarks, axis.right.tickMarks);
        }
        ar.io(xy.plot.fixedBarPixels);
    }
    if (Since(ar, 3003)) {
        ar.io(s.legend.contourColors, s.legend.contourLabels);
    }
    if (Since(ar, 3004)) {
        ar.io(s.fonts.fixedFonts, s.allow.axisResize);
    }
    if (Since(ar, 3005)) {
        ar.io(xy.dates.daylightSaving);
    }
    if (Since(ar, 3006)) {
        ar.io(xy.axisOptions.rotatedYNumbers);
    }
    if (Since(ar, 3007)) {
        ar.io(xy.plot.outlineColor, s.style.hatchBackColor, s.subsetStyles.hatch, xy.plot.barHatchStyles);
    } else {
        // An older stream has neither colour, so both become automatic instead of keeping what an
        // earlier chart left. The hatch lists are not reset.
        xy.plot.outlineColor = s.style.hatchBackColor = QGCOLOR_AUTO;
    }
    const bool onX = xy.x.bottom.powerOfTen != 0 || xy.x.top.powerOfTen != 0;
    // If the x axes have no power of ten, one y axis with a power on either side still makes this
    // true.
    StreamScalingAndSpokes(ar, s, xy, onX || std::ranges::any_of(xy.y, HasPowerOfTen));
}

void StreamVersions3010To3017(Archive& ar, ChartState& s, XyState& xy) {
    DateSettings& dates = xy.dates;
    if (Since(ar, 3010)) {
        ar.io(xy.axisOptions.yTitlesWithNumbers, xy.axisOptions.yNumberHotSpots,
              xy.axisOptions.xNumberHotSpots);
    }
    if (Since(ar, 3011)) {
        ar.io(xy.rooms.graphAspect, xy.plot.shiftPointSymbols);
    }
    if (Since(ar, 3012)) {
        for (int axis = 0; axis < kMaxExtraAxes; ++axis) {
            // The records go through as raw bytes, so their size and member layout are part of the
            // format. All kMaxExtraAxes pairs are stored, bottom before top.
            ar.Raw(&xy.extraX.bottom[axis], sizeof(ExtraAxisRecord));
            ar.Raw(&xy.extraX.top[axis], sizeof(ExtraAxisRecord));
        }
        ar.Raw(&dates.daylightStart, sizeof(DateTimeRecord));
        ar.Raw(&dates.daylightEnd, sizeof(DateTimeRecord));
        ar.io(dates.showSeconds);
    }
    if (Since(ar, 3013)) {
        ar.io(s.style.borderStyle, s.style.noClipping);
    }
    if (Since(ar, 3014)) {
        ar.io(dates.labelRows, dates.hourFormat, dates.dayLabelType, dates.monthLabelType);
    }
    // Called without a test here, but its place between the blocks of 3014 and 3017 is as fixed as
    // theirs.
    StreamFontScales(ar, s);
    if (Since(ar, 3017)) {
        for (YAxis& axis : xy.y) {
            ar.io(axis.left.scalePercent, axis.left.scaleOffset, axis.right.scalePercent,
                  axis.right.scaleOffset);
        }
    }
    StreamDelimiter(ar, s);
}

void StreamVersions3018To3024(Archive& ar, ChartState& s, XyState& xy) {
    StreamFirstTable(ar, s, /*resetIfAbsent=*/true);
    if (Since(ar, 3019)) {
        StreamSampleOptions(ar, s, xy);
        ar.io(xy.plot.floatingBars);
    }
    if (Since(ar, 3020)) {
        ar.io(s.legend.style, s.reserved.value2976, xy.reserved.streamConstant, xy.multi.style);
        for (YAxis& axis : xy.y) {
            ar.io(axis.texts);
        }
    } else {
        // Streams before 3020 have no legend style and get the spaced one. The polar order has no
        // such branch and leaves the style alone.
        s.legend.style = QGLS_SPACED;
    }
    // A reference, so that the corrected size below lands in xy.multi.
    int& separator = xy.multi.separatorSize;
    if (Since(ar, 3021)) {
        ar.io(xy.promptLocation, separator);
    }
    // This has to follow the read above. A size from a stream of 3021 or later passes through
    // ValidSeparatorSize; a stream of 3020 gets the size of a fresh MultiAxisSettings, so nothing
    // is left over from an earlier chart. Saving leaves the size as it is.
    if (ar.IsLoading()) {
        separator = Since(ar, 3021) ? ValidSeparatorSize(separator) : MultiAxisSettings{}.separatorSize;
    }
    if (Since(ar, 3023)) {
        SubsetStyles& styles = s.subsetStyles;
        ar.io(xy.zoom.invert, styles.pointColorSubsets, s.style.fixedBarWidth);
        ar.io(styles.pointTypeSubsets, styles.perPointTypes, s.style.gridPenStyle, s.style.gridPenColor);
    }
    // The polar order passes false here, so the two formats differ in whether the first table is
    // repeated.
    StreamOtherTables(ar, s, /*repeatFirst=*/true);
}

// The shared blocks between the tests are called whatever the version; StreamMenu, for one,
// returns early before 3027. Their order still counts.
void StreamVersionsFrom3025(Archive& ar, ChartState& s, XyState& xy) {
    if (Since(ar, 3025)) {
        ar.io(xy.pointAxis.lineMargin, xy.pointAxis.areaMargin, xy.pointAxis.barMargin);
    }
    StreamMargins(ar, s);
    StreamMenu(ar, s);
    StreamBackgrounds(ar, s, /*everyArea=*/true);
    StreamPrintStyle(ar, s);
    if (Since(ar, 3033)) {
        StreamMeasuredTexts(ar, s);
    }
    if (Since(ar, 3034)) {
        ar.io(xy.scroll.partialRedraw);
        StreamUnitPrefixes(ar, s);
    }
    if (Since(ar, 3035)) {
        ar.io(xy.rooms.yNumberOffset, xy.rooms.xNumberRoom, xy.rooms.xNumberOffset);
        ar.io(s.annotations.symbolScale, xy.axisOptions.autoScaleVisibleData);
    }
    StreamLabelPlacement(ar, s);
    StreamExportPresets(ar, s);
}

// The polar graph.

void StreamPolarSettings(Archive& ar, PolarSettings& polar) {
    ar.io(polar.mode);
    // A mode outside QGPOLAR_DEGREES to QGPOLAR_RXTURNED becomes QGPOLAR_RX as soon as it is read,
    // so later code meets a known mode. A valid mode passes unchanged, which makes the line
    // harmless when saving.
    polar.mode = ValidPolarMode(polar.mode);
    ar.io(polar.reducedGrid, polar.axisLines, polar.zoomOrigin.x, polar.zoomOrigin.y);
    ar.io(polar.zoomX, polar.zoomY, polar.zoomExpand);
}

// Versions that have no test here, such as 3003 or 3012, added nothing of their own to the polar
// order. A value new to the Cartesian blocks does not appear here by itself.
void StreamPolar3000To3017(Archive& ar, ChartState& s, XyState& xy) {
    // The first y axis is the one whose tick marks and powers of ten count here; the further y
    // axes are passed over.
    YAxis& radius = xy.y.front();
    if (Since(ar, 3000)) {
        StreamLineAndHelpOptions(ar, s, xy);
        StreamHotSpotAndFitOptions(ar, s, xy);
        ar.io(s.allowHotSpots.graphAnnotationFlags, xy.plot.clamp.low, xy.plot.clamp.high);
        StreamDialogOptions(ar, s, xy);
    }
    if (Since(ar, 3001)) {
        ar.io(xy.plot.subsetMethods);
    }
    if (Since(ar, 3002)) {
        // Neither the top x axis nor floatingStackedBars is stored here, though the Cartesian
        // block of 3002 has both.
        ar.io(xy.plot.pointSkipTolerance, xy.x.bottom.tickMarks, radius.left.tickMarks,
              radius.right.tickMarks);
        ar.io(xy.reserved.streamFlag);
    }
    if (Since(ar, 3004)) {
        ar.io(s.fonts.fixedFonts);
    }
    StreamScalingAndSpokes(ar, s, xy, xy.x.bottom.powerOfTen != 0 || HasPowerOfTen(radius));
    if (Since(ar, 3013)) {
        ar.io(s.style.borderStyle, s.style.noClipping);
    }
    StreamFontScales(ar, s);
    StreamDelimiter(ar, s);
}

void StreamPolar3018To3024(Archive& ar, ChartState& s, XyState& xy) {
    StreamFirstTable(ar, s, /*resetIfAbsent=*/false);
    if (Since(ar, 3019)) {
        StreamSampleOptions(ar, s, xy);
    }
    if (Since(ar, 3020)) {
        ar.io(s.legend.style, s.reserved.value2976);
    }
    if (Since(ar, 3021)) {
        // The Cartesian block of 3021 also holds the separator size. Sharing one block between the
        // two would make a polar stream read a value it does not contain.
        ar.io(xy.promptLocation);
    }
    if (Since(ar, 3023)) {
        SubsetStyles& styles = s.subsetStyles;
        ar.io(xy.zoom.invert, styles.pointColorSubsets, styles.pointTypeSubsets, styles.perPointTypes);
        ar.io(s.style.gridPenStyle, s.style.gridPenColor);
    }
    StreamOtherTables(ar, s, /*repeatFirst=*/false);
}

void StreamPolarFrom3026(Archive& ar, ChartState& s, XyState& xy) {
    StreamMargins(ar, s);
    StreamMenu(ar, s);
    StreamBackgrounds(ar, s, /*everyArea=*/false);
    StreamPrintStyle(ar, s);
    // The measured texts belong to this test, so a polar stream of version 3033 has none while a
    // Cartesian one does.
    if (Since(ar, 3034)) {
        ar.io(xy.scroll.partialRedraw);
        StreamUnitPrefixes(ar, s);
        StreamMeasuredTexts(ar, s);
    }
    if (Since(ar, 3035)) {
        ar.io(s.annotations.symbolScale);
    }
    StreamLabelPlacement(ar, s);
    StreamExportPresets(ar, s);
}

}  // namespace

void StreamCartesianPart(Archive& ar, ChartState& s, XyState& xy) {
    StreamFirstAdditions(ar, s, xy);
    // The counterpart of the maximum that StreamPlotting stored in the core.
    ar.io(xy.axisOptions.stackedOverride.min);
    if (Since(ar, 3000)) {
        StreamVersion3000(ar, s, xy);
    }
    StreamVersions3001To3009(ar, s, xy);
    StreamVersions3010To3017(ar, s, xy);
    StreamVersions3018To3024(ar, s, xy);
    // Runs for every version on loading, not as part of a version block.
    DropCustomNumbers(ar, xy);
    StreamVersionsFrom3025(ar, s, xy);
}

void StreamPolarPart(Archive& ar, ChartState& s, XyState& xy) {
    // The mode and zoom settings lead the polar part and have no version test, so even the oldest
    // polar stream holds them.
    StreamPolarSettings(ar, xy.polar);
    StreamFirstAdditions(ar, s, xy);
    StreamPolar3000To3017(ar, s, xy);
    StreamPolar3018To3024(ar, s, xy);
    DropCustomNumbers(ar, xy);
    StreamPolarFrom3026(ar, s, xy);
}

}  // namespace qg
