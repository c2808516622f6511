// Owners for Win32 handles, and scopes that undo a change to a device context.
#pragma once

#include <windows.h>

#include <utility>

#include "core/Geometry.h"

namespace qg {

// Owns a handle and gives it to `Close` in the end. Null means empty.
template <typename Handle, auto Close>
class UniqueHandle {
public:
    UniqueHandle() = default;
    explicit UniqueHandle(Handle handle) : m_handle(handle) {}
    UniqueHandle(UniqueHandle&& other) noexcept : m_handle(other.Release()) {}
    UniqueHandle& operator=(UniqueHandle&& other) noexcept {
        Reset(other.Release());
        return *this;
    }
    ~UniqueHandle() { Reset(); }

    Handle Get() const { return m_handle; }
    explicit operator bool() const { return m_handle != nullptr; }

    // Hands the handle over to the caller.
    Handle Release() { return std::exchange(m_handle, nullptr); }
    void Reset(Handle handle = nullptr) {
        if (const Handle old = std::exchange(m_handle, handle)) {
            Close(old);
        }
    }

private:
    Handle m_handle = nullptr;
};

using UniquePen = UniqueHandle<HPEN, &::DeleteObject>;
using UniqueBrush = UniqueHandle<HBRUSH, &::DeleteObject>;
using UniqueFont = UniqueHandle<HFONT, &::DeleteObject>;
using UniqueBitmap = UniqueHandle<HBITMAP, &::DeleteObject>;
using UniqueRegion = UniqueHandle<HRGN, &::DeleteObject>;
using UniquePalette = UniqueHandle<HPALETTE, &::DeleteObject>;
using UniqueDC = UniqueHandle<HDC, &::DeleteDC>;
using UniqueMetafile = UniqueHandle<HMETAFILE, &::DeleteMetaFile>;
using UniqueIcon = UniqueHandle<HICON, &::DestroyIcon>;
using UniqueMenu = UniqueHandle<HMENU, &::DestroyMenu>;
using UniqueGlobal = UniqueHandle<HGLOBAL, &::GlobalFree>;
using UniqueModule = UniqueHandle<HMODULE, &::FreeLibrary>;
using UniqueHook = UniqueHandle<HHOOK, &::UnhookWindowsHookEx>;

// The base of objects that can be neither copied nor moved.
class Pinned {
public:
    Pinned(const Pinned&) = delete;
    Pinned& operator=(const Pinned&) = delete;

protected:
    Pinned() = default;
    ~Pinned() = default;
};

// Gives a variable a value for the length of a scope.
template <typename T>
class ScopedValue : Pinned {
public:
    ScopedValue(T& variable, std::type_identity_t<T> value)
        : m_variable(variable), m_old(std::exchange(variable, std::move(value))) {}
    ~ScopedValue() { m_variable = std::move(m_old); }

private:
    T& m_variable;
    T m_old;
};

// Storage for a static object that has to stay usable while other static objects are being destroyed.
template <typename T>
union Immortal {
    Immortal() : value() {}
    ~Immortal() {}

    T value;
};

// Runs `action` where Windows has called us, and no exception may pass.
template <typename Result, typename Action>
Result Guarded(Result onFailure, Action action) noexcept {
    try {
        return action();
    } catch (...) {
        return onFailure;
    }
}
template <typename Action>
bool Guarded(Action action) noexcept {
    return Guarded(false, [&] {
        action();
        return true;
    });
}

// Selects a pen, brush, font or bitmap into a real device context for the length of a scope.
class ScopedSelection : Pinned {
public:
    ScopedSelection(HDC dc, HGDIOBJ object) : m_dc(dc), m_old(::SelectObject(dc, object)) {}
    ~ScopedSelection() { ::SelectObject(m_dc, m_old); }

private:
    HDC m_dc;
    HGDIOBJ m_old;
};

// Restores the whole state of a device context at the end of a scope.
class ScopedSaveDC : Pinned {
public:
    explicit ScopedSaveDC(HDC dc) : m_dc(dc), m_level(::SaveDC(dc)) {}
    ~ScopedSaveDC() { ::RestoreDC(m_dc, m_level); }

private:
    HDC m_dc;
    int m_level;
};

// The device context of a window's client area, or of the screen for a null window.
class ClientDC : Pinned {
public:
    explicit ClientDC(HWND window) : m_window(window), m_dc(::GetDC(window)) {}
    ~ClientDC() { ::ReleaseDC(m_window, m_dc); }
    HDC Get() const { return m_dc; }

private:
    HWND m_window;
    HDC m_dc;
};

// The device context for answering WM_PAINT.
class PaintDC : Pinned {
public:
    explicit PaintDC(HWND window) : m_window(window) { ::BeginPaint(window, &m_paint); }
    ~PaintDC() { ::EndPaint(m_window, &m_paint); }
    HDC Get() const { return m_paint.hdc; }
    const RECT& UpdateRect() const { return m_paint.rcPaint; }

private:
    HWND m_window;
    PAINTSTRUCT m_paint{};
};

constexpr RECT ToWin32(const Rect& rect) {
    return {rect.left, rect.top, rect.right, rect.bottom};
}
constexpr POINT ToWin32(Point point) {
    return {point.x, point.y};
}
constexpr Rect FromWin32(const RECT& rect) {
    return {rect.left, rect.top, rect.right, rect.bottom};
}
constexpr Point FromWin32(POINT point) {
    return {point.x, point.y};
}
constexpr Size FromWin32(SIZE size) {
    return {size.cx, size.cy};
}

// Window, cursor and GDI handles have 32 significant bits, so they can travel in an int property.
template <typename Handle>
Handle HandleFromInt(int value) {
    return static_cast<Handle>(LongToHandle(value));
}
inline int HandleToInt(const void* handle) {
    return HandleToLong(handle);
}

}  // namespace qg
