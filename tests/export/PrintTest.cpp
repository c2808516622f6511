// Real print jobs. They go to the test printer of scripts/lib/exports.sh, which checks the pages afterwards.
#include <windows.h>

#include <winspool.h>

#include <array>

#include "export/ExportFixture.h"

namespace qg::test {
namespace {

using testing::ElementsAre;

constexpr char kTestPrinter[] = "qggraphs-test";

// Each test here may send a job to the default printer, so SetUp comes between the tests and a
// printer that is not the test one. A test that opens a modeless dialog goes through
// OpenForScrollingChart, and then drives the dialog itself.
class Print : public ExportFixture {
protected:
    void SetUp() override {
        char name[MAX_PATH] = {};
        DWORD size = sizeof name;
        // The call also fails where there is no default printer; the name is then not compared. A
        // skip in SetUp keeps the test's body from running.
        if (!GetDefaultPrinterA(name, &size) || std::string(name) != kTestPrinter) {
            GTEST_SKIP() << "the default printer is not " << kTestPrinter;
        }
    }

    // Ten subsets, three at a time: the pages start at 1, 4, 7 and 8.
    DialogUser OpenForScrollingChart(const std::string& title) {
        chart.SetData(std::vector<std::vector<float>>(10, {1, 2}))
            .Set(QGP_nSUBSETSTOGRAPH, 3)
            .SetText(QGP_szMAINTITLE, title)
            .Build();
        // The result is 1 while the dialog is still unanswered, so the caller gets an open dialog.
        // It is found by its caption, which holds the chart's title.
        EXPECT_EQ(QGlaunchprintdialog(chart, TRUE, nullptr), 1);
        return FindDialog("Printing " + title);
    }
};

TEST_F(Print, WithoutDialogs) {
    // Taken before the job, to show that printing leaves the chart's own picture as it was.
    const Bytes image = ImageBytes(chart.SetText(QGP_szMAINTITLE, "Square"));
    EXPECT_EQ(QGprintgraph(chart, nullptr, 10160, 10160, QGPO_PORTRAIT), 1);
    EXPECT_TRUE(ImageBytes(chart) == image);

    const UniqueDC printer(CreateDCA(nullptr, kTestPrinter, nullptr, nullptr));
    EXPECT_EQ(QGprintgraph(chart.SetText(QGP_szMAINTITLE, "FullPage"), printer.Get(), 0, 0, QGPO_LANDSCAPE),
              1);
    // A new device context starts with its origin at 0 and in MM_TEXT, so these values show that
    // the job leaves the caller's context in that state. Of the origin, only x is compared.
    POINT origin{};
    GetViewportOrgEx(printer.Get(), &origin);
    EXPECT_EQ(std::tuple(origin.x, GetMapMode(printer.Get())), std::tuple(0, MM_TEXT));
}

// A side of 0 is a wrong dimension, and sides of opposite signs a wrong aspect.
TEST_F(Print, BadRequestsPrintNothing) {
    // The two calls differ only for a width of 0: QGprintgraph reports the aspect, the dialog the
    // dimension. Two negative sides have the same sign, so -100 x -100 counts as a wrong
    // dimension.
    const struct {
        SIZE size;
        int printed;   // the diagnostic of QGprintgraph
        int launched;  // that of QGlaunchprintdialog
    } cases[] = {
        {{100, 0}, QGERR_EXPORTDIMENSION, QGERR_EXPORTDIMENSION},
        {{0, 100}, QGERR_EXPORTASPECT, QGERR_EXPORTDIMENSION},
        {{-100, 100}, QGERR_EXPORTASPECT, QGERR_EXPORTASPECT},
        {{100, -100}, QGERR_EXPORTASPECT, QGERR_EXPORTASPECT},
        {{-100, -100}, QGERR_EXPORTDIMENSION, QGERR_EXPORTDIMENSION},
    };
    DebugLog log;
    for (const auto& [size, printed, launched] : cases) {
        SCOPED_TRACE(testing::Message() << size.cx << " x " << size.cy);
        EXPECT_EQ(QGprintgraph(chart, nullptr, size.cx, size.cy, 0), 0);
        EXPECT_EQ(QGlaunchprintdialog(chart, FALSE, &size), 0);
        // The order matters: the diagnostic of QGprintgraph comes first, and exactly one is
        // expected from each call.
        EXPECT_THAT(log.Take(), ElementsAre(printed, launched));
    }
    // The host's window is a valid window but no chart.
    EXPECT_EQ(QGprintgraph(host.Window(), nullptr, 0, 0, 0), 0);
    EXPECT_THAT(log.Take(), ElementsAre(QGERR_INVALIDHANDLE));
    SpoilData();
    EXPECT_EQ(QGprintgraph(chart, nullptr, 0, 0, 0), 0);
}

TEST_F(Print, ThePrintingStyleLastsUntilTheDialogEnds) {
    chart.Set({{QGP_nOPTION2705, 2}, {QGP_nUSEMODALDIALOGS, 1}}).SetText(QGP_szMAINTITLE, "Mono");
    for (const int button : {IDCANCEL, IDOK}) {
        // The first function answers the print dialog, the second leaves the job's progress dialog
        // alone. The style is read while the dialog is open, since it is mono only until then.
        const ModalUser user({[&](const DialogUser& dialog) {
                                  EXPECT_THAT(dialog.Text(IDC_PRINTER), testing::StartsWith(kTestPrinter));
                                  EXPECT_EQ(dialog.Text(IDC_ORIENTATION), "Landscape");
                                  EXPECT_NE(dialog.Text(IDC_PAPER_SIZE), "Unknown");
                                  EXPECT_FALSE(dialog.Shows(IDC_PRINT_REVOLVE));
                                  EXPECT_TRUE(dialog.Checks(IDC_PRINT_MONO));
                                  EXPECT_EQ(chart.Get(QGP_nVIEWINGSTYLE), QGVS_MONO);
                                  dialog.Click({button});
                              },
                              [](const DialogUser& /*progress*/) {}});
        EXPECT_EQ(QGlaunchprintdialog(chart, TRUE, nullptr), button == IDOK);
        EXPECT_EQ(chart.Get(QGP_nVIEWINGSTYLE), QGVS_COLOR);
        // The property alone would not show that the chart is drawn in colour again; bars in their
        // own colour do.
        EXPECT_FALSE(ReadDrawing(chart).Filled(ShapeKind::Rectangle, kBarColor).empty());
    }
}

std::string DefaultPrinterText() {
    std::array<char, 1024> line{};
    GetProfileStringA("windows", "device", "", line.data(), static_cast<DWORD>(line.size()));
    return line.data();
}

// Gives the default printer another line of the system settings for a while.
class DefaultPrinterLine {
public:
    explicit DefaultPrinterLine(const std::string& line) {
        WriteProfileStringA("windows", "device", line.c_str());
    }
    // Runs also when a failed assertion leaves the test early, so the system setting does not stay
    // changed.
    ~DefaultPrinterLine() { WriteProfileStringA("windows", "device", m_saved.c_str()); }
    DefaultPrinterLine(const DefaultPrinterLine&) = delete;
    DefaultPrinterLine& operator=(const DefaultPrinterLine&) = delete;

private:
    // Initialised before the constructor's body runs, and so holds the line from before the
    // change.
    std::string m_saved = DefaultPrinterText();
};

// The line names device, driver and port; a pool of ports holds commas, and a line may leave the driver out.
TEST_F(Print, TheDefaultPrinterIsFoundFromEveryFormOfItsLine) {
    chart.Set(QGP_nUSEMODALDIALOGS, 1);
    const std::string saved = DefaultPrinterText();  // device,driver,port
    // From "P,D,LPT1:" come the device "P" and the port "LPT1:". The lines tried are then
    // "P,LPT1:", without a driver, and "P,D,LPT2:,LPT1:", a pool whose last port is the real one.
    const std::string device = saved.substr(0, saved.find(','));
    const std::string port = saved.substr(saved.rfind(',') + 1);
    ASSERT_EQ(device, kTestPrinter);
    // A job goes to the last port of a pool.
    const std::string pool = saved.substr(0, saved.rfind(',')) + ",LPT2:," + port;
    for (const std::string& line : {device + "," + port, pool}) {
        SCOPED_TRACE(line);
        // Lives for one round: the saved line is back before the next round writes its own.
        const DefaultPrinterLine shown(line);
        const ModalUser user({[&](const DialogUser& dialog) {
            EXPECT_THAT(dialog.Text(IDC_PRINTER), testing::StartsWith(kTestPrinter));
            EXPECT_TRUE(dialog.Enables(IDOK));
            dialog.Click({IDCANCEL});
        }});
        EXPECT_EQ(QGlaunchprintdialog(chart, TRUE, nullptr), 0);
        EXPECT_EQ(QGprintgraph(chart.SetText(QGP_szMAINTITLE, "DefaultLine"), nullptr, 0, 0, QGPO_PORTRAIT),
                  1);
    }
}

TEST_F(Print, RevolvesThroughTheSubsetsAndScrollsBack) {
    const DialogUser dialog = OpenForScrollingChart("Revolved");
    const Bytes image = ImageBytes(chart);
    EXPECT_FALSE(dialog.Enables(IDC_REVOLVE_BAR));
    dialog.Click({IDC_PRINT_REVOLVE});
    std::string counts;
    // The counts expected are 3, 2, 1, 1, 2, 3. Line and page codes both move the count by one
    // here, and the second SB_LINELEFT in a row finds it at 1 and leaves it there.
    for (const int code : {SB_LINERIGHT, SB_PAGELEFT, SB_LINELEFT, SB_LINELEFT, SB_LINERIGHT, SB_PAGERIGHT}) {
        SendMessageA(dialog.Window(), WM_HSCROLL, code,
                     reinterpret_cast<LPARAM>(dialog.Item(IDC_REVOLVE_BAR)));
        counts += dialog.Text(IDC_REVOLVE_COUNT);
    }
    EXPECT_EQ(counts, "321123");

    dialog.Click({IDOK});
    PumpMessages();
    EXPECT_TRUE(OpenDialogs().empty());
    EXPECT_TRUE(IsWindowEnabled(chart));
    // The job has scrolled through the subsets to print them, so both the row and the picture must
    // be back where they started.
    EXPECT_EQ(chart.Get(QGP_nCURRENTSCROLLROW), 1);
    EXPECT_TRUE(ImageBytes(chart) == image);
}

TEST_F(Print, AJobCanBeCancelledButNotDisturbed) {
    chart.Set(QGP_nCUSTOMGRIDNUMBERS, 1);  // gives the host control during every page
    const DialogUser dialog = OpenForScrollingChart("Cancelled");
    std::string pages;
    host.onNotification = [&](const Notification&) {
        // The chart's window is disabled while its job runs. A second OK and a close sent to the
        // print dialog in that time must both be ignored.
        if (!IsWindowEnabled(chart)) {
            SendMessageA(dialog.Window(), WM_COMMAND, IDOK, 0);
            SendMessageA(dialog.Window(), WM_CLOSE, 0, 0);
            EXPECT_TRUE(dialog.IsOpen());
        }
        // Two open dialogs are the print dialog and the progress dialog of the running job.
        if (OpenDialogs().size() == 2) {
            const DialogUser progress = FindDialog("Printing Graph");
            pages = progress.Text(IDC_PAGE_NUMBER);
            // The number is noted before the cancel. If the job went on and showed page 3, the
            // text would end as "3" and the check after the job would fail.
            if (pages == "2") {
                progress.Click({IDCANCEL});
            }
        }
    };
    dialog.Click({IDC_PRINT_REVOLVE, IDOK});
    // The handler refers to locals of this test, while the host belongs to the fixture and
    // outlives them. The job must therefore do its notifying within the click above.
    host.onNotification = nullptr;
    PumpMessages();
    EXPECT_EQ(pages, "2");
    EXPECT_TRUE(OpenDialogs().empty());
    EXPECT_EQ(chart.Get(QGP_nCURRENTSCROLLROW), 1);
}

// The notification of a page's grid numbers is where the host destroys the chart, or itself, mid-job.
TEST_F(Print, AJobEndsCleanlyWhenItsChartOrHostGoesMidway) {
    for (const bool parent : {false, true}) {
        SCOPED_TRACE(parent ? "host destroyed" : "chart destroyed");
        // A host and chart of this round's own, since one of them is destroyed and the fixture's
        // must stay.
        Host owner;
        Chart printed(owner, QGO_GRAPH, 600, 400);
        Style(printed);
        const std::string title = parent ? "HostGone" : "ChartGone";
        printed.Set(QGP_nCUSTOMGRIDNUMBERS, 1).SetText(QGP_szMAINTITLE, title).Build();
        ASSERT_EQ(QGlaunchprintdialog(printed, TRUE, nullptr), 1);
        const DialogUser dialog = FindDialog("Printing " + title);
        bool destroyed = false;
        owner.onNotification = [&](const Notification&) {
            // The flag has to be tested first: IsWindowEnabled is also false for a window that is
            // gone, so a later notification would otherwise destroy it a second time.
            if (!destroyed && !IsWindowEnabled(printed)) {
                destroyed = parent ? DestroyWindow(owner.Window()) : QGdestroy(printed);
            }
        };
        dialog.Click({IDOK});
        PumpMessages();
        EXPECT_TRUE(destroyed);
        // Holds in both rounds, because destroying the host's window destroys its child windows
        // too. The print and progress dialogs must also have closed, with nobody left to answer
        // them.
        EXPECT_FALSE(IsWindow(printed));
        EXPECT_TRUE(OpenDialogs().empty());
    }
}

}  // namespace
}  // namespace qg::test
