// A host program's window: the parent of the charts under test, which records what they tell it.
#include "support/Host.h"

#include <qggraphs.h>

#include <algorithm>

namespace qg::test {

Host::Host(int width, int height) {
    WNDCLASSA windowClass{};
    windowClass.lpfnWndProc = Procedure;
    windowClass.hInstance = GetModuleHandleA(nullptr);
    windowClass.lpszClassName = "TestHost";
    // Registering fails once an earlier Host has done it, which does no harm: the class stays
    // registered and the window is created from it.
    RegisterClassA(&windowClass);
    m_window = CreateWindowA(windowClass.lpszClassName, "Host", WS_POPUP | WS_VISIBLE | WS_CLIPCHILDREN, 0, 0,
                             width, height, nullptr, nullptr, windowClass.hInstance, nullptr);
    // Set after creation, so the messages sent while the window is being created find no host and
    // get the default handling.
    SetWindowLongPtrA(m_window, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(this));
}

Host::~Host() {
    // Cut the link first: destroying the window sends further messages, which must not reach a
    // host whose members are about to go.
    SetWindowLongPtrA(m_window, GWLP_USERDATA, 0);
    DestroyWindow(m_window);
}

std::vector<int> Host::TakeCodes() {
    std::vector<int> codes;
    for (const Notification& notification : notifications) {
        codes.push_back(notification.code);
    }
    // Emptying the list is what makes the next call, and Count, start afresh from here.
    notifications.clear();
    return codes;
}

int Host::Count(int code) const {
    return static_cast<int>(std::ranges::count(notifications, code, &Notification::code));
}

LRESULT CALLBACK Host::Procedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    if (auto* host = reinterpret_cast<Host*>(GetWindowLongPtrA(window, GWLP_USERDATA))) {
        // A swallowed WM_COMMAND is not recorded as a notification either.
        if (host->onMessage && host->onMessage(message, wParam, lParam)) {
            return 0;
        }
        if (message == WM_COMMAND) {
            const Notification notification{HIWORD(wParam), LOWORD(wParam), reinterpret_cast<HWND>(lParam)};
            // The list gets a copy, so the handler below may call TakeCodes, which clears the
            // list, and still hold a valid notification.
            host->notifications.push_back(notification);
            if (host->onNotification) {
                host->onNotification(notification);
            }
            return 0;
        }
    }
    return DefWindowProcA(window, message, wParam, lParam);
}

void PumpMessages() {
    // A running animation never lets the queue run dry.
    constexpr int kMostMessages = 500;
    MSG message;
    // At the limit the remaining messages stay queued for the next call.
    for (int i = 0; i < kMostMessages && PeekMessageA(&message, nullptr, 0, 0, PM_REMOVE); ++i) {
        // The library sees each message first; one that it reports as handled must not be
        // dispatched a second time.
        if (!QGfilterdllmsg(&message)) {
            TranslateMessage(&message);
            DispatchMessageA(&message);
        }
    }
}

}  // namespace qg::test
