// One list pairs the record's members with the chart's fields, and serves both directions.
#include "chart/properties/GlobalProps.h"

#include "core/Text.h"

namespace qg {
namespace {

using TextSlot = decltype(GlobalPropsRecord::mainTitle);
constexpr std::size_t kMaxSlotLength = sizeof(TextSlot) - 1;

template <typename T>
void Assign(auto& target, const T& source) {
    target = source;
}

// Trailing blanks and control characters are dropped.
void Assign(std::string& text, const TextSlot& slot) {
    std::string_view given = FieldText(slot);
    while (!given.empty() && static_cast<unsigned char>(given.back()) <= ' ') {
        given.remove_suffix(1);
    }
    text = Cut(given, kMaxSlotLength);
}

// The bytes after the terminator are left as the host had them.
void Assign(TextSlot& slot, const std::string& text) {
    slot[text.copy(slot, kMaxSlotLength)] = '\0';
}

void PairColors(auto& record, auto& colors, auto pair) {
    pair(record.desk, colors.deskFill);
    pair(record.text, colors.deskText);
    pair(record.shadow, colors.shadow);
    pair(record.graphFore, colors.graphFore);
    pair(record.graphBack, colors.graphBack);
    pair(record.tableFore, colors.tableFore);
    pair(record.tableBack, colors.tableBack);
}

void PairFont(auto& record, auto& font, auto pair) {
    pair(record.face, font.face);
    pair(record.bold, font.bold);
    pair(record.italic, font.italic);
    pair(record.underline, font.underline);
}

void PairLooks(auto& record, auto& host, auto& user, auto pair) {
    pair(record.dataShadows, host.dataShadows);
    pair(record.viewingStyle, host.viewingStyle);
    pair(record.userViewingStyle, user.viewingStyle);
    PairColors(record.monoColors, host.monoColors, pair);
    PairColors(record.userMonoColors, user.monoColors, pair);
    PairColors(record.colors, host.colors, pair);
    PairColors(record.userColors, user.colors, pair);
    pair(record.dataPrecision, host.dataPrecision);
    pair(record.userDataPrecision, user.dataPrecision);
    pair(record.fontSize, host.fontSize);
    pair(record.userFontSize, user.fontSize);
    PairFont(record.mainTitleFont, host.mainTitleFont, pair);
    PairFont(record.userMainTitleFont, user.mainTitleFont, pair);
    PairFont(record.subTitleFont, host.subTitleFont, pair);
    PairFont(record.userSubTitleFont, user.subTitleFont, pair);
    PairFont(record.labelFont, host.labelFont, pair);
    PairFont(record.userLabelFont, user.labelFont, pair);
    pair(record.tableFont, host.tableFont.face);
    pair(record.userTableFont, user.tableFont.face);
}

void PairAll(auto& record, auto& state, auto pair) {
    pair(record.mainTitle, state.titles.main);
    pair(record.subTitle, state.titles.sub);
    pair(record.subsets, state.data.subsets);
    pair(record.points, state.data.points);
    pair(record.monoWithSymbols, state.style.monoWithSymbols);
    pair(record.printOrientation, state.exports.printOrientation);
    pair(record.memoryBuffering, state.window.memoryBuffering);
    pair(record.dialogSetting, state.dialogs.setting);
    pair(record.allowCustomization, state.allow.customization);
    pair(record.allowExporting, state.allow.exporting);
    pair(record.allowMaximization, state.allow.maximization);
    pair(record.allowPopupMenu, state.allow.popupMenu);
    pair(record.allowUserInterface, state.allow.userInterface);
    pair(record.pageWidth, state.window.pageWidth);
    pair(record.pageHeight, state.window.pageHeight);
    pair(record.windowRect.left, state.window.pageRect.left);
    pair(record.windowRect.top, state.window.pageRect.top);
    pair(record.windowRect.right, state.window.pageRect.right);
    pair(record.windowRect.bottom, state.window.pageRect.bottom);
    pair(record.useUserSettings, state.tiers.useUserSettings);
    pair(record.allowSubsetHotSpots, state.allowHotSpots.subsets);
    pair(record.allowPointHotSpots, state.allowHotSpots.points);
    PairLooks(record, state.look.host, state.look.user, pair);
}

}  // namespace

void SetGlobalProps(ChartState& state, const GlobalPropsRecord& record) {
    state.status.forceReinit = true;
    PairAll(record, state, [](const auto& member, auto& field) { Assign(field, member); });
}

void GetGlobalProps(const ChartState& state, GlobalPropsRecord& record) {
    record.objectType = state.objectType;
    PairAll(record, state, [](auto& member, const auto& field) { Assign(member, field); });
}

}  // namespace qg
