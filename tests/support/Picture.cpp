// The pixels of a played image or of a window.
#include "support/Picture.h"

#include <qggraphs.h>

#include <algorithm>
#include <fstream>

namespace qg::test {
namespace {

// Converts between a COLORREF and a bitmap's pixel, either way.
DWORD SwapRedAndBlue(DWORD color) {
    // A COLORREF has red in its lowest byte, a 32-bit pixel has blue there: 0x00112233 becomes
    // 0x00332211. The unused top byte is cleared, so pixels compare equal to RGB values.
    return RGB(GetBValue(color), GetGValue(color), GetRValue(color));
}

BITMAPINFOHEADER TopDownHeader(int width, int height) {
    // A negative height marks the rows as running from the top down. A caller that passes a
    // negative height therefore gets a bottom-up header.
    return {sizeof(BITMAPINFOHEADER), width, -height, 1, 32, BI_RGB};
}

void PlayInto(HDC dc, HMETAFILE image, int width, int height) {
    // Anisotropic mode comes first, since the viewport extent has no effect in the fixed modes.
    // The window extent is left to the image's own records, which scales the image to the given
    // size.
    SetMapMode(dc, MM_ANISOTROPIC);
    SetViewportExtEx(dc, width, height, nullptr);
    PlayMetaFile(dc, image);
}

}  // namespace

int Picture::Count(COLORREF color) const {
    return static_cast<int>(std::ranges::count(pixels, color));
}

RECT Picture::Bounds(COLORREF color) const {
    RECT bounds{};
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            if (At(x, y) == color) {
                const RECT pixel{x, y, x + 1, y + 1};
                // UnionRect ignores an empty rectangle, so the zeroed start does not pull the
                // result towards the origin. Right and bottom are exclusive: a lone pixel at (3,4)
                // gives {3, 4, 4, 5}.
                UnionRect(&bounds, &bounds, &pixel);
            }
        }
    }
    return bounds;
}

Picture Draw(int width, int height, const std::function<void(HDC)>& draw) {
    const BITMAPINFO info{TopDownHeader(width, height)};
    void* bits = nullptr;
    const HDC dc = CreateCompatibleDC(nullptr);
    const HBITMAP bitmap = CreateDIBSection(dc, &info, DIB_RGB_COLORS, &bits, nullptr, 0);
    SelectObject(dc, bitmap);
    PatBlt(dc, 0, 0, width, height, WHITENESS);
    draw(dc);
    // GDI may batch its calls, so they are flushed before the bitmap's memory is read directly.
    GdiFlush();

    Picture picture{width, height, std::vector<COLORREF>(static_cast<std::size_t>(width) * height)};
    const auto* first = static_cast<const DWORD*>(bits);
    // At 32 bits a pixel the rows have no padding, so the whole bitmap can be copied as one run.
    std::transform(first, first + picture.pixels.size(), picture.pixels.begin(), SwapRedAndBlue);
    // The context goes first, because a bitmap cannot be deleted while it is selected. The pixels
    // have been copied by now, as their memory goes with the bitmap.
    DeleteDC(dc);
    DeleteObject(bitmap);
    return picture;
}

Picture Play(HMETAFILE image, int width, int height) {
    return Draw(width, height, [&](HDC dc) { PlayInto(dc, image, width, height); });
}

Picture Render(HWND chart, int width, int height) {
    const HMETAFILE image = QGgetmeta(chart);
    return Draw(width, height, [&](HDC dc) {
        const RECT area{0, 0, width, height};
        // Painted before the image, which would otherwise be covered by the backgrounds.
        QGbitmapandgradients(chart, dc, dc, &area);
        PlayInto(dc, image, width, height);
    });
}

Picture Capture(HWND window) {
    RECT client{};
    GetClientRect(window, &client);
    // A client rectangle starts at (0,0), so its right and bottom are the width and height.
    return Draw(client.right, client.bottom, [&](HDC dc) {
        const HDC source = GetDC(window);
        BitBlt(dc, 0, 0, client.right, client.bottom, source, 0, 0, SRCCOPY);
        ReleaseDC(window, source);
    });
}

void SavePicture(const Picture& picture, const std::string& fileName) {
    // Bottom-up, because Wine's LoadImage reads a top-down file as black.
    std::vector<DWORD> pixels;
    for (int y = picture.height - 1; y >= 0; --y) {
        for (int x = 0; x < picture.width; ++x) {
            pixels.push_back(SwapRedAndBlue(picture.At(x, y)));
        }
    }
    const auto pixelBytes = static_cast<DWORD>(pixels.size() * sizeof(DWORD));
    constexpr DWORD kHeaderBytes = sizeof(BITMAPFILEHEADER) + sizeof(BITMAPINFOHEADER);
    // The headers take 14 and 40 bytes, so the pixels start at 54, and a picture of 2 by 2 makes a
    // file of 54 + 16 = 70 bytes.
    const BITMAPFILEHEADER fileHeader{MAKEWORD('B', 'M'), kHeaderBytes + pixelBytes, 0, 0, kHeaderBytes};
    // The two negations cancel out, giving the positive height that matches the bottom-up rows
    // above.
    const BITMAPINFOHEADER header = TopDownHeader(picture.width, -picture.height);

    // Text mode would insert a carriage return before every byte that happens to equal a line
    // feed.
    std::ofstream file(fileName, std::ios::binary);
    file.write(reinterpret_cast<const char*>(&fileHeader), sizeof fileHeader);
    file.write(reinterpret_cast<const char*>(&header), sizeof header);
    file.write(reinterpret_cast<const char*>(pixels.data()), pixelBytes);
}

}  // namespace qg::test
