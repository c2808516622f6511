// The table of size units, and the dispatch by format and destination.
#include "export/ExportChoice.h"

#include <algorithm>

#include "chart/base/RBaseEnt.h"
#include "export/Export.h"
#include "resources/StringIds.h"

namespace qg {
namespace {

// Checks the size in an export choice, converts it to what the exporters take, and calls the one
// for the format and destination. Two tables drive this: one holds the limits and factors of each
// unit, the other the functions of each format. SizeComplaint has to accept a choice before
// RunExport gets it, because the conversion relies on the limits.
struct SizeLimits {
    float shortest;
    float longest;
    int complaintId;

    bool Allow(const ExportChoice& choice) const {
        return std::min(choice.width, choice.height) >= shortest &&
               std::max(choice.width, choice.height) <= longest;
    }
};

struct SizeUnit {
    int code;
    int nameId;
    SizeLimits limits;
    // Empty for a unit that is no length; ExportSize takes this as the sign to enlarge the size.
    std::optional<float> perInch;
    float inExportUnits;  // hundredths of a millimetre
};

// The first row must stay first, since UnitOf falls back on it. The last column agrees with the
// one before: 25.4 x 100, 1 x 2540 and 72 x 35.27777 all come to about 2540 to the inch.
constexpr SizeUnit kUnits[] = {
    {QGEU_NOSIZE, IDS_UNIT_UNITS, {1, 10000, IDS_SIZE_UNITS_RANGE}, std::nullopt, 1},
    {QGEU_MILLIMETERS, IDS_UNIT_MILLIMETERS, {25, 432, IDS_SIZE_MILLIMETERS_RANGE}, 25.4f, 100},
    {QGEU_INCHES, IDS_UNIT_INCHES, {1, 17, IDS_SIZE_INCHES_RANGE}, 1.0f, 2540},
    {QGEU_POINTS, IDS_UNIT_POINTS, {72, 1224, IDS_SIZE_POINTS_RANGE}, 72.0f, 35.27777f},
};

constexpr SizeLimits kPixelLimits{kMinBitmapSide, kMaxBitmapSide, IDS_SIZE_PIXELS_RANGE};
constexpr float kWidestShape = 10;
constexpr float kTallestShape = 0.33333f;
// A size without a unit gives only the shape, and is enlarged until its sides reach this.
constexpr float kMinUnitlessSide = 1000;

// An unknown unit counts as none.
const SizeUnit& UnitOf(int code) {
    const SizeUnit* unit = std::ranges::find(kUnits, code, &SizeUnit::code);
    return unit != std::end(kUnits) ? *unit : kUnits[0];
}

// A metafile of 4 x 3 without a unit grows to 40 x 30, 400 x 300 and then 4000 x 3000, where the
// shorter side has reached 1000. The loop needs sides above zero, which SizeComplaint ensures. A
// raster size must come with QGEU_NOSIZE, whose factor of 1 leaves the pixels as they are.
Size ExportSize(const ExportChoice& choice) {
    const SizeUnit& unit = UnitOf(choice.unit);
    float width = choice.width * unit.inExportUnits;
    float height = choice.height * unit.inExportUnits;
    while (!unit.perInch && !choice.IsRaster() && std::min(width, height) < kMinUnitlessSide) {
        width *= 10;
        height *= 10;
    }
    return {ToInt(width), ToInt(height)};
}

struct Exporters {
    int format;
    bool (*toClipboard)(RBaseEnt&, Size);
    bool (*toFile)(RBaseEnt&, Size, const char*);  // null: always the clipboard
};

// JPG shares the plain bitmap exporter for the clipboard and differs only in its file.
constexpr Exporters kExporters[] = {
    {QGEF_METAFILE, CopyMetaToClipboard, CopyMetaToFile},
    {QGEF_BMP, CopyBitmapToClipboard, CopyBitmapToFile},
    {QGEF_JPG, CopyBitmapToClipboard, CopyJpegToFile},
    {QGEF_PNG, CopyPngToClipboard, CopyPngToFile},
    {QGEF_OLE, CopyOleToClipboard, nullptr},
};

}  // namespace

bool ExportChoice::IsRaster() const {
    return format == QGEF_BMP || format == QGEF_JPG || format == QGEF_PNG;
}

std::optional<float> UnitsPerInch(int unit) {
    return UnitOf(unit).perInch;
}

int UnitNameId(int unit) {
    return UnitOf(unit).nameId;
}

std::optional<int> SizeComplaint(const ExportChoice& choice) {
    if (choice.format == QGEF_TEXT) {
        return std::nullopt;
    }
    const SizeLimits& limits = choice.IsRaster() ? kPixelLimits : UnitOf(choice.unit).limits;
    if (!limits.Allow(choice)) {
        return limits.complaintId;
    }
    // The limits have already ruled out a height of zero. 1000 x 100 gives exactly 10 and passes,
    // while 300 x 1000 gives 0.3 and is too tall.
    const float shape = choice.width / choice.height;
    if (shape > kWidestShape) {
        return IDS_SIZE_TOO_WIDE;
    }
    return shape < kTallestShape ? std::optional(IDS_SIZE_TOO_TALL) : std::nullopt;
}

void RunExport(RBaseEnt& chart, const ExportChoice& choice) {
    // Text has no size, so it leaves before the conversion and has no row in the table.
    if (choice.format == QGEF_TEXT) {
        chart.LaunchTextExport(choice.destination == QGED_FILE, choice.fileName.c_str());
        return;
    }
    const Exporters* exporters = std::ranges::find(kExporters, choice.format, &Exporters::format);
    if (exporters == std::end(kExporters)) {
        return;
    }
    const Size size = ExportSize(choice);
    // A format without a file exporter goes to the clipboard whatever the destination says.
    if (choice.destination == QGED_CLIPBOARD || !exporters->toFile) {
        exporters->toClipboard(chart, size);
    } else if (choice.destination == QGED_FILE) {
        exporters->toFile(chart, size, choice.fileName.c_str());
    } else if (choice.destination == QGED_PRINTER && choice.format == QGEF_METAFILE) {
        // The last value tells the print dialog that the size is only a shape, not a length.
        chart.LaunchPrintDialog({size.width, size.height, choice.unit == QGEU_NOSIZE});
    }
}

}  // namespace qg
