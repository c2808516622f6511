// Reads and writes all the properties of a chart.
#include "support/EveryProperty.h"

#include <algorithm>
#include <optional>

namespace qg::test {
namespace {

// These are counts, so the indices run from 0 to 5 for axes and from 0 to 19 for tables.
constexpr int kAxes = 6;
constexpr int kTables = 20;

bool IsPerTable(UINT id) {
    // Relies on the table properties having consecutive identifiers, both ends included.
    return id >= QGP_nTAROWS && id <= QGP_szaTACELLFONT;
}

}  // namespace

void ForEachProperty(const Chart& chart, const std::function<void(UINT id, int index)>& visit) {
    const int type = chart.Get(QGP_nOBJECTTYPE);
    // A chart type without a working axis gets a single pass, with index 0.
    const int axes = QGValidateProperty(type, QGP_nWORKINGAXIS) ? kAxes : 1;
    for (UINT id = kFirstId; id <= kLastId; ++id) {
        // The two selectors are skipped because the loop below sets them itself; a visitor that
        // wrote to them would redirect its own later calls.
        if (!QGValidateProperty(type, id) || id == QGP_nWORKINGAXIS || id == QGP_nWORKINGTABLE) {
            continue;
        }
        // Counts down, from 19 or 5 to 0, so that each property leaves the first axis or table
        // selected for whatever comes next.
        for (int index = (IsPerTable(id) ? kTables : axes) - 1; index >= 0; --index) {
            QGnset(chart, IsPerTable(id) ? QGP_nWORKINGTABLE : QGP_nWORKINGAXIS, index);
            visit(id, index);
        }
    }
}

namespace {

std::optional<std::string> Read(const Chart& chart, UINT id) {
    // Called without a buffer, QGvget tells whether it takes this property at all; a negative
    // result passes the question on to the string and then the number function.
    if (QGvget(chart, id, nullptr) >= 0) {
        return ValueBytes(chart, id);
    }
    if (char text[256]; QGszget(chart, id, text)) {
        return text;
    }
    const int number = chart.Get(id);
    // A result of -1 is ambiguous: it may be the value or a refusal. It counts as a value only if
    // the library also accepts -1 for this property; otherwise nothing is returned.
    return number != -1 || QGnset(chart, id, -1) ? std::optional(std::to_string(number)) : std::nullopt;
}

// Values that their setters, or a load, take as they are.
const std::map<UINT, int> kRestricted = {{QGP_nSUBSETS, 3},
                                         {QGP_nPOINTS, 7},
                                         {QGP_nDATAPRECISION, 1},
                                         {QGP_nUSERDATAPRECISION, 2},
                                         {QGP_nNORMALCURSOR, 4},
                                         {QGP_nZOOMCURSOR, 5},
                                         {QGP_nHOTSPOTCURSOR, 6},
                                         {QGP_nNOZOOMCURSOR, 8},
                                         {QGP_nMULTIAXISSEPARATORSIZE, 299},
                                         {QGP_nPOINTSTOGRAPH, 5},
                                         {QGP_nUSERPOINTSTOGRAPH, 6},
                                         {QGP_nMINIMUMPOINTSIZE, QGMS_LARGE},
                                         {QGP_nPOLARMODE, QGPOLAR_STACKED},
                                         {QGP_nCURSORMODE, QGCM_FREEXY},
                                         {QGP_nCUSTOMIZEHOSTSETTINGS, 1}};

// The first two reach beyond the chart, and a quick style rewrites other properties.
const std::set<UINT> kLeftAlone = {QGP_nDEBUGOUTPUT, QGP_nHOSTWINDOW, QGP_nQUICKSTYLE};

}  // namespace

std::string ValueBytes(const Chart& chart, UINT id) {
    const std::vector<char> bytes = chart.GetArray<char>(id);
    // Built from the whole range, so zero bytes inside the value are kept.
    return {bytes.begin(), bytes.end()};
}

Snapshot TakeSnapshot(const Chart& chart) {
    Snapshot snapshot;
    ForEachProperty(chart, [&](UINT id, int index) {
        // Unreadable properties get no entry at all, rather than an empty one.
        if (const std::optional<std::string> value = Read(chart, id)) {
            snapshot[{id, index}] = *value;
        }
    });
    return snapshot;
}

std::set<UINT> Differences(const Snapshot& a, const Snapshot& b) {
    std::set<UINT> ids;
    for (const auto& [key, value] : a) {
        // Every key of the first snapshot must be in the second, or at() throws. Keys that only
        // the second has are not reported. The set holds identifiers, so a property that differs
        // on several axes appears once.
        if (b.at(key) != value) {
            ids.insert(key.first);
        }
    }
    return ids;
}

Snapshot Scramble(Chart& chart) {
    Snapshot given;
    ForEachProperty(chart, [&](UINT id, int index) {
        // Indices stay below 100, so the products cannot collide: property 2105 on axis 3 gets
        // 210503, and on axis 4 210504.
        const int number = kRestricted.contains(id) ? kRestricted.at(id) : static_cast<int>(id) * 100 + index;
        // As bytes this is also a valid float, double, record or pair of labels.
        const std::string digits = std::to_string(number);
        // For 210503 this gives the reversed digits, a tab and the digits: 305012, tab, 210503.
        // The resize then fixes the buffer at the size of one record, however many digits there
        // are.
        std::string data = std::string(digits.rbegin(), digits.rend()) + '\t' + digits;
        data.resize(sizeof(ExtraAxisRecord));

        if (kLeftAlone.contains(id)) {
            return;
        }
        if (QGvget(chart, id, nullptr) >= 0) {
            if (QGvset(chart, id, data.data(), 2)) {
                // Read back rather than copied from the buffer, so it can be compared directly
                // with a snapshot. Every pass writes under index 0; since that index is visited
                // last, its value replaces those of the higher ones when the chart accepts it.
                given[{id, 0}] = ValueBytes(chart, id);
            }
        } else if (QGnset(chart, id, number) || QGszset(chart, id, digits.c_str())) {
            given[{id, 0}] = digits;
        }
    });
    return given;
}

}  // namespace qg::test
