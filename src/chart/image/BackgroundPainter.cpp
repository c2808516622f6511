// Paints backgrounds with real GDI calls. Right and bottom edges are inside every rectangle here.
#include "chart/image/BackgroundPainter.h"

#include <algorithm>
#include <climits>
#include <cstdint>

#include "win/Handles.h"

namespace qg {
namespace {

// Paints what the recorded picture leaves open, straight onto a device context. PaintBackgrounds
// does nothing unless the bitmap and gradient mode is on and some fill is the marker colour. It
// then works from back to front: the desk, the lower shadows, the gradient and bitmap regions with
// their outlines, the upper shadows. Regions are relative to the image and are shifted by the
// area's corner first. Edges are inclusive, so sizes gain one pixel before they go to GDI.
constexpr BYTE kShadowAlpha = 128;

// No device is larger; it bounds the tiling of a rectangle that a host makes up.
constexpr Rect kPaintable{SHRT_MIN, SHRT_MIN, SHRT_MAX, SHRT_MAX};

enum class Anchor { Start, Center, End };

// Where a bitmap's visible part starts along one direction, in the bitmap and in its area.
struct Offsets {
    int source = 0;
    int target = 0;
};

// Slack is the room left beside the bitmap. When positive it shifts the bitmap into the area; when
// negative it skips that much of the bitmap. At the end of a 200-pixel area, a 50-pixel side gives
// target 150, while a 300-pixel side gives slack -100 and so source 100.
Offsets Place(Anchor anchor, int bitmapSide, int areaSide) {
    const int slack = anchor == Anchor::Center ? SatSub(areaSide / 2, bitmapSide / 2)
                      : anchor == Anchor::End  ? SatSub(areaSide, bitmapSide)
                                               : 0;
    return {std::max(SatSub(0, slack), 0), std::max(slack, 0)};
}

struct Anchors {
    Anchor across;
    Anchor down;
};

// From QGBM_TOPLEFT to QGBM_CENTER.
constexpr Anchors kAnchors[] = {{Anchor::Start, Anchor::Start},  {Anchor::Center, Anchor::Start},
                                {Anchor::End, Anchor::Start},    {Anchor::Start, Anchor::End},
                                {Anchor::Center, Anchor::End},   {Anchor::End, Anchor::End},
                                {Anchor::Center, Anchor::Center}};

Size InclusiveSize(const Rect& rect) {
    return {SatAdd(rect.Width(), 1), SatAdd(rect.Height(), 1)};
}

TRIVERTEX Vertex(Point at, COLORREF color) {
    // TRIVERTEX channels have 16 bits, so the 8-bit value goes into the high byte: 255 becomes
    // 0xFF00.
    const auto widen = [](BYTE channel) { return static_cast<COLOR16>(channel << 8); };
    return {at.x, at.y, widen(GetRValue(color)), widen(GetGValue(color)), widen(GetBValue(color)), 0};
}

class Painter {
public:
    Painter(HDC reference, HDC target) : m_reference(reference), m_target(target) {}

    void Gradient(const Rect& rect, COLORREF start, COLORREF end, int style) const {
        // FillRect and GdiGradientFill leave out the right and bottom edges, so the rectangle
        // grows by one first.
        const Rect outer = Rect::FromSize(rect.TopLeft(), InclusiveSize(rect));
        if (start == end) {
            const RECT fill = ToWin32(outer);
            FillRect(m_target, &fill, UniqueBrush(CreateSolidBrush(start)).Get());
            return;
        }
        TRIVERTEX corners[] = {Vertex(outer.TopLeft(), start), Vertex(outer.BottomRight(), end)};
        GRADIENT_RECT mesh{0, 1};
        GdiGradientFill(m_target, corners, std::size(corners), &mesh, 1,
                        style == QGGR_VERTICAL ? GRADIENT_FILL_RECT_V : GRADIENT_FILL_RECT_H);
    }

    // The desk's copies are one pixel smaller than a region's, and one higher at the bottom: `trim`.
    // False for a bitmap without pixels.
    bool Picture(const Rect& rect, HBITMAP bitmap, int style, int trim) const {
        BITMAP info{};
        // A null handle makes GetObject return 0, so a desk without a bitmap ends here. Tile also
        // relies on positive sides, or its loops would not advance.
        if (!GetObjectA(bitmap, sizeof info, &info) || info.bmWidth <= 0 || info.bmHeight <= 0) {
            return false;
        }
        const UniqueDC source(CreateCompatibleDC(m_reference));
        // Declared after the context, so that it is destroyed while the context still exists.
        const ScopedSelection selected(source.Get(), bitmap);
        const Size picture{info.bmWidth, info.bmHeight};
        const Size area = InclusiveSize(rect);
        const Size block{SatSub(area.width, trim), SatSub(area.height, trim)};

        if (style == QGBM_TILED) {
            Tile(rect.Intersection(kPaintable), source.Get(), picture);
        } else if (style >= QGBM_TOPLEFT && style <= QGBM_CENTER) {
            const Anchors anchors = kAnchors[style - QGBM_TOPLEFT];
            const Offsets x = Place(anchors.across, picture.width, area.width);
            Offsets y = Place(anchors.down, picture.height, area.height);
            // With a 200-pixel area and a 50-pixel picture the desk's copy starts at 149 instead
            // of 150, which keeps its last row inside the 199-pixel block. A taller picture keeps
            // target 0 and is cut by its source offset.
            if (anchors.down == Anchor::End && picture.height <= area.height) {
                y.target -= trim;
            }
            BitBlt(m_target, SatAdd(rect.left, x.target), SatAdd(rect.top, y.target),
                   std::min(block.width, picture.width - x.source),
                   std::min(block.height, picture.height - y.source), source.Get(), x.source, y.source,
                   SRCCOPY);
        } else {
            // Any style that is neither tiled nor anchored is stretched to the block, unknown
            // values included.
            StretchBlt(m_target, rect.left, rect.top, block.width, block.height, source.Get(), 0, 0,
                       picture.width, picture.height, SRCCOPY);
        }
        return true;
    }

    void Shadow(const Rect& rect, bool underBox) const {
        const UniqueDC source(CreateCompatibleDC(m_reference));
        // Made from the reference, because a new memory context holds a monochrome bitmap and
        // would yield another one.
        const UniqueBitmap pixel(CreateCompatibleBitmap(m_reference, 1, 1));
        const ScopedSelection selected(source.Get(), pixel.Get());
        PatBlt(source.Get(), 0, 0, 1, 1, BLACKNESS);
        // If the lower strip is recorded from row 100, the strip at the side ends at 99. The extra
        // row in the blend takes that one to 100, and the offset here starts the lower one at 101,
        // so they meet without sharing a pixel.
        const Rect strip = rect.Offset(1, underBox ? 1 : 0);
        const Size size = InclusiveSize(strip);
        // The black pixel is stretched over the strip at alpha 128 of 255, so white underneath
        // comes out near 127.
        GdiAlphaBlend(m_target, strip.left, strip.top, size.width, SatAdd(size.height, 1), source.Get(), 0, 0,
                      1, 1, BLENDFUNCTION{AC_SRC_OVER, 0, kShadowAlpha, 0});
    }

    void Outline(const Rect& rect, COLORREF color) const {
        const UniquePen pen(CreatePen(PS_SOLID, 1, color));
        const ScopedSelection selected(m_target, pen.Get());
        const auto [left, top, right, bottom] = rect;
        // The path returns to its first corner because Polyline does not close a figure. Corners
        // on the inclusive edges keep the frame within the region.
        const POINT corners[] = {{left, top}, {right, top}, {right, bottom}, {left, bottom}, {left, top}};
        Polyline(m_target, corners, std::size(corners));
    }

private:
    void Tile(const Rect& rect, HDC source, Size tile) const {
        for (int y = rect.top; y < rect.bottom; y = SatAdd(y, tile.height)) {
            for (int x = rect.left; x < rect.right; x = SatAdd(x, tile.width)) {
                // A tile is cut at the inclusive edge: with right at 109, a 50-pixel tile at 100
                // is copied 10 wide. The limit to kPaintable keeps the addition from overflowing.
                BitBlt(m_target, x, y, std::min(tile.width, rect.right + 1 - x),
                       std::min(tile.height, rect.bottom + 1 - y), source, 0, 0, SRCCOPY);
            }
        }
    }

    HDC m_reference;
    HDC m_target;
};

bool LeavesAreasOpen(const ChartState& state) {
    const ColorSet& colors = state.work.colors;
    return colors.deskFill == kMarkerColor || colors.graphBack == kMarkerColor ||
           (colors.tableBack == kMarkerColor && state.work.graphTableMode != QGGT_GRAPH);
}

void PaintDesk(const Painter& painter, const Background& desk, const Rect& area) {
    if (desk.gradientStyle != QGGR_NONE) {
        painter.Gradient(area, desk.gradientStart, desk.gradientEnd, desk.gradientStyle);
    }
    // Painted second, so an anchored bitmap smaller than the desk leaves the gradient visible
    // round it.
    if (desk.bitmapStyle != QGBM_NONE) {
        painter.Picture(area, desk.Bitmap().get(), desk.bitmapStyle, 1);
    }
}

// False when nothing was painted.
bool PaintFill(const Painter& painter, const BackgroundRegion& region, const Rect& rect) {
    if (region.kind == BackgroundRegion::Kind::Gradient) {
        painter.Gradient(rect, region.gradientStart, region.gradientEnd, region.gradientStyle);
        return true;
    }
    // The lock keeps the bitmap alive while it is painted. One that exists but has no pixels gives
    // false, and its outline is left out.
    const SharedBitmap bitmap = region.bitmap.lock();
    return !bitmap ||
           painter.Picture(rect, bitmap.get(), region.bitmapStyle, 0);  // a lost one keeps its frame
}

}  // namespace

void PaintBackgrounds(const ChartState& state, std::span<const BackgroundRegion> regions, HDC reference,
                      HDC target, const Rect& area) {
    if (!state.style.bitmapGradientMode || !LeavesAreasOpen(state)) {
        return;
    }
    const Painter painter(reference, target);
    const auto placed = [&](const BackgroundRegion& region) {
        return region.pixels.Offset(area.left, area.top);
    };
    const auto paintShadows = [&](bool onTop) {
        for (const BackgroundRegion& region : regions) {
            if (region.kind == BackgroundRegion::Kind::Shadow && region.shadowOnTop == onTop) {
                painter.Shadow(placed(region), region.shadowUnderBox);
            }
        }
    };

    PaintDesk(painter, state.backgrounds.desk, area);
    paintShadows(false);
    for (const BackgroundRegion& region : regions) {
        // Shadows must be kept out of PaintFill, which treats whatever is not a gradient as a
        // bitmap. An outline follows its own fill at once, so a later region can cover an earlier
        // frame.
        const bool filled =
            region.kind != BackgroundRegion::Kind::Shadow && PaintFill(painter, region, placed(region));
        if (filled && region.framed && state.style.borderStyle != QGBS_NONE) {
            painter.Outline(placed(region), state.work.colors.graphFore);
        }
    }
    paintShadows(true);
}

}  // namespace qg
