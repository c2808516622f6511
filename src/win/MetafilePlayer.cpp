// Plays metafiles, stamping runs of small figures into 32-bit bitmaps.
//
// A figure that GDI draws depends only on where its points land on the device, relative to each other, and
// on the tools: moved by whole pixels, it gives the same pixels moved. So the first figure of each shape is
// drawn by GDI at its own place into an empty copy of the picture's surface, twice, once on black and once
// on white, which tells the pixels it covers from those it leaves; every later figure of that shape is
// copied from there. The figures are stamped into a copy of the picture's rows, and those rows go back
// through BitBlt, which clips them as GDI would have clipped the figures. A polygon that is an upright box,
// drawn with a thin pen of its brush's colour, covers the box and its edges, which are filled directly; and
// GDI draws the figures among them that no stamp stands for into the same copy.
#include "win/MetafilePlayer.h"

#include <algorithm>
#include <climits>
#include <cstdint>
#include <cstring>
#include <map>
#include <memory>
#include <optional>
#include <span>
#include <vector>

#include "core/Numeric.h"
#include "win/Handles.h"
#include "win/MetaRecords.h"

namespace qg {
namespace {

// A shorter run costs more to prepare than GDI takes to draw it.
constexpr std::size_t kLeastStampedFigures = 128;
// Stamps are for symbols: larger figures, or figures of more points, are left to GDI.
constexpr int kMaxStampSide = 64;
constexpr std::size_t kMaxStampPoints = 16;
constexpr std::size_t kMaxStamps = 512;
// How far a figure's pixels may reach beyond its points; the copy's border has to stay empty.
constexpr int kFirstMargin = 2;
constexpr int kMaxMargin = 64;
// The surfaces take two copies of the picture, so a huge picture is left to GDI.
constexpr long long kMaxStampedPixels = 4096LL * 4096;
constexpr std::size_t kMaxKeptWords = 2 << 20;  // 4 MB
// Once a run has made this many stamps, or left this many figures to GDI, it goes on stamping only while
// most figures find a stamp.
constexpr std::size_t kTrialStamps = 32;
// A figure that needs a new stamp, or that GDI draws between stamps, costs several times what GDI takes to
// draw it (two drawings and a comparison, or a copy of rows both ways). After this many such misses a run
// goes on only while at least so many figures found a stamp for each: a filled contour's cells, most of
// which have shapes of their own, are drawn faster by GDI.
constexpr std::size_t kTrialMisses = 128;
constexpr std::size_t kLeastHitsPerMiss = 16;
// A figure that GDI draws into the copy of the rows costs a little more than one drawn into the target, for
// reading it first. A run goes on while it saves more than that.
constexpr std::size_t kMostDrawnPerHit = 4;

constexpr DWORD kBlack = 0x000000;
constexpr DWORD kWhite = 0xFFFFFF;

enum class Role : std::uint8_t { Other, Tool, Figure };

Role RoleOf(WORD function) {
    switch (function) {
        case META_ELLIPSE:
        case META_RECTANGLE:
        case META_ARC:
        case META_POLYGON:
        case META_POLYLINE:
        case META_SETPIXEL:
            return Role::Figure;
        case META_CREATEPENINDIRECT:
        case META_CREATEBRUSHINDIRECT:
        case META_SELECTOBJECT:
        case META_DELETEOBJECT:
            return Role::Tool;
        default:
            return Role::Other;
    }
}

POINT PointAt(std::span<const WORD> parameters, std::size_t x, std::size_t y) {
    return {static_cast<SHORT>(parameters[x]), static_cast<SHORT>(parameters[y])};
}

// The points of a figure's record in logical units, and what else of it is not a coordinate. False for a
// record that is not one of a stampable figure.
bool ReadFigure(WORD function, std::span<const WORD> parameters, std::vector<POINT>& points, DWORD& other) {
    points.clear();
    other = 0;
    switch (function) {
        case META_ELLIPSE:
        case META_RECTANGLE:
            if (parameters.size() != 4) {
                return false;
            }
            points = {PointAt(parameters, 3, 2), PointAt(parameters, 1, 0)};
            return true;
        case META_ARC:
            if (parameters.size() != 8) {
                return false;
            }
            points = {PointAt(parameters, 7, 6), PointAt(parameters, 5, 4), PointAt(parameters, 3, 2),
                      PointAt(parameters, 1, 0)};
            return true;
        case META_POLYGON:
        case META_POLYLINE: {
            const std::size_t count = parameters.empty() ? 0 : parameters[0];
            return count != 0 && count <= kMaxStampPoints && ReadVertices(parameters, points);
        }
        case META_SETPIXEL:
            if (parameters.size() != 4) {
                return false;
            }
            other = MAKELONG(parameters[0], parameters[1]);
            points = {PointAt(parameters, 3, 2)};
            return true;
        default:
            return false;
    }
}

// Whether a figure's record is one that a stamp may stand for: a long polyline, such as a dense data line,
// is always drawn by GDI, so it does not make a run worth preparing.
bool MayBeStamped(const MetaRecord& record) {
    if (record.function != META_POLYGON && record.function != META_POLYLINE) {
        return true;
    }
    return !record.parameters.empty() && record.parameters[0] <= kMaxStampPoints;
}

// A run of records that hold only figures and their tools.
struct Run {
    std::size_t first;
    std::size_t end;
};

std::vector<Run> FindRuns(std::span<const WORD> words) {
    std::vector<Run> runs;
    METAHEADER header;
    if (!ReadMetaHeader(words, header)) {
        return runs;
    }
    std::size_t index = 0;
    std::size_t first = 0;
    std::size_t figures = 0;  // of the open run, that a stamp may stand for
    bool open = false;
    const auto close = [&] {
        if (figures >= kLeastStampedFigures) {
            runs.push_back({first, index});
        }
        figures = 0;
        open = false;
    };
    for (const MetaRecord record : MetaRecords(words.subspan(kMetaHeaderWords))) {
        if (record.function == 0) {
            break;  // the end, where players stop
        }
        const Role role = RoleOf(record.function);
        if (role == Role::Other) {
            close();
        } else if (role == Role::Figure) {
            if (!open) {
                first = index;
                open = true;
            }
            figures += MayBeStamped(record) ? 1 : 0;
        }
        ++index;
    }
    close();
    return runs;
}

// How logical units map to the device, which every stamp depends on.
struct Mapping {
    int mode = 0;
    POINT windowOrigin{};
    SIZE windowExtent{};
    POINT viewportOrigin{};
    SIZE viewportExtent{};
    int fillMode = 0;
    int arcDirection = 0;

    static Mapping Of(HDC dc) {
        Mapping mapping;
        mapping.mode = ::GetMapMode(dc);
        ::GetWindowOrgEx(dc, &mapping.windowOrigin);
        ::GetWindowExtEx(dc, &mapping.windowExtent);
        ::GetViewportOrgEx(dc, &mapping.viewportOrigin);
        ::GetViewportExtEx(dc, &mapping.viewportExtent);
        mapping.fillMode = ::GetPolyFillMode(dc);
        mapping.arcDirection = ::GetArcDirection(dc);
        return mapping;
    }
    void ApplyTo(HDC dc) const {
        ::SetMapMode(dc, mode);
        if (mode == MM_ISOTROPIC || mode == MM_ANISOTROPIC) {
            ::SetWindowExtEx(dc, windowExtent.cx, windowExtent.cy, nullptr);
            ::SetViewportExtEx(dc, viewportExtent.cx, viewportExtent.cy, nullptr);
        }
        ::SetWindowOrgEx(dc, windowOrigin.x, windowOrigin.y, nullptr);
        ::SetViewportOrgEx(dc, viewportOrigin.x, viewportOrigin.y, nullptr);
        ::SetPolyFillMode(dc, fillMode);
        ::SetArcDirection(dc, arcDirection);
    }
    bool operator==(const Mapping& other) const {
        return mode == other.mode && windowOrigin.x == other.windowOrigin.x &&
               windowOrigin.y == other.windowOrigin.y && windowExtent.cx == other.windowExtent.cx &&
               windowExtent.cy == other.windowExtent.cy && viewportOrigin.x == other.viewportOrigin.x &&
               viewportOrigin.y == other.viewportOrigin.y && viewportExtent.cx == other.viewportExtent.cx &&
               viewportExtent.cy == other.viewportExtent.cy && fillMode == other.fillMode &&
               arcDirection == other.arcDirection;
    }
};

// A 32-bit top-down surface of the picture's size.
class Surface {
public:
    bool Create(int width, int height) {
        const BITMAPINFO info{{sizeof(BITMAPINFOHEADER), width, -height, 1, 32, BI_RGB}};
        m_dc = UniqueDC(::CreateCompatibleDC(nullptr));
        void* bits = nullptr;
        m_bitmap = UniqueBitmap(::CreateDIBSection(m_dc.Get(), &info, DIB_RGB_COLORS, &bits, nullptr, 0));
        if (!m_dc || !m_bitmap || !bits) {
            return false;
        }
        m_original = ::SelectObject(m_dc.Get(), m_bitmap.Get());
        m_pixels = static_cast<DWORD*>(bits);
        m_width = width;
        return true;
    }
    ~Surface() {
        if (m_original) {
            ::SelectObject(m_dc.Get(), m_original);
        }
    }

    HDC DC() const { return m_dc.Get(); }
    DWORD* Row(int y) const { return m_pixels + static_cast<std::size_t>(y) * m_width; }

private:
    UniqueDC m_dc;
    UniqueBitmap m_bitmap;
    HGDIOBJ m_original = nullptr;
    DWORD* m_pixels = nullptr;
    int m_width = 0;
};

// What a player stamps with: a surface where stamps are made, and one that holds a copy of the target's
// rows while they are stamped.
struct Surfaces {
    Surface scratch;
    Surface rows;
    SIZE size{};

    static std::unique_ptr<Surfaces> Of(SIZE size) {
        auto surfaces = std::make_unique<Surfaces>();
        surfaces->size = size;
        const bool made =
            surfaces->scratch.Create(size.cx, size.cy) && surfaces->rows.Create(size.cx, size.cy);
        return made ? std::move(surfaces) : nullptr;
    }
};

// The surfaces of the last play, for the next one of the same size. Fresh ones cost a page fault for every
// 4 KB that a run touches, which under Wine made a few milliseconds of an export at 1200 x 800. Those of a
// large picture are not kept.
class SpareSurfaces {
public:
    std::unique_ptr<Surfaces> Take(SIZE size) {
        if (m_kept && m_kept->size.cx == size.cx && m_kept->size.cy == size.cy) {
            return std::move(m_kept);
        }
        m_kept.reset();
        return Surfaces::Of(size);
    }

    void Keep(std::unique_ptr<Surfaces> surfaces) {
        if (surfaces && 2LL * sizeof(DWORD) * surfaces->size.cx * surfaces->size.cy <= kMaxKeptBytes) {
            m_kept = std::move(surfaces);
        }
    }

private:
    static constexpr long long kMaxKeptBytes = 16 << 20;

    std::unique_ptr<Surfaces> m_kept;
};

SpareSurfaces& Spare() {
    static SpareSurfaces spare;
    return spare;
}

// Where logical coordinates land on the device, learnt from LPtoDP, which under Wine costs a call into its
// other half for every figure. Without a world transform a device x depends only on the logical x, and a y
// on the y, so each is asked for once. The tables stay for the next play.
class DevicePlaces {
public:
    // False where the axes do not map apart; then every figure asks LPtoDP.
    bool Start(HDC dc) {
        POINT probes[] = {{0, 0}, {SHRT_MAX, 0}, {0, SHRT_MAX}, {SHRT_MIN, 0}, {0, SHRT_MIN}};
        m_separate = ::GetGraphicsMode(dc) == GM_COMPATIBLE && ::LPtoDP(dc, probes, 5) &&
                     probes[1].y == probes[0].y && probes[3].y == probes[0].y && probes[2].x == probes[0].x &&
                     probes[4].x == probes[0].x;
        if (m_separate) {
            m_x.assign(kCoordinates, kUnknown);
            m_y.assign(kCoordinates, kUnknown);
        }
        return m_separate;
    }

    // The points of a record, whose coordinates are 16-bit.
    bool ToDevice(HDC dc, std::vector<POINT>& points) {
        if (!m_separate) {
            return ::LPtoDP(dc, points.data(), static_cast<int>(points.size()));
        }
        for (POINT& point : points) {
            int& x = m_x[static_cast<std::size_t>(point.x - SHRT_MIN)];
            int& y = m_y[static_cast<std::size_t>(point.y - SHRT_MIN)];
            if (x == kUnknown || y == kUnknown) {
                POINT device = point;
                if (!::LPtoDP(dc, &device, 1)) {
                    return false;
                }
                x = device.x;
                y = device.y;
            }
            point = {x, y};
        }
        return true;
    }

private:
    static constexpr std::size_t kCoordinates = 1 << 16;
    static constexpr int kUnknown = INT_MIN;

    bool m_separate = false;
    std::vector<int> m_x;
    std::vector<int> m_y;
};

DevicePlaces& Places() {
    static DevicePlaces places;
    return places;
}

// The pixels of one figure, row by row, relative to the device position of its first point.
struct Stamp {
    struct Span {
        int dx;
        int dy;
        int length;
        std::size_t first;  // in `colors`
    };
    bool usable = false;
    std::vector<Span> spans;
    std::vector<DWORD> colors;
};

// Runs BitBlt between the target and a surface in device pixels, whatever their mappings.
template <typename Blit>
void InDevicePixels(HDC dc, HDC surface, Blit blit) {
    const int saved[] = {::SaveDC(dc), ::SaveDC(surface)};
    for (const HDC each : {dc, surface}) {
        ::SetMapMode(each, MM_TEXT);
        ::SetWindowOrgEx(each, 0, 0, nullptr);
        ::SetViewportOrgEx(each, 0, 0, nullptr);
    }
    blit();
    ::RestoreDC(dc, saved[0]);
    ::RestoreDC(surface, saved[1]);
}

// The pixel that a 32-bit bitmap holds for a colour.
constexpr DWORD PixelOf(COLORREF color) {
    return GetRValue(color) << 16 | GetGValue(color) << 8 | GetBValue(color);
}

// Whether a polygon's points on the device go once round the corners of their box, each edge along an axis,
// possibly with points repeated. With a thin pen of the brush's colour GDI then covers the box and its edges.
bool IsBox(std::span<const POINT> points, const RECT& box) {
    if (box.right <= box.left || box.bottom <= box.top) {
        return false;
    }
    std::size_t steps = 0;
    unsigned corners = 0;  // those visited, one bit each
    POINT previous = points.back();
    for (const POINT point : points) {
        const bool left = point.x == box.left;
        const bool top = point.y == box.top;
        if (!(left || point.x == box.right) || !(top || point.y == box.bottom) ||
            (point.x != previous.x && point.y != previous.y)) {
            return false;
        }
        corners |= 1u << (2 * left + top);
        steps += point.x != previous.x || point.y != previous.y;
        previous = point;
    }
    return steps == 4 && corners == 0xF;
}

class Player : Pinned {
public:
    Player(HDC dc, std::vector<Run> runs, SIZE size, POINT regionShift)
        : m_dc(dc),
          m_runs(std::move(runs)),
          m_width(size.cx),
          m_height(size.cy),
          m_regionShift(regionShift) {}
    ~Player() {
        Store();
        Spare().Keep(std::move(m_surfaces));
    }

    void OnRecord(HANDLETABLE* table, const METARECORD* record, int objects) {
        const EnumeratedRecord head(record);
        Follow(head.function);
        if (m_inRun && head.function == META_SELECTOBJECT && SelectsRegion(table, record, objects)) {
            Store();  // what was stamped is clipped as it was drawn
        }
        if (m_inRun && RoleOf(head.function) == Role::Figure && Stamped(table, record, objects)) {
            ++m_index;
            if (!PaysOff()) {
                EndRun(m_index);
            }
            return;
        }
        if (m_inRun && RoleOf(head.function) == Role::Figure && m_hasBox) {
            DrawIntoRows(table, record, objects);
            ++m_drawnIntoRows;
            ++m_index;
            if (!PaysOff()) {
                EndRun(m_index);
            }
            return;
        }
        if (m_inRun && RoleOf(head.function) == Role::Tool) {
            m_toolsKnown = false;
        } else if (m_inRun) {
            Store();  // GDI draws into the target itself
            ++m_drawnByGdi;
            if (!PaysOff()) {
                EndRun(m_index + 1);
            }
        }
        PlayRecord(m_dc, table, record, objects, m_regionShift);
        ++m_index;
    }

    // Also plays into other recordings: a region that a metafile selects as an object would be lost on the
    // way into another metafile.
    static void PlayRecord(HDC dc, HANDLETABLE* table, const METARECORD* record, int objects,
                           POINT regionShift) {
        if (SelectsRegion(table, record, objects)) {
            const auto region =
                static_cast<HRGN>(table->objectHandle[EnumeratedRecord(record).firstParameter]);
            if (regionShift.x == 0 && regionShift.y == 0) {
                ::SelectClipRgn(dc, region);
                return;
            }
            const UniqueRegion moved(::CreateRectRgn(0, 0, 0, 0));
            ::CombineRgn(moved.Get(), region, nullptr, RGN_COPY);
            ::OffsetRgn(moved.Get(), regionShift.x, regionShift.y);
            ::SelectClipRgn(dc, moved.Get());
        } else {
            ::PlayMetaFileRecord(dc, table, const_cast<METARECORD*>(record), objects);
        }
    }

private:
    static bool SelectsRegion(HANDLETABLE* table, const METARECORD* record, int objects) {
        const EnumeratedRecord head(record);
        return head.function == META_SELECTOBJECT && head.firstParameter < objects &&
               ::GetObjectType(table->objectHandle[head.firstParameter]) == OBJ_REGION;
    }

    bool PaysOff() const {
        const std::size_t costly = m_made + m_drawnByGdi;
        return costly + m_drawnIntoRows < kTrialMisses ||
               kLeastHitsPerMiss * costly + m_drawnIntoRows / kMostDrawnPerHit <= m_found + m_filled;
    }

    // Where in the runs the record of this index stands.
    void Follow(WORD function) {
        while (m_next < m_runs.size() && m_runs[m_next].end <= m_index) {
            ++m_next;
        }
        const bool inRun = m_next < m_runs.size() && m_runs[m_next].first <= m_index;
        if (inRun && !m_inRun) {
            BeginRun();
        } else if (!inRun && m_inRun) {
            Store();
            m_inRun = false;
        }
        // The walk and the player must see the same records; if not, GDI draws the rest.
        if (m_inRun && RoleOf(function) == Role::Other) {
            EndRun(m_index);
            m_runs.clear();
        }
    }

    void BeginRun() {
        m_inRun = ::GetROP2(m_dc) == R2_COPYPEN && ::GetLayout(m_dc) == 0 && Prepared();
        m_toolsKnown = false;
        m_made = 0;
        m_found = 0;
        m_drawnByGdi = 0;
        m_drawnIntoRows = 0;
        m_filled = 0;
        if (!m_inRun) {
            EndRun(m_index);
        }
    }

    // GDI draws the records of the run from `end` on.
    void EndRun(std::size_t end) {
        Store();
        m_inRun = false;
        if (m_next < m_runs.size()) {
            m_runs[m_next].end = std::max(end, m_runs[m_next].first);
        }
    }

    bool Prepared() {
        if (!m_surfaces && !(m_surfaces = Spare().Take({m_width, m_height}))) {
            m_runs.clear();
            return false;
        }
        const Mapping mapping = Mapping::Of(m_dc);
        if (!(mapping == m_mapping)) {
            m_mapping = mapping;
            m_mapping.ApplyTo(m_surfaces->scratch.DC());
            m_mapping.ApplyTo(m_surfaces->rows.DC());
            m_stamps.clear();
            Places().Start(m_dc);
        }
        return true;
    }

    // Reads the selected tools, and whether stamps can stand for what GDI draws with them.
    void ReadTools() {
        m_toolsKnown = true;
        m_pen = static_cast<HPEN>(::GetCurrentObject(m_dc, OBJ_PEN));
        m_brush = static_cast<HBRUSH>(::GetCurrentObject(m_dc, OBJ_BRUSH));
        LOGPEN pen{};
        LOGBRUSH brush{};
        m_toolsStampable = ::GetObjectW(m_pen, sizeof pen, &pen) == sizeof pen &&
                           ::GetObjectW(m_brush, sizeof brush, &brush) == sizeof brush &&
                           (pen.lopnStyle == PS_SOLID || pen.lopnStyle == PS_NULL) &&
                           (brush.lbStyle == BS_SOLID || brush.lbStyle == BS_NULL);
        m_toolKey = {static_cast<LONG>(pen.lopnStyle), pen.lopnWidth.x, static_cast<LONG>(pen.lopnColor),
                     static_cast<LONG>(brush.lbStyle), static_cast<LONG>(brush.lbColor)};
        m_penWidth = std::max<LONG>(pen.lopnWidth.x, 0);
        POINT widths[] = {{0, 0}, {m_penWidth, m_penWidth}};
        ::LPtoDP(m_dc, widths, 2);
        m_penMargin = std::max(std::abs(widths[1].x - widths[0].x), std::abs(widths[1].y - widths[0].y));
        m_fillsBoxes = m_toolsStampable && pen.lopnStyle == PS_SOLID && brush.lbStyle == BS_SOLID &&
                       pen.lopnColor == brush.lbColor && (pen.lopnColor >> 24) == 0 && m_penMargin <= 1;
        m_boxPixel = PixelOf(pen.lopnColor);
    }

    // A figure that no stamp stands for, drawn by GDI into the copy of the rows that it may touch: as GDI
    // would draw it into the target, which clips it when the rows go back, and without copying the rows
    // back and forth around it.
    void DrawIntoRows(HANDLETABLE* table, const METARECORD* record, int objects) {
        const int margin = 2 * (kFirstMargin + m_penMargin);
        Load(std::max<int>(m_box.top - margin, 0), std::min<int>(m_box.bottom + margin + 1, m_height));
        const ScopedSelection pen(m_surfaces->rows.DC(), m_pen);
        const ScopedSelection brush(m_surfaces->rows.DC(), m_brush);
        ::PlayMetaFileRecord(m_surfaces->rows.DC(), table, const_cast<METARECORD*>(record), objects);
        ::GdiFlush();
        m_stored = false;
    }

    // The box and its edges in one colour.
    void FillBox(const RECT& box, DWORD pixel) {
        const int top = std::max<int>(box.top, 0);
        const int bottom = std::min<int>(box.bottom + 1, m_height);
        const int left = std::max<int>(box.left, 0);
        const int right = std::min<int>(box.right + 1, m_width);
        if (top >= bottom || left >= right) {
            return;
        }
        Load(top, bottom);
        for (int y = top; y < bottom; ++y) {
            std::fill(m_surfaces->rows.Row(y) + left, m_surfaces->rows.Row(y) + right, pixel);
        }
        m_stored = false;
    }

    // Leaves m_hasBox set when GDI can draw the figure into the rows at little cost: it needs few rows
    // copied. m_box is its device box.
    bool Stamped(HANDLETABLE* table, const METARECORD* record, int objects) {
        m_hasBox = false;
        CopyRecord(record, m_words);
        const MetaRecords copy(m_words);
        if (copy.begin() == copy.end()) {
            return false;
        }
        const MetaRecord figure = *copy.begin();
        DWORD other = 0;
        if (!ReadFigure(figure.function, figure.parameters, m_logical, other)) {
            return false;
        }
        if (!m_toolsKnown) {
            ReadTools();
        }
        if (!m_toolsStampable) {
            return false;
        }
        m_device = m_logical;
        if (!Places().ToDevice(m_dc, m_device)) {
            return false;
        }
        const POINT anchor = m_device[0];
        RECT box{anchor.x, anchor.y, anchor.x, anchor.y};
        m_key.assign({static_cast<LONG>(figure.function), static_cast<LONG>(m_device.size()),
                      static_cast<LONG>(other)});
        m_key.insert(m_key.end(), m_toolKey.begin(), m_toolKey.end());
        for (std::size_t point = 0; point < m_device.size(); ++point) {
            const POINT device = m_device[point];
            box = {std::min(box.left, device.x), std::min(box.top, device.y), std::max(box.right, device.x),
                   std::max(box.bottom, device.y)};
            m_key.insert(m_key.end(),
                         {device.x - anchor.x, device.y - anchor.y, m_logical[point].x - m_logical[0].x,
                          m_logical[point].y - m_logical[0].y});
        }
        m_box = box;
        m_hasBox = box.bottom - box.top <= kMaxStampSide;
        if (m_fillsBoxes && figure.function == META_POLYGON && IsBox(m_device, box)) {
            FillBox(box, m_boxPixel);
            ++m_filled;
            return true;
        }
        if (box.right - box.left > kMaxStampSide || box.bottom - box.top > kMaxStampSide) {
            return false;
        }
        auto found = m_stamps.find(m_key);
        if (found == m_stamps.end()) {
            if (m_stamps.size() >= kMaxStamps || (m_made >= kTrialStamps && 4 * m_made > m_found)) {
                return false;
            }
            Stamp stamp;
            if (!Make(table, record, objects, box, anchor, stamp)) {
                return false;  // a figure at the edge cannot show its whole stamp
            }
            ++m_made;
            found = m_stamps.emplace(m_key, std::move(stamp)).first;
        } else {
            ++m_found;
        }
        if (!found->second.usable) {
            return false;
        }
        Put(found->second, anchor);
        return true;
    }

    // Draws the figure on black and on white at its own place.
    bool Make(HANDLETABLE* table, const METARECORD* record, int objects, const RECT& box, POINT anchor,
              Stamp& stamp) {
        for (int margin = kFirstMargin + m_penMargin; margin <= kMaxMargin; margin *= 2) {
            const RECT area{box.left - margin, box.top - margin, box.right + margin + 1,
                            box.bottom + margin + 1};
            if (area.left < 0 || area.top < 0 || area.right > m_width || area.bottom > m_height) {
                return false;
            }
            const int width = area.right - area.left;
            m_onBlack.clear();
            m_onWhite.clear();
            for (auto [ground, pixels] : {std::pair{kBlack, &m_onBlack}, std::pair{kWhite, &m_onWhite}}) {
                ::GdiFlush();
                for (int y = area.top; y < area.bottom; ++y) {
                    std::fill_n(m_surfaces->scratch.Row(y) + area.left, width, ground);
                }
                const ScopedSelection pen(m_surfaces->scratch.DC(), m_pen);
                const ScopedSelection brush(m_surfaces->scratch.DC(), m_brush);
                ::PlayMetaFileRecord(m_surfaces->scratch.DC(), table, const_cast<METARECORD*>(record),
                                     objects);
                ::GdiFlush();
                for (int y = area.top; y < area.bottom; ++y) {
                    pixels->insert(pixels->end(), m_surfaces->scratch.Row(y) + area.left,
                                   m_surfaces->scratch.Row(y) + area.right);
                }
            }
            if (ReadStamp(area, anchor, stamp)) {
                return true;
            }
        }
        stamp = {};  // reaches too far to be a symbol
        return true;
    }

    // False when the figure reaches the border of the area.
    bool ReadStamp(const RECT& area, POINT anchor, Stamp& stamp) {
        stamp = {};
        const int width = area.right - area.left;
        const int height = area.bottom - area.top;
        const auto covered = [&](int x, int y) {
            const std::size_t at = static_cast<std::size_t>(y) * width + x;
            return m_onBlack[at] != kBlack || m_onWhite[at] != kWhite;
        };
        for (int x = 0; x < width; ++x) {
            if (covered(x, 0) || covered(x, height - 1)) {
                return false;
            }
        }
        for (int y = 0; y < height; ++y) {
            if (covered(0, y) || covered(width - 1, y)) {
                return false;
            }
        }
        for (int y = 1; y + 1 < height; ++y) {
            for (int x = 1; x + 1 < width;) {
                if (!covered(x, y)) {
                    ++x;
                    continue;
                }
                Stamp::Span span{area.left + x - anchor.x, area.top + y - anchor.y, 0, stamp.colors.size()};
                for (; x + 1 < width && covered(x, y); ++x) {
                    const std::size_t at = static_cast<std::size_t>(y) * width + x;
                    if (m_onBlack[at] != m_onWhite[at]) {
                        stamp = {};  // what it draws depends on what was there
                        return true;
                    }
                    stamp.colors.push_back(m_onBlack[at]);
                    ++span.length;
                }
                stamp.spans.push_back(span);
            }
        }
        stamp.usable = true;
        return true;
    }

    void Put(const Stamp& stamp, POINT at) {
        if (stamp.spans.empty()) {
            return;
        }
        const struct {
            int x;
            int y;
        } anchor{static_cast<int>(at.x), static_cast<int>(at.y)};
        const int top = std::max(anchor.y + stamp.spans.front().dy, 0);
        const int bottom = std::min(anchor.y + stamp.spans.back().dy + 1, m_height);
        if (top >= bottom) {
            return;
        }
        Load(top, bottom);
        for (const Stamp::Span& span : stamp.spans) {
            const int y = anchor.y + span.dy;
            const int left = anchor.x + span.dx;
            const int start = std::max(left, 0);
            const int end = std::min(left + span.length, m_width);
            if (y < 0 || y >= m_height || start >= end) {
                continue;
            }
            std::copy_n(stamp.colors.data() + span.first + (start - left), end - start,
                        m_surfaces->rows.Row(y) + start);
        }
        m_stored = false;
    }

    // Copies rows of the target that are not copied yet.
    void Load(int top, int bottom) {
        if (m_top >= m_bottom) {
            m_top = m_bottom = top;
        }
        const auto copy = [this](int from, int to) {
            if (from < to) {
                InDevicePixels(m_dc, m_surfaces->rows.DC(), [&] {
                    ::BitBlt(m_surfaces->rows.DC(), 0, from, m_width, to - from, m_dc, 0, from, SRCCOPY);
                });
            }
        };
        if (top < m_top || bottom > m_bottom) {
            copy(top, m_top);
            copy(m_bottom, bottom);
            ::GdiFlush();
            m_top = std::min(top, m_top);
            m_bottom = std::max(bottom, m_bottom);
        }
    }

    // Puts the stamped rows back, clipped as the target clips.
    void Store() {
        if (!m_stored && m_top < m_bottom) {
            ::GdiFlush();
            InDevicePixels(m_dc, m_surfaces->rows.DC(), [&] {
                ::BitBlt(m_dc, 0, m_top, m_width, m_bottom - m_top, m_surfaces->rows.DC(), 0, m_top, SRCCOPY);
            });
        }
        m_stored = true;
        m_top = m_bottom = 0;
    }

    HDC m_dc;
    std::vector<Run> m_runs;
    int m_width;
    int m_height;
    POINT m_regionShift;
    std::size_t m_index = 0;
    std::size_t m_next = 0;
    bool m_inRun = false;

    std::unique_ptr<Surfaces> m_surfaces;  // the rows hold a copy of the target's from m_top to m_bottom
    int m_top = 0;
    int m_bottom = 0;
    bool m_stored = true;

    Mapping m_mapping;
    bool m_toolsKnown = false;
    bool m_toolsStampable = false;
    HPEN m_pen = nullptr;
    HBRUSH m_brush = nullptr;
    LONG m_penWidth = 0;
    int m_penMargin = 0;  // how far the pen reaches on the device
    bool m_fillsBoxes = false;
    DWORD m_boxPixel = 0;
    bool m_hasBox = false;
    RECT m_box{};
    std::vector<LONG> m_toolKey;
    std::map<std::vector<LONG>, Stamp> m_stamps;
    std::size_t m_made = 0;
    std::size_t m_found = 0;
    std::size_t m_drawnByGdi = 0;     // into the target
    std::size_t m_drawnIntoRows = 0;  // by GDI
    std::size_t m_filled = 0;         // boxes

    std::vector<WORD> m_words;
    std::vector<POINT> m_logical;
    std::vector<POINT> m_device;
    std::vector<LONG> m_key;
    std::vector<DWORD> m_onBlack;
    std::vector<DWORD> m_onWhite;
};

int CALLBACK PlayPlainRecord(HDC dc, HANDLETABLE* table, METARECORD* record, int objects, LPARAM shift) {
    Player::PlayRecord(dc, table, record, objects, *reinterpret_cast<const POINT*>(shift));
    return TRUE;
}

int CALLBACK PlayStampingRecord(HDC, HANDLETABLE* table, METARECORD* record, int objects, LPARAM player) {
    reinterpret_cast<Player*>(player)->OnRecord(table, record, objects);
    return TRUE;
}

// The size of the 32-bit bitmap that a memory context holds, if it holds one.
std::optional<SIZE> StampableBitmap(HDC dc) {
    BITMAP bitmap{};
    if (::GetObjectType(dc) != OBJ_MEMDC ||
        ::GetObjectW(::GetCurrentObject(dc, OBJ_BITMAP), sizeof bitmap, &bitmap) != sizeof bitmap ||
        bitmap.bmBitsPixel != 32 || bitmap.bmPlanes != 1 || bitmap.bmWidth <= 0 || bitmap.bmHeight <= 0 ||
        1LL * bitmap.bmWidth * bitmap.bmHeight > kMaxStampedPixels) {
        return std::nullopt;
    }
    DIBSECTION section{};
    if (::GetObjectW(::GetCurrentObject(dc, OBJ_BITMAP), sizeof section, &section) == sizeof section &&
        section.dsBmih.biCompression != BI_RGB) {
        return std::nullopt;  // its own order of colours
    }
    return SIZE{bitmap.bmWidth, bitmap.bmHeight};
}

}  // namespace

void PlayMetafile(HDC dc, HMETAFILE metafile, POINT regionShift) {
    if (!metafile) {
        return;
    }
    if (const std::optional<SIZE> size = StampableBitmap(dc)) {
        // Read only here, into memory that the next play uses again rather than faulting fresh pages in;
        // that of a huge metafile is not kept.
        static std::vector<WORD> s_words;
        ReadMetafileWords(metafile, s_words);
        std::vector<Run> runs = FindRuns(s_words);
        if (s_words.capacity() > kMaxKeptWords) {
            s_words = {};
        }
        if (!runs.empty()) {
            Player player(dc, std::move(runs), *size, regionShift);
            ::EnumMetaFile(dc, metafile, PlayStampingRecord, reinterpret_cast<LPARAM>(&player));
            return;
        }
    }
    ::EnumMetaFile(dc, metafile, PlayPlainRecord, reinterpret_cast<LPARAM>(&regionShift));
}

}  // namespace qg
