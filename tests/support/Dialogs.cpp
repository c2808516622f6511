// Finds dialogs among the thread's windows, and sends them what a mouse or keyboard would.
#include "support/Dialogs.h"

#include <stdexcept>

#include "support/Host.h"

namespace qg::test {
namespace {

constexpr char kDialogClass[] = "#32770";
constexpr char kSeenProperty[] = "ModalUser.Seen";
constexpr int kMessageBoxText = 0xFFFF;
constexpr UINT kPollMilliseconds = 10;

ModalUser* g_modalUser = nullptr;

std::string TextOf(HWND window) {
    std::string text(GetWindowTextLengthA(window) + 1, '\0');
    text.resize(GetWindowTextA(window, text.data(), static_cast<int>(text.size())));
    return text;
}

BOOL CALLBACK CollectDialog(HWND window, LPARAM list) {
    // One character longer than the class name needs, so that a longer name cannot be cut down to
    // a match: "#32770X" keeps its X in these 8 bytes, whereas 7 would leave "#32770".
    char name[sizeof kDialogClass + 1] = {};
    GetClassNameA(window, name, sizeof name);
    if (IsWindowVisible(window) && std::string(name) == kDialogClass) {
        reinterpret_cast<std::vector<HWND>*>(list)->push_back(window);
    }
    return TRUE;
}

}  // namespace

std::string DialogUser::Caption() const {
    return TextOf(m_dialog);
}

std::string DialogUser::Text(int id) const {
    return TextOf(Item(id));
}

void DialogUser::Click(std::initializer_list<int> ids) const {
    for (const int id : ids) {
        // BM_CLICK goes straight to the control, past the checks that a real mouse click meets, so
        // they are made here. They come just before each click because an earlier click may show
        // or enable a later control.
        if (!Shows(id) || !Enables(id)) {
            throw std::logic_error("control " + std::to_string(id) + " cannot be clicked");
        }
        SendMessageA(Item(id), BM_CLICK, 0, 0);
    }
}

void DialogUser::Type(int id, const std::string& text) const {
    SetFocus(Item(id));
    SetWindowTextA(Item(id), text.c_str());
}

void DialogUser::Press(int key) const {
    PostMessageA(IsChild(m_dialog, GetFocus()) ? GetFocus() : m_dialog, WM_KEYDOWN, key, 1);
    PumpMessages();
}

std::vector<HWND> OpenDialogs() {
    std::vector<HWND> dialogs;
    EnumThreadWindows(GetCurrentThreadId(), CollectDialog, reinterpret_cast<LPARAM>(&dialogs));
    return dialogs;
}

DialogUser FindDialog(const std::string& captionStart) {
    for (const HWND dialog : OpenDialogs()) {
        if (TextOf(dialog).starts_with(captionStart)) {
            return DialogUser(dialog);
        }
    }
    throw std::logic_error("no dialog '" + captionStart + "' is open");
}

ModalUser::ModalUser(std::deque<Answer> answers)
    : m_answers(std::move(answers)), m_timer(SetTimer(nullptr, 0, kPollMilliseconds, OnTimer)) {
    g_modalUser = this;
    // Dialogs that are already open are marked as seen, so the answers go to those that open
    // later.
    for (const HWND dialog : OpenDialogs()) {
        SetPropA(dialog, kSeenProperty, dialog);
    }
}

ModalUser::~ModalUser() {
    KillTimer(nullptr, m_timer);
    g_modalUser = nullptr;
}

// The timer has no window, so the message loop of a modal dialog dispatches it too, and it runs
// while the test is blocked inside that dialog.
void CALLBACK ModalUser::OnTimer(HWND, UINT, UINT_PTR, DWORD) {
    for (const HWND window : OpenDialogs()) {
        if (!g_modalUser || GetPropA(window, kSeenProperty)) {
            continue;
        }
        // Marked before it is answered: an answer may run a message loop in which the timer fires
        // again, and the same dialog would then use up a second answer.
        SetPropA(window, kSeenProperty, window);
        const DialogUser dialog(window);
        if (dialog.Item(kMessageBoxText)) {
            g_modalUser->messages.push_back(dialog.Text(kMessageBoxText));
        }
        if (std::deque<Answer>& answers = g_modalUser->m_answers; answers.empty()) {
            // With no answers left the dialog is dismissed, by Cancel where it has that button, so
            // that an unexpected one does not block the test.
            PostMessageA(window, WM_COMMAND, dialog.Item(IDCANCEL) ? IDCANCEL : IDOK, 0);
        } else {
            const Answer answer = std::move(answers.front());
            answers.pop_front();
            answer(dialog);
        }
        // One dialog per tick, since the answer may have closed other windows in this list.
        return;
    }
}

}  // namespace qg::test
