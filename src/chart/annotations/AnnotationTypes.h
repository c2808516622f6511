// What the type codes of the graph annotations mean.
#pragma once

#include <optional>

namespace qg {

// Type codes from here on are ignored.
inline constexpr int kIgnoredAnnotations = 30000;

enum class AnnotationFigure {
    None,  // the text alone
    Symbol,
    Callout,
    LineStart,
    LineTo,
    FirstCorner,
    SecondCorner,
    Rectangle,
    RoundRectangle,
    Ellipse,
    KeepOut,
    PolyStart,
    PolyPoint,
    PolygonEnd,
    PolylineEnd,
    BlockStart,
    BlockAdd,
    BlockEnd,
};

struct AnnotationInk {
    int penStyle = 0;
    double width = 0;  // in thick lines of the chart; 0 is one unit
    bool filled = false;
};

enum class AnnotationSpot { None, Box, Text };

struct AnnotationType {
    AnnotationFigure figure = AnnotationFigure::None;
    std::optional<AnnotationInk> ink = {};  // without it the pen and brush of the previous entry stay
    AnnotationSpot hotSpot = AnnotationSpot::None;
    int symbol = -1;  // a QGPT_ code; unknown ones draw nothing
};

AnnotationType DescribeAnnotation(int code);

// Texts, point symbols and callouts are left out when their point lies outside the axes.
bool NeedsPointInRange(int code);

// Half the size of the symbol, which also keeps the text at its distance, in logical units.
double AnnotationSymbolUnits(int code, int textSizePercent);

}  // namespace qg
