// The charts of the process, by the handles that hosts know them by.
#pragma once

#include <windows.h>

#include <memory>
#include <set>
#include <unordered_map>

#include "chart/base/RBaseEnt.h"

namespace qg {

using ChartPtr = std::shared_ptr<RBaseEnt>;

class Registry {
public:
    // Null for an unknown handle.
    ChartPtr Find(HWND handle) const;
    bool IsEmpty() const { return m_charts.empty(); }

    // Enters a chart under its window's handle, or under the lowest free number if it has no window.
    // Null when there is no such number.
    HWND Add(ChartPtr chart);
    void Remove(HWND handle);
    void Clear();

private:
    UINT_PTR TakeNumber();

    std::unordered_map<HWND, ChartPtr> m_charts;
    std::set<UINT_PTR> m_returnedNumbers;
    UINT_PTR m_nextNumber = 1;
};

Registry& Charts();

}  // namespace qg
