// The colours and backgrounds of the quick styles: light, medium and dark, each with four borders.
#include "chart/menus/QuickStyles.h"

namespace qg {
namespace {

// Writes a ready-made look into the chart: border, host colours, grid pen colour and, in gradient
// mode, the backgrounds. ApplyQuickStyle turns the style code into a row number that serves both
// tables, so a row of kPlainStyles and the same row of kRichStyles must describe the same style.
// The gradient mode is read at the moment of the call and decides which table is used; the plain
// one leaves the backgrounds as they are.
constexpr int kBorders[] = {QGBS_INSET, QGBS_SHADOW, QGBS_LINE, QGBS_NONE};

// Colours are COLORREF values with red in the lowest byte, so 0x800000 is a dark blue and 0x00FFFF
// is yellow.
struct PlainStyle {
    ColorSet colors;
    COLORREF grid;
};

// {desk, desk text, shadow, graph fore, graph back, table fore, table back}, grid
constexpr PlainStyle kPlainStyles[] = {
    {{0xC0C0C0, 0x000000, 0x808080, 0xC0C0C0, 0xFFFFFF, 0x000000, 0xFFFFFF}, 0xE1E1E1},
    {{0xC0C0C0, 0x000000, 0xA0A0A0, 0x808080, 0xE1E1E1, 0x000000, 0xFFFFFF}, 0xF5F5F5},
    {{0xC0C0C0, 0x000000, 0xA0A0A0, 0x000000, 0xC8FFFF, 0x000000, 0xFFFFFF}, 0xC0C0C0},
    {{0xC0C0C0, 0x800000, 0xA0A0A0, 0x808000, 0xC0C0C0, 0x808000, 0xC0C0C0}, 0xE1E1E1},
    {{0xC0C0C0, 0x000000, 0xA0A0A0, 0xC0C0C0, 0x808080, 0xFFFFFF, 0x808080}, 0x555555},
    {{0xC0C0C0, 0x000000, 0xA0A0A0, 0xFFFFFF, 0x808000, 0x000000, 0xFFFFFF}, 0xA0A000},
    {{0x286E6E, 0x000000, 0x000000, 0x000000, 0x008080, 0x000000, 0x008080}, 0x005A5A},
    {{0x767676, 0xFFFFFF, 0x000000, 0xC0C0C0, kMarkerColor, 0xFFFFFF, kMarkerColor}, 0x5A5A5A},
    {{0x8C8C8C, 0xFFFFFF, 0x3C3C3C, 0x808080, 0x000000, 0xFFFFFF, 0x000000}, 0x323232},
    {{0x500000, 0x00FFFF, 0x000000, 0x808080, 0x52102F, 0xFFFFFF, 0x52102F}, 0x781E3C},
    {{0x000000, 0x00FF00, 0x3C3C3C, 0xC0C0C0, 0x3C3C3C, 0x00FF00, 0x000000}, 0x505050},
    {{0x000000, 0xFFFFFF, 0x3C3C3C, 0x808080, 0x000000, 0xFFFFFF, 0x000000}, 0x323232},
};

// Holds a tile, a fade or neither. The two colours count only while `fades` is set, so black at
// both ends is a valid fade and not a sign of an empty one.
struct Fill {
    const char* tile = nullptr;
    bool fades = false;
    COLORREF top = 0;
    COLORREF bottom = 0;
};

constexpr Fill kOpen;  // the desk shows through

constexpr Fill Tile(const char* name) {
    return {.tile = name};
}

constexpr Fill Fade(COLORREF top, COLORREF bottom) {
    return {.fades = true, .top = top, .bottom = bottom};
}

struct RichStyle {
    Fill desk;
    Fill graph;
    Fill table;
    COLORREF deskText;
    COLORREF graphFore;
    COLORREF tableFore;
    COLORREF grid;
};

// One shadow colour serves all rich styles, which is why RichStyle has no field for it.
constexpr COLORREF kRichShadow = 0x808080;

// clang-format off
constexpr RichStyle kRichStyles[] = {
    {Tile("1700"), Fade(0xB4DCDC, 0x968282), Fade(0xB4DCDC, 0x968282), 0x000000, 0x000000, 0x000000, 0xA0EBEB},
    {Tile("1701"), Fade(0xD7F0D7, 0x329632), Fade(0xD7F0D7, 0x329632), 0x000000, 0x000000, 0x000000, 0xCDF5CD},
    {Tile("1702"), Tile("1709"), Tile("1710"), 0x000000, 0x000000, 0x000000, 0xEBCDCD},
    {Tile("1703"), kOpen, kOpen, 0x000000, 0x000000, 0x000000, 0xE6C8C8},
    {Tile("1704"), Fade(0xC8C800, 0x787800), Fade(0xC8C800, 0x787800), 0xFFFFFF, 0x000000, 0x000000, 0x696900},
    {Tile("1705"), Fade(0xCDDCCD, 0x145014), Fade(0xCDE6CD, 0x287828), 0xFFFFFF, 0x000000, 0x000000, 0x468C46},
    {Fade(0x46146E, 0x286E6E), Fade(0x146464, 0x14A0A0), Fade(0x000000, 0x822828), 0xFFFFFF, 0x000000, 0xFFFFFF, 0x555555},
    {Tile("1706"), kOpen, kOpen, 0xFFFFFF, 0xE8E8E8, 0xFFFFFF, 0x7D7D7D},
    {Fade(0x28326E, 0x46143C), Fade(0x000000, 0x5A005A), Fade(0x000000, 0x822828), 0xFFFFFF, 0xAAAAAA, 0xFFFFFF, 0x2D2D2D},
    {Tile("1707"), Fade(0x004600, 0x001400), Fade(0x004600, 0x001400), 0xFFFFFF, 0xA0A0A0, 0x00FFFF, 0x005A00},
    {Tile("1708"), Fade(0x6E3C3C, 0x32140A), Fade(0x6E3C3C, 0x32140A), 0xC0C0C0, 0xA0A0A0, 0xFFFFFF, 0x280000},
    {Fade(0x462828, 0x000000), kOpen, kOpen, 0xFFFFFF, 0x8A8A8A, 0xFFFFFF, 0x323232},
};
// clang-format on

// What the fill does not use keeps its name or colours.
void SetFill(Background& background, const Fill& fill) {
    // Both styles are written in every case, so a tile ends an earlier fade, a fade ends an
    // earlier tile, and kOpen ends both.
    background.bitmapStyle = fill.tile ? QGBM_TILED : QGBM_NONE;
    background.gradientStyle = fill.fades ? QGGR_VERTICAL : QGGR_NONE;
    if (fill.tile) {
        background.bitmapName = fill.tile;
    }
    if (fill.fades) {
        background.gradientStart = fill.top;
        background.gradientEnd = fill.bottom;
    }
}

void ApplyRichStyle(ChartState& state, const RichStyle& style) {
    Backgrounds& backgrounds = state.backgrounds;
    backgrounds.DropBitmaps();
    SetFill(backgrounds.desk, style.desk);
    SetFill(backgrounds.table, style.table);
    for (Background& axis : backgrounds.graph) {
        SetFill(axis, style.graph);
    }
    // This replaces the whole colour set. The desk, graph and table surfaces get kMarkerColor in
    // every rich style, since their look comes from the fills above; only the text and fore
    // colours differ by style.
    state.look.host.colors = {.deskFill = kMarkerColor,
                              .deskText = style.deskText,
                              .shadow = kRichShadow,
                              .graphFore = style.graphFore,
                              .graphBack = kMarkerColor,
                              .tableFore = style.tableFore,
                              .tableBack = kMarkerColor};
    state.style.gridPenColor = style.grid;
}

}  // namespace

void ApplyQuickStyle(ChartState& state, int style) {
    if (style < QGQS_NONE || style > QGQS_DARKNOBORDER) {
        return;
    }
    state.style.quickStyle = style;
    // Choosing no style only records that choice; the border and colours of the style before it
    // stay in place.
    if (style == QGQS_NONE) {
        return;
    }
    const int row = style - QGQS_LIGHTINSET;
    // The styles run in groups of four with the borders in the same order, so the remainder picks
    // the border: row 6, the third medium style, gives 6 % 4 = 2, which is QGBS_LINE. Reordering
    // kBorders would mismatch the style codes.
    state.style.borderStyle = kBorders[row % std::size(kBorders)];
    if (state.style.bitmapGradientMode) {
        ApplyRichStyle(state, kRichStyles[row]);
    } else {
        state.look.host.colors = kPlainStyles[row].colors;
        state.style.gridPenColor = kPlainStyles[row].grid;
    }
}

}  // namespace qg
