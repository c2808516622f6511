// How a chart opens dialogs without knowing them, and which pages its customisation sheet holds.
#pragma once

#include <windows.h>

#include <memory>
#include <string>
#include <vector>

namespace qg {

class RBaseEnt;
struct ChartState;

// What RunModal returns for a dialog that could not be created.
constexpr int kDialogFailed = -1;

// The buttons of the customisation sheet beyond IDOK and IDCANCEL; also its results.
constexpr int kSheetExport = 1015;
constexpr int kSheetMaximize = 1016;
constexpr int kSheetOriginal = 1109;

// The chart owns its modeless dialogs. A dialog whose message handler can reach the host (through a
// rebuild or a notification) holds the chart's shared_from_this() meanwhile.
class ChartDialog {
public:
    virtual ~ChartDialog() = default;

    // Returns the button that ended the dialog, or kDialogFailed.
    virtual int RunModal(HWND owner) = 0;
    // Acts on a modal result once the chart has the focus back; gives the launch's result.
    virtual int Conclude(int result) { return result != kDialogFailed; }

    // Creates the dialog modeless and visible. The launcher makes it topmost when the host asks.
    virtual bool CreateModeless(HWND owner) = 0;
    // Null unless the dialog is open.
    virtual HWND DialogWindow() const = 0;
};

struct PrintRequest {
    int width = 0;  // hundredths of a millimetre
    int height = 0;
    bool fullPage = true;  // fill the page and ignore the size
};

// How the subset bar pages through the subsets. Rows are its positions, counted from 1.
struct SubsetPages {
    int perPage = 0;  // 0: there are no pages, or they all look the same
    int fixed = 0;    // subsets that are on every page
    int lastRow = 0;
};

struct TextDestination {
    bool toFile = false;  // else the clipboard
    std::string fileName;
};

// Each makes a dialog that has no window yet. A null result fails the launch.
struct ChartDialogs {
    using Made = std::shared_ptr<ChartDialog>;

    Made (*customize)(RBaseEnt& chart, int firstPageIndex) = nullptr;
    Made (*exportImage)(RBaseEnt& chart) = nullptr;
    Made (*print)(RBaseEnt& chart, const PrintRequest& request) = nullptr;
    Made (*exportText)(RBaseEnt& chart, const TextDestination& destination) = nullptr;
    Made (*maximize)(RBaseEnt& chart) = nullptr;  // takes its copy of the chart's properties now
};

// Called once, when the library starts.
void InstallChartDialogs(const ChartDialogs& dialogs);
const ChartDialogs& InstalledChartDialogs();

// The pages that a chart kind can show in its present state, whatever the host allows.
struct PageOffer {
    bool plot = true;
    bool subsets = false;
    bool points = false;
    bool axis = false;
};

// The sheet's pages in order, each named by its switch (QGP_nALLOWGENERALPAGE ...).
std::vector<int> SheetPages(const ChartState& state, const PageOffer& offer);

// The help topic of a chart kind.
WORD ChartHelpContext(int objectType);

// Checks of an export's size; each sends its diagnostic when it fails.
bool CheckExportAspect(int width, int height);
bool CheckExportSize(int width, int height);  // neither side 0, the aspect, then both sides positive

}  // namespace qg
