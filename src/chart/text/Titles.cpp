// Reserves the room of the titles and draws them, each in up to three parts.
#include "chart/text/Titles.h"

#include "chart/text/Fonts.h"
#include "core/Text.h"

namespace qg {
namespace {

// Reserves room for the titles during layout and later draws them into it. LayoutTitles sets the
// title fonts and shrinks the graph rectangle; TitlePainter then works from the frame's edges,
// going down from the top through main title, subtitle and upper lines, and up from the bottom
// through the lower lines. Both take their line heights from the same font functions, so the drawn
// lines match the reserved room. A text with delimiters is split into parts, each with its own
// alignment and, where allowed, its own hot spot.
constexpr double kMainTitleFactor = 1.5;
constexpr int kMaxTitleWidth = 4900;
constexpr int kFitPad = 2;
constexpr int kRightPartInset = 10;

// The second data word of a title's hot spot.
enum TitlePart { kLeftPart = 0, kCenterPart = 1, kRightPart = 2, kWholeTitle = kLeftPart };

// What the parts of one line have in common. DrawLines reuses a single object and advances its top
// and index from text to text.
struct TitleLine {
    Font font;  // for measuring
    int top = 0;
    bool hasHotSpots = false;
    int kind = 0;
    int index = 0;
};

FontSize MultiSubTitleFont(const ChartState& state) {
    return Scaled(state.layout.baseFont, state.fonts.multiSubTitleScale);
}

FontSize MultiBottomTitleFont(const ChartState& state) {
    return Scaled(state.layout.baseFont, state.fonts.multiBottomTitleScale);
}

// The main title's face may name a character set of its own: "Arial|161".
Font WithOwnCharset(Font font, char delimiter) {
    const std::size_t split = font.face.find(delimiter);
    if (split != std::string::npos) {
        // The number must be parsed before the face is cut, because the view reads from the same
        // string. A face without the delimiter leaves the font as it was.
        font.charset = ParseInt(std::string_view(font.face).substr(split + 1));
        font.face.resize(split);
    }
    return font;
}

class TitlePainter {
public:
    TitlePainter(const ChartState& state, Canvas& canvas)
        : m_state(state),
          m_canvas(canvas),
          m_recorder(canvas.Layer(Layer::Frame)),
          m_delimiter(state.text.Delimiter()) {}

    void Draw() {
        // Colour and background mode are set once and hold for all the titles; only font and
        // alignment change from text to text.
        m_recorder.SetTextColor(m_state.work.colors.deskText);
        m_recorder.SetBkMode(TRANSPARENT);

        const int top = DrawMainAndSubTitle();
        const FontSize upper = MultiSubTitleFont(m_state);
        DrawLines(m_state.titles.multiSub, upper, top, upper.height, m_state.allowHotSpots.multiSubTitles,
                  QGHS_MULTISUBTITLE);
        const FontSize lower = MultiBottomTitleFont(m_state);
        // The first lower line stands at the very bottom and the next ones stack upwards, hence
        // the negative advance: with a frame bottom of 1000 and a height of 40, the tops are 960,
        // 920 and so on.
        DrawLines(m_state.titles.multiBottom, lower, SatSub(m_state.layout.frame.bottom, lower.height),
                  -lower.height, m_state.allowHotSpots.multiBottomTitles, QGHS_MULTIBOTTOMTITLE);
    }

private:
    // Returns where their bands end.
    int DrawMainAndSubTitle() {
        const ChartLayout& layout = m_state.layout;
        const Look& look = m_state.look.working;
        const Titles& titles = m_state.titles;
        int top = layout.frame.top;

        FontSize mainSize;
        if (!titles.main.empty()) {
            mainSize = Fitted(titles.main, look.mainTitleFont, layout.mainTitleFont);
            const Font font = MakeFont(m_state, look.mainTitleFont, mainSize);
            m_recorder.SelectFont(WithOwnCharset(font, m_delimiter));
            // The band keeps the height that LayoutTitles reserved, even when fitting has made the
            // font smaller, so what follows does not move up.
            top = DrawInBand(titles.main, font, top, layout.mainTitleFont.height, QGHS_MAINTITLE);
        }
        if (!titles.sub.empty()) {
            const FontSize size = Fitted(titles.sub, look.subTitleFont, layout.subTitleFont);
            // A long main title may have been shrunk below the subtitle's size. The subtitle then
            // takes the main title's size, so that it never looks the more important of the two:
            // 30 against 40 gives 30 for both.
            const bool outgrowsMain = !titles.main.empty() && size.height > mainSize.height;
            const Font font = MakeFont(m_state, look.subTitleFont, outgrowsMain ? mainSize : size);
            m_recorder.SelectFont(font);
            top = DrawInBand(titles.sub, font, top, layout.subTitleFont.height, QGHS_SUBTITLE);
        }
        return top;
    }

    FontSize Fitted(std::string_view text, const TextFont& font, FontSize size) {
        return FitTextFont(m_canvas, MakeFont(m_state, font, size), kMaxTitleWidth, text, kFitPad);
    }

    // Returns the band's lower edge.
    int DrawInBand(std::string_view text, const Font& font, int top, int bandHeight, int kind) {
        // Centres the font's height in the band: a font of 40 in a band of 60 starts 10 below the
        // band's top.
        const TitleLine line{font, SatAdd(top, (bandHeight - font.height) / 2),
                             m_state.allowHotSpots.titles != 0, kind};
        if (!DrawParts(line, text)) {
            // Without a delimiter the whole text is centred, yet its hot spot carries the same
            // part number, 0, as a left part.
            DrawPart(line, kWholeTitle, text, kImageExtent / 2, TA_CENTER);
        }
        return SatAdd(top, bandHeight);
    }

    // A line without a delimiter keeps its room but is not shown.
    void DrawLines(const CLabelArray& texts, FontSize size, int top, int advance, int hasHotSpots, int kind) {
        TitleLine line{MakeFont(m_state, m_state.look.working.subTitleFont, size), top, hasHotSpots != 0,
                       kind};
        m_recorder.SelectFont(line.font);
        for (const std::string& text : texts) {
            DrawParts(line, text);
            line.top = SatAdd(line.top, advance);
            // Lines that are not shown count too, so the index in a hot spot is the text's
            // position in the array.
            ++line.index;
        }
    }

    // "left|centre|right", of which the centre counts only when a delimiter ends it. False without any.
    bool DrawParts(const TitleLine& line, std::string_view text) {
        // With "|" as the delimiter, "A|B" shows only A, "A|B|" shows A and B, and "A|B|C" shows
        // all three. Further delimiters are not split: in "A|B|C|D" the right part is "C|D".
        const std::size_t first = text.find(m_delimiter);
        if (first == std::string_view::npos) {
            return false;
        }
        const Rect& frame = m_state.layout.frame;
        DrawPart(line, kLeftPart, text.substr(0, first), frame.left, TA_LEFT);

        const std::size_t second = text.find(m_delimiter, first + 1);
        if (second != std::string_view::npos) {
            DrawPart(line, kCenterPart, text.substr(first + 1, second - first - 1), kImageExtent / 2,
                     TA_CENTER);
            if (second + 1 < text.size()) {
                DrawPart(line, kRightPart, text.substr(second + 1), frame.right - kRightPartInset, TA_RIGHT);
            }
        }
        return true;
    }

    // `x` is the left edge, the centre or the right edge of the text, depending on `align`;
    // TextRect gets the same pair, so the hot spot covers the drawn text. The caller must have
    // selected the font in the recorder beforehand.
    void DrawPart(const TitleLine& line, TitlePart part, std::string_view text, int x, UINT align) {
        m_recorder.SetTextAlign(align | TA_TOP);
        m_recorder.Text({x, line.top}, text);
        if (line.hasHotSpots) {
            const Size size{m_canvas.MeasureTextWidth(line.font, text, 1), line.font.height};
            m_canvas.HotSpots().Add(TextRect({x, line.top}, size, align), line.kind, line.index, part);
        }
    }

    const ChartState& m_state;
    Canvas& m_canvas;
    Recorder& m_recorder;
    char m_delimiter;
};

}  // namespace

void LayoutTitles(ChartState& state) {
    ChartLayout& layout = state.layout;
    const Titles& titles = state.titles;
    layout.mainTitleFont = Scaled(layout.baseFont, state.fonts.titleScale * kMainTitleFactor);
    layout.subTitleFont = Scaled(layout.baseFont, state.fonts.titleScale);

    // An empty title takes no room. The heights are those before fitting, which can only make the
    // fonts smaller.
    const int bands = (titles.main.empty() ? 0 : layout.mainTitleFont.height) +
                      (titles.sub.empty() ? 0 : layout.subTitleFont.height);
    const int upperLines = SatMul(titles.multiSub.GetSize(), MultiSubTitleFont(state).height);
    const int lowerLines = SatMul(titles.multiBottom.GetSize(), MultiBottomTitleFont(state).height);
    // Moves the graph's edges from where they are, so a second call without a fresh CalcFontSizes
    // would take the room twice. Bands of 60 and 40 with three upper lines of 30 lower the top by
    // 190.
    layout.graph.top = SatAdd(layout.graph.top, SatAdd(bands, upperLines));
    layout.graph.bottom = SatSub(layout.graph.bottom, lowerLines);
}

void DrawTitles(const ChartState& state, Canvas& canvas) {
    // When the frame layer is not being recorded, the titles add no hot spots either.
    if (canvas.Records(Layer::Frame)) {
        TitlePainter(state, canvas).Draw();
    }
}

}  // namespace qg
