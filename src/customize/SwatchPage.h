// What the Color and Style pages share: sixteen swatches, whose picks reach the chart at once.
#pragma once

#include <array>

#include "customize/ColorControl.h"
#include "customize/PropPage.h"

namespace qg {

class SwatchPage : public CPropPage {
public:
    // Runs the system's colour dialog.
    std::optional<COLORREF> AskForColor(COLORREF initial);

protected:
    // `palette` is where the chart keeps the colours of this page's swatches.
    SwatchPage(int templateId, RBaseEnt& chart, CustomColors& palette)
        : CPropPage(templateId, chart), m_palette(palette) {}

    virtual void OnColorPicked(COLORREF color) = 0;

    void AttachSwatches(WORD help);
    // Marks the first swatch of this colour. If there is none, the mark stays where it is.
    void MarkColor(COLORREF color);
    void StorePalette();

    std::optional<LRESULT> OnMessage(UINT message, WPARAM wParam, LPARAM lParam) override;

private:
    bool DefersEdits() const final { return false; }
    void MarkSwatch(const ColorControl& marked);

    CustomColors& m_palette;
    std::array<ColorControl, IDC_SWATCH_COUNT> m_swatches;
    CustomColors m_dialogColors = kDefaultCustomColors;  // the custom colours of the colour dialog
};

}  // namespace qg
