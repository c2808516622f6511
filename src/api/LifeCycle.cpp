// Creates and destroys registered charts, and exports both.
#include "api/LifeCycle.h"

#include "api/Application.h"
#include "api/ChartKinds.h"
#include "api/Frame.h"

namespace qg {
namespace {

constexpr DWORD kChartStyle = WS_CHILD | WS_HSCROLL | WS_VSCROLL;

HWND Register(const ChartPtr& chart, const Placement& placement) {
    const char* windowClass = FindKind(chart->ObjectType())->windowClass;
    if (placement.parent && !chart->Create(windowClass, nullptr, placement.style | kChartStyle,
                                           placement.rect, placement.parent, placement.controlId)) {
        return nullptr;
    }
    return Charts().Add(chart);
}

}  // namespace

bool IsPlaceable(const Placement& placement) {
    if (placement.controlId == 0) {
        Diagnose(QGERR_CREATEARGS);
        return false;
    }
    return true;
}

HWND CreateChart(UINT_PTR typeOrChart, const Placement& placement) {
    if (!IsPlaceable(placement)) {
        return nullptr;
    }
    const auto handle = reinterpret_cast<HWND>(typeOrChart);
    if (const ChartPtr live = Charts().Find(handle)) {
        DestroyChart(handle);
        ApplyLocale(live->State());
        return Register(live, placement);
    }
    if (const ChartKind* kind = FindKind(typeOrChart)) {
        return Register(MakeChart(*kind), placement);
    }
    Diagnose(QGERR_CREATETYPE);
    return nullptr;
}

// The chart is still registered while its parent hears of the window's end.
void DestroyChart(HWND handle) {
    if (const ChartPtr chart = Charts().Find(handle)) {
        chart->Destroy();
        if (Charts().Find(handle) == chart) {
            Charts().Remove(handle);
        }
    }
}

}  // namespace qg

using namespace qg;

HWND WINAPI QGcreate(UINT_PTR typeOrChart, DWORD style, const RECT* rect, HWND parent, UINT controlId) {
    if (!rect) {
        Refuse(QGERR_CREATEARGS);
        return nullptr;
    }
    return Guarded(HWND{}, [&] {
        return CreateChart(typeOrChart, {style, FromWin32(*rect), parent, controlId});
    });
}

int WINAPI QGdestroy(HWND handle) {
    return WithChart(handle, 0, [&](RBaseEnt&) {
        DestroyChart(handle);
        return 1;
    });
}
