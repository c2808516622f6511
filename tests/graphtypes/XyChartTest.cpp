// What the three x/y kinds share when they take in the host's counts.
#include <gmock/gmock.h>

#include "support/Chart.h"

namespace qg::test {
namespace {

using ::testing::ElementsAre;

// The data array that the chart uses, in either precision.
std::vector<double> Values(const Chart& chart, bool doubles, UINT doubleId, UINT floatId) {
    if (doubles) {
        return chart.GetArray<double>(doubleId);
    }
    const std::vector<float> floats = chart.GetArray<float>(floatId);
    return {floats.begin(), floats.end()};
}

// Two subsets of two points; the host then asks for three points, and the new cells must read as gaps.
TEST(XyChartTest, CellsAddedForMorePointsHoldTheNullValue) {
    struct Case {
        int type;
        bool doubles;
        bool xPerPoint;
    };
    for (const Case& c :
         {Case{QGO_GRAPH, false, false}, Case{QGO_GRAPH, true, false}, Case{QGO_SGRAPH, false, true},
          Case{QGO_SGRAPH, true, true}, Case{QGO_PGRAPH, false, true}, Case{QGO_PGRAPH, true, true}}) {
        SCOPED_TRACE(testing::Message() << c.type << (c.doubles ? " doubles" : " floats"));
        Chart chart(c.type);
        chart.Set({{QGP_nDOUBLEYDATA, c.doubles}, {QGP_nSUBSETS, 2}, {QGP_nPOINTS, 2}})
            .SetDouble(QGP_dNULLDATAVALUE, -5);
        c.doubles ? chart.SetDoubles(QGP_daYDATA, {1, 2, 3, 4}) : chart.SetFloats(QGP_faYDATA, {1, 2, 3, 4});
        if (c.xPerPoint) {
            chart.Set(QGP_nDOUBLEXDATA, c.doubles).SetDouble(QGP_dNULLDATAVALUEX, -7);
            c.doubles ? chart.SetDoubles(QGP_daXDATA, {10, 20, 30, 40})
                      : chart.SetFloats(QGP_faXDATA, {10, 20, 30, 40});
        }
        chart.Set(QGP_nPOINTS, 3);
        QGreinitialize(chart);

        EXPECT_THAT(Values(chart, c.doubles, QGP_daYDATA, QGP_faYDATA), ElementsAre(1, 2, 3, 4, -5, -5));
        if (c.xPerPoint) {
            EXPECT_THAT(Values(chart, c.doubles, QGP_daXDATA, QGP_faXDATA),
                        ElementsAre(10, 20, 30, 40, -7, -7));
        }
    }
}

}  // namespace
}  // namespace qg::test
