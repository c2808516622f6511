// One small case for each fault that the fuzzer has found in the handling of wild values.
#include <gtest/gtest.h>

#include <climits>

#include "resources/ExportIds.h"
#include "support/Chart.h"
#include "support/Drawing.h"
#include "support/Sheet.h"

namespace qg::test {
namespace {

// Without the arrays that setting the counts one by one would bring, as a damaged stream does it.
void DeclareCounts(Chart& chart, int subsets, int points) {
    GlobalPropsRecord record{};
    QGgetglobal(chart, &record);
    record.subsets = subsets;
    record.points = points;
    QGsetglobal(chart, &record);
}

struct Case {
    const char* name;
    int type;
    void (*run)(Chart&);
};

const Case kCases[] = {
    {"Graph3DRefusesCountsFarBeyondItsData", QGO_SGRAPH3D,
     [](Chart& chart) {
         DeclareCounts(chart, 4, 1000000);
         EXPECT_FALSE(QGreinitialize(chart));
     }},
    {"DialogsDoNotListCountsFarBeyondTheData", QGO_GRAPH,
     [](Chart& chart) {
         chart.Set(QGP_nUSEMODALDIALOGS, 0);
         DeclareCounts(chart, 1 << 30, 1);
         SheetUser(chart, QGP_nALLOWSUBSETSPAGE).Finish(IDCANCEL);
         QGlaunchtextexport(chart, 0, nullptr);
         const PageUser dialog(OpenDialogs().at(0));
         EXPECT_TRUE(dialog.Entries(IDC_SUBSETS_TO_EXPORT).empty());
         dialog.Click({IDOK});
     }},
    {"StacksAreSummedOnlyAsFarAsThereAreData", QGO_GRAPH,
     [](Chart& chart) {
         chart.Set({{QGP_nSTACKEDLATERPASS, 0}, {QGP_nPLOTTINGMETHOD, QGPM_BARSTACKED}});
         ASSERT_TRUE(chart.Set({{QGP_nAUTOSCALEVISIBLEDATA, 1}, {QGP_nAUTOREINITIALIZE, 0}}).Build());
         DeclareCounts(chart, 1, INT_MAX);
         EXPECT_TRUE(QGresetimage(chart, 0, 0));
     }},
    {"NoCharacterIsLargerThanTheImage", QGO_GRAPH,
     [](Chart& chart) {
         ASSERT_TRUE(chart.SetFloat(QGP_fTITLESCALE, 1e19F).SetFloat(QGP_fFONTSCALE, 1e19F).Build());
         for (const DrawnText& text : ReadDrawing(chart).texts) {
             EXPECT_LE(text.font.lfHeight, 5000);
         }
     }},
    {"ThePromptKeepsToASizeThatCanBeDrawn", QGO_GRAPH,
     [](Chart& chart) {
         chart.Set({{QGP_nCURSORMODE, QGCM_CROSS}, {QGP_nCURSORPROMPTSTYLE, QGCP_XY}});
         ASSERT_TRUE(chart.SetFloat(QGP_fCURSORPROMPTSCALE, 1e15F).Build());
         SetFocus(chart);
         const HDC recording = CreateMetaFileA(nullptr);
         QGdrawcursor(chart, recording, QGDC_PAINT);
         const HMETAFILE drawn = CloseMetaFile(recording);
         EXPECT_LT(ReadDrawing(drawn).texts.at(0).font.lfHeight, 1000);
         DeleteMetaFile(drawn);
     }},
};

using HostileInput = testing::TestWithParam<Case>;

TEST_P(HostileInput, IsSurvived) {
    const Host host;
    Chart chart(host, GetParam().type);
    GetParam().run(chart);
}

INSTANTIATE_TEST_SUITE_P(Found, HostileInput, testing::ValuesIn(kCases),
                         [](const auto& row) { return row.param.name; });

}  // namespace
}  // namespace qg::test
