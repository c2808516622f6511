// Drags a zoom box: over stacked axes, or inside the square of a polar graph.
#include <algorithm>
#include <cmath>

#include "chart/window/MousePointer.h"
#include "interaction/Coordinates.h"
#include "interaction/Drag.h"
#include "interaction/ZoomWindows.h"

namespace qg {
namespace {

constexpr int kSmallestBoxPixels = 20;
constexpr int kSmallestPolarBox = 650;  // image units

bool AllowsZoom(const XyState& xy) {
    return xy.zoom.style != QGZS_NONE && !xy.mode.histogram && !xy.choices.working.randomPointsMode;
}

// The band runs from the press to a corner that follows the mouse.
class BoxDrag : public Drag {
public:
    std::optional<Mark> Band() const final { return m_band; }

    std::optional<int> Pointer() const final {
        const MouseCursors& cursors = m_chart.State().mouseCursors;
        if (IsLine()) {
            return cursors.normal;
        }
        return Excess() > 0 ? cursors.zoom : cursors.noZoom;
    }

    void Release() final {
        if ((!IsLine() && Excess() < 0) || !Apply()) {
            m_chart.Notify(QGWN_LBUTTONUP);
        }
    }

protected:
    BoxDrag(BaseGrph& chart, Mark::Shape shape, Point anchor)
        : Drag(Kind::Zoom), m_chart(chart), m_band{shape, anchor, anchor} {}

    // By how much the shorter side exceeds that of the smallest box that zooms.
    virtual int Excess() const = 0;
    // False when the box turns out to be no more than a click.
    virtual bool Apply() = 0;

    bool IsLine() const { return m_band.shape == Mark::Line; }
    ClientArea Client() const { return ClientArea::Of(m_chart.Handle()); }
    Point ToImage(Point pixel) const { return Client().ToImage(pixel).value_or(Point{}); }

    void ShowZoom() {
        m_chart.State().tiers.changedByUser = 1;
        m_chart.ResetImage();
        m_chart.Messenger().InvalidateImage();
        m_chart.Notify(QGWN_ZOOMED);
        m_chart.Notify(QGWN_LBUTTONUP);
    }

    BaseGrph& m_chart;
    Mark m_band;
};

// A zoom along one axis has a band right across the graph in the other direction.
struct BandSpan {
    bool fullWidth = false;
    bool fullHeight = false;

    static BandSpan Of(const BaseGrph& chart) {
        const bool onlyX = chart.Xy().zoom.style == QGZS_HORIZONTAL;
        const bool onlyY = chart.Xy().zoom.style == QGZS_VERTICAL;
        return chart.State().work.axesSwapped ? BandSpan{onlyX, onlyY} : BandSpan{onlyY, onlyX};
    }

    Point Pin(Point pixel, Point edges) const {
        return {fullWidth ? edges.x : pixel.x, fullHeight ? edges.y : pixel.y};
    }
};

class ZoomDrag final : public BoxDrag {
public:
    ZoomDrag(BaseGrph& chart, Point anchor) : BoxDrag(chart, ShapeFor(chart.Xy().zoom), anchor) {}

    void MoveTo(Point pixel) override {
        const Rect graph = Client().ToPixels(m_chart.State().layout.graph);
        m_band.to = BandSpan::Of(m_chart).Pin(HeldNear(graph, pixel), graph.BottomRight() + Point{1, 1});
    }

private:
    static Mark::Shape ShapeFor(const XyZoom& zoom) {
        return zoom.mode == QGZK_LINE ? Mark::Line : zoom.invert ? Mark::Area : Mark::Frame;
    }

    int Excess() const override {
        const Rect box = m_band.Bounds();
        return std::min(box.Width(), box.Height()) - kSmallestBoxPixels;
    }

    // The ends of a line are reported as they were drawn.
    ZoomCorners Corners() const {
        const Rect box = m_band.Bounds();
        if (IsLine()) {
            return {.min = ToImage(m_band.to), .max = ToImage(m_band.from)};
        }
        if (m_chart.State().work.axesSwapped) {
            return {.min = ToImage(box.TopLeft()), .max = ToImage(box.BottomRight())};
        }
        return {.min = ToImage({box.left, box.bottom}), .max = ToImage({box.right, box.top})};
    }

    bool Apply() override {
        if (!TakeZoom(m_chart.State(), m_chart.Xy(), Corners())) {
            return false;
        }
        if (m_chart.Xy().zoom.mode == QGZK_CHART) {
            m_chart.ReinitializeCustoms();
            ShowZoom();
        } else {
            m_chart.Notify(QGWN_LBUTTONUP);
            m_chart.Notify(QGWN_ZOOMED);
        }
        return true;
    }
};

// It changes no range: the layout enlarges the square, and moves the box's corner to that of the graph.
class PolarZoomDrag final : public BoxDrag {
public:
    PolarZoomDrag(BaseGrph& chart, Point anchor)
        : BoxDrag(chart, chart.Xy().zoom.invert ? Mark::Area : Mark::ThickFrame, anchor) {}

    // The box keeps the shape of the graph, by shortening its longer side.
    void MoveTo(Point pixel) override {
        const Rect square = Client().ToPixels(m_chart.Xy().polarSquare);
        Point corner{std::max(std::min(pixel.x, SatSub(square.right, 1)), square.left),
                     std::max(std::min(pixel.y, SatSub(square.bottom, 1)), square.top)};
        const Point reach = corner - m_band.from;
        const float wanted = GraphShape();
        const float shape = std::abs(Ratio(reach.x, reach.y));
        const auto surplus = [](int side, float kept) {
            return ToInt(side - static_cast<float>(side) * kept);
        };
        if (shape >= wanted && shape != 0) {
            corner.x -= surplus(reach.x, wanted / shape);
        } else if (shape < wanted) {
            corner.y -= surplus(reach.y, shape / wanted);
        }
        m_band.to = corner;
    }

private:
    static float Ratio(double dividend, double divisor) {
        return divisor == 0 ? 0.0F : ToFloat(dividend / divisor);
    }

    // Width over height, in pixels.
    float GraphShape() const {
        const Rect& graph = m_chart.State().layout.graph;
        const ClientArea client = Client();
        return std::abs(Ratio(1.0 * graph.Width() * client.width, 1.0 * graph.Height() * client.height));
    }

    int Excess() const override {
        const Rect box = m_band.Bounds();
        const Point size = ToImage({box.Width(), box.Height()});
        return std::min(size.x, size.y) - kSmallestPolarBox;
    }

    bool Apply() override {
        XyState& xy = m_chart.Xy();
        const Rect box = m_band.Bounds();
        const Rect& square = xy.polarSquare;
        const Rect graph = Client().ToPixels(m_chart.State().layout.graph);
        PolarSettings& polar = xy.polar;
        polar.zoomOrigin = ToImage(box.TopLeft()) - square.TopLeft();
        polar.zoomX = Ratio(polar.zoomOrigin.x, square.Width());
        polar.zoomY = Ratio(polar.zoomOrigin.y, square.Height());
        polar.zoomExpand = (Ratio(graph.Width(), box.Width()) - 1) / 2;

        xy.zoom.topAxis = xy.zoom.bottomAxis = 0;
        xy.zoom.axes = {0};
        xy.zoom.zoomed = 1;
        ShowZoom();
        return true;
    }
};

}  // namespace

// A press on a hot spot is the host's; Shift takes it back from the one that covers the whole graph.
DragPtr StartZoomDrag(BaseGrph& chart, Point pixel, bool shift) {
    const ChartState& state = chart.State();
    const XyState& xy = chart.Xy();
    if (!AllowsZoom(xy)) {
        return nullptr;
    }
    if (chart.TestHotSpot(pixel) && !(shift && state.exchange.lastHotSpot.kind == QGHS_GRAPH)) {
        return nullptr;
    }
    const ClientArea client = ClientArea::Of(chart.Handle());
    const Rect inside = client.ToPixels(state.layout.graph).Inflated(-1, -1);
    const bool onAxis =
        xy.zoom.style == QGZS_HORIZONTAL || IsInsideSlot(xy, client, &SlotLayout::band, pixel);
    if (!onAxis || !inside.Contains(pixel)) {
        return nullptr;
    }
    return std::make_shared<ZoomDrag>(chart, BandSpan::Of(chart).Pin(pixel, inside.TopLeft()));
}

// Polar zooms do not nest.
DragPtr StartPolarZoomDrag(BaseGrph& chart, Point pixel, bool shift) {
    const ChartState& state = chart.State();
    const XyState& xy = chart.Xy();
    const ClientArea client = ClientArea::Of(chart.Handle());
    if (xy.zoom.zoomed || !AllowsZoom(xy) || client.Empty() ||
        !client.ToPixels(xy.polarSquare).Contains(pixel)) {
        return nullptr;
    }
    const bool ours = state.allowHotSpots.graph ? shift : !HotSpotPointer(state, *client.ToImage(pixel));
    return ours ? std::make_shared<PolarZoomDrag>(chart, pixel) : nullptr;
}

}  // namespace qg
