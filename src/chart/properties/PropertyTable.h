// One row of the property table: where an identifier's value lives, and what is special about it.
//
// The table itself is a set of switches, one `case` for each identifier, behind RBaseEnt::FindProperty.
// A row is made for one access and refers into the chart, so it knows the working axis and table and the
// present counts. Most rows are just the field; its type decides which accessors reach it.
#pragma once

#include <windows.h>

#include <algorithm>
#include <concepts>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <optional>
#include <span>
#include <string>
#include <type_traits>
#include <utility>
#include <variant>

#include "core/Archive.h"
#include "core/Arrays.h"

namespace qg {

// The longest texts that a host can set, and must have room for when it reads them.
inline constexpr std::size_t kMaxTitleLength = 255;
inline constexpr std::size_t kMaxFaceLength = 48;
inline constexpr std::size_t kMaxShortTextLength = 48;
inline constexpr std::size_t kMaxFileNameLength = 64;
inline constexpr std::size_t kMaxExportTextLength = 99;
inline constexpr std::size_t kMaxUnitPrefixLength = 15;
inline constexpr std::size_t kMaxAxisTitleLength = 100;
inline constexpr std::size_t kMaxYAxisTitleLength = 64;
inline constexpr std::size_t kMaxNoteLength = 127;

// How many cells of an array the cell setter reaches. Hosts know the odd ones as they are.
inline constexpr int kSubsetCells = 5000;
inline constexpr int kEntryCells = 5001;
inline constexpr int kAnnotationCells = 300000;
inline constexpr int kTitleLineCells = 10;
inline constexpr int kAnyCells = kIntMax;

// For QGnset and QGnget. `set` returns false to refuse a value; without it the number is read only.
struct Number {
    int value = 0;
    std::function<bool(int)> set = {};
};

// For QGszset and QGszget.
struct Text {
    std::string& text;
    std::size_t maxLength;
};

// A single value or a record, for QGvset and QGvget. Without `data` it is accepted and has no effect.
struct Block {
    void* data;
    std::size_t size;
};

// A record that only QGvget takes.
struct Reading {
    Bytes bytes;
};

// A list, for the array and cell functions. The limits bind the cell functions only.
template <typename Array>
struct Cells {
    Array& array;
    std::int64_t settable;
    std::optional<std::int64_t> readable = {};                       // the array's size, unless given
    bool alsoText = false;                                           // labels that QGszset takes too
    std::function<typename Array::value_type*(int)> extraCell = {};  // cells that live outside the array
};

// Doubles that only the cell functions reach.
struct FixedCells {
    std::span<double> cells;
    bool writable;
};

// Something that QGvset does with its data and count. False when it cannot be done.
struct Action {
    std::function<bool(const void*, int)> run;
};

class Property {
public:
    using Form =
        std::variant<std::monostate, Number, Text, Block, Reading, Cells<NCFloatArray>, Cells<NCDoubleArray>,
                     Cells<NCUIntArray>, Cells<NCDWordArray>, Cells<CLabelArray>, FixedCells, Action>;

    // No such property.
    Property() = default;

    template <typename T>
    requires std::is_class_v<T> && std::is_constructible_v<Form, T> Property(T form)
        : m_form(std::move(form)) {}

    template <std::integral T>
    Property(T& field)
        : m_form(Number{static_cast<int>(field), [&field](int value) {
                            field = static_cast<T>(value);
                            return true;
                        }}) {}

    template <std::floating_point T>
    Property(T& field) : m_form(Block{&field, sizeof field}) {}

    // Runs `effect` after every successful set.
    Property Then(std::function<void()> effect) && {
        m_effect = std::move(effect);
        return std::move(*this);
    }

    // Setting it does not mark the chart as changed.
    Property Unmarked() && {
        m_marks = false;
        return std::move(*this);
    }

    explicit operator bool() const { return !std::holds_alternative<std::monostate>(m_form); }
    const Form& GetForm() const { return m_form; }
    bool MarksChart() const { return m_marks; }
    void RunEffect() const {
        if (m_effect) {
            m_effect();
        }
    }

private:
    Form m_form;
    std::function<void()> m_effect;
    bool m_marks = true;
};

inline Property ReadOnly(int value) {
    return Number{value};
}

// A number that passes through `adjust` on its way in.
template <typename Adjust>
Property Adjusted(int& field, Adjust adjust) {
    return Number{field, [&field, adjust](int value) {
                      field = adjust(value);
                      return true;
                  }};
}

inline Property Clamped(int& field, int least, int most = kIntMax) {
    return Adjusted(field, [=](int value) { return std::clamp(value, least, most); });
}

// A number that keeps its value when given one outside 0..most.
inline Property OnlyUpTo(int& field, int most) {
    return Adjusted(field,
                    [old = field, most](int value) { return value >= 0 && value <= most ? value : old; });
}

// A number that this kind of chart accepts without having it; it reads 0.
inline Property Absent() {
    return Number{0, [](int) { return true; }};
}

template <typename T>
Property Record(T& record) {
    static_assert(std::is_trivially_copyable_v<T>);
    return Block{&record, sizeof record};
}

template <typename T>
Property ReadOnlyRecord(const T& record) {
    const auto* bytes = reinterpret_cast<const std::uint8_t*>(&record);
    return Reading{Bytes(bytes, bytes + sizeof record)};
}

// A list whose cells can be read as far as it goes.
template <typename Array>
Property List(Array& array, std::int64_t settable) {
    return Cells<Array>{array, settable};
}

// A list with a set number of cells; those past its end read as zero, or as a generated label.
template <typename Array>
Property PaddedList(Array& array, std::int64_t cells) {
    return Cells<Array>{array, cells, cells};
}

// A padded list of labels that is also a text property.
inline Property TextList(CLabelArray& labels, std::int64_t cells) {
    return Cells<CLabelArray>{labels, cells, cells, true};
}

// Scrolls the host's new points into a matrix of data.
template <typename T>
Property Append(NumericArray<T>& array, MatrixShape shape, bool atEnd) {
    return Action{[&array, shape, atEnd](const void* values, int count) {
        return array.InsertDeletePoints(static_cast<const T*>(values), shape, count, atEnd);
    }};
}

// The first row that one of the sections has for the identifier.
template <typename Records, typename... Sections>
Property FindIn(Records& records, UINT id, auto section, Sections... others) {
    Property found = section(records, id);
    if constexpr (sizeof...(others) > 0) {
        if (!found) {
            return FindIn(records, id, others...);
        }
    }
    return found;
}

}  // namespace qg
