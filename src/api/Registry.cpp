// The charts of the process, by the handles that hosts know them by.
#include "api/Registry.h"

#include <utility>

#include "api/ChartKinds.h"

namespace qg {
namespace {

constexpr UINT_PTR kLastNumber = 31999;

}  // namespace

ChartPtr Registry::Find(HWND handle) const {
    const auto found = m_charts.find(handle);
    return found == m_charts.end() ? nullptr : found->second;
}

HWND Registry::Add(ChartPtr chart) {
    const HWND handle = chart->Handle() ? chart->Handle() : reinterpret_cast<HWND>(TakeNumber());
    if (handle) {
        // Windows may reuse the handle of a chart whose window went with its parent; that chart ends here.
        std::swap(m_charts[handle], chart);
    }
    return handle;
}

// A chart's destructor closes its dialogs, which can come back here: it runs once the map is in order.
void Registry::Remove(HWND handle) {
    const auto entry = m_charts.extract(handle);
    const auto number = reinterpret_cast<UINT_PTR>(handle);
    if (entry && number <= kLastNumber) {
        m_returnedNumbers.insert(number);
    }
}

void Registry::Clear() {
    const Registry old = std::exchange(*this, {});
}

UINT_PTR Registry::TakeNumber() {
    if (!m_returnedNumbers.empty()) {
        return m_returnedNumbers.extract(m_returnedNumbers.begin()).value();
    }
    // QGcreate could not tell such a handle from the object type.
    while (FindKind(m_nextNumber)) {
        ++m_nextNumber;
    }
    return m_nextNumber <= kLastNumber ? m_nextNumber++ : 0;
}

Registry& Charts() {
    // Never destroyed: when the process ends, the windows of its charts must be left alone.
    static union Holder {
        Holder() : registry() {}
        ~Holder() {}
        Registry registry;
    } holder;
    return holder.registry;
}

}  // namespace qg
