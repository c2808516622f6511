// Shows a chart's popup menu and carries out the commands that all kinds share.
#include "chart/base/RBaseEnt.h"
#include "win/Menu.h"

namespace qg {
namespace {

// Takes a menu choice from the popup to the redrawn chart. BuildPopupMenu prepares the rows that
// LaunchPopupMenu later shows, and OnCommand receives the command from WM_COMMAND. ChangeSetting
// then offers it to the look, the quick styles, the legend and finally the kind's own
// OnMenuCommand, and a Finished from the look or legend step ends the chain. Unless the outcome is
// Finished, ShowMenuChange stores the settings, rebuilds the image and tells the host.
constexpr Point kMenuOffset{3, 3};

CommandResult ApplyLookCommand(ChartState& state, int command) {
    // The look is edited in the working copy only; KeepLook passes it on once the whole command
    // has gone through.
    Look& look = state.look.working;
    // These two rebuild and notify even when the value stays.
    ApplyCommand(command,
                 {{cmd::kViewingStyle, cmd::kViewingStyleCount, look.viewingStyle},
                  {cmd::kDataShadows, cmd::kDataShadowsCount, look.dataShadows}},
                 {});
    // Only this result counts; the one of the call above is dropped on purpose.
    return ApplyCommand(command,
                        {{cmd::kFontSize, cmd::kFontSizeCount, look.fontSize},
                         {cmd::kPrecision, cmd::kPrecisionCount, look.dataPrecision},
                         {cmd::kBorderStyle, cmd::kBorderStyleCount, state.style.borderStyle}},
                        {{cmd::kShowAnnotations, look.showAnnotations},
                         {cmd::kFixedFonts, state.fonts.fixedFonts},
                         {cmd::kBitmapGradient, state.style.bitmapGradientMode},
                         {cmd::kTableAnnotations, state.showTableAnnotations}});
}

// Every command that changed something keeps the common settings; one that found its value in force, or
// did all its work itself, such as undoing a zoom, keeps nothing. The kind keeps its own settings after
// these, marking the data points and the tiered flag among them.
void KeepLook(ChartState& state) {
    Tiered<Look>& look = state.look;
    if (!state.tiers.customizeHostSettings) {
        look.SeedUser();
        return;
    }
    // Just the five members that ApplyLookCommand can change are copied, so the host's other look
    // settings stay as they were. A new look setting on the menu needs an entry here too, and all
    // entries must have the same type for the list to compile.
    for (const auto setting : {&Look::viewingStyle, &Look::fontSize, &Look::dataPrecision, &Look::dataShadows,
                               &Look::showAnnotations}) {
        look.host.*setting = look.working.*setting;
    }
}

// The menu moves the legend between a row and the inside of the axes, and brings back the host's own
// variety of each.
void RememberLegendStyles(LegendSettings& legend) {
    // A value of -1 means that nothing is remembered yet, so each style is taken once and later
    // commands leave it alone. A style numbered above QGLS_COMPACT is remembered as QGLS_COMPACT.
    if (legend.menuStyleA == -1) {
        legend.menuStyleA = std::min(legend.style, QGLS_COMPACT);
    }
    if (legend.menuStyleB == -1) {
        legend.menuStyleB = legend.style == QGLS_INSIDEAXISTOP ? QGLS_INSIDEAXISTOP : QGLS_INSIDEAXIS;
    }
}

CommandResult ApplyLegendCommand(ChartState& state, int command) {
    LegendSettings& legend = state.legend;
    const bool hasAxisLegends = HasAxisLegends(state.objectType);
    // Has to come before the branches below, which overwrite the style that is to be remembered.
    if (hasAxisLegends) {
        RememberLegendStyles(legend);
    }
    if (command == cmd::kHideLegend) {
        // The exchange yields the old value: hiding a visible legend is a change, hiding a hidden
        // one ends the command without a rebuild.
        return std::exchange(legend.show, 0) ? CommandResult::Changed : CommandResult::Finished;
    }
    if (cmd::InRun(command, cmd::kLegendLocation, cmd::kLegendLocationCount)) {
        // The offset in the run is the location, so kLegendLocation + 2 gives 2. With axis legends
        // this also brings the legend back out of the axes.
        legend.location = command - cmd::kLegendLocation;
        legend.style = hasAxisLegends ? legend.menuStyleA : legend.style;
    } else if (hasAxisLegends && command == cmd::kLegendInsideAxis) {
        legend.style = legend.menuStyleB;
    } else if (hasAxisLegends && command == cmd::kLegendOutsideAxis) {
        legend.style = QGLS_OUTSIDEAXIS;
    } else {
        // Commands that have nothing to do with the legend come through here as well, on their way
        // to OnMenuCommand.
        return ApplyCommand(command, {}, {{cmd::kShowLegend, legend.show}});
    }
    if (state.menu.legend) {
        legend.show = 1;
    }
    return CommandResult::Changed;
}

}  // namespace

void RBaseEnt::BuildPopupMenu(MenuRows body) {
    // Dropped before the test, so a chart without a window or a permitted menu does not keep its
    // old rows.
    DropPopupMenu();
    if (Handle() && m_state.allow.popupMenu) {
        m_menu = CompleteMenu(m_state, std::move(body), [this] { return CustomizeBlocked(); });
    }
}

bool RBaseEnt::LaunchPopupMenu(Point client) {
    if (m_menu.empty()) {
        return false;
    }
    if (m_state.cursor.FollowsMouse()) {
        DrawCursor(nullptr, CursorDraw::Erase);
    }
    int& viewingStyle = m_state.look.working.viewingStyle;
    // Where the menu deals with viewing styles but has no entry for symbols, the working style
    // falls back to plain monochrome.
    if (m_state.menu.viewingStyle && viewingStyle == QGVS_MONOWITHSYMBOLS &&
        !OffersCommand(m_menu, cmd::kViewingStyle + QGVS_MONOWITHSYMBOLS)) {
        viewingStyle = QGVS_MONO;
    }
    // The point counts from the viewer's corner: with the viewer at (200, 150), a click at (30,
    // 40) opens the menu at (233, 193).
    const Point place = ScreenRect(Messenger().Viewer()).TopLeft() + client + kMenuOffset;
    return Handle() && MakeMenu(m_menu).Track(Handle(), place);
}

int RBaseEnt::OnCommand(int command) {
    if (command < cmd::kFirst || command > cmd::kLast) {
        return 0;
    }
    if (command >= cmd::kFirstCustom && command <= cmd::kLastCustom) {
        // Menu and item share one number. An offset of 2 * kCustomMenuCells + 1 means menu 2, item
        // 1; both are stored before the host is told.
        m_state.customMenus.lastMenu = (command - cmd::kFirstCustom) / kCustomMenuCells;
        m_state.customMenus.lastItem = (command - cmd::kFirstCustom) % kCustomMenuCells;
        Notify(QGWN_CUSTOMMENU);
        return 1;
    }
    switch (command) {
        case cmd::kMaximize:
            return LaunchMaximize();
        case cmd::kExportDialog:
            return LaunchExportDialog();
        case cmd::kCustomize:
            return LaunchCustomize();
        case cmd::kHelp:
            WinHelpA(GetParent(Handle()), m_state.dialogs.helpFile.c_str(), HELP_CONTEXT,
                     ChartHelpContext(ObjectType()));
            return 1;
        case cmd::kFontPage:
        case cmd::kColorPage:
            LaunchCustomize(command == cmd::kFontPage ? QGP_nALLOWFONTPAGE : QGP_nALLOWCOLORPAGE);
            break;
    }
    const CommandResult result = ChangeSetting(command);
    if (result != CommandResult::Finished) {
        ShowMenuChange(QGWN_POPUPMENUCHANGE);
    }
    return 1;
}

CommandResult RBaseEnt::ChangeSetting(int command) {
    if (ApplyLookCommand(m_state, command) == CommandResult::Finished) {
        return CommandResult::Finished;
    }
    if (cmd::InRun(command, cmd::kQuickStyle, cmd::kQuickStyleCount)) {
        // The run starts at QGQS_LIGHTINSET, so kQuickStyle + 1 becomes QGQS_LIGHTINSET + 1.
        SetQuickStyle(command - cmd::kQuickStyle + QGQS_LIGHTINSET);
    } else if (command == cmd::kBitmapGradient) {
        // ApplyLookCommand has already handled the gradient flag; the current quick style is set
        // again under it.
        SetQuickStyle(m_state.style.quickStyle);
    }
    if (ApplyLegendCommand(m_state, command) == CommandResult::Finished) {
        return CommandResult::Finished;
    }
    return OnMenuCommand(command);
}

void RBaseEnt::ShowMenuChange(int notification) {
    // The common settings are kept before the kind's own, and both before the rebuild. The
    // notification stays last, so the host finds the change stored and the repaint requested, and
    // nothing here touches the chart after the host's handler has run.
    KeepLook(m_state);
    if (m_state.tiers.customizeHostSettings) {
        KeepHostSettings();
    } else {
        KeepUserSettings();
    }
    m_state.tiers.NoteUserChange();
    ReinitializeCustoms();
    ResetImage();
    Messenger().InvalidateImage();
    Notify(notification);
}

}  // namespace qg
