// What the layout and all axis drawers share: sizes, the meaning of the axis styles, pens and text helpers.
#pragma once

#include <algorithm>
#include <cmath>
#include <string_view>

#include "axes/AxisScene.h"
#include "chart/image/Canvas.h"
#include "chart/text/Fonts.h"
#include "core/Numeric.h"

namespace qg {

// Truncates a length that depends on the host. The bound is far beyond any image, yet so low that the axes
// can add their lengths as plain ints.
constexpr int Length(double units) {
    constexpr int kLongest = 1'000'000;
    return std::clamp(ToInt(units), -kLongest, kLongest);
}

// A line of text may reach this low: the space under its letters may leave the image.
inline constexpr int kLowestTextBottom = kImageExtent + 20;

// The sizes that every room and tick derives from.
struct AxisMetrics {
    explicit AxisMetrics(const AxisScene& scene);

    float aspect;
    FontSize base;
    FontSize number;
    FontSize title;
    ShadowDepth shadow;
    int xNumberOffset;  // extra distance between an X axis and its numbers
    int xNumberSpace;   // that, and the extra room behind them
    int yNumberOffset;
    int yNumberSpace;

    // A length along x as one along y, and the reverse.
    int Upright(int length) const { return Length(double{aspect} * length); }
    int Flat(int length) const { return Length(length / double{aspect}); }

    // From one extra X axis to the next.
    int ExtraAxisPitch(const AxisRooms& rooms) const { return 2 * base.height + rooms.ticks + xNumberSpace; }
};

// The axis styles. Only Y axes know QGAS_NUMBERSONLY, whose numbers stand inside the graph.
constexpr bool HasNumberBand(int style) {
    return style == QGAS_ALL || style == QGAS_NUMBERS;
}
constexpr bool HasXTitle(int style) {
    return style == QGAS_ALL || style == QGAS_TITLE || style == QGAS_TITLEONLY;
}
constexpr bool HasYTitle(int style) {
    return HasXTitle(style) || style == QGAS_NUMBERSONLY;
}

// The width a turned Y title of `size` takes: two of its widths, which leave it room to spill into the
// space behind flat numbers; turned numbers fill their room, so beside them it takes its thickness.
inline int YTitleRoom(const XyState& xy, const AxisMetrics& metrics, FontSize size) {
    const int usual = 2 * size.width;
    return xy.axisOptions.rotatedYNumbers ? std::max(usual, metrics.Flat(size.height)) : usual;
}

constexpr bool HasTicks(int style) {
    return style < QGAS_TITLEONLY;
}
constexpr bool HasOuterTicks(int style, AxisPass pass) {
    return pass != AxisPass::Inside && style != QGAS_TITLE && style != QGAS_GRID;
}

inline bool HasXGrid(const XyState& xy) {
    return xy.choices.working.gridLines == QGGL_BOTH || xy.choices.working.gridLines == QGGL_XAXIS;
}
inline bool HasYGrid(const XyState& xy) {
    return xy.choices.working.gridLines == QGGL_BOTH || xy.choices.working.gridLines == QGGL_YAXIS;
}
inline bool IsScientific(const ChartState& chart) {
    return chart.objectType == QGO_SGRAPH;
}
inline bool ShowsDataTable(const ChartState& chart) {
    return !IsScientific(chart) && chart.work.graphTableMode > QGGT_GRAPH;
}
inline bool ShowsTableOnly(const ChartState& chart) {
    return !IsScientific(chart) && chart.work.graphTableMode == QGGT_TABLE;
}

// False for a slot that the host has taken away in a notification.
inline bool HasYAxis(const XyState& xy, int slot, YSide side) {
    return slot < xy.graphed.Slots() && xy.graphed.axes[slot].has[side];
}
inline const AxisSettings& YSettings(const XyState& xy, int slot, YSide side) {
    return xy.y[xy.AxisAt(slot)][side];
}

// Overlapping axes share one region.
bool ShareRegion(const XyState& xy, int slot, int otherSlot);

inline Layer GridLayer(const XyState& xy) {
    return xy.choices.working.gridInFront ? Layer::Frame : Layer::Plot;
}

// How far grid lines stop short of the graph's edges, to spare an inset frame.
inline int GridInset(const ChartState& chart) {
    return chart.style.borderStyle == QGBS_INSET ? 10 : 0;
}

// The logical units of so many rows, or columns, of the picture's pixels, rounded as the mapping rounds.
inline int PixelHeight(const ChartLayout& layout, int pixels = 1) {
    return Length(std::floor(double{kImageExtent} * pixels / layout.image.height + 0.5));
}
inline int PixelWidth(const ChartLayout& layout, int pixels = 1) {
    return Length(std::floor(double{kImageExtent} * pixels / layout.image.width + 0.5));
}

struct AxisPens {
    explicit AxisPens(const AxisScene& scene);

    const Pen& Grid(bool minor) const { return minor ? minorGrid : grid; }
    const Pen& Tick(bool minor) const { return minor ? minorTick : axis; }

    Pen grid;
    Pen axis;
    Pen minorGrid;
    Pen minorTick;
};

// An axis's own colour, or else the desk's text colour.
COLORREF AxisTextColor(const ChartState& chart, COLORREF axisColor);

// Prepares for text on the desk, with a transparent background that also keeps dotted lines open.
void SelectDeskText(Recorder& out, const ChartState& chart, COLORREF axisColor, const Font& font, UINT align);

// The width of a text and `pad` letters X in the label font; the plain variant has none of its styles.
int LabelWidth(const AxisScene& scene, FontSize size, std::string_view text, int pad = 0);
int PlainLabelWidth(const AxisScene& scene, FontSize size, std::string_view text, int pad = 0);

// How far a turned text reaches vertically.
int TurnedLength(const AxisScene& scene, const Font& font, std::string_view text);
int TurnedLength(const AxisScene& scene, FontSize size, std::string_view text);

// Stores the value where the host can read it. Once that block is full, numbers get no hot spot.
void AddNumberHotSpot(const AxisScene& scene, const Rect& box, int kind, int axis, double value);

}  // namespace qg
