// Sample codes, and the drawing of the samples.
#include "chart/marks/Samples.h"

#include <array>
#include <vector>

#include "chart/image/DeviceGrid.h"
#include "chart/image/LinePens.h"
#include "chart/marks/Symbols.h"

namespace qg {
namespace {

// The first sample code of each size of symbol.
constexpr int kNormalShapes = QGST_SYMBOL;
constexpr int kSmallShapes = QGST_SYMBOL + QGPT_SMALL;
constexpr int kLargeShapes = QGST_SYMBOL + QGPT_LARGE;

// Width of a boxed sample in font widths. LegendSampleWidth() reserves it and Box() draws it, so
// the two have to share it.
constexpr int kBoxCharacters = 4;

constexpr bool InRange(int value, int first, int last) {
    return value >= first && value <= last;
}

bool IsArrow(int code) {
    return InRange(code, QGPT_ARROWUP, QGPT_ARROWUPLEFT);
}

// Only the arrows have no offset: sample 73 shows the dash, and 72 an empty box.
int SymbolOf(int code) {
    return IsArrow(code) ? code : code - kNormalShapes;
}

// Undoes LineSampleCode(). The result only means something for codes that KindOfSample() calls
// lines.
int LineTypeOf(int code) {
    return code - (code > QGST_WIDELINE ? QGST_WIDELINE : QGST_LINE);
}

// A line sample drawn as filled bars.
struct Bars {
    std::vector<int> lengths;  // of a pattern's pieces; empty for one unbroken bar
    int gap = 0;
    int width = 0;  // in all
};

// Both the reserved width and the drawing come from here, so they agree. For a font width of 10 a
// dash is 50, a dot 15 and a gap 7: the dashed line takes 50 + 7 + 50 = 107, and an unbroken bar
// 65.
Bars BarsOf(const LegendSettings& settings, int lineType, int fontWidth) {
    const int dash = 5 * fontWidth;
    const int dot = Scale(fontWidth, 1.5);
    Bars bars{{}, dot / 2, Scale(fontWidth, 6.5)};
    // Simple samples leave the pattern to the pen, so they need one fixed width and no pieces.
    if (settings.simpleLineSamples || !InRange(lineType, QGLT_DASH, QGLT_DASHDOTDOT)) {
        return bars;
    }
    // Listed in the order of the line types from QGLT_DASH on, since the type is the index; the
    // range check above keeps it within the four.
    const std::array<std::vector<int>, 4> patterns{
        {{dash, dash}, {dot, dot, dot, dot}, {dash, dot}, {dash, dot, dot}}};
    bars.lengths = patterns[lineType - QGLT_DASH];
    // The loop adds a gap after every piece, the last one too. Starting one gap short cancels
    // that.
    bars.width = -bars.gap;
    for (const int length : bars.lengths) {
        bars.width += length + bars.gap;
    }
    return bars;
}

// As a share of the font height.
float BarThickness(int lineType) {
    switch (lineType) {
        case QGLT_HAIRLINE:
            return 0.2F;
        case QGLT_EXTRATHIN:
            return 0.25F;
        case QGLT_MEDIUMTHIN:
            return 0.4F;
        case QGLT_MEDIUM:
            return 0.5F;
        case QGLT_MEDIUMTHICK:
            return 0.63F;
        case QGLT_THICK:
            return 0.75F;
        case QGLT_EXTRATHICK:
            return 0.9F;
        // The thin line and all the dashed and dotted patterns share this thickness.
        default:
            return 0.3F;
    }
}

// Positions are offsets from the middle of the row's upper edge.
class SamplePainter {
public:
    // Keeps references to the sample and its place, so both must outlive the painter.
    SamplePainter(const ChartState& state, Recorder& recorder, const Sample& sample, const SamplePlace& place)
        : m_state(state), m_recorder(recorder), m_sample(sample), m_place(place), m_font(place.font) {}

    // The box goes first, as its fill would cover the mark.
    void DrawSymbolSample() {
        m_recorder.SelectPen(ThinPen(m_sample.color));
        if (!m_state.legend.simpleSymbolSamples) {
            const bool open = m_place.backColor == kMarkerColor;
            m_recorder.SelectBrush(open ? Brush::Hollow() : Brush::Solid(m_place.backColor));
            m_recorder.Rectangle(Box());
        }
        const int code = m_sample.code;
        // The three sets of shape codes follow each other as normal, small, large, so two
        // comparisons find the size. Arrows, the dash and the pixel keep factor 1.
        const float factor = !IsShapeSample(code) || code < kSmallShapes ? 1.0F
                             : code < kLargeShapes                       ? 0.8F
                                                                         : 1.2F;
        // At factor 1 the symbol fills 0.7 of the inner half of the box: about 14 of 40 for a font
        // width of 10. The 0.9 in the height is the share of the row that Box() covers.
        const int width = Scale(Scale(2 * m_font.width, 0.7F), factor);
        const int height = Scale(Scale(Scale(m_font.height, 0.9F), 0.7F), factor);
        m_recorder.SelectBrush(Brush::Solid(m_sample.color));
        // The code may still belong to the small or large set. DrawSymbol() reduces it to the bare
        // shape, so the size comes from `factor` alone.
        DrawMark(SymbolOf(code), Box().Center(), {width / 2, height / 2});
    }

    // Centres symbol and bars together on centerX. With a font width of 10, a dashed line and a
    // symbol, the total is 107 + 10 = 117 and firstCenter is 25 - 58 = -33. The symbol stands at
    // -33 - 25 = -58, the left end, and the first dash is centred at -33 + 10 = -23.
    void DrawLineSample(const LinePens& pens) {
        const int lineType = LineTypeOf(m_sample.code);
        const Bars bars = BarsOf(m_state.legend, lineType, m_font.width);
        const int symbolRoom = m_sample.withSymbol ? m_font.width : 0;
        const int total = bars.width + symbolRoom;
        const int firstLength = bars.lengths.empty() ? total : bars.lengths.front();
        const int firstCenter = firstLength / 2 - total / 2;

        // Keeps the gaps of a patterned pen from being filled with the background colour.
        m_recorder.SetBkMode(TRANSPARENT);
        m_recorder.SelectBrush(Brush::Solid(m_sample.color));
        // The symbol is drawn first because both branches below select a pen of their own.
        if (m_sample.withSymbol) {
            m_recorder.SelectPen(Pen::Solid(m_sample.color));
            DrawMark(m_sample.symbol, OnMidline(firstCenter - firstLength / 2), AddedSymbolSize());
        }
        if (m_state.legend.simpleLineSamples) {
            m_recorder.SelectPen(pens.LegendSample(lineType, m_sample.color));
            m_recorder.Line(OnMidline(symbolRoom - 3 * m_font.width),
                            OnMidline(symbolRoom + 3 * m_font.width));
        } else {
            DrawBars(bars, firstCenter + symbolRoom, Scale(m_font.height, BarThickness(lineType)));
        }
    }

    void DrawBoxSample() {
        const ColorSet& colors = m_state.work.colors;
        // A hatch style outside the system's range falls back to a solid fill.
        const bool patterned = m_sample.hatched && InRange(m_sample.hatchStyle, HS_HORIZONTAL, HS_DIAGCROSS);
        if (patterned) {
            const COLORREF back = m_state.style.hatchBackColor;
            // The space between hatch lines only takes the background colour in opaque mode.
            m_recorder.SetBkMode(OPAQUE);
            m_recorder.SetBkColor(back == QGCOLOR_AUTO ? colors.graphBack : back);
        }
        m_recorder.SelectBrush(patterned ? Brush::Hatch(m_sample.color, m_sample.hatchStyle)
                                         : Brush::Solid(m_sample.color));
        m_recorder.SelectPen(ThinPen(colors.graphFore));
        m_recorder.Rectangle(Box());

        if (m_sample.withSymbol) {
            // A symbol in the fill colour would vanish on white, and white would be lost between
            // hatch lines, so both get black.
            const COLORREF contrast = m_sample.color == kWhite || m_sample.hatched ? kBlack : kWhite;
            m_recorder.SelectPen(ThinPen(contrast));
            m_recorder.SelectBrush(Brush::Solid(contrast));
            DrawMark(m_sample.symbol, Box().Center() - Point{1, 0}, AddedSymbolSize());
        }
        // DrawLegendSample() restores pen, brush and background mode but not this colour, so it is
        // set back to the desk's here.
        m_recorder.SetBkColor(colors.deskFill);
    }

private:
    Point OnMidline(int x) const {
        // Rounds the middle downwards on the screen: a font height of 15 gives 8, not 7.
        return Point{m_place.centerX, m_place.top} + Point{x, m_font.height - m_font.height / 2};
    }

    // Leaves a tenth of the row free on top, so that the boxes of successive rows do not touch. A
    // font of 10 by 20 gives x from -20 to 20 and y from 2 to 20.
    Rect Box() const {
        const int half = kBoxCharacters / 2 * m_font.width;
        return Rect{-half, Scale(m_font.height, 0.1F), half, m_font.height}.Offset(m_place.centerX,
                                                                                   m_place.top);
    }

    Pen ThinPen(COLORREF color) const { return Pen::Solid(color, m_state.layout.thinLineWidth); }

    // Half sizes of the symbol on a line or box, which is half as high as the font.
    Size AddedSymbolSize() const {
        // The width is divided by the aspect so that the symbol looks square: height 20 and aspect
        // 2 give half sizes of 2 and 5.
        return {ToInt(0.5 * m_font.height / m_state.layout.image.aspect) / 2, m_font.height / 2 / 2};
    }

    void DrawMark(int symbol, Point center, Size half) {
        // Only the size is aligned here; the centre is left to DrawAlignedSymbol(), which follows
        // the style's setting.
        DrawAlignedSymbol(m_state, m_recorder, symbol, center, AlignToDeviceGrid(m_state.layout.image, half));
    }

    // `center` is the middle of the first piece, or of the whole bar if there are no pieces. The
    // caller must have selected the fill brush.
    void DrawBars(const Bars& bars, int center, int thickness) {
        const auto drawBar = [&](int halfWidth) {
            m_recorder.Rectangle(Rect::Around(OnMidline(center), halfWidth, thickness / 2));
        };
        m_recorder.SelectPen(ThinPen(m_sample.barOutline));
        if (bars.lengths.empty()) {
            drawBar(bars.width / 2);
        }
        for (std::size_t piece = 0; piece < bars.lengths.size(); ++piece) {
            const int length = bars.lengths[piece];
            if (piece > 0) {
                const int previous = bars.lengths[piece - 1];
                // Moves from middle to middle: half of each piece plus the gap. Equal pieces add
                // the full length, because two halves of an odd 15 make only 14 and the pattern
                // would shrink.
                center += bars.gap + (previous == length ? length : previous / 2 + length / 2);
            }
            drawBar(length / 2);
        }
    }

    const ChartState& m_state;
    Recorder& m_recorder;
    const Sample& m_sample;
    const SamplePlace& m_place;
    FontSize m_font;
};

}  // namespace

bool IsShapeSample(int code) {
    // Takes the three sets as one unbroken range, from the first normal shape to the last large
    // one.
    return InRange(code, kNormalShapes, kLargeShapes + kSymbolShapeCount - 1);
}

SampleKind KindOfSample(int code) {
    if (IsShapeSample(code) || IsArrow(code) || InRange(code, QGPT_DASH, QGPT_PIXEL)) {
        return SampleKind::Symbol;
    }
    if (InRange(code, QGST_LINE + QGLT_THIN, QGST_LINE + QGLT_THICK) ||
        InRange(code, QGST_WIDELINE + QGLT_MEDIUMTHIN, QGST_WIDELINE + QGLT_HAIRLINE)) {
        return SampleKind::Line;
    }
    // A code that fits none of the ranges counts as a box, so an unknown one still shows its
    // colour.
    return code == QGST_NONE ? SampleKind::Blank : SampleKind::Box;
}

int SymbolSampleCode(int pointType, int dataLineWidth) {
    // The dash and the arrows come in one size, and the dash stands in for the pixel.
    if (IsArrow(pointType)) {
        return pointType;
    }
    if (InRange(pointType, QGPT_DASH, QGPT_PIXEL)) {
        return QGPT_DASH + kNormalShapes;
    }
    constexpr int kThinData = 0;
    constexpr int kThickData = 2;
    const int shapes = dataLineWidth == kThinData    ? kSmallShapes
                       : dataLineWidth == kThickData ? kLargeShapes
                                                     : kNormalShapes;
    // Saturates, since the point type may be any number the host has set.
    const int code = SatAdd(pointType, shapes);
    // A shape from the second or third set would run past the last sample size.
    const bool isShape = InRange(pointType, 0, 3 * kSymbolShapeCount - 1);
    // Folds the type back to its basic shape, in the size asked for. With twelve shapes, type 14
    // on thick data would lie past the last large code and becomes kLargeShapes + 2. Types beyond
    // the three sets pass unchanged.
    return isShape && !IsShapeSample(code) ? shapes + pointType % kSymbolShapeCount : code;
}

int LineSampleCode(int lineType) {
    // The split has to match LineTypeOf(), which subtracts the same base again.
    return SatAdd(lineType, lineType <= QGLT_THICK ? QGST_LINE : QGST_WIDELINE);
}

int LegendSampleWidth(const LegendSettings& settings, const Sample& sample, int fontWidth) {
    if (KindOfSample(sample.code) == SampleKind::Line) {
        return BarsOf(settings, LineTypeOf(sample.code), fontWidth).width +
               (sample.withSymbol ? fontWidth : 0);
    }
    // Only the basic shapes shrink to two characters without their box. Arrows, the dash and blank
    // samples still take four.
    const bool unboxed = IsShapeSample(sample.code) && settings.simpleSymbolSamples;
    return (unboxed ? 2 : kBoxCharacters) * fontWidth;
}

void DrawLegendSample(const ChartState& state, const Canvas& canvas, Recorder& recorder, const Sample& sample,
                      const SamplePlace& place) {
    // Saved before any painting, as every kind but the blank one selects its own pen and brush.
    const Pen pen = recorder.CurrentPen();
    const Brush brush = recorder.CurrentBrush();
    SamplePainter painter(state, recorder, sample, place);
    switch (KindOfSample(sample.code)) {
        case SampleKind::Symbol:
            painter.DrawSymbolSample();
            break;
        case SampleKind::Line:
            painter.DrawLineSample(LinePens(state, canvas));
            break;
        case SampleKind::Box:
            painter.DrawBoxSample();
            break;
        case SampleKind::Blank:
            break;
    }
    // A hatched box leaves the mode opaque, which would put a filled background behind text drawn
    // next.
    recorder.SetBkMode(TRANSPARENT);
    recorder.SelectPen(pen);
    recorder.SelectBrush(brush);
}

}  // namespace qg
