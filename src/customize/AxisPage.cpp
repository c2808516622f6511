// The Axis page: the scale and the range of the four sides of a graph that has one axis.
#include <cmath>

#include "core/Numeric.h"
#include "core/Text.h"
#include "customize/Pages.h"
#include "xygraph/BaseGrph.h"

namespace qg {
namespace {

// Shows the scale and range of each axis in its own group of controls, and writes all four groups
// back in one go. Fill copies the settings into the controls and then hides the groups that the
// chart has no use for. A click on a button only enables or disables the edit controls. Commit is
// the step that changes the axis settings, after which it has the chart rebuilt and redrawn.
// Between the two, the limits live in AxisGroup::shown, at full precision and in the units that
// the user reads.
constexpr KindTopics kTopics{.graph = 122, .scientific = 212, .pie = 0, .graph3D = 0};
constexpr std::size_t kMaxLimitLength = 23;

struct AxisControls {
    ControlRun scales;          // linear, logarithmic
    // The position of a button is the value of manualControl itself: ShowSettings looks the button
    // up by it, and ChosenRange returns it. Ticking the third button, IDC_Y_MAX, thus stores 2, so
    // the order must not change.
    std::array<int, 4> ranges;  // by QGSC_ value
    int minEdit;
    int maxEdit;
    std::array<int, 3> labels;
};

// clang-format off
constexpr AxisControls kLeft{{IDC_Y_LINEAR, 2}, {IDC_Y_AUTO, IDC_Y_MIN, IDC_Y_MAX, IDC_Y_MIN_MAX},
    IDC_Y_MIN_EDIT, IDC_Y_MAX_EDIT, {IDC_Y_GROUP, IDC_Y_MIN_LABEL, IDC_Y_MAX_LABEL}};
constexpr AxisControls kRight{{IDC_RY_LINEAR, 2}, {IDC_RY_AUTO, IDC_RY_MIN, IDC_RY_MAX, IDC_RY_MIN_MAX},
    IDC_RY_MIN_EDIT, IDC_RY_MAX_EDIT, {IDC_RY_GROUP, IDC_RY_MIN_LABEL, IDC_RY_MAX_LABEL}};
constexpr AxisControls kBottom{{IDC_X_LINEAR, 2}, {IDC_X_AUTO, IDC_X_MIN, IDC_X_MAX, IDC_X_MIN_MAX},
    IDC_X_MIN_EDIT, IDC_X_MAX_EDIT, {IDC_X_GROUP, IDC_X_MIN_LABEL, IDC_X_MAX_LABEL}};
constexpr AxisControls kTop{{IDC_TX_LINEAR, 2}, {IDC_TX_AUTO, IDC_TX_MIN, IDC_TX_MAX, IDC_TX_MIN_MAX},
    IDC_TX_MIN_EDIT, IDC_TX_MAX_EDIT, {IDC_TX_GROUP, IDC_TX_MIN_LABEL, IDC_TX_MAX_LABEL}};
// clang-format on

struct AxisGroup {
    const AxisControls& controls;
    // Refers to the setting in the graph, so what StoreSettings writes here is at once in the
    // chart's state.
    AxisSettings& axis;
    const Extent& extent;
    Interval shown{};  // the limits in full, of which the edit controls hold six digits
};

// The settings of this page have one copy each. It reads them once, and keeps its edits when shown again.
class CPropPg12 final : public CPropPage {
public:
    explicit CPropPg12(BaseGrph& graph) : CPropPage(IDD_AXIS, graph), m_xy(graph.Xy()) {}

private:
    void Fill() override {
        for (AxisGroup& group : m_groups) {
            ShowSettings(group);
        }
        const bool hasXAxes = Chart().ObjectType() != QGO_GRAPH;
        const auto onRight = [](const SubsetRole& role) { return role.axis == 0 && role.listedRight; };
        Offer(kLeft, true);
        // Only y axis 0 has controls here, so subsets of other axes do not count. Without any
        // subset the group is hidden.
        Offer(kRight, std::ranges::any_of(m_xy.roles, onRight));
        Offer(kBottom, hasXAxes);
        Offer(kTop, hasXAxes && std::ranges::any_of(m_xy.roles, &SubsetRole::listedTop));
        SetHelpContexts(Topic(kTopics), {});
    }

    // Hiding a group does not take it out of the page: its controls are filled and stored like the
    // others. The labels are kept apart because they get no help topic.
    void Offer(const AxisControls& controls, bool visible) {
        std::vector<int> inputs{controls.scales.first, controls.scales.Last(), controls.minEdit,
                                controls.maxEdit};
        inputs.insert(inputs.end(), controls.ranges.begin(), controls.ranges.end());
        for (const int id : inputs) {
            Items().Show({id}, visible);
            SetControlHelp(Topic(kTopics), {id});
        }
        for (const int id : controls.labels) {
            Items().Show({id}, visible);
        }
    }

    // From the units of rescaled data to those that the user reads off the axis.
    double UnitOf(const AxisSettings& axis) const {
        // The factor is applied once each way. With a factor of 1000, a stored limit of 2 is shown
        // as 2000, and StoreSettings divides 2000 back to 2.
        return State().text.scaleDataByPowerOfTen ? PowerOfTen(axis.powerOfTen) : 1.0;
    }

    void ShowSettings(AxisGroup& group) {
        const AxisSettings& axis = group.axis;
        const int scaleInForce = group.extent.log ? QGAC_LOG : QGAC_LINEAR;
        // The page has no button for an automatic scale, so the one that the extent is using now
        // is ticked instead.
        const int scale = axis.scaleControl == QGAC_AUTO ? scaleInForce : axis.scaleControl;
        Items().Choose(group.controls.scales, SatSub(scale, QGAC_LINEAR));
        for (int range = QGSC_NONE; range <= QGSC_MINMAX; ++range) {
            Items().Check(group.controls.ranges[range], range == axis.manualControl);
        }
        // Has to come after the ticks are set, because it reads the ticked button to decide which
        // edit controls are enabled.
        FollowRange(group.controls);

        // In this one case axis.manual holds exponents of ten, and FromLog10 turns a minimum of 2
        // into 100. The test uses the resolved scale, so an automatic scale that is logarithmic
        // now counts too.
        const bool inDecades =
            State().text.scaleDataByPowerOfTen && axis.manualControl == QGSC_NONE && scale == QGAC_LOG;
        const Interval limits = inDecades ? FromLog10(axis.manual) : axis.manual;
        group.shown = {limits.min * UnitOf(axis), limits.max * UnitOf(axis)};
        ShowText(group.controls.minEdit, FormatGeneral(group.shown.min));
        ShowText(group.controls.maxEdit, FormatGeneral(group.shown.max));
    }

    std::optional<int> ChosenRange(const AxisControls& controls) const {
        const auto ticked =
            std::ranges::find_if(controls.ranges, [&](int id) { return Items().IsChecked(id); });
        return ticked != controls.ranges.end() ? std::optional(Saturate(ticked - controls.ranges.begin()))
                                               : std::nullopt;
    }

    void FollowRange(const AxisControls& controls) const {
        const std::optional<int> range = ChosenRange(controls);
        // An empty optional equals no constant, so with no button ticked both edit controls are
        // disabled.
        Items().Enable({controls.minEdit}, range == QGSC_MIN || range == QGSC_MINMAX);
        Items().Enable({controls.maxEdit}, range == QGSC_MAX || range == QGSC_MINMAX);
    }

    void OnChoice(int /*id*/) override {
        for (const AxisGroup& group : m_groups) {
            FollowRange(group.controls);
        }
    }

    void Commit() override {
        for (AxisGroup& group : m_groups) {
            StoreSettings(group);
        }
        // All four groups are stored by now, so the chart is reinitialized once, and from a
        // complete set of limits.
        State().tiers.changedByUser = 1;
        Chart().Reinitialize();
        Chart().ResetImage();
        Chart().Messenger().InvalidateViewer();
    }

    // An automatic scale is stored as the one in force, on hidden axes too.
    void StoreSettings(AxisGroup& group) {
        AxisSettings& axis = group.axis;
        if (const std::optional<int> scale = Items().Choice(group.controls.scales)) {
            axis.scaleControl = QGAC_LINEAR + *scale;
        }
        // Asked before manualControl is overwritten, since the tests below are about the range as
        // it was before this commit.
        const bool hadMin = axis.HasManualMin();
        const bool hadMax = axis.HasManualMax();
        axis.manualControl = ChosenRange(group.controls).value_or(axis.manualControl);
        // Without a manual range the old limits stay as they are, and the edit controls are not
        // read.
        if (axis.manualControl == QGSC_NONE) {
            return;
        }
        // A limit that was fixed already and has not been edited keeps all its digits.
        if (ReadLimit(group.controls.minEdit, group.shown.min) || !hadMin) {
            // Both limits are written when they were not fixed before, even if only one is fixed
            // now. Going from QGSC_NONE to QGSC_MIN also stores the maximum that was shown.
            axis.manual.min = group.shown.min / UnitOf(axis);
        }
        // ReadLimit has to stand first: with the operands swapped, a limit that was not fixed
        // before would skip the call, and the number typed for it would be lost.
        if (ReadLimit(group.controls.maxEdit, group.shown.max) || !hadMax) {
            axis.manual.max = group.shown.max / UnitOf(axis);
        }
    }

    // True if the limit was edited. Text without a number counts as 0.
    bool ReadLimit(int edit, double& limit) {
        const std::optional<std::string> text = TakeEditedText(edit);
        if (text) {
            // Goes into AxisGroup::shown through the reference, so a later commit without a new
            // edit starts from this number.
            limit = ParseDouble(Cut(*text, kMaxLimitLength));
        }
        return text.has_value();
    }

    // Must be declared before m_groups, whose initializers bind references through it.
    XyState& m_xy;
    std::array<AxisGroup, 4> m_groups{{{kLeft, m_xy.y[0].left, m_xy.extents.y[0].left},
                                       {kRight, m_xy.y[0].right, m_xy.extents.y[0].right},
                                       {kBottom, m_xy.x.bottom, m_xy.extents.x.bottom},
                                       {kTop, m_xy.x.top, m_xy.extents.x.top}}};
};

}  // namespace

PagePtr MakeAxisPage(BaseGrph& graph) {
    return std::make_shared<CPropPg12>(graph);
}

}  // namespace qg
