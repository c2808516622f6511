// The base of every chart: it owns the records, the window and the image, and conducts their life.
#pragma once

#include <windows.h>

#include <algorithm>
#include <array>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <utility>

#include "chart/ChartState.h"
#include "chart/dialogs/ChartDialogs.h"
#include "chart/image/ImageStage.h"
#include "chart/image/OffScreen.h"
#include "chart/menus/ChartMenu.h"
#include "chart/text/TextTable.h"
#include "chart/window/Keyboard.h"
#include "chart/window/Notifier.h"
#include "chart/window/ScrollExchange.h"
#include "chart/window/ValuePopup.h"
#include "win/Window.h"

namespace qg {

class Archive;
class Property;

// Why the data cursor is being drawn. Hosts pass these numbers to QGdrawcursor.
enum class CursorDraw { Paint = 0, Move = 1, Erase = 2 };

// Always owned by a std::shared_ptr. Every export and window message holds one for its length, so the
// object outlasts a host that destroys the chart inside a notification; only Handle() turns null.
class RBaseEnt : public Window {
public:
    ~RBaseEnt() override;

    ChartState& State() { return m_state; }
    const ChartState& State() const { return m_state; }
    int ObjectType() const { return m_state.objectType; }

    Notifier Messenger() const { return {Handle(), m_state.window.host}; }
    void Notify(int code) const { Messenger().Notify(code); }

    // Settings. An override calls its base class.

    // Fills the default lists and sample data; called once, after construction.
    virtual void InitDefaults();
    // Validates the properties and derives what follows from them. A kind goes on to ReinitializeCustoms
    // and BuildPopupMenu, and clears status.dataValid when it fails.
    virtual bool Reinitialize();
    // Selects the working tier. A kind ends by sending QGWN_REINITIALIZED.
    virtual bool ReinitializeCustoms();
    // Copies every working setting of the kind into its user tier. Call it before the change of tiers:
    // the lists of subsets and points are seeded only while the host's are still in force.
    virtual void SeedUserSettings();
    virtual void SetQuickStyle(int style);
    // The row of the property table for an identifier, valid for one access.
    virtual Property FindProperty(UINT id);
    // Stores or loads the property stream; a partial one lacks data and labels. Throws for a damaged stream,
    // and keeps what was read until then.
    virtual void SerializeProperties(Archive& ar, bool partial) = 0;

    enum class Transfer { Copy, Move };
    // Gives this chart the records of another of its kind: the settings and data that a stream holds, and
    // what is derived from them. The window, the image, the dialogs and the menus stay as they are.
    virtual void TakeRecords(RBaseEnt& source, Transfer transfer) {
        TakeRecord(m_state, source.m_state, transfer);
    }

    // The image.

    // Fails inside another build, without valid data, and when drawing throws. A size of 0 is the window's.
    bool ResetImage(BuildLevel level = BuildLevel::Full, int width = 0, int height = 0);
    // Draws points that the host has just added.
    virtual int PartialResetImage(int /*firstPoint*/, int /*count*/) { return 1; }
    // Catches up with changed properties, unless the host has switched that off.
    void BringUpToDate();
    // Shows changed settings: ReinitializeCustoms, a full build, and an invalid viewer.
    void ApplySettings();

    ImageStage& Stage() { return m_stage; }
    const ImageStage& Stage() const { return m_stage; }

    // Paints what the last build left open; `area` is where the image lies in the target.
    void DrawBackgrounds(HDC reference, HDC target, const Rect& area) const;
    const OffScreen& Buffer() const { return m_buffer; }
    // Makes a new off-screen bitmap of the window's size.
    bool AllocateBuffer();

    // Draws one table annotation at once, without a build. The context may be null.
    virtual void DrawTable(int table, HDC dc);

    // The end user.

    // Clears the kind of the last hot spot, then looks for one at a client point.
    bool TestHotSpot(Point client);
    virtual void DrawCursor(HDC /*dc*/, CursorDraw /*reason*/) {}  // the context may be null
    virtual void MoveCursor(CursorMove /*move*/) {}

    bool LaunchPopupMenu(Point client);
    // Carries out a popup command, whether or not the menu offers it.
    int OnCommand(int command);

    // Dialogs: modal, or one modeless instance of each, as QGP_nUSEMODALDIALOGS says.

    // `page` is a page switch such as QGP_nALLOWFONTPAGE. Returns the result of a modal sheet, else 0.
    int LaunchCustomize(int page = 0);
    int LaunchExportDialog();
    int LaunchPrintDialog(const PrintRequest& request);
    int LaunchTextExport(bool toFile, const char* fileName);
    int LaunchMaximize();

    std::vector<int> CustomizePages() const { return SheetPages(m_state, OfferedPages()); }
    int GetCustomizePageIndex(int page) const;
    // What the buttons of the sheet do, modal or not.
    void RestoreHostSettings();
    void RepaintAfterCancel() const;

    // Short arrays are allowed, but all work grows with the counts. False for counts that claim vastly more
    // than the host has supplied, which would cost minutes and gigabytes. The setters and the loads refuse
    // such counts, and the data may not shrink below them.
    bool HasCredibleCounts() const { return AreCredibleCounts(m_state.data.subsets, m_state.data.points); }
    // The same for counts that the chart does not have yet.
    bool AreCredibleCounts(int subsets, int points) const;

    // For a print job that goes on through the subsets.
    virtual SubsetPages ScrolledSubsets() const { return {}; }

    virtual TextExportTypes ExportTypes() const { return {}; }
    std::string ExportText(const TextExportOptions& options) const;

protected:
    explicit RBaseEnt(int objectType);

    template <typename Record>
    static void TakeRecord(Record& target, Record& source, Transfer transfer) {
        if (transfer == Transfer::Move) {
            target = std::move(source);
        } else {
            target = source;
        }
    }

    // The cells of the array that is sized to the counts.
    virtual int HeldCells() const { return m_state.data.x.GetSize(); }
    virtual int MostMissingCells() const { return kMostMissingCells; }

    // Runs before a build looks at the change marks.
    virtual void PrepareBuild() {}
    // Runs once its image is there, or has failed.
    virtual void FinishBuild() {}
    // For PartialResetImage: draws into the memory bitmap, if there is one, after giving it the image if it
    // does not hold it, and takes the image as up to date.
    void DrawOverImage(const ImageStage::Drawing& draw);
    // Lays the chart out and draws it. The level is never Export: that is a Full build elsewhere.
    virtual void DrawImage(Canvas& canvas, BuildLevel level) = 0;

    // Finds the hot spot at a point in image units and copies it to exchange.lastHotSpot.
    virtual bool GetHotSpot(Point image);

    // Does nothing but drop the old menu for a chart without a window or without the permission.
    void BuildPopupMenu(MenuRows body);
    void DropPopupMenu() { m_menu.clear(); }
    // Sees every command that the base did not finish, the common ones included.
    virtual CommandResult OnMenuCommand(int /*command*/) { return CommandResult::Changed; }
    // Copies the working settings that the kind's menu changes into the host tier.
    virtual void KeepHostSettings() {}
    // Copies them into the user tier instead, when the host lets the end user keep choices of their own.
    virtual void KeepUserSettings() { SeedUserSettings(); }
    // Grays the menu's item for the customisation sheet.
    virtual bool CustomizeBlocked() const { return false; }

    virtual PageOffer OfferedPages() const { return {}; }
    virtual TextCells ExportCells(const TextExportOptions& /*options*/) const { return {}; }

    LRESULT HandleMessage(UINT message, WPARAM wParam, LPARAM lParam) override;
    void OnWindowGone(HWND window) override;

    // Points are client pixels. An override that wants the usual notification calls its base class.
    virtual void OnMouseMove(Point point, WPARAM keys);
    virtual void OnLButtonDown(Point point, WPARAM keys);
    virtual void OnLButtonUp(Point point, WPARAM keys);
    virtual void OnLButtonDblClk(Point point, WPARAM keys);
    // `bar` is SB_HORZ or SB_VERT; the position is the message's own, a signed 16-bit number.
    virtual void OnScroll(int /*bar*/, ScrollRequest /*request*/) {}
    // The QGMP_ code or handle of the pointer while a drag is running.
    virtual std::optional<int> DragPointer() const { return std::nullopt; }

    // Shows a text as a one-item popup at a client point.
    void ShowValuePopup(Point client, const std::string& text);

private:
    enum DialogSlot { kCustomizeSlot, kExportSlot, kPrintSlot, kTextSlot, kMaximizeSlot, kSlotCount };
    using DialogMaker = std::function<ChartDialogs::Made()>;

    void OnCreate();
    void OnSize();
    void OnPageLayout();
    void OnPaint();
    void Paint(HDC dc, Size client);
    bool PaintBuffered(HDC dc, Size client);
    // Fills the memory bitmap with the backgrounds and the image at the client's size.
    bool DrawBuffer(HDC reference, Size client);
    // Gives the memory bitmap the image as it now stands at the client's size, unless it holds that already.
    // False if the bitmap cannot be had.
    bool BufferHoldsImage(Size client);
    void PaintSeenPart(HDC dc, Size client, Size drawn);
    void RequestDeferredPaint();

    bool HandleInput(UINT message, WPARAM wParam, LPARAM lParam);
    void OnRButtonDown(Point point);
    void OnFocusChange(bool focused);
    void OnKeyDown(int key, LPARAM details);
    void OnKeyUp(int key);
    void RunShortcut(int key);

    CommandResult ChangeSetting(int command);
    void ShowMenuChange(int notification);

    int Launch(DialogSlot slot, const DialogMaker& make, int modelessResult);
    int RunModalDialog(ChartDialog& dialog);
    bool ShowModeless(DialogSlot slot, const DialogMaker& make);
    void ConcludeCustomize(int result);

    ChartState m_state;
    ImageStage m_stage;
    OffScreen m_buffer;
    bool m_building = false;  // also covers the reinitialisation that a build forces
    bool m_paintDeferred = false;
    MouseCursors m_defaultCursors;
    CTitleMenu m_valuePopup;
    MenuRows m_menu;  // empty: no popup
    std::array<ChartDialogs::Made, kSlotCount> m_dialogs;
};

// The exchange with the host that surrounds every scroll. Tells the host of a scroll that is about to happen
// on SB_HORZ or SB_VERT, and returns it as the host left it, or nothing when the host cancelled it or
// destroyed the chart. `barPosition` replaces the request's position unless the thumb is being moved. A
// scroll that goes ahead brings the focus to a shown chart.
std::optional<ScrollRequest> AnnounceScroll(RBaseEnt& chart, int reportedAs, ScrollRequest request,
                                            int barPosition);

// Passes the scroll message on to the host once the scroll has been carried out.
void PassOnScroll(const RBaseEnt& chart, int reportedAs, int code, int newPosition);

}  // namespace qg
