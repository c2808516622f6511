// The frame round every image build, and the owner of the metafiles that come out of it.
#pragma once

#include <functional>
#include <span>

#include "chart/ChartState.h"
#include "chart/image/Canvas.h"

namespace qg {

class ImageStage : Pinned {
public:
    using Drawing = std::function<void(Canvas&)>;

    ImageStage(ChartState& state, HotSpots& hotSpots) : m_state(state), m_hotSpots(hotSpots) {}

    // Fixes the image size (an unusable `pixels` falls back on a window's), restores the working font size
    // for a full build, lets `draw` lay out and record, and merges the layers. `window` is the chart's own,
    // or null. False for a build inside a build, and, with the image freed, for invalid data or an exception.
    bool Build(BuildLevel level, Size pixels, HWND window, const Drawing& draw);
    bool Building() const { return m_building; }

    // Lets `draw` paint on `dc`, whose first `pixels` show the last image, with that image's layout.
    // Leaves the context as it was. Does nothing during a build.
    void DrawDirect(HDC dc, Size pixels, const Drawing& draw);

    // Drops both images and marks the data invalid.
    void FreeImage();
    // Makes the next build a full one. For a build whose layout failed; may be called from inside it.
    void ForgetLayers() { m_layersUsable = false; }

    // Stays the stage's, and lasts until the next window build. Null when there is none.
    HMETAFILE Image() const { return m_image.Get(); }
    UniqueMetafile TakeExportImage() { return std::move(m_exportImage); }

    // Of the last build of either kind.
    std::span<const BackgroundRegion> Regions() const { return m_records.regions; }

    // Set round an export whose metafile will be played at an unknown size.
    bool suppressClip = false;

private:
    class Recording;

    BuildLevel BeginImage(BuildLevel level, Size pixels, HWND window);
    void EndImage(Recording& recording, BuildLevel level);

    ChartState& m_state;
    HotSpots& m_hotSpots;
    ImageRecords m_records;
    UniqueMetafile m_image;
    UniqueMetafile m_exportImage;
    std::array<UniqueMetafile, kLayerCount> m_layers;
    bool m_layersUsable = false;  // they and the layout are those of a full window build
    bool m_building = false;
};

}  // namespace qg
