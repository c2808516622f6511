// Times pairs of actions against each other, and prints them as rows of a Markdown table.
#include "Stopwatch.h"

#include "support/Chart.h"

#include <png.h>
#include <qggraphs.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <utility>
#include <vector>

namespace qg::bench {
namespace {

// Does the timing and printing for all the benchmark's cases, and offers the bitmap and PNG work
// that serves as a baseline. Compare runs two actions in turn until it has enough rounds and
// enough time, then passes their medians to Row. Screen is a memory bitmap into which a chart's
// metafile is played, and EncodePng reads its pixels directly.
constexpr std::size_t kLeastRounds = 7;
constexpr double kLeastMilliseconds = 1500;

// The steady clock does not jump when the system time is set.
double Milliseconds(const Action& action) {
    const auto start = std::chrono::steady_clock::now();
    action();
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
}

// Takes a copy, as sorting reorders it. Of 7 times it returns the fourth, of 8 the fifth. The list
// must not be empty, which kLeastRounds ensures.
double Median(std::vector<double> times) {
    std::ranges::sort(times);
    return times[times.size() / 2];
}

}  // namespace

Report::Report(std::string filter) : m_filter(std::move(filter)) {
    // The table's header comes with the object, so one Report should serve the whole run.
    std::puts("| Case | Costs | Against | Costs | Ratio | Target | Met |\n|---|--:|---|--:|--:|--:|---|");
}

void Report::Compare(const Comparison& comparison) const {
    if (!Wants(comparison.name)) {
        return;
    }
    // One untimed run of each, so that costs of the first time stay out of the medians.
    comparison.measured();
    comparison.baseline();

    std::vector<double> measured;
    std::vector<double> baseline;
    // Both limits must be reached, and the time counts both actions. A pair that takes 10 ms runs
    // about 150 rounds, a pair that takes a second runs 7.
    for (double spent = 0; measured.size() < kLeastRounds || spent < kLeastMilliseconds;) {
        spent += measured.emplace_back(Milliseconds(comparison.measured));
        spent += baseline.emplace_back(Milliseconds(comparison.baseline));
    }
    Row(comparison.name, Median(measured), comparison.baselineName, Median(baseline), "ms",
        comparison.target);
}

void Report::Row(const std::string& name, double value, const std::string& baselineName, double baseline,
                 const char* unit, double target) const {
    const double ratio = value / baseline;
    std::printf("| %s | %.2f %s | %s | %.2f %s | %.3g | %g | %s |\n", name.c_str(), value, unit,
                baselineName.c_str(), baseline, unit, ratio, target, ratio <= target ? "yes" : "**no**");
    // Shows each row as soon as it is ready, also when the output goes to a file or pipe.
    std::fflush(stdout);
}

Screen::Screen() : m_dc(CreateCompatibleDC(nullptr)) {
    constexpr int kImageExtent = 5000;
    // The negative height puts the top row first in memory, the order that Pixels promises and PNG
    // needs.
    const BITMAPINFO info{{sizeof(BITMAPINFOHEADER), kWidth, -kHeight, 1, 32, BI_RGB}};
    m_bitmap = CreateDIBSection(m_dc, &info, DIB_RGB_COLORS, &m_pixels, nullptr, 0);
    SelectObject(m_dc, m_bitmap);
    // The mode comes before the extents, which Windows ignores in fixed modes such as the default.
    // The logical point 2500, 2500 then falls on pixel 600, 400.
    SetMapMode(m_dc, MM_ANISOTROPIC);
    SetWindowExtEx(m_dc, kImageExtent, kImageExtent, nullptr);
    SetViewportExtEx(m_dc, kWidth, kHeight, nullptr);
}

Screen::~Screen() {
    // The context goes first, because a bitmap cannot be deleted while it is selected into one.
    DeleteDC(m_dc);
    DeleteObject(m_bitmap);
}

void Screen::Play(HWND chart) const {
    PlayMetaFile(m_dc, QGgetmeta(chart));
    // Drawing must be finished before the pixels are read through the pointer, as EncodePng does.
    GdiFlush();
}

// libpng alone, with the library's default settings: RGB, interlaced, default compression.
void EncodePng(const Screen& screen) {
    test::Bytes file;
    png_structp codec = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
    png_infop info = png_create_info_struct(codec);
    const auto append = [](png_structp writer, png_byte* bytes, std::size_t count) {
        auto& sink = *static_cast<test::Bytes*>(png_get_io_ptr(writer));
        sink.insert(sink.end(), bytes, bytes + count);
    };
    png_set_write_fn(codec, &file, append, [](png_structp) {});
    png_set_IHDR(codec, info, kWidth, kHeight, 8, PNG_COLOR_TYPE_RGB, PNG_INTERLACE_ADAM7,
                 PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
    png_write_info(codec, info);
    // The bitmap stores blue first and a fourth byte per pixel. These two calls make libpng swap
    // the order and drop the spare byte, to match the RGB header.
    png_set_bgr(codec);
    png_set_filler(codec, 0, PNG_FILLER_AFTER);
    // Interlacing takes seven passes. Each is given all the rows, and libpng picks the pixels that
    // belong to it.
    for (int passes = png_set_interlace_handling(codec); passes > 0; --passes) {
        for (int y = 0; y < kHeight; ++y) {
            png_write_row(codec, screen.Pixels() + y * kWidth * sizeof(RGBQUAD));
        }
    }
    png_write_end(codec, info);
    png_destroy_write_struct(&codec, &info);
}

void ExportPng(HWND chart) {
    const SIZE size{kWidth, kHeight};
    HGLOBAL block = nullptr;
    QGcopypngtohglobal(chart, &size, &block);
    // The block belongs to the caller, so each run must free it.
    GlobalFree(block);
}

}  // namespace qg::bench
