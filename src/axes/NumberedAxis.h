// One record for any numeric axis, left or right, bottom, top or extra, and the texts of its numbers.
#pragma once

#include <optional>
#include <span>
#include <string>

#include "axes/AxisKit.h"
#include "core/LogTicks.h"
#include "core/NumberText.h"
#include "core/TickWalk.h"

namespace qg {

// A copy of everything that a drawer needs, so the host may change the chart while it is asked for labels.
struct NumberedAxis {
    int style = QGAS_ALL;
    COLORREF color = kMarkerColor;
    bool extendTicks = false;
    bool negated = false;
    LabelRequest request;

    bool log = false;
    Ruling ruling;                   // linear: in the units that are printed; logarithmic: in decades
    std::optional<Interval> limits;  // in the same units: ticks stay within them

    NumberStyle numbers;
    char thousands = 0;  // the separator, if the template asks for one; each drawer decides whether to use it
    int powerOfTen = 0;  // linear: what the unit letter stands for; logarithmic: added to the exponents
    bool exponentForm = false;
};

NumberedAxis YAxisOf(const AxisScene& scene, int slot, YSide side);
NumberedAxis XAxisOf(const AxisScene& scene, XSide side);
NumberedAxis ExtraXAxisOf(const AxisScene& scene, XSide side, int index);

// The host's template of an axis, as the chart's delimiter splits it.
NumberTemplate TemplateOf(const ChartState& chart, std::string_view text);

// The chart's format for data values.
NumberStyle DataValueStyle(const ChartState& chart);

struct AxisNumber {
    std::string text;
    double value = 0.0;  // in data units
};

// Both offer the number to the host.
AxisNumber LinearNumber(const AxisScene& scene, const NumberedAxis& axis, double tickValue);

// In exponent form the text is only the base, which the prefix precedes and exponent and suffix follow.
struct LogNumber {
    std::string text;
    std::string exponent;
};
LogNumber LogarithmicNumber(const AxisScene& scene, const NumberedAxis& axis, const LogTicks& ticks,
                            const LogTick& tick, double valueForHost);

// The whole position of a logarithmic tick, moved onto any of `edges` that is close by.
int SnapLogTick(double position, std::span<const int> edges, float aspect);

// What is measured for it, without the exponent.
std::string Unraised(const NumberedAxis& axis, const LogNumber& number);

Font ExponentFont(const Font& font);

// Writes the pieces of a number in exponent form one after the other, rightwards or leftwards from `at`.
void WriteExponentForm(Recorder& out, const NumberedAxis& axis, const LogNumber& number, const Font& font,
                       Point at, bool leftwards);

// For numbers that stand side by side: switches the separators on, and returns a font size at which
// neighbours cannot touch.
FontSize FitNumbersSideBySide(NumberedAxis& axis, const AxisMetrics& metrics);

// The font of this width that has the usual proportions.
FontSize FontOfWidth(int width, const AxisMetrics& metrics);

}  // namespace qg
