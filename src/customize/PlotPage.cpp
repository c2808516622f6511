// The Plot page of the x/y graphs: the plotting methods of each axis, or of each subset.
#include "customize/MethodList.h"
#include "customize/Pages.h"
#include "resources/StringIds.h"
#include "xygraph/BaseGrph.h"
#include "xygraph/PlotMethods.h"

namespace qg {
namespace {

// Lets the user choose plotting methods for each axis or, once the chart has methods by subset,
// for each subset. In axis mode Load copies the choices into members, OnChoice edits those copies
// and Store writes them back; in subset mode a choice goes straight into the chart's subset
// methods. List items are matched by the tags in their texts, and kHighLowVariants translates the
// tags of the two high/low figures. Fill decides the mode, so it has to run before Load.
constexpr WORD kMethodTopic = 40;
constexpr WORD kAsNormalTopic = 100;
constexpr WORD kShadowsTopic = 126;

constexpr ControlRun kAxes{IDC_AXES, IDC_AXES_COUNT};
// A button's offset from IDC_AXES serves as the axis index, so there must be exactly one button
// for each axis.
static_assert(IDC_AXES_COUNT == kMaxAxes);

// The two high/low figures of four subsets, between which the user may choose.
struct HighLowVariant {
    MethodTag tag;
    int style;
    int subsetMethod;
    int textId;
};
// An axis stores such a figure as QGPM_HIGHLOW plus a style, while a subset stores it as a method
// of its own. Each row ties both forms to one list item. The letter tells the items apart, as
// their code is the same.
constexpr HighLowVariant kHighLowVariants[] = {
    {{QGPM_HIGHLOW, 'a'}, QGHL_OPENCLOSE, QGPM_OPENHIGHLOWCLOSE, IDS_LIST_OPEN_HIGH_LOW_CLOSE},
    {{QGPM_HIGHLOW, 'b'}, QGHL_CANDLESTICK, QGPM_CANDLESTICK, IDS_LIST_CANDLE_STICK},
};

// Searches by whichever member the caller has: the tag from a list, the style of an axis or the
// method of a subset. The result points into the constant table, or is null if no row matches.
template <typename T>
const HighLowVariant* FindVariant(T HighLowVariant::*field, T value) {
    const auto found = std::ranges::find(kHighLowVariants, value, field);
    return found != std::end(kHighLowVariants) ? found : nullptr;
}

struct ListItem {
    int method;
    int textId;
    bool offered;
};

struct ListEntry {
    int method;
    int textId;
    // Keeps the entry out of the lists of charts other than QGO_GRAPH.
    bool graphOnly = false;
};

// Items are added to the lists in this order.
constexpr ListEntry kListEntries[] = {
    {QGPM_RIBBON, IDS_LIST_RIBBON},
    {QGPM_CONTOURLINES, IDS_LIST_CONTOUR_LINES},
    {QGPM_CONTOURCOLORS, IDS_LIST_CONTOUR_COLORS},
    {QGPM_LINE, IDS_LIST_LINE},
    {QGPM_STEP, IDS_LIST_STEP},
    {QGPM_BAR, IDS_LIST_BAR},
    {QGPM_HORIZONTALBAR, IDS_LIST_HORZ_BAR, true},
    {QGPM_HORZBARSTACKED, IDS_LIST_HORZ_BAR_STACKED, true},
    {QGPM_HORZBARSTACKEDPERCENT, IDS_LIST_HORZ_BAR_STACKED_PERCENT, true},
    {QGPM_POINT, IDS_LIST_POINT},
    {QGPM_AREA, IDS_LIST_AREA},
    {QGPM_BARSTACKED, IDS_LIST_BAR_STACKED},
    {QGPM_BARSTACKEDPERCENT, IDS_LIST_BAR_STACKED_PERCENT},
    {QGPM_AREASTACKED, IDS_LIST_AREA_STACKED},
    {QGPM_AREASTACKEDPERCENT, IDS_LIST_AREA_STACKED_PERCENT},
    {QGPM_POINTSPLUSBESTFITLINE, IDS_LIST_BEST_FIT_LINE},
    {QGPM_POINTSPLUSBESTFITLINEII, IDS_LIST_BEST_FIT_LINE_II, true},
    {QGPM_POINTSPLUSBESTFITCURVE, IDS_LIST_BEST_FIT_CURVE},
    {QGPM_POINTSPLUSBESTFITCURVEII, IDS_LIST_BEST_FIT_CURVE_II, true},
    {QGPM_POINTSPLUSLINE, IDS_LIST_POINTS_LINE},
    {QGPM_POINTSPLUSSPLINE, IDS_LIST_POINTS_SPLINE},
    {QGPM_SPLINE, IDS_LIST_SPLINE},
    {QGPM_HISTOGRAM, IDS_LIST_HISTOGRAM, true},
};

// The graph offers its upright stacks only where `stacksHere`.
std::vector<ListItem> ListItems(const XyState& xy, bool graph, bool stacksHere) {
    std::vector<ListItem> items;
    for (const ListEntry& entry : kListEntries) {
        // For a graph only the upright stacks depend on stacksHere, and graphOnly plays no part.
        // For other charts graphOnly alone decides and stacksHere has no effect. Either way
        // IsOffered has to agree.
        const bool listed = graph ? stacksHere || !MethodOf(entry.method).StackedUpright() : !entry.graphOnly;
        items.push_back({entry.method, entry.textId, listed && IsOffered(xy, entry.method)});
    }
    return items;
}

class CPropPgPlot final : public CPropPage {
public:
    explicit CPropPgPlot(BaseGrph& graph) : CPropPage(IDD_PLOT, graph), m_xy(graph.Xy()) {}

private:
    Bindings Bind() override {
        ChartState& chart = State();
        // clang-format off
        return {
            {{IDC_SHADOWS, IDC_SHADOWS_COUNT}, IDC_SHADOWS_GROUP, chart.menu.dataShadows, kShadowsTopic,
             Tier(chart.look, &Look::dataShadows)},
            {{IDC_MARK_POINTS}, 0, chart.menu.markDataPoints, kMethodTopic,
             Tier(chart.look, &Look::markDataPoints)},
            {{IDC_AS_NORMAL}, 0, chart.menu.comparisonAsNormal, kAsNormalTopic,
             Tier(m_xy.choices, &XyChoices::comparisonAsNormal)},
        };
        // clang-format on
    }

    void Fill() override {
        const Controls items = Items();
        for (int axis = 0; axis < kMaxAxes; ++axis) {
            if (m_xy.multi.subsetsPerAxis.GetAt(axis) != 0) {
                const std::string& title = m_xy.y[axis].left.title;
                // The title is shown up to its first bar: "Price|USD" becomes "Price". Without a
                // bar, find returns npos and substr takes the whole title.
                items.SetText(IDC_AXES + axis, title.substr(0, title.find('|')));
            } else {
                items.Enable({IDC_AXES + axis}, false);
            }
        }
        // Set once for the life of the window. The visible controls, the contents of the lists and
        // the handling of choices all depend on it.
        m_bySubset = HasSubsetMethods(m_xy);
        items.ShowRun(kAxes, !m_bySubset);
        items.Show({IDC_COMPARISONS_GROUP, IDC_COMPARISONS}, !m_bySubset);
        items.Show({IDC_METHOD_SUBSETS}, m_bySubset);
        if (m_bySubset) {
            items.SetText(IDC_AXES_GROUP, ResourceString(IDS_TABLE_ALL_SUBSETS));
            ListLabels(IDC_METHOD_SUBSETS, State().data.subsetLabels, State().data.subsets);
        }
        // Passing false for stacksHere keeps a graph's upright stacks out of the comparison
        // methods. This list is filled once and serves all axes, unlike the method list, which is
        // rebuilt for each axis or subset.
        for (const ListItem& item : ListItems(m_xy, IsGraph(), false)) {
            if (item.offered && MethodOf(item.method).comparison) {
                Comparisons().Add(item.textId);
            }
        }
        if (!m_xy.HasComparisons(0)) {
            items.Enable({IDC_AS_NORMAL}, false);
        }
        SetControlHelp(kMethodTopic, kAxes);
        SetHelpContexts(kMethodTopic, {IDC_METHODS, IDC_COMPARISONS, IDC_METHOD_SUBSETS});
        SetHelpContexts(kXyPageTopic, {});
    }

    void Load() override {
        m_methods = m_xy.choices.working.method;
        m_comparisons = m_xy.choices.working.comparisonMethod;
        // Copies the style of each axis to the same index, so that choices can change the styles
        // without touching the chart before Store.
        std::ranges::transform(m_xy.y, m_highLowStyles.begin(), &YAxis::highLowStyle);

        Items().Choose(kAxes, 0);
        Items().Send(IDC_METHOD_SUBSETS, LB_SETCURSEL, 0);
        // Selecting by message sends no LBN_SELCHANGE, so OnChoice does not run and the method
        // list must be filled here.
        m_bySubset ? ShowSubset(0) : ShowAxis(0);
        // Has to follow ShowAxis, which enables the comparison list if the axis has comparisons
        // and would undo this.
        if (!m_xy.allow.plottingMethods) {
            Items().EnableRun(kAxes, false);
            Items().Enable({IDC_METHODS, IDC_COMPARISONS}, false);
        }
    }

    void Store() override {
        XyChoices& edited = m_xy.choices.Edited(State().tiers);
        edited.method = m_methods;
        edited.comparisonMethod = m_comparisons;
        for (int axis = 0; axis < kMaxAxes; ++axis) {
            // The style has no tiers: it is written to the axis itself, unlike the methods above.
            m_xy.y[axis].highLowStyle = m_highLowStyles[axis];
        }
    }

    // A new axis or subset rebuilds the method list. A new method goes to the selected subset in
    // subset mode, and otherwise to the ticked axis.
    void OnChoice(int id) override {
        const int axis = Items().Choice(kAxes).value_or(0);
        const std::optional<int> subset = Items().ListChoice(IDC_METHOD_SUBSETS);
        if (kAxes.Contains(id)) {
            ShowAxis(id - IDC_AXES);
        } else if (id == IDC_METHOD_SUBSETS && subset) {
            ShowSubset(*subset);
        } else if (id == IDC_METHODS && !m_bySubset) {
            ChooseForAxis(axis, Methods().Selected(), m_methods);
        } else if (id == IDC_METHODS && subset) {
            ChooseForSubset(*subset, Methods().Selected());
        } else if (id == IDC_COMPARISONS) {
            ChooseForAxis(axis, Comparisons().Selected(), m_comparisons);
        }
    }

    void ListMethods(bool stacksHere, int highLowStyle) const {
        const MethodList list = Methods();
        list.Clear();
        for (const ListItem& item : ListItems(m_xy, IsGraph(), stacksHere)) {
            if (item.offered) {
                list.Add(item.textId);
            }
        }
        // Either of the two variant styles lists both figures, so the user can switch between
        // them. Any other style except QGHL_NONE adds a single item. In subset mode that item is
        // IDS_METHOD_UNDEFINED if HighLowSubsets gives 0 for the style.
        if (FindVariant(&HighLowVariant::style, highLowStyle)) {
            for (const HighLowVariant& variant : kHighLowVariants) {
                list.Add(variant.textId);
            }
        } else if (highLowStyle == QGHL_CLOSE) {
            list.Add(IDS_LIST_HIGH_LOW_CLOSE);
        } else if (highLowStyle != QGHL_NONE) {
            list.Add(m_bySubset && HighLowSubsets(highLowStyle) == 0 ? IDS_METHOD_UNDEFINED
                                                                     : IDS_LIST_HIGH_LOW);
        }
    }

    void ShowAxis(int axis) const {
        // The items follow the style stored in the chart, the selection below the edited one. The
        // two can differ only between the variants, and those are listed together.
        ListMethods(axis == m_xy.extents.stackedAxis, m_xy.y[axis].highLowStyle);
        const HighLowVariant* variant = FindVariant(&HighLowVariant::style, m_highLowStyles[axis]);
        // The style alone is not enough, because an axis keeps it after changing to another
        // method. With QGHL_CANDLESTICK the tag has the letter 'b' while the method is
        // QGPM_HIGHLOW; with QGPM_LINE it has none.
        Methods().Select(variant && m_methods[axis] == QGPM_HIGHLOW ? variant->tag
                                                                    : MethodTag{m_methods[axis]});

        const bool compares = m_xy.HasComparisons(axis);
        Items().Enable({IDC_COMPARISONS}, compares);
        Comparisons().Select(compares ? std::optional(MethodTag{m_comparisons[axis]}) : std::nullopt);
    }

    void ShowSubset(int subset) const {
        const int method = SubsetCode(m_xy, subset).method;
        // On a graph, upright stacks are listed only for a subset that already uses one. The
        // high/low items follow the first axis, whichever subset is shown.
        ListMethods(MethodOf(method).StackedUpright(), m_xy.y[0].highLowStyle);
        const HighLowVariant* variant = FindVariant(&HighLowVariant::subsetMethod, method);
        Methods().Select(variant ? variant->tag : MethodTag{method});
    }

    // Changes only the page's copies; `methods` is either the main or the comparison methods. A
    // tag without a variant leaves the axis's style alone.
    void ChooseForAxis(int axis, std::optional<MethodTag> tag, ByAxis<int>& methods) {
        if (!tag) {
            return;
        }
        methods[axis] = tag->code;
        if (const HighLowVariant* variant = FindVariant(&HighLowVariant::tag, *tag)) {
            m_highLowStyles[axis] = variant->style;
        }
    }

    // Written at once, so Cancel does not take it back. The subset stays on its axes.
    void ChooseForSubset(int subset, std::optional<MethodTag> tag) {
        const HighLowVariant* variant = tag ? FindVariant(&HighLowVariant::tag, *tag) : nullptr;
        // A high/low item without a letter names no single subset method that could be stored, so
        // choosing it changes nothing.
        if (!tag || (tag->code == QGPM_HIGHLOW && !variant)) {
            return;
        }
        // The stored number is the method plus an amount for the sides, which must survive the
        // change. If 1005 were stored for method 5, the difference would be 1000, and choosing
        // method 7 would store 1007.
        const int sides = m_xy.plot.subsetMethods.GetAt(subset) - SubsetCode(m_xy, subset).method;
        m_xy.plot.subsetMethods.SetAt(subset, sides + (variant ? variant->subsetMethod : tag->code));
        if (variant && subset < kMaxAxes) {
            m_highLowStyles[subset] = variant->style;  // by subset, not by its axis: hosts read it there
        }
    }

    bool IsGraph() const { return Chart().ObjectType() == QGO_GRAPH; }
    MethodList Methods() const { return {Items(), IDC_METHODS}; }
    MethodList Comparisons() const { return {Items(), IDC_COMPARISONS}; }

    XyState& m_xy;
    bool m_bySubset = false;
    ByAxis<int> m_methods{};
    ByAxis<int> m_comparisons{};
    ByAxis<int> m_highLowStyles{};
};

}  // namespace

PagePtr MakePlotPage(BaseGrph& graph) {
    return std::make_shared<CPropPgPlot>(graph);
}

}  // namespace qg
