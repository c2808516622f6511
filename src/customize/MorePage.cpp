// The More page of the 3-D graph: rotation, shading, the contour plane and the plotting methods.
#include "customize/MethodList.h"
#include "customize/Pages.h"
#include "graph3d/SGraph3D.h"
#include "resources/StringIds.h"

namespace qg {
namespace {

// Shows a 3-D graph's settings on a property page and writes the user's choices back. Fill adds
// the methods that are offered, Load selects the current one by its tag, and Store turns the
// selected tag back into a method number. Both directions search the rows of MethodsOf, which
// keeps the two translations in step. Methods are shown from the working options and stored in the
// copy that the tiers select for editing, while the rotation increment has a single copy.
constexpr WORD kDetailTopic = 475;
constexpr WORD kIncrementTopic = 480;
constexpr WORD kShadingTopic = 490;
constexpr WORD kContourTopic = 500;
constexpr WORD kMethodTopic = 510;

// The tags of the surface methods follow those of the x/y methods, whose items the scatter borrows.
constexpr int kFirstSurfaceTag = 25;

// Ties a method number to the tag in its item's text. The string behind textId must end in that
// same tag, or the item can be neither selected nor read back.
struct Method3D {
    int method;
    int tag;
    int textId;
    bool offered;
};

// Scatter and surface graphs number their methods separately, so the rows of one kind must not be
// used to look up a method of the other. Rows that are not offered stay in the result, and
// ListMethods skips them.
std::vector<Method3D> MethodsOf(const Graph3DState& graph) {
    const Permissions3D& allow = graph.allow;
    if (graph.IsScatter()) {
        return {{QGSCM_POINTS, QGPM_POINT, IDS_LIST_POINT, allow.point != 0},
                {QGSCM_LINE, QGPM_LINE, IDS_LIST_LINE, allow.line != 0},
                {QGSCM_POINTSPLUSLINE, QGPM_POINTSPLUSLINE, IDS_LIST_POINTS_LINE, allow.pointsPlusLine != 0}};
    }
    const auto surface = [](int method, int textId, bool offered) {
        // The tag follows from the method number: a method of value 2 needs an item text that ends
        // in 27.
        return Method3D{method, kFirstSurfaceTag + method, textId, offered};
    };
    // Surface contours and pixels need this mode as well as their own permission.
    const bool mesh = graph.polyMode == QGPLY_SURFACE;
    return {surface(QGSPM_WIREFRAME, IDS_LIST_WIRE_FRAME, allow.wireFrame),
            surface(QGSPM_SURFACE, IDS_LIST_SURFACE, allow.surface),
            surface(QGSPM_SURFACESHADING, IDS_LIST_SURFACE_SHADING, allow.surfaceShading),
            surface(QGSPM_SURFACECONTOUR, IDS_LIST_SURFACE_CONTOUR, mesh && allow.surfaceContour),
            surface(QGSPM_PIXELS, IDS_LIST_PIXELS, mesh && allow.pixels)};
}

class Proppg10 final : public CPropPage {
public:
    explicit Proppg10(SGraph3D& graph) : CPropPage(IDD_MORE, graph), m_graph(graph.State3D()) {}

private:
    Bindings Bind() override {
        const MenuSwitches& menu = State().menu;
        const bool hasContours = m_graph.allow.contour2D && m_graph.polyMode <= QGPLY_SURFACE;
        // clang-format off
        return {
            {{IDC_DETAIL, IDC_DETAIL_COUNT}, IDC_DETAIL_GROUP, menu.rotation,
             kDetailTopic, Single(m_graph.view.rotationDetail)},
            {{IDC_SHADING, IDC_SHADING_COUNT}, IDC_SHADING_GROUP, m_graph.IsScatter() ? QGMC_HIDE : menu.plottingMethod,
             kShadingTopic, Single(m_graph.surface.shadingStyle)},
            {{IDC_CONTOUR, IDC_CONTOUR_COUNT}, IDC_CONTOUR_GROUP, hasContours ? menu.contour2D : QGMC_HIDE,
             kContourTopic, Single(m_graph.contours.plane)},
        };
        // clang-format on
    }

    void Fill() override {
        // The permission outranks the menu switch: without it both method lists are hidden,
        // whatever the switch says.
        const int methodSwitch = m_graph.allow.plottingMethods ? State().menu.plottingMethod : QGMC_HIDE;
        FollowMenuSwitch(State().menu.rotation, {IDC_INCREMENT}, IDC_INCREMENT_LABEL);
        FollowMenuSwitch(methodSwitch, {IDC_METHODS_3D}, IDC_METHODS_3D_LABEL);
        FollowMenuSwitch(Compares() ? methodSwitch : QGMC_HIDE, {IDC_COMPARISONS_3D},
                         IDC_COMPARISONS_3D_LABEL);
        if (m_graph.IsScatter()) {
            // Moves the controls relative to where they stand, so it may run only once for each
            // window. Fill does; Load, which runs at every refresh, would shift them again.
            CloseUpRotationDetail();
        }
        for (int step = 0; step < cmd::kRotationIncrementCount; ++step) {
            // The string ids must be consecutive and in the order of the increments, because the
            // combo box index is itself the stored value.
            Items().AddToCombo(IDC_INCREMENT, ResourceString(IDS_INCREMENT_15 + step));
        }
        ListMethods(IDC_METHODS_3D);
        if (m_graph.IsScatter()) {
            ListMethods(IDC_COMPARISONS_3D);
        }
        SetControlHelp(kIncrementTopic, {IDC_INCREMENT});
        SetControlHelp(kMethodTopic, {IDC_METHODS_3D});
        SetControlHelp(kMethodTopic, {IDC_COMPARISONS_3D});
    }

    void Load() override {
        // A stored value below -1 is raised to -1, which leaves the combo box without a selection.
        Items().Send(IDC_INCREMENT, CB_SETCURSEL, std::max(m_graph.view.rotationIncrement, -1));
        ShowMethod(IDC_METHODS_3D, m_graph.options.working.plottingMethod);
        if (Compares()) {
            ShowMethod(IDC_COMPARISONS_3D, m_graph.options.working.comparisonMethod);
        }
    }

    void Store() override {
        int& increment = m_graph.view.rotationIncrement;
        // With nothing selected the stored increment stays as it is.
        increment = Items().ComboChoice(IDC_INCREMENT).value_or(increment);

        const Graph3DOptions& working = m_graph.options.working;
        Graph3DOptions& edited = m_graph.options.Edited(State().tiers);
        // A list without a usable selection yields the working method. That also covers the
        // comparison list of a surface graph, which Fill leaves empty.
        edited.plottingMethod = ChosenMethod(IDC_METHODS_3D).value_or(working.plottingMethod);
        edited.comparisonMethod = ChosenMethod(IDC_COMPARISONS_3D).value_or(working.comparisonMethod);

        // This page also carries over what the General page shows.
        edited.gridLineControl = working.gridLineControl;
        for (const auto member :
             {&Look::viewingStyle, &Look::fontSize, &Look::dataPrecision, &Look::showAnnotations}) {
            const Setting setting = Tier(State().look, member);
            *setting.stored = *setting.shown;
        }
    }

    void SeedUserCopies() const override { SeedDrawnUserSettings(State(), m_graph); }

    // Points have no wire frame to fall back on while rotating: the other two choices move up into its place.
    void CloseUpRotationDetail() const {
        const Controls items = Items();
        items.Show({IDC_DETAIL + QGRD_WIREFRAME}, false);
        // GetWindowRect answers in screen coordinates, but SetWindowPos places a child window in
        // those of its parent, so the rectangle is mapped to the page.
        const auto place = [&](int id) {
            RECT rect;
            GetWindowRect(items.Item(id), &rect);
            MapWindowPoints(nullptr, Handle(), reinterpret_cast<POINT*>(&rect), 2);
            return rect;
        };
        // Measured before anything moves, since the loop changes the distances. With tops at 20,
        // 32 and 44 the pitch is 12: the last two buttons end up at 20 and 32, and the group box
        // becomes 12 shorter.
        const int pitch = place(IDC_DETAIL + 1).top - place(IDC_DETAIL).top;
        for (const int id : {IDC_DETAIL + 1, IDC_DETAIL + 2}) {
            const RECT rect = place(id);
            SetWindowPos(items.Item(id), nullptr, rect.left, rect.top - pitch, 0, 0,
                         SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
        }
        const RECT group = place(IDC_DETAIL_GROUP);
        SetWindowPos(items.Item(IDC_DETAIL_GROUP), nullptr, 0, 0, group.right - group.left,
                     group.bottom - group.top - pitch, SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
    }

    bool Compares() const { return m_graph.IsScatter() && m_graph.scatter.comparisonSubsets != 0; }

    void ListMethods(int list) const {
        for (const Method3D& row : MethodsOf(m_graph)) {
            if (row.offered) {
                MethodList(Items(), list).Add(row.textId);
            }
        }
    }

    // Clears the selection if the method has no row, or if its item is not in the list. The tag is
    // built without a variant, so an item with a letter before its number does not match.
    void ShowMethod(int list, int method) const {
        const std::vector<Method3D> rows = MethodsOf(m_graph);
        const auto row = std::ranges::find(rows, method, &Method3D::method);
        MethodList(Items(), list)
            .Select(row != rows.end() ? std::optional(MethodTag{row->tag}) : std::nullopt);
    }

    // The reverse of ShowMethod, except that it compares the number alone and ignores a letter. A
    // tag without a row gives nothing, and Store then keeps the working method.
    std::optional<int> ChosenMethod(int list) const {
        const std::optional<MethodTag> tag = MethodList(Items(), list).Selected();
        const std::vector<Method3D> rows = MethodsOf(m_graph);
        const auto row = tag ? std::ranges::find(rows, tag->code, &Method3D::tag) : rows.end();
        return row != rows.end() ? std::optional(row->method) : std::nullopt;
    }

    Graph3DState& m_graph;
};

}  // namespace

PagePtr MakePlotPage(SGraph3D& graph) {
    return std::make_shared<Proppg10>(graph);
}

}  // namespace qg
