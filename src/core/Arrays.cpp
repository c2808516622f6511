// The label array and its tab-separated form.
#include "core/Arrays.h"

#include "core/Text.h"

namespace qg {
namespace {

constexpr char kTab = '\t';

std::vector<std::string_view> Fields(std::string_view text, int count) {
    return Tokens(text, {&kTab, 1}, count);
}

}  // namespace

std::string CLabelArray::GetLabel(std::int64_t index) const {
    if (index < GetSize()) {
        return std::string(Stored(index));
    }
    return m_prefix + std::to_string(static_cast<std::uint64_t>(index) + 1);
}

std::string_view CLabelArray::Stored(std::int64_t index) const {
    return HasIndex(index) ? m_labels[static_cast<std::size_t>(index)] : std::string_view("");
}

void CLabelArray::SetAt(std::int64_t index, std::string_view text) {
    if (HasIndex(index)) {
        m_labels[static_cast<std::size_t>(index)] = text;
    }
}

void CLabelArray::SetAtGrow(int index, std::string_view text) {
    if (const std::optional<int> size = CheckedSum(index, 1)) {
        std::string label(text);  // `text` may be one of the labels, which growing moves
        GrowTo(*size);
        m_labels[index] = std::move(label);
    }
}

int CLabelArray::Add(std::string_view text) {
    m_labels.emplace_back(text);
    return GetSize() - 1;
}

void CLabelArray::SetSize(int size) {
    m_labels.resize(std::max(size, 0));
}

std::string CLabelArray::GetTabText() const {
    return GetTabTextRange(0, ExportedCount());
}

std::int64_t CLabelArray::GetTabTextLength() const {
    const std::int64_t count = ExportedCount();
    std::int64_t length = 0;
    for (int i = 0; i < count && i < GetSize(); ++i) {
        length += std::ssize(m_labels[i]) + 1;
    }
    // Generated labels are counted a number of digits at a time.
    for (std::int64_t first = 1, digits = 1; first <= count; first *= 10, ++digits) {
        const std::int64_t labels =
            std::min(first * 10 - 1, count) - std::max<std::int64_t>(first - 1, GetSize());
        length += std::max<std::int64_t>(labels, 0) * (std::ssize(m_prefix) + digits + 1);
    }
    return length;
}

std::string CLabelArray::GetTabTextRange(int start, int count) const {
    std::string text;
    for (int i = 0; i < count; ++i) {
        text += GetLabel(std::int64_t{start} + i);
        text += kTab;
    }
    return text;
}

void CLabelArray::SetTabText(std::string_view text, int count) {
    if (count < 0) {
        return;
    }
    const std::vector<std::string_view> fields = Fields(text, count);
    m_labels = fields.empty() ? std::vector<std::string>(count)
                              : std::vector<std::string>(fields.begin(), fields.end());
}

bool CLabelArray::SetTabTextRange(std::string_view text, int start, int count) {
    if (!CheckedSum(start, count)) {
        return false;
    }
    const std::vector<std::string_view> fields = Fields(text, count);
    GrowTo(start + Saturate(fields.size()));
    std::ranges::copy(fields, begin() + start);
    return true;
}

void CLabelArray::InsertDeleteLabels(const char* text, int count, bool atEnd) {
    if (count < 1 || count >= GetSize()) {
        return;
    }
    CLabelArray fresh;
    fresh.SetTabText(text ? text : "", count);
    std::rotate(begin(), atEnd ? begin() + count : end() - count, end());
    const int first = atEnd ? GetSize() - count : 0;
    for (int i = 0; i < count; ++i) {
        m_labels[first + i] = fresh.GetLabel(i);
    }
}

}  // namespace qg
