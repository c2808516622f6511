// The binding between windows and objects, scroll bars, the wait cursor and the help contexts.
#include "win/Window.h"

#include <unordered_map>

#include "win/Resources.h"

namespace qg {
namespace {

// The object's address is kept in the window's extra bytes, which leaves GWLP_USERDATA to the host.
constexpr int kObjectSlot = 0;

// Like all of the library's state, these belong to the one thread that the host calls it on.

// The object whose window is being created. Its first message comes before CreateWindowEx returns.
Window* g_creating = nullptr;

int g_waitDepth = 0;
HCURSOR g_cursorBeforeWait = nullptr;

using HelpContexts = std::unordered_map<HWND, WORD>;

// Never destroyed, because charts remove their entries while the library is being unloaded.
HelpContexts& TheHelpContexts() {
    static Immortal<HelpContexts> contexts;
    return contexts.value;
}

}  // namespace

Window::~Window() {
    if (const HWND window = m_handle) {
        Unbind();
        ::DestroyWindow(window);
    }
}

bool Window::RegisterWindowClass(const char* name, UINT style, HCURSOR cursor, HBRUSH background) {
    const WNDCLASSA description{.style = style,
                                .lpfnWndProc = Procedure,
                                .cbWndExtra = sizeof(Window*),
                                .hInstance = LibraryInstance(),
                                .hCursor = cursor,
                                .hbrBackground = background,
                                .lpszClassName = name};
    return ::RegisterClassA(&description) != 0 || ::GetLastError() == ERROR_CLASS_ALREADY_EXISTS;
}

void Window::UnregisterWindowClass(const char* name) {
    ::UnregisterClassA(name, LibraryInstance());
}

bool Window::Create(const char* className, const char* title, DWORD style, const Rect& rect, HWND parent,
                    UINT controlId, DWORD exStyle) {
    Destroy();
    if (m_handle) {
        return true;  // told of the old window's end, the host has made the new one meanwhile
    }
    const ScopedValue creating(g_creating, this);
    // Any other window would take the identifier for a menu.
    const auto id = reinterpret_cast<HMENU>(static_cast<UINT_PTR>(style & WS_CHILD ? controlId : 0));
    const HWND window = ::CreateWindowExA(exStyle, className, title, style, rect.left, rect.top, rect.Width(),
                                          rect.Height(), parent, id, LibraryInstance(), nullptr);
    if (!window) {
        Unbind();
    }
    return m_handle != nullptr;
}

void Window::Destroy() {
    const HWND window = m_handle;
    if (!window) {
        return;
    }
    const std::shared_ptr<Window> keepAlive = weak_from_this().lock();
    ::DestroyWindow(window);
    // Still bound if the window is another thread's, or is being destroyed further up the stack.
    if (m_handle == window) {
        LetGo(window);
    }
}

void Window::LetGo(HWND window) noexcept {
    Unbind();
    Guarded([&] { OnWindowGone(window); });
}

void Window::Unbind() {
    if (const HWND window = std::exchange(m_handle, nullptr)) {
        ::SetWindowLongPtrA(window, kObjectSlot, 0);
        RemoveHelpContext(window);
    }
}

LRESULT Window::HandleMessage(UINT message, WPARAM wParam, LPARAM lParam) {
    return DefaultHandling(message, wParam, lParam);
}

LRESULT Window::DefaultHandling(UINT message, WPARAM wParam, LPARAM lParam) {
    return m_handle ? ::DefWindowProcA(m_handle, message, wParam, lParam) : 0;
}

LRESULT CALLBACK Window::Procedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam) noexcept {
    auto* self = reinterpret_cast<Window*>(::GetWindowLongPtrA(window, kObjectSlot));
    if (!self && g_creating) {
        self = std::exchange(g_creating, nullptr);
        // A window that a host's hook made first is this object's no longer.
        if (const HWND left = self->m_handle) {
            self->LetGo(left);
        }
        self->m_handle = window;
        ::SetWindowLongPtrA(window, kObjectSlot, reinterpret_cast<LONG_PTR>(self));
    }
    if (!self) {
        return ::DefWindowProcA(window, message, wParam, lParam);
    }

    const std::weak_ptr<Window> owners = self->weak_from_this();
    if (HasLostItsOwners(owners)) {
        return ::DefWindowProcA(window, message, wParam, lParam);
    }
    const std::shared_ptr<Window> keepAlive = owners.lock();
    const LRESULT result = Guarded<LRESULT>(0, [&] { return self->HandleMessage(message, wParam, lParam); });
    if (message == WM_NCDESTROY && self->m_handle == window) {
        self->LetGo(window);
    }
    return result;
}

Rect ClientRect(HWND window) {
    RECT rect{};
    return window && ::GetClientRect(window, &rect) ? FromWin32(rect) : Rect{};
}

Rect ScreenRect(HWND window) {
    RECT rect{};
    return window && ::GetWindowRect(window, &rect) ? FromWin32(rect) : Rect{};
}

std::string WindowText(HWND window) {
    std::string text(::GetWindowTextLengthA(window) + 1, '\0');
    text.resize(::GetWindowTextA(window, text.data(), Saturate(text.size())));
    return text;
}

Point ToClient(HWND window, Point screen) {
    POINT point = ToWin32(screen);
    ::ScreenToClient(window, &point);
    return FromWin32(point);
}

void ScrollBar::SetRange(int minimum, int maximum, bool redraw) const {
    if (m_window) {
        ::SetScrollRange(m_window, m_bar, minimum, maximum, redraw);
    }
}

void ScrollBar::SetPosition(int position, bool redraw) const {
    if (m_window && Position() != position) {
        ::SetScrollPos(m_window, m_bar, position, redraw);
    }
}

void ScrollBar::Show(bool visible) const {
    if (m_window) {
        ::ShowScrollBar(m_window, m_bar, visible);
    }
}

SCROLLINFO ScrollBar::Info() const {
    SCROLLINFO info{.cbSize = sizeof info, .fMask = SIF_ALL};
    if (m_window) {
        ::GetScrollInfo(m_window, m_bar, &info);
    }
    return info;
}

WaitCursor::WaitCursor() {
    const HCURSOR previous = ::SetCursor(::LoadCursor(nullptr, IDC_WAIT));
    if (g_waitDepth++ == 0) {
        g_cursorBeforeWait = previous;
    }
}

WaitCursor::~WaitCursor() {
    if (--g_waitDepth == 0) {
        ::SetCursor(g_cursorBeforeWait);
    }
}

bool WaitCursor::IsShown() {
    return g_waitDepth > 0;
}

void SetHelpContext(HWND window, WORD context) {
    if (window) {
        TheHelpContexts()[window] = context;
    }
}

void RemoveHelpContext(HWND window) {
    TheHelpContexts().erase(window);
}

WORD HelpContextOf(HWND window) {
    const HelpContexts& contexts = TheHelpContexts();
    const auto entry = contexts.find(window);
    return entry != contexts.end() ? entry->second : 0;
}

}  // namespace qg
