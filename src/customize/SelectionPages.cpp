// The Subsets and Points pages: which of them are graphed, and how many at a time.
#include "core/Text.h"
#include "customize/Pages.h"
#include "resources/StringIds.h"
#include "xygraph/BaseGrph.h"

namespace qg {
namespace {

// Lets the user choose which subsets or points are graphed and how many at a time. Both pages
// build on CountPage, which keeps a scroll bar and an edit control in step and limits the number
// to a range. Load sets that range through ShowCount and marks the list, and Store reads both back
// with Count and SelectedIndexes. On the Points page the mode decides whether the count or the
// list is in use.
constexpr WORD kPointsTopic = 90;
constexpr WORD kSubsetsTopic = 100;

constexpr int kFewestPoints = 2;
// WM_HSCROLL carries the thumb in 16 bits, which end at 65535, so the largest count must stay
// below that.
constexpr int kMostPointsAtOnce = 65000;
// When points cannot be picked the list is disabled, and a few labels are enough to show.
constexpr int kLabelsListedWithoutSelection = 15;

// A page with a count that is set by a scroll bar and shown in a read-only edit control.
class CountPage : public CPropPage {
protected:
    CountPage(int templateId, BaseGrph& graph, int edit, int bar)
        : CPropPage(templateId, graph), m_xy(graph.Xy()), m_edit(edit), m_bar(bar) {}

    XyState& Xy() const { return m_xy; }

    void ShowCount(int count, int least, int most) {
        m_least = least;
        // Raising the upper limit keeps the range valid, since std::clamp is undefined when the
        // lower limit exceeds the upper.
        m_most = std::max(most, least);
        // The range goes in before the position, and without a redraw, since SetCount moves the
        // thumb next.
        Bar().SetRange(m_least, m_most, false);
        SetCount(count);
    }
    void EnableCount(bool enabled) const { Items().Enable({m_edit, m_bar}, enabled); }
    // The edit control's text is the only store of the count; SetCount writes it and this reads it
    // back.
    int Count() const { return ParseInt(Items().Text(m_edit)); }

private:
    ScrollBar Bar() const { return {Items().Item(m_bar), SB_CTL}; }

    void SetCount(int wanted) const {
        const int count = std::clamp(wanted, m_least, m_most);
        Bar().SetPosition(count);
        Items().SetText(m_edit, std::to_string(count));
    }

    // Arrow and page clicks both move by one. The thumb's position is meaningful only while it is
    // dragged or dropped, so the end of a scroll keeps the count as it is.
    int ScrolledCount(int code, int thumb) const {
        switch (code) {
            case SB_LINELEFT:
            case SB_PAGELEFT:
                return SatSub(Count(), 1);
            case SB_LINERIGHT:
            case SB_PAGERIGHT:
                return SatAdd(Count(), 1);
            case SB_LEFT:
                return m_least;
            case SB_RIGHT:
                return m_most;
            case SB_ENDSCROLL:
                return Count();
            default:
                return thumb;
        }
    }

    std::optional<LRESULT> OnMessage(UINT message, WPARAM wParam, LPARAM) final {
        if (message != WM_HSCROLL) {
            return std::nullopt;
        }
        SetCount(ScrolledCount(LOWORD(wParam), HIWORD(wParam)));
        return 0;
    }

    void OnCommand(int id, int code) final {
        // The edit control only displays, so the focus passes on to the bar, where the arrow keys
        // change the count.
        if (id == m_edit && code == EN_SETFOCUS) {
            SetFocus(Items().Item(m_bar));
        }
        CPropPage::OnCommand(id, code);
    }

    XyState& m_xy;
    int m_edit;
    int m_bar;
    int m_least = 0;
    int m_most = 0;
};

class CPropPgSubsets final : public CountPage {
public:
    explicit CPropPgSubsets(BaseGrph& graph)
        : CountPage(IDD_SUBSETS, graph, IDC_SUBSET_PAGE, IDC_SUBSET_PAGE_BAR) {}

private:
    void Fill() override {
        ListLabels(IDC_SUBSETS, State().data.subsetLabels, State().data.subsets);
        SetControlHelp(kSubsetsTopic, {IDC_SUBSETS});
        SetControlHelp(kSubsetsTopic, {IDC_SUBSET_PAGE_BAR});
        SetHelpContexts(kXyPageTopic, {});
    }

    void Load() override {
        ShowCount(State().look.working.subsetsToGraph, 0, State().data.subsets);
        // With more than one group of subsets per axis, zooming locks both the list and the count.
        const bool locked = Xy().multi.subsetsPerAxis.GetSize() > 1 && Xy().zoom.zoomed;
        Items().Enable({IDC_SUBSETS}, !locked);
        // Several axes disable the count even without a zoom, while the list stays open.
        EnableCount(!locked && !Xy().multi.severalAxes);
        Items().Select(IDC_SUBSETS, Xy().choices.InForce(State().tiers).randomSubsets.Span());
    }

    // Without a selection the list is empty, which means all subsets.
    void Store() override {
        Xy().choices.Edited(State().tiers).randomSubsets = SelectedIndexes(IDC_SUBSETS);
        State().look.Edited(State().tiers).subsetsToGraph = Count();
    }
};

class CPropPgPoints final : public CountPage {
public:
    explicit CPropPgPoints(BaseGrph& graph)
        : CountPage(IDD_POINTS, graph, IDC_POINT_PAGE, IDC_POINT_PAGE_BAR) {}

private:
    static constexpr ControlRun kModes{IDC_POINT_MODE, IDC_POINT_MODE_COUNT};

    Bindings Bind() override {
        // clang-format off
        return {
            {kModes, 0, OffersSelection() ? QGMC_SHOW : QGMC_GRAYED, kPointsTopic,
             Tier(Xy().choices, &XyChoices::randomPointsMode)},
            {{IDC_ORIENTATION, IDC_ORIENTATION_COUNT}, 0, QGMC_SHOW, kPointsTopic,
             Tier(Xy().choices, &XyChoices::pointLabelOrientation)},
        };
        // clang-format on
    }

    void Fill() override {
        const ChartData& data = State().data;
        // With 100000 points the list gets 65000 labels, or 15 if points cannot be picked.
        ListLabels(
            IDC_POINTS, data.pointLabels,
            std::min(data.points, OffersSelection() ? kMostPointsAtOnce : kLabelsListedWithoutSelection));
        Items().Enable({IDC_ORIENTATION + QGLO_SLANTED}, Xy().dates.mode == 0);
        SetControlHelp(kPointsTopic, {IDC_POINTS});
        SetControlHelp(kPointsTopic, {IDC_POINT_PAGE_BAR});
    }

    void Load() override {
        if (OffersSelection()) {
            Items().Select(IDC_POINTS, Xy().choices.InForce(State().tiers).randomPoints.Span());
        }
        // A stored 0 means all points. The lower limit gives way on tiny charts: with one point
        // the range is 1 to 1, since a least of 2 could not be met.
        const int most = std::min(State().data.points, kMostPointsAtOnce);
        const int count = Xy().choices.working.pointsToGraph;
        ShowCount(count != 0 ? count : most, std::min(most, kFewestPoints), most);
        FollowMode();
    }

    void OnChoice(int id) override {
        if (kModes.Contains(id)) {
            FollowMode();
        }
    }

    bool Validate() override {
        // The minimum applies only when the selection is what will be graphed; in the other modes
        // a short one passes.
        if (OffersSelection() && PicksPoints() && SelectedIndexes(IDC_POINTS).GetSize() < kFewestPoints) {
            Ask(IDS_TWO_POINTS_NEEDED, MB_OK);
            return false;
        }
        return true;
    }

    void Store() override {
        XyChoices& edited = Xy().choices.Edited(State().tiers);
        // An empty selection leaves the earlier points as they were, so applying in another mode
        // does not lose them.
        if (NCUIntArray points = SelectedIndexes(IDC_POINTS); OffersSelection() && !points.IsEmpty()) {
            edited.randomPoints = std::move(points);
        }
        // With 50 points, a count of 50 is stored as 0 and one of 20 as 20. A chart that shows all
        // its points thus goes on doing so when more are added.
        edited.pointsToGraph = Count() < State().data.points ? Count() : 0;
    }

    bool OffersSelection() const { return Xy().pointAxis.noSelection == 0; }
    bool PicksPoints() const { return Items().Choice(kModes) == QGRP_SELECTED; }

    // The count and the list are never enabled together. Both are off if the mode picks points but
    // the chart offers no selection.
    void FollowMode() const {
        EnableCount(!PicksPoints());
        Items().Enable({IDC_POINTS}, PicksPoints() && OffersSelection());
    }
};

}  // namespace

PagePtr MakeSubsetsPage(BaseGrph& graph) {
    return std::make_shared<CPropPgSubsets>(graph);
}

PagePtr MakePointsPage(BaseGrph& graph) {
    return std::make_shared<CPropPgPoints>(graph);
}

}  // namespace qg
