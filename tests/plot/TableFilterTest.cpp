// Table annotations that are attached to an axis come and go with it.
#include <gtest/gtest.h>

#include "support/Plot.h"

namespace qg::test {
namespace {

TEST(TableFilter, AnAttachedTableNeedsItsAxisOrGroupOnTheImage) {
    const struct {
        std::vector<int> axesPerGroup;
        int graphedSubset;
        // The offset counts groups once there are groups: with {2, 2}, subset 3 lies in the second
        // group, so an offset of 3 expects no table even though it equals the subset's index.
        int location;
        bool shown;
    } cases[] = {
        {{}, 1, QGTL_OVERLAPAXIS + 1, true},     {{}, 0, QGTL_OVERLAPAXIS + 1, false},
        {{}, 0, QGTL_TOPCENTER, true},           {{2, 2}, 0, QGTL_INSIDEAXIS + 0, true},
        {{2, 2}, 1, QGTL_INSIDEAXIS + 1, false}, {{2, 2}, 3, QGTL_INSIDEAXIS + 3, false},
    };
    for (const auto& c : cases) {
        Plot plot(QGO_GRAPH, QGPM_LINE, Rows(4, {1, 2}));
        plot.SetInts(QGP_naMULTIAXESSUBSETS, {1, 1, 1, 1})
            .SetInts(QGP_naRANDOMSUBSETSTOGRAPH, {c.graphedSubset});
        if (!c.axesPerGroup.empty()) {
            plot.SetInts(QGP_naEXTRALEGENDSUBSETS, c.axesPerGroup);
        }
        plot.Set({{QGP_nTAROWS, 1}, {QGP_nTACOLUMNS, 1}, {QGP_nTASHOW, 1}, {QGP_nTALOCATION, c.location}});
        QGvsetcellEx(plot, QGP_szaTATEXT, 0, 0, "cell");
        // c refers to the array element itself, so this pointer difference is the index of the
        // failing row; with a copy it would be meaningless.
        EXPECT_EQ(plot.Shapes().Shows("cell"), c.shown) << &c - cases;
    }
}

}  // namespace
}  // namespace qg::test
