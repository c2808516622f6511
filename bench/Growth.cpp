// How the cost follows the input: each case runs at two sizes, ten times apart.
#include <memory>
#include <string>

#include "Data.h"
#include "Stopwatch.h"
#include "support/Chart.h"
#include "support/Dialogs.h"

namespace qg::bench {
namespace {

using test::Chart;
using test::Host;
using ChartPtr = std::shared_ptr<Chart>;

// Each function here that returns an Action prepares one case: it sets up a chart of the given
// size and returns only the part to be timed. FillingCells differs, as its chart is made inside
// the timed part. MeasureGrowth runs through a table of these functions and has Report compare ten
// times the count with the count itself. MeasureHitTest instead keeps the work fixed and varies
// the number of hot spots. The actions share ownership of their charts, while the Host stays with
// the measuring function and outlives them.
ChartPtr MakeChart(const Host& host, int type) {
    auto chart = std::make_shared<Chart>(host, type, kWidth, kHeight);
    chart->Set(QGP_nDATASHADOWS, QGDS_NONE);
    return chart;
}

ChartPtr Scatter(const Host& host, int points) {
    ChartPtr chart = MakeChart(host, QGO_SGRAPH);
    chart->Set({{QGP_nPOINTS, points}, {QGP_nPLOTTINGMETHOD, QGPM_POINT}});
    // The two seeds must differ: with the same seed X and Y would be the same sequence, and all
    // points would lie on a diagonal.
    chart->SetFloats(QGP_faXDATA, Scattered(points, 1)).SetFloats(QGP_faYDATA, Scattered(points, 2));
    return chart;
}

// std::function needs a callable that can be copied. The shared pointer allows that, and all
// copies of the action build the same chart, which lives as long as the last of them.
Action Building(ChartPtr chart) {
    return [chart] { chart->Build(kWidth, kHeight); };
}

Action FillingCells(const Host& /*host*/, int count) {
    return [count] {
        // Made anew in each run, so that the cells are set on a fresh chart every time.
        const Chart chart(QGO_SGRAPH);
        for (int cell = 0; cell < count; ++cell) {
            const auto value = static_cast<float>(cell);
            // The larger case sets 200,000 cells per property. Work that copied all former cells
            // for each new one would show as a ratio near 100, not 10.
            QGvsetcell(chart, QGP_dwaPOINTCOLORS, cell, &value);
            QGvsetcell(chart, QGP_dwaGRAPHANNOTATIONCOLOR, cell, &value);
        }
    };
}

Action DataLabels(const Host& host, int count) {
    ChartPtr chart = Scatter(host, count);
    chart->Set(QGP_nINCLUDEDATALABELS, 1);
    return Building(chart);
}

// One point far to the left squeezes the others to the right edge, where their labels lie on one another.
Action PiledDataLabels(const Host& host, int count) {
    ChartPtr chart = Scatter(host, count);
    // The other X values lie between 1 and 100, so on an axis from -20000 to 100 they share 99 /
    // 20100 of the width, about half a percent. This must follow Scatter, which fills the whole
    // array.
    const float farOff = -20000;
    QGvsetcell(*chart, QGP_faXDATA, 0, &farOff);
    chart->Set(QGP_nINCLUDEDATALABELS, 1);
    return Building(chart);
}

Action Annotations(const Host& host, int count) {
    // The points stay at 100 for both sizes, so that only the number of annotations grows.
    ChartPtr chart = Scatter(host, 100);
    chart->SetDoubles(QGP_daGRAPHANNOTATIONX, Scattered<double>(count, 3))
        .SetDoubles(QGP_daGRAPHANNOTATIONY, Scattered<double>(count, 4))
        .SetLabels(QGP_szaGRAPHANNOTATIONTEXT, std::vector<std::string>(count, "Note"))
        .Set(QGP_nSHOWGRAPHANNOTATIONS, 1);
    return Building(chart);
}

// The first hit test belongs to the cost: it builds the index.
Action HotSpots(const Host& host, int count) {
    ChartPtr chart = Scatter(host, count);
    chart->Set(QGP_nALLOWDATAHOTSPOTS, 1);
    return [chart] {
        chart->Build(kWidth, kHeight);
        QGgethotspot(*chart, kWidth / 2, kHeight / 2);
    };
}

Action SubsetMethods(const Host& host, int count) {
    constexpr int kMethods[] = {QGPM_LINE, QGPM_BAR, QGPM_POINT, QGPM_AREA, QGPM_SPLINE};
    ChartPtr chart = MakeChart(host, QGO_GRAPH);
    chart->Set({{QGP_nSUBSETS, count}, {QGP_nPOINTS, 8}}).SetFloats(QGP_faYDATA, Scattered(count * 8, 1));
    // The methods take turns: subsets 0 to 4 get line, bar, point, area and spline, and subset 5
    // is a line again. Neighbours therefore always differ in method.
    chart->SetInts(QGP_naSUBSETPLOTTINGMETHODS, Values<int>(count, [&](int i) { return kMethods[i % 5]; }));
    return Building(chart);
}

Action PieSlices(const Host& host, int count) {
    ChartPtr chart = MakeChart(host, QGO_PIECHART);
    // Replaces the QGDS_NONE that MakeChart has set, so it has to come after it.
    chart->Set({{QGP_nPOINTS, count}, {QGP_nDATASHADOWS, QGDS_3D}})
        .SetFloats(QGP_faXDATA, Scattered(count, 1));
    return Building(chart);
}

Action StoringAndLoading(const Host& host, int count) {
    // The capture makes the chart once, when the case is prepared, so filling in the points is not
    // timed.
    return [chart = Scatter(host, count)] { chart->Load(chart->Store()); };
}

Action TextExport(const Host& host, int count) {
    return [chart = Scatter(host, count)] {
        // The dialog has to be open still when this call returns, because the next line looks it
        // up and presses OK.
        QGlaunchtextexport(*chart, FALSE, nullptr);
        test::DialogUser(test::OpenDialogs().at(0)).Click({IDOK});
        test::PumpMessages();
    };
}

}  // namespace

void MeasureGrowth(const Report& report) {
    const struct {
        const char* name;
        // A plain function pointer, so every case needs this signature. That is why FillingCells
        // takes a host that it does not use.
        Action (*prepare)(const Host&, int);
        int count;
    } cases[] = {
        {"cells set one by one", FillingCells, 20'000},
        {"data labels", DataLabels, 3000},
        {"data labels piled in a corner", PiledDataLabels, 3000},
        {"annotations", Annotations, 1000},
        {"hot spots", HotSpots, 10'000},
        {"subsets with own methods", SubsetMethods, 400},
        {"pie slices", PieSlices, 200},
        {"points stored and loaded", StoringAndLoading, 100'000},
        {"points exported as text", TextExport, 3000},
    };
    const Host host(kWidth, kHeight);
    for (const auto& [what, prepare, count] : cases) {
        const std::string name = "Growth: " + std::to_string(10 * count) + " " + what;
        // Compare asks this too, but only after both charts would have been made. Asking first
        // spares a filtered run that work, such as a million points for the storing case.
        if (report.Wants(name)) {
            // Cost in proportion to the input gives a ratio of 10, and quadratic cost one of 100.
            // The target of 12 leaves a fifth for overhead.
            report.Compare({name, prepare(host, 10 * count), "a tenth as many", prepare(host, count), 12});
        }
    }
}

void MeasureHitTest(const Report& report) {
    constexpr char kName[] = "10,000 hit tests among 900,000 hot spots";
    if (!report.Wants(kName)) {
        return;
    }
    const Host host(kWidth, kHeight);
    const auto hitTests = [&](int hotSpots) -> Action {
        ChartPtr chart = Scatter(host, hotSpots);
        // Built here, outside the returned action, so only lookups are timed. The index that the
        // first hit test makes falls into the untimed run with which Compare begins.
        chart->Set(QGP_nALLOWDATAHOTSPOTS, 1).Build(kWidth, kHeight);
        return [chart] {
            for (int i = 0; i < 10'000; ++i) {
                // Strides without a common factor with the width or height spread the tests over
                // the image: i = 100 asks at 100, 500. The pairs repeat after 2400 steps.
                QGgethotspot(*chart, i * 37 % kWidth, i * 61 % kHeight);
            }
        };
    };
    // 900 times as many hot spots may make the lookups at most five times as slow.
    report.Compare({kName, hitTests(900'000), "among 1000", hitTests(1000), 5});
}

}  // namespace qg::bench
