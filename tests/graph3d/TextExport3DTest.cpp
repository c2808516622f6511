// The values that the 3-D graph exports as text.
#include <fstream>
#include <iterator>

#include "graph3d/Cube3D.h"
#include "resources/ExportIds.h"
#include "support/Dialogs.h"

namespace qg::test {
namespace {

using TextExport3D = Cube3DTest;

// Exports the same two cells twice as a text table, once from the cube and once as 3-D bars, and
// compares the file's text. Cube cells carry X, Z and Y; bar cells carry the value alone.
TEST_F(TextExport3D, ACellHoldsXZAndYButABarOnlyItsValue) {
    const auto exported = [&] {
        constexpr char kFile[] = "cube.txt";
        // This must stand ready before the launch, which returns only after the dialog closes.
        ModalUser user({[](const DialogUser& dialog) { dialog.Click({IDC_DATA_ONLY, IDC_AS_TABLE, IDOK}); }});
        EXPECT_EQ(QGlaunchtextexport(chart, TRUE, kFile), 1);
        const std::string text(std::istreambuf_iterator<char>(std::ifstream(kFile).rdbuf()), {});
        // The stream has closed by now.
        DeleteFileA(kFile);
        return text;
    };
    SetHeights({{1, 1}});
    chart.SetDoubles(QGP_daYDATA, {2, 1e22}).Set({{QGP_nDOUBLEYDATA, 1}, {QGP_nDATAPRECISION, 0}});
    ASSERT_TRUE(chart.Set(QGP_nUSEMODALDIALOGS, 1).Build());
    EXPECT_EQ(exported(), "-5, -5, 2\t5, -5, 10000000000000000000000\n");
    ASSERT_TRUE(chart.Set(QGP_nPOLYMODE, QGPLY_3DBAR).Build());
    EXPECT_EQ(exported(), "2\t10000000000000000000000\n");
}

}  // namespace
}  // namespace qg::test
