// Walks the records of a classic metafile.
#include "win/MetaRecords.h"

#include <algorithm>
#include <cstddef>
#include <cstring>

namespace qg {

// Must not be called at the end: SizeAt gives 0 there, and the empty span has no words[2].
MetaRecord MetaRecords::Iterator::operator*() const {
    const auto words = m_words.subspan(m_at, SizeAt(m_words, m_at));
    return {words[2], words.subspan(kRecordHeadWords), words};
}

std::size_t MetaRecords::SizeAt(std::span<const WORD> words, std::size_t at) {
    // Testing `at` first keeps the unsigned subtraction from wrapping.
    if (at > words.size() || words.size() - at < kRecordHeadWords) {
        return 0;
    }
    // The low word comes first: 5, 0 means 5 words, which gives 0 when only 4 are left.
    const DWORD size = MAKELONG(words[at], words[at + 1]);
    return size >= kRecordHeadWords && size <= words.size() - at ? size : 0;
}

bool MetaRecords::Damaged() const {
    auto record = begin();
    while (record != end()) {
        ++record;
    }
    // The walk stops early at a size that does not fit, so only whole records bring the offset to
    // the end. No words at all count as undamaged.
    return record.Offset() != m_words.size();
}

EnumeratedRecord::EnumeratedRecord(const METARECORD* record) {
    const auto* bytes = reinterpret_cast<const BYTE*>(record);
    std::memcpy(&size, bytes + offsetof(METARECORD, rdSize), sizeof size);
    std::memcpy(&function, bytes + offsetof(METARECORD, rdFunction), sizeof function);
    // A record of just 3 words ends before rdParm, so reading it would run past the record.
    if (size > kRecordHeadWords) {
        std::memcpy(&firstParameter, bytes + offsetof(METARECORD, rdParm), sizeof firstParameter);
    }
}

void CopyRecord(const METARECORD* record, std::vector<WORD>& words) {
    words.resize(EnumeratedRecord(record).size);
    std::memcpy(words.data(), static_cast<const void*>(record), words.size() * sizeof(WORD));
}

bool ReadVertices(std::span<const WORD> parameters, std::vector<POINT>& vertices) {
    vertices.clear();
    if (parameters.empty()) {
        return false;
    }
    const std::span<const WORD> pairs = parameters.subspan(1);
    // A count of 3 followed by 5 words gives 2 vertices, and the result is false.
    const std::size_t count = std::min<std::size_t>(parameters[0], pairs.size() / 2);
    for (std::size_t vertex = 0; vertex < count; ++vertex) {
        // The cast keeps the sign: 0xFFFF is -1, not 65535.
        vertices.push_back(
            {static_cast<SHORT>(pairs[2 * vertex]), static_cast<SHORT>(pairs[2 * vertex + 1])});
    }
    return pairs.size() == 2 * std::size_t{parameters[0]};
}

std::vector<WORD> MetafileWords(HMETAFILE metafile) {
    std::vector<WORD> words;
    ReadMetafileWords(metafile, words);
    return words;
}

void ReadMetafileWords(HMETAFILE metafile, std::vector<WORD>& words) {
    const UINT bytes = metafile ? ::GetMetaFileBitsEx(metafile, 0, nullptr) : 0;
    words.resize(bytes / sizeof(WORD));
    // A short copy counts as failure, so partly filled words never reach the caller.
    if (words.empty() || ::GetMetaFileBitsEx(metafile, bytes, words.data()) != bytes) {
        words.clear();
    }
}

bool ReadMetaHeader(std::span<const WORD> words, METAHEADER& header) {
    if (words.size() < kMetaHeaderWords) {
        return false;
    }
    std::memcpy(&header, words.data(), sizeof header);
    // On a wrong header size `header` has been overwritten already; with too few words it is left
    // as it was.
    return header.mtHeaderSize == kMetaHeaderWords;
}

}  // namespace qg
