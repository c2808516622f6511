// A chart with known axes and colours, whose drawn shapes are read back in data units.
#include "support/Plot.h"

#include <algorithm>
#include <cmath>
#include <sstream>
#include <stdexcept>

namespace qg::test {
namespace {

// The two values belong together: ReadDrawing reports an image 5000 units wide, which over 1000
// pixels makes 5 units a pixel. Place depends on this ratio.
constexpr int kPixels = 1000;
constexpr double kUnitsPerPixel = 5;

const Host& SharedHost() {
    // Created at the first plot and kept until the program ends, so the parent window outlives
    // each plot made on it.
    static const Host host(kPixels, kPixels);
    return host;
}

double Tenths(double value) {
    // Adding 0.0 turns a negative zero into a plain one: -0.04 rounds to -0, which would otherwise
    // be printed with its sign.
    return std::round(value * 10) / 10 + 0.0;
}

}  // namespace

// The rows of y must not be empty, since the x range of a graph comes from the first one. The
// limits kept in the members must match those given to the chart, because Place and PixelOf
// convert with them.
Plot::Plot(int type, int method, const Rows& y, const Rows& x)
    : Chart(SharedHost(), type, kPixels, kPixels),
      m_sideways(method >= QGPM_HORIZONTALBAR && method <= QGPM_HORZBARSTACKEDPERCENT) {
    SetData(y);
    SetColors(QGP_dwaSUBSETCOLORS, {kBrick, kLeaf, kNavy, kAmber});
    SetInts(QGP_naSUBSETLINESTYLES, std::vector(y.size(), QGLT_THIN));
    SetInts(QGP_naSUBSETPOINTTYPES, std::vector(y.size(), QGPT_SOLIDCIRCLE));
    // Rows can mark a missing point with kNull, which the chart is told to treat as no data.
    SetDouble(QGP_dNULLDATAVALUE, kNull);
    Set({{QGP_nDATASHADOWS, QGDS_NONE}, {QGP_nSHOWLEGEND, 0}, {QGP_nALLOWDATAHOTSPOTS, 1}});
    Set({{QGP_nALLOWSTEP, 1}, {QGP_nALLOWRIBBON, 1}});
    if (!x.empty()) {
        SetData(x, QGP_faXDATA).SetDouble(QGP_dNULLDATAVALUEX, kNull);
    }
    if (type == QGO_GRAPH) {
        Set({{QGP_nSTACKEDLATERPASS, 0}, {QGP_nALLOWHORIZONTALBAR, 1}, {QGP_nALLOWHORZBARSTACKED, 1}});
        Set({{QGP_nALLOWHISTOGRAM, 1}, {QGP_nGRAPHTABLEMODE, QGGT_GRAPH}});
        SetFloat(QGP_fPOINTMARGINAREA, 0.5F).SetDouble(QGP_dBARWIDTH, 0.8);
        m_xMin = 0.5;
        // Points are numbered from 1, with half a unit of margin on either side. Four points span
        // 0.5 to 4.5, so the second is read back as x = 2.
        m_xMax = static_cast<double>(y.front().size()) + 0.5;
    } else if (type == QGO_SGRAPH) {
        // Each of these switches is on only when its own method is the one being plotted.
        Set({{QGP_nALLOWBUBBLE, method == QGPM_BUBBLE},
             {QGP_nALLOWCONTOURLINES, method == QGPM_CONTOURLINES}});
        Set({{QGP_nALLOWCONTOURCOLORS, method == QGPM_CONTOURCOLORS},
             {QGP_nMANUALSCALECONTROLX, QGSC_MINMAX}});
        SetDouble(QGP_dMANUALMINX, m_xMin).SetDouble(QGP_dMANUALMAXX, m_xMax);
    }
    Set(QGP_nPLOTTINGMETHOD, method);
    YRange(m_yMin, m_yMax);
}

Plot& Plot::YRange(double min, double max) {
    m_yMin = min;
    m_yMax = max;
    Set(QGP_nMANUALSCALECONTROLY, QGSC_MINMAX)
        .SetDouble(QGP_dMANUALMINY, min)
        .SetDouble(QGP_dMANUALMAXY, max);
    if (Get(QGP_nOBJECTTYPE) == QGO_GRAPH) {
        // Stacked methods get the same limits through their own overrides, so Place holds for them
        // as well.
        SetDouble(QGP_dSTACKEDMINOVERRIDE, min).SetDouble(QGP_dSTACKEDMAXOVERRIDE, max);
    }
    return *this;
}

Drawing Plot::Shapes() {
    // Each call builds the image anew, so changes made to properties since the last call are
    // included.
    if (!Build()) {
        throw std::runtime_error("the chart could not be built");
    }
    return ReadDrawing(static_cast<HWND>(*this));
}

std::string Plot::Lines(COLORREF pen) {
    return Describe(Shapes().Stroked(ShapeKind::Polyline, pen));
}

std::string Plot::Polygons(COLORREF brush) {
    return Describe(Shapes().Filled(ShapeKind::Polygon, brush));
}

std::string Plot::Boxes(COLORREF brush) {
    std::vector<DrawnShape> boxes = Shapes().Filled(ShapeKind::Rectangle, brush);
    for (DrawnShape& box : boxes) {
        const POINT a = box.points[0];
        const POINT b = box.points[1];
        // Puts the lower left corner first and the upper right second, whichever way the box was
        // drawn. Image y grows downwards, so the lower edge has the larger y: (300,50) and
        // (100,200) become (100,200) and (300,50).
        box.points = {{std::min(a.x, b.x), std::max(a.y, b.y)}, {std::max(a.x, b.x), std::min(a.y, b.y)}};
    }
    return Describe(boxes);
}

std::string Plot::Circles(COLORREF pen) {
    std::vector<DrawnShape> circles = Shapes().Stroked(ShapeKind::Ellipse, pen);
    for (DrawnShape& circle : circles) {
        const POINT a = circle.points[0];
        const POINT b = circle.points[1];
        // The centre is the data point; the box around it only reflects the size of the symbol.
        circle.points = {{(a.x + b.x) / 2, (a.y + b.y) / 2}};
    }
    return Describe(circles);
}

std::string Plot::LabelsIn(COLORREF color) {
    const Drawing drawing = Shapes();
    std::string labels;
    for (const DrawnText& text : drawing.texts) {
        if (text.color == color) {
            // The place is the text's anchor, so what it means depends on the alignment, not on
            // the middle of the label.
            labels += (labels.empty() ? "" : " | ") + text.text + " at " + Place(text.position);
        }
    }
    return labels;
}

std::string Plot::Describe(const std::vector<DrawnShape>& shapes) const {
    std::string text;
    for (const DrawnShape& shape : shapes) {
        // A bar goes between shapes and a space between the points of one shape, as in "1,2 3,4 |
        // 5,6 7,8".
        const char* separator = &shape == &shapes.front() ? "" : " | ";
        for (const POINT point : shape.points) {
            text += separator + Place(point);
            separator = " ";
        }
    }
    return text;
}

std::string Plot::Place(POINT point) const {
    const auto graph = GetValue<RECT>(QGP_naGRAPHRECTPIXELS);
    // Gives the fraction of the graph's width. With the graph from pixel 100 to 900, an x of 2500
    // units is pixel 500, so 0.5; on an x range of 0.5 to 4.5 that reads as 2.5.
    const double across = (point.x / kUnitsPerPixel - graph.left) / (graph.right - graph.left);
    const double up = (graph.bottom - point.y / kUnitsPerPixel) / (graph.bottom - graph.top);
    std::ostringstream text;
    // In horizontal bar charts the axes trade places: x runs from the top down, hence 1 - up, and
    // y runs from left to right.
    text << Tenths(std::lerp(m_xMin, m_xMax, m_sideways ? 1 - up : across)) << ','
         << Tenths(std::lerp(m_yMin, m_yMax, m_sideways ? across : up));
    return text.str();
}

POINT Plot::PixelOf(double x, double y) const {
    const auto graph = GetValue<RECT>(QGP_naGRAPHRECTPIXELS);
    return {std::lround(std::lerp(graph.left, graph.right, (x - m_xMin) / (m_xMax - m_xMin))),
            std::lround(std::lerp(graph.bottom, graph.top, (y - m_yMin) / (m_yMax - m_yMin)))};
}

std::string Plot::HotSpotOn(double x, double y) const {
    const POINT pixel = PixelOf(x, y);
    const HotSpotRecord spot = HotSpotAt(pixel.x, pixel.y);
    // For a data point the answer is its two indices, such as "0/2"; any other kind of hot spot,
    // or none, gives an empty string.
    return spot.kind == QGHS_DATAPOINT ? std::to_string(spot.data1) + "/" + std::to_string(spot.data2) : "";
}

}  // namespace qg::test
