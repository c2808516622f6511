// The accessors: each finds the identifier's row and handles the forms of row that are meant for it.
#include "chart/properties/Access.h"

#include <cstring>
#include <new>
#include <optional>
#include <type_traits>
#include <utility>

#include "chart/Diagnostics.h"
#include "chart/base/RBaseEnt.h"
#include "chart/properties/ListAccess.h"
#include "chart/properties/PropertyTable.h"

namespace qg {
namespace {

// Reads and writes chart properties by identifier. An accessor goes through Visit or Change, which
// validate the identifier, find its row and pass it to the handler for the form that the row
// holds; a form without a handler counts as an unknown property. Change also runs the row's effect
// and can mark the chart for reinitialisation, but only once the handler has succeeded. The
// accessors that take a row and a column work out a single index and call those that take one.
// PresizeData and ResetUnstreamedProperties treat many properties of a chart in one go.
constexpr int kResizeCell = -1;
constexpr int kPresizeFromCells = 1000;

// Nothing: the accessor does not know the property.
using Answer = std::optional<int>;

// Joins the handlers into one callable, so that overload resolution picks one by the type of the
// form. A generic handler for Cells<Array> takes lists of any element type, while one for
// Cells<CLabelArray> takes label lists alone.
template <typename... Handlers>
struct Overloaded : Handlers... {
    using Handlers::operator()...;
};

// Gives the row to the handler that takes its form.
template <typename... Handlers>
Answer Dispatch(const Property& property, Handlers... handlers) {
    const Overloaded<Handlers...> handle{handlers...};
    return std::visit(
        [&](const auto& form) -> Answer {
            // Decided at compile time for each form, so an accessor lists only the forms it
            // supports. A handler's false becomes the answer 0, a refusal, which differs from no
            // answer at all.
            if constexpr (std::is_invocable_v<decltype(handle), decltype(form)>) {
                return handle(form);
            } else {
                return std::nullopt;
            }
        },
        property.GetForm());
}

int Unknown(int result) {
    Diagnose(QGERR_UNKNOWNPROPERTY);
    return result;
}

// The frame of an accessor that leaves the change mark alone.
template <typename... Handlers>
int Visit(RBaseEnt& chart, UINT id, int unknownResult, Handlers... handlers) {
    // A refused identifier gives 0 whatever `unknownResult` is, so GetNumber returns kNoSuchValue
    // only for a valid property that is not a number.
    if (!ValidateProperty(chart.ObjectType(), id)) {
        return 0;
    }
    const Answer answer = Dispatch(chart.FindProperty(id), handlers...);
    return answer ? *answer : Unknown(unknownResult);
}

// The frame of a setter.
template <typename... Handlers>
bool Change(RBaseEnt& chart, UINT id, Handlers... handlers) {
    if (!ValidateProperty(chart.ObjectType(), id)) {
        return false;
    }
    const Property property = chart.FindProperty(id);
    const Answer answer = Dispatch(property, handlers...);
    // Unknown reports its diagnostic only if no handler answered; a handler that refuses a value
    // must report the reason itself.
    if (!(answer ? *answer : Unknown(0))) {
        return false;
    }
    // The effect comes after the handler, so it finds the new value in place, and a refused change
    // neither runs it nor marks the chart.
    property.RunEffect();
    if (property.MarksChart()) {
        chart.State().status.forceReinit = true;
    }
    return true;
}

bool HasCell(std::int64_t cells, int cell) {
    return cell >= 0 && cell < cells;
}

// A list longer than QGvget could report fails as the memory for it would.
template <typename Array>
bool CanGrowTo(const Array& array, std::int64_t size) {
    if (lists::CanHold(array, size)) {
        return true;
    }
    Diagnose(QGERR_MEMORYEXCEPTION);
    return false;
}

// Nothing when the pair cannot be a cell.
std::optional<int> CellIndex(const ChartState& state, UINT id, int row, int column) {
    // Kept in 64 bits until the end, so that a large row times a column count does not overflow
    // before it can be checked.
    std::int64_t index = state.data.Index(row, column);
    switch (id) {
        case QGP_faXDATA:
        case QGP_daXDATA:
            // All subsets of a graph share one row of X values.
            index = state.objectType == QGO_GRAPH ? column : index;
            break;
        case QGP_naTATYPE:
        case QGP_szaTATEXT:
        case QGP_dwaTACOLORS:
        case QGP_naTAHOTSPOT:
        case QGP_naTAJUSTIFICATION:
        case QGP_szaTACELLFONT:
            // The width is that of the working table, so the same pair names another cell when
            // that table changes: row 2, column 3 is cell 13 in a table of 5 columns.
            index = std::int64_t{row} * state.tables[state.workingTable].columns + column;
            break;
        case QGP_naCUSTOMMENUSTATE:
        case QGP_naCUSTOMMENUCHECK:
            // Both parts are checked here because a column past the end would otherwise land on a
            // cell of the next menu.
            if (!HasCell(kMaxCustomMenus, row) || !HasCell(kCustomMenuCells, column)) {
                return std::nullopt;
            }
            index = row * kCustomMenuCells + column;
            break;
    }
    // An index that Saturate has to alter does not fit an int: row 50,000 of a table with 100,000
    // columns would be cell 5,000,000,000, and is refused.
    return Saturate(index) == index ? std::optional(Saturate(index)) : std::nullopt;
}

// Data may not become so short that the counts call for far more than a chart may lack: whatever a chart
// stores must load again. Only a list of data that gets shorter is kept aside for that.
template <typename Array, typename Change>
bool ChangeList(RBaseEnt& chart, Array& array, std::int64_t size, Change change) {
    if constexpr (std::is_same_v<Array, NCFloatArray> || std::is_same_v<Array, NCDoubleArray>) {
        // A chart whose counts are not credible beforehand is not held back; its list shortens
        // without the check.
        if (size < array.GetSize() && chart.HasCredibleCounts()) {
            // The counts can be judged only after the change, so the old list is copied first and
            // moved back if the chart fails the test.
            Array previous = array;
            change();
            if (!chart.HasCredibleCounts()) {
                array = std::move(previous);
                Diagnose(QGERR_INVALIDDATA);
                return false;
            }
            return true;
        }
    }
    change();
    return true;
}

void GrowList(RBaseEnt& chart, UINT id, int size) {
    try {
        // Visit rather than Change, so that growing runs no effect and leaves no mark. A size the
        // list cannot hold is passed over, and a lack of memory is reported without stopping the
        // caller.
        Visit(chart, id, 0, [&]<typename Array>(const Cells<Array>& list) {
            if (lists::CanHold(list.array, size)) {
                list.array.GrowTo(size);
            }
            return true;
        });
    } catch (const std::bad_alloc&) {
        Diagnose(QGERR_MEMORYEXCEPTION);
    }
}

void CopyProperty(const Property& target, const Property& source) {
    // Both rows must hold the same form, or std::get throws; the two charts therefore have to be
    // of the same kind.
    const auto same = [&]<typename Form>(const Form&) -> const Form& {
        return std::get<Form>(source.GetForm());
    };
    // The answer is dropped, so a form without a handler here, such as Reading, is skipped without
    // a diagnostic.
    Dispatch(
        target,
        // A setter may have side effects, so it runs only for a value that the stream left behind.
        [&](const Number& number) {
            return number.set && number.value != same(number).value && number.set(same(number).value);
        },
        [&](const Text& text) {
            text.text = same(text).text;
            return true;
        },
        [&](const Block& block) {
            return block.data && std::memcpy(block.data, same(block).data, block.size);
        },
        // Without data an append does nothing, and a list that can only be set is emptied.
        [](const Action& action) { return action.run(nullptr, 0); },
        [&](const FixedCells& fixed) {
            // The copy does not check lengths, so the target needs at least as many cells as the
            // source.
            std::ranges::copy(same(fixed).cells, fixed.cells.begin());
            return true;
        },
        [&]<typename Array>(const Cells<Array>& list) {
            list.array = same(list).array;
            return true;
        });
}

}  // namespace

bool SetNumber(RBaseEnt& chart, UINT id, int value) {
    // A number without a setter can only be read, and is reported as an unknown property to anyone
    // who tries to write it.
    return Change(chart, id,
                  [&](const Number& number) { return number.set ? Answer(number.set(value)) : Answer(); });
}

int GetNumber(RBaseEnt& chart, UINT id) {
    return Visit(chart, id, kNoSuchValue, [](const Number& number) { return number.value; });
}

bool SetText(RBaseEnt& chart, UINT id, const char* text) {
    // A null text counts as an empty one and so clears a text field.
    const std::string_view given = text ? text : "";
    return Change(
        chart, id,
        [&](const Text& field) {
            field.text = Cut(given, field.maxLength);
            return true;
        },
        [&](const Cells<CLabelArray>& list) -> Answer {
            if (!list.alsoText) {
                return std::nullopt;
            }
            // Room is asked for all settable cells, not for the labels actually given, so the
            // result does not depend on the text.
            if (!lists::CanHold(list.array, list.settable)) {
                return false;
            }
            list.array.SetTabText(given, Saturate(list.settable));
            return true;
        });
}

bool GetText(RBaseEnt& chart, UINT id, char* buffer) {
    const auto give = [&](const std::string& text) {
        // No length is passed in, so the caller's buffer must have room for the whole text. A null
        // buffer makes the call fail.
        if (buffer) {
            lists::Write(buffer, text);
        }
        return buffer != nullptr;
    };
    // Cut once more on reading, so a field that was filled by another route still gives no more
    // than maxLength.
    return Visit(
        chart, id, 0, [&](const Text& field) { return give(Cut(field.text, field.maxLength)); },
        [&](const Cells<CLabelArray>& list) {
            return list.alsoText ? Answer(give(list.array.GetTabText())) : Answer();
        });
}

bool SetValue(RBaseEnt& chart, UINT id, const void* data, int count) {
    return Change(
        chart, id,
        [&](const Block& block) {
            if (!data) {
                Diagnose(QGERR_NULLDATA);
                return false;
            }
            // A block that has a size but no data accepts the value and stores nothing; one of
            // size 0 refuses it.
            if (block.data) {
                std::memcpy(block.data, data, block.size);
            }
            return block.size > 0;
        },
        [&](const Action& action) { return action.run(data, count); },
        [&]<typename Array>(const Cells<Array>& list) {
            // The length is checked before anything is touched, so a list that is too long leaves
            // the old values whole.
            return CanGrowTo(list.array, count) &&
                   ChangeList(chart, list.array, count, [&] { lists::SetAll(list.array, data, count); });
        });
}

int GetValue(RBaseEnt& chart, UINT id, void* destination) {
    // A null destination asks for the size in bytes; otherwise the data is copied and the result
    // is 0. A host can thus call twice, first to learn how large a buffer to bring.
    const auto give = [&](const void* data, std::size_t size) {
        if (destination && data) {
            std::memcpy(destination, data, size);
        }
        return destination ? 0 : Saturate(size);
    };
    return Visit(
        chart, id, kNoSuchValue, [&](const Block& block) { return give(block.data, block.size); },
        [&](const Reading& reading) { return give(reading.bytes.data(), reading.bytes.size()); },
        [&]<typename Array>(const Cells<Array>& list) {
            if (!destination) {
                return lists::SizeInBytes(list.array);
            }
            lists::GetAll(list.array, destination);
            return 0;
        });
}

// Hosts reinitialise by themselves after ranged changes, so this setter leaves no mark.
bool SetRange(RBaseEnt& chart, UINT id, int start, int count, const void* data, const void* fill) {
    return Visit(chart, id, 0, [&]<typename Array>(const Cells<Array>& list) {
        // `start` is widened before the sum, so 2,147,483,647 + 1 reaches CanGrowTo as
        // 2,147,483,648 and does not overflow.
        return start >= 0 && count >= 0 && CanGrowTo(list.array, std::int64_t{start} + count) &&
               lists::SetRange(list.array, start, count, data, fill);
    });
}

bool GetRange(RBaseEnt& chart, UINT id, int start, int count, void* destination) {
    return Visit(chart, id, 0, [&]<typename Array>(const Cells<Array>& list) {
        return lists::CanHold(list.array, start, count) &&
               lists::GetRange(list.array, start, count, destination);
    });
}

bool SetCell(RBaseEnt& chart, UINT id, int cell, const void* value) {
    return Change(
        chart, id,
        [&](const FixedCells& fixed) -> Answer {
            // Cells that are not writable are an unknown property here, although GetCell still
            // reads them.
            if (!fixed.writable) {
                return std::nullopt;
            }
            if (!HasCell(std::ssize(fixed.cells), cell)) {
                return false;
            }
            fixed.cells[cell] = lists::Read<double>(value);
            return true;
        },
        [&]<typename Array>(const Cells<Array>& list) {
            // Cell -1 stands for the list itself: the value is its new size. It can shorten data,
            // so it passes through ChangeList, as SetValue does.
            if (cell == kResizeCell) {
                const std::optional<std::int64_t> size = lists::SizeFrom<Array>(value);
                return size && CanGrowTo(list.array, *size) && ChangeList(chart, list.array, *size, [&] {
                           list.array.SetSize(static_cast<int>(*size));
                       });
            }
            if (HasCell(list.settable, cell)) {
                // The list must have room up to the cell itself: writing cell 9 asks for 10
                // elements.
                if (!CanGrowTo(list.array, std::int64_t{cell} + 1)) {
                    return false;
                }
                lists::SetCell(list.array, cell, value);
                return true;
            }
            // An index outside the settable cells may still name a value that the row keeps
            // elsewhere; null means that there is none, and the call fails.
            auto* extra = list.extraCell ? list.extraCell(cell) : nullptr;
            if (extra) {
                *extra = lists::Read<typename Array::value_type>(value);
            }
            return extra != nullptr;
        });
}

bool GetCell(RBaseEnt& chart, UINT id, int cell, void* value) {
    const auto give = [&](const auto& element) {
        if (value) {
            lists::Write(value, element);
        }
        return value != nullptr;
    };
    return Visit(
        chart, id, 0,
        [&](const FixedCells& fixed) {
            return HasCell(std::ssize(fixed.cells), cell) && give(fixed.cells[cell]);
        },
        [&]<typename Array>(const Cells<Array>& list) {
            // Where `readable` is set it replaces the list's length as the limit, so GetAt may be
            // asked for a cell past the stored end.
            if (HasCell(list.readable.value_or(list.array.GetSize()), cell)) {
                return give(list.array.GetAt(cell));
            }
            const auto* extra = list.extraCell ? list.extraCell(cell) : nullptr;
            return extra && give(*extra);
        });
}

bool SetCell(RBaseEnt& chart, UINT id, int row, int column, const void* value) {
    const std::optional<int> cell = CellIndex(chart.State(), id, row, column);
    // A pair that cannot be a cell fails here, before the identifier has been validated.
    return cell && SetCell(chart, id, *cell, value);
}

bool GetCell(RBaseEnt& chart, UINT id, int row, int column, void* value) {
    const std::optional<int> cell = CellIndex(chart.State(), id, row, column);
    return cell && GetCell(chart, id, *cell, value);
}

void PresizeData(RBaseEnt& chart) {
    const ChartData& data = chart.State().data;
    const std::optional<int> cells = CheckedProduct(data.subsets, data.points);
    // A product that overflows also ends the work. With 20 subsets, 50 points make 1000 cells and
    // are presized, while 40 points make 800 and are not.
    if (!cells || *cells < kPresizeFromCells) {
        return;
    }
    // A pie refuses the switches, with a diagnostic each, and so gets its float arrays sized.
    const auto grow = [&](UINT useDoubles, UINT doubles, UINT floats) {
        // Only the array in use is grown, the double or the float one, never both.
        GrowList(chart, GetNumber(chart, useDoubles) ? doubles : floats, *cells);
    };
    grow(QGP_nDOUBLEYDATA, QGP_daYDATA, QGP_faYDATA);
    // A graph has one row of X values for all subsets, so it does not need subsets times points of
    // them; its point labels are grown instead, one for each point.
    if (chart.ObjectType() == QGO_GRAPH) {
        GrowList(chart, QGP_szaPOINTLABELS, data.points);
    } else {
        grow(QGP_nDOUBLEXDATA, QGP_daXDATA, QGP_faXDATA);
    }
    if (chart.ObjectType() == QGO_SGRAPH3D) {
        grow(QGP_nDOUBLEZDATA, QGP_daZDATA, QGP_faZDATA);
    }
}

void ResetUnstreamedProperties(RBaseEnt& chart, RBaseEnt& fresh) {
    // The pass for axis 0 comes last and leaves that the working axis.
    for (int axis = kMaxAxes - 1; axis >= 0; --axis) {
        // Both charts move to the same axis before their rows are looked up, so that a row tied to
        // the working axis means the same axis in each. Dispatch is called directly, which leaves
        // out the effect and the mark of SetNumber.
        for (RBaseEnt* each : {&chart, &fresh}) {
            Dispatch(each->FindProperty(QGP_nWORKINGAXIS),
                     [&](const Number& number) { return number.set(axis); });
        }
        for (UINT id = kFirstPropertyId; id <= kLastPropertyId; ++id) {
            const bool tiesToHost = id == QGP_nHOSTWINDOW || id == QGP_nDEBUGOUTPUT;
            const bool tellsWhatIsRunning = id == QGP_nMODALDIALOG || id == QGP_nIMAGECHANGED;
            // A property that does not depend on the axis comes round in every pass. Once the
            // values agree a number's setter is not run again, but an action runs each time, so it
            // must bear repetition.
            if (!tiesToHost && !tellsWhatIsRunning && AcceptsProperty(chart.ObjectType(), id)) {
                CopyProperty(chart.FindProperty(id), fresh.FindProperty(id));
            }
        }
    }
}

}  // namespace qg
