// Draws the titles of the axes.
#include "axes/AxisTitles.h"

#include <string>
#include <vector>

#include "axes/AxisKit.h"
#include "axes/PlacedXAxis.h"
#include "axes/PlacedYAxis.h"
#include "chart/image/DeviceGrid.h"
#include "chart/marks/Symbols.h"
#include "core/Text.h"
#include "resources/StringIds.h"
#include "win/Resources.h"

namespace qg {
namespace {

// Pixels between the feet of the X title's letters and the image's bottom edge.
constexpr int kXTitleFootClearance = 2;

// What is written and what its hot spot reports.
struct Title {
    std::string text;
    COLORREF color = kMarkerColor;
    int kind = QGHS_XAXISTITLE;  // of its hot spot
    // For a Y title, the axis number and then whether it is on the right. For an X title, whether
    // it belongs to the top, and then 0 for the side's own axis or the extra axis's index plus
    // one.
    int data1 = 0;
    int data2 = 0;
};

// `at` is read according to `align`. The box serves only the hot spot and may have negative sizes,
// as the callers extend it up or left from `at`; Normalized puts its sides in order.
void Write(const AxisScene& scene, const Title& title, const Font& font, UINT align, Point at,
           const Rect& box) {
    Recorder& out = scene.canvas.Layer(Layer::Frame);
    SelectDeskText(out, scene.chart, title.color, font, align);
    out.Text(at, title.text);
    if (scene.xy.axisOptions.titleHotSpots)
        scene.canvas.HotSpots().Add(box.Normalized(), title.kind, title.data1, title.data2);
}

// Centred over the graph, hanging from `y` or standing on it. The hot spot covers the text and `pad` Xs.
void WriteFlat(const AxisScene& scene, const Title& title, FontSize size, int y, bool standing, int pad = 0) {
    const int x = scene.chart.layout.graph.left + scene.xy.layout.graphWidth / 2;
    const int width = LabelWidth(scene, size, title.text, pad);
    // A standing title extends upwards from `y`, so its box gets a negative height: at y 1000 and
    // height 200 it covers 800 to 1000.
    Write(scene, title, LabelFont(scene.chart, size), TA_CENTER | (standing ? TA_BOTTOM : TA_TOP), {x, y},
          Rect::FromSize({x - width / 2, y}, {width, standing ? -size.height : size.height}));
}

void WriteTurned(const AxisScene& scene, const Title& title, FontSize size, Point at, int length, bool down) {
    // The letters' height lies across the image when turned, so it is converted to a horizontal
    // measure.
    const int thickness = AxisMetrics(scene).Flat(size.height);
    // The alignment follows the turned text: read downwards, it lies to the left of `at`; read
    // upwards, it lies to the right and runs up from there.
    Write(scene, title, LabelFont(scene.chart, size).Turned(down ? kReadingDown : kReadingUp),
          TA_LEFT | TA_TOP, at,
          Rect::FromSize(at, down ? Size{-thickness, length} : Size{thickness, -length}));
}

// Shrinks `size` until the turned text is no longer than `room`, and returns its length then.
int FitRotatedTitleFont(const AxisScene& scene, FontSize& size, std::string_view text, int room) {
    constexpr int kMaxTries = 100;
    if (size.height < 1 || size.width < 1)
        return 0;
    int length = TurnedLength(scene, LabelFont(scene.chart, size), text);
    // Titles placed with the numbers are not shrunk. The others stop when they fit, when a side of
    // the font falls to 1, or after the tries run out.
    for (int tries = 0; tries < kMaxTries && length > room && !scene.xy.axisOptions.yTitlesWithNumbers;
         ++tries) {
        size = Shrunk(size);
        if (size.height <= 1 || size.width <= 1)
            break;
        length = TurnedLength(scene, LabelFont(scene.chart, size), text);
    }
    return length;
}

struct YTitle : Title {
    int slot = 0;
    YSide side = YSide::Left;
    int symbol = -1;  // the point symbol in front of the text
};

std::string YTitleText(const XyState& xy, int axis, YSide side) {
    constexpr size_t kPercentLength = 50;
    constexpr size_t kOccurrencesLength = 30;
    // Percentages come before the histogram test. The resource text replaces the title on the
    // stacked side only; the other side keeps its own.
    if (xy.mode.percentStacked && axis == xy.extents.stackedAxis)
        return xy.mode.percentStacked == side ? Cut(ResourceString(IDS_PERCENT_OF_100), kPercentLength)
                                              : xy.y[axis][side].title;
    // The number of points is put directly in front of the resource text, which is cut to its
    // limit by itself.
    if (xy.mode.histogram && side == YSide::Left)
        return std::to_string(xy.choices.working.pointsToGraph) +
               Cut(ResourceString(IDS_OCCURRENCES), kOccurrencesLength);
    return xy.y[axis][side].title;
}

// A number after the delimiter names a point symbol, counted from 1.
void SplitOffSymbol(YTitle& title, char delimiter) {
    constexpr int kSymbolNumbers = 100;
    const size_t marker = title.text.find(delimiter);
    if (marker == std::string::npos)
        return;
    // With `|` as delimiter, "Sales|3" becomes "Sales" with symbol 2. Numbers below 1 or above 99
    // give no symbol, but the text is cut at the delimiter all the same.
    const int number = ParseInt(title.text.substr(marker + 1));
    title.symbol = number > 0 && number < kSymbolNumbers ? number - 1 : -1;
    title.text.resize(marker);
}

std::vector<YTitle> YTitlesOf(const ChartState& chart, const XyState& xy) {
    std::vector<YTitle> titles;
    for (int slot = 0; slot < xy.graphed.Slots(); ++slot) {
        for (const YSide side : kYSides) {
            const int axis = xy.AxisAt(slot);
            const AxisSettings& settings = xy.y[axis][side];
            // With this option an axis that has numbers but no title style is given a title too.
            // ReserveYRooms sets no room for it, which TitleDistance allows for.
            const bool amongNumbers = settings.style == QGAS_NUMBERS && xy.axisOptions.yTitlesWithNumbers;
            if (!HasYAxis(xy, slot, side) || !(HasYTitle(settings.style) || amongNumbers))
                continue;
            titles.push_back(
                {{YTitleText(xy, axis, side), settings.color, QGHS_YAXISTITLE, axis, side == YSide::Right},
                 slot,
                 side});
            // Done before any measuring, so the symbol number does not lengthen the text.
            SplitOffSymbol(titles.back(), chart.text.Delimiter());
        }
    }
    return titles;
}

// From the graph's edge to the top of the title's letters, in a column of its own even if it has no room.
int TitleDistance(const XyState& xy, const AxisMetrics& metrics, const YTitle& title, FontSize size) {
    const AxisRooms& rooms = xy.layout.Rooms(title.side);
    if (xy.graphed.groups.empty())
        return rooms.ticks + rooms.numbers + std::max(rooms.title, YTitleRoom(xy, metrics, size));

    // Looks at the styles of all earlier slots on this side, so a first visible axis gets the gap
    // even if it has no ticks.
    bool firstShown = true;
    for (int slot = 0; slot < title.slot; ++slot)
        firstShown = firstShown && YSettings(xy, slot, title.side).style == QGAS_NONE;
    const int style = YSettings(xy, title.slot, title.side).style;
    const bool hasAxisGap =
        firstShown || HasTicks(style) || (style == QGAS_NUMBERSONLY && !xy.axisOptions.swapY);
    // Counts the axes nearer to the graph, then this one's numbers, the gap and the title column.
    // Inner room 400, numbers 300, ticks 60, base width 60 and title room 200 give 400 + 300 - 60
    // + 120 + 200 = 960.
    return RoomOfInnerAxes(xy, metrics, title.slot, title.side) +
           xy.layout.slots[title.slot][title.side].numberWidth - rooms.ticks +
           (hasAxisGap ? 2 * metrics.base.width : 0) + YTitleRoom(xy, metrics, size);
}

void DrawTitleSymbol(const AxisScene& scene, const YTitle& title, FontSize size, Point center) {
    if (title.symbol < 0)
        return;
    const ChartLayout& layout = scene.chart.layout;
    const COLORREF color = AxisTextColor(scene.chart, title.color);
    Recorder& out = scene.canvas.Layer(Layer::Frame);
    // Pen and brush take the same colour as the text, so outline and filling match the title.
    out.SelectPen(Pen::Solid(color, layout.thinLineWidth));
    out.SelectBrush(Brush::Solid(color));
    const Size half = AlignToDeviceGrid(layout.image, ScaleByAspect(layout.image, Scale(size.width, 0.75)));
    DrawAlignedSymbol(scene.chart, out, title.symbol, center, half, color);
}

void DrawTurnedYTitle(const AxisScene& scene, const AxisMetrics& metrics, const YTitle& title,
                      FontSize size) {
    const XyState& xy = scene.xy;
    const Rect& graph = scene.chart.layout.graph;
    const SlotLayout& slot = xy.layout.slots[title.slot];
    // Swapping puts a left title on the right and a right one on the left; `title.side` still
    // selects the rooms.
    const bool onRight = (title.side == YSide::Right) != (xy.axisOptions.swapY != 0);
    const int outward = onRight ? 1 : -1;  // also the way the text runs down the image
    // `size` is a copy, so shrinking it here does not affect the other titles.
    const int length = FitRotatedTitleFont(scene, size, title.text, slot.height);

    const int distance = TitleDistance(xy, metrics, title, size);
    // Centres the text on the slot. With the top at 1000, a height of 2000 and a length of 600, a
    // title on the left starts at 2300 and reads up to 1700; one on the right starts at 1700 and
    // reads down.
    Point at{onRight ? graph.right + metrics.shadow.dx + distance : graph.left - distance,
             slot.region.top + slot.height / 2 - outward * (length / 2)};
    // The symbol comes before the first letter: below the start on the left, above it on the
    // right.
    int symbolY = at.y - outward * metrics.base.height;
    if (xy.axisOptions.yTitlesWithNumbers) {
        // Moves the title from its centred place to the top end, one title room nearer the graph.
        // An upward text must start its own length below the top to end there. Slots that overlap
        // the first use the graph's top.
        const int top = title.slot == 0 || ShareRegion(xy, title.slot, 0) ? graph.top : slot.region.top;
        at = {at.x - outward * YTitleRoom(xy, metrics, size), onRight ? top : top + length};
        symbolY = top + metrics.Upright(size.width) - metrics.base.height;
    }
    DrawTitleSymbol(scene, title, size, {at.x - outward * size.width, symbolY});
    WriteTurned(scene, title, size, at, length, onRight);
}

void DrawValueAxisTitle(const AxisScene& scene, const AxisMetrics& metrics, const YTitle& title) {
    const XyLayout& layout = scene.xy.layout;
    const Rect& graph = scene.chart.layout.graph;
    // The title hangs from `y`, so above the graph its whole room is subtracted, while below the
    // graph `y` is where the numbers end.
    const int y = title.side == YSide::Left
                      ? graph.top - layout.top.ticks / 2 - layout.top.numbers - layout.top.title
                      : graph.bottom + layout.bottom.ticks / 2 + layout.bottom.numbers;
    // The left end of the centred text, needed to put the symbol two character widths in front of
    // it.
    const int textLeft = graph.left + (layout.graphWidth - LabelWidth(scene, metrics.title, title.text)) / 2;
    DrawTitleSymbol(scene, title, metrics.title,
                    {textLeft - 2 * metrics.title.width, y + metrics.title.height / 2});
    WriteFlat(scene, title, metrics.title, y, false, 1);
}

// A histogram's X axis shows the values of the first Y axis.
const std::string& XTitleText(const XyState& xy) {
    return xy.mode.histogram ? xy.y[0].left.title : xy.x.bottom.title;
}

FontSize FitAcrossGraph(const AxisScene& scene, const AxisMetrics& metrics, std::string_view text) {
    return FitTextFont(scene.canvas, LabelFont(scene.chart, metrics.title), scene.xy.layout.graphWidth, text,
                       2);
}

// `y` is where the title of the side's own axis would be, were the axes not swapped.
void DrawExtraTitles(const AxisScene& scene, const AxisMetrics& metrics, XSide side, FontSize size, int y) {
    const bool above = side == XSide::Top;
    const int pitch = metrics.ExtraAxisPitch(scene.xy.layout.Rooms(side));
    // Charts that are not scientific leave the loop at once.
    for (int index = 0; index < kMaxExtraAxes && IsScientific(scene.chart); ++index) {
        const ExtraAxisRecord& axis = scene.xy.extraX[side][index];
        if (axis.style == QGAS_NONE)
            continue;
        // Moves on only for axes that are shown, so a hidden one leaves no hole. From y 5000 with
        // a pitch of 300, axes 0 and 2 get 5300 and 5600, and their hot spots report 1 and 3.
        y += above ? -pitch : pitch;
        WriteFlat(scene, {TitleOf(axis), axis.color, QGHS_XAXISTITLE, above, index + 1}, size, y, above);
    }
}

void DrawCategoryTitle(const AxisScene& scene, const AxisMetrics& metrics, const Title& title) {
    const XyLayout& layout = scene.xy.layout;
    const Rect& graph = scene.chart.layout.graph;
    FontSize size = metrics.title;
    // Fitted to the first slot's height and centred on it, reading upwards, so the start is half
    // the length below the middle.
    const int length = FitRotatedTitleFont(scene, size, title.text, layout.slots[0].height);
    const Point at{graph.left - layout.left.ticks - layout.left.numbers - layout.left.title,
                   graph.top + layout.slots[0].height / 2 + length / 2};
    WriteTurned(scene, title, size, at, length, false);
}

void DrawBottomTitles(const AxisScene& scene, const AxisMetrics& metrics) {
    const XyState& xy = scene.xy;
    const Title title{XTitleText(xy), xy.x.bottom.color};
    // With swapped axes the title stands beside the graph, and no extra titles are drawn.
    if (scene.chart.work.axesSwapped)
        return DrawCategoryTitle(scene, metrics, title);

    const ChartLayout& layout = scene.chart.layout;
    const AxisRooms& rooms = xy.layout.bottom;
    const FontSize size = FitAcrossGraph(scene, metrics, title.text);
    const int distance = rooms.ticks / 2 + rooms.numbers;
    // Below a data table the title follows the table and its shadow instead of the axis numbers. A
    // swapped X axis then overrides either place.
    int y = ShowsDataTable(scene.chart) ? layout.table.bottom + metrics.shadow.dy
                                        : layout.graph.bottom + distance;
    if (xy.axisOptions.swapX)
        y = layout.graph.top - distance - (metrics.base.height - size.height) / 2;
    // The space under the letters may leave the image, but not their feet: the line, as its font comes
    // out in pixels, ends a few pixels above the edge.
    const int line = scene.canvas.Measurer().Extent(LabelFont(scene.chart, size), title.text).height;
    const int lowest = std::min(kLowestTextBottom - rooms.title,
                                kImageExtent - line - PixelHeight(layout, kXTitleFootClearance));
    WriteFlat(scene, title, size, std::min(y, lowest), xy.axisOptions.swapX);
    // The extra titles count from the graph's bottom, whatever the table, the swap or the lower
    // limit did to the title above.
    DrawExtraTitles(scene, metrics, XSide::Bottom, size, layout.graph.bottom + distance);
}

void DrawTopTitles(const AxisScene& scene, const AxisMetrics& metrics) {
    const XyState& xy = scene.xy;
    const Rect& graph = scene.chart.layout.graph;
    const Title title{xy.x.top.title, xy.x.top.color, QGHS_XAXISTITLE, 1};
    const FontSize size = FitAcrossGraph(scene, metrics, title.text);
    // The last term centres smaller letters in a base line: heights of 200 and 140 add 30.
    const int distance =
        xy.layout.top.ticks / 2 + xy.layout.top.numbers + (metrics.base.height - size.height) / 2;
    const int above = graph.top - distance + size.height / 4;
    // Flat numbers leave the foot of their row free for the title; turned ones fill their room.
    const int own = TurnsXNumbers(xy) ? graph.top - distance : above;
    // On swapped axes the title hangs below the graph, otherwise it stands above it; the last
    // argument has to agree with the chosen position.
    WriteFlat(scene, title, size, xy.axisOptions.swapX ? graph.bottom + distance : own,
              !xy.axisOptions.swapX);
    DrawExtraTitles(scene, metrics, XSide::Top, size, above);
}

}  // namespace

void DrawYAxisTitles(const AxisScene& scene) {
    if (!scene.canvas.Records(Layer::Frame))
        return;
    const AxisMetrics metrics(scene);
    const bool flat = scene.chart.work.axesSwapped;
    const std::vector<YTitle> titles = YTitlesOf(scene.chart, scene.xy);
    FontSize size = metrics.title;
    // Each call shrinks the same `size` further if its title needs it, so all turned titles end up
    // in one common size. That is why drawing waits for a second loop. Flat titles are not fitted
    // here.
    for (const YTitle& title : titles) {
        if (!flat)
            FitRotatedTitleFont(scene, size, title.text, scene.xy.layout.slots[title.slot].height);
    }
    if (size.height <= metrics.base.width)  // too small to read
        return;
    for (const YTitle& title : titles) {
        if (flat)
            DrawValueAxisTitle(scene, metrics, title);
        else
            DrawTurnedYTitle(scene, metrics, title, size);
    }
}

void DrawXAxisTitles(const AxisScene& scene) {
    const XyState& xy = scene.xy;
    // With a data table and no long title, DrawTableCornerTitle writes the X title instead; its
    // condition is the reverse of this one, so the title is not drawn twice.
    if (!scene.canvas.Records(Layer::Frame) || (ShowsDataTable(scene.chart) && !xy.layout.longXTitle))
        return;
    const AxisMetrics metrics(scene);
    // A long title is drawn under the table even if there is no bottom axis.
    if ((xy.mode.hasX.bottom || xy.layout.longXTitle) && HasXTitle(xy.x.bottom.style))
        DrawBottomTitles(scene, metrics);
    if (xy.mode.hasX.top && HasXTitle(xy.x.top.style))
        DrawTopTitles(scene, metrics);
}

void DrawTableCornerTitle(const AxisScene& scene) {
    if (!scene.canvas.Records(Layer::Frame) || !ShowsDataTable(scene.chart) || scene.xy.layout.longXTitle)
        return;
    const ChartLayout& layout = scene.chart.layout;
    const Title title{XTitleText(scene.xy)};
    // Keeps a hundredth of the image free to the left of the title.
    const int room = layout.graph.left - kImageExtent / 100;
    const auto widthAt = [&](FontSize size) { return LabelWidth(scene, size, title.text, 2); };
    // Unlike the other fitting searches, this one steps by nine tenths exactly: 100 becomes 90.
    constexpr double kStep = 0.9;
    FontSize size = layout.pointLabelFont;
    while (size.height > 0 && size.width > 0 && widthAt(size) > room)
        size = Scaled(size, kStep);
    // Nothing is drawn if the font shrank away before the text fitted.
    if (size.height <= 0 || size.width <= 0)
        return;
    const int height = size.height;
    // The text ends at the table's left edge and sits one pixel above its top. Smaller letters are
    // centred in a base line: heights of 200 and 140 lift them by 30 more.
    const Point at{layout.table.left, layout.table.top - height - PixelHeight(layout) -
                                          (AxisMetrics(scene).base.height - height) / 2};
    Write(scene, title, LabelFont(scene.chart, size), TA_RIGHT | TA_TOP, at,
          TextRect(at, {widthAt(size), height}, TA_RIGHT));
}

}  // namespace qg
