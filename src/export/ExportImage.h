// The extra image build behind every export, and the way back to the window's image.
#pragma once

#include <windows.h>

#include "chart/ChartLayout.h"
#include "core/Geometry.h"
#include "win/Handles.h"

namespace qg {

class RBaseEnt;

// Not inside another build, nor with data known to be invalid: trying would cost the window its image. A
// changed chart is validated by the build.
bool CanBuild(const RBaseEnt& chart);

// An export build replaces the layout, the layers and the hot spots of the window's image. This remembers
// enough to get them back.
class ExportSession {
public:
    explicit ExportSession(RBaseEnt& chart);

    // The chart laid out for a device of that size. Empty without valid data, and inside another build.
    UniqueMetafile Build(Size size);

    // Builds the window's image again at once, at its earlier size.
    void RebuildWindowImage();
    // Goes back to the earlier size: at once if the image is on show, else with the next use of it.
    void Finish();

private:
    // Puts the earlier size back; false when nothing was built, so that nothing has to be put back.
    bool RestoreSize();

    RBaseEnt& m_chart;
    ImageSize m_earlierSize;
    bool m_refused;  // nothing is built, so nothing has to be put back
};

// Draws the chart's backgrounds and then `image` into `area`, and leaves the context as it was.
void DrawImage(const RBaseEnt& chart, HMETAFILE image, HDC target, const Rect& area);

enum class Surface {
    Compatible,  // a bitmap compatible with the screen
    Readable,    // where the screen has 32 bits per pixel, a DIB section of them, whose pixels can be read in
                 // place
};

// The chart in a bitmap of the screen's format; empty on failure.
UniqueBitmap RenderBitmap(RBaseEnt& chart, Size size, Surface surface = Surface::Compatible);

// Hands a readable bitmap that is no longer needed back, for the next export of its size to draw in.
void KeepSurface(UniqueBitmap bitmap);

}  // namespace qg
