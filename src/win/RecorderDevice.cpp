// Lazy state changes, batched lines, and the square units in which turned text is drawn.
#include "win/RecorderDevice.h"

#include <cmath>
#include <new>

#include "win/MetaRecords.h"

namespace qg {
namespace {

// The denominator of the ratios by which a window extent is scaled.
constexpr int kRatioUnit = 10000;
constexpr double kMaxAspect = 100;
// A shorter run is drawn through GDI, where it costs less than a run's marker and its own tools would.
constexpr std::size_t kLeastSplicedFigures = 64;
// A run's tools are held by the player together with all others.
constexpr std::size_t kMaxRunTools = 200;

double UsableAspect(double aspect) {
    return aspect > 0 ? std::clamp(aspect, 1 / kMaxAspect, kMaxAspect) : 1;
}

// How much wider than high a logical unit is on the device.
double AspectOf(HDC dc) {
    SIZE window{1, 1};
    SIZE viewport{1, 1};
    ::GetWindowExtEx(dc, &window);
    ::GetViewportExtEx(dc, &viewport);
    return std::abs(1.0 * viewport.cx * window.cy / (1.0 * viewport.cy * window.cx));
}

}  // namespace

Recorder::Device::Device(double aspect)
    : m_dc(::CreateMetaFileA(nullptr)), m_recording(true), m_aspect(UsableAspect(aspect)) {
    if (!m_dc) {
        throw std::bad_alloc();
    }
}

Recorder::Device::Device(HDC target)
    : m_dc(target),
      m_recording(false),
      m_savedLevel(::SaveDC(target)),
      m_aspect(UsableAspect(AspectOf(target))) {
    ::GetWindowOrgEx(target, &m_windowOrigin);
}

Recorder::Device::~Device() {
    if (!m_recording) {
        ForAnything();
        ::RestoreDC(m_dc, m_savedLevel);
    } else if (m_dc) {
        const UniqueMetafile abandoned(::CloseMetaFile(m_dc));
    }
}

UniqueMetafile Recorder::Device::Finish() {
    ForAnything();
    if (!m_recording || !m_dc) {
        return {};
    }
    for (const int stock : {BLACK_PEN, WHITE_BRUSH, SYSTEM_FONT}) {
        ::SelectObject(m_dc, ::GetStockObject(stock));
    }
    // Deleted while the recording is open, so that it deletes them too.
    m_pens.Clear();
    m_brushes.Clear();
    m_fonts.Clear();
    UniqueMetafile recorded(::CloseMetaFile(std::exchange(m_dc, nullptr)));
    return m_splicedRuns.empty() || !recorded
               ? std::move(recorded)
               : SpliceRuns(std::move(recorded), std::exchange(m_splicedRuns, {}));
}

template <typename T, typename Setter>
void Recorder::Device::Apply(std::optional<T> DrawingState::*member, Setter set) {
    if (const std::optional<T>& wanted = m_wanted.*member; wanted && wanted != m_applied.*member) {
        set(m_dc, *wanted);
        m_applied.*member = wanted;
    }
}

template <typename Tool>
void Recorder::Device::Select(std::optional<Tool>& applied, const std::optional<Tool>& wanted,
                              ToolCache<Tool>& cache) {
    if (wanted && wanted != applied) {
        cache.Select(m_dc, *wanted, m_saved.empty() && !m_beforeSquareUnits);
        applied = wanted;
    }
}

void Recorder::Device::ApplyFont() {
    if (const std::optional<Font>& font = m_wanted.font) {
        const std::optional adapted =
            m_beforeSquareUnits ? InSquareUnits(*font) : ForThisSystem(*font, m_aspect);
        Select(m_applied.font, adapted, m_fonts);
    }
}

void Recorder::Device::ApplyBackground() {
    Apply(&DrawingState::backColor, ::SetBkColor);
    Apply(&DrawingState::backMode, ::SetBkMode);
}

void Recorder::Device::ApplyLineState() {
    EndSquareUnits();
    Select(m_applied.pen, m_wanted.pen, m_pens);
    Apply(&DrawingState::mixMode, ::SetROP2);
    ApplyBackground();
}

HDC Recorder::Device::ForAnything() {
    FlushLines();
    EndRun();
    EndSquareUnits();
    return m_dc;
}

HDC Recorder::Device::ForLines() {
    FlushLines();
    EndRun();
    ApplyLineState();
    return m_dc;
}

HDC Recorder::Device::ForAreas() {
    ForLines();
    Select(m_applied.brush, m_wanted.brush, m_brushes);
    Apply(&DrawingState::fillMode, ::SetPolyFillMode);
    Apply(&DrawingState::textColor, ::SetTextColor);  // the ink of a pattern brush
    return m_dc;
}

HDC Recorder::Device::ForState() {
    ForAreas();
    ApplyFont();
    Apply(&DrawingState::textAlign, ::SetTextAlign);
    return m_dc;
}

void Recorder::Device::ForgetState() {
    m_applied = {};
}

void Recorder::Device::Save() {
    ::SaveDC(ForAnything());
    m_saved.push_back({m_wanted, m_applied});
}

void Recorder::Device::Restore() {
    ::RestoreDC(ForAnything(), -1);
    m_wanted = std::move(m_saved.back().wanted);
    m_applied = std::move(m_saved.back().applied);
    m_saved.pop_back();
}

Vertices& Recorder::Device::Load(std::span<const Point> points) {
    m_figure.resize(points.size());
    std::ranges::transform(points, m_figure.begin(), [](Point point) { return To16Bits(point); });
    return m_figure;
}

Vertices& Recorder::Device::Copy(const Vertices& figure) {
    m_copy.assign(figure.begin(), figure.end());
    return m_copy;
}

// Only then does it not matter how often a pixel is drawn, or where a line is broken.
bool Recorder::Device::DrawsSolidLines() const {
    const bool solid = m_wanted.pen ? m_wanted.pen->style == PS_SOLID : false;
    return solid && m_wanted.mixMode.value_or(R2_COPYPEN) == R2_COPYPEN;
}

bool Recorder::Device::DrawsNoLines() const {
    return m_wanted.pen && m_wanted.pen->style == PS_NULL;
}

void Recorder::Device::MoveTo(POINT point) {
    if (!m_path.empty() && (m_path.back().x != point.x || m_path.back().y != point.y)) {
        FlushLines();
    }
    m_position = point;
}

void Recorder::Device::LineTo(POINT point) {
    if (m_position && DrawsSolidLines()) {
        if (m_path.empty()) {
            m_path.push_back(*m_position);
        }
        // A line of no length where the path has one already, as a flat stretch of a plot draws, adds
        // nothing.
        const auto at = [&point](const POINT& vertex) { return vertex.x == point.x && vertex.y == point.y; };
        if (m_path.size() >= 2 && at(m_path.back()) && at(m_path[m_path.size() - 2])) {
            m_position = point;
            return;
        }
        m_path.push_back(point);
        if (m_path.size() == kMaxRecordVertices) {
            FlushLines();  // however long the line, no more than one record is held back
        }
    } else if (m_position) {
        const POINT ends[] = {*m_position, point};
        ::Polyline(ForLines(), ends, 2);
    } else {
        ::LineTo(ForLines(), point.x, point.y);
    }
    m_position = point;
}

void Recorder::Device::FlushLines() {
    if (!m_path.empty()) {
        EmitPolyline(m_path);
        m_path.clear();
    }
}

void Recorder::Device::Polyline(Vertices& vertices) {
    FlushLines();
    EmitPolyline(vertices);
}

void Recorder::Device::EmitPolyline(Vertices& vertices) {
    if (DrawsSolidLines()) {
        ThinColumns(vertices);
    }
    // Each piece starts where the one before it ends.
    for (std::size_t start = 0; start + 1 < vertices.size(); start += kMaxRecordVertices - 1) {
        Figure(META_POLYLINE,
               std::span(vertices).subspan(start, std::min(kMaxRecordVertices, vertices.size() - start)));
    }
}

void Recorder::Device::Polygon(const Vertices& vertices) {
    FlushLines();
    Figure(META_POLYGON, vertices);
}

// A run starts with the state that drawing the figure at once would bring about, and in a borrowed context
// the figure is drawn at once.
void Recorder::Device::Figure(WORD function, std::span<const POINT> vertices) {
    const bool area = function == META_POLYGON;
    if (!JoinsRun(area)) {
        EndRun();
        if (area) {
            ForAreas();
        } else {
            ApplyLineState();  // not ForLines, for lines are being flushed
        }
        m_runPen = m_applied.pen;
        m_runBrush = m_applied.brush;
    } else if (m_wanted.pen && m_wanted.pen != m_runPen) {
        m_run.Select(*(m_runPen = m_wanted.pen));
    }
    if (area && m_wanted.brush && m_wanted.brush != m_runBrush) {
        m_run.Select(*(m_runBrush = m_wanted.brush));
    }
    m_run.Add(function, vertices);
    if (!m_recording) {
        EndRun();
    }
}

// Only the tools may change, to tools that a run takes, and from tools that the context has, for the run's
// tail selects those again.
bool Recorder::Device::JoinsRun(bool area) const {
    const auto applied = [this](auto member) {
        return !(m_wanted.*member) || m_wanted.*member == m_applied.*member;
    };
    const auto joins = [](const auto& wanted, const auto& inRun) {
        return !wanted || wanted == inRun || (inRun && FigureRun::Takes(*wanted));
    };
    if (m_run.Empty() || m_run.Tools() >= kMaxRunTools || m_beforeSquareUnits ||
        !joins(m_wanted.pen, m_runPen) || !applied(&DrawingState::mixMode) ||
        !applied(&DrawingState::backColor) || !applied(&DrawingState::backMode)) {
        return false;
    }
    return !area || (joins(m_wanted.brush, m_runBrush) && applied(&DrawingState::fillMode) &&
                     applied(&DrawingState::textColor));
}

void Recorder::Device::EndRun() {
    if (m_run.Empty()) {
        return;
    }
    if (m_recording && m_run.Figures() >= kLeastSplicedFigures) {
        RecordRunMarker(m_dc, m_splicedRuns.size());
        m_splicedRuns.push_back(std::exchange(m_run, {}));
        // The run gives the context back with its old tools, yet a tool that GDI cannot make leaves the last
        // one selected, as if the run had been drawn through GDI.
        Select(m_applied.pen, m_runPen, m_pens);
        Select(m_applied.brush, m_runBrush, m_brushes);
    } else {
        DrawRun(m_run);
        m_run.Clear();
    }
}

// As the figures would have been drawn one by one.
void Recorder::Device::DrawRun(const FigureRun& run) {
    const bool mayEvict = m_saved.empty() && !m_beforeSquareUnits;
    const FigureRun::Selection* selection = run.Selections().data();
    for (const MetaRecord record : MetaRecords(run.Words())) {
        if (record.function == META_SELECTOBJECT) {
            if (selection->pen) {
                m_applied.pen = run.Pens()[selection->tool];
                m_pens.Select(m_dc, *m_applied.pen, mayEvict);
            } else {
                m_applied.brush = run.Brushes()[selection->tool];
                m_brushes.Select(m_dc, *m_applied.brush, mayEvict);
            }
            ++selection;
            continue;
        }
        ReadVertices(record.parameters, m_runVertices);  // a run's own records always hold their count
        (record.function == META_POLYGON ? ::Polygon : ::Polyline)(m_dc, m_runVertices.data(),
                                                                   Saturate(m_runVertices.size()));
    }
}

void Recorder::Device::Text(POINT at, std::string_view text) {
    FlushLines();
    EndRun();
    const bool turned = m_wanted.font && m_wanted.font->escapement != 0;
    if (turned && m_aspect != 1 && FontWidthScalesLikeY()) {
        BeginSquareUnits();
    } else {
        EndSquareUnits();
    }
    ApplyFont();
    Apply(&DrawingState::textColor, ::SetTextColor);
    Apply(&DrawingState::textAlign, ::SetTextAlign);
    ApplyBackground();

    if ((m_wanted.textAlign.value_or(0) & TA_UPDATECP) && m_position) {
        const POINT start = InSquareUnits(*std::exchange(m_position, std::nullopt));
        ::MoveToEx(m_dc, start.x, start.y, nullptr);
    }
    at = InSquareUnits(at);
    ::TextOutA(m_dc, at.x, at.y, text.data(), Saturate(std::min(text.size(), kLongestDrawnText)));
}

// Wine also advances turned text by the scale of the wrong axis, which runs its letters together. With
// equal scales there is no wrong axis. Shrinking an extent, rather than enlarging the other, keeps within 16
// bits.
void Recorder::Device::BeginSquareUnits() {
    if (m_beforeSquareUnits) {
        return;
    }
    m_beforeSquareUnits = m_applied;
    ::SaveDC(m_dc);
    ::ScaleWindowExtEx(m_dc, RoundToInt(kRatioUnit * std::min(m_aspect, 1.0)), kRatioUnit,
                       RoundToInt(kRatioUnit / std::max(m_aspect, 1.0)), kRatioUnit, nullptr);
}

void Recorder::Device::EndSquareUnits() {
    if (m_beforeSquareUnits) {
        ::RestoreDC(m_dc, -1);
        m_applied = *std::exchange(m_beforeSquareUnits, std::nullopt);
    }
}

POINT Recorder::Device::InSquareUnits(POINT point) const {
    if (!m_beforeSquareUnits) {
        return point;
    }
    const auto shrink = [](LONG value, double origin, double factor) {
        return RoundToInt(origin + (value - origin) * std::min(factor, 1.0));
    };
    return {shrink(point.x, m_windowOrigin.x, m_aspect), shrink(point.y, m_windowOrigin.y, 1 / m_aspect)};
}

Font Recorder::Device::InSquareUnits(const Font& font) const {
    // A size must not round to 0, which would ask for the default.
    const auto shrink = [](int size, double factor) {
        const int shrunk = RoundToInt(size * std::min(factor, 1.0));
        return shrunk != 0 ? shrunk : std::clamp(size, -1, 1);
    };
    return font.Sized(shrink(font.height, 1 / m_aspect), shrink(font.width, m_aspect));
}

}  // namespace qg
