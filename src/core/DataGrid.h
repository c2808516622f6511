// Reads a host's data array as subsets by points, whatever its precision, orientation and length.
#pragma once

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <span>
#include <type_traits>

namespace qg {

// Where the cell of a subset and a point lies: at subset * subsetStride + point * pointStride.
struct GridShape {
    int points = 0;
    int subsetStride = 0;
    int pointStride = 1;

    static constexpr GridShape Of(int subsets, int points, bool subsetMajor) {
        subsets = std::max(subsets, 1);
        points = std::max(points, 0);
        return subsetMajor ? GridShape{points, points, 1} : GridShape{points, 1, subsets};
    }

    // One row of points that every subset shares.
    static constexpr GridShape SharedRow(int points) { return {std::max(points, 0), 0, 1}; }

    constexpr std::int64_t Cell(int subset, int point) const {
        return std::int64_t{subset} * subsetStride + std::int64_t{point} * pointStride;
    }
};

// One subset in the precision it is stored in, for loops that must be tight. T may be const.
template <typename T>
struct DataRow {
    using Value = std::remove_const_t<T>;

    T* first = nullptr;
    std::size_t stride = 1;
    int count = 0;  // the points that the array really holds
    Value null = 0;

    // `point` lies in 0 .. count - 1.
    T& operator[](int point) const { return first[static_cast<std::size_t>(point) * stride]; }
    Value At(int point) const { return point >= 0 && point < count ? (*this)[point] : null; }
    bool IsNull(Value value) const { return value == null || value != value; }

    static DataRow Of(std::span<T> cells, const GridShape& shape, int subset, Value null) {
        const std::int64_t start = shape.Cell(subset, 0);
        const auto size = static_cast<std::int64_t>(cells.size());
        if (subset < 0 || start >= size) {
            return {nullptr, 1, 0, null};
        }
        const std::int64_t held = (size - start - 1) / shape.pointStride + 1;
        return {cells.data() + start, static_cast<std::size_t>(shape.pointStride),
                static_cast<int>(std::min<std::int64_t>(held, shape.points)), null};
    }
};

// A view: it must not be kept across anything that lets the host change the array.
class DataGrid {
public:
    DataGrid() = default;

    // Float cells are compared with the null value as the host's float would hold it.
    DataGrid(std::span<const float> cells, GridShape shape, double null)
        : m_floats(cells), m_shape(shape), m_null(static_cast<float>(null)) {}
    DataGrid(std::span<const double> cells, GridShape shape, double null)
        : m_doubles(cells), m_shape(shape), m_null(null), m_isDouble(true) {}

    bool Empty() const { return m_floats.empty() && m_doubles.empty(); }
    const GridShape& Shape() const { return m_shape; }
    double Null() const { return m_null; }

    // The null value and NaN both mark a missing point.
    bool IsNull(double value) const { return value == m_null || value != value; }

    // A cell that the array does not hold reads as the null value.
    double At(int subset, int point) const {
        const auto cell = static_cast<std::uint64_t>(m_shape.Cell(subset, point));
        if (cell < m_floats.size()) {
            return m_floats[static_cast<std::size_t>(cell)];
        }
        return cell < m_doubles.size() ? m_doubles[static_cast<std::size_t>(cell)] : m_null;
    }

    // How many leading points of the subset the array holds: no loop needs to go further.
    int HeldPoints(int subset) const {
        return VisitRow(subset, [](const auto& row) { return row.count; });
    }

    // Calls `visit` with the subset as a DataRow<const float> or a DataRow<const double>.
    template <typename Visitor>
    std::invoke_result_t<Visitor, DataRow<const double>> VisitRow(int subset, Visitor&& visit) const {
        if (m_isDouble) {
            return visit(DataRow<const double>::Of(m_doubles, m_shape, subset, m_null));
        }
        return visit(DataRow<const float>::Of(m_floats, m_shape, subset, static_cast<float>(m_null)));
    }

private:
    std::span<const float> m_floats;
    std::span<const double> m_doubles;
    GridShape m_shape;
    double m_null = 0.0;
    bool m_isDouble = false;
};

}  // namespace qg
