// Draws boxes in the four border styles, and records the regions that stand in for fills and shadows.
#include "chart/image/BorderBox.h"

#include <cmath>

#include "chart/image/DeviceGrid.h"

namespace qg {
namespace {

// Draws boxes into a layer's recorder and adds regions to the canvas for what a metafile cannot
// carry. DrawBorderBox and DrawOwnBox turn their arguments into one Box, and DrawBox works from
// the back: shadow, bevel, then fill and outline. A fill of the marker colour stays unpainted, so
// that the region behind it shows. Shadows over regions become blended strips in the canvas's
// region list. DrawGraphShadow has to follow the data, since it paints the desk's colour over what
// ran out of the boxes.
constexpr COLORREF kBevelDark = RGB(80, 80, 80);
constexpr COLORREF kBevelLight = RGB(225, 225, 225);
constexpr double kBevelPixels = 2;

// Without a window there are no pixels to go by: the bevel is a quarter of a cell of this area.
constexpr double kBevelCellArea = double{0.0000333333F} * kImageExtent * kImageExtent;
constexpr int kBevelsPerCell = 4;

// Shadows are shallower in the bitmap and gradient mode.
constexpr float kSoftShadowX = 0.8F;
constexpr float kSoftShadowY = 0.7F;

enum class Shadow {
    None,
    Solid,
    StripsBelow,  // blended into the desk, before the other regions are painted
    StripsOnTop,
};

struct Box {
    Rect rect;
    int style = 0;
    ShadowDepth depth;
    Shadow shadow = Shadow::None;
    COLORREF outlineColor = 0;
    COLORREF fillColor = 0;
    bool filled = false;
    BoxOutline outline;
};

void DrawQuad(Recorder& recorder, const Rect& r) {
    recorder.Polygon({r.TopLeft(), {r.right, r.top}, r.BottomRight(), {r.left, r.bottom}});
}

void AddShadowStrips(const ChartState& state, Canvas& canvas, const Rect& under, const Rect& beside,
                     bool onTop) {
    const Size image = ImagePixels(state.layout).Extent();
    BackgroundRegion strip{.kind = BackgroundRegion::Kind::Shadow,
                           .pixels = ToPixels(under, image),
                           .shadowUnderBox = true,
                           .shadowOnTop = onTop};
    canvas.AddRegion(strip);

    // The strips must not overlap, or their corner would be blended twice.
    const int lastRow = SatSub(strip.pixels.top, 1);
    // AddRegion has stored a copy, so the same object can serve for the second strip, which keeps
    // the first one's shadowOnTop.
    strip.pixels = ToPixels(beside, image);
    strip.pixels.bottom = lastRow;
    strip.shadowUnderBox = false;
    canvas.AddRegion(strip);
}

void DrawShadow(const ChartState& state, Canvas& canvas, Recorder& recorder, const Box& box) {
    const bool soft = state.style.bitmapGradientMode != 0;
    // In the bitmap and gradient mode a depth of 10 by 10 shrinks to 8 by 7.
    const Rect cast = box.rect.Offset(soft ? Scale(box.depth.dx, kSoftShadowX) : box.depth.dx,
                                      soft ? Scale(box.depth.dy, kSoftShadowY) : box.depth.dy);
    // For a box of 100 to 500 across and 100 to 300 down with depth 10 by 10, this is 110 to 510
    // by 300 to 310, and the strip beside it is 500 to 510 by 110 to 310. Both hold the corner,
    // which does no harm in one opaque colour; AddShadowStrips cuts it from the second.
    const Rect under{cast.left, box.rect.bottom, cast.right, cast.bottom};
    const Rect beside{box.rect.right, cast.top, cast.right, cast.bottom};

    if (box.shadow == Shadow::Solid) {
        for (const Rect& strip : {under, beside}) {
            // The border style is not asked here: a depth of 0 leaves the strip empty, and it is
            // skipped.
            if (!strip.IsEmpty()) {
                recorder.FillRect(strip, Brush::Solid(state.work.colors.shadow));
            }
        }
    } else if (box.shadow != Shadow::None && box.style == QGBS_SHADOW) {
        // Only the shadow style gets this far, because the painter's inclusive sizes would give
        // pixels even to a strip without depth.
        AddShadowStrips(state, canvas, under, beside, box.shadow == Shadow::StripsOnTop);
    }
}

Size BevelSize(const ImageSize& image, bool hasWindow) {
    if (hasWindow) {
        // Two pixels as a share of the image's extent: at a width of 500 pixels this is 1/250 of
        // it.
        const int width = ToInt(kBevelPixels * kImageExtent / image.width);
        return {width, Scale(width, image.aspect)};
    }
    return {ToInt(std::sqrt(kBevelCellArea * image.aspect)) / kBevelsPerCell,
            ToInt(std::sqrt(kBevelCellArea / image.aspect)) / kBevelsPerCell};
}

// Each half is a six-cornered band, dark along the top and left, light along the bottom and right,
// and the two meet at the other corners. The bevel lies outside the inner rectangle, so the fill
// drawn later does not cover it.
void DrawBevel(Recorder& recorder, const Rect& inner, Size bevel) {
    const Rect outer = inner.Inflated(bevel.width, bevel.height);
    const auto drawHalf = [&](COLORREF color, Point innerCorner, Point outerCorner) {
        recorder.SelectPen(Pen::Solid(color));
        recorder.SelectBrush(Brush::Solid(color));
        recorder.Polygon({innerCorner,
                          {inner.right, inner.top},
                          {outer.right, outer.top},
                          outerCorner,
                          {outer.left, outer.bottom},
                          {inner.left, inner.bottom}});
    };
    drawHalf(kBevelDark, inner.TopLeft(), outer.TopLeft());
    drawHalf(kBevelLight, inner.BottomRight(), outer.BottomRight());
}

void DrawBox(const ChartState& state, Canvas& canvas, Layer layer, const Box& box) {
    Recorder& recorder = canvas.Layer(layer);
    DrawShadow(state, canvas, recorder, box);
    if (box.style == QGBS_INSET) {
        DrawBevel(recorder, box.rect, BevelSize(state.layout.image, canvas.HasWindow()));
    }

    const bool open = box.fillColor == kMarkerColor;
    const bool solid = box.filled && !open;
    // A solid box is drawn whatever its outline flags say. Without a fill the outline must be
    // wanted, and an open box needs whenOpen too, or it would get a second frame over its region's
    // own.
    if (solid || (box.outline.drawn && (!open || box.outline.whenOpen))) {
        // An inset box has its bevel for an edge and gets no pen.
        const bool lined = box.style != QGBS_INSET && box.style != QGBS_NONE;
        recorder.SelectPen(lined ? Pen::Solid(box.outlineColor, state.layout.thinLineWidth) : Pen::Null());
        recorder.SelectBrush(solid ? Brush::Solid(box.fillColor) : Brush::Hollow());
        DrawQuad(recorder, lined ? OnLastPixels(state.layout, box.rect) : box.rect);
    }
}

}  // namespace

bool ShowsRegions(COLORREF fill, const Background& background) {
    return fill == kMarkerColor && HasRegions(background);
}

bool DeskShowsRegions(const ChartState& state) {
    return ShowsRegions(state.work.colors.deskFill, state.backgrounds.desk);
}

void DrawBorderBox(const ChartState& state, Canvas& canvas, BoxKind kind, const Rect& box, BoxOutline outline,
                   Layer layer) {
    const ColorSet& colors = state.work.colors;
    const bool isTable = kind == BoxKind::TableFill || kind == BoxKind::TableOutline;
    const bool filled = kind == BoxKind::GraphFill || kind == BoxKind::TableFill;

    COLORREF fill = isTable ? colors.tableBack : colors.graphBack;
    // Outside the bitmap and gradient mode no region is painted into an open box, so it takes the
    // desk's colour. If that is the marker as well, the box stays open.
    if (fill == kMarkerColor && !state.style.bitmapGradientMode) {
        fill = colors.deskFill;
    }
    Shadow shadow = kind == BoxKind::GraphFinal ? Shadow::None : Shadow::Solid;
    // Over desk regions only the fill kinds cast a shadow. Strips from the outline kinds as well
    // would blend the same shadow twice.
    if (DeskShowsRegions(state)) {
        shadow = filled ? Shadow::StripsBelow : Shadow::None;
    }
    DrawBox(state, canvas, layer,
            {box, state.style.borderStyle, state.layout.shadow, shadow,
             isTable ? colors.tableFore : colors.graphFore, fill, filled, outline});
}

void DrawOwnBox(const ChartState& state, Canvas& canvas, const OwnBox& box, Layer layer) {
    // A direct drawing happens outside any build, so its shadow is drawn solid at once instead of
    // being recorded as a region.
    DrawBox(state, canvas, layer,
            {.rect = box.rect,
             .style = box.style,
             .depth = box.depth,
             .shadow = box.overRegions && !canvas.IsDirect() ? Shadow::StripsOnTop : Shadow::Solid,
             .outlineColor = box.ink,
             .fillColor = box.fill,
             .filled = true,
             .outline = {}});
}

void DrawGraphShadow(const ChartState& state, Canvas& canvas, const Rect& box,
                     const std::optional<Rect>& lowerBox) {
    // An open desk has no colour to cover with.
    if (state.work.colors.deskFill == kMarkerColor) {
        return;
    }
    Recorder& recorder = canvas.Layer(Layer::Plot);
    // Without a pen the quads draw no edge into the boxes that stay open.
    recorder.SelectPen(Pen::Null());
    recorder.SelectBrush(Brush::Solid(state.work.colors.deskFill));

    int covered = 0;
    // Covers the band from the last covered row down to the opening, then both sides of the
    // opening. With boxes at 100 to 400 and 500 to 700 down, the full bands are 0 to 100, 400 to
    // 500 and 700 to the extent. The second box must therefore lie below the first.
    const auto coverAboveAndBeside = [&](const Rect& open) {
        DrawQuad(recorder, {0, covered, kImageExtent, open.top});
        DrawQuad(recorder, {0, open.top, open.left, open.bottom});
        DrawQuad(recorder, {open.right, open.top, kImageExtent, open.bottom});
        covered = open.bottom;
    };
    coverAboveAndBeside(box);
    if (lowerBox) {
        coverAboveAndBeside(*lowerBox);
    }
    DrawQuad(recorder, {0, covered, kImageExtent, kImageExtent});
}

void AddBackgroundRegions(const ChartState& state, Canvas& canvas, const Background& background,
                          const Rect& area, bool framed) {
    const Rect pixels = ToPixels(area, state.layout.image.Pixels());
    if (background.gradientStyle != 0) {
        canvas.AddRegion({.kind = BackgroundRegion::Kind::Gradient,
                          .pixels = pixels,
                          .framed = framed,
                          .gradientStart = background.gradientStart,
                          .gradientEnd = background.gradientEnd,
                          .gradientStyle = background.gradientStyle});
    }
    // Added after the gradient, so it is painted over it. The region takes only a weak reference
    // and does not keep the bitmap alive until painting.
    if (background.bitmapStyle != 0) {
        canvas.AddRegion({.kind = BackgroundRegion::Kind::Bitmap,
                          .pixels = pixels,
                          .framed = framed,
                          .bitmap = background.Bitmap(),
                          .bitmapStyle = background.bitmapStyle});
    }
}

}  // namespace qg
