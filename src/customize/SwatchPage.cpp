// Keeps a page's swatches, their mark and their colours.
#include "customize/SwatchPage.h"

#include <commdlg.h>

namespace qg {
namespace {

// Runs a page's row of colour swatches on top of the palette that the chart owns. AttachSwatches
// has to come first, since it gives each control its id and its colour from the palette. A pick
// then arrives in OnMessage, which moves the mark and hands the colour to the derived page.
// StorePalette copies the swatches' colours back through the reference.
constexpr ControlRun kSwatches{IDC_SWATCH, IDC_SWATCH_COUNT};

}  // namespace

std::optional<COLORREF> SwatchPage::AskForColor(COLORREF initial) {
    const auto child = ChildDialogScope();
    CHOOSECOLORA request{.lStructSize = sizeof request,
                         .hwndOwner = Handle(),
                         .rgbResult = initial,
                         .lpCustColors = m_dialogColors.data(),
                         .Flags = CC_RGBINIT};
    return ChooseColorA(&request) ? std::optional(request.rgbResult) : std::nullopt;
}

void SwatchPage::AttachSwatches(WORD help) {
    for (int i = 0; i < kSwatches.count; ++i) {
        m_swatches[i].Attach(*this, kSwatches.first + i, m_palette[i]);
    }
    SetControlHelp(help, kSwatches);
}

void SwatchPage::MarkColor(COLORREF color) {
    if (const auto found = std::ranges::find(m_swatches, color, &ColorControl::Color);
        found != m_swatches.end()) {
        MarkSwatch(*found);
    }
}

void SwatchPage::MarkSwatch(const ColorControl& marked) {
    for (ColorControl& swatch : m_swatches) {
        // Compares addresses, not colours, so of two swatches with the same colour just one gets
        // the mark.
        swatch.Mark(&swatch == &marked);
    }
}

void SwatchPage::StorePalette() {
    std::ranges::transform(m_swatches, m_palette.begin(), &ColorControl::Color);
}

std::optional<LRESULT> SwatchPage::OnMessage(UINT message, WPARAM wParam, LPARAM lParam) {
    const int id = Saturate(wParam);
    if (message == WM_DRAWITEM && kSwatches.Contains(id)) {
        m_swatches[id - kSwatches.first].DrawItem(*reinterpret_cast<const DRAWITEMSTRUCT*>(lParam));
        return TRUE;
    }
    if (message != QGWM_COLORPICKED) {
        return std::nullopt;
    }
    // A pick from an id outside the run marks nothing, yet still counts as handled.
    if (kSwatches.Contains(id)) {
        const ColorControl& swatch = m_swatches[id - kSwatches.first];
        MarkSwatch(swatch);
        OnColorPicked(swatch.Color());
    }
    return TRUE;
}

}  // namespace qg
