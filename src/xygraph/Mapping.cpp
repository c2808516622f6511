// The mapping between data values and image positions, both ways, for every geometry of an x/y chart.
#include "xygraph/Mapping.h"

#include <cstdint>
#include <limits>

#include "xygraph/XyState.h"

namespace qg {
namespace {

constexpr double kFullTurn = 360.0;
// This and the half below are float literals widened to double, slightly short of the exact
// values. RxCrossing uses them as a pair, so change them together.
constexpr double kPi = 3.1415925F;
constexpr double kHalfPi = 1.5707963F;
constexpr double kStraightArcRadius = 1e9;  // of the arc of zero reactance
constexpr int kWeekendDays = 2;

// The impedance whose reflection coefficient is re + j im.
DataPoint Impedance(double re, double im) {
    const double divisor = (1 - re) * (1 - re) + im * im;
    return {(1 - re * re - im * im) / divisor, 2 * im / divisor};
}

double WithinTurn(double degrees) {
    // std::fmod keeps the sign of its argument: 450 gives 90, but -90 stays -90 and needs a full
    // turn added to become 270.
    const double rest = std::fmod(degrees, kFullTurn);
    return rest < 0 ? rest + kFullTurn : rest;
}

AxisMapping AxisFor(const AxisRange& range, const AxisScale& scale) {
    return {range.min, range.max, scale.unitsPerValue, range.log};
}

void MakeRound(Mapping& mapping, const XyState& xy, YSide side) {
    const Rect& square = xy.polarSquare;
    // In round geometries x.scale no longer belongs to the X values: Place and ToData use it for
    // the vertical direction and y.scale for the horizontal one.
    mapping.x.scale = (side == YSide::Right ? xy.layout.topX : xy.layout.x).unitsPerValue;
    mapping.origin = {(static_cast<double>(square.left) + square.right) / 2,
                      (static_cast<double>(square.top) + square.bottom) / 2};
    if (xy.polar.mode == QGPOLAR_RX) {
        mapping.geometry = Geometry::Rx;
        // The origin is the point where all the circles and arcs meet, on the right edge here and
        // on the left edge when turned. RxCrossing measures from it.
        mapping.origin.x = square.right;
    } else if (xy.polar.mode == QGPOLAR_RXTURNED) {
        mapping.geometry = Geometry::RxTurned;
        mapping.origin.x = square.left;
    } else {
        mapping.geometry = Geometry::Polar;
        // For polar charts this setting carries the rotation in degrees, which ToData subtracts
        // again.
        mapping.angleOffset = xy.multi.separatorLine;
        mapping.clockwise = xy.x.bottom.inverted != 0;
    }
}

std::int16_t WithinMetafile(int coordinate) {
    using Limits = std::numeric_limits<std::int16_t>;
    // Clamping comes before the cast, since 40000 would not fit 16 bits; it becomes 32767.
    return static_cast<std::int16_t>(std::clamp<int>(coordinate, Limits::min(), Limits::max()));
}

}  // namespace

// Finds where a resistance circle meets a reactance arc, as distances from their common point in
// units of the outer circle's radius. Resistance 1 and reactance 1 give radii 0.5 and 1, an angle
// of about 2.214, and the crossing (0.8, 0.4). A negative reactance makes the angle negative and
// mirrors the second distance.
Position RxCrossing(double resistance, double reactance) {
    const double circleRadius = 1 / (resistance + 1);
    // Zero reactance is a straight line. The huge radius avoids dividing by zero and brings the
    // angle close to pi, so the crossing falls practically on the axis.
    const double arcRadius = reactance == 0 ? kStraightArcRadius : 1 / reactance;
    const double angle = 2 * std::atan2(arcRadius, circleRadius);
    if (angle > kHalfPi) {
        return {circleRadius + std::cos(kPi - angle) * circleRadius, std::sin(kPi - angle) * circleRadius};
    }
    return {circleRadius - std::cos(angle) * circleRadius, std::sin(angle) * circleRadius};
}

double SessionScale::Compress(double date) const {
    const int day = ToInt(date);
    const int hiddenDays = sunday != 0 && day >= sunday ? kWeekendDays : 0;
    // Weekend days are taken out whole, so their nights must not be counted again. With first day
    // 100, sunday 103 and a hidden part of 0.7, date 104.25 loses 2 days and 2 nights, leaving
    // 100.85.
    const double nights = static_cast<double>(day) - firstDay - hiddenDays;
    return date - hiddenDays - nights * hiddenPart;
}

DataPoint Mapping::Offsets(DataPoint value) const {
    // Place turns the raw X value into an angle or a resistance itself, so no axis offset is
    // applied.
    if (IsRound()) {
        return {value.x, y.Offset(value.y)};
    }
    return {x.Offset(session ? session->Compress(value.x) : value.x), y.Offset(value.y)};
}

Position Mapping::Place(DataPoint offset) const {
    if (geometry == Geometry::Cartesian) {
        // Image positions grow downwards, so larger Y values are subtracted from the origin.
        return {origin.x + offset.x * x.scale, origin.y - offset.y * y.scale};
    }
    if (geometry == Geometry::Swapped) {
        return {origin.x + offset.y * y.scale, origin.y + offset.x * x.scale};
    }
    if (geometry == Geometry::Polar) {
        const double angle = Radians(offset.x);
        return {origin.x + static_cast<float>(std::cos(angle)) * offset.y * y.scale,
                origin.y - static_cast<float>(std::sin(angle)) * offset.y * x.scale};
    }
    const Position crossing = RxCrossing(offset.x, offset.y);
    // The sign flips both directions, which makes the two Rx layouts half a turn apart.
    const double sign = geometry == Geometry::Rx ? -1 : 1;
    return {origin.x + sign * crossing.x * y.scale, origin.y + sign * crossing.y * x.scale};
}

DataPoint Mapping::ToData(Position position) const {
    const double right = position.x - origin.x;
    const double up = origin.y - position.y;
    if (geometry == Geometry::Cartesian) {
        return {x.ValueAt(right / x.scale), y.ValueAt(up / y.scale)};
    }
    if (geometry == Geometry::Swapped) {
        // X runs down the image when swapped, so the upward distance is negated.
        return {x.ValueAt(-up / x.scale), y.ValueAt(right / y.scale)};
    }
    const double a = right / y.scale;
    const double b = up / x.scale;
    if (geometry == Geometry::Polar) {
        // The offset goes first, then the direction. With an offset of 90 and clockwise angles, a
        // position straight right of the origin gives -90, then 90.
        const double degrees = std::atan2(b, a) * kDegreesPerRadian - angleOffset;
        return {WithinTurn(clockwise ? -degrees : degrees), y.ValueAt(std::hypot(a, b))};
    }
    // Moves the origin back to the centre of the chart. The Rx crossing (0.8, 0.4) arrives as a =
    // -0.8, b = 0.4, and Impedance(0.2, 0.4) returns 1 + j1.
    return geometry == Geometry::Rx ? Impedance(1 + a, b) : Impedance(1 - a, -b);
}

Mapping MappingFor(const ChartState& chart, const XyState& xy, const MappingChoice& choice) {
    const auto slot = static_cast<std::size_t>(choice.slot);
    const SlotLayout& layout = xy.layout.slots[slot];
    const Rect& graph = chart.layout.graph;

    Mapping mapping;
    mapping.x = AxisFor(xy.ranges.x[choice.xSide], choice.xSide == XSide::Top ? xy.layout.topX : xy.layout.x);
    mapping.y =
        AxisFor(xy.ranges.y[slot][choice.ySide], choice.ySide == YSide::Right ? layout.right : layout.left);
    // Round charts return here, so the swapped and session choices have no effect on them.
    if (chart.objectType == QGO_PGRAPH) {
        MakeRound(mapping, xy, choice.ySide);
        return mapping;
    }

    mapping.geometry = choice.swapped ? Geometry::Swapped : Geometry::Cartesian;
    mapping.origin.x = graph.left;
    // Upright charts rise from the bottom of the slot's own region; swapped ones start at the top
    // of the whole graph.
    mapping.origin.y = choice.swapped ? graph.top : layout.region.bottom;
    if (choice.session && xy.dates.sessionAxis != 0) {
        const SessionExtent& session = xy.extents.session;
        mapping.session = SessionScale{ToInt(xy.ranges.session.min), session.sunday, session.hiddenPart};
    }
    return mapping;
}

PositionClamp::PositionClamp(const Rect& bounds)
    : m_left(WithinMetafile(bounds.left)),
      m_top(WithinMetafile(bounds.top)),
      m_right(WithinMetafile(bounds.right)),
      m_bottom(WithinMetafile(bounds.bottom)) {}

// One pair of limits serves both directions, so the bounds form a square.
PositionClamp::PositionClamp(const XyState& xy)
    : PositionClamp(Rect{ToInt(xy.plot.clamp.low), ToInt(xy.plot.clamp.low), ToInt(xy.plot.clamp.high),
                         ToInt(xy.plot.clamp.high)}) {}

}  // namespace qg
