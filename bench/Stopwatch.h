// Times pairs of actions against each other, and prints them as rows of a Markdown table.
#pragma once

#include <windows.h>

#include <functional>
#include <string>

namespace qg::bench {

inline constexpr int kWidth = 1200;
inline constexpr int kHeight = 800;

using Action = std::function<void()>;

struct Comparison {
    std::string name;
    Action measured;
    std::string baselineName;
    Action baseline;
    double target;  // the greatest ratio that is good enough
};

class Report {
public:
    // Only cases whose name contains `filter` run.
    explicit Report(std::string filter);

    bool Wants(const std::string& name) const { return name.find(m_filter) != std::string::npos; }

    // Runs the two in turn, so that a busy machine slows both, and compares their medians.
    void Compare(const Comparison& comparison) const;
    void Row(const std::string& name, double value, const std::string& baselineName, double baseline,
             const char* unit, double target) const;

private:
    std::string m_filter;
};

// A 32-bit bitmap of the benchmark's size, with the image's logical square mapped onto it.
class Screen {
public:
    Screen();
    ~Screen();
    Screen(const Screen&) = delete;
    Screen& operator=(const Screen&) = delete;

    HDC DC() const { return m_dc; }
    // Blue, green, red and a spare byte for each pixel, from the top row down.
    const BYTE* Pixels() const { return static_cast<const BYTE*>(m_pixels); }
    void Play(HWND chart) const;

private:
    void* m_pixels = nullptr;
    HDC m_dc;
    HBITMAP m_bitmap;
};

// libpng alone, with the library's default settings: RGB, interlaced, default compression.
void EncodePng(const Screen& screen);
// The library's own export of a chart as a PNG file in memory, at the benchmark's size.
void ExportPng(HWND chart);

// The groups of cases.
void MeasureMemory(const Report& report);
void MeasureLines(const Report& report);
void MeasureDenseCharts(const Report& report);
void MeasureSmallChart(const Report& report);
void MeasureGrowth(const Report& report);
void MeasureHitTest(const Report& report);

}  // namespace qg::bench
