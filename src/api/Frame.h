// The frame round every exported function: no exception leaves it, and the chart outlives the call.
#pragma once

#include <qggraphs.h>

#include "api/Registry.h"
#include "chart/Diagnostics.h"

namespace qg {

// Runs `body` on the chart, which stays alive even if the host destroys it inside a notification.
template <typename Result, typename Body>
Result WithChart(HWND handle, Result failure, Body&& body) noexcept {
    return Guarded(failure, [&]() -> Result {
        if (const ChartPtr chart = Charts().Find(handle)) {
            return body(*chart);
        }
        Diagnose(QGERR_INVALIDHANDLE);
        return failure;
    });
}

// Reports a refused call, and gives the usual result of one.
inline int Refuse(int messageId) noexcept {
    Guarded([&] { Diagnose(messageId); });
    return 0;
}

}  // namespace qg
