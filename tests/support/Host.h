// A host program's window: the parent of the charts under test, which records what they tell it.
#pragma once

#include <windows.h>

#include <functional>
#include <vector>

namespace qg::test {

struct Notification {
    int code = 0;  // a QGWN_ value
    int controlId = 0;
    HWND chart = nullptr;
};

class Host {
public:
    // A visible borderless window at the screen's origin.
    explicit Host(int width = 1000, int height = 800);
    ~Host();
    Host(const Host&) = delete;
    Host& operator=(const Host&) = delete;

    HWND Window() const { return m_window; }

    // The codes received since the last call, in order.
    std::vector<int> TakeCodes();
    int Count(int code) const;

    std::vector<Notification> notifications;
    // Runs inside each notification, as a host's handler would.
    std::function<void(const Notification&)> onNotification;
    // Sees every message first; true swallows it.
    std::function<bool(UINT, WPARAM, LPARAM)> onMessage;

private:
    static LRESULT CALLBACK Procedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam);

    HWND m_window = nullptr;
};

// Dispatches the messages that are waiting, as a host's loop would.
void PumpMessages();

}  // namespace qg::test
