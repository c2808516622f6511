// The Style page: the colour, symbol and line of each subset, slice or part of a surface.
#include "customize/Pages.h"
#include "customize/SampleLists.h"
#include "customize/SwatchPage.h"
#include "graph3d/SGraph3D.h"

namespace qg {
namespace {

// Shows and changes the colour, symbol and line of the entry chosen in a list. ListEntries fills
// that list to suit the chart, and ShowEntry loads the chosen entry into the swatches and the two
// combo boxes. A pick is written straight into the chart's state and followed by ShowChange. The
// entry's index ties it together: it selects the subset styles and, on a surface, the role in
// m_roles, whose own colour goes first unless it is automatic.
constexpr KindTopics kTopics{.graph = 121, .scientific = 211, .pie = 291, .graph3D = 520};

// A colour of a surface. While it is automatic, the subset colour of its position in the list stands in.
struct SurfaceRole {
    const char* name;
    COLORREF SurfaceSettings::*color;
};

// The order is part of the result, since an automatic role borrows the subset colour at its index.
// The wire frame and pixel methods share one colour field, while the frame over a solid surface
// has its own.
std::vector<SurfaceRole> RolesOf(int surfaceMethod) {
    constexpr SurfaceRole kSolid{"Solid Color", &SurfaceSettings::solidColor};
    switch (surfaceMethod) {
        case QGSPM_WIREFRAME:
            return {{"WireFrame Color", &SurfaceSettings::wireFrameColor}};
        case QGSPM_SURFACE:
            return {kSolid, {"WireFrame Color", &SurfaceSettings::outlineColor}};
        case QGSPM_SURFACESHADING:
            return {kSolid};
        case QGSPM_PIXELS:
            return {{"Pixel Color", &SurfaceSettings::wireFrameColor}};
        default:
            return {};
    }
}

// The settings of this page have one copy each, and every choice is written and shown at once.
class CProppg11 final : public SwatchPage {
public:
    explicit CProppg11(RBaseEnt& chart)
        : SwatchPage(IDD_STYLE, chart, chart.State().dialogs.stylePageColors),
          m_graph3D(dynamic_cast<SGraph3D*>(&chart)) {}

private:
    void Fill() override {
        AttachSwatches(Topic(kTopics));
        SetHelpContexts(Topic(kTopics), {IDC_ENTRIES, IDC_POINT_TYPE, IDC_LINE_TYPE});
        Symbols().FillSymbols();
        Lines().FillLineTypes();
    }

    void Load() override {
        // Surfaces and pies have neither symbols nor line types, so those lists and their labels
        // are hidden.
        Items().Show({IDC_POINT_TYPE, IDC_POINT_TYPE_LABEL, IDC_LINE_TYPE, IDC_LINE_TYPE_LABEL},
                     !IsSurface() && !IsPie());
        ListEntries();
        Items().Send(IDC_ENTRIES, LB_SETCURSEL, 0);
        ShowEntry(0);
    }

    void Commit() override {
        // The picks are already in the chart's state, so the palette is all that remains to be
        // stored.
        StorePalette();
        ShowChange();
    }

    bool IsPie() const { return Chart().ObjectType() == QGO_PIECHART; }
    bool IsSurface() const { return m_graph3D && !m_graph3D->State3D().IsScatter(); }

    void ListEntries() {
        const ChartData& data = State().data;
        // Left empty for everything but the surface roles, which makes OwnColor return null for
        // labelled entries.
        m_roles.clear();
        if (IsPie()) {
            ListLabels(IDC_ENTRIES, data.pointLabels, data.points);
        } else if (!IsSurface()) {
            ListLabels(IDC_ENTRIES, data.subsetLabels, data.subsets);
        } else if (const int method = m_graph3D->State3D().options.working.plottingMethod;
                   method == QGSPM_SURFACECONTOUR) {
            // Counts the labels and not the subsets, since an entry here stands for a band.
            ListLabels(IDC_ENTRIES, data.subsetLabels, data.subsetLabels.GetSize());  // the bands
        } else {
            m_roles = RolesOf(method);
            FillList(IDC_ENTRIES, Saturate(m_roles.size()), [roles = m_roles](int entry) {
                return entry < std::ssize(roles) ? roles[entry].name : std::string();
            });
        }
    }

    // The entry's colour if it is kept apart from the subset colours, else null.
    COLORREF* OwnColor(int entry) const {
        // This test also guards m_graph3D: roles exist only for a surface, so past this line the
        // pointer is not null.
        if (entry >= std::ssize(m_roles)) {
            return nullptr;
        }
        COLORREF& color = m_graph3D->State3D().surface.*m_roles[entry].color;
        // An automatic colour counts as not kept apart, so a pick for it goes to the subset
        // colours and the role stays automatic.
        return color != QGCOLOR_AUTO ? &color : nullptr;
    }

    void ShowEntry(int entry) {
        const SubsetStyles& styles = State().subsetStyles;
        const COLORREF* own = OwnColor(entry);
        // If the frame of a solid surface, entry 1, is automatic, the sample takes subset colour
        // 1.
        SetSampleColor(own ? *own : styles.colors.GetAt(entry));
        MarkColor(m_sampleColor);
        Symbols().Select(styles.pointTypes.GetAt(entry));
        Lines().Select(styles.lineStyles.GetAt(entry));
    }

    void SetSampleColor(COLORREF color) {
        m_sampleColor = color;
        for (const int id : {IDC_POINT_TYPE, IDC_LINE_TYPE}) {
            // Both lists paint with m_sampleColor, so they must be redrawn whenever it changes.
            if (const HWND list = Items().Item(id)) {
                InvalidateRect(list, nullptr, TRUE);
            }
        }
    }

    void OnColorPicked(COLORREF color) override {
        if (const std::optional<int> entry = Items().ListChoice(IDC_ENTRIES)) {
            if (COLORREF* own = OwnColor(*entry)) {
                *own = color;
            } else {
                State().subsetStyles.colors.SetAtGrow(*entry, color);
            }
            SetSampleColor(color);
        }
        // The surface's polygons are recoloured before the change is shown, so that the repaint
        // uses the new colour.
        if (IsSurface()) {
            m_graph3D->RecolorPolygons();
        }
        ShowChange();
    }

    void OnChoice(int id) override {
        if (id == IDC_ENTRIES) {
            // With no entry chosen the first one is shown.
            ShowEntry(Items().ListChoice(IDC_ENTRIES).value_or(0));
        } else if (id == IDC_POINT_TYPE) {
            ChooseType(State().subsetStyles.pointTypes, Symbols().Selected());
        } else if (id == IDC_LINE_TYPE) {
            ChooseType(State().subsetStyles.lineStyles, Lines().Selected());
        }
    }

    // A short list reads as zeros beyond its end, so growing it changes no other entry.
    void ChooseType(NCUIntArray& types, std::optional<int> type) const {
        // Both an entry and a type are needed, else nothing is written.
        if (const std::optional<int> entry = Items().ListChoice(IDC_ENTRIES); entry && type) {
            types.SetAtGrow(*entry, *type);
        }
        ShowChange();
    }

    std::optional<LRESULT> OnMessage(UINT message, WPARAM wParam, LPARAM lParam) override {
        // For WM_DRAWITEM wParam is the control's id. Other owner-drawn controls go to the base
        // class along with the remaining messages.
        if (message != WM_DRAWITEM || (wParam != IDC_POINT_TYPE && wParam != IDC_LINE_TYPE)) {
            return SwatchPage::OnMessage(message, wParam, lParam);
        }
        const auto draw = wParam == IDC_POINT_TYPE ? CSymbolComboBox::DrawItem : CLineTypeComboBox::DrawItem;
        draw(*reinterpret_cast<const DRAWITEMSTRUCT*>(lParam), m_sampleColor);
        return TRUE;
    }

    // Made afresh for each use, since it holds no more than the controls and an id.
    CSymbolComboBox Symbols() const { return {Items(), IDC_POINT_TYPE}; }
    CLineTypeComboBox Lines() const { return {Items(), IDC_LINE_TYPE}; }

    SGraph3D* m_graph3D;               // null for the other kinds
    std::vector<SurfaceRole> m_roles;  // the entries, unless they are labels
    COLORREF m_sampleColor = RGB(0, 0, 0);
};

}  // namespace

PagePtr MakeStylePage(RBaseEnt& chart) {
    return std::make_shared<CProppg11>(chart);
}

}  // namespace qg
