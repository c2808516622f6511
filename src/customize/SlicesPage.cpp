// The Slices page of the pie chart: the slices to explode, or the only ones to chart.
#include "customize/Pages.h"
#include "pie/PieChart.h"
#include "resources/StringIds.h"

namespace qg {
namespace {

// Lets the user pick the slices to explode or to chart, with one list box serving both. m_listed
// points to the selection on show, or is null when the mode needs none. ReadSelection saves the
// list box into it, and ShowSelection moves it to the new mode and refills the box, so reading
// must come first. Nothing reaches the chart's slice lists until Store.
constexpr WORD kSlicesTopic = 250;
constexpr int kFewestSlices = 2;

constexpr ControlRun kModes{IDC_SLICE_MODE, IDC_SLICE_MODE_COUNT};

// One list box serves both custom modes, so the page keeps the selection of each.
class CPropPgSlices final : public CPropPage {
public:
    explicit CPropPgSlices(PieChart& pie) : CPropPage(IDD_SLICES, pie), m_pie(pie.Pie()) {}

private:
    Bindings Bind() override {
        const Setting mode{&m_pie.options.working.sliceParams, &m_pie.options.user.sliceParams};
        return {{kModes, 0, QGMC_SHOW, kSlicesTopic, mode}};
    }

    void Fill() override {
        ListLabels(IDC_SLICES, State().data.pointLabels, State().data.points);
        SetControlHelp(kSlicesTopic, {IDC_SLICES});
    }

    void Load() override {
        m_exploded = m_pie.customExplodeSlices;
        m_charted = m_pie.customChartSlices;
        ShowSelection();
    }

    void OnChoice(int id) override {
        if (kModes.Contains(id)) {
            ReadSelection();
            ShowSelection();
        }
    }

    bool Validate() override {
        ReadSelection();
        // Only the charted slices have a minimum; exploding one slice or none is fine.
        if (m_listed != &m_charted || m_charted.GetSize() >= kFewestSlices) {
            return true;
        }
        if (Ask(IDS_NOT_ENOUGH_SLICES, MB_OKCANCEL) != IDOK) {
            return false;
        }
        // OK to the question gives up the custom mode. The short selection stays in m_charted, and
        // ShowSelection disables the list.
        Items().Choose(kModes, QGSP_DEFAULT);
        ShowSelection();
        return true;
    }

    void Store() override {
        // Both selections are kept, whichever mode is chosen, so changing back later finds the
        // other one again.
        m_pie.customExplodeSlices = m_exploded;
        m_pie.customChartSlices = m_charted;
    }

    void ShowSelection() {
        const std::optional<int> mode = Items().Choice(kModes);
        m_listed = mode == QGSP_EXPLODECUSTOM ? &m_exploded : mode == QGSP_CHARTCUSTOM ? &m_charted : nullptr;
        Items().Enable({IDC_SLICES}, m_listed != nullptr);
        // Index -1 clears every item, so marks of the previous mode do not mix with the new ones.
        Items().Send(IDC_SLICES, LB_SETSEL, FALSE, -1);
        if (m_listed) {
            Items().Select(IDC_SLICES, m_listed->Span());
        }
    }

    void ReadSelection() const {
        if (m_listed) {
            *m_listed = SelectedIndexes(IDC_SLICES);
        }
    }

    PieState& m_pie;
    NCUIntArray m_exploded;
    NCUIntArray m_charted;
    NCUIntArray* m_listed = nullptr;  // the one that the list box shows
};

}  // namespace

PagePtr MakePlotPage(PieChart& pie) {
    return std::make_shared<CPropPgSlices>(pie);
}

}  // namespace qg
