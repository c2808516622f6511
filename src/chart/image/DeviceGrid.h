// Between logical units and the pixels of the image: shapes that look even, and clip regions.
#pragma once

#include "chart/ChartState.h"
#include "chart/image/Canvas.h"

namespace qg {

// A width and a height that look equal on the image; the smaller of the two is `size`.
Size ScaleByAspect(const ImageSize& image, int size);

// Grows a symbol's half sizes until one of them is close to whole pixels, so that it comes out symmetric.
[[nodiscard]] Size AlignToDeviceGrid(const ImageSize& image, Size half);
// Moves a symbol's centre right and down, off the middle between two pixels.
[[nodiscard]] Point AlignCenterToDeviceGrid(const ImageSize& image, Point center);
// Pulls the edges inward onto pixels.
[[nodiscard]] Rect AlignRectToDeviceGrid(const ImageSize& image, const Rect& rect);

// A logical rectangle on an image of the given size.
Rect ToPixels(const Rect& rect, Size pixels);

// Where the image lands on its device: the forced rectangle if there is one.
Rect ImagePixels(const ChartLayout& layout);
// A line on the image's right or bottom edge would fall just beyond its last column or row of pixels: this
// moves such edges onto them.
Rect OnLastPixels(const ChartLayout& layout, Rect rect);
// A logical rectangle on that device, for Recorder::SelectClipRect and SelectClipEllipse.
Rect ClipPixels(const ChartLayout& layout, const Rect& rect);
// As ClipPixels, moved by the pixel that the chart's border style calls for.
Rect BoxClipPixels(const ChartState& state, const Rect& box);

// Neither QGP_nNOCLIPPING nor the canvas forbids clip regions.
bool ClipsData(const ChartState& state, const Canvas& canvas);
// While ClipsData, limit the plot layer to BoxClipPixels, and open it up again.
void ClipToBox(const ChartState& state, Canvas& canvas, const Rect& box);
void ClipToImage(const ChartState& state, Canvas& canvas);

}  // namespace qg
