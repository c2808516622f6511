// The chart's fonts: their descriptions, their sizes for an image, and fitting texts into a width.
#pragma once

#include <string_view>
#include <vector>

#include "chart/ChartState.h"
#include "chart/image/Canvas.h"

namespace qg {

// The average character's width over its height, in pixels.
inline constexpr float kCharacterAspect = 0.425532F;

// Truncates, and saturates at a character as large as the image: sums of a few font sizes cannot overflow,
// and GDI is not asked for glyphs of many megabytes each.
constexpr FontSize ToFontSize(double height, double width) {
    constexpr int kLimit = kImageExtent;
    return {std::clamp(ToInt(height), -kLimit, kLimit), std::clamp(ToInt(width), -kLimit, kLimit)};
}

constexpr FontSize Scaled(FontSize size, double factor) {
    return ToFontSize(size.height * factor, size.width * factor);
}

// One step of every search for a font that fits. The factor is a float, so 100 becomes 89.
inline constexpr float kShrinkFactor = 0.9F;

constexpr FontSize Shrunk(FontSize size) {
    return Scaled(size, kShrinkFactor);
}

// Fonts in the chart's character set. Turn them with Font::Turned.
Font MakeFont(const ChartState& state, const TextFont& font, FontSize size);
Font LabelFont(const ChartState& state, FontSize size);
Font PlainFont(const ChartState& state, std::string_view face, FontSize size);

// The first step of a layout: the base font of the working size class, the shadow depths, the line widths,
// the frame, and the graph rectangle as large as the frame. Sets margins that are out of range back to 0.
void CalcFontSizes(ChartState& state, const Canvas& canvas);

// A left or right margin, given in percent of the base font, in logical units.
int SideMargin(const ChartLayout& layout, int percent);

// The size at which the text and `pad` letters X are at most `maxWidth` wide; never larger than the font's.
[[nodiscard]] FontSize FitTextFont(Canvas& canvas, const Font& font, int maxWidth, std::string_view text,
                                   int pad);

// Where a text of this size lies when it hangs from `at`, aligned by TA_LEFT, TA_CENTER or TA_RIGHT.
constexpr Rect TextRect(Point at, Size size, UINT align) {
    const int lead = align == TA_CENTER ? size.width / 2 : align == TA_RIGHT ? size.width : 0;
    return Rect::FromSize({SatSub(at.x, lead), at.y}, size);
}

struct WidestLabel {
    int index = 0;  // the first of equally wide ones
    int width = 0;
};

enum class SubsetChoice { All, InLegend };

// The subsets that the host lists for the legend, ascending and once each, leaving out entries that name no
// subset; a list may hold a subset many times.
std::vector<int> ListedSubsets(const ChartState& state);

// The widest subset label in the label font of this size. Leaves its index in layout.widestSubsetLabel.
WidestLabel CalcMaxLabelWidth(ChartState& state, Canvas& canvas, FontSize size, SubsetChoice choice);

// The widest point label and a blank, in layout.pointLabelFont, turned unless the axes are swapped. The
// labels are searched once per reinitialisation, and not at all (index -1) when the host names the longest
// text.
WidestLabel CalcMaxPointLabelWidth(ChartState& state, Canvas& canvas);

}  // namespace qg
