// The head of a property stream and its common part.
#include "chart/stream/Framing.h"

#include <array>
#include <cstdint>

#include "chart/properties/PropertyTable.h"

namespace qg {
namespace {

using StreamId = std::array<std::uint8_t, 16>;

// The GUID {EA6D8CB0-950E-11D2-A044-00A0CC2320xx}.
constexpr StreamId IdEndingIn(std::uint8_t last) {
    return {0xB0, 0x8C, 0x6D, 0xEA, 0x0E, 0x95, 0xD2, 0x11, 0xA0, 0x44, 0x00, 0xA0, 0xCC, 0x23, 0x20, last};
}

constexpr StreamId kPropertiesId = IdEndingIn(0xF5);
constexpr StreamId kNoPropertiesId = IdEndingIn(0xF4);

constexpr int kHeaderlessVersion = 0;
constexpr int kNoPropertiesVersion = 1;
constexpr int kCurrentVersion = 4005;

struct StreamHeadRead {
    StreamKind kind;
    bool hasCommonPart;
};

// A head with properties is followed by the common part, which has one layout in every version, even in
// the version that tells the kinds to read nothing of their own.
StreamHeadRead StreamHead(Archive& ar) {
    const std::size_t start = ar.Position();
    StreamId id = kPropertiesId;
    // Signed: a version below zero comes before every other.
    std::int32_t version = kCurrentVersion;
    ar.io(id, version);
    if (id != kPropertiesId && id != kNoPropertiesId) {
        ar.Rewind(start);
        ar.SetVersion(kHeaderlessVersion);
        return {StreamKind::Headerless, true};
    }
    ar.SetVersion(id == kPropertiesId ? version : kNoPropertiesVersion);
    const StreamKind kind = ar.Version() == kNoPropertiesVersion ? StreamKind::Empty : StreamKind::Versioned;
    return {kind, id == kPropertiesId};
}

// Even a stream without properties does this. Custom menus belong to the host that made them.
void PrepareLoad(ChartState& s) {
    CustomMenus& menus = s.customMenus;
    menus.texts.RemoveAll();
    menus.locations.RemoveAll();
    menus.states.RemoveAll();
    menus.checks.RemoveAll();
    s.legend.menuStyleA = s.legend.menuStyleB = -1;
    s.status.imageChanged = 1;
}

void StreamOptions(Archive& ar, ChartState& s) {
    Look& host = s.look.host;
    Look& user = s.look.user;
    ar.io(s.exports.printOrientation, s.work.currentScrollRow, host.subsetsToGraph, user.subsetsToGraph);
    ar.io(s.allow.customization, s.allow.maximization, s.allow.exporting, s.allow.popupMenu,
          s.allow.userInterface);
    ar.io(s.style.monoWithSymbols, host.fontSize, user.fontSize, host.dataPrecision, user.dataPrecision);
    ar.io(s.dialogs.setting, host.dataShadows, user.dataShadows, s.tiers.userCustomized);
    ar.io(s.window.pageWidth, s.window.pageHeight, s.window.pageRect);

    // The extent of the image is fixed, whatever a stream says.
    Size extent{kImageExtent, kImageExtent};
    ar.io(extent.width, extent.height);
}

// The counts are stored as the chart holds them, below one too, and judged once the whole stream is read, by
// the rule that the setters follow.
void StreamCounts(Archive& ar, ChartData& data) {
    ar.io(data.subsets, data.points);
}

void StreamFonts(Archive& ar, Look& host, Look& user) {
    for (TextFont* font : {&host.mainTitleFont, &user.mainTitleFont, &host.subTitleFont, &user.subTitleFont,
                           &host.labelFont, &user.labelFont}) {
        ar.Text(font->face, kMaxFaceLength);
        ar.io(font->bold, font->italic, font->underline);
    }
    ar.Text(host.tableFont.face, kMaxFaceLength);
    ar.Text(user.tableFont.face, kMaxFaceLength);
}

void StreamColors(Archive& ar, Look& host, Look& user) {
    for (ColorSet* set : {&host.monoColors, &host.colors, &user.monoColors, &user.colors}) {
        ar.io(set->graphFore, set->graphBack, set->tableFore, set->tableBack);
        ar.io(set->deskFill, set->deskText, set->shadow);
    }
}

void StreamAnnotations(Archive& ar, ChartState& s, bool partial) {
    Look& host = s.look.host;
    Look& user = s.look.user;
    GraphAnnotations& notes = s.annotations;
    ar.io(host.markDataPoints, user.markDataPoints, s.reserved.value2616);
    ar.io(host.showAnnotations, user.showAnnotations, notes.inFront, s.allow.annotationControl);
    ar.io(notes.lineStackLimit, host.tieredFlag, user.tieredFlag);
    ar.io(notes.show, notes.textSize, s.allowHotSpots.graphAnnotations);
    if (!partial) {
        ar.io(notes.colors, notes.types, notes.texts, s.legend.extraTexts, s.legend.subsets,
              s.legend.extraTypes);
        ar.io(notes.x, notes.y, s.legend.extraColors, s.titles.multiSub, s.titles.multiBottom);
    }
}

void StreamCursor(Archive& ar, DataCursor& cursor) {
    ar.io(cursor.mode, cursor.subsetPosition, cursor.pointPosition, cursor.subset, cursor.point);
    ar.io(cursor.promptStyle, cursor.promptTracking, cursor.mouseControl, cursor.pageAmount);
}

void StreamFields(Archive& ar, ChartState& s, bool partial) {
    if (!partial) {
        ar.io(s.data.x, s.data.y, s.data.z);
    }
    StreamOptions(ar, s);
    StreamCounts(ar, s.data);
    ar.io(s.window.memoryBuffering);
    ar.Text(s.titles.main, kMaxTitleLength);
    ar.Text(s.titles.sub, kMaxTitleLength);
    if (!partial) {
        ar.Labels(s.data.pointLabels, s.data.points);
        ar.Labels(s.data.subsetLabels, s.data.subsets);
    }
    ar.io(s.subsetStyles.colors, s.subsetStyles.monoColors);
    ar.io(s.tiers.useUserSettings, s.look.host.viewingStyle, s.look.user.viewingStyle);
    StreamFonts(ar, s.look.host, s.look.user);
    ar.Reserved();
    StreamColors(ar, s.look.host, s.look.user);

    HotSpotSwitches& spots = s.allowHotSpots;
    ar.io(spots.subsets, spots.points, spots.graph, spots.table, spots.data, spots.dblClkShowValue);
    StreamAnnotations(ar, s, partial);
    StreamCursor(ar, s.cursor);
    ar.io(s.window.showFocusRect, s.fonts.fontScale, s.fonts.titleScale, s.data.orientation,
          s.reserved.value2638);
}

}  // namespace

StreamKind StreamCommonPart(Archive& ar, ChartState& s, bool partial) {
    if (ar.IsLoading()) {
        PrepareLoad(s);
    }
    const StreamHeadRead head = StreamHead(ar);
    if (head.hasCommonPart) {
        StreamFields(ar, s, partial);
    }
    return head.kind;
}

}  // namespace qg
