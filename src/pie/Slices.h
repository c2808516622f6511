// Turns the values of one subset into the slices that the pie, its labels and its legend all show.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "chart/ChartState.h"
#include "pie/PieState.h"

namespace qg {

// Angles are radians. The y axis points down, so an angle that falls runs counter-clockwise.
inline constexpr double kFullTurn = 6.2831855F;

// A longer caption is not drawn.
inline constexpr std::size_t kMaxCaptionLength = 199;

struct Slice {
    int point = 0;
    bool isOther = false;  // stands for all the grouped values
    float value = 0.0F;
    double sweep = 0.0;  // the value's true share of the turn; a thin slice is drawn wider

    double start = 0.0;  // from the first slice's start, falling
    double end = 0.0;
    double direction = 0.0;  // of its middle, from 3 o'clock: 0 down to a full turn

    COLORREF color = 0;
    int hatchStyle = 0;
    bool exploded = false;
};

// A value that has no slice of its own.
struct OmittedSlice {
    int position = 0;  // among the charted points
    int point = 0;
    float value = 0.0F;
};

struct SliceList {
    int subset = 0;
    double total = 0.0;
    std::vector<Slice> slices;  // in drawing order

    bool grouped = false;               // the omitted values are the small ones; else the zeros
    std::vector<OmittedSlice> omitted;  // no more than could ever fit a caption

    double startOffset = 0.0;  // of the first slice from 3 o'clock
    // The same, moved by the whole turns that keep the last slice's direction in its range.
    double lastOffset = 0.0;

    bool HasData() const { return total > 0.0; }
};

// Has no slices unless the charted values add up to more than 0.
SliceList PrepareSlices(const ChartState& chart, const PieState& pie, int subset);

// The cell of the Y data that explodes a slice.
std::int64_t ExplodeFlagCell(const ChartData& data, const PieState& pie, int subset, int point);

bool HatchesSlices(const ChartState& chart, const PieState& pie);

}  // namespace qg
