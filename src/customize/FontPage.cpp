// The Font page: the faces and styles of the titles, the labels and the data table, with a sample.
#include <map>

#include "core/Text.h"
#include "customize/Pages.h"
#include "win/DrawingTools.h"

namespace qg {
namespace {

// Lets the user choose a face for each of four text roles, and bold, italic and underline for the
// three that have check boxes. The styles are bound to their settings by Bind, while the faces go
// through Load and Store because a face property may carry a character set. Fill enumerates the
// installed fonts; each one comes back to the page as a message and is added to every combo box. A
// choice in any role redraws the sample with that role's face and styles.
constexpr KindTopics kTopics{.graph = 110, .scientific = 200, .pie = 280, .graph3D = 515};

constexpr char kSampleText[] = "AaBbCcDdEeFfGg";
constexpr int kSampleMargin = 4;  // pixels
constexpr char kCharsetMark = '|';
constexpr int kLargestCharset = 255;

// In the order of the check boxes that follow a face's combo box.
constexpr int TextFont::*kStyles[] = {&TextFont::bold, &TextFont::italic, &TextFont::underline};

// The check boxes must have the ids right after the combo box, in the order of kStyles. With three
// styles the run is combo to combo + 3; with none it is the combo box alone.
struct FontRole {
    int combo;
    int styleCount;
    TextFont Look::*font;

    constexpr ControlRun AllControls() const { return {combo, 1 + styleCount}; }
    constexpr int StyleBox(int style) const { return combo + 1 + style; }
};

constexpr FontRole kRoles[] = {{IDC_MAIN_TITLE_FACE, 3, &Look::mainTitleFont},
                               {IDC_SUB_TITLE_FACE, 3, &Look::subTitleFont},
                               {IDC_LABEL_FACE, 3, &Look::labelFont},
                               {IDC_TABLE_FACE, 0, &Look::tableFont}};

// A face property reads "name" or "name|character set".
struct Face {
    std::string name;
    int charset = 0;

    static Face Parse(const std::string& text, int chartCharset) {
        const std::size_t mark = text.find(kCharsetMark);
        // "Name|238" gives the name and 238. Without a mark, substr takes the whole text and the
        // face gets the chart's character set.
        return {text.substr(0, mark), mark == text.npos ? chartCharset : ParseInt(text.substr(mark + 1))};
    }

    std::string Text(int chartCharset) const {
        // The set is written out only where Parse could not supply it. With a chart set of 0, a
        // face with 238 becomes "Name|238", while one with 0, or with 300, which is out of range,
        // becomes "Name".
        const bool own = charset != chartCharset && charset >= 0 && charset <= kLargestCharset;
        return own ? name + kCharsetMark + std::to_string(charset) : name;
    }
};

int CALLBACK EnumFontFaceProc(const LOGFONTA* font, const TEXTMETRICA*, DWORD type, LPARAM page) {
    if ((type & TRUETYPE_FONTTYPE) != 0 && font->lfCharSet != SYMBOL_CHARSET) {
        // SendMessage returns only when the page has handled the message, so the pointer to the
        // face name stays valid for as long as it is needed. Posting it would not do.
        SendMessageA(reinterpret_cast<HWND>(page), QGWM_ADDFONTFACE, font->lfCharSet,
                     reinterpret_cast<LPARAM>(font->lfFaceName));
    }
    // Goes on with the enumeration, also after a font that was passed over.
    return TRUE;
}

class CPropPgFont final : public CPropPage {
public:
    explicit CPropPgFont(RBaseEnt& chart) : CPropPage(IDD_FONT, chart) {}

private:
    Bindings Bind() override {
        Tiered<Look>& look = State().look;
        Bindings rows;
        for (const FontRole& role : kRoles) {
            for (int style = 0; style < role.styleCount; ++style) {
                // The first pointer is to the value in force, the second to the one in the tier
                // being edited.
                const Setting setting{&(look.working.*role.font.*kStyles[style]),
                                      &(look.Edited(State().tiers).*role.font.*kStyles[style])};
                rows.push_back({{role.StyleBox(style)}, 0, QGMC_SHOW, Topic(kTopics), setting});
            }
        }
        return rows;
    }

    void Fill() override {
        Items().Show({IDC_TABLE_FACE_LABEL, IDC_TABLE_FACE}, Chart().ObjectType() == QGO_GRAPH);
        // The lists must be full before Load looks for the faces in them. The messages from the
        // callback arrive at OnMessage while this call is running.
        EnumFontFamiliesA(ClientDC(Handle()).Get(), nullptr, EnumFontFaceProc,
                          reinterpret_cast<LPARAM>(Handle()));
        SetHelpContexts(Topic(kTopics),
                        {IDC_MAIN_TITLE_FACE, IDC_SUB_TITLE_FACE, IDC_LABEL_FACE, IDC_TABLE_FACE});
    }

    void Load() override {
        for (const FontRole& role : kRoles) {
            const Face& face = m_shown[role.combo] =
                Face::Parse((State().look.working.*role.font).face, State().fonts.charset);
            // A start of -1 searches the list from the top. If the face is missing, the result is
            // CB_ERR, which is -1 too, and CB_SETCURSEL then clears the selection.
            const LRESULT item = Items().Send(role.combo, CB_FINDSTRINGEXACT, static_cast<WPARAM>(-1),
                                              reinterpret_cast<LPARAM>(face.name.c_str()));
            Items().Send(role.combo, CB_SETCURSEL, static_cast<WPARAM>(item));
        }
    }

    // Another face keeps the role's character set. One that is not in the list stays as it is.
    void Store() override {
        for (const FontRole& role : kRoles) {
            // Starts from the face as loaded, so that a role without a selection is written back
            // with its name and character set unchanged.
            Face face = m_shown[role.combo];
            if (Items().ComboChoice(role.combo)) {
                face.name = Items().Text(role.combo);
            }
            (State().look.Edited(State().tiers).*role.font).face = face.Text(State().fonts.charset);
        }
    }

    void OnChoice(int id) override {
        for (const FontRole& role : kRoles) {
            if (role.AllControls().Contains(id)) {
                ShowSample(role);
            }
        }
    }

    std::optional<LRESULT> OnMessage(UINT message, WPARAM wParam, LPARAM lParam) override {
        // A null name must not get through, since a std::string is built from it below.
        if (message != QGWM_ADDFONTFACE || lParam == 0) {
            return std::nullopt;
        }
        OnAddFontFace(reinterpret_cast<const char*>(lParam), Saturate(wParam));
        return 0;
    }

    void OnAddFontFace(const std::string& name, int charset) {
        // A name that is listed already is dropped: the first character set reported for it stays,
        // and the combo boxes get no duplicate.
        if (m_charsets.emplace(name, charset).second) {
            for (const FontRole& role : kRoles) {
                Items().AddToCombo(role.combo, name);
            }
        }
    }

    void ShowSample(const FontRole& role) {
        Items().SetText(IDC_SAMPLE, kSampleText);
        const auto listed = m_charsets.find(Items().Text(role.combo));
        // With no listed face there is no character set to build a font from, so the sample keeps
        // the font it has.
        if (listed == m_charsets.end()) {
            return;
        }
        TextFont chosen;
        for (int style = 0; style < role.styleCount; ++style) {
            chosen.*kStyles[style] = Items().IsChecked(role.StyleBox(style));
        }
        UniqueFont font =
            MakeGdiObject(Font{.face = listed->first,
                               .height = ClientRect(Items().Item(IDC_SAMPLE)).Height() - kSampleMargin,
                               .weight = chosen.Weight(),
                               .italic = chosen.italic != 0,
                               .underline = chosen.underline != 0,
                               .charset = listed->second,
                               .quality = DEFAULT_QUALITY});
        Items().Send(IDC_SAMPLE, WM_SETFONT, reinterpret_cast<WPARAM>(font.Get()), TRUE);
        // The control does not own the font it is sent. The old one is therefore released only
        // now, after WM_SETFONT has put the new one in its place.
        m_sampleFont = std::move(font);
    }

    void OnDestroy() override { m_sampleFont.Reset(); }

    std::map<std::string, int> m_charsets;  // of the listed faces
    std::map<int, Face> m_shown;            // by combo box
    UniqueFont m_sampleFont;
};

}  // namespace

PagePtr MakeFontPage(RBaseEnt& chart) {
    return std::make_shared<CPropPgFont>(chart);
}

}  // namespace qg
