// The General pages of the x/y graphs, the pie chart and the 3-D graph.
#include "core/Text.h"
#include "customize/Pages.h"
#include "graph3d/SGraph3D.h"
#include "pie/PieChart.h"
#include "resources/StringIds.h"
#include "xygraph/BaseGrph.h"

namespace qg {
namespace {

// Builds the General page of each chart kind from a table of rows, each of which ties a run of
// controls to a menu switch, a help topic and a setting. The base class adds the rows that the
// kinds share, handles the two titles and trims the precision buttons. A derived page supplies its
// own rows in Bind and hands them to WithCommonRows. The settings sit partly in the common chart
// state and partly in the state of the kind, to which the page keeps a reference.
constexpr std::size_t kMaxTypedTitle = 119;
constexpr int kAlwaysOfferedPrecision = 3;

constexpr ControlRun kGridLines{IDC_GRID, IDC_GRID_COUNT};

// The help topics of the controls that all three pages have.
struct GeneralTopics {
    // A topic that a page does not name stays 0, as those for the border, the fixed fonts and the
    // table annotations do on the pie and 3-D pages.
    WORD titles = 0;
    WORD border = 0;
    WORD viewingStyle = 0;
    WORD fontSize = 0;
    WORD fixedFonts = 0;
    WORD tableAnnotations = 0;
    WORD precision = 0;
};

class GeneralPage : public CPropPage {
protected:
    GeneralPage(int templateId, RBaseEnt& chart, const GeneralTopics& topics)
        : CPropPage(templateId, chart), m_topics(topics) {}

    // The kind's own rows with the common ones.
    Bindings WithCommonRows(Bindings rows) const {
        // A row reads: controls, group box or 0, menu switch, help topic, setting. Single takes a
        // setting that has one copy, Tier a member of a tiered one.
        ChartState& chart = State();
        const MenuSwitches& menu = chart.menu;
        // clang-format off
        rows.insert(rows.end(), {
            {{IDC_BORDER, IDC_BORDER_COUNT}, IDC_BORDER_GROUP, menu.borderStyle, m_topics.border,
             Single(chart.style.borderStyle)},
            {{IDC_VIEWING, IDC_VIEWING_COUNT}, IDC_VIEWING_GROUP, menu.viewingStyle, m_topics.viewingStyle,
             Tier(chart.look, &Look::viewingStyle)},
            {{IDC_FONT_SIZE, IDC_FONT_SIZE_COUNT}, IDC_FONT_SIZE_GROUP, menu.fontSize, m_topics.fontSize,
             Tier(chart.look, &Look::fontSize)},
            {{IDC_FIXED_FONTS}, 0, menu.fixedFonts, m_topics.fixedFonts,
             Single(chart.fonts.fixedFonts)},
            {{IDC_TABLE_ANNOTATIONS}, 0, menu.tableAnnotations, m_topics.tableAnnotations,
             Single(chart.showTableAnnotations)},
            {{IDC_PRECISION, IDC_PRECISION_COUNT}, IDC_PRECISION_GROUP, menu.dataPrecision, m_topics.precision,
             Tier(chart.look, &Look::dataPrecision)},
        });
        // clang-format on
        return rows;
    }

    // Kept out of the common rows because the pie page has no such control. The other two pages
    // add it with their own help topics.
    Binding AnnotationsRow(WORD help) const {
        return {{IDC_ANNOTATIONS},
                0,
                GrayedUnless(State().allow.annotationControl, State().menu.showAnnotations),
                help,
                Tier(State().look, &Look::showAnnotations)};
    }

    static int GrayedUnless(bool allowed, int menuSwitch) {
        // A missing permission can only take away: QGMC_SHOW becomes QGMC_GRAYED, but QGMC_HIDE
        // stays, so that a control the host has hidden does not come back grayed.
        return allowed || menuSwitch == QGMC_HIDE ? menuSwitch : QGMC_GRAYED;
    }

    void Fill() override {
        SetControlHelp(m_topics.titles, {IDC_MAIN_TITLE});
        SetControlHelp(m_topics.titles, {IDC_SUB_TITLE});
        // The buttons stand for 0 decimals upwards, so their number is the largest precision plus
        // one. A maximum of 5 offers six buttons, and a maximum of 1 is raised to 3 and offers
        // four. IDC_PRECISION_COUNT must be at least 4, or the bounds of std::clamp would be the
        // wrong way round.
        const int offered =
            std::clamp(State().text.maxDataPrecision, kAlwaysOfferedPrecision, IDC_PRECISION_COUNT - 1) + 1;
        // Hides the rest of the run, which is empty when every precision is offered.
        Items().ShowRun({IDC_PRECISION + offered, IDC_PRECISION_COUNT - offered}, false);
    }

private:
    // The titles are the only settings here that are not bound by a row. Load and Store are final,
    // so a derived page has to bring in its own settings through Bind.
    void Load() final {
        ShowText(IDC_MAIN_TITLE, State().titles.main);
        ShowText(IDC_SUB_TITLE, State().titles.sub);
    }

    void Store() final {
        StoreTitle(IDC_MAIN_TITLE, State().titles.main);
        StoreTitle(IDC_SUB_TITLE, State().titles.sub);
    }

    void StoreTitle(int id, std::string& title) {
        // A title that was not edited is left alone. One of 150 characters set by the host keeps
        // its length until the user types in the control, and is cut to 119 then.
        if (const std::optional<std::string> text = TakeEditedText(id)) {
            title = Cut(*text, kMaxTypedTitle);
        }
    }

    GeneralTopics m_topics;
};

class CPropPgGeneral final : public GeneralPage {
public:
    explicit CPropPgGeneral(BaseGrph& graph) : GeneralPage(IDD_GENERAL, graph, kTopics), m_xy(graph.Xy()) {}

private:
    static constexpr WORD kOptionsTopic = 128;
    static constexpr WORD kDisplayTopic = 50;
    static constexpr WORD kTableWhatTopic = 60;
    static constexpr WORD kGridTopic = 70;
    static constexpr WORD kGridInFrontTopic = 125;
    static constexpr GeneralTopics kTopics{.titles = 15,
                                           .border = kOptionsTopic,
                                           .viewingStyle = 20,
                                           .fontSize = 30,
                                           .fixedFonts = 30,
                                           .tableAnnotations = kOptionsTopic,
                                           .precision = 80};

    Bindings Bind() override {
        const MenuSwitches& menu = State().menu;
        // Both conditions must hold for the two table rows. Otherwise the rows stay in the list
        // with QGMC_HIDE, because it is the switch of a row that takes its controls off the page.
        const bool hasTable = Chart().ObjectType() == QGO_GRAPH && State().allow.graphTableOptions;
        // clang-format off
        return WithCommonRows({
            AnnotationsRow(kOptionsTopic),
            {kGridLines, IDC_GRID_GROUP, menu.gridOptions, kGridTopic,
             Tier(m_xy.choices, &XyChoices::gridLines)},
            {{IDC_GRID_IN_FRONT}, 0, menu.gridInFront, kGridInFrontTopic,
             Tier(m_xy.choices, &XyChoices::gridInFront)},
            {{IDC_DISPLAY, IDC_DISPLAY_COUNT}, IDC_DISPLAY_GROUP, hasTable ? menu.graphTable : QGMC_HIDE,
             kDisplayTopic, Tier(m_xy.choices, &XyChoices::graphTableMode)},
            {{IDC_TABLE_WHAT, IDC_TABLE_WHAT_COUNT}, IDC_TABLE_WHAT_GROUP, hasTable ? menu.tableWhat : QGMC_HIDE,
             kTableWhatTopic, Tier(m_xy.choices, &XyChoices::tableWhat)},
        });
        // clang-format on
    }

    void Fill() override {
        // Needed for the help of the titles and for hiding the surplus precision buttons, which
        // the base class does in its own Fill.
        GeneralPage::Fill();
        SetHelpContexts(kXyPageTopic, {});
        if (Chart().ObjectType() == QGO_PGRAPH) {
            const bool rx = m_xy.polar.mode == QGPOLAR_RX;  // the turned R/X chart keeps the polar wording
            // A grid button is found by adding the QGGL_ value to the first id, so the buttons
            // must keep the order of those values. The y button reads "R" on an R/X chart and "D"
            // on other polar charts; the x button reads "X" or "R".
            Items().SetText(IDC_GRID + QGGL_YAXIS, rx ? "R" : "D");
            Items().SetText(IDC_GRID + QGGL_XAXIS, rx ? "X" : "R");
            Items().SetText(IDC_GRID_IN_FRONT,
                            ResourceString(rx ? IDS_PAGE_RING_LABELS : IDS_PAGE_RADIUS_LABELS));
        }
    }

    // Belongs to the graph. The rows made in Bind refer to settings inside it, so the graph must
    // exist for as long as they are used.
    XyState& m_xy;
};

class CPropPgGeneralPie final : public GeneralPage {
public:
    explicit CPropPgGeneralPie(PieChart& pie)
        : GeneralPage(IDD_GENERAL_PIE, pie, kTopics), m_pie(pie.Pie()) {}

private:
    static constexpr WORD kLabelsTopic = 260;
    static constexpr WORD kGroupingTopic = 270;
    static constexpr WORD kShadowsTopic = 295;
    static constexpr GeneralTopics kTopics{
        .titles = 225, .viewingStyle = 230, .fontSize = 240, .precision = kLabelsTopic};

    Bindings Bind() override {
        // The label type and the grouping are pie options, while the shadows belong to the look
        // that all chart kinds have.
        const MenuSwitches& menu = State().menu;
        // clang-format off
        return WithCommonRows({
            {{IDC_LABEL_TYPE, IDC_LABEL_TYPE_COUNT}, IDC_LABEL_TYPE_GROUP, menu.dataLabelType, kLabelsTopic,
             Tier(m_pie.options, &PieOptions::dataLabelType)},
            {{IDC_GROUPING, IDC_GROUPING_COUNT}, IDC_GROUPING_GROUP, menu.grouping, kGroupingTopic,
             Tier(m_pie.options, &PieOptions::grouping)},
            {{IDC_SHADOWS, IDC_SHADOWS_COUNT}, IDC_SHADOWS_GROUP, menu.dataShadows, kShadowsTopic,
             Tier(State().look, &Look::dataShadows)},
        });
        // clang-format on
    }

    PieState& m_pie;
};

class CPropPgGeneral3D final : public GeneralPage {
public:
    explicit CPropPgGeneral3D(SGraph3D& graph)
        : GeneralPage(IDD_GENERAL_3D, graph, kTopics), m_graph(graph.State3D()) {}

private:
    static constexpr WORD kAnnotationsTopic = 430;
    static constexpr WORD kGridTopic = 450;
    static constexpr WORD kAnimationTopic = 460;
    static constexpr WORD kBoundingBoxTopic = 465;
    static constexpr GeneralTopics kTopics{
        .titles = 410, .viewingStyle = 415, .fontSize = 420, .precision = 440};

    Bindings Bind() override {
        // Animation is governed by the menu switch for rotation, and is grayed when the graph does
        // not allow it. Like the bounding box it has one copy, while the grid lines are tiered.
        const MenuSwitches& menu = State().menu;
        // clang-format off
        return WithCommonRows({
            AnnotationsRow(kAnnotationsTopic),
            {kGridLines, IDC_GRID_GROUP, menu.gridOptions, kGridTopic,
             Tier(m_graph.options, &Graph3DOptions::gridLineControl)},
            {{IDC_ANIMATION}, 0, GrayedUnless(m_graph.allow.rotationAnimation, menu.rotation), kAnimationTopic,
             Single(m_graph.view.animation)},
            {{IDC_BOUNDING_BOX, IDC_BOUNDING_BOX_COUNT}, IDC_BOUNDING_BOX_GROUP, menu.boundingBox,
             kBoundingBoxTopic, Single(m_graph.view.showBoundingBox)},
        });
        // clang-format on
    }

    // The 3-D state goes along with the common one because the rows of this page edit tiered
    // settings in both.
    void SeedUserCopies() const override { SeedDrawnUserSettings(State(), m_graph); }

    Graph3DState& m_graph;
};

}  // namespace

// The overload is picked by the static type of the chart. A caller that holds only the base class
// has to find out the kind first, since each page needs the state of its own kind.
PagePtr MakeGeneralPage(BaseGrph& graph) {
    return std::make_shared<CPropPgGeneral>(graph);
}

PagePtr MakeGeneralPage(PieChart& pie) {
    return std::make_shared<CPropPgGeneralPie>(pie);
}

PagePtr MakeGeneralPage(SGraph3D& graph) {
    return std::make_shared<CPropPgGeneral3D>(graph);
}

}  // namespace qg
