// Works the customisation sheet as an end user would.
#pragma once

#include <string>
#include <vector>

#include "support/Dialogs.h"

namespace qg::test {

class PageUser : public DialogUser {
public:
    using DialogUser::DialogUser;

    // The entries of a list box, without the padding and the code that end those of a method list.
    std::vector<std::string> Entries(int list) const;
    // Empty without a selection.
    std::string Chosen(int list) const;
    void Choose(int list, const std::string& entry) const;
    void ChooseInCombo(int combo, int index) const;
    // Replaces the selection of a multiple-selection list box.
    void Select(int list, std::initializer_list<int> entries) const;
    void Scroll(int bar, int code, int thumb = 0) const;

private:
    void ReportChoice(int id) const;
};

class SheetUser : public DialogUser {
public:
    explicit SheetUser(const DialogUser& sheet) : DialogUser(sheet) {}
    // Opens the chart's modeless sheet at the page of a page switch.
    explicit SheetUser(HWND chart, int page = 0);

    std::vector<std::string> Tabs() const;
    // The page in view.
    PageUser Page() const;
    // Clicks a tab, and gives the page that is in view afterwards.
    PageUser Turn(const std::string& tab) const;
    // Sends a button's command, and lets a modeless sheet close.
    void Finish(int button = IDOK) const;
};

}  // namespace qg::test
