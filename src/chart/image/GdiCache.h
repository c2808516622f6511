// Limits how many different pens and brushes one drawing pass uses.
#pragma once

#include <cstddef>
#include <unordered_set>
#include <vector>

#include "win/Recorder.h"

namespace qg {

// As a brush colour: no fill.
inline constexpr COLORREF kHollowColor = 0xFFFFFFFF;

// Make one for each pass. Past 199 pens, 199 solid brushes or 99 hatch brushes it answers with the tool of
// the nearest colour, which shows in pictures of many colours. It holds descriptions; the recorder owns the
// objects.
class GdiCache {
public:
    // Each selects the tool that it answers with, and returns it. For the pen of a line type see
    // LinePens::Data.
    Pen SelectCachedPen(Recorder& recorder, const Pen& pen);
    Brush SelectCachedBrush(Recorder& recorder, COLORREF color);
    Brush SelectCachedHatchBrush(Recorder& recorder, COLORREF color, int hatchStyle);

private:
    struct Tool {
        COLORREF color = 0;
        int style = 0;
        int width = 0;

        friend bool operator==(const Tool&, const Tool&) = default;
    };

    class Shelf {
    public:
        Shelf(std::size_t limit, bool keepsStyle) : m_limit(limit), m_keepsStyle(keepsStyle) {}
        Tool Take(const Tool& wanted);

    private:
        struct Hash {
            std::size_t operator()(const Tool& tool) const;
        };

        Tool Nearest(const Tool& wanted) const;

        std::size_t m_limit;
        bool m_keepsStyle;          // a stand-in must have the style that was asked for
        std::vector<Tool> m_tools;  // oldest first
        std::unordered_set<Tool, Hash> m_known;
    };

    static constexpr std::size_t kMostPens = 199;
    static constexpr std::size_t kMostSolidBrushes = 199;
    static constexpr std::size_t kMostHatchBrushes = 99;

    Shelf m_pens{kMostPens, false};
    Shelf m_brushes{kMostSolidBrushes, false};
    Shelf m_hatches{kMostHatchBrushes, true};
};

}  // namespace qg
