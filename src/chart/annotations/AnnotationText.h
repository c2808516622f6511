// The texts of graph annotations: their placement codes, and where these put them.
#pragma once

#include <windows.h>

#include <optional>
#include <string_view>

#include "core/Geometry.h"

namespace qg {

// A text is plain, or begins with the delimiter and a placement code, or, once the end user has dragged
// it, reads "|H12.5|40|text" (or "|V...") and stands at these data values.
struct AnnotationText {
    struct Moved {
        double x = 0;
        double y = 0;
        std::string_view shown;
    };

    std::string_view shown;
    std::optional<char> code;
    std::optional<Moved> moved;

    // The views point into `text`.
    static AnnotationText Parse(std::string_view text, char delimiter);

    bool IsPlain() const { return !code && !shown.empty(); }
};

// The code whose text hangs centred under the point, and is measured in the turned font.
inline constexpr char kTurnedBelowCode = 'E';

struct TextPlace {
    Rect rect;
    UINT alignment = TA_LEFT | TA_TOP;
    bool turned = false;  // reading upward

    // Where the text is drawn, under its alignment.
    Point Anchor() const;
};

// How far a text beside a symbol of this half size keeps from its centre.
Size TextGap(Size symbol);

// `symbol` is a half size, `text` the extent of the unturned text. All lengths lie within 20 bits.
TextPlace PlaceCodedText(char code, Point at, Size symbol, Size text, double aspect);

// Where the leader of a callout leaves the text's rectangle for the point.
Point LeaderStart(const Rect& text, Point at);

}  // namespace qg
