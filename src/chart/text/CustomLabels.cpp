// Lets the host replace the numbers of an axis by texts of its own.
#include "chart/text/CustomLabels.h"

#include <iterator>

#include "chart/window/Notifier.h"
#include "core/Text.h"

namespace qg {

std::string CustomLabels::Ask(const LabelRequest& request, double value, std::string text) const {
    if (!request.wanted || !m_window)
        return text;
    m_record.axisKind = request.axisKind;
    m_record.axis = request.axis;
    m_record.value = value;
    SetFieldText(m_record.text, text);

    Notifier(m_window, nullptr).Notify(QGWN_CUSTOMAXISLABEL);

    *std::rbegin(m_record.text) = '\0';
    // A longer one may be our own text, cut to fit the record.
    constexpr size_t kLongestAnswer = 45;
    const std::string_view answer = FieldText(m_record.text);
    return answer.size() <= kLongestAnswer ? std::string(answer) : text;
}

}  // namespace qg
