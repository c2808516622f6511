// The exported functions that reinitialise a chart, build its image and work with that image.
#include "api/Frame.h"
#include "win/Figures.h"

using namespace qg;

namespace {

// Clip regions are recorded in device units of 16 bits. An area beyond them would be saturated into
// figures that no device shows, such as a clip circle 65535 pixels tall that takes seconds to play.
bool FitsOnDevice(int x, int y, int width, int height) {
    return width > 0 && height > 0 && Fits16Bits(Rect::FromSize({x, y}, {width, height}));
}

}  // namespace

int WINAPI QGreinitialize(HWND handle) {
    return WithChart(handle, 0, [](RBaseEnt& chart) { return chart.Reinitialize(); });
}

int WINAPI QGreinitializecustoms(HWND handle) {
    return WithChart(handle, 0, [](RBaseEnt& chart) { return chart.ReinitializeCustoms(); });
}

int WINAPI QGresetimage(HWND handle, int width, int height) {
    return WithChart(handle, 0,
                     [&](RBaseEnt& chart) { return chart.ResetImage(BuildLevel::Full, width, height); });
}

int WINAPI QGresetimageEx(HWND handle, int width, int height, int x, int y) {
    return WithChart(handle, 0, [&](RBaseEnt& chart) {
        // A width of 0 forces nothing.
        if (width != 0 && !FitsOnDevice(x, y, width, height)) {
            return false;
        }
        const ScopedValue forced(chart.State().layout.forced, {x, y, width, height});
        return chart.ResetImage(BuildLevel::Full, width, height);
    });
}

int WINAPI QGpartialresetimage(HWND handle, int firstPoint, int count) {
    return WithChart(handle, 0, [&](RBaseEnt& chart) { return chart.PartialResetImage(firstPoint, count); });
}

HMETAFILE WINAPI QGgetmeta(HWND handle) {
    return WithChart(handle, HMETAFILE{}, [&](RBaseEnt& chart) {
        chart.BringUpToDate();
        // A chart that the host destroyed meanwhile takes its image with it when this call ends.
        return Charts().Find(handle).get() == &chart ? chart.Stage().Image() : nullptr;
    });
}

int WINAPI QGbitmapandgradients(HWND handle, HDC reference, HDC target, const RECT* rect) {
    return WithChart(handle, 0, [&](RBaseEnt& chart) {
        if (rect) {
            chart.DrawBackgrounds(reference, target, FromWin32(*rect));
        }
        return rect != nullptr;
    });
}

int WINAPI QGallocateindmemory(HWND handle) {
    return WithChart(handle, 0, [](RBaseEnt& chart) { return chart.AllocateBuffer(); });
}

int WINAPI QGdrawcursor(HWND handle, HDC dc, int mode) {
    return WithChart(handle, 0, [&](RBaseEnt& chart) {
        chart.DrawCursor(dc, static_cast<CursorDraw>(mode));
        return 1;
    });
}

int WINAPI QGdrawtable(HWND handle, int table, HDC dc) {
    return WithChart(handle, 0, [&](RBaseEnt& chart) {
        chart.DrawTable(table, dc);
        return 1;
    });
}

int WINAPI QGgethotspot(HWND handle, int x, int y) {
    return WithChart(handle, 0, [&](RBaseEnt& chart) {
        chart.TestHotSpot({x, y});
        return 1;
    });
}
