// The two sides on which an x/y chart has Y axes, the two for X axes, and pairs indexed by them.
#pragma once

#include <array>

#include "chart/Background.h"

namespace qg {

inline constexpr int kMaxExtraAxes = 5;  // extra X axes on each side of a scientific graph

enum class YSide : unsigned char { Left, Right };
enum class XSide : unsigned char { Bottom, Top };

inline constexpr std::array kYSides{YSide::Left, YSide::Right};
inline constexpr std::array kXSides{XSide::Bottom, XSide::Top};

template <typename T>
struct LeftRight {
    T left{};
    T right{};

    constexpr T& operator[](YSide side) { return side == YSide::Left ? left : right; }
    constexpr const T& operator[](YSide side) const { return side == YSide::Left ? left : right; }
};

template <typename T>
struct BottomTop {
    T bottom{};
    T top{};

    constexpr T& operator[](XSide side) { return side == XSide::Bottom ? bottom : top; }
    constexpr const T& operator[](XSide side) const { return side == XSide::Bottom ? bottom : top; }
};

// An axis number (0..5) is the host's name for a Y axis. A slot is its position among the axes that
// have something to graph. The two differ as soon as an axis is left out, so the tables say which they take.
template <typename T>
using ByAxis = std::array<T, kMaxAxes>;
template <typename T>
using BySlot = std::array<T, kMaxAxes>;
template <typename T>
using ByExtraAxis = std::array<T, kMaxExtraAxes>;

}  // namespace qg
