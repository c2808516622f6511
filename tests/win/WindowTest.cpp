// The life of a window and of the object behind it.
#include "win/Window.h"

#include <gtest/gtest.h>

#include <functional>
#include <stdexcept>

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
    HWND handleAtCreation = nullptr;
    int windowsGone = 0;

private:
    LRESULT HandleMessage(UINT message, WPARAM wParam, LPARAM lParam) override {
        if (message == WM_CREATE) {
            handleAtCreation = Handle();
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

}  // namespace
}  // namespace qg
