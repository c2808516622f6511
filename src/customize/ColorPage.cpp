// The Color page: the seven colours of the viewing style, and the quick styles.
#include "customize/Pages.h"
#include "customize/SwatchPage.h"
#include "graph3d/SGraph3D.h"
#include "pie/PieChart.h"
#include "resources/StringIds.h"

namespace qg {
namespace {

// Edits seven colours through one set of swatches: an attribute button says which colour a pick
// replaces, and m_colors holds the set being worked on. Load fills that set from the working look,
// and Store writes it to the tier being edited. Picks and quick styles do not wait for Store but
// go to the host's look and are shown at once. For a 3-D graph, the two table colours stand for
// the floor and the walls on the way in and out.
constexpr KindTopics kTopics{.graph = 120, .scientific = 210, .pie = 290, .graph3D = 518};

constexpr ControlRun kAttributes{IDC_ATTRIBUTE, IDC_ATTRIBUTE_COUNT};
constexpr ControlRun kQuickStyles{IDC_QUICK_STYLE, IDC_QUICK_STYLE_COUNT};

// In the order of the buttons.
constexpr COLORREF ColorSet::*kAttributeColors[] = {
    &ColorSet::deskText,  &ColorSet::deskFill,  &ColorSet::shadow,   &ColorSet::graphFore,
    &ColorSet::graphBack, &ColorSet::tableFore, &ColorSet::tableBack};
// The 3-D graph has its floor and its walls there.
constexpr ControlRun kTableAttributes{kAttributes.Last() - 1, 2};

// Down each column of quick styles.
constexpr int kBorderTexts[] = {IDS_PAGE_INSET, IDS_PAGE_SHADOW, IDS_PAGE_LINE, IDS_PAGE_NO_BORDER};

class CPropPgColor final : public SwatchPage {
public:
    explicit CPropPgColor(RBaseEnt& chart)
        : SwatchPage(IDD_COLOR, chart, chart.State().dialogs.colorPageColors) {
        // A null m_cube is how the rest of the page knows that the chart is not a 3-D graph.
        if (auto* graph = dynamic_cast<SGraph3D*>(&chart)) {
            m_cube = &graph->State3D().cube;
        }
    }

private:
    void Fill() override {
        AttachSwatches(Topic(kTopics));
        SetControlHelp(Topic(kTopics), kAttributes);
        SetHelpContexts(Topic(kTopics), {});
        // Other charts have neither a data table nor a cube, so the last two attributes are
        // disabled for them.
        Items().EnableRun(kTableAttributes, m_cube || Chart().ObjectType() == QGO_GRAPH);
        if (m_cube) {
            Label(kTableAttributes.first, IDS_PAGE_XZ_PLANE);
            Label(kTableAttributes.Last(), IDS_PAGE_Y_PLANES);
        }
        FillQuickStyles();
    }

    void FillQuickStyles() const {
        Label(IDC_BITMAP_GRADIENT, IDS_MENU_BITMAP_GRADIENT);
        Label(IDC_LIGHT_LABEL, IDS_PAGE_LIGHT);
        Label(IDC_MEDIUM_LABEL, IDS_PAGE_MEDIUM);
        Label(IDC_DARK_LABEL, IDS_PAGE_DARK);
        for (int i = 0; i < kQuickStyles.count; ++i) {
            // The four texts repeat for each column: button 5 gets text 5 % 4 = 1, the shadow.
            Label(kQuickStyles.first + i, kBorderTexts[i % std::ssize(kBorderTexts)]);
        }
        const MenuSwitches& menu = State().menu;
        FollowMenuSwitch(menu.quickStyle, kQuickStyles, IDC_QUICK_STYLE_GROUP);  // the column labels stay
        // The gradient box goes with the quick styles, with one exception. If they are grayed and
        // the gradient's own switch is QGMC_HIDE, the box is hidden; if they are shown, that
        // switch has no effect here.
        const bool boxHidden = menu.quickStyle == QGMC_GRAYED && menu.bitmapGradient == QGMC_HIDE;
        FollowMenuSwitch(boxHidden ? QGMC_HIDE : menu.quickStyle, {IDC_BITMAP_GRADIENT});
    }

    void Label(int id, int textId) const { Items().SetText(id, ResourceString(textId)); }

    void Load() override {
        Items().Check(IDC_BITMAP_GRADIENT, State().style.bitmapGradientMode != 0);
        Items().Choose(kQuickStyles, SatSub(State().style.quickStyle, QGQS_LIGHTINSET));
        LoadColors(SetInView(State().look.working));
        Items().Choose(kAttributes, 0);
        // Relies on LoadColors having run, and on attribute 0 being the one just chosen.
        MarkColor(m_colors.*kAttributeColors[0]);
    }

    void Store() override {
        StorePalette();
        Look& edited = State().look.Edited(State().tiers);
        // Both sets are copied, so that the one not in view reaches the edited tier as well.
        // StoreColors has to follow, because it replaces the set in view with the colours of this
        // page.
        edited.colors = State().look.working.colors;
        edited.monoColors = State().look.working.monoColors;
        StoreColors(edited);
    }

    void Commit() override {
        SwatchPage::Commit();
        SeedPieOptions();
    }

    void OnChoice(int id) override {
        if (kAttributes.Contains(id)) {
            // Choosing an attribute changes no colour; it only marks the swatch that matches the
            // current one.
            MarkColor(m_colors.*kAttributeColors[id - kAttributes.first]);
        } else if (kQuickStyles.Contains(id)) {
            UseQuickStyle(QGQS_LIGHTINSET + id - kQuickStyles.first);
        } else if (id == IDC_BITMAP_GRADIENT) {
            State().style.bitmapGradientMode = Items().IsChecked(id);
            // The style number stays the same. Setting it again sends the new gradient mode down
            // the same path as a quick style.
            UseQuickStyle(State().style.quickStyle);
        }
    }

    // Like a quick style, a pick goes to the host's colours, even while the end user's are being edited.
    void OnColorPicked(COLORREF color) override {
        if (const std::optional<int> attribute = Items().Choice(kAttributes)) {
            m_colors.*kAttributeColors[*attribute] = color;
        }
        StoreColors(State().look.host);
        ShowChange();
        SeedPieOptions();
    }

    void UseQuickStyle(int style) {
        Chart().SetQuickStyle(style);
        // In monochrome m_colors holds the monochrome set. Loading the host's colours here would
        // let the next StoreColors write them over monoColors.
        if (!IsMonochrome()) {
            LoadColors(State().look.host.colors);
        }
        ShowChange();
        SeedPieOptions();
    }

    // Every change on this page does it, whichever tier is being edited.
    void SeedPieOptions() const {
        if (auto* pie = dynamic_cast<PieChart*>(&Chart())) {
            pie->Pie().options.SeedUser();
        }
    }

    bool IsMonochrome() const { return State().look.working.viewingStyle != QGVS_COLOR; }
    // The working look decides which set is meant, whatever look is passed in. The host's look is
    // thus written in the set that the user sees, even if its own viewing style differs.
    ColorSet& SetInView(Look& look) const { return IsMonochrome() ? look.monoColors : look.colors; }

    void LoadColors(const ColorSet& colors) {
        m_colors = colors;
        // StoreColors undoes this swap. The two must keep the same pairing, or floor and walls
        // would trade colours with each load and store.
        if (m_cube) {
            m_colors.tableFore = m_cube->floorColor;
            m_colors.tableBack = m_cube->wallColor;
        }
    }

    void StoreColors(Look& look) const {
        SetInView(look) = m_colors;
        if (m_cube) {
            m_cube->floorColor = m_colors.tableFore;
            m_cube->wallColor = m_colors.tableBack;
        }
    }

    CubeSettings* m_cube = nullptr;  // of a 3-D graph
    ColorSet m_colors;
};

}  // namespace

PagePtr MakeColorPage(RBaseEnt& chart) {
    return std::make_shared<CPropPgColor>(chart);
}

}  // namespace qg
