// Draws the graph annotations of any kind of chart, which only has to say where they lie.
#pragma once

#include <optional>

#include "chart/ChartState.h"
#include "chart/image/Canvas.h"
#include "chart/image/LabelSpace.h"

namespace qg {

// One annotation as its chart sees it.
struct AnnotationSite {
    int type = 0;             // a QGAT_ code, less any offset that chose an axis
    bool inRange = true;      // strictly inside the limits of its X and Y axes
    std::optional<Point> at;  // within 16 bits; nothing for values that have no place
};

// A chart has one or more panes, each with its own axes. Every annotation belongs to at most one.
class AnnotationSpace {
public:
    struct Rules {
        int panes = 1;
        bool shiftSymbols = false;       // triangles and arrows touch their point with their tip
        bool alwaysReserves = false;     // keep labels off the figures even when no annotation has a text
        bool measuresPlainFont = false;  // texts are measured as if neither bold nor italic
        bool negativeIsText = false;     // negative types keep their text as close as QGAT_TEXT does

        // With any other fit a text is left out when its place is taken. No property sets this.
        LabelFit textPlacement = LabelFit::Always;
    };

    virtual Rules GetRules() const = 0;
    // Runs before the annotations of a pane are drawn.
    virtual void EnterPane(int /*pane*/) {}
    // Nothing when the annotation is not in this pane.
    virtual std::optional<AnnotationSite> Find(int pane, int index) const = 0;
    // The place of a dragged text's values, on the annotation's axes; nothing if texts cannot be dragged.
    virtual std::optional<Point> PlaceOfValues(int /*pane*/, int /*index*/, double /*x*/,
                                               double /*y*/) const {
        return std::nullopt;
    }
    // The hot spot of a line that ends in `box`.
    virtual Rect LineHotSpot(int /*pane*/, int /*index*/, const Rect& box) const { return box; }

protected:
    ~AnnotationSpace() = default;
};

// Draws into the plot layer, occupies label space and records hot spots.
void PaintAnnotations(const ChartState& chart, Canvas& canvas, AnnotationSpace& space);

}  // namespace qg
