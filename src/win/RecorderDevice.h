// The inside of a Recorder: the device context, and the difference between its state and the one asked for.
#pragma once

#include <map>
#include <optional>
#include <vector>

#include "win/FigureRun.h"
#include "win/Figures.h"
#include "win/Recorder.h"

namespace qg {

// An empty member has not been asked for, or is not known.
struct DrawingState {
    std::optional<Pen> pen;
    std::optional<Brush> brush;
    std::optional<Font> font;
    std::optional<COLORREF> textColor;
    std::optional<COLORREF> backColor;
    std::optional<int> backMode;
    std::optional<UINT> textAlign;
    std::optional<int> fillMode;
    std::optional<int> mixMode;
};

// Keeps the GDI objects of one kind alive for as long as they may be selected.
template <typename Tool>
class ToolCache {
public:
    // `mayEvict` is false while a saved state may still refer to an older object.
    void Select(HDC dc, const Tool& tool, bool mayEvict) {
        Objects evicted;  // deleted only once their successor is selected
        auto entry = m_objects.find(tool);
        if (entry == m_objects.end()) {
            auto object = MakeGdiObject(tool);
            if (!object) {
                return;
            }
            if (mayEvict && m_objects.size() >= kCapacity) {
                evicted.swap(m_objects);
            }
            entry = m_objects.emplace(tool, std::move(object)).first;
        }
        ::SelectObject(dc, entry->second.Get());
    }
    void Clear() { m_objects.clear(); }

private:
    // Whoever plays the metafile has to hold this many objects at once.
    static constexpr std::size_t kCapacity = 200;

    using Objects = std::map<Tool, decltype(MakeGdiObject(Tool{}))>;
    Objects m_objects;
};

class Recorder::Device : Pinned {
public:
    explicit Device(double aspect);
    explicit Device(HDC target);
    ~Device();

    UniqueMetafile Finish();
    void MakePortable() { m_aspect = 1; }

    const DrawingState& Wanted() const { return m_wanted; }
    // Asks for a state; lines that are held back are drawn in the old one first.
    template <typename T>
    void Want(std::optional<T> DrawingState::*member, const T& value) {
        if (m_wanted.*member != value) {
            FlushLines();
            m_wanted.*member = value;
        }
    }

    // Each of these draws what is held back, brings the context into the state that the next call depends
    // on, and returns it.
    HDC ForAnything();
    HDC ForState();
    HDC ForLines();
    HDC ForAreas();
    // Somebody else has had the context.
    void ForgetState();

    bool DrawsSolidLines() const;
    bool DrawsNoLines() const;
    void MoveTo(POINT point);
    void LineTo(POINT point);
    void Polyline(Vertices& vertices);
    // Fills and outlines a polygon of at most kMaxRecordVertices.
    void Polygon(const Vertices& vertices);
    void Text(POINT at, std::string_view text);

    void Save();
    void Restore();

    // Reused from figure to figure.
    Vertices& Load(std::span<const Point> points);
    // A second such buffer, holding a copy of the figure.
    Vertices& Copy(const Vertices& figure);

private:
    struct Saved {
        DrawingState wanted;
        DrawingState applied;
    };

    template <typename T, typename Setter>
    void Apply(std::optional<T> DrawingState::*member, Setter set);
    template <typename Tool>
    void Select(std::optional<Tool>& applied, const std::optional<Tool>& wanted, ToolCache<Tool>& cache);
    void ApplyLineState();
    void ApplyFont();
    void ApplyBackground();
    void FlushLines();
    void EmitPolyline(Vertices& vertices);

    // A recording holds back the polygons and polylines that need no more than another pen or brush.
    void Figure(WORD function, std::span<const POINT> vertices);
    bool JoinsRun(bool area) const;
    void EndRun();
    void DrawRun(const FigureRun& run);

    void BeginSquareUnits();
    void EndSquareUnits();
    POINT InSquareUnits(POINT point) const;
    Font InSquareUnits(const Font& font) const;

    HDC m_dc;
    bool m_recording;
    int m_savedLevel = 0;  // of a borrowed context

    ToolCache<Pen> m_pens;
    ToolCache<Brush> m_brushes;
    ToolCache<Font> m_fonts;
    DrawingState m_wanted;
    DrawingState m_applied;
    std::vector<Saved> m_saved;

    std::optional<POINT> m_position = POINT{};  // empty once a text has moved it
    Vertices m_path;                            // connected lines, held back
    Vertices m_figure;
    Vertices m_copy;
    FigureRun m_run;
    std::optional<Pen> m_runPen;  // selected in the run; the run starts with what the context has
    std::optional<Brush> m_runBrush;
    std::vector<FigureRun> m_splicedRuns;
    Vertices m_runVertices;  // of a figure of a run that GDI draws

    double m_aspect = 1;  // serves only to adapt text to this system
    POINT m_windowOrigin{};
    std::optional<DrawingState> m_beforeSquareUnits;
};

}  // namespace qg
