// The texts of axis annotations: their placement letters, where these put them, and writing them there.
#include "plot/AxisAnnotationText.h"

#include <algorithm>
#include <cmath>
#include <string_view>
#include <vector>

#include "core/Text.h"
#include "plot/AnnotationStyle.h"

namespace qg {
namespace {

// Turns an annotation's text into output in three steps. LetteredText::Parse splits off the
// placement letter and counts the lines, Places turns letter, axis direction and mark position
// into a TextSpot, and the spot's manner sends the text to WriteTurned or WriteLevel. Background
// mode and alignment are set on the recorder before either writer runs; the writers select only
// the font and rely on that state.
constexpr char kMarker = '|';  // whatever the chart's delimiter is

// A turned line hangs left of its anchor; this many character widths centre it on the mark.
constexpr double kTurnedShift = 1.25;

enum class Manner {
    Placed,       // a single line moves until it is clear of other labels
    PlacedWhole,  // the same, line breaks and all
    Written,      // exactly there
    TurnedBelow,  // reading downward from there
    TurnedAbove,  // reading downward, and ending there
};

// The alignment tells which edge or corner of the text x and y refer to. Only WriteLevel reads the
// lift, and only for several lines that are not placed whole.
struct TextSpot {
    Manner manner;
    double x;
    double y;
    UINT alignment = TA_LEFT | TA_TOP;
    double lift = 0;  // how far the first of several lines moves up
};

// The place that each letter stands for, by the way the mark runs.
class Places {
public:
    Places(const ChartState& chart, const XyState& xy, const Font& font, const AxisMark& mark, int lines)
        : m_layout(chart.layout),
          m_graph(chart.layout.graph),
          m_tickRoom(xy.layout.bottom.ticks),
          m_mark(mark),
          m_at(mark.position),
          m_height(font.height),
          m_width(font.width),
          m_lines(lines) {}

    TextSpot LevelYMark(char letter) const {
        // Aligned by its bottom, a line that ends half a height below the mark is centred on it.
        // With three lines of height 10 the lift is 10, so the first ends 5 above the mark and the
        // middle one is centred.
        const double beside = m_at + std::trunc(m_height / 2);
        const double centring = std::trunc((m_lines - 1) / 2 * m_height);
        switch (letter) {
            case 'L':
                return {Manner::Written, m_graph.left - m_width, beside, TA_RIGHT | TA_BOTTOM, centring};
            case 'R':
                return {Manner::Written, m_graph.right + m_width + m_layout.shadow.dx, beside,
                        TA_LEFT | TA_BOTTOM, centring};
            case 'c':
                return LevelCentre(Manner::Placed);
            case 'r':
                return {Manner::Placed, m_graph.right - m_width, m_at, TA_RIGHT | TA_TOP};
            default:
                return {Manner::Placed, m_graph.left + 2 * m_width, m_at};
        }
    }

    TextSpot UprightYMark(char letter) const {
        const int tick = UprightTickLength(m_layout);
        const double below = 1.0 * m_graph.bottom + m_layout.shadow.dy + (m_mark.gridLine ? tick : tick / 2);
        switch (letter) {
            case 'L':
            case 'T':
                return Turned(Manner::TurnedAbove, Above(0.75));
            case 'R':
            case 'B':
                return Turned(Manner::TurnedBelow, below);
            case 'H':
                return Heading();
            case 'h':
                return {Manner::Written, m_at, below, TA_CENTER | TA_TOP};
            case 't':
                return InsideTop();
            case 'b':
                return InsideBottom();
            default:
                return {Manner::PlacedWhole, m_at, 1.0 * m_graph.Center().y};
        }
    }

    TextSpot UprightXMark(char letter) const {
        switch (letter) {
            case 0:
                // A single line rests on the graph's lower edge. The lift counts all lines, so two
                // of height 10 end 20 and 10 above that edge.
                return {Manner::Placed, m_at, 1.0 * m_graph.bottom, TA_LEFT | TA_BOTTOM, m_lines * m_height};
            case 'B':
                return Turned(Manner::TurnedBelow, m_graph.bottom + std::trunc(0.65F * m_tickRoom));
            case 'h':
                return {Manner::Written, m_at, m_graph.bottom + std::trunc(m_tickRoom / 2),
                        TA_CENTER | TA_TOP};
            case 'c':
                return {Manner::Placed, m_at, 1.0 * m_graph.Center().y, TA_LEFT | TA_TOP,
                        std::trunc(m_lines / 2 * m_height)};
            case 't':
                return InsideTop();
            case 'H':
                return Heading();
            case 'T':
                return Turned(Manner::TurnedAbove, Above(0.5));
            default:
                return InsideBottom();
        }
    }

    TextSpot LevelCentre(Manner manner) const {
        return {manner, 1.0 * m_graph.Center().x, m_at, TA_CENTER | TA_TOP};
    }

private:
    // A quarter of a line above the graph, or as many lines as the tick of a grid line needs.
    double Above(double gridLineRoom) const {
        return m_graph.top - std::trunc((m_mark.gridLine ? gridLineRoom : 0.25) * m_layout.baseFont.height);
    }

    TextSpot Turned(Manner manner, double y) const {
        return {manner, m_at + std::trunc(kTurnedShift * m_width), y};
    }
    TextSpot InsideTop() const { return {Manner::Placed, m_at, 1.0 * m_graph.top}; }

    TextSpot Heading() const {
        return {Manner::Written, m_at, Above(0.5), TA_CENTER | TA_BOTTOM, (m_lines - 1) * m_height};
    }

    TextSpot InsideBottom() const {
        // Aligned by the top, yet it fills the same rows as an X mark without a letter: two lines
        // of height 10 start 30 and 20 above the edge.
        return {Manner::Placed, m_at, m_graph.bottom - m_height, TA_LEFT | TA_TOP, m_lines * m_height};
    }

    const ChartLayout& m_layout;
    const Rect& m_graph;
    const double m_tickRoom;
    const AxisMark& m_mark;
    const double m_at;
    // These are doubles so that halves last until std::trunc: two lines of height 11 give a
    // centring of 5.5, cut to 5, where an integer line count would give 0.
    const double m_height;
    const double m_width;
    const double m_lines;
};

// With swapped axes an X mark runs level and its letter is ignored, while a Y mark runs upright
// and follows the upright letters.
TextSpot SpotOf(const Places& places, bool onXAxis, bool swapped, char letter) {
    if (onXAxis) {
        return swapped ? places.LevelCentre(Manner::PlacedWhole) : places.UprightXMark(letter);
    }
    return swapped ? places.UprightYMark(letter) : places.LevelYMark(letter);
}

// Several turned lines stand side by side, the first at the right.
void WriteTurned(const ChartState& chart, Canvas& canvas, const Font& font, const TextSpot& spot,
                 const LetteredText& text) {
    const Font turned = font.Turned(kReadingDown);
    const double aspect = chart.layout.image.aspect;
    // Turned lines step along x, but the font height is a vertical measure, hence the division by
    // the aspect. The length below is converted the other way.
    const double pitch = font.height / aspect;
    Recorder& out = canvas.Layer(Layer::Plot);
    out.SelectFont(turned);

    // The block is centred on the spot: three lines at a pitch of 12 stand at +12, 0 and -12.
    int x = ToInt(spot.x + std::trunc(pitch * (text.lines - 1) / 2));
    for (const std::string_view line : Tokens(text.shown, "\n")) {
        const bool endsThere = spot.manner == Manner::TurnedAbove;
        // The text runs downward, so a line that must end at the spot starts its own length
        // higher. Each line is measured by itself, so that all end level.
        const int length = endsThere ? Scale(canvas.Measurer().Width(turned, line), aspect) : 0;
        out.Text({x, ToInt(spot.y - length)}, line);
        x = ToInt(x - pitch);
    }
}

void WriteLevel(const ChartState& chart, Canvas& canvas, const Font& font, const TextSpot& spot,
                const LetteredText& text) {
    Recorder& out = canvas.Layer(Layer::Plot);
    out.SelectFont(font);
    Point at{ToInt(spot.x),
             ToInt(text.lines > 1 && spot.manner != Manner::PlacedWhole ? spot.y - spot.lift : spot.y)};

    // Several lines in the Placed manner skip the search for a free place and are written at the
    // spot, one font height apart.
    if (spot.manner == Manner::PlacedWhole || (spot.manner == Manner::Placed && text.lines == 1)) {
        const Font plain = PlainFont(chart, font.face, {font.height, font.width});
        const Size size{canvas.MeasureTextWidth(plain, text.shown), font.height};
        out.Text(canvas.Labels().PlaceLabelRect(at, size, {})->TopLeft(), text.shown);
        return;
    }
    for (const std::string_view line : Tokens(text.shown, "\n")) {
        out.Text(at, line);
        at = at + Point{0, font.height};
    }
}

}  // namespace

LetteredText LetteredText::Parse(std::string_view text) {
    LetteredText parsed{.lines = 1 + static_cast<int>(std::ranges::count(text, '\n'))};
    if (!text.starts_with(kMarker)) {
        parsed.shown = text;
    } else if (text.size() >= 2) {
        // "|Rabc" gives the letter R and the text "abc"; a lone "|" gives neither letter nor text.
        parsed.letter = text[1];
        parsed.shown = text.substr(2);
    }
    return parsed;
}

bool StandsOutside(const LetteredText& text, bool onXAxis) {
    // A missing letter is the character 0, which the string view does not contain, so such a text
    // counts as inside. L and R count as outside only for the Y axes.
    return std::string_view(onXAxis ? "THBh" : "THBhLR").find(text.letter) != std::string_view::npos;
}

int UprightTickLength(const ChartLayout& layout) {
    // Both the drawing of ticks and UprightYMark use this length, so the texts follow when it
    // changes. A base font 20 high gives 12.
    return Scale(layout.baseFont.height, 0.6);
}

void DrawAxisMarkText(const ChartState& chart, const XyState& xy, Canvas& canvas, const AxisMark& mark,
                      const LetteredText& text) {
    const Font font = AnnotationFont(chart, xy.annotations.axisTextSize);
    const Places places(chart, xy, font, mark, text.lines);
    const TextSpot spot = SpotOf(places, mark.onXAxis, chart.work.axesSwapped, text.letter);

    Recorder& out = canvas.Layer(Layer::Plot);
    out.SetBkMode(TRANSPARENT);
    out.SetTextAlign(spot.alignment);
    if (spot.manner == Manner::TurnedAbove || spot.manner == Manner::TurnedBelow) {
        WriteTurned(chart, canvas, font, spot, text);
    } else {
        WriteLevel(chart, canvas, font, spot, text);
    }
}

}  // namespace qg
