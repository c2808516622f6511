// The exported functions that get and set properties.
#include <new>
#include <stdexcept>

#include "api/Frame.h"
#include "chart/base/RBaseEnt.h"
#include "chart/properties/Access.h"
#include "chart/properties/GlobalProps.h"

using namespace qg;

namespace {

// The frame of the accessors that allocate as much as the host asks for.
template <typename Body>
int WithMemory(HWND handle, Body&& body) {
    return WithChart(handle, 0, [&](RBaseEnt& chart) -> int {
        try {
            return body(chart);
        } catch (const std::bad_alloc&) {
            return Refuse(QGERR_MEMORYEXCEPTION);
        } catch (const std::length_error&) {
            return Refuse(QGERR_MEMORYEXCEPTION);
        }
    });
}

}  // namespace

int WINAPI QGValidateProperty(int objectType, UINT id) {
    return Guarded(0, [&] { return ValidateProperty(objectType, id); });
}

int WINAPI QGnset(HWND handle, UINT id, int value) {
    return WithChart(handle, 0, [&](RBaseEnt& chart) { return SetNumber(chart, id, value); });
}

int WINAPI QGnget(HWND handle, UINT id) {
    return WithChart(handle, kNoSuchValue, [&](RBaseEnt& chart) { return GetNumber(chart, id); });
}

int WINAPI QGszset(HWND handle, UINT id, const char* text) {
    return WithMemory(handle, [&](RBaseEnt& chart) { return SetText(chart, id, text); });
}

int WINAPI QGszget(HWND handle, UINT id, char* buffer) {
    return WithChart(handle, 0, [&](RBaseEnt& chart) { return GetText(chart, id, buffer); });
}

int WINAPI QGvset(HWND handle, UINT id, const void* data, int count) {
    if (!data && count != 0 && !IsAppendProperty(id)) {
        return Refuse(QGERR_NULLDATA);
    }
    return WithMemory(handle, [&](RBaseEnt& chart) { return SetValue(chart, id, data, count); });
}

int WINAPI QGvget(HWND handle, UINT id, void* dest) {
    return WithChart(handle, kNoSuchValue, [&](RBaseEnt& chart) { return GetValue(chart, id, dest); });
}

int WINAPI QGvsetEx(HWND handle, UINT id, int start, int count, const void* data, const void* fill) {
    return WithMemory(handle, [&](RBaseEnt& chart) { return SetRange(chart, id, start, count, data, fill); });
}

int WINAPI QGvgetEx(HWND handle, UINT id, int start, int count, void* dest) {
    return WithMemory(handle, [&](RBaseEnt& chart) { return GetRange(chart, id, start, count, dest); });
}

int WINAPI QGvsetcell(HWND handle, UINT id, int cell, const void* value) {
    if (!value) {
        return Refuse(QGERR_NULLDATA);
    }
    return WithMemory(handle, [&](RBaseEnt& chart) { return SetCell(chart, id, cell, value); });
}

int WINAPI QGvgetcell(HWND handle, UINT id, int cell, void* value) {
    return WithChart(handle, 0, [&](RBaseEnt& chart) { return GetCell(chart, id, cell, value); });
}

int WINAPI QGvsetcellEx(HWND handle, UINT id, int row, int column, const void* value) {
    if (!value) {
        return Refuse(QGERR_NULLDATA);
    }
    return WithMemory(handle, [&](RBaseEnt& chart) { return SetCell(chart, id, row, column, value); });
}

int WINAPI QGvgetcellEx(HWND handle, UINT id, int row, int column, void* value) {
    return WithChart(handle, 0, [&](RBaseEnt& chart) { return GetCell(chart, id, row, column, value); });
}

int WINAPI QGsetglobal(HWND handle, const GlobalPropsRecord* record) {
    if (!record) {
        return Refuse(QGERR_NULLDATA);
    }
    return WithChart(handle, 0, [&](RBaseEnt& chart) {
        // Refused whole, as QGnset refuses them: what a chart stores must load again.
        if (!chart.AreCredibleCounts(record->subsets, record->points)) {
            Diagnose(QGERR_INVALIDDATA);
            return 0;
        }
        SetGlobalProps(chart.State(), *record);
        return 1;
    });
}

int WINAPI QGgetglobal(HWND handle, GlobalPropsRecord* record) {
    if (!record) {
        return Refuse(QGERR_NULLDESTINATION);
    }
    return WithChart(handle, 0, [&](RBaseEnt& chart) {
        GetGlobalProps(chart.State(), *record);
        return 1;
    });
}

// Older hosts still call these six.

int WINAPI QGsetgraph(HWND, void*) {
    return 1;
}

int WINAPI QGgetgraph(HWND, void*) {
    return 1;
}

int WINAPI QGsetsgraph(HWND, void*) {
    return 1;
}

int WINAPI QGgetsgraph(HWND, void*) {
    return 1;
}

int WINAPI QGsetpiechart(HWND, void*) {
    return 1;
}

int WINAPI QGgetpiechart(HWND, void*) {
    return 1;
}
