// What a drawing pass writes to.
#include "chart/image/Canvas.h"

#include <algorithm>
#include <string>

namespace qg {
namespace {

// Gives drawers the recorder of a layer and measures text for them within limits of font size.
constexpr int kMaxMeasuredFontSize = 1000;

bool IsMeasurable(int size) {
    return size >= 1 && size <= kMaxMeasuredFontSize;
}

}  // namespace

Canvas::Canvas(const Setup& setup, const ImageSize& image, ImageRecords& records, qg::HotSpots& hotSpots)
    : m_setup(setup),
      m_records(records),
      m_hotSpots(hotSpots),
      m_measurer({kImageExtent, kImageExtent}, image.Pixels()) {}

bool Canvas::Records(qg::Layer layer) const {
    return m_setup.layers[static_cast<std::size_t>(layer)] != nullptr;
}

Recorder& Canvas::Layer(qg::Layer layer) {
    if (Recorder* recorder = m_setup.layers[static_cast<std::size_t>(layer)]) {
        return *recorder;
    }
    // Made at the first need and kept for the canvas's life, so a drawer can write to a kept layer
    // without asking first.
    return m_discard ? *m_discard : m_discard.emplace();
}

int Canvas::MeasureTextWidth(const Font& font, std::string_view text, int pad) {
    if (!IsMeasurable(font.height) || !IsMeasurable(font.width)) {
        return 0;
    }
    // A negative pad counts as none. Turned fonts take the longer way, where Turned(0) levels them
    // before measuring.
    if (pad <= 0 && font.escapement == 0) {
        return m_measurer.Width(font, text);
    }
    // As many letters as the image has units overflow it in any font.
    std::string padded(text.substr(0, kLongestDrawnText));
    // Without the lower limit a negative pad would become a huge unsigned count.
    padded.append(static_cast<std::size_t>(std::clamp(pad, 0, kImageExtent)), 'X');
    return m_measurer.Width(font.Turned(0), padded);
}

}  // namespace qg
