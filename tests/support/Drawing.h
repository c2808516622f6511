// What an image's metafile draws, as lists of texts and shapes in logical image units.
#pragma once

#include <windows.h>

#include <string>
#include <string_view>
#include <vector>

namespace qg::test {

struct DrawnText {
    std::string text;
    POINT position{};  // the anchor that `alignment` refers to
    UINT alignment = 0;
    COLORREF color = 0;
    LOGFONTA font{};  // of turned text, the size is that of its isotropic mapping
};

enum class ShapeKind { Polyline, Polygon, Rectangle, RoundRectangle, Ellipse, Arc, Pie };

struct DrawnShape {
    ShapeKind kind{};  // a single line is a polyline of two points
    // The vertices, or the corners of the bounding box followed by an arc's start and end.
    std::vector<POINT> points;
    LOGPEN pen{};
    LOGBRUSH brush{};
};

struct Drawing {
    std::vector<DrawnText> texts;
    std::vector<DrawnShape> shapes;

    std::vector<std::string> Strings() const;
    // The first such text, or null.
    const DrawnText* Find(std::string_view text) const;
    bool Shows(std::string_view text) const { return Find(text) != nullptr; }
    std::vector<DrawnShape> Stroked(ShapeKind kind, COLORREF penColor) const;
    std::vector<DrawnShape> Filled(ShapeKind kind, COLORREF brushColor) const;
};

Drawing ReadDrawing(HMETAFILE image);
// The chart's current image.
Drawing ReadDrawing(HWND chart);
// The metafile's bytes, for telling whether two images are the same.
std::vector<BYTE> ImageBytes(HWND chart);

}  // namespace qg::test
