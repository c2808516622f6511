// What the graph, the scientific graph and the polar graph share: the x/y records and their upkeep.
#pragma once

#include "chart/base/RBaseEnt.h"
#include "xygraph/Paging.h"
#include "xygraph/XyState.h"

namespace qg {

class BaseGrph : public RBaseEnt {
public:
    XyState& Xy() { return m_xy; }
    const XyState& Xy() const { return m_xy; }

    void InitDefaults() override;
    // Ends with ReinitializeCustoms; the kinds then build their menus.
    bool Reinitialize() override;
    bool ReinitializeCustoms() override;
    void SeedUserSettings() override;
    int HeldCells() const override;
    SubsetPages ScrolledSubsets() const override;
    Property FindProperty(UINT id) override;
    void SerializeProperties(Archive& ar, bool partial) override;
    void TakeRecords(RBaseEnt& source, Transfer transfer) override {
        RBaseEnt::TakeRecords(source, transfer);
        TakeRecord(m_xy, static_cast<BaseGrph&>(source).m_xy, transfer);
    }

    // Has what a BuildLevel::Points build changes painted anew: graph, X labels and data table.
    virtual void InvalidatePointPage() { Messenger().InvalidateImage(); }

    // The window's bars in their present roles. Take a new one after the host has had control.
    PagingBars Bars() const { return {Handle(), State().work.axesSwapped}; }

    // Choose the page of subsets or points that the scroll bars stand at.
    void CalcSubsetsToGraph() { qg::CalcSubsetsToGraph(State(), m_xy, Bars()); }
    void CalcPointsToGraph() { qg::CalcPointsToGraph(State(), m_xy, Bars()); }

protected:
    explicit BaseGrph(int objectType);

    PageOffer OfferedPages() const override;

    // False, after QGERR_INVALIDDATA, for counts of subsets and points that cannot be meant.
    bool CheckCounts() const;

private:
    // Runs a part of the reinitialisation. When it fails or throws, the chart has no valid data.
    bool Attempt(bool (BaseGrph::*step)());
    bool DeriveFromData();
    bool DeriveView();
    void ChooseGraphed();

    XyState m_xy;
};

}  // namespace qg
