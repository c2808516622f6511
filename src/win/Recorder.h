// The drawing interface of the library: it records a classic metafile, or draws on a device context.
#pragma once

#include <windows.h>

#include <memory>
#include <span>
#include <string_view>

#include "core/Geometry.h"
#include "win/DrawingTools.h"
#include "win/Handles.h"

namespace qg {

// Plays a finished metafile onto a device whose pixels lie `shift` away from those it was recorded for, as
// when only a part of a large image is drawn; the viewport's origin moves the figures, and this its clip
// regions.
void PlayShifted(HDC dc, HMETAFILE metafile, Point shift);

// Setting a tool, colour or mode costs nothing until something is drawn with it, and only changes are
// recorded, so callers simply set what they need. Coordinates saturate to 16 bits, figures may have any
// number of vertices, and connected solid lines are recorded as polylines.
class Recorder : Pinned {
public:
    // Records a metafile for a picture whose logical square will be shown `aspect` times as wide as high.
    explicit Recorder(double aspect = 1.0);
    // Draws on `target` in its present mapping, and restores all its state on destruction. Whatever has not
    // been set is used as `target` has it.
    explicit Recorder(HDC target);
    ~Recorder();

    // Ends the recording, with the stock tools selected. Nothing may be drawn afterwards.
    UniqueMetafile Finish();
    // For a metafile that other programs will read: its text is recorded plainly, and not adapted to this
    // system.
    void MakePortable();
    // Records the window origin (0, 0) and this extent, for the player to map onto its viewport.
    void SetWindow(Size extent);
    // Draws a finished metafile, clip regions included. A null one draws nothing.
    void Play(HMETAFILE metafile);
    // Draws whatever is held back and returns the device context, for a call that this class lacks.
    HDC Flush();

    void SelectPen(const Pen& pen);
    void SelectBrush(const Brush& brush);
    void SelectFont(const Font& font);
    Pen CurrentPen() const;
    Brush CurrentBrush() const;

    void SetTextColor(COLORREF color);
    void SetBkColor(COLORREF color);
    void SetBkMode(int mode);        // OPAQUE or TRANSPARENT
    void SetTextAlign(UINT flags);   // TA_ flags
    void SetPolyFillMode(int mode);  // ALTERNATE or WINDING
    void SetROP2(int mode);          // R2_ code

    void MoveTo(Point point);
    void LineTo(Point point);
    void Line(Point from, Point to);
    // With a solid pen, a run of vertices of equal x is reduced to its first, lowest, highest and last, which
    // cover the same ground at every size.
    void Polyline(std::span<const Point> points);
    void Polygon(std::span<const Point> points);
    void Polyline(std::initializer_list<Point> points) { Polyline(std::span(points.begin(), points.end())); }
    void Polygon(std::initializer_list<Point> points) { Polygon(std::span(points.begin(), points.end())); }
    void Rectangle(const Rect& box);
    void RoundRect(const Rect& box, Size corner);
    void Ellipse(const Rect& box);
    // Counterclockwise, between the radials through `start` and `end`.
    void Arc(const Rect& box, Point start, Point end);
    void Pie(const Rect& box, Point start, Point end);
    void Chord(const Rect& box, Point start, Point end);
    void SetPixel(Point point, COLORREF color);
    // Fills without an outline, and leaves the selected brush as it is.
    void FillRect(const Rect& box, const Brush& brush);
    void InvertRect(const Rect& box);

    // Under TA_UPDATECP the text starts at the current position, moves it, and `at` is ignored.
    void Text(Point at, std::string_view text);

    // These replace the clip region. Like any region it is in device pixels, and does not scale with the
    // picture.
    void SelectClipRect(const Rect& pixels);
    void SelectClipEllipse(const Rect& pixels);
    // These narrow the clip region, in logical units, until the enclosing SavedState ends.
    void IntersectClipRect(const Rect& box);
    void ExcludeClipRect(const Rect& box);

    // Brings back the tools, colours, modes and clip region at the end of a scope.
    class SavedState : Pinned {
    public:
        explicit SavedState(Recorder& recorder);
        ~SavedState();

    private:
        Recorder& m_recorder;
    };

private:
    class Device;
    std::unique_ptr<Device> m_device;
};

}  // namespace qg
