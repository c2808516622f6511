// The texts of graph annotations: their placement codes, and where these put them.
#include "chart/annotations/AnnotationText.h"

#include "core/Text.h"

namespace qg {
namespace {

// "10|20|Peak" with the delimiter '|' gives x 10, y 20 and the text "Peak". The split is at the
// first and the last delimiter, so the shown text cannot contain one.
std::optional<AnnotationText::Moved> ParseMoved(std::string_view text, char delimiter) {
    const std::size_t first = text.find(delimiter);
    const std::size_t last = text.rfind(delimiter);
    // Covers both a text without a delimiter and one with a single delimiter.
    if (first == last)
        return std::nullopt;
    return AnnotationText::Moved{ParseDouble(text.substr(0, first)),
                                 ParseDouble(text.substr(first + 1, last - first - 1)),
                                 text.substr(last + 1)};
}

// Gives nothing for a code that does not turn the text. The text is measured upright, so its
// height becomes the width here and its width the height, each corrected by the aspect: 60 by 12
// at aspect 2 is 6 wide and 120 high.
std::optional<Rect> TurnedTextRect(char code, Point at, Size symbol, Size text, double aspect) {
    const auto [x, y] = at;
    const auto [sx, sy] = symbol;
    const int thickness = ToInt(text.height / aspect);
    const int length = Scale(text.width, aspect);
    const int halfLength = Scale(text.width / 2, aspect);
    const int below = y + Scale(sy, 1.1F);
    switch (code) {
        case 's':
            // Turned text starts at the lower left corner, so the extra width up to x only
            // enlarges the occupied area.
            return Rect{x - sx - thickness, y, x, y + sy + length};
        case 'm':
            return Rect{x + sx, y, x + sx + thickness, y + sy / 2 + length};
        case 'S':
            return Rect{x + sx, y - sy / 2 - length, x + sx + thickness, y};
        case 'M':
            return Rect{x - sx - thickness, y - sy / 2 - length, x - sx, y};
        case 'd':
            return Rect{x - sx - thickness, y - halfLength, x - sx, y + halfLength};
        case 'D':
            return Rect{x + sx, y - halfLength, x + sx + thickness, y + halfLength};
        case 'e':
            return Rect{x - thickness / 2, y - sy - length, x + thickness / 2, y - sy};
        case kTurnedBelowCode:
            return Rect{x - thickness / 2, below, x + thickness, below + length};
        default:
            return std::nullopt;
    }
}

}  // namespace

// The results are views into the caller's string, which has to outlive them. "|rPeak" gives the
// code 'r' and the text "Peak".
AnnotationText AnnotationText::Parse(std::string_view text, char delimiter) {
    constexpr std::size_t kLongestText = 254;
    // The limit counts the delimiter and the code as well.
    text = text.substr(0, kLongestText);
    if (!text.starts_with(delimiter))
        return {text, std::nullopt, std::nullopt};
    // A lone delimiter still counts as coded, with an empty text.
    if (text.size() < 2)
        return {{}, '\0', std::nullopt};
    const char code = text[1];
    const std::string_view rest = text.substr(2);
    // The shown text keeps the whole rest, values included; the text without them is in the moved
    // part.
    return {rest, code, code == 'H' || code == 'V' ? ParseMoved(rest, delimiter) : std::nullopt};
}

Point TextPlace::Anchor() const {
    // Text that reads upwards begins at the bottom of its rectangle.
    if (turned)
        return {rect.left, rect.bottom};
    // TA_CENTER contains the bit of TA_RIGHT, so the masked value is compared as a whole instead
    // of testing single bits.
    const UINT across = alignment & TA_CENTER;
    return {across == TA_CENTER  ? rect.Center().x
            : across == TA_RIGHT ? rect.right
                                 : rect.left,
            alignment & TA_BOTTOM ? rect.bottom : rect.top};
}

Size TextGap(Size symbol) {
    constexpr double kShare = 0.75;
    return {Scale(symbol.width, kShare), Scale(symbol.height, kShare)};
}

TextPlace PlaceCodedText(char code, Point at, Size symbol, Size text, double aspect) {
    if (const auto rect = TurnedTextRect(code, at, symbol, text, aspect))
        return {*rect, TA_LEFT | TA_TOP, true};

    // The letters name the alignment: 'r' ends at the point, so it lies to the left.
    const auto [w, h] = text;
    // The corner placements use three quarters of the symbol's half size, the centred ones its
    // full height. For 'r' at (100, 100), a half size of 8 by 8 and a text of 40 by 12 give a
    // rectangle from (54, 82) to (94, 94).
    const Size gap = TextGap(symbol);
    const Rect around = Rect::Around(at, gap.width, gap.height);
    switch (code) {
        case 'r':
            return {Rect::FromSize({around.left - w, around.top - h}, text), TA_RIGHT | TA_BOTTOM};
        case 'l':
            return {Rect::FromSize({around.right, around.top - h}, text), TA_LEFT | TA_BOTTOM};
        case 'R':
            return {Rect::FromSize({around.left - w, around.bottom}, text), TA_RIGHT | TA_TOP};
        case 'L':
            return {Rect::FromSize({around.right, around.bottom}, text), TA_LEFT | TA_TOP};
        case 'C':
            return {Rect{-w / 2, 0, w / 2, h}.Offset(at.x, at.y + symbol.height), TA_CENTER | TA_TOP};
        default:
            // Unknown codes, the zero code and dragged texts without a place end up here, centred
            // above the point.
            return {Rect{-w / 2, -h, w / 2, 0}.Offset(at.x, at.y - symbol.height), TA_CENTER | TA_BOTTOM};
    }
}

Point LeaderStart(const Rect& text, Point at) {
    const Point middle = text.Center();
    // A text level with the point is joined at half its height, one wholly above it at its bottom
    // edge.
    const int sideY = text.bottom > at.y ? middle.y : text.bottom;
    if (text.left > at.x && text.top < at.y)
        return {text.left, sideY};
    // A text that spans the point is joined at the middle of its lower edge, one to the left at
    // its right edge.
    if (text.left < at.x && text.top < at.y)
        return text.right > at.x ? Point{middle.x, text.bottom} : Point{text.right, sideY};
    if (text.left < at.x && text.top > at.y)
        return {text.right > at.x ? middle.x : text.right, text.top};
    // Left are texts to the lower right, and those whose left or top equals the point's
    // coordinate.
    return text.TopLeft();
}

}  // namespace qg
