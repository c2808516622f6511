// An everyday bar graph, where layout and text are all the work.
#include "Data.h"
#include "Stopwatch.h"
#include "support/Chart.h"

namespace qg::bench {
// Times a small bar graph with its table in two comparisons: building it against playing its
// image, and the library's PNG export against playing plus libpng. The actions share one chart and
// one screen by reference.
void MeasureSmallChart(const Report& report) {
    const test::Host host(kWidth, kHeight);
    const Screen screen;
    const std::vector<float> values = Scattered(4 * 12, 1);
    test::Chart chart(host, QGO_GRAPH, kWidth, kHeight);
    chart.Set({{QGP_nSUBSETS, 4},
               {QGP_nPOINTS, 12},
               {QGP_nPLOTTINGMETHOD, QGPM_BAR},
               {QGP_nGRAPHTABLEMODE, QGGT_BOTH},
               {QGP_nDATAPRECISION, 1}});
    const Action build = [&] { chart.SetFloats(QGP_faYDATA, values).Build(kWidth, kHeight); };
    const Action play = [&] { screen.Play(chart); };
    report.Compare({"Bar graph of 4 x 12 with its table: a build", build, "playing its image", play, 2});

    // Compare skips its actions when the filter leaves the case out, so the chart may not be built
    // yet. The export needs it with its values.
    build();
    const Action exportPng = [&] { ExportPng(chart); };
    const Action playAndEncode = [&] {
        play();
        EncodePng(screen);
    };
    report.Compare(
        {"PNG of that bar graph into memory", exportPng, "playing and libpng", playAndEncode, 1.5});
}

}  // namespace qg::bench
