// Moves lists between a host's buffer and a chart, whole, by range and by cell. Each operation has one
// form for numbers and one for labels, which travel as tab-separated text.
#pragma once

#include <cmath>
#include <cstdint>
#include <cstring>
#include <optional>
#include <string>

#include "core/Arrays.h"
#include "core/Numeric.h"
#include "core/Text.h"

namespace qg::lists {

inline constexpr std::size_t kMaxCellLabelLength = 64;

// No list may outgrow the size in bytes that QGvget can report. A label counts alike on every target.
template <typename T>
inline constexpr int kMaxSize = kIntMax / static_cast<int>(sizeof(T));
template <>
inline constexpr int kMaxSize<std::string> = kIntMax / 32;

template <typename Array>
bool CanHold(const Array&, std::int64_t size) {
    return size <= kMaxSize<typename Array::value_type>;
}

template <typename Array>
bool CanHold(const Array& array, int start, int count) {
    return start >= 0 && count >= 0 && CanHold(array, std::int64_t{start} + count);
}

// A host's value, which need not be aligned.
template <typename T>
T Read(const void* source) {
    if constexpr (std::is_same_v<T, std::string>) {
        return source ? static_cast<const char*>(source) : "";
    } else {
        T value;
        std::memcpy(&value, source, sizeof value);
        return value;
    }
}

template <typename T>
void Write(void* destination, const T& value) {
    std::memcpy(destination, &value, sizeof value);
}

inline void Write(void* destination, const std::string& text) {
    std::memcpy(destination, text.c_str(), text.size() + 1);
}

// Tab-separated text has no terminator: hosts size their buffers exactly.
inline void WriteUnterminated(void* destination, const std::string& text) {
    text.copy(static_cast<char*>(destination), text.size());
}

template <typename T>
void SetAll(NumericArray<T>& array, const void* data, int count) {
    array.SetData(static_cast<const T*>(data), count);
}

inline void SetAll(CLabelArray& labels, const void* data, int count) {
    labels.SetTabText(Read<std::string>(data), count);
}

template <typename T>
int SizeInBytes(const NumericArray<T>& array) {
    return Saturate(array.Span().size_bytes());
}

inline int SizeInBytes(const CLabelArray& labels) {
    return Saturate(labels.GetTabTextLength());
}

template <typename T>
void GetAll(const NumericArray<T>& array, void* destination) {
    array.CopyTo(static_cast<T*>(destination));
}

inline void GetAll(const CLabelArray& labels, void* destination) {
    WriteUnterminated(destination, labels.GetTabText());
}

template <typename T>
bool SetRange(NumericArray<T>& array, int start, int count, const void* data, const void* fill) {
    return array.SetRange(static_cast<const T*>(data), start, count, static_cast<const T*>(fill));
}

inline bool SetRange(CLabelArray& labels, int start, int count, const void* data, const void* fill) {
    if (data) {
        return labels.SetTabTextRange(static_cast<const char*>(data), start, count);
    }
    labels.GrowTo(start + count);
    if (fill) {
        std::fill_n(labels.begin() + start, count, static_cast<const char*>(fill));
    }
    return true;
}

template <typename T>
bool GetRange(const NumericArray<T>& array, int start, int count, void* destination) {
    return array.GetRange(static_cast<T*>(destination), start, count);
}

inline bool GetRange(const CLabelArray& labels, int start, int count, void* destination) {
    if (destination) {
        WriteUnterminated(destination, labels.GetTabTextRange(start, count));
    }
    return true;
}

template <typename T>
void SetCell(NumericArray<T>& array, int cell, const void* value) {
    array.SetAtGrow(cell, Read<T>(value));
}

inline void SetCell(CLabelArray& labels, int cell, const void* value) {
    labels.SetAtGrow(cell, std::string_view(static_cast<const char*>(value)).substr(0, kMaxCellLabelLength));
}

// A size given as one of the list's own elements, a number truncated toward zero. Nothing for a size below 0;
// only lists of ints take a negative one, as 0.
template <typename Array>
std::optional<std::int64_t> SizeFrom(const void* value) {
    using T = typename Array::value_type;
    double size = 0.0;
    if constexpr (std::is_same_v<T, std::string>) {
        size = ParseInt(Read<T>(value));
    } else if constexpr (std::is_same_v<T, int>) {
        size = std::max(Read<T>(value), 0);
    } else {
        size = std::trunc(static_cast<double>(Read<T>(value)));
    }
    if (!(size >= 0.0)) {
        return std::nullopt;
    }
    return static_cast<std::int64_t>(std::min(size, double{kIntMax}));
}

}  // namespace qg::lists
