// An object that receives the messages of a window, and a few questions to ask of any window.
#pragma once

#include <windows.h>

#include <memory>
#include <string>

#include "core/Geometry.h"
#include "win/Handles.h"

namespace qg {

// Whether an object that was shared has lost its last owner, so that its destructors are running and what it
// handled would meet what is left of it. An object that was never shared has no owner to lose.
template <typename T>
bool HasLostItsOwners(const std::weak_ptr<T>& owners) {
    const std::weak_ptr<T> none;
    return owners.expired() && (owners.owner_before(none) || none.owner_before(owners));
}

// The object is bound from the window's first message to its last. It can exist without a window, outlives
// one that somebody else destroys, and can be given a new one. If a std::shared_ptr owns it, it stays alive
// until the message in hand has been answered. An exception from a handler ends there, with the result 0.
class Window : public std::enable_shared_from_this<Window>, Pinned {
public:
    // Destroys the window, which then gets default handling only.
    virtual ~Window();

    // Registers a class of the library whose windows can be bound. A class that exists already will do.
    static bool RegisterWindowClass(const char* name, UINT style, HCURSOR cursor, HBRUSH background);
    static void UnregisterWindowClass(const char* name);

    // Null without a window.
    HWND Handle() const { return m_handle; }

    // Makes a window of such a class, in place of the present one if there is any.
    bool Create(const char* className, const char* title, DWORD style, const Rect& rect, HWND parent,
                UINT controlId, DWORD exStyle = 0);
    void Destroy();

protected:
    Window() = default;

    // An override passes the messages that it does not want to its base class.
    virtual LRESULT HandleMessage(UINT message, WPARAM wParam, LPARAM lParam);
    LRESULT DefaultHandling(UINT message, WPARAM wParam, LPARAM lParam);
    // The object gets no more of the window's messages, and Handle() is null already.
    virtual void OnWindowGone(HWND /*window*/) {}

private:
    static LRESULT CALLBACK Procedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam) noexcept;
    // Unbinds the window, which was this object's, and tells the object that it is gone.
    void LetGo(HWND window) noexcept;
    void Unbind();

    HWND m_handle = nullptr;
};

// All zero for a null or dead window.
Rect ClientRect(HWND window);
Rect ScreenRect(HWND window);

std::string WindowText(HWND window);

Point ToClient(HWND window, Point screen);

// The position in a mouse message.
constexpr Point PointFromLParam(LPARAM lParam) {
    return {static_cast<short>(LOWORD(lParam)), static_cast<short>(HIWORD(lParam))};
}

// One scroll bar: a window's own (SB_HORZ, SB_VERT) or a control (SB_CTL). Harmless with a null window.
class ScrollBar {
public:
    ScrollBar(HWND window, int bar) : m_window(window), m_bar(bar) {}

    void SetRange(int minimum, int maximum, bool redraw = true) const;
    // Does nothing when the thumb is already there: redrawing a bar in place costs Wine milliseconds.
    void SetPosition(int position, bool redraw = true) const;
    void Show(bool visible) const;

    // Range, page and positions, with all their 32 bits.
    SCROLLINFO Info() const;
    int Position() const { return Info().nPos; }

private:
    HWND m_window;
    int m_bar;
};

// Shows the hourglass until the outermost of these scopes ends.
class WaitCursor : Pinned {
public:
    WaitCursor();
    ~WaitCursor();

    static bool IsShown();
};

// The help contexts of the library's windows, which hosts can ask for. A null window is never recorded.
void SetHelpContext(HWND window, WORD context);
void RemoveHelpContext(HWND window);
// 0 for a window without one.
WORD HelpContextOf(HWND window);

}  // namespace qg
