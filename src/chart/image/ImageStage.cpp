// Chooses an image's size, opens the recorders of a build, and merges its layers.
#include "chart/image/ImageStage.h"
#include "chart/image/ClientArea.h"
#include "win/Window.h"

#include <algorithm>
#include <exception>
#include <optional>

namespace qg {
namespace {

// Takes an image from the choice of its size to a finished metafile. BeginImage settles the level
// and size, a Recording supplies the recorders behind the canvas, the caller's function draws, and
// EndImage plays the upper layers over the plot. Those layers' metafiles outlive the build, so a
// partial build records one afresh and replays the rest. m_layersUsable says whether they may be
// reused, and m_building keeps out nested builds and direct drawing.
constexpr int kMinRequestedPixels = 75;
constexpr int kMinPixels = 50;
constexpr Size kTinyWindowPixels{500, 500};
constexpr double kMinAspect = 0.33F;  // a shade above 330 / 1000
constexpr double kMaxAspect = 10.0;

// The plot lies at the bottom and is part of every build, so it goes straight into the image. Only these
// layers have metafiles of their own.
constexpr std::array kUpperLayers{Layer::Frame, Layer::Legend, Layer::PointLabels};

constexpr std::size_t Slot(Layer layer) {
    return static_cast<std::size_t>(layer);
}

// Export matches no layer, because its drawing all goes into the image itself.
bool IsRecordedAt(BuildLevel level, Layer layer) {
    return level == BuildLevel::Full || (level == BuildLevel::Subsets && layer == Layer::Legend) ||
           (level == BuildLevel::Points && layer == Layer::PointLabels);
}

bool IsUsable(Size pixels) {
    if (pixels.width <= 0 || pixels.height <= 0) {
        return false;
    }
    // 600 by 100 passes with an aspect of 6, while 330 by 1000 falls just short of the lower
    // bound.
    const double aspect = static_cast<double>(pixels.width) / pixels.height;
    return aspect >= kMinAspect && aspect <= kMaxAspect;
}

// Whatever its shape: only a requested size is tested for that.
Size FallbackPixels(const ChartState& state, HWND window) {
    if (::IsWindow(state.window.host)) {
        return DrawnPixels(ClientRect(state.window.host).Extent());
    }
    if (window) {
        const Size client = DrawnPixels(ClientRect(window).Extent());
        // One short side is enough to drop the client size: 40 by 300 gives 500 by 500.
        return client.width < kMinPixels || client.height < kMinPixels ? kTinyWindowPixels : client;
    }
    return state.layout.image.Pixels();
}

ImageSize ChooseImageSize(const ChartState& state, Size requested, HWND window) {
    const bool usable = IsUsable(requested);
    const Size pixels = usable ? requested : FallbackPixels(state, window);
    if (pixels.width <= 0 || pixels.height <= 0) {
        return {};
    }
    // A request for 60 by 100 becomes 75 by 100. The aspect is taken after this, so it is 0.75 and
    // not 0.6.
    const int least = usable ? kMinRequestedPixels : kMinPixels;
    const int width = std::max(pixels.width, least);
    const int height = std::max(pixels.height, least);
    return {width, height, static_cast<float>(static_cast<double>(width) / height)};
}

}  // namespace

// The open recorders of one build.
class ImageStage::Recording {
public:
    Recording(BuildLevel level, double aspect) : m_image(aspect), m_export(level == BuildLevel::Export) {
        m_image.SetWindow({kImageExtent, kImageExtent});
        for (const Layer layer : kUpperLayers) {
            if (IsRecordedAt(level, layer)) {
                m_layers[Slot(layer)].emplace(aspect);
            }
        }
    }

    Recorder& Image() { return m_image; }
    std::optional<Recorder>& Upper(Layer layer) { return m_layers[Slot(layer)]; }

    std::array<Recorder*, kLayerCount> Targets() {
        std::array<Recorder*, kLayerCount> targets{};
        targets.fill(&m_image);
        if (!m_export) {
            for (const Layer layer : kUpperLayers) {
                // Null marks an upper layer that this level does not record; EndImage plays its
                // kept metafile instead.
                targets[Slot(layer)] = Upper(layer) ? &*Upper(layer) : nullptr;
            }
        }
        return targets;
    }

private:
    Recorder m_image;
    bool m_export;
    std::array<std::optional<Recorder>, kLayerCount> m_layers;
};

bool ImageStage::Build(BuildLevel level, Size pixels, HWND window, const Drawing& draw) {
    if (m_building) {
        return false;
    }
    if (!m_state.status.dataValid) {
        m_state.status.imageChanged = 1;
        FreeImage();
        return false;
    }
    const ScopedValue building(m_building, true);
    try {
        level = BeginImage(level, pixels, window);
        // Must follow BeginImage, which sets the aspect and may turn a partial level into a full
        // one. Declared ahead of the canvas, which is given pointers to these recorders, so that
        // it is destroyed after it.
        Recording recording(level, m_state.layout.image.aspect);
        if (suppressClip) {
            recording.Image().MakePortable();
        }
        Canvas canvas({.layers = recording.Targets(),
                       .level = level,
                       .hasWindow = window != nullptr,
                       .clipSuppressed = suppressClip,
                       .portable = suppressClip,
                       .client = window ? ClientRect(window).Extent() : Size{}},
                      m_state.layout.image, m_records, m_hotSpots);
        draw(canvas);
        EndImage(recording, level);
        return true;
    } catch (const std::exception&) {
        // BeginImage has by now dropped the old image and may have declared the layers usable.
        // Without this, a later partial build would merge layers from a build that broke off.
        FreeImage();
        return false;
    }
}

// Returns the level to build at.
BuildLevel ImageStage::BeginImage(BuildLevel level, Size pixels, HWND window) {
    const bool isExport = level == BuildLevel::Export;
    // Read before m_layersUsable is overwritten below, since it concerns the layers of the
    // previous build.
    const bool isPartial = m_layersUsable && (level == BuildLevel::Subsets || level == BuildLevel::Points);

    // Backgrounds are painted only through the memory bitmap. Leaving the mode does not switch that off
    // again.
    if (m_state.style.bitmapGradientMode) {
        m_state.window.memoryBuffering = 1;
    }
    // A partial build keeps the working font settings, as the layers it replays were drawn with
    // them.
    if (!isPartial) {
        m_state.look.working.fontSize = m_state.look.InForce(m_state.tiers).fontSize;
        m_state.work.fixedFonts = m_state.fonts.fixedFonts != 0;
    }
    m_state.layout.image = ChooseImageSize(m_state, pixels, window);
    m_records.regions.clear();

    // An export leaves its own layout behind, which the window's layers do not match.
    m_layersUsable = !isExport;
    // The window's image survives an export, but its layers do not count as usable afterwards, so
    // the next window build is a full one.
    if (isExport) {
        m_exportImage.Reset();
        return level;
    }
    m_state.status.imageChanged = 1;
    m_image.Reset();
    return isPartial ? level : BuildLevel::Full;
}

void ImageStage::EndImage(Recording& recording, BuildLevel level) {
    if (level == BuildLevel::Export) {
        m_exportImage = recording.Image().Finish();
    } else {
        for (const Layer layer : kUpperLayers) {
            if (std::optional<Recorder>& recorder = recording.Upper(layer)) {
                m_layers[Slot(layer)] = recorder->Finish();
            }
            // Played in the order of kUpperLayers, so the legend covers the frame and the point
            // labels cover both. A layer not recorded this time comes from an earlier build.
            recording.Image().Play(m_layers[Slot(layer)].Get());
        }
        m_image = recording.Image().Finish();
        // Once more, because the host may have painted from inside a notification.
        m_state.status.imageChanged = 1;
    }
    m_records.labels.WriteBackGrowthLimit(m_state.placement);
    m_state.status.stopDrawing = 0;
}

void ImageStage::DrawDirect(HDC dc, Size pixels, const Drawing& draw) {
    if (m_building || !dc) {
        return;
    }
    const ScopedValue building(m_building, true);
    const ScopedSaveDC saved(dc);
    ::SetMapMode(dc, MM_ANISOTROPIC);
    ::SetWindowExtEx(dc, kImageExtent, kImageExtent, nullptr);
    ::SetViewportExtEx(dc, pixels.width, pixels.height, nullptr);

    Recorder recorder(dc);
    Canvas::Setup setup{.hasWindow = true, .direct = true, .client = pixels};
    // All layers share the one recorder, so no merging follows and later drawing covers earlier.
    setup.layers.fill(&recorder);
    Canvas canvas(setup, m_state.layout.image, m_records, m_hotSpots);
    draw(canvas);
}

void ImageStage::FreeImage() {
    m_image.Reset();
    m_exportImage.Reset();
    // The upper metafiles stay behind, but the next window build must now be full and replaces all
    // three.
    m_layersUsable = false;
    m_state.status.dataValid = false;
}

}  // namespace qg
