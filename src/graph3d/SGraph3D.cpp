// The 3-D graph's defaults, reinitialisation, image, quick styles and text export.
#include "graph3d/SGraph3D.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "chart/Diagnostics.h"
#include "chart/marks/DataMarks.h"
#include "graph3d/Data3D.h"
#include "graph3d/Image3D.h"
#include "graph3d/Menu3D.h"
#include "graph3d/PolygonBuilders.h"
#include "graph3d/Ranges3D.h"
#include "graph3d/ScatterPainter.h"

namespace qg {
namespace {

// Keeps the 3-D graph's model and image in step with its settings. Reinitialize turns the data
// into axis scales and then polygons, both held in m_graph, and ReinitializeCustoms then selects
// the options, sets the scroll bars and tells the host. DrawImage paints from that stored model,
// so the model has to be built first. A failure in either stage clears status.dataValid, and
// RecolorPolygons does nothing while it is clear.
constexpr float kLegendScale = 0.8F;
constexpr int kSampleSize = 10;

// What a quick style means for the cube. Some dark styles have a graph colour of their own behind it.
struct CubeStyle {
    COLORREF floor;
    COLORREF walls;
    // SetQuickStyle tests this field alone: while it is QGCOLOR_AUTO, graphFore is ignored too and
    // neither graph colour is written.
    COLORREF graphBack = QGCOLOR_AUTO;
    COLORREF graphFore = QGCOLOR_AUTO;
};

// Besides its own two rows, this takes the place of whichever row a style would have while
// bitmapGradientMode is set.
constexpr CubeStyle kOpenCube{kMarkerColor, kMarkerColor};

// From QGQS_LIGHTINSET on.
constexpr std::array<CubeStyle, cmd::kQuickStyleCount> kCubeStyles{{
    {0xFFFFFF, 0xEBEBEB},
    {0xFFFFFF, 0xFFFFFF},
    {0xC0C0C0, 0xA0A0A0},
    {0xC0C0C0, 0xC0C0C0},
    {0xD2D2D2, 0xA0A0A0},
    {0x828200, 0x969600},
    {kMarkerColor, 0x005555},
    kOpenCube,
    {0x000000, 0x000000, 0x5A5A5A, 0x808080},
    {0x52102F, 0x702E4D, 0x787878, 0x000000},
    {0x464646, 0x5F5F5F, 0x282828, 0x808080},
    kOpenCube,
}};

// Two crossing waves.
void FillSampleData(ChartData& data) {
    data.subsets = kSampleSize;
    data.points = kSampleSize;
    // Add appends, so the arrays must be emptied first or a second call would leave the sample
    // behind the old values.
    data.x.RemoveAll();
    data.y.RemoveAll();
    data.z.RemoveAll();
    for (int subset = 0; subset < kSampleSize; ++subset) {
        for (int point = 0; point < kSampleSize; ++point) {
            // Cells go in subset by subset. Cell 23 is subset 2, point 3, with x = 100 * 3 + 500 =
            // 800 and z = 5 * 2 + 500 = 510.
            data.x.Add(static_cast<float>(100 * point + 500));
            // Single-precision angles, double-precision waves.
            const double across = 500.0 * std::cos(double{0.94F * static_cast<float>(point)});
            const double along = 500.0 * std::sin(double{0.8F * static_cast<float>(subset)});
            data.y.Add(static_cast<float>(across + along));
            data.z.Add(static_cast<float>(5 * subset + 500));
        }
    }
}

}  // namespace

SGraph3D::SGraph3D() : RBaseEnt(QGO_SGRAPH3D) {
    State().fonts.legendScale = kLegendScale;
}

// The base class goes first, so that the sample data and the titles have the last word.
void SGraph3D::InitDefaults() {
    RBaseEnt::InitDefaults();
    FillSampleData(State().data);
    m_graph.axes.x.settings.title = "X Axis";
    m_graph.axes.y.settings.title = "Y Axis";
    m_graph.axes.z.settings.title = "Z Axis";
}

bool SGraph3D::Reinitialize() {
    if (m_graph.polyMode == QGPLY_NONE)
        m_graph.polyMode = QGPLY_SURFACE;
    if (m_graph.polyMode > QGPLY_SURFACE)
        m_graph.contours.plane = QGCT_OFF;
    // A scatter has no polygons whose edges could be shown while it turns, so the wireframe detail
    // gives way to the plotting style.
    if (m_graph.IsScatter() && m_graph.view.rotationDetail == QGRD_WIREFRAME)
        m_graph.view.rotationDetail = QGRD_PLOTTINGSTYLE;

    const bool built = Guarded(false, [this] {
        BuildPopupMenu(MenuRows3D(State(), m_graph));
        return RBaseEnt::Reinitialize() && BuildModel();
    });
    // Set before ReinitializeCustoms, which may clear it again; set afterwards, it would hide a
    // failure there.
    State().status.dataValid = built;
    return built && ReinitializeCustoms();
}

// The qualifier is needed: inside the class the plain name finds this member, not the free
// function of the same name.
int SGraph3D::HeldCells() const {
    return qg::HeldCells(State().data, m_graph);
}

// A cell may become five polygons, so fewer may be missing than on the other kinds.
int SGraph3D::MostMissingCells() const {
    constexpr int kMostMissingCells3D = 1 << 16;
    return kMostMissingCells3D;
}

// The scales, and the polygons that the mode makes of the data.
bool SGraph3D::BuildModel() {
    ChartState& chart = State();
    // Counts that fail HasCredibleCounts are never multiplied. An empty result skips the scales
    // and ends in QGERR_INVALIDDATA below.
    const std::optional<int> cells =
        HasCredibleCounts() ? CheckedProduct(chart.data.subsets, chart.data.points) : std::nullopt;
    if (cells)
        chart.data.x.SetSize(*cells);  // hosts see this one array resized, and no other
    const std::optional<WorldScales> scales = cells ? CalcAxisScales(chart, m_graph) : std::nullopt;
    // Leaving here keeps the former scales and polygons in m_graph. The false result makes
    // Reinitialize clear dataValid, which marks them as out of date.
    if (!scales) {
        Diagnose(QGERR_INVALIDDATA);
        return false;
    }
    // BuildPolygons gets no scales of its own, only m_graph, so they must be stored before the
    // call.
    m_graph.scales = *scales;
    BuildPolygons(chart, m_graph);
    return true;
}

// Uses the scales already found. With a reinitialisation pending there is nothing to do, as
// BuildModel will make the polygons anew.
void SGraph3D::RecolorPolygons() {
    if (State().status.dataValid && !State().status.forceReinit)
        BuildPolygons(State(), m_graph);
}

bool SGraph3D::ReinitializeCustoms() {
    if (!Guarded(false, [this] { return RBaseEnt::ReinitializeCustoms(); })) {
        State().status.dataValid = false;
        return false;
    }
    m_graph.options.Select(State().tiers);
    SetUpScrollBars();
    // Comes last, so that a host that answers the message finds the options selected and the
    // scroll bars set.
    Notify(QGWN_REINITIALIZED);
    return true;
}

void SGraph3D::SeedUserSettings() {
    RBaseEnt::SeedUserSettings();
    m_graph.options.SeedUser();
}

void SeedDrawnUserSettings(ChartState& chart, Graph3DState& graph) {
    const Look& shown = chart.look.working;
    Look& user = chart.look.user;
    // The loop deduces one type from the whole list, so a setting of another type needs a loop of
    // its own, as the fonts have below.
    for (const auto setting :
         {&Look::viewingStyle, &Look::fontSize, &Look::dataPrecision, &Look::showAnnotations}) {
        user.*setting = shown.*setting;
    }
    for (const auto font : {&Look::mainTitleFont, &Look::subTitleFont, &Look::labelFont}) {
        user.*font = shown.*font;
    }
    for (const auto set : {&Look::colors, &Look::monoColors}) {
        for (const auto color : {&ColorSet::deskFill, &ColorSet::deskText, &ColorSet::shadow,
                                 &ColorSet::graphFore, &ColorSet::graphBack}) {
            user.*set.*color = shown.*set.*color;
        }
    }
    // The plotting methods and the grid lines, and the data labels, which the scatter draws.
    graph.options.SeedUser();
}

void SGraph3D::KeepHostSettings() {
    m_graph.options.host = m_graph.options.working;
}

CommandResult SGraph3D::OnMenuCommand(int command) {
    return ApplyCommand3D(m_graph, command);
}

// Both conditions must hold: modeless dialogs may open while the graph turns, and modal ones once
// the timer has stopped.
bool SGraph3D::CustomizeBlocked() const {
    return State().dialogs.useModal && m_graph.motion.animating;
}

void SGraph3D::SetQuickStyle(int style) {
    RBaseEnt::SetQuickStyle(style);
    // Keeps the index into kCubeStyles in range. The base class has already had the style, so
    // other values lose only the cube's part.
    if (style < QGQS_LIGHTINSET || style > QGQS_DARKNOBORDER)
        return;
    const CubeStyle& chosen =
        State().style.bitmapGradientMode ? kOpenCube : kCubeStyles[style - QGQS_LIGHTINSET];
    m_graph.cube.floorColor = chosen.floor;
    m_graph.cube.wallColor = chosen.walls;
    // Follows the base class's SetQuickStyle so that the row's colours win. They go into the
    // host's look, not the working one.
    if (chosen.graphBack != QGCOLOR_AUTO) {
        ColorSet& colors = State().look.host.colors;
        colors.graphBack = chosen.graphBack;
        colors.graphFore = chosen.graphFore;
    }
}

// Hosts read these back as they were drawn.
void SGraph3D::ClampScatterSettings() {
    ScatterSettings& scatter = m_graph.scatter;
    scatter.pointSize = std::clamp(scatter.pointSize, QGSZ_SMALL, QGSZ_LARGE);
    // In a scatter this setting is the symbol spacing that ScatterPainter hands to its
    // SymbolSpacer. Graphs with polygons keep theirs unclamped.
    if (!m_graph.HasPolygons())
        scatter.dataShadowDepth = std::clamp(scatter.dataShadowDepth, 0, kMaxSymbolDensity);
}

void SGraph3D::DrawImage(Canvas& canvas, BuildLevel /*level*/) {
    ClampScatterSettings();
    BuildImage3D(State(), m_graph, canvas, CustomLabels(Handle(), State().exchange.customAxisLabel));
}

// Draws over the present image with the scales already in force; nothing is measured again. The
// end is exclusive: first point 10 and count 5 give points 10 to 14, and the saturating sum keeps
// a huge count from wrapping round.
int SGraph3D::PartialResetImage(int firstPoint, int count) {
    ClampScatterSettings();
    DrawOverImage([&](Canvas& canvas) {
        DrawScatter(Scene3D(State(), m_graph, canvas), {firstPoint, SatAdd(firstPoint, count)});
    });
    return 1;
}

// The newest record wins. An annotation gives way to a legend entry over it.
bool SGraph3D::GetHotSpot(Point image) {
    const HotSpots& spots = State().hotSpots;
    std::optional<HotSpotRecord> hit = spots.labels.LastAt(image);
    const bool isLabel = hit.has_value();
    if (!isLabel)
        hit = spots.data.LastAt(image);
    if (!hit)
        return RBaseEnt::GetHotSpot(image);
    State().exchange.lastHotSpot = *hit;
    // The result is ignored because the hit is already recorded and true is returned either way.
    if (!isLabel && (hit->kind < QGHS_GRAPH || hit->kind > QGHS_DATAPOINT))
        RBaseEnt::GetHotSpot(image);
    return true;
}

TextExportTypes SGraph3D::ExportTypes() const {
    return {.captions = {m_graph.IsBars() ? "Y values" : "X, Z, and Y values"},
            .offered = m_graph.polyMode != QGPLY_USERPOLYGONS};
}

TextCells SGraph3D::ExportCells(const TextExportOptions& options) const {
    TextCells cells;
    // The function outlives this call, so it holds its own copy of the options; a captured
    // reference would dangle. It still points to this graph, which must exist for as long as the
    // cells are read.
    cells.values = [this, options](int subset, int point) -> std::vector<std::string> {
        const DataPoint3D value = Data3D::Oriented(State().data, m_graph).At(subset, point);
        const auto text = [&](double number) { return FormatExportValue(State(), options, number); };
        if (m_graph.IsBars())
            return {text(value.y)};
        // Must stay in the order that the caption in ExportTypes promises: X, Z, Y.
        return {text(value.x), text(value.z), text(value.y)};
    };
    return cells;
}

}  // namespace qg
