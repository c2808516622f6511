// Dialog procedure, keyboard hook and control access.
#include "win/Dialog.h"

#include <commctrl.h>

#include <algorithm>
#include <utility>

#include "win/Resources.h"
#include "win/Window.h"

namespace qg {
namespace {

// Marks a window that has a keyboard interface. The value tells our windows from those of another copy of the
// library.
constexpr char kKeyboardProperty[] = "QGGraphs.KeyboardInterface";
constexpr UINT kLastKeyMessage = 0x108;
// Offers the key in wParam to a dialog. The dialog manager's own messages lie below this one.
constexpr UINT kOfferKeyMessage = WM_USER + 100;

std::optional<int> EntryOf(LRESULT index) {
    return index >= 0 ? std::optional(Saturate(index)) : std::nullopt;
}

LRESULT CALLBACK KeyboardHook(int code, WPARAM removal, LPARAM lParam) {
    if (code >= 0 && removal == PM_REMOVE) {
        MSG& message = *reinterpret_cast<MSG*>(lParam);
        if (message.message >= WM_KEYFIRST && message.message <= kLastKeyMessage &&
            KeyboardInterface::PreTranslate(message)) {
            message = {.time = message.time, .pt = message.pt};  // the host's loop gets a WM_NULL
        }
    }
    return ::CallNextHookEx(nullptr, code, removal, lParam);
}

constexpr int kEntryMargin = 2;  // pixels left of an entry's text

// Sent by a list box that Dialog::FillList filled to its dialog, with an EntryText, for the text of an entry.
// Registered, so that no other window's message is taken for it.
UINT EntryTextMessage() {
    static const UINT message = ::RegisterWindowMessageA("QGGraphs.EntryText");
    return message;
}

struct EntryText {
    int list;
    int entry;
    std::string text;
};

// Answers LB_GETTEXT and LB_GETTEXTLEN as a list box of strings would, in ANSI characters like every text of
// the library, so that the entries can be read back as they are shown. Only while no other thread's message
// is in hand: for a list box without strings, the system hands a sender in another process a buffer as long
// as a pointer, and such a sender cannot be told from another thread of this process.
LRESULT CALLBACK ListProcedure(HWND list, UINT message, WPARAM wParam, LPARAM lParam, UINT_PTR,
                               DWORD_PTR) noexcept {
    if (message == WM_NCDESTROY) {
        ::RemoveWindowSubclass(list, ListProcedure, 0);
    } else if (message == LB_GETTEXT || message == LB_GETTEXTLEN) {
        if (::InSendMessage()) {
            return LB_ERR;
        }
        if (wParam < static_cast<WPARAM>(::DefSubclassProc(list, LB_GETCOUNT, 0, 0))) {
            EntryText request{::GetDlgCtrlID(list), static_cast<int>(wParam), {}};
            if ((message == LB_GETTEXT && !lParam) ||
                !::SendMessageA(::GetParent(list), EntryTextMessage(), 0,
                                reinterpret_cast<LPARAM>(&request))) {
                return LB_ERR;
            }
            if (message == LB_GETTEXT) {
                std::ranges::copy(request.text.c_str(), request.text.c_str() + request.text.size() + 1,
                                  reinterpret_cast<char*>(lParam));
            }
            return static_cast<LRESULT>(request.text.size());
        }
    }
    return ::DefSubclassProc(list, message, wParam, lParam);
}

// Fills a list box of strings, as a template from a host's own resource module may have. Each string costs
// time, so such a list shows no more than a host could mean to pick from.
void AddStrings(HWND list, int count, const std::function<std::string(int)>& text) {
    constexpr int kMostStrings = 1 << 16;
    constexpr int kTypicalLength = 16;
    count = std::min(count, kMostStrings);
    ::SendMessageA(list, WM_SETREDRAW, FALSE, 0);
    ::SendMessageA(list, LB_INITSTORAGE, count, SatMul(count, kTypicalLength));
    for (int i = 0; i < count; ++i) {
        if (::SendMessageA(list, LB_ADDSTRING, 0, reinterpret_cast<LPARAM>(text(i).c_str())) < 0) {
            break;
        }
    }
    ::SendMessageA(list, WM_SETREDRAW, TRUE, 0);
    ::InvalidateRect(list, nullptr, TRUE);
}

// Draws an entry as a list box of strings would.
void DrawEntry(const DRAWITEMSTRUCT& item, const std::string& text) {
    const bool selected = (item.itemState & ODS_SELECTED) != 0;
    ::SetBkColor(item.hDC, ::GetSysColor(selected ? COLOR_HIGHLIGHT : COLOR_WINDOW));
    ::SetTextColor(item.hDC, ::GetSysColor((item.itemState & ODS_DISABLED) ? COLOR_GRAYTEXT
                                           : selected                      ? COLOR_HIGHLIGHTTEXT
                                                                           : COLOR_WINDOWTEXT));
    ::ExtTextOutA(item.hDC, item.rcItem.left + kEntryMargin, item.rcItem.top, ETO_OPAQUE | ETO_CLIPPED,
                  &item.rcItem, text.data(), Saturate(text.size()), nullptr);
}

int LineHeight(HWND window) {
    const ClientDC dc(window);
    const ScopedSelection font(dc.Get(), reinterpret_cast<HFONT>(::SendMessageA(window, WM_GETFONT, 0, 0)));
    TEXTMETRICA metrics{};
    ::GetTextMetricsA(dc.Get(), &metrics);
    return metrics.tmHeight;
}

HINSTANCE TemplateModule(int templateId) {
    return ModuleWithResource(reinterpret_cast<const char*>(RT_DIALOG), MAKEINTRESOURCEA(templateId));
}

}  // namespace

LRESULT Controls::Send(int id, UINT message, WPARAM wParam, LPARAM lParam) const {
    return ::SendDlgItemMessageA(m_dialog, id, message, wParam, lParam);
}

std::string Controls::Text(int id) const {
    return WindowText(Item(id));
}

void Controls::SetText(int id, const std::string& text) const {
    if (Text(id) != text) {  // spares the flicker
        ::SetDlgItemTextA(m_dialog, id, text.c_str());
    }
}

void Controls::Enable(Ids ids, bool enabled) const {
    for (const int id : ids) {
        ::EnableWindow(Item(id), enabled);
    }
}

void Controls::Show(Ids ids, bool visible) const {
    for (const int id : ids) {
        ::ShowWindow(Item(id), visible ? SW_SHOW : SW_HIDE);
    }
}

void Controls::EnableRun(ControlRun run, bool enabled) const {
    for (const int id : run.Ids()) {
        Enable({id}, enabled);
    }
}

void Controls::ShowRun(ControlRun run, bool visible) const {
    for (const int id : run.Ids()) {
        Show({id}, visible);
    }
}

void Controls::Focus(int id) const {
    if (const HWND item = Item(id)) {
        ::SendMessageA(m_dialog, WM_NEXTDLGCTL, reinterpret_cast<WPARAM>(item), TRUE);
    }
}

bool Controls::IsChecked(int id) const {
    return ::IsDlgButtonChecked(m_dialog, id) == BST_CHECKED;
}

void Controls::Check(int id, bool checked) const {
    ::CheckDlgButton(m_dialog, id, checked ? BST_CHECKED : BST_UNCHECKED);
}

int Controls::CheckedRadio(int first, int last) const {
    for (int id = first; id <= last; ++id) {
        if (IsChecked(id)) {
            return id;
        }
    }
    return 0;
}

void Controls::CheckRadio(int first, int last, int id) const {
    for (int radio = first; radio <= last; ++radio) {
        Check(radio, radio == id);
    }
}

std::optional<int> Controls::Choice(ControlRun radios) const {
    const int id = CheckedRadio(radios.first, radios.Last());
    return id != 0 ? std::optional(id - radios.first) : std::nullopt;
}

void Controls::Choose(ControlRun radios, int position) const {
    CheckRadio(radios.first, radios.Last(), SatAdd(radios.first, position));
}

std::vector<int> Controls::Selection(int id) const {
    std::vector<int> entries(std::max(Saturate(Send(id, LB_GETSELCOUNT)), 0));
    if (!entries.empty()) {
        Send(id, LB_GETSELITEMS, entries.size(), reinterpret_cast<LPARAM>(entries.data()));
    }
    return entries;
}

void Controls::Select(int id, std::span<const int> entries) const {
    for (const int entry : entries) {
        if (entry >= 0) {  // -1 would select them all
            Send(id, LB_SETSEL, TRUE, entry);
        }
    }
}

std::optional<int> Controls::ListChoice(int id) const {
    return Item(id) ? EntryOf(Send(id, LB_GETCURSEL)) : std::nullopt;
}

std::optional<int> Controls::ComboChoice(int id) const {
    return Item(id) ? EntryOf(Send(id, CB_GETCURSEL)) : std::nullopt;
}

void Controls::AddToCombo(int id, const std::string& text) const {
    Send(id, CB_ADDSTRING, 0, reinterpret_cast<LPARAM>(text.c_str()));
}

KeyboardInterface::KeyboardInterface(HWND dialog)
    : m_dialog(dialog),
      m_hook(::SetWindowsHookExA(WH_GETMESSAGE, KeyboardHook, nullptr, ::GetCurrentThreadId())) {
    ::SetPropA(m_dialog, kKeyboardProperty, LibraryInstance());
}

KeyboardInterface::~KeyboardInterface() {
    ::RemovePropA(m_dialog, kKeyboardProperty);
}

bool KeyboardInterface::PreTranslate(MSG& message) {
    const HWND dialog = message.hwnd ? ::GetAncestor(message.hwnd, GA_ROOT) : nullptr;
    if (!dialog || ::GetPropA(dialog, kKeyboardProperty) != LibraryInstance()) {
        return false;
    }
    return (message.message == WM_KEYDOWN && ::SendMessageA(dialog, kOfferKeyMessage, message.wParam, 0)) ||
           ::IsDialogMessageA(dialog, &message);
}

Dialog::~Dialog() {
    if (const HWND window = m_handle) {
        Unbind();
        ::DestroyWindow(window);
    }
}

int Dialog::RunModal(HWND owner) {
    const std::shared_ptr<Dialog> keepAlive = weak_from_this().lock();
    m_modal = true;
    return Saturate(::DialogBoxParamA(TemplateModule(m_templateId), MAKEINTRESOURCEA(m_templateId), owner,
                                      Procedure, reinterpret_cast<LPARAM>(this)));
}

bool Dialog::CreateModeless(HWND owner) {
    const std::shared_ptr<Dialog> keepAlive = weak_from_this().lock();
    m_modal = false;
    ::CreateDialogParamA(TemplateModule(m_templateId), MAKEINTRESOURCEA(m_templateId), owner, Procedure,
                         reinterpret_cast<LPARAM>(this));
    return m_handle != nullptr;
}

void Dialog::BringForward() {
    ::ShowWindow(m_handle, SW_SHOW);
    ::SetFocus(m_handle);
}

void Dialog::Close(int result) {
    if (m_handle) {
        m_modal ? ::EndDialog(m_handle, result) : ::DestroyWindow(m_handle);
    }
}

void Dialog::SetCaption(const std::string& caption) {
    ::SetWindowTextA(m_handle, caption.c_str());
}

void Dialog::Center() {
    const Size size = ScreenRect(m_handle).Extent();
    ::MoveWindow(m_handle, (::GetSystemMetrics(SM_CXSCREEN) - size.width) / 2,
                 (::GetSystemMetrics(SM_CYSCREEN) - size.height) / 3, size.width, size.height, FALSE);
}

void Dialog::PostClose() {
    if (m_handle) {
        ::PostMessageA(m_handle, WM_CLOSE, 0, 0);
    }
}

void Dialog::SetHelpContexts(WORD context, Controls::Ids ids) {
    SetHelpContext(m_helpWindows.emplace_back(m_handle), context);
    for (const int id : ids) {
        SetControlHelp(context, {id});
    }
}

void Dialog::SetControlHelp(WORD context, ControlRun controls) {
    for (const int id : controls.Ids()) {
        SetHelpContext(m_helpWindows.emplace_back(Items().Item(id)), context);
    }
}

void Dialog::ShowHelp(const std::string& helpFile, WORD context) {
    ::WinHelpA(::GetWindow(m_handle, GW_OWNER), helpFile.c_str(), HELP_CONTEXT, context);
}

int Dialog::ShowMessage(const std::string& text, const char* caption, UINT style) {
    const auto child = ChildDialogScope();
    return ::MessageBoxA(m_handle, text.c_str(), caption, style);
}

void Dialog::Unbind() {
    ::SetWindowLongPtrA(std::exchange(m_handle, nullptr), DWLP_USER, 0);
    m_keyboard.reset();
    for (const HWND window : std::exchange(m_helpWindows, {})) {
        RemoveHelpContext(window);
    }
}

// The system's dialog manager gives the focus back to the control that had it through a call during which
// the window that loses the focus may destroy the dialog, and Wine's then writes into the dialog's freed
// memory. So the dialog does that itself, and touches nothing of the dialog afterwards.
bool Dialog::OnActivate(bool active) {
    if (!active) {
        if (const HWND focus = ::GetFocus(); focus && ::IsChild(m_handle, focus)) {
            m_focusWhenInactive = focus;
        }
        if (!m_modal && !m_inChildDialog && ClosesOnDeactivate()) {
            PostClose();
        }
        return false;  // the dialog manager notes the control too, for when the dialog itself gets the focus
    }
    if (const HWND focus = std::exchange(m_focusWhenInactive, nullptr); focus && ::IsChild(m_handle, focus)) {
        ::SetFocus(focus);
    }
    return true;
}

bool Dialog::Initialize() {
    if (!m_modal && WantsKeyboardInterface()) {
        m_keyboard.emplace(m_handle);
    }
    bool defaultFocus = false;
    if (!Guarded([&] { defaultFocus = OnInit(); })) {
        Close(IDABORT);
    }
    return defaultFocus;
}

void Dialog::FillList(int id, int count, std::function<std::string(int)> text) {
    const HWND list = Items().Item(id);
    if (!list) {
        return;
    }
    m_listTexts.erase(id);
    ::SendMessageA(list, LB_RESETCONTENT, 0, 0);
    count = std::max(count, 0);
    if ((::GetWindowLongA(list, GWL_STYLE) & LBS_NODATA) == 0) {
        AddStrings(list, count, text);
        return;
    }
    if (!::SetWindowSubclass(list, ListProcedure, 0, 0)) {
        return;
    }
    m_listTexts.emplace(id, std::move(text));
    ::SendMessageA(list, LB_SETITEMHEIGHT, 0, LineHeight(list));
    // Too many to keep a selection for leaves the list empty.
    if (::SendMessageA(list, LB_SETCOUNT, count, 0) < 0) {
        ::SendMessageA(list, LB_RESETCONTENT, 0, 0);
    }
}

bool Dialog::DrawListEntry(const DRAWITEMSTRUCT& item) const {
    const auto texts = m_listTexts.find(static_cast<int>(item.CtlID));
    if (item.CtlType != ODT_LISTBOX || texts == m_listTexts.end()) {
        return false;
    }
    if (item.itemAction != ODA_FOCUS && item.itemID != static_cast<UINT>(-1)) {
        DrawEntry(item, texts->second(static_cast<int>(item.itemID)));
    }
    if (item.itemAction == ODA_FOCUS || (item.itemState & ODS_FOCUS)) {
        ::DrawFocusRect(item.hDC, &item.rcItem);
    }
    return true;
}

INT_PTR Dialog::Dispatch(UINT message, WPARAM wParam, LPARAM lParam) {
    if (const std::optional<LRESULT> result = OnMessage(message, wParam, lParam)) {
        ::SetWindowLongPtrA(m_handle, DWLP_MSGRESULT, *result);
        return TRUE;
    }
    if (message == EntryTextMessage()) {
        auto& request = *reinterpret_cast<EntryText*>(lParam);
        const auto texts = m_listTexts.find(request.list);
        if (texts == m_listTexts.end()) {
            return FALSE;
        }
        request.text = texts->second(request.entry);
        ::SetWindowLongPtrA(m_handle, DWLP_MSGRESULT, TRUE);
        return TRUE;
    }
    switch (message) {
        case WM_DRAWITEM:
            return DrawListEntry(*reinterpret_cast<const DRAWITEMSTRUCT*>(lParam));

        case WM_INITDIALOG:
            return Initialize();
        case WM_COMMAND:
            if (const int id = LOWORD(wParam); id == IDOK) {
                OnOk();
            } else if (id == IDCANCEL) {
                OnCancel();
            } else {
                OnCommand(id, HIWORD(wParam));
            }
            return TRUE;
        case kOfferKeyMessage:
            ::SetWindowLongPtrA(m_handle, DWLP_MSGRESULT, OnKeyDown(Saturate(wParam)));
            return TRUE;
        case WM_CLOSE:
            OnCancel();
            return TRUE;
        case WM_ACTIVATE:
            return OnActivate(LOWORD(wParam) != WA_INACTIVE);
        case WM_DESTROY:
            OnDestroy();
            return FALSE;
        default:
            return FALSE;
    }
}

INT_PTR CALLBACK Dialog::Procedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam) noexcept {
    if (message == WM_INITDIALOG) {
        ::SetWindowLongPtrA(window, DWLP_USER, lParam);
        reinterpret_cast<Dialog*>(lParam)->m_handle = window;
    }
    auto* self = reinterpret_cast<Dialog*>(::GetWindowLongPtrA(window, DWLP_USER));
    if (!self) {
        return FALSE;
    }
    // In this order: a dialog must end before its subject, which it still uses while its window closes.
    const std::weak_ptr<const void> subjectOwners = self->Subject();
    const std::shared_ptr<const void> subject = subjectOwners.lock();
    const std::shared_ptr<Dialog> keepAlive = self->weak_from_this().lock();
    const bool orphaned = HasLostItsOwners(subjectOwners);
    const INT_PTR result =
        orphaned ? FALSE : Guarded<INT_PTR>(FALSE, [&] { return self->Dispatch(message, wParam, lParam); });
    if (message == WM_NCDESTROY && self->m_handle == window) {
        self->Unbind();
    }
    return result;
}

}  // namespace qg
