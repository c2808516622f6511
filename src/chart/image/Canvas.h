// What a drawing pass writes to: the layers' recorders, and the records that travel beside the picture.
#pragma once

#include <array>
#include <optional>
#include <string_view>
#include <vector>

#include "chart/ChartLayout.h"
#include "chart/HotSpots.h"
#include "chart/image/BackgroundRegion.h"
#include "chart/image/ColorCycle.h"
#include "chart/image/LabelSpace.h"
#include "win/Recorder.h"
#include "win/TextMeasurer.h"

namespace qg {

// How much of the image a build records anew. Scrolling replays the layers that it leaves alone.
enum class BuildLevel {
    Full = 0,
    Subsets = 1,  // another page of subsets: the plot and the legend
    Points = 2,   // another page of points: the plot and the point labels
    Export = 9,   // a full build into a metafile of its own; the window keeps its image
};

// From the bottom up.
enum class Layer {
    Plot,   // backgrounds, boxes, grid, data, annotations
    Frame,  // titles, axis numbers and titles, the tables on the desk
    Legend,
    PointLabels,
};
inline constexpr std::size_t kLayerCount = 4;

// What a build leaves behind besides its picture and its hot spots.
struct ImageRecords {
    LabelSpace labels;
    std::vector<BackgroundRegion> regions;
};

// Made by ImageStage, for the length of one build or one direct drawing.
class Canvas : Pinned {
public:
    struct Setup {
        std::array<Recorder*, kLayerCount> layers{};  // null for a layer that is kept as it is
        BuildLevel level = BuildLevel::Full;
        bool hasWindow = false;
        bool direct = false;
        bool clipSuppressed = false;
        bool portable = false;  // played later at a size not known now, as an exported metafile is
        Size client = {};
    };

    Canvas(const Setup& setup, const ImageSize& image, ImageRecords& records, qg::HotSpots& hotSpots);

    // The level in force, which may be fuller than the one asked for. An export counts as Full.
    BuildLevel Level() const { return IsExport() ? BuildLevel::Full : m_setup.level; }
    bool IsFullBuild() const { return Level() == BuildLevel::Full; }
    bool IsExport() const { return m_setup.level == BuildLevel::Export; }
    // Drawing over a finished picture, outside any build.
    bool IsDirect() const { return m_setup.direct; }
    bool HasWindow() const { return m_setup.hasWindow; }
    // The pixels of the window's client area; empty without a window.
    Size ClientSize() const { return m_setup.client; }

    // False for a layer that this build keeps. A drawer that records hot spots returns at once then.
    bool Records(qg::Layer layer) const;
    // In an export or a direct drawing all layers share one recorder. What goes to a kept layer is dropped.
    Recorder& Layer(qg::Layer layer);

    // Clip regions are in pixels, so a picture that will be played at an unknown size must have none.
    bool ClipSuppressed() const { return m_setup.clipSuppressed; }
    void SuppressClip() { m_setup.clipSuppressed = true; }
    // A portable picture has no clip regions, and no drawer may count on the pixels that it is shown on.
    bool IsPortable() const { return m_setup.portable; }
    void MakePortable() { m_setup.portable = m_setup.clipSuppressed = true; }

    // The width of the text followed by `pad` letters X, unturned; 0 unless both font sizes lie in 1..1000.
    int MeasureTextWidth(const Font& font, std::string_view text, int pad = 0);
    // For turned fonts and for sizes outside those limits.
    TextMeasurer& Measurer() { return m_measurer; }

    LabelSpace& Labels() { return m_records.labels; }
    qg::HotSpots& HotSpots() { return m_hotSpots; }
    ColorCycle& Colors() { return m_colors; }
    void AddRegion(const BackgroundRegion& region) { m_records.regions.push_back(region); }

private:
    Setup m_setup;
    ImageRecords& m_records;
    qg::HotSpots& m_hotSpots;
    TextMeasurer m_measurer;
    ColorCycle m_colors;
    std::optional<Recorder> m_discard;
};

}  // namespace qg
