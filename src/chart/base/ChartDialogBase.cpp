// Captions and help of a chart's dialogs.
#include "chart/base/ChartDialogBase.h"

#include "core/Text.h"
#include "win/Resources.h"

namespace qg {

// Only the title is cut, to kMaxTitleInCaption, so the text from the resource stays whole in front
// of it.
void ChartDialogBase::Introduce(int captionId, const std::string& title) {
    Center();
    SetCaption(ResourceString(captionId) + Cut(title, kMaxTitleInCaption));
}

// The context is also stored, because OnHelp opens the topic from m_helpContext.
void ChartDialogBase::OfferHelp(int button, WORD context, Controls::Ids ids) {
    m_helpContext = context;
    SetHelpContexts(context, ids);
    // The standard buttons and the help button share the dialog's own topic.
    SetHelpContexts(context, {IDOK, IDCANCEL, button});
    Items().Show({button}, !State().dialogs.noHelp);
}

void ChartDialogBase::OnHelp() {
    ShowHelp(State().dialogs.helpFile, m_helpContext);
}

const std::string& TitleOf(const ChartState& state) {
    return state.titles.main.empty() ? state.titles.sub : state.titles.main;
}

}  // namespace qg
