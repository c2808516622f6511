// The pens and brushes of one drawing pass.
#include "chart/image/GdiCache.h"

#include <cstdint>
#include <cstdlib>
#include <limits>

namespace qg {
namespace {

// Between the packed values, so one step of blue outweighs any difference of red and green.
std::int64_t Distance(COLORREF a, COLORREF b) {
    return std::abs(std::int64_t{static_cast<std::int32_t>(a)} - static_cast<std::int32_t>(b));
}

}  // namespace

Pen GdiCache::SelectCachedPen(Recorder& recorder, const Pen& pen) {
    const Tool tool = m_pens.Take({pen.color, pen.style, pen.width});
    const Pen taken{tool.style, tool.width, tool.color};
    recorder.SelectPen(taken);
    return taken;
}

Brush GdiCache::SelectCachedBrush(Recorder& recorder, COLORREF color) {
    const Tool tool = m_brushes.Take({color});
    const Brush taken = tool.color == kHollowColor ? Brush::Hollow() : Brush::Solid(tool.color);
    recorder.SelectBrush(taken);
    return taken;
}

Brush GdiCache::SelectCachedHatchBrush(Recorder& recorder, COLORREF color, int hatchStyle) {
    const Tool tool = m_hatches.Take({color, hatchStyle});
    const Brush taken = Brush::Hatch(tool.color, tool.style);
    recorder.SelectBrush(taken);
    return taken;
}

std::size_t GdiCache::Shelf::Hash::operator()(const Tool& tool) const {
    constexpr std::size_t kMultiplier = 31;
    const auto shape =
        static_cast<std::size_t>(tool.width) * kMultiplier + static_cast<std::size_t>(tool.style);
    return tool.color * kMultiplier + shape;
}

GdiCache::Tool GdiCache::Shelf::Take(const Tool& wanted) {
    if (m_known.contains(wanted)) {
        return wanted;
    }
    if (m_tools.size() >= m_limit) {
        return Nearest(wanted);
    }
    m_tools.push_back(wanted);
    m_known.insert(wanted);
    return wanted;
}

// The newer of two equally near tools; the oldest of all when none has the style.
GdiCache::Tool GdiCache::Shelf::Nearest(const Tool& wanted) const {
    Tool nearest = m_tools.front();
    std::int64_t least = std::numeric_limits<std::int64_t>::max();
    for (const Tool& tool : m_tools) {
        const std::int64_t distance = Distance(tool.color, wanted.color);
        if (distance <= least && (!m_keepsStyle || tool.style == wanted.style)) {
            nearest = tool;
            least = distance;
        }
    }
    return nearest;
}

}  // namespace qg
