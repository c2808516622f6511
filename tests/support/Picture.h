// The pixels of a played image or of a window.
#pragma once

#include <windows.h>

#include <functional>
#include <string>
#include <vector>

namespace qg::test {

struct Picture {
    int width = 0;
    int height = 0;
    std::vector<COLORREF> pixels;  // row by row from the top

    COLORREF At(int x, int y) const { return pixels.at(static_cast<std::size_t>(y) * width + x); }
    int Count(COLORREF color) const;
    // The smallest rectangle round the pixels of a colour; empty when there are none.
    RECT Bounds(COLORREF color) const;
    bool operator==(const Picture&) const = default;
};

// What `draw` paints into a white 32-bit bitmap.
Picture Draw(int width, int height, const std::function<void(HDC)>& draw);
Picture Play(HMETAFILE image, int width, int height);
// The chart's backgrounds and its current image, as a host would show them.
Picture Render(HWND chart, int width = 800, int height = 600);
// What a window's client area shows now.
Picture Capture(HWND window);

// Writes a BMP file, for looking at.
void SavePicture(const Picture& picture, const std::string& fileName);

}  // namespace qg::test
