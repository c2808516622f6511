// The mapping between data values and image positions, both ways, for every geometry of an x/y chart.
#pragma once

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <optional>

#include "core/Geometry.h"
#include "core/Numeric.h"
#include "xygraph/Sides.h"

namespace qg {

struct ChartState;
struct XyState;

inline constexpr double kDegreesPerRadian = 57.29578F;

// A place in image units, neither clamped nor truncated. It is NaN for values that have no place, such
// as a negative one on a logarithmic axis.
struct Position {
    double x = 0.0;
    double y = 0.0;
};

struct DataPoint {
    double x = 0.0;
    double y = 0.0;
};

// Where the circle of a resistance meets the arc of a reactance, in radii of the chart: how far from the
// end of infinite resistance, and how far off the diameter.
Position RxCrossing(double resistance, double reactance);

// One axis. Its limits are in axis units: data units, or decades on a logarithmic axis.
struct AxisMapping {
    double min = 0.0;
    double max = 1.0;
    double scale = 1.0;  // image units per axis unit
    bool log = false;

    double ToUnits(double value) const { return log ? std::log10(value) : value; }
    double FromUnits(double units) const { return log ? PowerOfTen(units) : units; }

    // Axis units from the minimum to a value, and back.
    double Offset(double value) const { return ToUnits(value) - min; }
    double ValueAt(double offset) const { return FromUnits(offset + min); }
};

// Closes up the hours between trading sessions, and one weekend.
struct SessionScale {
    int firstDay = 0;
    int sunday = 0;  // 0: no weekend is hidden
    double hiddenPart = 0.0;

    double Compress(double date) const;
};

enum class Geometry {
    Cartesian,
    Swapped,   // horizontal bars: X runs down and Y across
    Polar,     // X is an angle in degrees, Y a radius
    Rx,        // X is a resistance and Y a reactance, placed by their reflection coefficient
    RxTurned,  // the same, turned by half a turn
};

// The common case in a form that compiles to two multiplications and four additions.
struct LinearMapping {
    Position origin;
    DataPoint min;
    DataPoint scale;

    Position ToImage(DataPoint value) const {
        return {origin.x + (value.x - min.x) * scale.x, origin.y - (value.y - min.y) * scale.y};
    }
};

// Plain values: a caller that needs a variant changes the field.
struct Mapping {
    Geometry geometry = Geometry::Cartesian;

    // On a polar graph `x.scale` is the vertical and `y.scale` the horizontal size of a radius unit.
    AxisMapping x;
    AxisMapping y;

    // Where both offsets are 0: the bottom left corner (top left when swapped) or the pole. On an R/X
    // chart, the end of the diameter at which the resistance is infinite.
    Position origin;

    std::optional<SessionScale> session;  // affects ToImage only
    int angleOffset = 0;                  // degrees
    bool clockwise = false;

    bool IsRx() const { return geometry == Geometry::Rx || geometry == Geometry::RxTurned; }
    bool IsRound() const { return geometry == Geometry::Polar || IsRx(); }

    // The direction of a polar graph's X value on the image, counterclockwise from the right.
    double Radians(double degrees) const {
        return (angleOffset + (clockwise ? -degrees : degrees)) / kDegreesPerRadian;
    }

    Position ToImage(DataPoint value) const { return Place(Offsets(value)); }

    // The two halves of ToImage. On a polar graph the X offset is the value itself.
    DataPoint Offsets(DataPoint value) const;
    Position Place(DataPoint offset) const;

    // The inverse of ToImage; angles come out in 0..360.
    DataPoint ToData(Position position) const;

    // Calls `use` with the cheapest object whose ToImage equals this one's, so that a loop over many
    // points is compiled for it.
    template <typename Use>
    void Specialize(Use&& use) const {
        if (geometry == Geometry::Cartesian && !x.log && !y.log && !session) {
            use(LinearMapping{origin, {x.min, y.min}, {x.scale, y.scale}});
        } else {
            use(*this);
        }
    }
};

// Which of a chart's axes a mapping is for, and its variant.
struct MappingChoice {
    int slot = 0;  // 0..kMaxAxes - 1
    YSide ySide = YSide::Left;
    XSide xSide = XSide::Bottom;
    bool swapped = false;  // ignored on a polar graph
    bool session = false;  // compress the X axis, if the chart has a session axis
};

// The mapping of the image laid out last.
Mapping MappingFor(const ChartState& chart, const XyState& xy, const MappingChoice& choice);

// Turns positions into coordinates, keeping wild ones within bounds that lie inside 16 bits.
class PositionClamp {
public:
    explicit PositionClamp(const Rect& bounds);
    // The range that the host allows round the image.
    explicit PositionClamp(const XyState& xy);

    // Both give the lower bound for NaN. Single precision lifts a result a hair below a whole unit onto it.
    int X(double x) const { return ToIntWithin(static_cast<float>(x), m_left, m_right); }
    int Y(double y) const { return ToIntWithin(static_cast<float>(y), m_top, m_bottom); }

    // Nothing for a position that is not a number.
    std::optional<Point> operator()(Position position) const {
        if (std::isunordered(position.x, position.y)) {
            return std::nullopt;
        }
        return Point{X(position.x), Y(position.y)};
    }

    // Both edges are inside.
    Rect Bounds() const { return {m_left, m_top, m_right, m_bottom}; }

private:
    std::int16_t m_left;
    std::int16_t m_top;
    std::int16_t m_right;
    std::int16_t m_bottom;
};

}  // namespace qg
