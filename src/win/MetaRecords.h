// Walks the records of a classic metafile.
#pragma once

#include <windows.h>

#include <cstddef>
#include <span>
#include <vector>

namespace qg {

// The words of a record's head: its size in words, and its function.
inline constexpr std::size_t kRecordHeadWords = 3;
inline constexpr std::size_t kMetaHeaderWords = sizeof(METAHEADER) / sizeof(WORD);

struct MetaRecord {
    WORD function;
    std::span<const WORD> parameters;
    std::span<const WORD> words;  // the whole record, its head included
};

// The records in a span of words, in order. A size is never trusted: the walk ends where a record would
// be shorter than its head or run past the words, and Damaged() then tells so. A record of META_EOF is
// one like any other.
class MetaRecords {
public:
    class Iterator {
    public:
        using value_type = MetaRecord;
        using difference_type = std::ptrdiff_t;

        Iterator() = default;
        Iterator(std::span<const WORD> words, std::size_t at) : m_words(words), m_at(at) {}

        MetaRecord operator*() const;
        Iterator& operator++() {
            m_at += SizeAt(m_words, m_at);
            return *this;
        }
        Iterator operator++(int) {
            Iterator before = *this;
            ++*this;
            return before;
        }
        bool operator==(std::default_sentinel_t) const { return SizeAt(m_words, m_at) == 0; }
        // Where the record starts, in words from the start of the span.
        std::size_t Offset() const { return m_at; }

    private:
        std::span<const WORD> m_words;
        std::size_t m_at = 0;
    };

    explicit MetaRecords(std::span<const WORD> words) : m_words(words) {}

    Iterator begin() const { return {m_words, 0}; }
    std::default_sentinel_t end() const { return {}; }
    // Whether words are left over that are not a whole record.
    bool Damaged() const;

    // The size of the record at `at`, or 0 when there is none that fits.
    static std::size_t SizeAt(std::span<const WORD> words, std::size_t at);

private:
    std::span<const WORD> m_words;
};

// A record that GDI hands to an enumeration's callback, copied out of it, since records are only 2-byte
// aligned. The size is GDI's own, of a metafile that it has played this far.
struct EnumeratedRecord {
    DWORD size = 0;
    WORD function = 0;
    WORD firstParameter = 0;  // 0 for a record without parameters

    explicit EnumeratedRecord(const METARECORD* record);
};
// The whole of such a record, which MetaRecords then walks as one.
void CopyRecord(const METARECORD* record, std::vector<WORD>& words);

// The vertices of a polygon's or polyline's parameters: a count, then x and y of each. Reads as many as the
// parameters hold; false when that is not exactly the count.
bool ReadVertices(std::span<const WORD> parameters, std::vector<POINT>& vertices);

// A metafile's bits; empty when they cannot be had.
std::vector<WORD> MetafileWords(HMETAFILE metafile);
// The same into `words`, whose memory is used again.
void ReadMetafileWords(HMETAFILE metafile, std::vector<WORD>& words);
// The header of a metafile's bits, when they start with one of a classic metafile in memory or on disk.
bool ReadMetaHeader(std::span<const WORD> words, METAHEADER& header);

}  // namespace qg
