// Contour levels, and the cutting of one grid cell by a level into lines or filled pieces.
#pragma once

#include <array>
#include <cstddef>
#include <span>
#include <vector>

namespace qg {

// No picture can tell more levels apart; the limit keeps a tiny step from hanging a build.
inline constexpr std::size_t kMaxContourLevels = 10000;

// The minimum itself, or the multiple of the step at or below it. A negative minimum that is a
// multiple already starts one step lower, which hosts' colour lists rely on.
double FirstContourLevel(double minimum, double step, bool fromMinimum);

// first, first + step, ... up to `last`, summed in single precision. A step that is not positive
// gives no levels, and the list ends where the step no longer raises the level.
std::vector<float> ContourLevels(double first, double last, double step);

// Of `levels` that cross a cell whose outline can show `room` of them apart, every how many-th is drawn.
// Levels packed closer look the same while each costs a figure. Counting the levels walked from the first of
// all keeps neighbouring cells of one stride in step.
inline std::size_t LevelStride(std::size_t levels, std::size_t room) {
    room = room == 0 ? 1 : room;
    return levels > room ? (levels + room - 1) / room : 1;
}

// The heights at a cell's corners, in order round the cell:
//
//     3 --- 2    next row
//     |     |
//     0 --- 1    this row
using CellHeights = std::array<double, 4>;

// How far each corner of a cell lies from its corner 0, in rows and columns, in the order of CellHeights.
struct CornerStep {
    int row = 0;
    int column = 0;
};
inline constexpr std::array<CornerStep, 4> kCellCorners{{{0, 0}, {0, 1}, {1, 1}, {1, 0}}};

// A place on a cell's outline: `fraction` of the way from corner `from` to corner `to`. Edges always
// run 0-1, 1-2, 3-2 and 0-3, so that neighbouring cells agree on the points they share. The caller
// turns it into coordinates.
struct CellPoint {
    std::size_t from = 0;
    std::size_t to = 0;
    double fraction = 0;

    bool IsCorner() const { return from == to; }
    // Of the four edges only 0-1 and 3-2 have corners that sum to 1 modulo 4.
    bool IsAlongRow() const { return from != to && (from + to) % 4 == 1; }
};

// The corners that each edge runs from and to: edge i lies between corner i and the next round the cell, and
// runs from the node of the lower subset or point.
struct CellEdge {
    std::size_t from = 0;
    std::size_t to = 0;
};
inline constexpr std::array<CellEdge, 4> kCellEdges{{{0, 1}, {1, 2}, {3, 2}, {0, 3}}};

// A few points of a cell's outline, in walking order.
class CellPoints {
public:
    static constexpr std::size_t kCapacity = 7;  // four crossings and three corners

    void Add(const CellPoint& point) { m_points[m_size++] = point; }
    std::size_t size() const { return m_size; }
    bool empty() const { return m_size == 0; }
    const CellPoint& operator[](std::size_t index) const { return m_points[index]; }
    const CellPoint* begin() const { return m_points.data(); }
    const CellPoint* end() const { return m_points.data() + m_size; }

private:
    std::array<CellPoint, kCapacity> m_points;
    std::size_t m_size = 0;
};

// Where a level crosses a cell's outline. Line i joins crossings 2i and 2i + 1.
struct LevelCut {
    CellPoints crossings;

    std::size_t LineCount() const { return crossings.size() == 4 ? 2 : crossings.size() >= 2 ? 1 : 0; }
};

// The parts of a cell to fill with a band's colour. Bands are painted from the lowest up, so a piece
// holds everything above the band's level and later bands paint over it.
struct BandCut {
    std::array<CellPoints, 4> storage;
    std::size_t count = 0;
    bool crossed = false;  // the level meets the outline; otherwise a piece is the whole cell

    std::span<const CellPoints> Pieces() const { return {storage.data(), count}; }
};

// A corner exactly on the level crosses both its edges. In a saddle the two high corners are cut off.
LevelCut CutLevel(const CellHeights& heights, double level);
BandCut CutBand(const CellHeights& heights, double level, double nextLevel);

// A quick test for the loop over levels and cells: false when neither cut can yield anything.
// Pass the level twice for lines.
inline bool MayCut(const CellHeights& h, double level, double nextLevel) {
    const bool below = h[0] < level && h[1] < level && h[2] < level && h[3] < level;
    const bool above = h[0] > nextLevel && h[1] > nextLevel && h[2] > nextLevel && h[3] > nextLevel;
    return !below && !above;
}

}  // namespace qg
