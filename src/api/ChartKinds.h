// The five kinds of chart: how each is made, and the class of its window.
#pragma once

#include <windows.h>

#include <span>

#include "api/Registry.h"

namespace qg {

struct ChartKind {
    UINT_PTR objectType;
    const char* windowClass;
    ChartPtr (*construct)();
};

std::span<const ChartKind> ChartKinds();

// Null for anything but a QGO_ value.
const ChartKind* FindKind(UINT_PTR objectType);

// A chart with all its defaults and no window, not yet registered.
ChartPtr MakeChart(const ChartKind& kind);

}  // namespace qg
