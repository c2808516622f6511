// The owner-drawn drop-down lists of the Style page, which show symbols and lines as they will look.
#pragma once

#include <optional>

#include "win/Dialog.h"

namespace qg {

// An item's number is its QGPT_ code.
class CSymbolComboBox {
public:
    CSymbolComboBox(Controls items, int id) : m_items(items), m_id(id) {}

    void FillSymbols() const;
    void Select(int pointType) const;
    std::optional<int> Selected() const { return m_items.ComboChoice(m_id); }

    static void DrawItem(const DRAWITEMSTRUCT& item, COLORREF color);

private:
    Controls m_items;
    int m_id;
};

// Lists the patterned QGLT_ types, then the solid ones by width.
class CLineTypeComboBox {
public:
    CLineTypeComboBox(Controls items, int id) : m_items(items), m_id(id) {}

    void FillLineTypes() const;
    // A type that is not listed shows as the first.
    void Select(int lineType) const;
    std::optional<int> Selected() const;

    static void DrawItem(const DRAWITEMSTRUCT& item, COLORREF color);

private:
    Controls m_items;
    int m_id;
};

}  // namespace qg
