// A chart's window: its messages, its creation and size, and its painting.
#include <algorithm>
#include <cmath>
#include <functional>
#include <optional>
#include <utility>

#include "chart/Diagnostics.h"
#include "chart/base/RBaseEnt.h"
#include "chart/image/BackgroundPainter.h"
#include "chart/image/ClientArea.h"
#include "chart/tables/TableDrawing.h"
#include "chart/window/Keyboard.h"
#include "resources/ImageIds.h"
#include "win/Menu.h"
#include "win/MetafilePlayer.h"
#include "win/Resources.h"

namespace qg {
namespace {

// What the host writes to the scroll code to cancel a scroll.
constexpr int kCancelScroll = -1;

constexpr int kMinWindowSide = 50;

void KeepMinimumSize(WINDOWPOS& position) {
    if (!(position.flags & SWP_NOSIZE)) {
        position.cx = std::max(position.cx, kMinWindowSide);
        position.cy = std::max(position.cy, kMinWindowSide);
    }
}

ScrollRequest ScrollRequestFrom(WPARAM wParam) {
    return {static_cast<short>(LOWORD(wParam)), static_cast<short>(HIWORD(wParam))};
}

float PageFactor(int parentSide, int pageSide, int zeroMessage) {
    if (pageSide == 0) {
        Diagnose(zeroMessage);
        return 1.0F;
    }
    return static_cast<float>(parentSide) / static_cast<float>(pageSide);
}

void MapImageOnto(HDC dc, Size pixels) {
    SetMapMode(dc, MM_ANISOTROPIC);
    SetWindowExtEx(dc, kImageExtent, kImageExtent, nullptr);
    SetViewportExtEx(dc, pixels.width, pixels.height, nullptr);
}

// A face, shown while there is no image.
void DrawPlaceholder(HDC dc) {
    constexpr Rect kFeatures[] = {{1000, 1000, 2000, 2000},
                                  {3000, 1000, 4000, 2000},
                                  {2250, 2250, 2750, 2750},
                                  {1000, 3000, 4000, 4000}};
    PatBlt(dc, 0, 0, kImageExtent + 1, kImageExtent + 1, WHITENESS);
    const ScopedSelection pen(dc, GetStockObject(BLACK_PEN));
    for (const Rect& box : kFeatures) {
        Arc(dc, box.left, box.top, box.right, box.bottom, box.left, box.top, box.left, box.top);
    }
}

// `shift` is where the target's first pixel lies on the image, for a target that shows only a part of it.
void PlayImage(HDC dc, HMETAFILE image, Size pixels, Point shift = {}) {
    const ScopedSaveDC saved(dc);
    MapImageOnto(dc, pixels);
    SetViewportOrgEx(dc, -shift.x, -shift.y, nullptr);
    if (image) {
        PlayMetafile(dc, image, {-shift.x, -shift.y});
    } else {
        DrawPlaceholder(dc);
    }
}

// The part of an image drawn at `drawn` pixels that covers what the context shows of the larger client.
std::optional<Rect> SeenPart(HDC dc, Size client, Size drawn) {
    RECT seen{};
    if (GetClipBox(dc, &seen) <= NULLREGION) {
        return std::nullopt;
    }
    const double across = static_cast<double>(drawn.width) / client.width;
    const double down = static_cast<double>(drawn.height) / client.height;
    const auto shrunk = [](int pixel, double factor, double (*round)(double), int last) {
        return std::clamp(ToInt(round(pixel * factor)), 0, last);
    };
    Rect part{shrunk(seen.left, across, std::floor, drawn.width - 1),
              shrunk(seen.top, down, std::floor, drawn.height - 1),
              shrunk(seen.right, across, std::ceil, drawn.width),
              shrunk(seen.bottom, down, std::ceil, drawn.height)};
    part.right = std::max(part.right, part.left + 1);
    part.bottom = std::max(part.bottom, part.top + 1);
    return part;
}

// Where that part lands on the client.
Rect Enlarged(const Rect& part, Size client, Size drawn) {
    const auto enlarged = [](int pixel, int from, int to) {
        return ToInt(static_cast<double>(pixel) * to / from);
    };
    return {enlarged(part.left, drawn.width, client.width), enlarged(part.top, drawn.height, client.height),
            enlarged(part.right, drawn.width, client.width),
            enlarged(part.bottom, drawn.height, client.height)};
}

// Draws over what the context shows of a client larger than a device reaches, as the paint shows the image:
// at `drawn` pixels, enlarged. The context keeps its pixels wherever the drawing leaves the ground bare.
void DrawEnlarged(HDC dc, Size client, Size drawn, const std::function<void(HDC, Size)>& draw) {
    // In client pixels, as the paint is.
    const ScopedSaveDC saved(dc);
    SetMapMode(dc, MM_TEXT);
    SetStretchBltMode(dc, COLORONCOLOR);
    const std::optional<Rect> part = SeenPart(dc, client, drawn);
    if (!part) {
        return;
    }
    const int width = part->Width();
    const int height = part->Height();
    // A pixel that the drawing covers wholly comes out the same on white and on black.
    const UniqueDC onWhite(CreateCompatibleDC(dc));
    const UniqueDC onBlack(CreateCompatibleDC(dc));
    const UniqueDC ground(CreateCompatibleDC(dc));
    const UniqueBitmap white(CreateCompatibleBitmap(dc, width, height));
    const UniqueBitmap black(CreateCompatibleBitmap(dc, width, height));
    const UniqueBitmap mask(CreateBitmap(width, height, 1, 1, nullptr));
    if (!onWhite || !onBlack || !ground || !white || !black || !mask) {
        return;
    }
    const ScopedSelection whiteSelected(onWhite.Get(), white.Get());
    const ScopedSelection blackSelected(onBlack.Get(), black.Get());
    const ScopedSelection maskSelected(ground.Get(), mask.Get());
    // Through brushes the grounds take exactly the colours that the comparison below names.
    for (const auto& [memory, brush] :
         {std::pair{onWhite.Get(), WHITE_BRUSH}, std::pair{onBlack.Get(), BLACK_BRUSH}}) {
        const ScopedSelection filling(memory, GetStockObject(brush));
        PatBlt(memory, 0, 0, width, height, PATCOPY);
    }
    for (const HDC memory : {onWhite.Get(), onBlack.Get()}) {
        SetViewportOrgEx(memory, -part->left, -part->top, nullptr);
        draw(memory, drawn);
        SetViewportOrgEx(memory, 0, 0, nullptr);
    }
    // White where the ground stays bare; black where the drawing is, partly covered pixels too.
    BitBlt(onWhite.Get(), 0, 0, width, height, onBlack.Get(), 0, 0, SRCINVERT);
    SetBkColor(onWhite.Get(), RGB(255, 255, 255));
    BitBlt(ground.Get(), 0, 0, width, height, onWhite.Get(), 0, 0, SRCCOPY);

    // Clear the drawing's pixels on the context, then add them.
    const Rect target = Enlarged(*part, client, drawn);
    SetTextColor(dc, RGB(0, 0, 0));
    SetBkColor(dc, RGB(255, 255, 255));
    StretchBlt(dc, target.left, target.top, target.Width(), target.Height(), ground.Get(), 0, 0, width,
               height, SRCAND);
    StretchBlt(dc, target.left, target.top, target.Width(), target.Height(), onBlack.Get(), 0, 0, width,
               height, SRCPAINT);
}

void InvertFocusFrame(HDC dc, Size client) {
    const int right = client.width - 1;
    const int bottom = client.height - 1;
    const POINT corners[] = {{0, 0}, {right, 0}, {right, bottom}, {0, bottom}, {0, 0}};
    const ScopedSaveDC saved(dc);
    SetROP2(dc, R2_NOT);
    Polyline(dc, corners, std::size(corners));
}

}  // namespace

LRESULT RBaseEnt::HandleMessage(UINT message, WPARAM wParam, LPARAM lParam) {
    if (HandleInput(message, wParam, lParam)) {
        return 0;
    }
    switch (message) {
        case WM_CREATE:
            OnCreate();
            break;
        case WM_SIZE:
            OnSize();
            return 0;
        case WM_PAINT:
            OnPaint();
            return 0;
        case QGWM_PAGELAYOUT:
            OnPageLayout();
            return 0;
        case WM_HSCROLL:
        case WM_VSCROLL:
            OnScroll(message == WM_HSCROLL ? SB_HORZ : SB_VERT, ScrollRequestFrom(wParam));
            return 0;
        case WM_COMMAND:
            return OnCommand(LOWORD(wParam)) != 0;
        case WM_GETDLGCODE:
            return DefaultHandling(message, wParam, lParam) |
                   WantedDialogInput(m_state, reinterpret_cast<const MSG*>(lParam));
        case WM_GETMINMAXINFO:
            reinterpret_cast<MINMAXINFO*>(lParam)->ptMinTrackSize = {kMinWindowSide, kMinWindowSide};
            break;
        case WM_WINDOWPOSCHANGING:
            KeepMinimumSize(*reinterpret_cast<WINDOWPOS*>(lParam));
            break;
        case WM_MEASUREITEM:
        case WM_DRAWITEM:
            if (m_valuePopup.HandleOwnerDraw(message, lParam)) {
                return TRUE;
            }
            break;
    }
    return DefaultHandling(message, wParam, lParam);
}

void RBaseEnt::OnCreate() {
    Reinitialize();
    MouseCursors& cursors = m_state.mouseCursors;
    cursors.hotSpot = m_defaultCursors.hotSpot = HandleToInt(ResourceCursor(IDC_HOT_SPOT));
    cursors.zoom = m_defaultCursors.zoom = HandleToInt(ResourceCursor(IDC_ZOOM));
    cursors.noZoom = m_defaultCursors.noZoom = HandleToInt(ResourceCursor(IDC_NO_ZOOM));
}

void RBaseEnt::OnWindowGone(HWND window) {
    EndMenuOwnedBy(window);
    RemoveHelpContext(window);
    DropPopupMenu();
    m_state.status.hasFocus = false;
}

void RBaseEnt::OnSize() {
    if (m_state.status.settingScrollBars) {
        return;
    }
    m_state.status.forceReinit = false;  // hosts know that a resize drops a pending reinitialisation
    ResetImage();
    Messenger().InvalidateViewer();
}

void RBaseEnt::OnPageLayout() {
    const WindowSettings& page = m_state.window;
    const Rect parent = ClientRect(GetParent(Handle()));
    const float across = PageFactor(parent.Width(), page.pageWidth, QGERR_PAGEWIDTHZERO);
    const float down = PageFactor(parent.Height(), page.pageHeight, QGERR_PAGEHEIGHTZERO);
    const Rect place{Scale(page.pageRect.left, across), Scale(page.pageRect.top, down),
                     Scale(page.pageRect.right, across), Scale(page.pageRect.bottom, down)};
    MoveWindow(Handle(), place.left, place.top, place.Width(), place.Height(), FALSE);
}

void RBaseEnt::OnPaint() {
    if (m_state.status.painting || m_building) {
        // Left unpainted, the window would keep a host that pumps messages in a notification busy for ever.
        // Only BeginPaint also ends a paint that the system asks for without an invalid area.
        const PaintDC unpainted(Handle());
        m_paintDeferred = true;
        return;
    }
    const ScopedValue painting(m_state.status.painting, 1);
    BringUpToDate();
    RequestDeferredPaint();
    if (Handle()) {
        const PaintDC dc(Handle());
        Paint(dc.Get(), ClientRect(Handle()).Extent());
    }
    RequestDeferredPaint();
}

void RBaseEnt::RequestDeferredPaint() {
    if (std::exchange(m_paintDeferred, false) && Handle()) {
        InvalidateRect(Handle(), nullptr, FALSE);
    }
}

void RBaseEnt::Paint(HDC dc, Size client) {
    const Size drawn = DrawnPixels(client);
    const bool buffered = m_state.window.memoryBuffering;
    if (drawn != client || (buffered && !OffScreen::Suits(client))) {
        if (buffered) {
            m_buffer.Free();  // it cannot hold this client's picture
        }
        PaintSeenPart(dc, client, drawn);
    } else if (!buffered || !PaintBuffered(dc, client)) {
        PlayImage(dc, m_stage.Image(), client);
    }
    if (!m_state.window.keepMemoryBitmap) {
        m_buffer.Free();
    }
    if (m_state.status.hasFocus && m_state.window.showFocusRect) {
        InvertFocusFrame(dc, client);
    }
    DrawCursor(dc, CursorDraw::Paint);
}

bool RBaseEnt::PaintBuffered(HDC dc, Size client) {
    const bool stale =
        m_state.status.imageChanged || !m_state.window.keepMemoryBitmap || !m_buffer.HasPicture();
    if (stale && !DrawBuffer(dc, client)) {
        return false;
    }
    const HDC memory = m_buffer.DC();
    const ScopedSelection bitmap(memory, m_buffer.Bitmap());
    MapImageOnto(memory, m_buffer.Extent());  // and so it stays, for hosts that draw into the bitmap
    StretchBlt(dc, 0, 0, client.width, client.height, memory, 0, 0, kImageExtent, kImageExtent, SRCCOPY);
    m_state.status.imageChanged = 0;
    return true;
}

// Draws the part that can be seen of the image at the size it was built for, and stretches that over the
// client. Only the bitmap of that part is made, so no more is drawn than the screen or the update can show:
// for a client too large for the image to be drawn at its size, or, when buffered, for a bitmap of its own.
void RBaseEnt::PaintSeenPart(HDC dc, Size client, Size drawn) {
    const std::optional<Rect> part = SeenPart(dc, client, drawn);
    if (!part) {
        return;
    }
    const UniqueDC memory(CreateCompatibleDC(dc));
    const UniqueBitmap bitmap(CreateCompatibleBitmap(dc, part->Width(), part->Height()));
    if (!memory || !bitmap) {
        return;
    }
    const ScopedSelection selected(memory.Get(), bitmap.Get());
    PatBlt(memory.Get(), 0, 0, part->Width(), part->Height(), WHITENESS);
    if (m_state.window.memoryBuffering) {
        DrawBackgrounds(dc, memory.Get(), Rect::FromSize({-part->left, -part->top}, drawn));
    }
    PlayImage(memory.Get(), m_stage.Image(), drawn, part->TopLeft());

    const Rect target = Enlarged(*part, client, drawn);
    StretchBlt(dc, target.left, target.top, target.Width(), target.Height(), memory.Get(), 0, 0,
               part->Width(), part->Height(), SRCCOPY);
}

bool RBaseEnt::DrawBuffer(HDC reference, Size client) {
    if (!m_buffer.Prepare(client)) {
        return false;
    }
    const HDC memory = m_buffer.DC();
    const ScopedSelection bitmap(memory, m_buffer.Bitmap());
    DrawBackgrounds(reference, memory, Rect::FromSize({}, client));
    if (m_stage.Image()) {
        PlayImage(memory, m_stage.Image(), client);
    }
    MapImageOnto(memory, client);  // for hosts that draw into the bitmap
    m_buffer.MarkDrawn();
    return true;
}

bool RBaseEnt::BufferHoldsImage(Size client) {
    if (m_buffer.Extent() == client && m_buffer.HasPicture() && !m_state.status.imageChanged) {
        return true;
    }
    if (!DrawBuffer(ClientDC(Handle()).Get(), client)) {
        return false;
    }
    m_state.status.imageChanged = 0;
    return true;
}

bool RBaseEnt::AllocateBuffer() {
    if (!Handle()) {
        return false;
    }
    m_buffer.Free();
    return m_buffer.Prepare(ClientRect(Handle()).Extent());
}

void RBaseEnt::DrawTable(int table, HDC dc) {
    if (!Handle()) {
        return;
    }
    const auto drawAt = [&](HDC target, Size pixels) {
        m_stage.DrawDirect(target, pixels, [&](Canvas& canvas) { qg::DrawTable(m_state, canvas, table); });
    };
    const auto drawOn = [&](HDC target, HWND sizedLike) {
        const Size client = ClientRect(sizedLike).Extent();
        if (const Size drawn = DrawnPixels(client); drawn != client) {
            DrawEnlarged(target, client, drawn, drawAt);
        } else {
            drawAt(target, client);
        }
    };
    const Notifier messenger = Messenger();
    if (dc) {
        drawOn(dc, Handle());
    } else if (!m_state.window.memoryBuffering || !m_state.window.keepMemoryBitmap ||
               !OffScreen::Suits(ClientRect(Handle()).Extent())) {
        drawOn(ClientDC(messenger.Viewer()).Get(), messenger.Viewer());
    } else if (BufferHoldsImage(ClientRect(Handle()).Extent())) {
        const ScopedSelection bitmap(m_buffer.DC(), m_buffer.Bitmap());
        drawOn(m_buffer.DC(), Handle());
        messenger.InvalidateViewer();
    }
}

void RBaseEnt::DrawBackgrounds(HDC reference, HDC target, const Rect& area) const {
    PaintBackgrounds(m_state, m_stage.Regions(), reference, target, area);
}

std::optional<ScrollRequest> AnnounceScroll(RBaseEnt& chart, int reportedAs, ScrollRequest request,
                                            int barPosition) {
    HostExchange& exchange = chart.State().exchange;
    exchange.scrollCode = request.code;
    exchange.scrollPosition = request.MovesThumb() ? request.position : barPosition;
    chart.Notify(reportedAs == SB_HORZ ? QGWN_HSCROLL : QGWN_VSCROLL);
    if (!chart.Handle() || exchange.scrollCode == kCancelScroll) {
        return std::nullopt;
    }
    const ScrollRequest asLeft{exchange.scrollCode, exchange.scrollPosition};
    if (IsWindowVisible(chart.Handle()) && GetFocus() != chart.Handle()) {
        SetFocus(chart.Handle());
    }
    return asLeft;
}

void PassOnScroll(const RBaseEnt& chart, int reportedAs, int code, int newPosition) {
    if (const HWND listener = chart.Messenger().Listener()) {
        SendMessageA(listener, reportedAs == SB_HORZ ? WM_HSCROLL : WM_VSCROLL, MAKEWPARAM(code, newPosition),
                     reinterpret_cast<LPARAM>(chart.Handle()));
    }
}

}  // namespace qg
