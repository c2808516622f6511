// Makes up values for a property of any type, and hands them over in every way there is.
#include "fuzz/Properties.h"

#include <algorithm>
#include <climits>
#include <cstring>
#include <map>
#include <string>

#include "fuzz/Monitor.h"

namespace qg::fuzz {
namespace {

// Turns dice rolls into calls of the library's setters and getters, one property at a time. The
// prefix of a property's name decides what kind of value Setter makes; single integers and texts
// go straight to their accessor, while everything else leaves through Deliver. Hostile values put
// edge cases into contents, counts and indices, and only then does Deliver use accessors other
// than QGvset. PropertiesOf supplies the properties to choose from, so its result is what callers
// pass to SetProperty.
constexpr Property kProperties[] = {
#include "PropertyRows.inc"
};

constexpr int kLongestList = 70;
// Holds any record, and any text that a label may have been given.
constexpr std::size_t kRecordBytes = sizeof(ExtraAxisRecord);
constexpr std::size_t kTextBytes = 1 << 18;

// Cuts the name at its first character outside the set: naEXTRAXAXIS gives "na", szaSUBSETLABELS
// gives "sza". It relies on the rest of each name being in capitals.
std::string_view Prefix(const Property& property) {
    return property.name.substr(0, property.name.find_first_not_of("adfnswz"));
}

class Setter {
public:
    // The rarity is rolled once for the whole property, so a list is either riddled with edge
    // values or has a few among ordinary ones. It is rolled for plausible values too, where it has
    // no effect.
    Setter(Dice& dice, HWND chart, const Property& property, Values values)
        : m_dice(dice),
          m_chart(chart),
          m_id(property.id),
          m_name(property.name),
          m_hostile(values == Values::Hostile),
          m_rarity(dice.Pick({1, 1, 3, 20})) {}

    void Set(std::string_view prefix) {
        // The tests by id have to come before those by prefix. The two counts would otherwise get
        // any integer, the extra axes a list of integers, and the polygons, whose prefix is "a",
        // would end up as doubles.
        if (m_id == QGP_nSUBSETS || m_id == QGP_nPOINTS) {
            CALL(QGnset, m_chart, m_id, DataCount());
        } else if (m_id == QGP_naEXTRAXAXIS || m_id == QGP_naEXTRATXAXIS) {
            SetList(&Setter::ExtraAxis);
        } else if (m_id == QGP_aPOLYGONDATA) {
            SetList(&Setter::Polygon);
        } else if (prefix == "n") {
            CALL(QGnset, m_chart, m_id, m_hostile ? m_dice.EdgeInt() : Int());
        } else if (prefix == "dw") {
            CALL(QGnset, m_chart, m_id, Color());
        } else if (prefix == "sz") {
            // The temporary string lives until the end of the statement, so the pointer holds
            // during the call.
            CALL(QGszset, m_chart, m_id, Text().c_str());
        } else if (prefix == "sza") {
            SetLabels();
        } else if (prefix == "na" || prefix == "dwa") {
            SetList(prefix == "na" ? &Setter::Int : &Setter::Color);
        } else if (prefix.starts_with('f')) {
            // Single floats and doubles take the list path too, because they are also handed over
            // by pointer.
            SetList(&Setter::Float);
        } else {
            SetList(&Setter::Double);
        }
    }

private:
    // Plausible values spend no roll here.
    bool Strikes() { return m_hostile && m_dice.OneIn(m_rarity); }
    bool IsList() const { return m_name.find('a') != std::string_view::npos; }

    // A host that asks for a hundred million cells is given them, so the counts are modest or impossible.
    int DataCount() {
        return m_dice.OneIn(4) ? m_dice.Pick({0, -1, INT_MIN, INT_MAX, 1 << 30, 200}) : m_dice.Between(1, 20);
    }

    int Int() {
        if (Strikes()) {
            return m_dice.EdgeInt();
        }
        const bool isCode = m_name.ends_with("TYPE") || m_name.ends_with("TYPES") || m_name.ends_with("SIZE");
        // The nested pick favours small numbers, as 0 and 1 are possible under every bound. Names
        // such as naGRAPHANNOTATIONTYPE get the wide range half the time, to reach the higher
        // codes.
        return m_dice.Below(isCode && m_dice.OneIn(2) ? 105 : m_dice.Pick({2, 2, 3, 4, 6, 14, 30}));
    }
    int Color() { return Strikes() ? m_dice.EdgeInt() : m_dice.Below(0x1000000); }
    float Float() {
        return Strikes() ? m_dice.EdgeFloat() : static_cast<float>(m_dice.Real(0.1, IsList() ? 100 : 2));
    }
    double Double() { return Strikes() ? m_dice.EdgeDouble() : m_dice.Real(0, m_dice.Pick({1, 20, 100})); }
    std::string Text() {
        return Strikes() ? m_dice.EdgeText()
                         : m_dice.Pick({"Arial", "North", "A rather longer text", "a|b|c", "|.00|", "|Lleft",
                                        "|rright", "|Ccentre", "|Hhigh", "$|,.0|%", "|0450120placed", "12"});
    }

    ExtraAxisRecord ExtraAxis() {
        // Members that are not named here start as zero, and the initializers run in order, so a
        // seed gives the same record again.
        ExtraAxisRecord axis{.size = sizeof axis,
                             .min = Float(),
                             .max = Float() + 50,
                             .majorStep = m_dice.OneIn(2) ? 0 : Float(),
                             .minorStep = Float(),
                             .style = Int(),
                             .inverted = m_dice.Below(2),
                             .log = m_dice.Below(2)};
        // copy() adds no terminator: a short text is ended by the zeros already there, and a long
        // one fills the field to its last byte.
        Text().copy(axis.title, sizeof axis.title);
        Text().copy(axis.format, sizeof axis.format);
        return axis;
    }

    PolygonRecord Polygon() {
        // A hostile count may claim any number of vertices, but the array itself is always filled
        // whole.
        PolygonRecord polygon{.vertexCount = Strikes() ? m_dice.EdgeInt() : m_dice.Between(3, 4),
                              .shade = Int()};
        for (PolygonVertex& vertex : polygon.vertices) {
            vertex = {Float() / 10, Float() / 10, Float() / 10};
        }
        return polygon;
    }

    int Index() {
        return m_dice.OneIn(8) ? m_dice.Pick({-1, -2, INT_MIN, INT_MAX, 32000}) : m_dice.Below(25);
    }
    // The length may be 0, and is 69 at most.
    int Length() { return m_dice.Below(m_dice.Pick({4, 8, kLongestList})); }

    // The elements that the library may read for `count`: an append takes that many for every subset.
    std::size_t ElementsFor(int count) const {
        // The product is formed in 64 bits and capped: 12 entries for 4 subsets make 48 elements,
        // while 60 entries for 1 << 30 subsets stop at INT_MAX. A subset count below 1 counts as
        // one row.
        const int rows = m_name.find("APPEND") == std::string_view::npos ? 1 : QGnget(m_chart, QGP_nSUBSETS);
        return static_cast<std::size_t>(std::min<long long>(1LL * count * std::max(rows, 1), INT_MAX));
    }

    template <typename T>
    void SetList(T (Setter::*make)()) {
        constexpr std::size_t kMostElements = 1 << 16;
        const int count = Length();
        // An append to a chart with a huge number of subsets is skipped rather than given a short
        // buffer: 69 entries for 1000 subsets would need 69000 elements, above the 65536 allowed.
        if (ElementsFor(count) > kMostElements) {
            return;
        }
        // Sized for a whole record even when the count is 0, so front() and back() exist and a
        // setter of one cell has something to read.
        std::vector<T> list(std::max(ElementsFor(count), kRecordBytes / sizeof(T)));
        std::ranges::generate(list, [&] { return (this->*make)(); });
        if (m_dice.OneIn(8)) {
            // The braces copy the first element, since fill() takes its value by reference and
            // would otherwise read from the list it is overwriting.
            std::ranges::fill(list, T{list.front()});
        }
        Trace("values", list.front(), list.back());
        Deliver(list.data(), count);
    }

    void SetLabels() {
        const int count = Length();
        std::string labels;
        // With hostile values the number of labels is rolled apart from the count that is
        // announced, so the two may disagree.
        for (int i = m_hostile ? Length() : count; i > 0 && labels.size() < kTextBytes / 4; --i) {
            labels += Text() + '\t';
        }
        Trace("labels", labels);
        Deliver(labels.c_str(), count);
    }

    void Deliver(const void* data, int count) {
        // Anything plausible or single goes to QGvset. For hostile lists five of the ten rolls do
        // as well, namely 0 and 6 to 9.
        switch (m_hostile && IsList() ? m_dice.Below(10) : 0) {
            default:
                CALL(QGvset, m_chart, m_id, data, count);
                break;
            case 1:
                CALL(QGvset, m_chart, m_id, m_dice.OneIn(2) ? data : nullptr, m_dice.Pick({0, -1, INT_MIN}));
                break;
            case 2:
            case 3:
                CALL(QGvsetcell, m_chart, m_id, std::max(Index(), 0), data);
                break;
            case 4:
                // The remainder keeps its sign, so INT_MAX becomes 647 and INT_MIN becomes -648.
                // The mask clears the sign of the second index: -1 turns into INT_MAX, and INT_MIN
                // into 0.
                CALL(QGvsetcellEx, m_chart, m_id, Index() % 1000, Index() & INT_MAX, data);
                break;
            case 5:
                CALL(QGvsetEx, m_chart, m_id, Index(), count, m_dice.OneIn(2) ? data : nullptr, data);
                break;
        }
    }

    Dice& m_dice;
    HWND m_chart;
    UINT m_id;
    std::string_view m_name;
    bool m_hostile;
    int m_rarity;  // one element in so many is an edge value
};

}  // namespace

const std::vector<Property>& PropertiesOf(int type) {
    static std::map<int, std::vector<Property>> byType;
    // A map never moves its entries, so a reference handed out stays valid when other types are
    // added.
    std::vector<Property>& accepted = byType[type];
    if (accepted.empty()) {
        // A made-up window handle could name another program's window.
        std::ranges::copy_if(kProperties, std::back_inserter(accepted), [&](const Property& property) {
            return QGValidateProperty(type, property.id) && property.id != QGP_nHOSTWINDOW &&
                   property.id != QGP_nDEBUGOUTPUT;
        });
    }
    return accepted;
}

void SetProperty(Dice& dice, HWND chart, const Property& property, Values values) {
    Trace("set", property.name);
    Setter(dice, chart, property, values).Set(Prefix(property));
}

void GetProperty(Dice& dice, HWND chart, const Property& property) {
    Trace("get", property.name);
    static std::vector<char> text(kTextBytes);
    CALL(QGnget, chart, property.id);
    if (Prefix(property) == "sz") {
        CALL(QGszget, chart, property.id, text.data());
    }
    CALL(QGvgetcell, chart, property.id, dice.Around(0, 20), text.data());
    CALL(QGvgetcellEx, chart, property.id, dice.Around(0, 5), dice.Around(0, 20), text.data());
    CALL(QGvgetEx, chart, property.id, dice.Around(0, 20), dice.Pick({-1, 0, 1, INT_MAX}), text.data());
    // The first call's result is taken as the size, and the second call gets a buffer of just that
    // many bytes, with no slack to hide a write past the end. Sizes of 0 or less, or too large for
    // the shared buffer, are passed over.
    if (const int size = CALL(QGvget, chart, property.id, nullptr); size > 0 && size < std::ssize(text)) {
        std::vector<char> exact(size);
        CALL(QGvget, chart, property.id, exact.data());
    }
}

}  // namespace qg::fuzz
