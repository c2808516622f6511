// The drawing calls of the Recorder.
#include "win/Recorder.h"

#include <cstring>

#include "win/RecorderDevice.h"

namespace qg {
namespace {

// Arc, Pie and Chord.
template <typename Draw>
void DrawEllipsePart(Draw draw, HDC dc, const Rect& box, Point start, Point end) {
    const auto [left, top, right, bottom] = To16Bits(box);
    draw(dc, left, top, right, bottom, To16Bits(start.x), To16Bits(start.y), To16Bits(end.x),
         To16Bits(end.y));
}

// Calls a GDI function that takes the four edges of a box.
template <typename Function, typename... Arguments>
auto WithEdges(Function function, const Rect& box, Arguments... leading) {
    // The leading arguments come before the edges, so a drawing call passes its device context
    // here, while `CreateRectRgn` passes nothing and gets the four edges alone.
    const auto [left, top, right, bottom] = To16Bits(box);
    return function(leading..., left, top, right, bottom);
}

// `PatBlt` takes a corner and a size, so the box is normalized first. The size is clamped again
// after the edges, since the difference of two 16-bit edges can need more: from -20000 to 20000 is
// 40000.
void FillBox(HDC dc, const Rect& box, DWORD operation) {
    const Rect area = To16Bits(box.Normalized());
    ::PatBlt(dc, area.left, area.top, To16Bits(area.Width()), To16Bits(area.Height()), operation);
}

// An empty region cannot be recorded, so a pixel that no picture has stands in for it.
void SelectClipRegion(HDC dc, UniqueRegion region) {
    RECT bounds;
    // Only the kind of region matters here; the call merely demands somewhere to put the bounds.
    if (::GetRgnBox(region.Get(), &bounds) == NULLREGION) {
        ::SetRectRgn(region.Get(), SHRT_MIN, SHRT_MIN, SHRT_MIN + 1, SHRT_MIN + 1);
    }
    ::SelectClipRgn(dc, region.Get());
}

// A region that a metafile selects as an object would be lost on the way into another metafile. Regions are
// in device pixels, so a player whose pixels start elsewhere passes the shift in `moved`.
int CALLBACK PlayRecord(HDC dc, HANDLETABLE* table, METARECORD* record, int objectCount, LPARAM moved) {
    // Laid out like the start of a `METARECORD`: its size in words, its function, and its first
    // parameter, which in a select record is an index into the handle table.
    struct {
        DWORD size;
        WORD function;
        WORD object;
    } head{};  // records are only 2-byte aligned
    // Copies the part before the parameters only, because a record without any ends there. The
    // index is read once the function shows that there is one.
    std::memcpy(&head, static_cast<const void*>(record), offsetof(METARECORD, rdParm));
    if (head.function == META_SELECTOBJECT) {
        std::memcpy(&head, static_cast<const void*>(record), sizeof head);
        const HGDIOBJ* objects = table->objectHandle;
        if (head.object < objectCount && ::GetObjectType(objects[head.object]) == OBJ_REGION) {
            const auto region = static_cast<HRGN>(objects[head.object]);
            if (const auto* shift = reinterpret_cast<const Point*>(moved)) {
                // The table's region may be selected again by a later record, so the shift goes
                // into a copy; moving the original would add the shift once more each time. GDI
                // clips by its own copy, so this one may be deleted at once.
                const UniqueRegion copy(::CreateRectRgn(0, 0, 0, 0));
                ::CombineRgn(copy.Get(), region, nullptr, RGN_COPY);
                ::OffsetRgn(copy.Get(), shift->x, shift->y);
                ::SelectClipRgn(dc, copy.Get());
            } else {
                ::SelectClipRgn(dc, region);
            }
            // Any nonzero result continues the enumeration, and the record itself is skipped
            // because its work is done.
            return TRUE;
        }
    }
    ::PlayMetaFileRecord(dc, table, record, objectCount);
    return TRUE;
}

}  // namespace

Recorder::Recorder(double aspect) : m_device(std::make_unique<Device>(aspect)) {}

Recorder::Recorder(HDC target) : m_device(std::make_unique<Device>(target)) {}

// Defaulted here because the header only declares `Device`, which must be complete to be deleted.
Recorder::~Recorder() = default;

// Held lines and figures are written out first. A recorder on a borrowed context has no metafile
// to give and returns an empty handle.
UniqueMetafile Recorder::Finish() {
    return m_device->Finish();
}

void Recorder::MakePortable() {
    m_device->MakePortable();
}

void Recorder::SetWindow(Size extent) {
    // Whatever is held back is in the old units, so it has to be drawn before the window changes.
    const HDC dc = m_device->ForAnything();
    ::SetWindowOrgEx(dc, 0, 0, nullptr);
    ::SetWindowExtEx(dc, To16Bits(extent.width), To16Bits(extent.height), nullptr);
}

void PlayShifted(HDC dc, HMETAFILE metafile, Point shift) {
    ::EnumMetaFile(dc, metafile, PlayRecord, reinterpret_cast<LPARAM>(&shift));
}

void Recorder::Play(HMETAFILE metafile) {
    if (metafile) {
        ::EnumMetaFile(m_device->ForAnything(), metafile, PlayRecord, 0);
        // The metafile may have selected tools, colours and modes of its own, so the next drawing
        // call must set what is wanted again rather than trust what was applied before.
        m_device->ForgetState();
    }
}

HDC Recorder::Flush() {
    const HDC dc = m_device->ForState();
    // The caller may change anything in the context, so nothing counts as applied from here on.
    m_device->ForgetState();
    return dc;
}

void Recorder::SelectPen(const Pen& pen) {
    m_device->Want(&DrawingState::pen, pen);
}

void Recorder::SelectBrush(const Brush& brush) {
    m_device->Want(&DrawingState::brush, brush);
}

void Recorder::SelectFont(const Font& font) {
    m_device->Want(&DrawingState::font, font);
}

Pen Recorder::CurrentPen() const {
    // This is the pen last asked for, not the one in the context; if none was set, a default `Pen`
    // is returned.
    return m_device->Wanted().pen.value_or(Pen{});
}

Brush Recorder::CurrentBrush() const {
    return m_device->Wanted().brush.value_or(Brush{});
}

void Recorder::SetTextColor(COLORREF color) {
    m_device->Want(&DrawingState::textColor, color);
}

void Recorder::SetBkColor(COLORREF color) {
    m_device->Want(&DrawingState::backColor, color);
}

void Recorder::SetBkMode(int mode) {
    m_device->Want(&DrawingState::backMode, mode);
}

void Recorder::SetTextAlign(UINT flags) {
    m_device->Want(&DrawingState::textAlign, flags);
}

void Recorder::SetPolyFillMode(int mode) {
    m_device->Want(&DrawingState::fillMode, mode);
}

void Recorder::SetROP2(int mode) {
    m_device->Want(&DrawingState::mixMode, mode);
}

void Recorder::MoveTo(Point point) {
    m_device->MoveTo(To16Bits(point));
}

void Recorder::LineTo(Point point) {
    m_device->LineTo(To16Bits(point));
}

void Recorder::Line(Point from, Point to) {
    // Moving to where the held path ends does not break it. With a solid pen, lines from (0, 0) to
    // (5, 0) and from (5, 0) to (5, 5) become one polyline of three vertices.
    MoveTo(from);
    LineTo(to);
}

void Recorder::Polyline(std::span<const Point> points) {
    m_device->Polyline(m_device->Load(points));
}

// A large figure is filled in pieces, from fewer vertices than its edge needs, and edged apart. Where a
// patterned edge would show the break, that waits until one record cannot hold the figure.
void Recorder::Polygon(std::span<const Point> points) {
    // `Load` and `Copy` fill two separate buffers of the device, so thinning the area leaves the
    // outline's vertices intact for the edge.
    Vertices& outline = m_device->Load(points);
    if (outline.size() < 2) {
        return;
    }
    const bool edged = !m_device->DrawsNoLines();
    const bool plainEdge = m_device->DrawsSolidLines() || !edged;
    if (outline.size() <= (plainEdge ? kMaxFilledVertices : kMaxRecordVertices)) {
        m_device->Polygon(outline);
        return;
    }
    Vertices& area = m_device->Copy(outline);
    ThinAreaColumns(area);
    {
        // Ends with this block, which brings the caller's pen back before the edge is drawn.
        const SavedState unedged(*this);
        SelectPen(Pen::Null());
        for (const Vertices& piece : SplitPolygon(area, kMaxFilledVertices)) {
            if (piece.size() > 2) {
                m_device->Polygon(piece);
            }
        }
    }
    if (edged) {
        // A polyline does not close itself as a polygon does, so the first vertex is repeated.
        outline.push_back(outline.front());
        m_device->Polyline(outline);
    }
}

void Recorder::Rectangle(const Rect& box) {
    WithEdges(::Rectangle, box, m_device->ForAreas());
}

void Recorder::RoundRect(const Rect& box, Size corner) {
    const auto [left, top, right, bottom] = To16Bits(box);
    ::RoundRect(m_device->ForAreas(), left, top, right, bottom, To16Bits(corner.width),
                To16Bits(corner.height));
}

void Recorder::Ellipse(const Rect& box) {
    WithEdges(::Ellipse, box, m_device->ForAreas());
}

void Recorder::Arc(const Rect& box, Point start, Point end) {
    // An arc has no interior, so the brush and fill mode need not be applied.
    DrawEllipsePart(::Arc, m_device->ForLines(), box, start, end);
}

void Recorder::Pie(const Rect& box, Point start, Point end) {
    DrawEllipsePart(::Pie, m_device->ForAreas(), box, start, end);
}

void Recorder::Chord(const Rect& box, Point start, Point end) {
    DrawEllipsePart(::Chord, m_device->ForAreas(), box, start, end);
}

void Recorder::SetPixel(Point point, COLORREF color) {
    ::SetPixel(m_device->ForLines(), To16Bits(point.x), To16Bits(point.y), color);
}

void Recorder::FillRect(const Rect& box, const Brush& brush) {
    const Brush selected = CurrentBrush();
    SelectBrush(brush);
    FillBox(m_device->ForAreas(), box, PATCOPY);
    // This changes only what is wanted, so successive fills with the same brush select it in the
    // context once.
    SelectBrush(selected);
}

void Recorder::InvertRect(const Rect& box) {
    // Inverting uses no brush, so it is enough to draw what is held back first.
    FillBox(m_device->ForAnything(), box, DSTINVERT);
}

void Recorder::Text(Point at, std::string_view text) {
    if (!text.empty()) {
        m_device->Text(To16Bits(at), text);
    }
}

void Recorder::SelectClipRect(const Rect& pixels) {
    // Figures held back must still be drawn under the old clip region, which `ForAnything` sees
    // to.
    SelectClipRegion(m_device->ForAnything(), UniqueRegion(WithEdges(::CreateRectRgn, pixels)));
}

void Recorder::SelectClipEllipse(const Rect& pixels) {
    SelectClipRegion(m_device->ForAnything(), UniqueRegion(WithEdges(::CreateEllipticRgn, pixels)));
}

void Recorder::IntersectClipRect(const Rect& box) {
    WithEdges(::IntersectClipRect, box, m_device->ForAnything());
}

void Recorder::ExcludeClipRect(const Rect& box) {
    WithEdges(::ExcludeClipRect, box, m_device->ForAnything());
}

Recorder::SavedState::SavedState(Recorder& recorder) : m_recorder(recorder) {
    // Saves the context together with the wanted and applied state, so that both still agree after
    // the restore. Scopes must end in reverse order, for the latest entry is the one restored.
    m_recorder.m_device->Save();
}

Recorder::SavedState::~SavedState() {
    // Drawing still held back is put out under the inner state before the outer one returns.
    m_recorder.m_device->Restore();
}

}  // namespace qg
