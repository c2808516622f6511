// What the type codes of the graph annotations mean.
#include "chart/annotations/AnnotationTypes.h"

#include <qggraphs.h>

#include <array>
#include <span>

namespace qg {
namespace {

using Figure = AnnotationFigure;
using Spot = AnnotationSpot;

// These six leave the width at 0, which the header defines as one unit, and differ in pen style
// alone; kMedium and kThick are multiples of the chart's thick line instead.
constexpr AnnotationInk kThin{PS_SOLID};
constexpr AnnotationInk kDash{PS_DASH};
constexpr AnnotationInk kDot{PS_DOT};
constexpr AnnotationInk kDashDot{PS_DASHDOT};
constexpr AnnotationInk kDashDotDot{PS_DASHDOTDOT};
constexpr AnnotationInk kMedium{PS_SOLID, 1};
constexpr AnnotationInk kThick{PS_SOLID, 1.85};
constexpr AnnotationInk kFilled{PS_SOLID, 0, true};

constexpr std::array kFilledOnly{kFilled};
// The position in these arrays is the meaning: DescribeAnnotation indexes them by the distance of
// a code from the first of its run, so the order must follow the order of the QGAT_ codes.
// Polylines number their styles differently, hence an array of their own.
constexpr std::array kOutlineInks{kThin, kDash, kDot, kDashDot, kDashDotDot, kMedium, kThick, kFilled};
constexpr std::array kPolylineInks{kThin, kMedium, kThick, kDash, kDot, kDashDot, kDashDotDot};
constexpr std::array<AnnotationInk, 3> kWideInks{{{PS_SOLID, 0.6}, {PS_SOLID, 1.2}, {PS_SOLID, 3}}};

// Consecutive codes of one figure, each with an ink of its own if there are any.
struct TypeRun {
    // Both ends are inclusive, so a single code has first equal to last.
    int first;
    int last;
    Figure figure;
    Spot hotSpot;
    // When not empty, this needs at least last - first + 1 entries, because the lookup does not
    // check the index. The span only refers to the constexpr arrays above.
    std::span<const AnnotationInk> inks = {};
};

// Searched from the top, and the first run that contains the code wins, so runs must not overlap.
constexpr TypeRun kFigureRuns[] = {
    {QGAT_TEXT, QGAT_TEXT, Figure::None, Spot::Text},
    {QGAT_CALLOUT, QGAT_CALLOUT, Figure::Callout, Spot::Text, kFilledOnly},
    {QGAT_LINETHIN, QGAT_LINETHICK, Figure::LineStart, Spot::Box, kOutlineInks},
    {QGAT_LINEMEDIUMTHIN, QGAT_LINEEXTRATHICK, Figure::LineStart, Spot::Box, kWideInks},
    {QGAT_LINETO, QGAT_LINETO, Figure::LineTo, Spot::Box},
    {QGAT_FIRSTCORNER, QGAT_FIRSTCORNER, Figure::FirstCorner, Spot::None},
    {QGAT_SECONDCORNER, QGAT_SECONDCORNER, Figure::SecondCorner, Spot::None},
    {QGAT_RECTTHIN, QGAT_RECTFILL, Figure::Rectangle, Spot::None, kOutlineInks},
    {QGAT_ROUNDRECTTHIN, QGAT_ROUNDRECTFILL, Figure::RoundRectangle, Spot::None, kOutlineInks},
    {QGAT_ELLIPSETHIN, QGAT_ELLIPSEFILL, Figure::Ellipse, Spot::None, kOutlineInks},
    {QGAT_KEEPOUT, QGAT_KEEPOUT, Figure::KeepOut, Spot::None, kFilledOnly},
    {QGAT_STARTPOLY, QGAT_STARTPOLY, Figure::PolyStart, Spot::Box},
    {QGAT_ADDPOLYPOINT, QGAT_ADDPOLYPOINT, Figure::PolyPoint, Spot::Box},
    {QGAT_ENDPOLYGON, QGAT_ENDPOLYGON, Figure::PolygonEnd, Spot::Box, kFilledOnly},
    {QGAT_ENDPOLYLINETHIN, QGAT_ENDPOLYLINEDASHDOTDOT, Figure::PolylineEnd, Spot::Box, kPolylineInks},
    {QGAT_STARTTEXT, QGAT_STARTTEXT, Figure::BlockStart, Spot::None},
    {QGAT_ADDTEXT, QGAT_ADDTEXT, Figure::BlockAdd, Spot::None},
    {QGAT_ENDTEXT, QGAT_ENDTEXT, Figure::BlockEnd, Spot::None},
};

}  // namespace

AnnotationType DescribeAnnotation(int code) {
    if (code < QGAT_TEXT)
        return {Figure::None, kFilled, Spot::Text};
    // These symbols are passed on under their own type code. Point symbols, at the end of the
    // function, get QGAT_SYMBOL subtracted first.
    if (code == QGAT_DASH || code == QGAT_PIXEL || (code >= QGAT_ARROWUP && code <= QGAT_ARROWUPLEFT))
        return {Figure::Symbol, kFilled, Spot::Box, code};
    for (const TypeRun& run : kFigureRuns) {
        if (code < run.first || code > run.last)
            continue;
        // No ink is reported as nullopt rather than as a default pen, so that a figure such as
        // LineTo goes on with the pen and brush of the entry before it.
        if (run.inks.empty())
            return {run.figure, std::nullopt, run.hotSpot};
        // The third code of the rectangles, QGAT_RECTTHIN + 2, takes kOutlineInks[2], the dotted
        // pen.
        return {run.figure, run.inks[static_cast<std::size_t>(code - run.first)], run.hotSpot};
    }
    // Beyond the point symbols this finds only the last arrow, for code 100.
    return {Figure::Symbol, kFilled, code < QGAT_CALLOUT ? Spot::Box : Spot::None, code - QGAT_SYMBOL};
}

bool NeedsPointInRange(int code) {
    // Relies on the numeric order of the codes: line, shape and block codes must stay above
    // QGAT_CALLOUT to be exempt.
    return code <= QGAT_CALLOUT;
}

double AnnotationSymbolUnits(int code, int textSizePercent) {
    constexpr double kTextOnly = 0.5;
    constexpr double kSmall = 25;
    constexpr double kNormal = 50;
    constexpr double kLarge = 75;
    constexpr double kCalloutPerPercent = 0.875;
    if (code == QGAT_TEXT)
        return kTextOnly;
    // Only callouts grow with the text size: at 100 percent the result is 87.5 units, at 200
    // percent 175.
    if (code == QGAT_CALLOUT)
        return kCalloutPerPercent * textSizePercent;
    if (code < QGAT_SYMBOL + QGPT_SMALL)
        return kNormal;
    // The upper bound keeps codes above QGAT_CALLOUT out of the large size; they get 25 units,
    // like the small symbols.
    return code >= QGAT_SYMBOL + QGPT_LARGE && code < QGAT_CALLOUT ? kLarge : kSmall;
}

}  // namespace qg
