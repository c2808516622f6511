// The chart, its parent or the whole library goes away while a dialog is open.
#include <gmock/gmock.h>

#include "support/Chart.h"
#include "support/LibraryCopy.h"
#include "support/Sheet.h"

namespace qg::test {
namespace {

using ::testing::IsEmpty;

// Destroys a chart or its parent, or unloads the library, while a dialog, menu or property sheet
// is open, and checks that nothing stays behind. The table gives every launch function the same
// signature, so the first two tests can put each dialog through the same cases. The destruction
// often has to strike inside a library call that has not returned yet, so it is started from a
// dialog callback, a notification to the host or a timer. Messages are pumped before the checks
// where work may still be queued.
const struct {
    const char* name;
    int (*launch)(HWND);
} kDialogs[] = {
    {"customise", [](HWND chart) { return QGlaunchcustomize(chart); }},
    {"export", [](HWND chart) { return QGlaunchexport(chart); }},
    {"print", [](HWND chart) { return QGlaunchprintdialog(chart, 1, nullptr); }},
    {"text", [](HWND chart) { return QGlaunchtextexport(chart, 0, nullptr); }},
    {"maximise", [](HWND chart) { return QGlaunchmaximize(chart); }},
};

TEST(OpenDialog, EndsWithItsChartOrWithTheParent) {
    for (const auto& dialog : kDialogs) {
        for (const bool modal : {false, true}) {
            for (const bool parent : {false, true}) {
                SCOPED_TRACE(testing::Message() << dialog.name << " modal " << modal << " parent " << parent);
                const Host host;
                Chart chart(host, QGO_GRAPH);
                chart.Set(QGP_nUSEMODALDIALOGS, modal).Build();
                // Tells which way the launch went. A modal launch returns only after its dialog
                // has been answered, so the callback must destroy from within; after a modeless
                // one the test does it itself.
                bool destroyed = false;
                const auto destroy = [&] {
                    destroyed = parent ? DestroyWindow(host.Window()) : QGdestroy(chart);
                };
                // A modal dialog belongs to the parent, and so outlives the chart until it is answered.
                const ModalUser user({[&](const DialogUser& open) {
                    destroy();
                    // Posted, not sent, so that it is handled after this callback has returned. If
                    // the destruction has already ended the dialog, the posting merely fails.
                    PostMessageA(open.Window(), WM_COMMAND, IDCANCEL, 0);
                }});
                dialog.launch(chart);
                if (!destroyed) {
                    destroy();
                }
                PumpMessages();
                EXPECT_TRUE(destroyed);
                EXPECT_THAT(OpenDialogs(), IsEmpty());
            }
        }
    }
}

// The end user turns from the chart to its dialog, and the host ends the dialog with the chart's loss of
// focus. The dialog's memory must not be written to after that.
TEST(OpenDialog, EndsWithItsChartOrWithTheParentWhenTheChartLosesTheFocusToIt) {
    for (const auto& dialog : kDialogs) {
        for (const bool parent : {false, true}) {
            SCOPED_TRACE(testing::Message() << dialog.name << " parent " << parent);
            Host host;
            Chart chart(host, QGO_GRAPH);
            // The dialog has to stay open while the focus moves to the chart and back.
            chart.Set(QGP_nUSEMODALDIALOGS, 0).Set(QGP_nCLOSEDIALOGONDEACTIVATE, 0).Build();
            dialog.launch(chart);
            const std::vector<HWND> open = OpenDialogs();
            ASSERT_EQ(open.size(), 1U);
            const HWND control = GetNextDlgTabItem(open[0], nullptr, FALSE);
            SetFocus(control);
            SetFocus(chart);
            // Set only once the chart has the focus, so that the focus changes made in preparation
            // do not set off the destruction.
            host.onNotification = [&](const Notification& heard) {
                if (heard.code == QGWN_KILLFOCUS) {
                    parent ? DestroyWindow(host.Window()) : QGdestroy(chart);
                }
            };
            // The chart loses the focus during this call, so the dialog is ended while it is still
            // being given the focus.
            SetFocus(open[0]);
            PumpMessages();
            EXPECT_THAT(OpenDialogs(), IsEmpty());
            // A write to freed memory may damage the heap without any call failing, so the heap
            // itself is checked.
            EXPECT_TRUE(HeapValidate(GetProcessHeap(), 0, nullptr));
        }
    }
}

// Held globally because a timer procedure receives no pointer of the caller's.
struct {
    HWND chart;
    HWND parent;
    bool parentGoes;
} g_menuOwner{};

void CALLBACK DestroyMenuOwner(HWND, UINT, UINT_PTR timer, DWORD) {
    // The timer would otherwise repeat and destroy the owner a second time. It has no window, so
    // the system chose its number, which arrives as the argument.
    KillTimer(nullptr, timer);
    g_menuOwner.parentGoes ? DestroyWindow(g_menuOwner.parent) : QGdestroy(g_menuOwner.chart);
}

// The menu's loop would wait for ever under Wine, which leaves a menu up when its owner goes.
TEST(OpenDialog, APopupMenuEndsWithItsChartOrWithTheParent) {
    for (const bool parent : {false, true}) {
        SCOPED_TRACE(parent ? "parent" : "chart");
        const Host host;
        Chart chart(host, QGO_GRAPH);
        ASSERT_TRUE(chart.Build());
        g_menuOwner = {chart, host.Window(), parent};
        // Must be started before the launch, which runs the menu's own message loop until the menu
        // ends. That loop delivers the timer.
        SetTimer(nullptr, 0, 100, DestroyMenuOwner);
        const POINT place{20, 20};
        QGlaunchpopupmenu(chart, &place);
        EXPECT_FALSE(IsWindow(chart));
    }
}

TEST(OpenDialog, TheSheetSurvivesAHostThatDestroysTheChartWhileAPageIsApplied) {
    for (const bool byTab : {false, true}) {
        Host host;
        Chart chart(host, QGO_GRAPH);
        chart.Set(QGP_nUSEMODALDIALOGS, 0).Build();
        const SheetUser sheet(chart);
        host.onNotification = [&](const Notification& heard) {
            // Applying a page reinitialises the chart, so the chart is destroyed in the middle of
            // the sheet's own work, and Turn or Finish must still return.
            if (heard.code == QGWN_REINITIALIZED) {
                QGdestroy(chart);
            }
        };
        // The cast to void gives both branches the same type, whatever Turn returns.
        byTab ? void(sheet.Turn(sheet.Tabs().back())) : sheet.Finish();
        EXPECT_THAT(OpenDialogs(), IsEmpty());
    }
}

TEST(OpenDialog, UnloadingEndsTheChartsWithTheirDialogsHooksAndTimers) {
    const Host host;
    const RECT rect{0, 0, 400, 300};
    {
        const LibraryCopy library;
        const auto set = library.Find("QGnset", QGnset);
        for (const int type : kAllChartTypes) {
            const HWND chart =
                library.Find("QGcreate", QGcreate)(type, WS_VISIBLE, &rect, host.Window(), type);
            set(chart, QGP_nUSEMODALDIALOGS, 0);
            set(chart, QGP_nCLOSEDIALOGONDEACTIVATE, 0);
            set(chart, QGP_nROTATIONANIMATION, 1);
            UpdateWindow(chart);
            for (const char* name : {"QGlaunchcustomize", "QGlaunchexport", "QGlaunchmaximize"}) {
                // QGlaunchexport is named here only for its type, which the three functions share;
                // the name decides which is called. The text export takes more arguments and so
                // stands apart.
                library.Find(name, QGlaunchexport)(chart);
            }
            library.Find("QGlaunchtextexport", QGlaunchtextexport)(chart, 0, nullptr);
        }
        // Four launches are made for each chart but only three dialogs are required, so this is a
        // lower bound. It makes sure that the unloading has something to end.
        EXPECT_GE(OpenDialogs().size(), 3 * std::size(kAllChartTypes));
    }
    EXPECT_THAT(OpenDialogs(), IsEmpty());
    // The host window is still alive, so the charts' windows must have been removed by the
    // unloading and not by their parent's end.
    EXPECT_EQ(GetWindow(host.Window(), GW_CHILD), nullptr);
    // A hook or a window procedure left behind would now be called, and is no longer there.
    PostMessageA(host.Window(), WM_KEYDOWN, VK_TAB, 0);
    PumpMessages();
}

}  // namespace
}  // namespace qg::test
