// Puts the x/y records together with axes, painters and interaction, for the three kinds that have them.
#pragma once

#include <vector>

#include "axes/AxisScene.h"
#include "graphtypes/XyMenus.h"
#include "interaction/XyInteraction.h"
#include "xygraph/BaseGrph.h"

namespace qg {

class XyChart : public BaseGrph {
public:
    bool Reinitialize() override;
    int PartialResetImage(int firstPoint, int count) override;
    void DrawTable(int table, HDC dc) override;

    void DrawCursor(HDC dc, CursorDraw reason) override;
    void MoveCursor(CursorMove move) override;
    void InvalidatePointPage() override;

protected:
    using BaseGrph::BaseGrph;

    // The kind's own part of the popup menu, and the plotting methods that it can offer there.
    virtual MenuRows MenuBody() const = 0;
    virtual std::vector<MethodItem> MethodItems() const = 0;

    // Lays out and draws, once the graphed subsets and their sides are known. False when nothing fits.
    virtual bool Compose(const AxisScene& scene) = 0;

    void DrawImage(Canvas& canvas, BuildLevel level) final;

    CommandResult OnMenuCommand(int command) override;
    void KeepHostSettings() override;

    // Of the first axis. It reaches the host tier even on a kind whose KeepHostSettings leaves it out.
    CommandResult ChooseMethod(int method);

    // Unlike other commands it writes neither tier. A host that applies zooms itself is only told.
    void UndoZoom();

private:
    LRESULT HandleMessage(UINT message, WPARAM wParam, LPARAM lParam) override;
    bool GetHotSpot(Point image) override;
    void OnMouseMove(Point point, WPARAM keys) override;
    void OnLButtonDown(Point point, WPARAM keys) override;
    void OnLButtonUp(Point point, WPARAM keys) override;
    void OnLButtonDblClk(Point point, WPARAM keys) override;
    void OnScroll(int bar, ScrollRequest request) override;
    std::optional<int> DragPointer() const override;

    CommandResult Flip(int& working, int& host);
    bool SizeData();

    XyInteraction m_interaction{*this};
};

}  // namespace qg
