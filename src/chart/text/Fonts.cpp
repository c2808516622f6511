// The chart's fonts, and the other sizes that follow from the image's size and shape.
#include "chart/text/Fonts.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <ranges>
#include <string>
#include <vector>

namespace qg {
namespace {

struct SizeClass {
    float cellArea;      // proportional fonts: the share of the image that one character covers
    float screenPixels;  // fixed fonts: the character width on screen
    int perInch;         // fixed fonts: characters per inch on paper
};

// The last row serves every other class.
constexpr std::array<SizeClass, 9> kSizeClasses{{
    {0.0006666667F, 8, 14},
    {0.0003333333F, 7, 18},
    {0.0001666667F, 6, 25},
    {0.0000833333F, 5, 30},
    {0.0000333333F, 4, 35},
    {0.0000166667F, 3, 40},
    {0.0000166667F, 2, 45},
    {0.0000166667F, 1, 50},
    {0.0000166667F, 0.1F, 60},
}};

constexpr double kExtent = kImageExtent;
constexpr double kPercent = 100.0;
constexpr int kMaxMargin = 10000;
constexpr int kMaxFitSteps = 20;

// Shadows and line widths are shares of a character cell of this area, whatever the font size.
constexpr double kReferenceCellArea = kExtent * 9;
constexpr double kCellsPerShadow = 7.0;
constexpr float kThinLineShare = 0.06F;
constexpr float kThickLineShare = 0.11F;
constexpr int kFinePixels = 2000;  // on smaller images a thin line is one pixel

const SizeClass& SizeClassOf(int fontSize) {
    return fontSize >= 0 && fontSize < std::ssize(kSizeClasses) ? kSizeClasses[fontSize]
                                                                : kSizeClasses.back();
}

// `ratio` is a character's width over its height in logical units.
FontSize BaseFont(const ChartState& state, const Canvas& canvas, double ratio) {
    // There are three ways to a size: pixels on screen, characters per inch on paper, or a share
    // of the image's area. A fixed font that lacks a printer resolution for its forced image falls
    // through to the last.
    const SizeClass& size = SizeClassOf(state.look.working.fontSize);
    const ForcedImage& forced = state.layout.forced;
    const bool fixed = state.work.fixedFonts && canvas.HasWindow();

    if (fixed && forced.width == 0) {
        // Pixels become logical units through the image's width: 8 pixels of an image 800 wide are
        // a hundredth of the extent. The height then follows from the ratio.
        const int width = ToInt(kExtent * size.screenPixels / state.layout.image.width);
        return ToFontSize(width / ratio, width);
    }
    if (fixed && forced.printerDpiX != 0 && forced.printerDpiY != 0) {
        // The resolution over the characters per inch is the character's width in printer dots.
        // The height is corrected for unequal resolutions, so 600 by 1200 doubles it.
        const int width = ToInt(kExtent * forced.printerDpiX / size.perInch / forced.width);
        return ToFontSize(width / ratio * forced.printerDpiY / forced.printerDpiX, width);
    }
    // The two roots multiply to the area and divide to the ratio, so the character covers its
    // share whatever its shape. The font scale applies to both sides, so a scale of 2 covers four
    // times the area; fixed fonts ignore it.
    const double area = kExtent * kExtent * size.cellArea;
    const double scale = state.fonts.fontScale;
    return ToFontSize(std::sqrt(area / ratio) * scale, std::sqrt(area * ratio) * scale);
}

void SizeShadows(ChartState& state, double ratio) {
    const double depth = std::sqrt(kReferenceCellArea / ratio) / kCellsPerShadow;
    // The horizontal depth is divided by the aspect, so that the shadow looks equally deep both
    // ways on an image that is not square.
    const ShadowDepth shadow{ToInt(depth / state.layout.image.aspect), ToInt(depth)};
    const auto shadowOf = [&](int borderStyle) {
        return borderStyle <= QGBS_SHADOW ? shadow : ShadowDepth{};
    };

    state.layout.shadow = shadowOf(state.style.borderStyle);
    // Hidden tables get theirs too. The table layout adds these depths to the room it takes, so
    // they must be set before it runs.
    for (std::size_t index = 0; index < state.tables.size(); ++index) {
        state.layout.tables[index].shadow = shadowOf(state.tables[index].borderStyle);
    }
}

void SizeLines(ChartLayout& layout, double ratio) {
    const double cellWidth = std::sqrt(kReferenceCellArea * ratio);
    const bool fine = layout.image.width >= kFinePixels || layout.image.height >= kFinePixels;
    // The thick line has no such lower limit for small images and always follows the cell.
    layout.thinLineWidth = fine ? ToInt(cellWidth * kThinLineShare) : 1;
    layout.thickLineWidth = ToInt(cellWidth * kThickLineShare);
}

// A margin out of range is dropped to zero in the chart's own state, not cut to the limit; exactly
// 10000 either way is kept.
void ResetBadMargins(Margins& margins) {
    for (int* margin : {&margins.left, &margins.right, &margins.top, &margins.bottom}) {
        if (*margin < -kMaxMargin || *margin > kMaxMargin) {
            *margin = 0;
        }
    }
}

double SideRoom(const ChartLayout& layout, int percent) {
    return layout.baseFont.width / double{kCharacterAspect} * percent / kPercent;
}

// Margins are percentages of the base font, so that font must be set first. The vertical product
// is formed in whole numbers, which the limit on margins keeps small. A negative margin moves the
// frame's edge outside the image.
Rect Frame(const ChartLayout& layout, const Margins& margins) {
    const auto verticalRoom = [&](int percent) {
        return layout.baseFont.width * percent / 100 / double{kCharacterAspect} * layout.image.aspect;
    };
    return {ToInt(SideRoom(layout, margins.left)), ToInt(verticalRoom(margins.top)),
            ToInt(kExtent - SideRoom(layout, margins.right)), ToInt(kExtent - verticalRoom(margins.bottom))};
}

// Visits the stored labels among `indices`, which ascend without repeats, and of the numbered ones among them
// only the first of the widest. Those are told apart by the widths of their digits, which differ in many
// faces: measuring each of a million unnamed points would take seconds.
template <typename Ascending, typename Visit>
void ForEachCandidateLabel(const CLabelArray& labels, const Ascending& indices, TextMeasurer& measurer,
                           const Font& font, Visit visit) {
    std::array<int, 10> digitWidths{};
    bool digitsMeasured = false;
    int widest = -1;
    std::int64_t widestDigits = -1;
    for (const int index : indices) {
        // Labels are stored from index 0 without gaps, so every index from the size on is a
        // numbered one.
        if (index < labels.GetSize()) {
            visit(index);
            continue;
        }
        // The digits are measured only when the first numbered label turns up, so a chart with all
        // its labels stored pays nothing for them.
        if (!digitsMeasured) {
            for (std::size_t digit = 0; digit < digitWidths.size(); ++digit) {
                digitWidths[digit] = measurer.Width(font, std::string(1, static_cast<char>('0' + digit)));
            }
            digitsMeasured = true;
        }
        std::int64_t digits = 0;
        // Numbers count from one: index 99 is label 100, whose width is estimated as that of one 1
        // and two 0s.
        for (std::int64_t number = std::int64_t{index} + 1; number > 0; number /= 10) {
            digits += digitWidths[static_cast<std::size_t>(number % 10)];
        }
        // A tie keeps the earlier index, since only a greater sum replaces it.
        if (digits > widestDigits) {
            widest = index;
            widestDigits = digits;
        }
    }
    if (widest >= 0) {
        visit(widest);
    }
}

// The indices of the first `count` labels.
auto FirstIndices(int count) {
    // A negative count must become zero, because iota may not end before it starts.
    return std::views::iota(0, std::max(count, 0));
}

bool HasSize(FontSize size) {
    return size.height != 0 && size.width != 0;
}

}  // namespace

Font MakeFont(const ChartState& state, const TextFont& font, FontSize size) {
    return {.face = font.face,
            .height = size.height,
            .width = size.width,
            .weight = font.Weight(),
            .italic = font.italic != 0,
            .underline = font.underline != 0,
            .charset = state.fonts.charset};
}

Font LabelFont(const ChartState& state, FontSize size) {
    return MakeFont(state, state.look.working.labelFont, size);
}

Font PlainFont(const ChartState& state, std::string_view face, FontSize size) {
    return MakeFont(state, {std::string(face)}, size);
}

// The font comes before the frame, whose margins are measured in it. The graph starts again as the
// whole frame, so everything that takes room from it has to be laid out after this.
void CalcFontSizes(ChartState& state, const Canvas& canvas) {
    ChartLayout& layout = state.layout;
    // Both directions of the image span the same logical extent, so on a wide image a character
    // needs fewer horizontal units to keep its shape.
    const double ratio = double{kCharacterAspect} / layout.image.aspect;
    layout.baseFont = BaseFont(state, canvas, ratio);
    SizeShadows(state, ratio);
    SizeLines(layout, ratio);

    ResetBadMargins(state.margins);
    layout.frame = Frame(layout, state.margins);
    layout.graph = layout.frame;
}

int SideMargin(const ChartLayout& layout, int percent) {
    return ToInt(SideRoom(layout, percent));
}

FontSize FitTextFont(Canvas& canvas, const Font& font, int maxWidth, std::string_view text, int pad) {
    FontSize size{font.height, font.width};
    // The lambda reads the size by reference, so each call measures with the size reached so far.
    const auto measure = [&] {
        return canvas.MeasureTextWidth(font.Sized(size.height, size.width), text, pad);
    };

    const int width = measure();
    if (width == 0 || width <= maxWidth) {
        return size;
    }
    // The first guess is proportional: a text 3000 wide in a room of 2000 starts at two thirds of
    // its size. Single steps then do the rest, and if they run out the text can still be too wide.
    size = Scaled(size, static_cast<float>(static_cast<double>(maxWidth) / width));
    // Hinted letters do not shrink in proportion.
    for (int step = 0; step < kMaxFitSteps && measure() > std::max(maxWidth, 0); ++step) {
        size = Shrunk(size);
    }
    return size;
}

// ForEachCandidateLabel needs ascending indices without repeats, while the legend may list them in
// any order, twice or out of range. With 6 subsets, {5, 2, 5, -1} becomes {2, 5}.
std::vector<int> ListedSubsets(const ChartState& state) {
    std::vector<int> listed;
    for (const int subset : state.legend.subsets) {
        if (subset >= 0 && subset < state.data.subsets) {
            listed.push_back(subset);
        }
    }
    std::ranges::sort(listed);
    listed.erase(std::ranges::unique(listed).begin(), listed.end());
    return listed;
}

WidestLabel CalcMaxLabelWidth(ChartState& state, Canvas& canvas, FontSize size, SubsetChoice choice) {
    const Font font = LabelFont(state, size);
    const CLabelArray& labels = state.data.subsetLabels;
    WidestLabel widest;
    bool considered = false;  // the first candidate is the widest so far even if its label is empty
    const auto consider = [&](int subset) {
        const int width = canvas.Measurer().Width(font, labels.GetLabel(subset));
        if (!considered || width > widest.width || (width == widest.width && subset < widest.index)) {
            widest = {subset, width};
            considered = true;
        }
    };

    // An empty legend list stands for all subsets, not for none.
    if (choice == SubsetChoice::InLegend && !state.legend.subsets.IsEmpty()) {
        ForEachCandidateLabel(labels, ListedSubsets(state), canvas.Measurer(), font, consider);
    } else {
        ForEachCandidateLabel(labels, FirstIndices(state.data.subsets), canvas.Measurer(), font, consider);
    }
    // The index is kept even if the size has a zero side and the returned width is therefore 0.
    state.layout.widestSubsetLabel = widest.index;
    return {widest.index, HasSize(size) ? widest.width : 0};
}

WidestLabel CalcMaxPointLabelWidth(ChartState& state, Canvas& canvas) {
    const FontSize size = state.layout.pointLabelFont;
    const Font font = LabelFont(state, size).Turned(state.work.axesSwapped ? 0 : kReadingDown);
    // The space added to each label keeps a little room after it, and gives even an empty label
    // some width.
    const auto measure = [&](const std::string& text) { return canvas.Measurer().Width(font, text + ' '); };
    const CLabelArray& labels = state.data.pointLabels;

    WidestLabel widest{state.layout.widestPointLabel, 0};
    // A longest label given in the state replaces the search, and then the returned index may
    // still be negative. Otherwise an index kept from an earlier call is measured again in the
    // current font, and only without one are all the labels looked at.
    if (!state.text.longestPointLabel.empty()) {
        widest.width = measure(state.text.longestPointLabel);
    } else if (widest.index >= 0) {
        widest.width = measure(labels.GetLabel(widest.index));
    } else {
        const auto consider = [&](int point) {
            const int width = measure(labels.GetLabel(point));
            if (width > widest.width) {
                widest = {point, width};
            }
        };
        ForEachCandidateLabel(labels, FirstIndices(state.data.points), canvas.Measurer(), font, consider);
        // Keeping the index spares later calls the search, so it has to be made negative again
        // when the labels change.
        state.layout.widestPointLabel = widest.index;
    }
    return {widest.index, HasSize(size) ? widest.width : 0};
}

}  // namespace qg
