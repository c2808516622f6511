// Page geometry, and printing without dialogs.
#include "export/PrintPage.h"

#include "chart/base/ChartDialogBase.h"
#include "core/Text.h"
#include "export/Export.h"
#include "export/ExportImage.h"
#include "export/Printer.h"

namespace qg {
namespace {

// Works out the printed rectangle and prints a chart as a single page without any dialog.
// PrintGraph validates the size, finds a device context and hands the area to PrintWindowImage,
// which builds the image before it starts the document. PrintedArea, StartDocument and PrintPage
// also serve the job behind the print dialog. The build replaces the chart's own image, so
// PrintGraph resets it at the end.
constexpr float kFullPageMargin = 0.02f;
constexpr double kSizeUnitsPerInch = 2540;
constexpr std::size_t kMaxDocumentName = 254;

// Unlike everywhere else, a width of 0 alone counts as a wrong shape.
bool CheckPrintedSize(Size size) {
    return size.width == 0 && size.height != 0 ? CheckExportAspect(size.width, size.height)
                                               : CheckExportSize(size.width, size.height);
}

// The page is the chart's own image, built for the printed area.
bool PrintWindowImage(RBaseEnt& chart, HDC printer, const Rect& area) {
    {
        const ScopedValue forced(chart.State().layout.forced,
                                 {area.left, area.top, area.Width(), area.Height()});
        if (!chart.ResetImage(BuildLevel::Full, area.Width(), area.Height())) {
            return false;
        }
    }
    // Started only after the build has succeeded, so a chart that cannot be built leaves no empty
    // document in the spooler.
    if (!StartDocument(printer, Cut(TitleOf(chart.State()), kMaxDocumentName))) {
        return false;
    }
    const bool printed = PrintPage(chart, chart.Stage().Image(), printer, area);
    // EndDoc stands first so that it also runs when the page failed.
    return EndDoc(printer) > 0 && printed;
}

}  // namespace

Rect PrintedArea(HDC printer, const PrintRequest& request) {
    const Size page{GetDeviceCaps(printer, HORZRES), GetDeviceCaps(printer, VERTRES)};
    if (request.fullPage) {
        // The margin is taken off every side: a page 5000 pixels wide loses 100 at the left and
        // 100 at the right, which leaves 4800.
        return Rect::FromSize({}, page).Inflated(-ToInt(static_cast<float>(page.width) * kFullPageMargin),
                                                 -ToInt(static_cast<float>(page.height) * kFullPageMargin));
    }
    // At 600 pixels an inch a width of 2540 gives 600 pixels. The leading 1.0 makes the whole
    // product floating point, so a large size cannot overflow an int.
    const Size size{ToInt(1.0 * GetDeviceCaps(printer, LOGPIXELSX) * request.width / kSizeUnitsPerInch),
                    ToInt(1.0 * GetDeviceCaps(printer, LOGPIXELSY) * request.height / kSizeUnitsPerInch)};
    // On a page 4800 pixels wide, a width of 600 starts at 2100. A size larger than the page gives
    // a negative start.
    return Rect::FromSize({(page.width - size.width) / 2, (page.height - size.height) / 2}, size);
}

bool StartDocument(HDC printer, const std::string& name) {
    const DOCINFOA document{.cbSize = sizeof document, .lpszDocName = name.c_str()};
    return StartDocA(printer, &document) > 0;
}

bool PrintPage(const RBaseEnt& chart, HMETAFILE image, HDC printer, const Rect& area) {
    if (!image || StartPage(printer) <= 0) {
        return false;
    }
    const bool drawn = Guarded([&] { DrawImage(chart, image, printer, area); });
    // A started page is ended even if drawing failed, so EndPage comes before the test of drawn.
    return EndPage(printer) > 0 && drawn;
}

bool PrintGraph(RBaseEnt& chart, HDC printer, Size size, int orientation) {
    // A size of 0 by 0 asks for the full page and skips the size check.
    const bool fullPage = size == Size{};
    if ((!fullPage && !CheckPrintedSize(size)) || !CanBuild(chart)) {
        return false;
    }
    // Declared outside the block because printer borrows its handle until the end of the function.
    // A context passed in by the caller stays the caller's.
    UniqueDC defaultContext;
    if (!printer) {
        if (const std::optional<Printer> defaultPrinter = Printer::Open(DefaultPrinter(), orientation)) {
            defaultContext = defaultPrinter->CreateContext();
        }
        if (!defaultContext) {
            return false;
        }
        printer = defaultContext.Get();
    }
    const ImageSize earlierSize = chart.State().layout.image;
    const bool printed =
        PrintWindowImage(chart, printer, PrintedArea(printer, {size.width, size.height, fullPage}));
    chart.State().layout.image = earlierSize;  // for a chart without a window to measure
    chart.ResetImage();
    return printed;
}

}  // namespace qg
