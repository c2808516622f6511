// Finds the window that is waiting for the end user. Only a modal loop lets the timer through.
#include "fuzz/EndUser.h"

#include <commctrl.h>
#include <qggraphs.h>

#include <algorithm>
#include <array>
#include <string>
#include <vector>

#include "fuzz/Monitor.h"
#include "support/Dialogs.h"
#include "support/LibraryCopy.h"

namespace qg::fuzz {
namespace {

constexpr char kMenuClass[] = "#32768";
constexpr char kWorkedProperty[] = "EndUser.Worked";

EndUser* g_endUser = nullptr;

std::string ClassOf(HWND window) {
    std::array<char, 64> name{};
    GetClassNameA(window, name.data(), static_cast<int>(name.size()));
    return CharLowerA(name.data());
}

HWND FrontDialog() {
    for (const HWND dialog : test::OpenDialogs()) {
        if (IsWindowEnabled(dialog)) {
            return dialog;
        }
    }
    return nullptr;
}

// The system's own dialogs are not under test, and the one for files could do harm.
bool IsTheLibrarys(HWND dialog) {
    return reinterpret_cast<HMODULE>(GetWindowLongPtrA(dialog, GWLP_HINSTANCE)) ==
               GetModuleHandleA(test::kLibraryName) ||
           FindWindowExA(dialog, nullptr, WC_TABCONTROLA, nullptr);
}

// Wine's auto radio button, once released, walks its group to uncheck the others and stops only when the walk
// is back at itself; but the walk passes over disabled and hidden controls, so it goes round for ever from
// one of those. A group box lets clicks through to what lies beneath, so an end user cannot click one, and
// under Wine a click sent to one can set that walk going too.
bool IsGroupBox(HWND window) {
    return ClassOf(window) == "button" && (GetWindowLongA(window, GWL_STYLE) & BS_TYPEMASK) == BS_GROUPBOX;
}

BOOL CALLBACK CollectControl(HWND window, LPARAM list) {
    if (IsWindowVisible(window) && IsWindowEnabled(window) && ClassOf(window) != "static" &&
        !IsGroupBox(window)) {
        reinterpret_cast<std::vector<HWND>*>(list)->push_back(window);
    }
    return TRUE;
}

// What BM_CLICK sends. The press moves the focus, and the host's answer to that may disable or hide the
// button before its release, which an end user could not then give it, and which would set the walk above
// going. So the press is let go instead.
void Click(HWND control) {
    CALL(SendMessageA, control, WM_LBUTTONDOWN, MK_LBUTTON, 0);
    if (IsWindowEnabled(control) && IsWindowVisible(control)) {
        CALL(SendMessageA, control, WM_LBUTTONUP, 0, 0);
    } else if (GetCapture() == control) {
        ReleaseCapture();
    }
}

void TellParent(HWND control, int code) {
    SendMessageA(GetParent(control), WM_COMMAND, MAKEWPARAM(GetDlgCtrlID(control), code),
                 reinterpret_cast<LPARAM>(control));
}

}  // namespace

EndUser::EndUser(Dice& dice, std::function<void()> meanwhile)
    : m_dice(dice),
      m_meanwhile(std::move(meanwhile)),
      m_timer(SetTimer(nullptr, 0, USER_TIMER_MINIMUM, OnTimer)) {
    g_endUser = this;
}

EndUser::~EndUser() {
    KillTimer(nullptr, m_timer);
    g_endUser = nullptr;
}

void EndUser::Pump() {
    constexpr int kMostMessages = 50;
    MSG message;
    for (int i = 0; i < kMostMessages && PeekMessageA(&message, nullptr, 0, 0, PM_REMOVE); ++i) {
        if (message.message != WM_TIMER && !QGfilterdllmsg(&message)) {
            DispatchMessageA(&message);
        }
    }
}

void CALLBACK EndUser::OnTimer(HWND, UINT, UINT_PTR, DWORD) {
    if (g_endUser) {
        g_endUser->EndModalLoop();
    }
}

void EndUser::EndModalLoop() {
    const HWND menu = FindWindowA(kMenuClass, nullptr);
    const HWND window = IsWindowVisible(menu) ? menu : FrontDialog();
    if (window && !GetPropA(window, kWorkedProperty) && m_patience-- > 0) {
        SetPropA(window, kWorkedProperty, window);
        window == menu ? WorkMenu(window) : WorkDialog(window);
        m_meanwhile();
        return;
    }
    // Either may have been opened from inside the other's loop.
    EndMenu();
    if (const HWND dialog = FrontDialog()) {
        const bool onlyOk = !IsTheLibrarys(dialog) && !GetDlgItem(dialog, IDCANCEL);
        PostMessageA(dialog, WM_COMMAND, !onlyOk ? IDCANCEL : GetDlgItem(dialog, IDNO) ? IDNO : IDOK, 0);
    }
}

void EndUser::WorkMenu(HWND menu) {
    Trace("menu");
    for (int level = 0; level < 2; ++level) {
        for (int steps = m_dice.Between(1, 20); steps > 0; --steps) {
            PostMessageA(menu, WM_KEYDOWN, VK_DOWN, 0);
        }
        PostMessageA(menu, WM_KEYDOWN, VK_RETURN, 0);
    }
}

void EndUser::WorkOpenDialog() {
    if (const HWND dialog = FrontDialog()) {
        WorkDialog(dialog);
    }
}

void EndUser::WorkDialog(HWND dialog) {
    Trace("dialog", test::DialogUser(dialog).Caption());
    if (!IsTheLibrarys(dialog)) {
        return;
    }
    for (int actions = m_dice.Below(25); actions > 0; --actions) {
        std::vector<HWND> controls;
        if (IsWindow(dialog)) {
            EnumChildWindows(dialog, CollectControl, reinterpret_cast<LPARAM>(&controls));
        }
        if (controls.empty()) {
            return;
        }
        WorkControl(m_dice.Pick(controls));
    }
    if (m_dice.OneIn(2)) {
        CALL(SendMessageA, dialog, WM_COMMAND, IDOK, 0);
    }
}

void EndUser::WorkControl(HWND control) {
    const std::string kind = ClassOf(control);
    Trace(kind, GetDlgCtrlID(control));
    const auto anyEntry = [&](UINT countMessage) {
        return m_dice.Below(std::max<LRESULT>(SendMessageA(control, countMessage, 0, 0), 1));
    };
    if (kind == "button") {
        // Most push buttons end the dialog, which would leave little of it tried.
        if ((GetWindowLongA(control, GWL_STYLE) & BS_TYPEMASK) <= BS_DEFPUSHBUTTON && !m_dice.OneIn(4)) {
            return;
        }
        Click(control);
    } else if (kind == "edit") {
        const std::string number = std::to_string(m_dice.Around(1, 900));
        CALL(SetWindowTextA, control, (m_dice.OneIn(3) ? m_dice.EdgeText().substr(0, 300) : number).c_str());
        TellParent(control, EN_KILLFOCUS);
    } else if (kind == "listbox") {
        const int entry = anyEntry(LB_GETCOUNT);
        CALL(SendMessageA, control, LB_SETCURSEL, entry, 0);
        CALL(SendMessageA, control, LB_SETSEL, m_dice.Below(3), entry);
        TellParent(control, LBN_SELCHANGE);
    } else if (kind == "combobox") {
        CALL(SendMessageA, control, CB_SETCURSEL, anyEntry(CB_GETCOUNT), 0);
        TellParent(control, CBN_SELCHANGE);
    } else if (kind == "scrollbar") {
        CALL(SendMessageA, GetParent(control), m_dice.Pick({WM_HSCROLL, WM_VSCROLL}),
             MAKEWPARAM(m_dice.Below(SB_ENDSCROLL + 1), m_dice.Around(0, 20)),
             reinterpret_cast<LPARAM>(control));
    } else if (const HWND tabs =
                   FindWindowExA(GetAncestor(control, GA_ROOT), nullptr, WC_TABCONTROLA, nullptr);
               tabs && (control == tabs || GetWindow(control, GW_CHILD))) {
        CALL(SendMessageA, tabs, TCM_SETCURFOCUS, m_dice.Below(std::max(TabCtrl_GetItemCount(tabs), 1)), 0);
        Pump();
    } else {
        const LPARAM place = MAKELPARAM(m_dice.Below(100), m_dice.Below(30));
        CALL(SendMessageA, control, WM_LBUTTONDOWN, MK_LBUTTON, place);
        CALL(SendMessageA, control, WM_LBUTTONUP, 0, place);
    }
}

}  // namespace qg::fuzz
