// A restless end user, who works whatever dialog, message box or menu the library opens, and then dismisses
// it.
#pragma once

#include <windows.h>

#include <functional>

#include "fuzz/Dice.h"

namespace qg::fuzz {

// One at a time.
class EndUser {
public:
    // `meanwhile` is what the host does while a modal loop of the library runs.
    EndUser(Dice& dice, std::function<void()> meanwhile);
    ~EndUser();
    EndUser(const EndUser&) = delete;
    EndUser& operator=(const EndUser&) = delete;

    // Works the controls of the modeless dialog in front, if there is one.
    void WorkOpenDialog();
    // Dispatches what is waiting, except for timers: a round must not depend on the clock.
    static void Pump();

private:
    static void CALLBACK OnTimer(HWND, UINT, UINT_PTR, DWORD);
    void EndModalLoop();
    void WorkMenu(HWND menu);
    void WorkDialog(HWND dialog);
    void WorkControl(HWND control);

    Dice& m_dice;
    std::function<void()> m_meanwhile;
    UINT_PTR m_timer;
    int m_patience = 60;  // so many windows are worked; dialogs open each other without end
};

}  // namespace qg::fuzz
