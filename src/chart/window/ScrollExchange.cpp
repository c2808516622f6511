// Where a scroll leads.
#include "chart/window/ScrollExchange.h"

#include <algorithm>

#include "core/Numeric.h"

namespace qg {

bool IsStuck(const ScrollRequest& request, const ScrollSteps& steps) {
    if (request.code == SB_LINEUP || request.code == SB_PAGEUP)
        return request.position == steps.first;
    return (request.code == SB_LINEDOWN || request.code == SB_PAGEDOWN) && request.position == steps.last;
}

std::optional<int> ScrolledPosition(const ScrollRequest& request, const ScrollSteps& steps) {
    const auto within = [&](int position) { return std::max(std::min(position, steps.last), steps.first); };
    switch (request.code) {
        case SB_LINEUP:
            return within(SatSub(request.position, steps.line));
        case SB_LINEDOWN:
            return within(SatAdd(request.position, steps.line));
        case SB_PAGEUP:
            return within(SatSub(request.position, steps.page));
        case SB_PAGEDOWN:
            return within(SatAdd(request.position, steps.page));
        case SB_THUMBPOSITION:
        case SB_THUMBTRACK:
            return within(request.position);
        case SB_TOP:
            return steps.first;
        case SB_BOTTOM:
            return within(steps.last);
        default:
            return std::nullopt;
    }
}

}  // namespace qg
