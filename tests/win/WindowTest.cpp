// The life of a window and of the object behind it.
#include "win/Window.h"

#include <gtest/gtest.h>

#include <functional>
#include <stdexcept>
#include <string_view>
#include <utility>
#include <vector>

namespace qg {
namespace {

constexpr char kClassName[] = "WindowTest";

class Probe : public Window {
public:
    bool Open() {
        return RegisterWindowClass(kClassName, 0, nullptr, nullptr) &&
               Create(kClassName, "", WS_POPUP, {0, 0, 10, 10}, nullptr, 0);
    }

    std::function<LRESULT()> onUserMessage;
    std::function<void()> onDestroy;
    HWND handleAtCreation = nullptr;
    int windowsGone = 0;

private:
    LRESULT HandleMessage(UINT message, WPARAM wParam, LPARAM lParam) override {
        if (message == WM_CREATE) {
            handleAtCreation = Handle();
        }
        if (message == WM_DESTROY && onDestroy) {
            std::exchange(onDestroy, nullptr)();
        }
        return message == WM_USER ? onUserMessage() : Window::HandleMessage(message, wParam, lParam);
    }
    void OnWindowGone(HWND) override { ++windowsGone; }
};

TEST(Window, TheObjectOutlivesItsWindows) {
    Probe probe;
    ASSERT_TRUE(probe.Open());
    const HWND first = probe.Handle();
    EXPECT_EQ(probe.handleAtCreation, first);
    SetHelpContext(first, 10);

    ASSERT_TRUE(probe.Open());
    EXPECT_FALSE(IsWindow(first));
    EXPECT_EQ(HelpContextOf(first), 0);

    DestroyWindow(probe.Handle());
    EXPECT_EQ(probe.Handle(), nullptr);
    EXPECT_EQ(probe.windowsGone, 2);
}

TEST(Window, AHandlerMayDropTheObjectAndThrow) {
    auto probe = std::make_shared<Probe>();
    const std::weak_ptr watcher = probe;
    ASSERT_TRUE(probe->Open());
    const HWND window = probe->Handle();
    probe->onUserMessage = [&]() -> LRESULT {
        probe.reset();
        EXPECT_FALSE(watcher.expired());
        throw std::runtime_error("from a handler");
    };
    EXPECT_EQ(SendMessageA(window, WM_USER, 0, 0), 0);
    EXPECT_TRUE(watcher.expired());
    EXPECT_FALSE(IsWindow(window));
}

// Destructors may close windows that send their owner messages; a shared object hears none of them once its
// last owner has let it go.
TEST(Window, ASharedObjectBeingDestroyedHandlesNothing) {
    int handled = 0;
    class Closing : public Probe {
    public:
        ~Closing() override { SendMessageA(Handle(), WM_USER, 0, 0); }
    };
    {
        Closing alone;
        ASSERT_TRUE(alone.Open());
        alone.onUserMessage = [&]() -> LRESULT { return ++handled; };
    }
    EXPECT_EQ(handled, 1);  // an object that was never shared handles its messages to the end

    auto shared = std::make_shared<Closing>();
    ASSERT_TRUE(shared->Open());
    shared->onUserMessage = [&]() -> LRESULT { return ++handled; };
    EXPECT_EQ(SendMessageA(shared->Handle(), WM_USER, 0, 0), 2);
    shared.reset();
    EXPECT_EQ(handled, 2);
}

BOOL CALLBACK CollectTheClass(HWND window, LPARAM list) {
    char name[64] = "";
    if (GetClassNameA(window, name, sizeof name) && std::string_view(name) == kClassName) {
        reinterpret_cast<std::vector<HWND>*>(list)->push_back(window);
    }
    return TRUE;
}

std::vector<HWND> WindowsOfTheClass() {
    std::vector<HWND> windows;
    EnumThreadWindows(GetCurrentThreadId(), CollectTheClass, reinterpret_cast<LPARAM>(&windows));
    return windows;
}

void DestroyEveryWindowOfTheClass() {
    for (const HWND window : WindowsOfTheClass()) {
        DestroyWindow(window);
    }
}

// How many of the class's windows still lead to the object; only its own window may.
int WindowsReachingTheObject(Probe& probe) {
    int reached = 0;
    probe.onUserMessage = [&]() -> LRESULT { return ++reached; };
    for (const HWND window : WindowsOfTheClass()) {
        SendMessageA(window, WM_USER, 0, 0);
    }
    probe.onUserMessage = nullptr;
    return reached;
}

Probe* g_openedByTheHook = nullptr;

LRESULT CALLBACK OpenOnceMore(int code, WPARAM wParam, LPARAM lParam) {
    if (code == HCBT_CREATEWND && g_openedByTheHook) {
        std::exchange(g_openedByTheHook, nullptr)->Open();
    }
    return CallNextHookEx(nullptr, code, wParam, lParam);
}

// A host may make the object a new window while its old one is being destroyed, or from a hook before the
// window being made has had its first message. Either way one window is the object's in the end.
TEST(Window, AWindowMadeInsideAnotherOnesMakingIsNotBoundTwice) {
    {
        Probe probe;
        ASSERT_TRUE(probe.Open());
        probe.onDestroy = [&] { probe.Open(); };
        ASSERT_TRUE(probe.Open());
        EXPECT_EQ(WindowsOfTheClass(), std::vector{probe.Handle()});
        EXPECT_EQ(WindowsReachingTheObject(probe), 1);
        DestroyEveryWindowOfTheClass();
    }
    {
        Probe probe;
        const HHOOK hook = SetWindowsHookExA(WH_CBT, OpenOnceMore, nullptr, GetCurrentThreadId());
        ASSERT_TRUE(hook);
        g_openedByTheHook = &probe;
        const bool opened = probe.Open();
        UnhookWindowsHookEx(hook);
        ASSERT_TRUE(opened);
        EXPECT_EQ(WindowsOfTheClass().size(), 2u);
        EXPECT_EQ(WindowsReachingTheObject(probe), 1);
        EXPECT_EQ(probe.windowsGone, 1);  // the object let the hook's window go
        DestroyEveryWindowOfTheClass();
        EXPECT_EQ(probe.Handle(), nullptr);
    }
}

}  // namespace
}  // namespace qg
