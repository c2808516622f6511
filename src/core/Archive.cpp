// The byte forms of texts, counts and arrays.
#include "core/Archive.h"

#include <bit>
#include <cstring>

namespace qg {
namespace {

static_assert(std::endian::native == std::endian::little && sizeof(unsigned long) == 4);

// Older streams count the elements of float and double arrays in 16 bits.
constexpr int kFirstVersionWithWideCounts = 3000;

// A length or count of this value announces that a wider one follows.
constexpr std::uint8_t kByteEscape = 0xFF;
constexpr std::uint16_t kWordEscape = 0xFFFF;
// Never written as the 16-bit length of a text: other programs read it as the mark of a wide text.
constexpr std::uint16_t kReservedTextLength = 0xFFFE;

}  // namespace

void Archive::Raw(void* data, std::size_t size) {
    if (size == 0) {
        return;
    }
    if (IsStoring()) {
        const auto* bytes = static_cast<const std::uint8_t*>(data);
        switch (m_sink) {
            case Sink::Own:
                m_stored.insert(m_stored.end(), bytes, bytes + size);
                return;
            case Sink::Target:
                if (size > m_target.size() - m_position) {
                    throw ArchiveError("the stream outgrows its room");
                }
                std::memcpy(m_target.data() + m_position, bytes, size);
                break;
            case Sink::Count:
                break;
        }
        m_position += size;
        return;
    }
    std::memcpy(data, Peek(size).data(), size);
    m_position += size;
}

ByteView Archive::Peek(std::size_t size) const {
    if (size > Remaining()) {
        throw ArchiveError("the stream ends early");
    }
    return m_source.subspan(m_position, size);
}

void Archive::Reserved(int slots) {
    for (int i = 0; i < slots; ++i) {
        std::uint32_t slot = 0;
        io(slot);
    }
}

int Archive::Bounded(std::uint32_t count, std::size_t itemSize) const {
    if (IsLoading() && (count > kIntMax || count > Remaining() / std::max<std::size_t>(itemSize, 1))) {
        throw ArchiveError("a count exceeds the stream");
    }
    return static_cast<int>(count);
}

int Archive::Count(int count, std::size_t itemSize) {
    io(count);
    return Bounded(count, itemSize);
}

int Archive::RealCount(int count, std::size_t itemSize) {
    if (IsStoring() || m_version >= kFirstVersionWithWideCounts) {
        return Count(count, itemSize);
    }
    std::uint16_t narrow = 0;
    io(narrow);
    return Bounded(narrow, itemSize);
}

int Archive::CompactCount(int count, std::size_t itemSize) {
    auto narrow = static_cast<std::uint16_t>(std::min<int>(count, kWordEscape));
    io(narrow);
    return narrow == kWordEscape ? Count(count, itemSize) : Bounded(narrow, itemSize);
}

void Archive::Transfer(bool& flag) {
    std::uint32_t value = flag;
    io(value);
    flag = value != 0;
}

void Archive::Transfer(std::string& text) {
    int length = Saturate(text.size());
    auto byte = static_cast<std::uint8_t>(std::min<int>(length, kByteEscape));
    io(byte);
    if (byte == kByteEscape) {
        auto word = length < kReservedTextLength ? static_cast<std::uint16_t>(length) : kWordEscape;
        io(word);
        length = word == kWordEscape ? Count(length, 1) : word;
    } else {
        length = byte;
    }
    text.resize(Bounded(length, 1));
    Raw(text.data(), text.size());
}

void Archive::Text(std::string& text, std::size_t maxLength) {
    io(text);
    if (IsLoading() && text.size() > maxLength) {
        text.resize(maxLength);
    }
}

template <typename T>
void Archive::Elements(NumericArray<T>& array, int count) {
    array.SetSize(count);
    Raw(array.Span().data(), array.Span().size_bytes());
}

void Archive::Transfer(NCFloatArray& array) {
    Elements(array, RealCount(array.GetSize(), sizeof(float)));
}

void Archive::Transfer(NCDoubleArray& array) {
    Elements(array, RealCount(array.GetSize(), sizeof(double)));
}

void Archive::Transfer(NCUIntArray& array) {
    Elements(array, Count(array.GetSize(), sizeof(int)));
}

void Archive::Transfer(NCDWordArray& array) {
    Elements(array, CompactCount(array.GetSize(), sizeof(unsigned long)));
}

void Archive::Labels(CLabelArray& labels, int maxCount) {
    labels.SetSize(CompactCount(labels.GetSize(), 1));
    for (std::string& label : labels) {
        io(label);
    }
    // Stored as it is loaded, so that a chart with fewer items than its labels were counted for, after its
    // setters or a partial stream cut them, stores what loads again.
    const auto credible = [&](int count) { return std::clamp(count, 0, std::max(maxCount, 0)); };
    int labelCount = credible(labels.LabelCount());
    std::string prefix = labels.Prefix();
    io(labelCount, prefix);
    if (IsLoading()) {
        labels.SetLabelCount(credible(labelCount));
        labels.SetPrefix(prefix);
    }
}

}  // namespace qg
