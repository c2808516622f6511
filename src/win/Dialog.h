// The base of the library's dialogs, access to their controls, and their keyboard interface.
#pragma once

#include <windows.h>

#include <functional>
#include <initializer_list>
#include <map>
#include <memory>
#include <optional>
#include <ranges>
#include <span>
#include <string>
#include <vector>

#include "win/Handles.h"

namespace qg {

// Controls with consecutive identifiers, such as a group of radio buttons.
struct ControlRun {
    int first = 0;
    int count = 1;

    constexpr int Last() const { return first + count - 1; }
    constexpr bool Contains(int id) const { return id >= first && id <= Last(); }
    constexpr auto Ids() const { return std::views::iota(first, first + count); }
};

// The controls of a dialog or page, by identifier. A missing control is ignored.
class Controls {
public:
    using Ids = std::initializer_list<int>;

    explicit Controls(HWND dialog) : m_dialog(dialog) {}

    HWND Item(int id) const { return ::GetDlgItem(m_dialog, id); }
    LRESULT Send(int id, UINT message, WPARAM wParam = 0, LPARAM lParam = 0) const;

    std::string Text(int id) const;
    void SetText(int id, const std::string& text) const;
    void Enable(Ids ids, bool enabled) const;
    void Show(Ids ids, bool visible) const;
    void EnableRun(ControlRun run, bool enabled) const;
    void ShowRun(ControlRun run, bool visible) const;
    void Focus(int id) const;

    bool IsChecked(int id) const;
    void Check(int id, bool checked) const;
    // The checked one of the radio buttons first..last, or 0.
    int CheckedRadio(int first, int last) const;
    // An `id` outside the group leaves none checked.
    void CheckRadio(int first, int last, int id) const;
    // The same by position in the group.
    std::optional<int> Choice(ControlRun radios) const;
    void Choose(ControlRun radios, int position) const;

    // The selected entries of a multiple-selection list box, in ascending order.
    std::vector<int> Selection(int id) const;
    // Adds to that selection; an index without an entry is ignored.
    void Select(int id, std::span<const int> entries) const;
    // The selected entry of a single-selection list box, and of a combo box.
    std::optional<int> ListChoice(int id) const;
    std::optional<int> ComboChoice(int id) const;
    void AddToCombo(int id, const std::string& text) const;

private:
    HWND m_dialog;
};

// Makes Tab, Enter, Escape and mnemonics work in a modeless window whose messages the host's loop fetches.
class KeyboardInterface : Pinned {
public:
    explicit KeyboardInterface(HWND dialog);
    ~KeyboardInterface();

    // Offers a message to the window that it is meant for, if that has such an interface. True if it was
    // handled.
    static bool PreTranslate(MSG& message);

private:
    HWND m_dialog;
    UniqueHook m_hook;
};

// A dialog from a template of the resource module in use. If a std::shared_ptr owns it, it stays alive until
// the message in hand has been answered. An exception from a handler ends there.
class Dialog : public std::enable_shared_from_this<Dialog>, Pinned {
public:
    static constexpr int kCannotRun = -1;

    // Destroys the window without calling any handler.
    virtual ~Dialog();

    // Null while the dialog is not open.
    HWND Handle() const { return m_handle; }

    // The result given to Close, or kCannotRun.
    int RunModal(HWND owner);
    bool CreateModeless(HWND owner);
    void BringForward();
    // Ends a modal run, or destroys a modeless window.
    void Close(int result);

    // A message box or common dialog of this dialog's own is up.
    bool InChildDialog() const { return m_inChildDialog; }

protected:
    explicit Dialog(int templateId) : m_templateId(templateId) {}

    // An exception closes the dialog with IDABORT. Returns false if it has placed the focus itself.
    virtual bool OnInit() = 0;
    // Any WM_COMMAND but OK and Cancel.
    virtual void OnCommand(int /*id*/, int /*code*/) {}
    virtual void OnOk() { Close(IDOK); }
    virtual void OnCancel() { Close(IDCANCEL); }
    virtual void OnDestroy() {}
    // Sees every message first; a result ends its handling.
    virtual std::optional<LRESULT> OnMessage(UINT /*message*/, WPARAM, LPARAM) { return std::nullopt; }
    // Whether a modeless dialog closes when another window than one of its own is activated.
    virtual bool ClosesOnDeactivate() const { return false; }
    // Sees the keys of a window with a keyboard interface before the dialog manager; true takes the key.
    virtual bool OnKeyDown(int /*key*/) { return false; }
    // False leaves all keys to the window with the focus.
    virtual bool WantsKeyboardInterface() const { return true; }

    // What the handlers work on, if it has to be kept alive while they run. Once it has lost its owners, the
    // dialog's windows get default handling only.
    virtual std::weak_ptr<const void> Subject() const { return {}; }

    int TemplateId() const { return m_templateId; }
    bool IsModal() const { return m_modal; }
    Controls Items() const { return Controls(m_handle); }
    void SetCaption(const std::string& caption);
    // Centres the dialog across the screen, a third of the way down.
    void Center();
    void PostClose();

    // Gives the dialog and these controls a help context for as long as the window exists.
    void SetHelpContexts(WORD context, Controls::Ids ids);
    void SetControlHelp(WORD context, ControlRun controls);
    void ShowHelp(const std::string& helpFile, WORD context);

    // Hold this while a window of the dialog's own is up, so that losing activation to it does not count.
    [[nodiscard]] ScopedValue<bool> ChildDialogScope() { return {m_inChildDialog, true}; }
    int ShowMessage(const std::string& text, const char* caption, UINT style);

    // Gives a list box the entries text(0) .. text(count - 1). A list box of the styles LBS_NODATA and
    // LBS_OWNERDRAWFIXED holds only their number and selection, so that millions are listed at once; `text`
    // is then called whenever an entry is drawn or read, until the list is filled anew. Any other list box
    // takes every text at once.
    void FillList(int id, int count, std::function<std::string(int)> text);

private:
    static INT_PTR CALLBACK Procedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam) noexcept;
    INT_PTR Dispatch(UINT message, WPARAM wParam, LPARAM lParam);
    bool OnActivate(bool active);
    bool DrawListEntry(const DRAWITEMSTRUCT& item) const;
    bool Initialize();
    void Unbind();

    int m_templateId;
    HWND m_handle = nullptr;
    bool m_modal = false;
    bool m_inChildDialog = false;
    HWND m_focusWhenInactive = nullptr;  // the control to give the focus back to
    std::optional<KeyboardInterface> m_keyboard;
    std::vector<HWND> m_helpWindows;
    std::map<int, std::function<std::string(int)>> m_listTexts;  // by list box
};

}  // namespace qg
