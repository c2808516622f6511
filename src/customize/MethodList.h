// A list box of plotting methods. A resource module supplies the items, so each says itself what it stands
// for.
#pragma once

#include <optional>

#include "win/Dialog.h"

namespace qg {

// The end of an item's text, beyond the list's right edge: an optional letter, then a number of two places.
struct MethodTag {
    int code = 0;
    char variant = 0;  // 0 for none

    friend bool operator==(MethodTag, MethodTag) = default;
};

class MethodList {
public:
    MethodList(Controls items, int id) : m_items(items), m_id(id) {}

    void Clear() const { m_items.Send(m_id, LB_RESETCONTENT); }
    void Add(int textId) const;

    // Selects the first item with this tag, or none.
    void Select(std::optional<MethodTag> tag) const;
    // Nothing without a selection, and for an item that lacks a tag.
    std::optional<MethodTag> Selected() const;

private:
    std::optional<MethodTag> TagAt(int index) const;

    Controls m_items;
    int m_id;
};

}  // namespace qg
