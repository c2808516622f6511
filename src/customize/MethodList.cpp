// Reads the tags that end the items of a method list.
#include "customize/MethodList.h"

#include "core/Text.h"
#include "win/Resources.h"

namespace qg {
namespace {

// Fills a list box with resource strings and reads a choice back from the last characters of the
// selected item's own text. Select and Selected both go through TagAt, so no table is kept beside
// the control.
constexpr std::size_t kCodeLength = 2;
constexpr std::size_t kMaxItemLength = 80;

std::optional<MethodTag> TagOf(std::string_view text) {
    // The character before the two digits must exist, as it is the variant: "a12" gives code 12
    // and variant 'a', " 12" gives code 12 and none.
    if (text.size() <= kCodeLength || text.back() < '0' || text.back() > '9') {
        return std::nullopt;
    }
    const char letter = text[text.size() - kCodeLength - 1];
    return MethodTag{ParseInt(text.substr(text.size() - kCodeLength)), letter == ' ' ? '\0' : letter};
}

}  // namespace

void MethodList::Add(int textId) const {
    const std::string text = Cut(ResourceString(textId), kMaxItemLength);
    m_items.Send(m_id, LB_ADDSTRING, 0, reinterpret_cast<LPARAM>(text.c_str()));
}

void MethodList::Select(std::optional<MethodTag> tag) const {
    // Without a tag the count is 0, so the search ends at once and -1 clears the selection.
    const int count = tag ? Saturate(m_items.Send(m_id, LB_GETCOUNT)) : 0;
    int index = 0;
    while (index < count && TagAt(index) != tag) {
        ++index;
    }
    m_items.Send(m_id, LB_SETCURSEL, index < count ? index : -1);
}

std::optional<MethodTag> MethodList::Selected() const {
    const std::optional<int> index = m_items.ListChoice(m_id);
    return index ? TagAt(*index) : std::nullopt;
}

std::optional<MethodTag> MethodList::TagAt(int index) const {
    // One more than the length, for the terminating zero that LB_GETTEXT writes; LB_ERR counts as
    // length 0.
    std::string text(std::max(Saturate(m_items.Send(m_id, LB_GETTEXTLEN, index)), 0) + 1, '\0');
    m_items.Send(m_id, LB_GETTEXT, index, reinterpret_cast<LPARAM>(text.data()));
    return TagOf(FieldText(text));
}

}  // namespace qg
