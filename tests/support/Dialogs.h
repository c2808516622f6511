// Works the library's dialogs and message boxes as an end user would.
#pragma once

#include <windows.h>

#include <deque>
#include <functional>
#include <string>
#include <vector>

namespace qg::test {

class DialogUser {
public:
    explicit DialogUser(HWND dialog) : m_dialog(dialog) {}

    HWND Window() const { return m_dialog; }
    HWND Item(int id) const { return GetDlgItem(m_dialog, id); }
    bool IsOpen() const { return IsWindow(m_dialog); }

    std::string Caption() const;
    std::string Text(int id) const;
    bool Shows(int id) const { return IsWindowVisible(Item(id)); }
    bool Enables(int id) const { return IsWindowEnabled(Item(id)); }
    bool Checks(int id) const { return IsDlgButtonChecked(m_dialog, id) == BST_CHECKED; }

    // Clicks the buttons in turn.
    void Click(std::initializer_list<int> ids) const;
    void Type(int id, const std::string& text) const;
    // Goes through the message queue, like a real key.
    void Press(int key) const;

private:
    HWND m_dialog;
};

// The visible dialogs of this thread.
std::vector<HWND> OpenDialogs();
// The visible dialog whose caption starts like this; throws when there is none.
DialogUser FindDialog(const std::string& captionStart);

// Answers the modal dialogs and message boxes that open during its lifetime, so that no test waits for ever.
// One at a time.
class ModalUser {
public:
    using Answer = std::function<void(const DialogUser&)>;

    // Each dialog that opens gets the next answer. Once there are none, it is cancelled.
    explicit ModalUser(std::deque<Answer> answers = {});
    ~ModalUser();
    ModalUser(const ModalUser&) = delete;
    ModalUser& operator=(const ModalUser&) = delete;

    // The texts of the message boxes so far.
    std::vector<std::string> messages;

private:
    static void CALLBACK OnTimer(HWND, UINT, UINT_PTR, DWORD);

    std::deque<Answer> m_answers;
    UINT_PTR m_timer;
};

}  // namespace qg::test
