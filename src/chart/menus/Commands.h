// The command identifiers of every chart's popup menu. Hosts may send them as WM_COMMAND.
#pragma once

#include <initializer_list>

namespace qg {

// A name followed by a count is the first of a run: the command for value n is the first plus n.
namespace cmd {
constexpr int kMaximize = 52994;
constexpr int kExportDialog = 52995;
constexpr int kFontPage = 52996;
constexpr int kColorPage = 52997;
constexpr int kCustomize = 52998;
constexpr int kViewingStyle = 52999, kViewingStyleCount = 3;
constexpr int kFontSize = 53002, kFontSizeCount = 3;
constexpr int kPlottingMethod = 53010;  // plus the method's code
constexpr int kComparisonAsNormal = 53041;
constexpr int kGridLines = 53042, kGridLinesCount = 4;
constexpr int kGridInFront = 53046;
constexpr int kGraphTableMode = 53047, kGraphTableModeCount = 3;
constexpr int kTableWhat = 53050, kTableWhatCount = 2;
constexpr int kUndoZoom = 53053;
constexpr int kDataLabelType = 53054, kDataLabelTypeCount = 2;
constexpr int kHelp = 53056;
constexpr int kGrouping = 53057, kGroupingCount = 6;
constexpr int kIncludeDataLabels = 53063;
constexpr int kMarkDataPoints = 53064;
constexpr int kShowAnnotations = 53065;
constexpr int kPointLabelOrientation = 53066, kPointLabelOrientationCount = 4;
constexpr int kRotationIncrement = 53071, kRotationIncrementCount = 10;
constexpr int kRotationAnimation = 53081;
constexpr int kBoundingBox = 53082, kBoundingBoxCount = 3;
constexpr int kRotationDetail = 53085, kRotationDetailCount = 3;
constexpr int kContour2D = 53088, kContour2DCount = 5;
constexpr int kShadingStyle = 53093, kShadingStyleCount = 2;
constexpr int kDataShadows = 53095, kDataShadowsCount = 3;
constexpr int kPrecision = 53098, kPrecisionCount = 8;
constexpr int kHideLegend = 53106;
constexpr int kLegendLocation = 53107, kLegendLocationCount = 4;
constexpr int kLegendInsideAxis = 53111;
constexpr int kLegendOutsideAxis = 53112;
constexpr int kGridStyle = 53114, kGridStyleCount = 5;
constexpr int kBorderStyle = 53119, kBorderStyleCount = 4;
constexpr int kMultiAxisStyle = 53124, kMultiAxisStyleCount = 2;
constexpr int kFixedFonts = 53127;
constexpr int kShowLegend = 53128;
constexpr int kQuickStyle = 53129, kQuickStyleCount = 12;  // the first is style 1
constexpr int kBitmapGradient = 53141;
constexpr int kExtendYTicks = 53143;  // on the polar graph: the degree ticks
constexpr int kFirstCustom = 53144;
constexpr int kLastCustom = 54045;
constexpr int kTableAnnotations = 54144;
constexpr int kExtendXTicks = 54145;  // on the polar graph: the radius ticks

constexpr int kFirst = kMaximize;
constexpr int kLast = kExtendXTicks;

constexpr bool InRun(int command, int first, int count) {
    return command >= first && command < first + count;
}
}  // namespace cmd

// What is left to do after a chart has carried out a command.
enum class CommandResult {
    Finished,  // nothing: the value was in force already, or the command did all its work itself
    Changed,   // keep the working settings, rebuild, repaint and send QGWN_POPUPMENUCHANGE
};

struct ChoiceCommand {
    int first;
    int count;
    int& value;
};

struct ToggleCommand {
    int command;
    int& flag;
};

// Carries out the row that names the command. Only a choice that is already in force is Finished;
// a command without a row counts as Changed, because the common commands have been applied by then.
CommandResult ApplyCommand(int command, std::initializer_list<ChoiceCommand> choices,
                           std::initializer_list<ToggleCommand> toggles);

}  // namespace qg
