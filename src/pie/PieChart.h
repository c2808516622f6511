// The pie chart: one pie for each subset, of which the vertical scroll bar chooses the one on show.
#pragma once

#include "chart/base/RBaseEnt.h"
#include "pie/PieState.h"
#include "pie/Slices.h"

namespace qg {

class PieChart final : public RBaseEnt {
public:
    PieChart();

    PieState& Pie() { return m_pie; }
    const PieState& Pie() const { return m_pie; }

    void InitDefaults() override;
    bool Reinitialize() override;
    bool ReinitializeCustoms() override;
    void SeedUserSettings() override;
    Property FindProperty(UINT id) override;
    void SerializeProperties(Archive& ar, bool partial) override;
    void TakeRecords(RBaseEnt& source, Transfer transfer) override {
        RBaseEnt::TakeRecords(source, transfer);
        TakeRecord(m_pie, static_cast<PieChart&>(source).m_pie, transfer);
    }
    TextExportTypes ExportTypes() const override;

private:
    void DrawImage(Canvas& canvas, BuildLevel level) override;
    bool GetHotSpot(Point image) override;

    CommandResult OnMenuCommand(int command) override;
    PageOffer OfferedPages() const override;
    TextCells ExportCells(const TextExportOptions& options) const override;

    void OnLButtonDblClk(Point point, WPARAM keys) override;
    void OnScroll(int bar, ScrollRequest request) override;

    bool PrepareData();
    void SetUpScrollBars();
    int SubsetOnShow() const;
    void ScrollToRow(int row);
    void ToggleExploded(int point);

    PieState m_pie;
    // Of the last row that had any: a row without data keeps the legend's band open for the others.
    std::vector<Slice> m_legendSlices;
    bool m_inRowScroll = false;
};

}  // namespace qg
