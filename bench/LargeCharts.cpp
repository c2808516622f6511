// Charts with very much data: a million points in a line, dense symbols, contours and surfaces.
#include <windows.h>

#include <psapi.h>

#include <algorithm>
#include <cmath>

#include "Data.h"
#include "Stopwatch.h"
#include "support/Chart.h"

namespace qg::bench {
namespace {

using test::Chart;
using test::Host;

// Measures large charts against simpler work on the same image: plain GDI calls, playing the
// finished metafile, or libpng. Each measuring function makes its host, data and charts once, then
// passes lambdas to Report, which runs them many times. The lambdas mostly capture by reference,
// so what they use must stay alive until Compare returns. The line, symbol and contour actions
// hand over their data again on each run, while the surface is filled once and then only turned.
// MeasureMemory takes no times and writes its row directly.
constexpr int kMillion = 1'000'000;

// X counts from 1 to 1,000,000, which a float still holds exactly. Y is a sine between 200 and
// 1000 plus noise between 1 and 100, so it is never 0, and MeasureLines can use 0 for its gaps.
struct NoisySine {
    std::vector<float> x = Values(kMillion, [](int i) { return i + 1; });
    std::vector<float> y = Scattered(kMillion, 1);

    NoisySine() {
        for (int i = 0; i < kMillion; ++i) {
            // The member initializer has already put the noise into y, and this adds the wave to
            // it. The angle reaches 30 radians, nearly five full waves.
            y[i] = static_cast<float>(600 + 400 * std::sin(i * 3e-5) + y[i]);
        }
    }
};

// Keeps only a reference to the data, which must outlive it. The actions from Frame hold the
// object's address, so it has to stay in place as long as they are in use.
class LineChart {
public:
    LineChart(const Host& host, const NoisySine& data, int method, bool gaps)
        : m_chart(host, QGO_SGRAPH, kWidth, kHeight), m_data(data) {
        m_chart.Set({{QGP_nPOINTS, kMillion},
                     {QGP_nDATASHADOWS, QGDS_NONE},
                     {QGP_nPLOTTINGMETHOD, method},
                     {QGP_nLINESTYLEOPTION, gaps}});
    }

    Action Frame(const Screen& screen) {
        return [this, &screen] {
            // Setting the data is part of the frame, as for a host whose values change each time.
            m_chart.SetFloats(QGP_faXDATA, m_data.x).SetFloats(QGP_faYDATA, m_data.y).Build(kWidth, kHeight);
            screen.Play(m_chart);
        };
    }

private:
    Chart m_chart;
    const NoisySine& m_data;
};

// The same vertices over the same area, as a host without the library would draw them.
Action PlainPolylines(const Screen& screen, const NoisySine& data) {
    std::vector<POINT> vertices(kMillion);
    for (int i = 0; i < kMillion; ++i) {
        // Logical units of the Screen's 5000 square: X runs from 300 to 4800, and Y is subtracted
        // because it grows downwards. The float in x keeps the product, up to 4.5 billion, from
        // overflowing an int.
        vertices[i] = {static_cast<LONG>(300 + data.x[i] * 4500 / kMillion),
                       static_cast<LONG>(5400 - data.y[i] * 4.3)};
    }
    // The vertices are copied into the action, because the local vector ends with this function.
    // The screen is only referred to.
    return [&screen, vertices] {
        constexpr int kPiece = 16000;
        // Pieces share one vertex so that the line has no breaks: the first covers 0 to 15999, the
        // second starts at 15999. The last starts at 991,938 and has 8062 vertices.
        for (int first = 0; first < kMillion - 1; first += kPiece - 1) {
            Polyline(screen.DC(), &vertices[first], std::min(kPiece, kMillion - first));
        }
        // GDI may hold calls back in a batch. Flushing makes their drawing part of the measured
        // time.
        GdiFlush();
    };
}

// The peak never falls while the process lives, so a difference shows only growth beyond all
// earlier work.
double PeakMegabytes() {
    PROCESS_MEMORY_COUNTERS counters{};
    GetProcessMemoryInfo(GetCurrentProcess(), &counters, sizeof counters);
    return static_cast<double>(counters.PeakWorkingSetSize) / 1e6;
}

// Two hills on a square grid. The 3-D graph has its heights in Y, the contour plot in Z.
struct Terrain {
    static constexpr int kSide = 200;
    // Row by row, 200 points each: index 405 is east 6, north 3. The charts below take a row as a
    // subset.
    std::vector<float> east = Values(kSide * kSide, [](int i) { return 1 + i % kSide; });
    std::vector<float> north = Values(kSide * kSide, [](int i) { return 1 + i / kSide; });
    // Sine times cosine stays between -1 and 1, so the heights lie between 10 and 110.
    std::vector<float> height = Values(kSide * kSide, [](int i) {
        return 60 + 50 * std::sin(i % kSide * 0.03) * std::cos(i / kSide * 0.04);
    });
};

void CompareWithPlaying(const Report& report, const char* name, const Chart& chart, const Action& build) {
    const Screen screen;
    // Compare runs the build before the playing in each round, so there is an image to play. The
    // target of 1 lets a build take as long as playing its result.
    report.Compare({name, build, "playing its image", [&] { screen.Play(chart); }, 1});
}

}  // namespace

void MeasureMemory(const Report& report) {
    constexpr char kName[] = "Line of 1,000,000 points: growth of the peak memory";
    // Row does not look at the filter, so it is asked here.
    if (!report.Wants(kName)) {
        return;
    }
    const Host host(kWidth, kHeight);
    const Screen screen;
    const NoisySine data;
    Chart warmUp(host, QGO_SGRAPH);  // so that fonts and the screen's pages do not count
    screen.Play(warmUp.Set(QGP_nDATASHADOWS, QGDS_NONE));

    // Taken after the data is made, so the host's own arrays do not count as growth.
    const double before = PeakMegabytes();
    LineChart line(host, data, QGPM_LINE, false);
    // Repeated frames also show memory that would pile up from one to the next.
    for (int frame = 0; frame < 3; ++frame) {
        line.Frame(screen)();
    }
    // Two float arrays of a million values are 8 MB, so the target of 4 allows a growth of 32 MB.
    report.Row(kName, PeakMegabytes() - before, "the host's data", 2 * sizeof(float) * kMillion / 1e6, "MB",
               4);
}

void MeasureLines(const Report& report) {
    const Host host(kWidth, kHeight);
    const Screen screen;
    const NoisySine data;
    NoisySine gapped = data;
    // Makes 100 gaps of one point each, at 5000, 15000 and so on up to 995,000.
    for (int i = 5000; i < kMillion; i += 10000) {
        gapped.y[i] = 0;
    }
    LineChart line(host, data, QGPM_LINE, false);
    LineChart broken(host, gapped, QGPM_LINE, true);
    LineChart area(host, data, QGPM_AREA, false);

    // An eighth: the library must draw the frame at least eight times as fast as the plain calls.
    report.Compare({"Line of 1,000,000 points: a frame", line.Frame(screen), "plain Polyline calls",
                    PlainPolylines(screen, data), 1.0 / 8});
    report.Compare({"The same with null gaps", broken.Frame(screen), "that frame", line.Frame(screen), 2});
    report.Compare({"The same as an area", area.Frame(screen), "that frame", line.Frame(screen), 2});
}

void MeasureDenseCharts(const Report& report) {
    const Host host(kWidth, kHeight);

    constexpr int kSymbols = 100'000;
    const std::vector<float> x = Scattered(kSymbols, 1);
    const std::vector<float> y = Scattered(kSymbols, 2);
    Chart scatter(host, QGO_SGRAPH, kWidth, kHeight);
    scatter.Set({{QGP_nPOINTS, kSymbols}, {QGP_nPLOTTINGMETHOD, QGPM_POINT}, {QGP_nDATASHADOWS, QGDS_NONE}});
    CompareWithPlaying(report, "100,000 scattered symbols: a build", scatter, [&] {
        scatter.SetFloats(QGP_faXDATA, x).SetFloats(QGP_faYDATA, y).Build(kWidth, kHeight);
    });
    const Screen screen;
    report.Compare({"PNG of those symbols into memory", [&] { ExportPng(scatter); }, "playing and libpng",
                    [&] {
                        screen.Play(scatter);
                        EncodePng(screen);
                    },
                    0.5});

    Chart scatter3D(host, QGO_SGRAPH3D, kWidth, kHeight);
    const std::vector<float> z = Scattered(kSymbols, 3);
    scatter3D.Set({{QGP_nSUBSETS, 1},
                   {QGP_nPOINTS, kSymbols},
                   {QGP_nPOLYMODE, QGPLY_SCATTER},
                   {QGP_nPLOTTINGMETHOD, QGSCM_POINTS}});
    CompareWithPlaying(report, "100,000 symbols in 3-D: a build", scatter3D, [&] {
        scatter3D.SetFloats(QGP_faXDATA, x).SetFloats(QGP_faYDATA, y).SetFloats(QGP_faZDATA, z);
        scatter3D.Build(kWidth, kHeight);
    });

    const Terrain terrain;
    Chart contours(host, QGO_SGRAPH, kWidth, kHeight);
    contours.Set({{QGP_nSUBSETS, Terrain::kSide},
                  {QGP_nPOINTS, Terrain::kSide},
                  {QGP_nALLOWCONTOURCOLORS, 1},
                  {QGP_nPLOTTINGMETHOD, QGPM_CONTOURCOLORS}});
    CompareWithPlaying(report, "200 x 200 contour colours: a build", contours, [&] {
        contours.SetFloats(QGP_faXDATA, terrain.east).SetFloats(QGP_faYDATA, terrain.north);
        contours.SetFloats(QGP_faZDATA, terrain.height).Build(kWidth, kHeight);
    });

    Chart surface(host, QGO_SGRAPH3D, kWidth, kHeight);
    surface.Set({{QGP_nSUBSETS, Terrain::kSide},
                 {QGP_nPOINTS, Terrain::kSide},
                 {QGP_nPLOTTINGMETHOD, QGSPM_SURFACESHADING}});
    // Set once, outside the action, so that a step consists of the new angle and the build.
    surface.SetFloats(QGP_faXDATA, terrain.east).SetFloats(QGP_faZDATA, terrain.north);
    surface.SetFloats(QGP_faYDATA, terrain.height);
    int angle = 0;
    CompareWithPlaying(report, "Shaded 200 x 200 surface: a rotation step", surface, [&] {
        // Every run gets another angle than the one before, so no build repeats the last view.
        // After 355 comes 0.
        angle = (angle + 5) % 360;
        surface.Set(QGP_nDEGREEOFROTATION, angle).Build(kWidth, kHeight);
    });
}

}  // namespace qg::bench
