// Walks the tick positions of a linear axis, for drawing and for measuring alike.
#pragma once

#include <optional>
#include <span>

#include "core/GridSpacing.h"
#include "core/Interval.h"

namespace qg {

// A linear axis, in the units in which its numbers are printed.
struct Ruling {
    Interval range;
    GridSteps steps;
    double unitsPerValue = 0.0;  // image units
    bool fromMinimum = false;    // ticks start at the minimum, not at the first multiple of the step

    // The same axis with its values multiplied by `factor`.
    Ruling Times(double factor) const;
    double MajorDistance() const { return steps.MajorUnits() * unitsPerValue; }
};

struct Tick {
    float position = 0.0f;
    double value = 0.0;
    bool major = false;
};

// Whether a value lies on a major step, allowing for the drift of a running sum.
bool IsMajorValue(double hundredths, const GridSteps& steps);

// Ticks closer than an image unit cannot be told apart, so of those that share one only the first major and
// the first minor are reported. That bounds the work of the caller whatever steps a host sets.
class TickWalk {
public:
    enum class Direction { Ascending, Descending };  // of the image coordinate, as the values grow

    // The minimum lies at `origin`, and the walk ends at `end`.
    TickWalk(const Ruling& ruling, double origin, double end, Direction direction);

    // False when the ends lie far outside the image or the step is too fine; such a walk has no ticks.
    bool IsUsable() const { return m_usable; }

    std::optional<Tick> Next();

    // Moves the tick just reported onto the first of `edges` that is close by, and returns its position.
    // The ticks that follow are counted from there.
    int SnapTo(std::span<const int> edges, float aspect);

private:
    bool HasEnded() const { return m_stride > 0 ? !(m_position < m_end) : !(m_position >= m_end); }

    GridSteps m_steps;
    double m_valueBase = 0.0;
    double m_hundredths = 0.0;
    float m_position = 0.0f;
    float m_end = 0.0f;
    float m_stride = 0.0f;
    bool m_usable = false;
    bool m_started = false;
    std::optional<int> m_lastMajorUnit;
    std::optional<int> m_lastMinorUnit;
};

}  // namespace qg
