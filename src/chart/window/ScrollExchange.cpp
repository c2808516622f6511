// Lets the host watch, redirect or cancel a scroll.
#include "chart/window/ScrollExchange.h"

#include <algorithm>

#include "chart/RBaseEnt.h"

namespace qg {
namespace {

constexpr int kCancelScroll = -1;

}  // namespace

std::optional<ScrollRequest> AnnounceScroll(RBaseEnt& chart, int reportedAs, ScrollRequest request,
                                            int barPosition) {
    HostExchange& exchange = chart.State().exchange;
    exchange.scrollCode = request.code;
    exchange.scrollPosition = request.MovesThumb() ? request.position : barPosition;
    chart.Notify(reportedAs == SB_HORZ ? QGWN_HSCROLL : QGWN_VSCROLL);
    if (!chart.Handle() || exchange.scrollCode == kCancelScroll) {
        return std::nullopt;
    }
    return ScrollRequest{exchange.scrollCode, exchange.scrollPosition};
}

void PassOnScroll(const RBaseEnt& chart, int reportedAs, int code, int newPosition) {
    if (const HWND listener = chart.Messenger().Listener()) {
        SendMessageA(listener, reportedAs == SB_HORZ ? WM_HSCROLL : WM_VSCROLL, MAKEWPARAM(code, newPosition),
                     reinterpret_cast<LPARAM>(chart.Handle()));
    }
}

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
