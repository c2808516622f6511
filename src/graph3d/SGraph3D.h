// The 3-D graph: a surface, bars, the host's polygons or a scatter, in a cube that the end user can turn.
#pragma once

#include "chart/base/RBaseEnt.h"
#include "graph3d/Graph3DState.h"

namespace qg {

class SGraph3D final : public RBaseEnt {
public:
    SGraph3D();

    Graph3DState& State3D() { return m_graph; }
    const Graph3DState& State3D() const { return m_graph; }

    void InitDefaults() override;
    bool Reinitialize() override;
    bool ReinitializeCustoms() override;
    void SeedUserSettings() override;
    void SetQuickStyle(int style) override;
    Property FindProperty(UINT id) override;
    void SerializeProperties(Archive& ar, bool partial) override;
    void TakeRecords(RBaseEnt& source, Transfer transfer) override {
        RBaseEnt::TakeRecords(source, transfer);
        TakeRecord(m_graph, static_cast<SGraph3D&>(source).m_graph, transfer);
    }
    int PartialResetImage(int firstPoint, int count) override;
    int HeldCells() const override;
    int MostMissingCells() const override;
    TextExportTypes ExportTypes() const override;

    // The mesh and the bars carry their colours; this makes them take up changed ones.
    void RecolorPolygons();

private:
    void PrepareBuild() override;
    void DrawImage(Canvas& canvas, BuildLevel level) override;
    void FinishBuild() override;
    bool GetHotSpot(Point image) override;

    CommandResult OnMenuCommand(int command) override;
    void KeepHostSettings() override;
    bool CustomizeBlocked() const override;
    TextCells ExportCells(const TextExportOptions& options) const override;

    LRESULT HandleMessage(UINT message, WPARAM wParam, LPARAM lParam) override;
    void OnWindowGone(HWND window) override;
    void OnLButtonDblClk(Point point, WPARAM keys) override;
    void OnScroll(int bar, ScrollRequest request) override;

    bool BuildModel();
    void SetUpScrollBars();
    void ClampScatterSettings();
    void FollowAnimationSwitch();
    void SetRotation(int degrees);
    void AdvanceAnimation();
    void ScrollTo(int bar, int position);
    void Redraw();
    void RequestRepaint() const;

    Graph3DState m_graph;
    bool m_animationEnded = false;  // during the build that stopped the timer
};

// What the 3-D graph's own customization pages start in the end user's copies: the settings that it draws
// with. The rest of the look, which a 3-D graph does not draw, keeps the user's own copy.
void SeedDrawnUserSettings(ChartState& chart, Graph3DState& graph);

}  // namespace qg
