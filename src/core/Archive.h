// A little-endian byte stream that one routine can both store and load: `ar.io(a, b, c)`.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <span>
#include <stdexcept>
#include <string>
#include <type_traits>
#include <vector>

#include "core/Arrays.h"
#include "core/Geometry.h"

namespace qg {

using Bytes = std::vector<std::uint8_t>;
using ByteView = std::span<const std::uint8_t>;

// The stream ends early, or holds a count that cannot be true.
class ArchiveError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

class Archive {
public:
    // An archive that stores.
    Archive() = default;
    // An archive that loads from `source`, which must outlive it.
    explicit Archive(ByteView source) : m_source(source), m_loading(true) {}
    // An archive that stores into `target`, which must outlive it; storing more than it holds throws.
    explicit Archive(std::span<std::uint8_t> target) : m_target(target), m_sink(Sink::Target) {}
    // An archive that only counts the bytes that it would store, so that a large stream can be stored at once
    // into room of its size.
    static Archive Measuring() {
        Archive archive;
        archive.m_sink = Sink::Count;
        return archive;
    }

    bool IsLoading() const { return m_loading; }
    bool IsStoring() const { return !m_loading; }

    // The format version of the stream: 0 until whoever handles the header sets it.
    int Version() const { return m_version; }
    void SetVersion(int version) { m_version = version; }

    // Stores or loads each field in turn. Numbers keep their size, a bool takes 32 bits, a fixed array is its
    // elements, and any other type goes to its `Serialize(Archive&, T&)`.
    template <typename... Fields>
    void io(Fields&... fields) {
        (Transfer(fields), ...);
    }

    // A text that is cut to `maxLength` characters when loaded.
    void Text(std::string& text, std::size_t maxLength);
    // Labels that stand for at most `maxCount` items, stored or generated, when stored and when loaded.
    void Labels(CLabelArray& labels, int maxCount);
    // Bytes as they are.
    void Raw(void* data, std::size_t size);
    // 32-bit slots that are stored as 0 and ignored when loaded.
    void Reserved(int slots = 1);
    // A 32-bit count of items that take at least `itemSize` bytes each. Returns the count in the stream.
    int Count(int count, std::size_t itemSize);

    std::size_t Position() const { return m_loading || m_sink != Sink::Own ? m_position : m_stored.size(); }

    // Loading only.
    std::size_t Remaining() const { return m_source.size() - m_position; }
    ByteView Peek(std::size_t size) const;
    void Rewind(std::size_t position) { m_position = std::min(position, m_position); }

    // Storing only, into its own bytes.
    const Bytes& Stored() const { return m_stored; }
    Bytes TakeStored() { return std::move(m_stored); }
    void Reserve(std::size_t size) { m_stored.reserve(size); }

private:
    template <typename T>
    void Transfer(T& field) {
        if constexpr (std::is_arithmetic_v<T> || std::is_enum_v<T>) {
            Raw(&field, sizeof field);
        } else if constexpr (requires { std::span(field); }) {
            for (auto& element : field) {
                Transfer(element);
            }
        } else {
            Serialize(*this, field);
        }
    }
    void Transfer(bool& flag);
    void Transfer(std::string& text);
    void Transfer(Rect& rect) { io(rect.left, rect.top, rect.right, rect.bottom); }
    void Transfer(NCFloatArray& array);
    void Transfer(NCDoubleArray& array);
    void Transfer(NCUIntArray& array);
    void Transfer(NCDWordArray& array);
    void Transfer(CLabelArray& labels) { Labels(labels, 0); }
    // Its length is not fixed: transfer a Count, then the elements.
    template <typename T>
    void Transfer(std::vector<T>&) = delete;

    template <typename T>
    void Elements(NumericArray<T>& array, int count);
    int RealCount(int count, std::size_t itemSize);
    int CompactCount(int count, std::size_t itemSize);
    int Bounded(std::uint32_t count, std::size_t itemSize) const;

    // Where stored bytes go: into its own, into a target, or nowhere but the count.
    enum class Sink { Own, Target, Count };

    Bytes m_stored;
    std::span<std::uint8_t> m_target;
    ByteView m_source;
    std::size_t m_position = 0;
    int m_version = 0;
    bool m_loading = false;
    Sink m_sink = Sink::Own;
};

}  // namespace qg
