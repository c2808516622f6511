// Counts the system objects and the memory that the process holds, for finding leaks.
#include "support/ObjectCounts.h"

#include <windows.h>

#include <array>
#include <cstdint>
#include <span>

namespace qg::test {
namespace {

// GetGuiResources gives 0 under Wine, but the low word of a handle is enough to name its object.
template <class Predicate>
int CountHandles(Predicate isLive) {
    int count = 0;
    for (UINT_PTR value = 1; value <= 0xFFFF; ++value) {
        count += isLive(reinterpret_cast<void*>(value)) ? 1 : 0;
    }
    return count;
}

}  // namespace

int CountGdiObjects() {
    return CountHandles([](void* handle) { return GetObjectType(handle) != 0; });
}

int CountMenus() {
    // Wine reaches each menu through an odd value too.
    return CountHandles([](void* handle) {
        return reinterpret_cast<UINT_PTR>(handle) % 2 == 0 && IsMenu(static_cast<HMENU>(handle));
    });
}

int CountHeapBlocks() {
    std::array<HANDLE, 64> heaps{};
    const DWORD heapCount = GetProcessHeaps(static_cast<DWORD>(heaps.size()), heaps.data());
    int count = 0;
    for (const HANDLE heap : std::span(heaps).first(heapCount)) {
        HeapLock(heap);
        for (PROCESS_HEAP_ENTRY entry{}; HeapWalk(heap, &entry);) {
            count += entry.wFlags & PROCESS_HEAP_ENTRY_BUSY ? 1 : 0;
        }
        HeapUnlock(heap);
    }
    return count;
}

std::size_t CommittedMemory() {
    std::size_t committed = 0;
    MEMORY_BASIC_INFORMATION region{};
    // Addresses as numbers: the first region starts at null, where no pointer may be moved.
    for (std::uintptr_t at = 0;
         VirtualQuery(reinterpret_cast<const void*>(at), &region, sizeof region) == sizeof region;) {
        if (region.State == MEM_COMMIT && region.Type == MEM_PRIVATE) {
            committed += region.RegionSize;
        }
        const std::uintptr_t next = reinterpret_cast<std::uintptr_t>(region.BaseAddress) + region.RegionSize;
        if (next <= at) {
            break;
        }
        at = next;
    }
    return committed;
}

}  // namespace qg::test
