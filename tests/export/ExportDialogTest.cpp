// The export, text-export and maximize dialogs, worked as an end user would.
#include <windows.h>

#include <dlgs.h>

#include <atomic>
#include <thread>

#include "export/ExportFixture.h"

namespace qg::test {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::StartsWith;

// Launches the dialogs on the fixture's chart, works their controls through DialogUser, and checks
// what reaches the clipboard or a file. A modeless launch returns at once and the dialog is then
// looked up by its caption. A modal launch or a message box holds the calling code until it is
// closed, so the ModalUser with the answers has to exist before the click or call that opens it.
// Its messages list then shows which boxes came up. Settings made on the chart last for the rest
// of a test, so the order of the steps matters.
class ExportDialog : public ExportFixture {
protected:
    // The caption carries the main title that the fixture gives the chart, so a test that changes
    // the title has to look for another caption. A second call while the dialog is open finds the
    // same window.
    DialogUser Open() {
        EXPECT_EQ(QGlaunchexport(chart), 1);
        return FindDialog("Exporting Sales");
    }

    static void TypeSize(const DialogUser& dialog, const char* width, const char* height) {
        dialog.Type(IDC_WIDTH, width);
        dialog.Type(IDC_HEIGHT, height);
    }
};

TEST_F(ExportDialog, ControlsFollowFormatAndDestination) {
    const DialogUser dialog = Open();
    EXPECT_EQ(dialog.Text(IDC_HEIGHT), "666");
    EXPECT_FALSE(dialog.Shows(IDC_FORMAT_OLE));

    dialog.Click({IDC_TO_PRINTER});
    EXPECT_EQ(dialog.Text(IDOK), "Print...");
    EXPECT_THAT(dialog.Text(IDC_UNIT_NONE), StartsWith("Full Page "));
    EXPECT_FALSE(dialog.Shows(IDC_WIDTH));

    dialog.Click({IDC_UNIT_INCHES});
    EXPECT_EQ(dialog.Text(IDC_WIDTH), "6.25");
    TypeSize(dialog, "2", "1.5");
    // Changing the unit converts the numbers already typed: 2 inches * 72 = 144 points, and 1.5 *
    // 72 = 108.
    dialog.Click({IDC_UNIT_POINTS});
    EXPECT_EQ(dialog.Text(IDC_WIDTH) + " " + dialog.Text(IDC_HEIGHT) + " " + dialog.Text(IDC_UNIT_LABEL),
              "144 108 Points");

    // A bitmap cannot go to the printer chosen above or be measured in points, so picking the
    // format has to move the destination to a file and the unit to pixels.
    dialog.Click({IDC_FORMAT_BMP});
    EXPECT_TRUE(dialog.Checks(IDC_TO_FILE) && dialog.Enables(IDC_BROWSE) && dialog.Checks(IDC_UNIT_NONE));
    EXPECT_FALSE(dialog.Enables(IDC_TO_PRINTER) || dialog.Enables(IDC_UNIT_POINTS));
    EXPECT_EQ(dialog.Text(IDOK) + " " + dialog.Text(IDC_UNIT_LABEL), "Export Pixels");

    dialog.Click({IDC_FORMAT_TEXT});
    // The dots announce a further dialog: for text, this button leads on to the text-export
    // dialog, which asks for the rest.
    EXPECT_EQ(dialog.Text(IDOK), "Export...");
    EXPECT_FALSE(dialog.Shows(IDC_SIZE_GROUP));
}

TEST_F(ExportDialog, ABadEntryIsExplainedAndTheDialogStays) {
    // Each row breaks one rule and keeps the others. 10001 by 1001 is too large, but its ratio of
    // 9.99 is allowed; 1000 by 99 is 10.1 to 1, and 100 by 301 is below 1 to 3. The rows share one
    // dialog, so their order counts: the last one still has the bitmap format of the row before
    // it, with a good size and no file name.
    const struct {
        int radio;
        const char* width;
        const char* height;
        const char* complaint;
    } cases[] = {
        {IDC_UNIT_NONE, "10001", "1001", "10000 units"},
        {IDC_UNIT_NONE, "1000", "99", "greater than 10 to 1"},
        {IDC_UNIT_NONE, "100", "301", "less than 1 to 3"},
        {IDC_UNIT_NONE, "100", "9x", "enter a number"},
        {IDC_UNIT_INCHES, "17.5", "10", "17 inches"},
        {IDC_UNIT_MILLIMETERS, "24", "30", "432 millimeters"},
        {IDC_UNIT_POINTS, "71", "72", "1224 points"},
        {IDC_FORMAT_PNG, "20", "20", "2000 pixels"},
        {IDC_FORMAT_BMP, "2001", "1000", "2000 pixels"},
        {IDC_TO_FILE, "200", "200", "filename is required"},
    };
    // The complaint's message box takes the activation from the dialog, which must not count as a
    // reason to close. Activating the host at the end of the test must.
    chart.Set(QGP_nCLOSEDIALOGONDEACTIVATE, 1);
    const DialogUser dialog = Open();
    for (const auto& c : cases) {
        // A new user for each row, so that messages holds the complaint of this row alone.
        ModalUser user;
        dialog.Click({c.radio});
        TypeSize(dialog, c.width, c.height);
        dialog.Click({IDOK});
        // Lets a close that the loss of activation may have queued take effect before the dialog
        // is checked for being open.
        PumpMessages();
        EXPECT_THAT(user.messages, ElementsAre(HasSubstr(c.complaint)));
        ASSERT_TRUE(dialog.IsOpen());
    }
    SetActiveWindow(host.Window());
    PumpMessages();
    EXPECT_FALSE(dialog.IsOpen());
}

TEST_F(ExportDialog, SizesReachTheExporterInItsOwnUnits) {
    // The clipboard picture is measured in hundredths of a millimetre. Plain units are multiplied
    // by ten until both sides reach 1000: 1500 by 200 becomes 15000 by 2000, and 4 by 3 becomes
    // 4000 by 3000. Inches count 2540 each, so 1.5 gives 3810. Points lose their fraction: 100 *
    // 2540 / 72 = 3527.8 gives 3527, and 72 points give 2539, one less than an inch typed as such.
    const struct {
        int unit;
        const char* width;
        const char* height;
        std::pair<int, int> expected;
    } cases[] = {{IDC_UNIT_NONE, "1500", "200", {15000, 2000}},
                 {IDC_UNIT_NONE, "4", "3", {4000, 3000}},
                 {IDC_UNIT_NONE, "10000", "1000", {10000, 1000}},
                 {IDC_UNIT_NONE, "1000", "3000", {1000, 3000}},
                 {IDC_UNIT_INCHES, "2", "1.5", {5080, 3810}},
                 {IDC_UNIT_INCHES, "17", "17", {43180, 43180}},
                 {IDC_UNIT_MILLIMETERS, "100", "50", {10000, 5000}},
                 {IDC_UNIT_MILLIMETERS, "25", "25", {2500, 2500}},
                 {IDC_UNIT_POINTS, "100", "72", {3527, 2539}},
                 {IDC_UNIT_POINTS, "1224", "1224", {43179, 43179}}};
    chart.Set(QGP_nUSEMODALDIALOGS, 1);
    for (const auto& c : cases) {
        // The launch below does not return until the dialog has ended, so everything done in the
        // dialog has to be handed over beforehand. Format and destination stay untouched, which
        // makes this a metafile on the clipboard.
        const ModalUser user({[&](const DialogUser& dialog) {
            EXPECT_EQ(chart.Get(QGP_nMODALDIALOG), 1);
            dialog.Click({c.unit});
            TypeSize(dialog, c.width, c.height);
            dialog.Click({IDOK});
        }});
        EXPECT_EQ(QGlaunchexport(chart), 1);
        const auto picture = At<METAFILEPICT>(OnClipboard(CF_METAFILEPICT), 0);
        EXPECT_EQ((std::pair<int, int>(picture.xExt, picture.yExt)), c.expected);
        EXPECT_THAT(user.messages, testing::IsEmpty());
    }
}

TEST_F(ExportDialog, PresetsAreReconciledAndUsed) {
    const std::string path = FreshPath("preset.bmp");
    // These two presets contradict each other, since a bitmap cannot be printed. The dialog has to
    // settle on the file, or Return would not write the one read below.
    chart.Set({{QGP_nEXPORTFORMAT, QGEF_BMP}, {QGP_nEXPORTDESTINATION, QGED_PRINTER}})
        .SetText(QGP_szEXPORTFILENAME, path)
        .SetText(QGP_szEXPORTWIDTH, "320");
    const DialogUser bitmap = Open();
    bitmap.Press(VK_RETURN);
    EXPECT_FALSE(bitmap.IsOpen());
    // The info header follows the 14 bytes of the file header.
    EXPECT_EQ(At<BITMAPINFOHEADER>(Contents(path), 14).biWidth, 320);

    // Text has no size, so a bad one must do no harm.
    chart.Set(QGP_nEXPORTFORMAT, QGEF_TEXT).SetText(QGP_szEXPORTWIDTH, "0");
    Open().Click({IDOK});
    // Accepting the export dialog with the text format opens this second dialog, which writes to
    // the same preset path and so replaces the bitmap.
    FindDialog("Export... Sales").Click({IDOK});
    // One line for each of the three values 5, 9 and 7.
    EXPECT_EQ(std::ranges::count(Contents(path), '\n'), 3);
}

TEST_F(ExportDialog, BrowseAddsTheFormatsExtension) {
    const DialogUser dialog = Open();
    const ModalUser user({[](const DialogUser& saveAs) {
        // The system's dialog has its name field in a combo box or in a plain edit control,
        // depending on its style, so the one that exists is used. The name is typed without an
        // extension, which leaves that to the code under test.
        saveAs.Type(saveAs.Item(cmb13) ? cmb13 : edt1, "browsed");
        saveAs.Click({IDOK});
        // Posted rather than sent, so it is handled after the click. If the dialog has closed by
        // then, the message has no window to reach; if not, it ends a modal loop that would
        // otherwise hang the test.
        PostMessageA(saveAs.Window(), WM_COMMAND, IDCANCEL, 0);  // in case it has refused the name
    }});
    // The order matters: the format decides the extension, and the file destination has to be
    // chosen before browsing.
    dialog.Click({IDC_FORMAT_JPG, IDC_TO_FILE, IDC_BROWSE});
    EXPECT_THAT(dialog.Text(IDC_FILE_NAME), testing::EndsWith("\\browsed.jpg"));
}

TEST_F(ExportDialog, EachChartHasOneThatLivesByItself) {
    const DialogUser first = Open();
    EXPECT_EQ(Open().Window(), first.Window());
    const HWND browse = first.Item(IDC_BROWSE);
    // The help context can be asked for through a control inside the dialog, not just the dialog's
    // own window. It falls back to 0 once that dialog is gone, as checked below.
    EXPECT_EQ(QGgethelpcontext(browse), 300);

    Chart other(host, QGO_SGRAPH);
    // With an empty main title, the caption takes the subtitle instead.
    QGlaunchexport(other.SetText(QGP_szMAINTITLE, "").SetText(QGP_szSUBTITLE, "Other"));
    const DialogUser second = FindDialog("Exporting Other");
    // Closing the first chart's dialog must leave the second one able to take the Escape below.
    first.Click({IDCANCEL});
    EXPECT_EQ(QGgethelpcontext(browse), 0);
    second.Press(VK_ESCAPE);
    EXPECT_TRUE(OpenDialogs().empty());

    // The host destroys the chart while the dialog is waiting for a message box.
    const DialogUser doomed = Open();
    // Asking for a file without naming one brings up a box, and this answer runs while the
    // dialog's click handler still waits for it. When the box returns, both the chart and the
    // dialog are gone, so the handler must not touch either.
    const ModalUser user({[&](const DialogUser& box) {
        QGdestroy(chart);
        box.Click({IDOK});
    }});
    doomed.Click({IDC_TO_FILE, IDOK});
    EXPECT_TRUE(OpenDialogs().empty());
}

class TextExportDialog : public ExportFixture {
protected:
    TextExportDialog() {
        // 1.25 is the one value with a fraction. At a precision of 0 it is written as 1, so it
        // shows whether a text was made with the chart's precision or the maximum one.
        chart.SetData({{1.25f, 2, 3}, {4, 5, 6}})
            .SetLabels(QGP_szaSUBSETLABELS, {"A", "B"})
            .SetLabels(QGP_szaPOINTLABELS, {"x", "y", "z"})
            .Set(QGP_nDATAPRECISION, 0)
            .Build();
    }
};

TEST_F(TextExportDialog, TheChoicesShapeTheText) {
    const auto exported = [&](const ModalUser::Answer& choose) {
        // A modeless launch returns 0 because nothing has been exported yet; the text arrives with
        // the click on OK.
        EXPECT_EQ(QGlaunchtextexport(chart, FALSE, nullptr), 0);
        const DialogUser dialog = FindDialog("Export... Sales");
        choose(dialog);
        dialog.Click({IDOK});
        EXPECT_FALSE(dialog.IsOpen());
        const Bytes block = OnClipboard(CF_TEXT);
        // The text ends at the first zero. The block is ten bytes longer than the text, that zero
        // included, so a block without a zero fails the size check too.
        const std::string text(block.begin(), std::ranges::find(block, 0));
        EXPECT_EQ(block.size(), text.size() + 10);
        return text;
    };
    // With no entry selected in the lists, the export of selected data still starts with the first
    // subset's points.
    EXPECT_THAT(exported([](const DialogUser& d) {
                    d.Click({IDC_SELECTED_DATA, IDC_COMMA});
                }),
                StartsWith("A,x,1\r\nA,y,2\r\n"));
    // Points as rows put the subsets side by side: point x gives 1.25 from A and 4 from B. Data
    // alone leaves out the labels.
    EXPECT_EQ(exported([](const DialogUser& d) {
                  d.Click({IDC_DATA_ONLY, IDC_AS_TABLE, IDC_POINT_ROWS, IDC_MAXIMUM_PRECISION});
              }),
              "1.25\t4\r\n2\t5\r\n3\t6\r\n");
    EXPECT_EQ(exported([](const DialogUser& d) {
                  d.Click({IDC_SELECTED_DATA});
                  // List positions count from 0, so 1 is subset B and 2 is point z, whose value is
                  // 6.
                  SendMessageA(d.Item(IDC_SUBSETS_TO_EXPORT), LB_SETSEL, TRUE, 1);
                  SendMessageA(d.Item(IDC_POINTS_TO_EXPORT), LB_SETSEL, TRUE, 2);
              }),
              "B\tz\t6\r\n");
}

// The lists hold only the number of their entries, so a chart declaring millions of points opens the dialog
// at once, and their entries still read and export as the labels they show.
TEST_F(TextExportDialog, ListsMillionsOfPointsAndExportsTheOnesChosen) {
    constexpr int kPoints = 1 << 24;
    chart.Set(QGP_nSUBSETS, 1).Set(QGP_nPOINTS, kPoints);
    // Labels the very last point, so that the far end of the list can be told from an entry
    // without a label of its own.
    ASSERT_TRUE(QGvsetcell(chart, QGP_szaPOINTLABELS, kPoints - 1, "last"));
    EXPECT_EQ(QGlaunchtextexport(chart, FALSE, nullptr), 0);
    const DialogUser dialog = FindDialog("Export... Sales");
    const HWND points = dialog.Item(IDC_POINTS_TO_EXPORT);
    ASSERT_EQ(SendMessageA(points, LB_GETCOUNT, 0, 0), kPoints);

    char text[16] = "";
    EXPECT_EQ(SendMessageA(points, LB_GETTEXT, 1, reinterpret_cast<LPARAM>(text)), 1);
    EXPECT_STREQ(text, "y");
    // The length leaves out the closing zero, as the list box message does by convention.
    EXPECT_EQ(SendMessageA(points, LB_GETTEXTLEN, kPoints - 1, 0), 4);
    EXPECT_EQ(SendMessageA(points, LB_GETTEXT, kPoints - 1, reinterpret_cast<LPARAM>(text)), 4);
    EXPECT_STREQ(text, "last");
    // The count itself is one past the last entry and must be refused, as must a null buffer on
    // the next line.
    EXPECT_EQ(SendMessageA(points, LB_GETTEXT, kPoints, reinterpret_cast<LPARAM>(text)), LB_ERR);
    EXPECT_EQ(SendMessageA(points, LB_GETTEXT, 1, 0), LB_ERR);
    // Another thread would be handed a buffer only as long as a pointer.
    LRESULT fromElsewhere = 0;
    std::atomic<bool> answered = false;
    std::thread other([&] {
        fromElsewhere = SendMessageA(points, LB_GETTEXT, 1, reinterpret_cast<LPARAM>(text));
        answered = true;
    });
    // The other thread stays inside SendMessageA until this one handles the message, so joining it
    // at once would block both for good. PeekMessageA delivers messages sent from other threads
    // and, with PM_NOREMOVE, leaves posted ones queued. The 10 ms limit lets the loop notice the
    // answer even if nothing more arrives.
    for (MSG message; !answered;) {
        MsgWaitForMultipleObjects(0, nullptr, FALSE, 10, QS_SENDMESSAGE);
        PeekMessageA(&message, nullptr, 0, 0, PM_NOREMOVE);
    }
    other.join();
    EXPECT_EQ(fromElsewhere, LB_ERR);

    // The dialog draws an entry as the list asks: selected, its text on the highlight.
    BITMAPINFO format{{.biSize = sizeof(BITMAPINFOHEADER),
                       .biWidth = 60,
                       .biHeight = -16,
                       .biPlanes = 1,
                       .biBitCount = 32,
                       .biCompression = BI_RGB}};
    void* bits = nullptr;
    const HDC memory = CreateCompatibleDC(nullptr);
    const HBITMAP bitmap = CreateDIBSection(memory, &format, DIB_RGB_COLORS, &bits, nullptr, 0);
    const HGDIOBJ old = SelectObject(memory, bitmap);
    // Sent to the dialog as the list would send it to its owner, but with a bitmap's device
    // context, so the pixels can be read whatever covers the screen. Entry 1 is the one labelled
    // y.
    DRAWITEMSTRUCT item{ODT_LISTBOX, IDC_POINTS_TO_EXPORT, 1, ODA_DRAWENTIRE, ODS_SELECTED, points,
                        memory,      {0, 0, 60, 16}};
    SendMessageA(dialog.Window(), WM_DRAWITEM, IDC_POINTS_TO_EXPORT, reinterpret_cast<LPARAM>(&item));
    const COLORREF highlight = GetSysColor(COLOR_HIGHLIGHT);
    int inked = 0;
    // The short label lies near the left edge, so some of these pixels must differ from the
    // highlight, while the point at 50, 8 beyond the text must be bare highlight.
    for (int x = 0; x < 20; ++x) {
        for (int y = 0; y < 16; ++y) {
            inked += GetPixel(memory, x, y) != highlight;
        }
    }
    EXPECT_EQ(GetPixel(memory, 50, 8), highlight);
    EXPECT_GT(inked, 0);
    // A bitmap cannot be deleted while a device context holds it. Selecting the old one back
    // returns ours, which is then deleted.
    DeleteObject(SelectObject(memory, old));
    DeleteDC(memory);

    dialog.Click({IDC_SELECTED_DATA});
    SendMessageA(dialog.Item(IDC_SUBSETS_TO_EXPORT), LB_SETSEL, TRUE, 0);
    // Selected last first, yet the export must come in the order of the points. The value of the
    // last point is left out of the comparison because the test never sets it.
    for (const int point : {kPoints - 1, 1}) {
        SendMessageA(points, LB_SETSEL, TRUE, point);
    }
    dialog.Click({IDOK});
    const Bytes block = OnClipboard(CF_TEXT);
    const std::string exported(block.begin(), std::ranges::find(block, 0));
    EXPECT_THAT(exported, StartsWith("A\ty\t2\r\nA\tlast\t"));
}

TEST_F(TextExportDialog, AModalLaunchTellsWhetherTheFileWasWritten) {
    const std::string path = FreshPath("data.txt");
    chart.Set(QGP_nUSEMODALDIALOGS, 1);
    const auto accept = [](const DialogUser& dialog) { dialog.Click({IDOK}); };
    // One answer for each of the three launches, in that order: cancel, then accept twice.
    ModalUser user({[](const DialogUser& dialog) { dialog.Click({IDCANCEL}); }, accept, accept});
    EXPECT_EQ(QGlaunchtextexport(chart, TRUE, path.c_str()), 0);
    EXPECT_TRUE(Contents(path).empty());
    EXPECT_EQ(QGlaunchtextexport(chart, TRUE, path.c_str()), 1);
    // Two subsets of three points make six lines, and each has one-letter labels and a one-digit
    // value, so all are 7 bytes long: 42 in all.
    EXPECT_EQ(Contents(path).size(), 6 * std::strlen("A\tx\t1\r\n"));
    // The directory does not exist, so accepting the dialog fails with a message box, the single
    // one of this test.
    EXPECT_EQ(QGlaunchtextexport(chart, TRUE, "exports\\missing\\data.txt"), 0);
    EXPECT_EQ(user.messages.size(), 1u);
}

using MaximizeDialog = ExportFixture;
constexpr int kCopyId = 10000;

TEST_F(MaximizeDialog, ShowsACopyThatOnlyLooks) {
    for (const int showsValues : {0, 1}) {
        // Fixed font sizes go with the prompt here, only to save a loop.
        chart.Set({{QGP_nALLOWDATAHOTSPOTS, 1},
                   {QGP_nALLOWPOINTHOTSPOTS, 1},
                   {QGP_nDBLCLKSHOWVALUE, showsValues},
                   {QGP_nFIXEDFONTS, showsValues},
                   {QGP_nFONTSIZE, QGFS_MEDIUM}});
        ASSERT_EQ(QGlaunchmaximize(chart), 1);
        const DialogUser dialog = FindDialog("Click Here");
        const HWND copy = dialog.Item(kCopyId);
        RECT area{};
        GetClientRect(copy, &area);
        EXPECT_GT(area.right, GetSystemMetrics(SM_CXSCREEN) - 20);
        EXPECT_TRUE(ReadDrawing(copy).Shows("Sales"));
        // The copy has no host to tell about a click, so data hot spots stay on just when a double
        // click shows the value. Here that makes the loop's own 0 or 1 the expected value.
        EXPECT_EQ(QGnget(copy, QGP_nALLOWDATAHOTSPOTS), showsValues);
        EXPECT_EQ(QGnget(copy, QGP_nALLOWPOINTHOTSPOTS), 0);
        EXPECT_EQ(QGnget(copy, QGP_nFONTSIZE), showsValues ? QGFS_MEDIUM : QGFS_SMALL);
        // A copy cannot be maximized in its turn.
        EXPECT_EQ(QGlaunchmaximize(copy), 0);

        dialog.Press(VK_ESCAPE);
        EXPECT_FALSE(dialog.IsOpen());
        // Reinitializing gives 0 for a chart that no longer exists, which shows that the copy went
        // with its dialog.
        EXPECT_EQ(QGreinitialize(copy), 0);
        EXPECT_EQ(chart.Get(QGP_nALLOWPOINTHOTSPOTS), 1);
    }
}

// Each kind keeps the hot spots that the copy can use without a host; subset hot spots go everywhere.
TEST_F(MaximizeDialog, EachKindKeepsTheHotSpotsItCanUse) {
    constexpr UINT kSwitches[] = {QGP_nALLOWGRAPHHOTSPOT, QGP_nALLOWPOINTHOTSPOTS, QGP_nALLOWTABLEHOTSPOT,
                                  QGP_nALLOWDATAHOTSPOTS, QGP_nALLOWSUBSETHOTSPOTS};
    const struct {
        int type;
        std::vector<UINT> kept;
    } cases[] = {
        {QGO_GRAPH, {}},
        {QGO_SGRAPH, {QGP_nALLOWPOINTHOTSPOTS, QGP_nALLOWTABLEHOTSPOT}},
        {QGO_PGRAPH, {QGP_nALLOWPOINTHOTSPOTS, QGP_nALLOWTABLEHOTSPOT}},
        {QGO_PIECHART, {QGP_nALLOWGRAPHHOTSPOT, QGP_nALLOWTABLEHOTSPOT, QGP_nALLOWDATAHOTSPOTS}},
        {QGO_SGRAPH3D,
         {QGP_nALLOWGRAPHHOTSPOT, QGP_nALLOWPOINTHOTSPOTS, QGP_nALLOWTABLEHOTSPOT, QGP_nALLOWDATAHOTSPOTS}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.type);
        Chart source(host, c.type);
        for (const UINT id : kSwitches) {
            // What a kind refuses stays as it was, so the comparison below takes the source's own
            // value instead of 1.
            QGnset(source, id, 1);  // a kind may refuse a switch that it does not have
        }
        ASSERT_EQ(QGlaunchmaximize(source), 1);
        const DialogUser dialog = FindDialog("Click Here");
        for (const UINT id : kSwitches) {
            EXPECT_EQ(QGnget(dialog.Item(kCopyId), id), std::ranges::count(c.kept, id) ? source.Get(id) : 0)
                << "property " << id;
        }
        dialog.Press(VK_ESCAPE);
    }
}

TEST_F(MaximizeDialog, TheCopyGoesWithTheDialogHoweverThatEnds) {
    HWND copy = nullptr;
    {
        // The dialog is closed by a press on its caption, as its title invites. The handle is
        // noted first, because the dialog can no longer be searched once the launch returns.
        const ModalUser user({[&](const DialogUser& dialog) {
            copy = dialog.Item(kCopyId);
            SendMessageA(dialog.Window(), WM_NCLBUTTONDOWN, HTCAPTION, 0);
        }});
        EXPECT_EQ(QGlaunchmaximize(chart.Set(QGP_nUSEMODALDIALOGS, 1)), 1);
    }
    // A modal dialog disables its host while it is open, and has to give it back when it ends.
    EXPECT_TRUE(IsWindowEnabled(host.Window()));
    EXPECT_EQ(QGreinitialize(copy), 0);

    QGlaunchmaximize(chart.Set(QGP_nUSEMODALDIALOGS, 0));
    copy = FindDialog("Click Here").Item(kCopyId);
    // Here the chart goes first and has to take the open dialog and the copy with it.
    QGdestroy(chart);
    EXPECT_TRUE(OpenDialogs().empty());
    EXPECT_EQ(QGreinitialize(copy), 0);
}

}  // namespace
}  // namespace qg::test
