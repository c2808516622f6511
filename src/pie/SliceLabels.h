// The labels round the pie: their texts, their places, and the lines that lead to them.
#pragma once

#include <string>

#include "pie/PieScene.h"

namespace qg {

// The number always stands next to the leader line, so the name comes first on the left.
struct SliceLabel {
    bool onLeft = false;
    bool above = false;
    std::string number;  // ends in a percent sign, whether or not that is drawn
    std::string name;
};

SliceLabel LabelOf(const PieScene& scene, const Slice& slice);
int MeasureLabel(const PieScene& scene, const SliceLabel& label);

// A slice's leader line ignores its displacement.
Disc::Reach LeaderEnd(const PieScene& scene, const Disc& disc, const Slice& slice);

// Draws the line and the label, and records the label's hot spot.
void DrawSliceLabel(const PieScene& scene, const Disc& disc, const Slice& slice);

// The widest of all the point labels.
std::string WidestPointLabel(ChartState& chart, Canvas& canvas);
// A generous guess at the widest label of any row.
int CalcSliceLabelWidth(const PieScene& scene, const std::string& widestName);

}  // namespace qg
