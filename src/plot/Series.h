// The point source of the painters: one subset's values, and the places on the image that they come to.
#pragma once

#include <array>
#include <optional>
#include <span>
#include <utility>
#include <vector>

#include "core/DataGrid.h"
#include "plot/PlotJob.h"

namespace qg {

// A point that is to be drawn.
struct PlotPoint {
    int position = 0;  // in the series
    int index = 0;     // the host's point number
    DataPoint value;
    Point at;
    Point previous;          // where the point drawn before it is
    double precedingX = 0;   // of the last point before it that is not null, drawn or not
    bool isFirst = true;     // nothing has been drawn before it
    bool afterNull = false;  // a null point comes directly before it
};

// The values of one subset at the points of a job. Positions count those points from 0.
class Series {
public:
    Series(const PlotJob& job, int subset);

    // In a histogram the subset's bin counts, at 1, 2, 3 ...; otherwise its values.
    static Series OrBinsOf(const PlotJob& job, const PlottedSubset& subset);

    int Count() const { return m_count; }
    int IndexAt(int position) const { return m_points ? (*m_points)[position] : position; }

    // Nothing for a null value, and for an appended point that is not among the graphed ones.
    std::optional<double> XAt(int position) const {
        if (m_source == XSource::Position) {
            return position + 1.0;
        }
        if (m_source == XSource::Values) {
            return Read(m_x, position);
        }
        const double x = 1.0 + IndexAt(position) - m_graphed->At(0);
        return x >= 1 && x <= m_graphed->Count() ? std::optional(x) : std::nullopt;
    }
    std::optional<double> YAt(int position) const { return Read(m_y, position); }

    // The positions whose Y value is not null, in order, found by a scan that does nothing else.
    std::vector<int> HeldPositions() const;

    std::optional<DataPoint> ValueAt(int position) const {
        const auto x = XAt(position);
        const auto y = YAt(position);
        return x && y ? std::optional(DataPoint{*x, *y}) : std::nullopt;
    }

    // Calls `visit` with every PlotPoint: those that are not null, have a place, and lie beyond the host's
    // skip tolerance of the one drawn before. The first is measured from `start`. Returns the place of the
    // last point that has one, drawn or not.
    template <typename Visit>
    Point Trace(const Mapping& mapping, const PositionClamp& clamp, Visit&& visit, Point start = {}) const {
        const int tolerance = m_tolerance;
        PlotPoint point;
        point.previous = start;
        Batch batch;
        for (int first = 0; first < m_count; first += batch.count) {
            Load(batch, first);
            Place(batch, mapping, clamp);
            for (int i = 0; i < batch.count; ++i) {
                if (batch.at[i].x == Batch::kNoPlace) {
                    point.afterNull = true;
                    continue;
                }
                point.at = batch.at[i];
                if (!IsWithin(point.at, point.previous, tolerance)) {
                    point.position = first + i;
                    point.index = IndexAt(first + i);
                    point.value = {batch.x[i], batch.y[i]};
                    visit(std::as_const(point));
                    point.previous = point.at;
                    point.isFirst = false;
                }
                point.precedingX = batch.x[i];
                point.afterNull = false;
            }
        }
        return point.at;
    }

    // The same for a visit that needs only the places: calls `visit` with a span of those of each batch's
    // drawn points, in one loop without branches.
    template <typename Visit>
    Point TracePlaces(const Mapping& mapping, const PositionClamp& clamp, Visit&& visit) const {
        const int tolerance = m_tolerance;
        Point previous{};
        Point last{};
        Batch batch;
        std::array<Point, Batch::kCapacity> drawn;
        for (int first = 0; first < m_count; first += batch.count) {
            Load(batch, first);
            Place(batch, mapping, clamp);
            std::size_t count = 0;
            for (int i = 0; i < batch.count; ++i) {
                const Point at = batch.at[i];
                const bool placed = at.x != Batch::kNoPlace;
                const bool draws = placed && !IsWithin(at, previous, tolerance);
                drawn[count] = at;
                count += draws;
                previous = draws ? at : previous;
                last = placed ? at : last;
            }
            visit(std::span<const Point>(drawn.data(), count));
        }
        return last;
    }

private:
    enum class XSource { Values, Position, PlaceAmongGraphed };

    // Points are read and placed a few at a time, in loops that do nothing else. Null values are NaN.
    struct Batch {
        static constexpr int kCapacity = 256;
        static constexpr int kNoPlace = kIntMin;

        int count = 0;
        std::array<double, kCapacity> x;
        std::array<double, kCapacity> y;
        std::array<Point, kCapacity> at;
    };

    void Load(Batch& batch, int first) const;
    static void Place(Batch& batch, const Mapping& mapping, const PositionClamp& clamp);

    std::optional<double> Read(const DataGrid& grid, int position) const {
        const double value = grid.At(m_row, IndexAt(position));
        return grid.IsNull(value) ? std::nullopt : std::optional(value);
    }

    DataGrid m_x;
    DataGrid m_y;
    int m_row;
    XSource m_source;
    const IndexList* m_points;  // null for bins
    const IndexList* m_graphed;
    int m_count;
    int m_tolerance;
};

}  // namespace qg
