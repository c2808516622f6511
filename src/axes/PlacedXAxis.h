// One X axis where it stands, and the placing of labels along it: what all X drawers share.
#pragma once

#include <optional>
#include <string_view>

#include "axes/NumberedAxis.h"

namespace qg {

// X numbers and calendar labels are turned whenever the host names any orientation for point labels.
inline bool TurnsXNumbers(const XyState& xy) {
    return xy.choices.host.pointLabelOrientation != QGLO_AUTO;
}

inline int TurnedEscapement(const XyState& xy) {
    return xy.pointAxis.labelsReadUp ? kReadingUp : kReadingDown;
}

// Flat labels are centred on their tick.
inline UINT XLabelAlign(const Font& font) {
    return TA_TOP | (font.escapement == 0 ? TA_CENTER : TA_LEFT);
}

// Where the text must begin so that it stands centred on `at.x` and reaches from `at.y` away from the axis.
Point XLabelOrigin(const AxisScene& scene, const Font& font, std::string_view text, Point at,
                   bool above = false);

// The box of a label that begins at `origin` and is `size` large when flat. A flat one reaches half its
// width to either side of `origin`.
Rect XLabelBox(const AxisMetrics& metrics, int escapement, Point origin, Size size);

// The band along an axis line at `y`, if the host wants hot spots there.
void AddXAxisHotSpot(const AxisScene& scene, int y, bool above = false, int extraNumber = 0);

struct PlacedXAxis {
    enum class Role {
        Edge,   // along the graph's top or bottom
        Ruler,  // ticks along a separator
        Extra,  // on a line of its own
    };

    // At the edge that the side calls for.
    PlacedXAxis(const AxisScene& scene, XSide side, NumberedAxis axis);

    int Outward(int length) const { return y + (above ? -length : length); }
    int FontHeights(float share) const { return Scale(metrics.base.height, share); }
    bool CrossesGraph() const { return role == Role::Edge && ownsGrid; }
    bool HasNumbers(AxisPass pass) const;
    int MajorTickLength() const;
    Font NumberFont(FontSize size) const;
    void AddHotSpot(const Rect& box, double value) const;

    const AxisScene& scene;
    XSide side;
    NumberedAxis axis;
    AxisMetrics metrics;
    Rect graph;
    Role role = Role::Edge;
    bool above;
    bool ownsGrid;  // the top axis does only when there is no bottom one
    int tickMarks;
    int y;
    int farY;  // where its grid lines end
};

}  // namespace qg
