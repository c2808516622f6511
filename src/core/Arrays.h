// The arrays that hold a host's data and lists. Every index is checked, so none can do harm.
#pragma once

#include <algorithm>
#include <cstddef>
#include <initializer_list>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "core/Numeric.h"

namespace qg {

// The shape of a data matrix, and the order of its cells.
struct MatrixShape {
    int subsets = 0;
    int points = 0;
    bool subsetMajor = true;  // cell = subset x points + point; otherwise point x subsets + subset
};

// New cells are zero. An operation that runs out of memory throws and leaves the array as it was.
template <typename T>
class NumericArray {
public:
    using value_type = T;

    NumericArray() = default;
    NumericArray(std::initializer_list<T> values) : m_cells(values) {}

    int GetSize() const { return static_cast<int>(m_cells.size()); }
    int GetUpperBound() const { return GetSize() - 1; }
    bool IsEmpty() const { return m_cells.empty(); }
    bool HasIndex(std::int64_t index) const { return static_cast<std::uint64_t>(index) < m_cells.size(); }
    bool Contains(T value) const { return std::ranges::find(m_cells, value) != m_cells.end(); }

    // Gives `fallback` outside the array.
    T GetAt(std::int64_t index, T fallback = T{}) const {
        return HasIndex(index) ? m_cells[static_cast<std::size_t>(index)] : fallback;
    }
    // Does nothing outside the array.
    void SetAt(std::int64_t index, T value) {
        if (HasIndex(index)) {
            m_cells[static_cast<std::size_t>(index)] = value;
        }
    }
    void SetAtGrow(int index, T value) { SetRange(&value, index, 1); }
    int Add(T value) {
        m_cells.push_back(value);
        return GetUpperBound();
    }

    // A negative size counts as 0.
    void SetSize(int size) { size > 0 ? m_cells.resize(static_cast<std::size_t>(size)) : RemoveAll(); }
    // The same, but new cells take the fill value, as the data do when their counts grow.
    void SetSizeFilled(int size) {
        size > 0 ? m_cells.resize(static_cast<std::size_t>(size), m_fill) : RemoveAll();
    }
    void GrowTo(int size) { SetSize(std::max(size, GetSize())); }
    void RemoveAll() { m_cells = std::vector<T>(); }
    void RemoveAt(int index, int count = 1) {
        if (HasRange(index, count)) {
            m_cells.erase(begin() + index, begin() + index + count);
        }
    }

    // Replaces the contents. A negative count changes nothing.
    void SetData(const T* values, int count) {
        // Live data come in the same size every time, and fresh memory would cost more than the copy.
        if (count == GetSize()) {
            std::copy_n(values, count, begin());
        } else if (count >= 0) {
            m_cells = std::vector<T>(values, values + count);
        }
    }
    // Grows to hold the range, then copies `values` into it, or else repeats `fill`, if either is given.
    // False for a negative or overflowing range.
    bool SetRange(const T* values, int start, int count, const T* fill = nullptr) {
        const std::optional<int> rangeEnd = CheckedSum(start, count);
        if (!rangeEnd) {
            return false;
        }
        GrowTo(*rangeEnd);
        if (values) {
            std::copy_n(values, count, begin() + start);
        } else if (fill) {
            std::fill_n(begin() + start, count, *fill);
        }
        return true;
    }
    // False, with nothing copied, unless the range lies inside the array.
    bool GetRange(T* destination, int start, int count) const {
        if (!HasRange(start, count)) {
            return false;
        }
        if (destination) {
            std::copy_n(begin() + start, count, destination);
        }
        return true;
    }
    void CopyTo(T* destination) const { std::ranges::copy(m_cells, destination); }

    // Scrolls `count` new points into every subset, at its end or its start; as many drop out at the other
    // side. `values` holds them in the matrix's own order; without it they get the fill value. A count
    // outside 1..points does nothing. False when the array is shorter than the matrix.
    bool InsertDeletePoints(const T* values, const MatrixShape& shape, int count, bool atEnd) {
        if (count < 1 || count > shape.points) {
            return true;
        }
        const std::optional<int> cells = CheckedProduct(shape.subsets, shape.points);
        if (!cells || *cells > GetSize()) {
            return false;
        }
        // A point-major matrix scrolls as one long row.
        const int rows = shape.subsetMajor ? shape.subsets : 1;
        const std::size_t cellsPerPoint = shape.subsetMajor ? 1 : shape.subsets;
        const std::size_t length = cellsPerPoint * shape.points;
        const std::size_t fresh = cellsPerPoint * count;
        for (int row = 0; row < rows; ++row) {
            Scroll(Span().subspan(row * length, length), values ? values + row * fresh : nullptr, fresh,
                   atEnd);
        }
        return true;
    }
    void SetFillValue(double value) { m_fill = static_cast<T>(value); }

    // Valid until the array is resized.
    std::span<T> Span() { return m_cells; }
    std::span<const T> Span() const { return m_cells; }
    auto begin() { return m_cells.begin(); }
    auto end() { return m_cells.end(); }
    auto begin() const { return m_cells.begin(); }
    auto end() const { return m_cells.end(); }

    friend bool operator==(const NumericArray& a, const NumericArray& b) { return a.m_cells == b.m_cells; }

private:
    bool HasRange(int start, int count) const {
        return start >= 0 && count >= 0 && count <= GetSize() - start;
    }

    void Scroll(std::span<T> row, const T* values, std::size_t count, bool atEnd) const {
        if (atEnd) {
            std::shift_left(row.begin(), row.end(), count);
        } else {
            std::shift_right(row.begin(), row.end(), count);
        }
        const std::span<T> vacated = atEnd ? row.last(count) : row.first(count);
        if (values) {
            std::copy_n(values, count, vacated.begin());
        } else {
            std::ranges::fill(vacated, m_fill);
        }
    }

    std::vector<T> m_cells;
    T m_fill{};
};

using NCFloatArray = NumericArray<float>;
using NCDoubleArray = NumericArray<double>;
using NCUIntArray = NumericArray<int>;             // signed, because every reader wants it so
using NCDWordArray = NumericArray<unsigned long>;  // DWORD and COLORREF

// A list of texts that makes up a numbered label for any index past its end. Hosts exchange it as
// tab-separated text, in which a run of tabs is one separator.
class CLabelArray {
public:
    using value_type = std::string;

    CLabelArray() = default;
    CLabelArray(std::initializer_list<std::string> labels) : m_labels(labels) {}

    int GetSize() const { return static_cast<int>(m_labels.size()); }
    bool IsEmpty() const { return m_labels.empty(); }
    bool HasIndex(std::int64_t index) const { return static_cast<std::uint64_t>(index) < m_labels.size(); }

    // The stored label; past the end, the prefix and index + 1; empty for a negative index.
    std::string GetLabel(std::int64_t index) const;
    std::string GetAt(std::int64_t index) const { return GetLabel(index); }
    // The stored label, or an empty text outside the array. Valid until the array changes.
    std::string_view Stored(std::int64_t index) const;

    // Does nothing outside the array.
    void SetAt(std::int64_t index, std::string_view text);
    void SetAtGrow(int index, std::string_view text);
    int Add(std::string_view text);
    // A negative size counts as 0.
    void SetSize(int size);
    void GrowTo(int size) { SetSize(std::max(size, GetSize())); }
    void RemoveAll() { m_labels = std::vector<std::string>(); }

    const std::string& Prefix() const { return m_prefix; }
    void SetPrefix(std::string_view prefix) { m_prefix = prefix; }
    // How many labels GetTabText gives; 0 stands for the size of the array.
    int LabelCount() const { return m_labelCount; }
    void SetLabelCount(int count) { m_labelCount = count; }

    // Each label followed by a tab.
    std::string GetTabText() const;
    std::int64_t GetTabTextLength() const;
    std::string GetTabTextRange(int start, int count) const;
    // Replaces the contents by up to `count` fields; a text without any field gives `count` empty labels.
    void SetTabText(std::string_view text, int count);
    // Stores up to `count` fields from `start` on, growing only as far as there are fields.
    // False for a negative or overflowing range.
    bool SetTabTextRange(std::string_view text, int start, int count);
    // Scrolls `count` labels in at the end or the start; a null text gives empty ones.
    // Does nothing unless 0 < count < size.
    void InsertDeleteLabels(const char* text, int count, bool atEnd);

    auto begin() { return m_labels.begin(); }
    auto end() { return m_labels.end(); }
    auto begin() const { return m_labels.begin(); }
    auto end() const { return m_labels.end(); }

    friend bool operator==(const CLabelArray&, const CLabelArray&) = default;

private:
    int ExportedCount() const { return m_labelCount != 0 ? m_labelCount : GetSize(); }

    std::vector<std::string> m_labels;
    std::string m_prefix;
    int m_labelCount = 0;
};

}  // namespace qg
