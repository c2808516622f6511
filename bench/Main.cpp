// Measures the library through its public interface. An argument picks the cases whose name contains it.
#include "Stopwatch.h"

int main(int argc, char** argv) {
    using namespace qg::bench;
    const Report report(argc > 1 ? argv[1] : "");
    MeasureMemory(report);  // first, while the process's peak is still low
    MeasureLines(report);
    MeasureDenseCharts(report);
    MeasureSmallChart(report);
    MeasureGrowth(report);
    MeasureHitTest(report);
}
