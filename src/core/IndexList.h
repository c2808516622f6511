// A list of point indexes that costs nothing while it is a run of consecutive numbers.
#pragma once

#include <algorithm>
#include <cstddef>
#include <utility>
#include <vector>

namespace qg {

class IndexList {
public:
    class Iterator {
    public:
        using value_type = int;
        using difference_type = std::ptrdiff_t;

        Iterator() = default;
        Iterator(const IndexList& list, int position) : m_list(&list), m_position(position) {}
        int operator*() const { return (*m_list)[m_position]; }
        Iterator& operator++() {
            ++m_position;
            return *this;
        }
        Iterator operator++(int) { return {*m_list, m_position++}; }
        bool operator==(const Iterator&) const = default;

    private:
        const IndexList* m_list = nullptr;
        int m_position = 0;
    };

    IndexList() = default;

    // The indexes first, first + 1, ...; both arguments are at least 0 and their sum fits an int.
    static IndexList Run(int first, int count) {
        IndexList list;
        list.m_first = first;
        list.m_count = count;
        return list;
    }

    // Any indexes, in any order.
    static IndexList Of(std::vector<int> indexes) {
        IndexList list;
        list.m_count = static_cast<int>(indexes.size());
        list.m_picked = std::move(indexes);
        return list;
    }

    int Count() const { return m_count; }
    bool Empty() const { return m_count == 0; }
    bool IsRun() const { return m_picked.empty(); }

    // `position` lies in 0 .. Count() - 1.
    int operator[](int position) const {
        return IsRun() ? m_first + position : m_picked[static_cast<std::size_t>(position)];
    }

    // The index at `position`, or 0 outside the list.
    int At(int position) const { return position >= 0 && position < m_count ? (*this)[position] : 0; }

    // The first position that holds `index`, or -1.
    int Find(int index) const {
        if (IsRun()) {
            return index >= m_first && index - m_first < m_count ? index - m_first : -1;
        }
        const auto found = std::ranges::find(m_picked, index);
        return found == m_picked.end() ? -1 : static_cast<int>(found - m_picked.begin());
    }

    Iterator begin() const { return {*this, 0}; }
    Iterator end() const { return {*this, m_count}; }

private:
    int m_first = 0;
    int m_count = 0;
    std::vector<int> m_picked;  // empty for a run
};

}  // namespace qg
