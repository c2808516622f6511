// A chart's defaults, its reinitialisation and the frame round its image builds.
#include "chart/base/RBaseEnt.h"

#include <algorithm>

#include "chart/Diagnostics.h"
#include "chart/image/ClientArea.h"
#include "chart/menus/QuickStyles.h"

namespace qg {
namespace {

constexpr int kDefaultColorCount = 160;
// A COLORREF is laid out as 0x00BBGGRR, so 0x800000 is a dark blue and 0x0000FF is pure red.
constexpr COLORREF kColorCycle[] = {0x008000, 0x800000, 0x000080, 0x800080, 0x008080, 0x808000,
                                    0x808080, 0x00FF00, 0x0000FF, 0xFF00FF, 0x00FFFF, 0xFFFF00,
                                    0xFF0000, 0xC0C0C0, 0xFFFFFF, 0x505050};
constexpr COLORREF kMonoCycle[] = {0xFFFFFF, 0xC0C0C0, 0x808080, 0x555555};

// Decimals. A precision out of range falls back to this, not to the default of a new chart.
constexpr int kFallbackPrecision = 1;

// Unsigned like the converted text size, since std::clamp needs all three arguments to be of one
// type.
constexpr unsigned kMinAnnotationTextSize = 20;
constexpr unsigned kMaxAnnotationTextSize = 500;

// Repeats the cycle until there are 160 entries: the 16 colours come ten times, the 4 greys forty
// times. Entry 16 of the colour list is therefore the same green as entry 0. The cycle must not be
// empty.
NCDWordArray RepeatedColors(std::span<const COLORREF> cycle) {
    NCDWordArray colors;
    for (std::size_t i = 0; i < kDefaultColorCount; ++i) {
        colors.Add(cycle[i % cycle.size()]);
    }
    return colors;
}

void ValidateSettings(ChartState& state) {
    // Both tiers are repaired, not only the one in force, so that a later change of tier finds a
    // valid value. Whatever is neither QGDS_NONE nor QGDS_3D turns into QGDS_SHADOWS.
    for (Look* look : {&state.look.host, &state.look.user}) {
        if (look->dataShadows != QGDS_NONE && look->dataShadows != QGDS_3D) {
            look->dataShadows = QGDS_SHADOWS;
        }
    }
    if (state.dialogs.helpFile.empty()) {
        state.dialogs.helpFile = kDefaultHelpFile;
    }
    if (state.allow.userInterface < QGUI_NONE || state.allow.userInterface > QGUI_SHORTCUTS) {
        state.allow.userInterface = QGUI_ALL;
    }
}

// Only ever shortens: with 3 labels and a count of 5 the list keeps its 3.
void CutLabels(CLabelArray& labels, int count) {
    labels.SetSize(std::min(labels.GetSize(), count));
}

void FitLabelsToCounts(ChartData& data, int objectType) {
    CutLabels(data.subsetLabels, data.subsets);
    data.subsetLabels.SetLabelCount(data.subsets);
    data.subsetLabels.SetPrefix("Subset ");
    // Other kinds of chart keep point labels beyond the count; only their label count is set.
    if (objectType == QGO_GRAPH) {
        CutLabels(data.pointLabels, data.points);
    }
    data.pointLabels.SetLabelCount(data.points);
}

void RestoreUnsetCursors(MouseCursors& cursors, const MouseCursors& defaults) {
    // Goes through the fields by pointer to member, so a new cursor shape has to be added to this
    // list to get its default back.
    for (const auto shape : {&MouseCursors::normal, &MouseCursors::zoom, &MouseCursors::hotSpot,
                             &MouseCursors::noZoom, &MouseCursors::axisResize}) {
        if (cursors.*shape == QGMP_UNCHANGED) {
            cursors.*shape = defaults.*shape;
        }
    }
}

void SelectLook(ChartState& state) {
    // A reference into the tier in force, so the correction lands in the tier itself. It has to
    // come before Select, which makes the working look from that tier.
    int& precision = state.look.InForce(state.tiers).dataPrecision;
    if (precision < 0 || precision >= cmd::kPrecisionCount) {
        precision = kFallbackPrecision;
    }
    state.look.Select(state.tiers);

    const Look& look = state.look.working;
    // Every style other than QGVS_COLOR takes the monochrome list.
    state.work.colors = look.viewingStyle == QGVS_COLOR ? look.colors : look.monoColors;
    // In colour the flag keeps the value it had.
    if (look.viewingStyle == QGVS_MONO || look.viewingStyle == QGVS_MONOWITHSYMBOLS) {
        state.style.monoWithSymbols = look.viewingStyle == QGVS_MONOWITHSYMBOLS;
    }
}

// When a build reinitialises a changed chart by itself, and what it then says.
struct ForcedReinit {
    int message;
    // False makes ResetImage reinitialise even when the host has switched autoReinitialize off.
    bool onlyWhenAutomatic;
};

ForcedReinit ForcedReinitOf(int objectType) {
    switch (objectType) {
        case QGO_GRAPH:
            return {QGERR_FORCEGRAPH, true};
        case QGO_SGRAPH:
        case QGO_PGRAPH:
            return {QGERR_FORCESGRAPH, true};
        default:
            return {QGERR_FORCEPIE, false};
    }
}

}  // namespace

// m_state is declared before m_stage and so is already constructed when the stage receives it;
// keep that order in the class.
RBaseEnt::RBaseEnt(int objectType) : m_stage(m_state, m_state.hotSpots) {
    m_state.objectType = objectType;
}

RBaseEnt::~RBaseEnt() {
    m_dialogs = {};  // while the chart that they edit is still whole
    RemoveHelpContext(Handle());
}

void RBaseEnt::InitDefaults() {
    m_state.placement.angles = {315, 270, 275, 355, 0, 180, 175, 225, 185, 265, 45, 85, 5, 135, 95};
    m_state.data.y = {100, 150, 75, 175};
    m_state.subsetStyles.colors = RepeatedColors(kColorCycle);
    m_state.subsetStyles.monoColors = RepeatedColors(kMonoCycle);
}

// Swaps one change mark for the other: the reinitialisation is done, but the image is now out of
// date, so forceReset is raised for BringUpToDate or cleared by the build that called this. The
// data counts as valid until a derived kind finds otherwise.
bool RBaseEnt::Reinitialize() {
    ValidateSettings(m_state);
    m_state.status.forceReinit = false;
    m_state.status.forceReset = true;
    m_state.status.dataValid = true;
    SetHelpContext(Handle(), ChartHelpContext(ObjectType()));

    ChartData& data = m_state.data;
    // Counts of zero or less become 1 before the labels are fitted to them.
    data.subsets = std::max(data.subsets, 1);
    data.points = std::max(data.points, 1);
    FitLabelsToCounts(data, ObjectType());
    m_state.layout.widestSubsetLabel = -1;
    m_state.layout.widestPointLabel = -1;
    return true;
}

bool RBaseEnt::ReinitializeCustoms() {
    m_state.status.forceReinit = false;
    m_state.work.fixedFonts = m_state.fonts.fixedFonts != 0;
    RestoreUnsetCursors(m_state.mouseCursors, m_defaultCursors);
    // Compared unsigned, so a negative size becomes the largest.
    int& textSize = m_state.annotations.textSize;
    textSize = static_cast<int>(
        std::clamp(static_cast<unsigned>(textSize), kMinAnnotationTextSize, kMaxAnnotationTextSize));
    SelectLook(m_state);
    return true;
}

void RBaseEnt::SeedUserSettings() {
    m_state.look.SeedUser();
}

void RBaseEnt::SetQuickStyle(int style) {
    ApplyQuickStyle(m_state, style);
}

bool RBaseEnt::ResetImage(BuildLevel level, int width, int height) {
    // A build started from within a build, for instance by a host reacting to a notification, is
    // refused here instead of recursing.
    if (m_building) {
        return false;
    }
    const ScopedValue building(m_building, true);
    PrepareBuild();
    const ForcedReinit forced = ForcedReinitOf(ObjectType());
    if (m_state.status.forceReinit && (m_state.window.autoReinitialize || !forced.onlyWhenAutomatic)) {
        Diagnose(forced.message);
        Reinitialize();
    }
    // Must follow the forced Reinitialize, which raises this mark again; cleared earlier, it would
    // trigger a second build later.
    m_state.status.forceReset = false;

    const bool built = m_stage.Build(level, {width, height}, Handle(),
                                     [this](Canvas& canvas) { DrawImage(canvas, canvas.Level()); });
    RequestDeferredPaint();
    // Runs after a failed build too, so an override cannot assume that there is an image.
    FinishBuild();
    return built;
}

void RBaseEnt::DrawOverImage(const ImageStage::Drawing& draw) {
    const Size client = ClientRect(Handle()).Extent();
    if (m_buffer.DC() && m_state.status.dataValid && BufferHoldsImage(client)) {
        const ScopedSelection bitmap(m_buffer.DC(), m_buffer.Bitmap());
        m_stage.DrawDirect(m_buffer.DC(), client, draw);
    }
    // The marks are cleared even if nothing could be drawn into the bitmap, since the added points
    // are taken as shown either way.
    m_state.status.imageChanged = 0;
    m_state.status.forceReinit = false;
    m_state.status.forceReset = false;
}

void RBaseEnt::BringUpToDate() {
    if (m_building) {
        return;
    }
    if (m_state.window.autoReinitialize && m_state.status.forceReinit) {
        Diagnose(QGERR_FORCEREINITRESET);
        Reinitialize();
        // Reinitialize has cleared forceReinit, so this build does not reinitialise again, and it
        // clears forceReset, so the next test normally fails and the image is built once.
        ResetImage();
    }
    if (m_state.window.autoReinitialize && m_state.status.forceReset) {
        Diagnose(QGERR_FORCERESET);
        ResetImage();
    }
}

void RBaseEnt::ApplySettings() {
    // Has to precede the build, because it selects the working look that the image is drawn from.
    ReinitializeCustoms();
    ResetImage();
    Messenger().InvalidateViewer();
}

bool RBaseEnt::TestHotSpot(Point client) {
    // Cleared first, so a point outside the image or a miss leaves QGHS_NONE instead of the
    // previous hit.
    m_state.exchange.lastHotSpot.kind = QGHS_NONE;
    const std::optional<Point> image = ClientArea::Of(Handle()).ToImage(client);
    return image && GetHotSpot(*image);
}

bool RBaseEnt::GetHotSpot(Point image) {
    // Subset labels are searched first and so win where they overlap a point label. Without a hit,
    // lastHotSpot is left untouched.
    for (const CHotSpotArray* list : {&m_state.hotSpots.subsetLabels, &m_state.hotSpots.pointLabels}) {
        if (const std::optional<HotSpotRecord> hit = list->FirstAt(image)) {
            m_state.exchange.lastHotSpot = *hit;
            return true;
        }
    }
    return false;
}

// Compares what the counts claim with the cells held. With 100 cells held, 70000 subsets lack
// 69900 rows, more than the 65536 allowed, and are refused whatever the number of points.
bool RBaseEnt::AreCredibleCounts(int subsets, int points) const {
    constexpr int kMostMissingSubsets = 1 << 16;
    const int held = HeldCells();
    const std::int64_t rows = std::max(subsets, 1);
    // The product needs 64 bits: 100000 subsets of 100000 points make 10,000,000,000 cells, beyond
    // an int.
    const std::int64_t cells = rows * std::max(points, 1);
    return rows - held <= kMostMissingSubsets && cells - held <= MostMissingCells();
}

std::string RBaseEnt::ExportText(const TextExportOptions& options) const {
    return BuildTextTable(m_state.data, options, ExportCells(options));
}

}  // namespace qg
