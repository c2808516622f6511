// A drag with the left button, and the four things that it can do on an x/y chart.
#pragma once

#include <algorithm>
#include <memory>
#include <optional>

#include "interaction/Overlay.h"
#include "xygraph/BaseGrph.h"

namespace qg {

// Its owner holds the mouse capture and draws the band. A drag that is dropped unreleased changes no more.
class Drag : Pinned {
public:
    enum class Kind { Zoom, Separator, Annotation };

    virtual ~Drag() = default;

    Kind What() const { return m_kind; }
    // What follows the mouse on the screen.
    virtual std::optional<Mark> Band() const { return std::nullopt; }
    // The QGMP_ code or handle of the mouse pointer.
    virtual std::optional<int> Pointer() const { return std::nullopt; }

    virtual void MoveTo(Point pixel) = 0;
    // Acts on the result, and sends whichever notifications go with it.
    virtual void Release() {}

protected:
    explicit Drag(Kind kind) : m_kind(kind) {}

private:
    Kind m_kind;
};

// Shared, because the host can end a drag while one of its steps is running.
using DragPtr = std::shared_ptr<Drag>;

// Each gives null unless a press at that client point starts its drag.
DragPtr StartAnnotationDrag(BaseGrph& chart, Point pixel);
DragPtr StartSeparatorDrag(BaseGrph& chart, Point pixel);
DragPtr StartZoomDrag(BaseGrph& chart, Point pixel, bool shift);
DragPtr StartPolarZoomDrag(BaseGrph& chart, Point pixel, bool shift);

// The mouse may overshoot a rectangle of pixels a little, so that a drag can reach its very edge.
inline Point HeldNear(const Rect& area, Point pixel) {
    return {std::max(std::min(pixel.x, SatAdd(area.right, 1)), SatSub(area.left, 1)),
            std::max(std::min(pixel.y, SatAdd(area.bottom, 1)), SatSub(area.top, 2))};
}

}  // namespace qg
