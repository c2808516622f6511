// Interprets the layouts of StreamLayouts.h.
#include "support/StreamEncoder.h"

#include <algorithm>
#include <iterator>
#include <sstream>

#include "support/EveryProperty.h"
#include "support/StreamLayouts.h"

namespace qg::test {
namespace {

// Does all its work in the constructor, appending to the inherited bytes and fields. The chart is
// held by reference, and its working axis and table are moved during the encoding and then set to
// 0.
class Encoder : public EncodedStream {
public:
    Encoder(const Chart& chart, int version, bool partial)
        : m_chart(chart), m_version(version), m_partial(partial) {
        // A headerless stream starts directly with the common layout. The id is assigned and not
        // put, so it has no entry in the fields, and the version is the first field.
        if (version != kHeaderless) {
            bytes = kStreamId;
            Put(version);
        }
        const int type = chart.Get(QGP_nOBJECTTYPE);
        Layout(kCommonLayout);
        // A headerless polar chart carries the common layout twice.
        if (type == QGO_PGRAPH && version == kHeaderless) {
            Layout(kCommonLayout);
        }
        if (type == QGO_PIECHART || type == QGO_SGRAPH3D) {
            Layout(type == QGO_PIECHART ? kPieLayout : kGraph3DLayout);
        } else {
            Layout(kXyCoreLayout);
            Layout(type == QGO_PGRAPH ? kPolarLayout : kCartesianLayout);
        }
    }

private:
    using Token = std::vector<std::string>::const_iterator;

    // Writes the value as it lies in memory, so its type sets its width: an int takes four bytes
    // and a WORD two. The casts in the callers therefore decide the format.
    template <typename T>
    void Put(T value) {
        PutBytes({reinterpret_cast<const char*>(&value), sizeof value});
    }
    void PutBytes(const std::string& data) {
        // The offset is taken before the bytes are appended. Empty data still gets a field, of
        // size 0.
        fields.push_back({bytes.size(), data.size()});
        bytes.insert(bytes.end(), data.begin(), data.end());
    }
    // One count byte and then the text without a terminator, so a text makes two fields and may
    // have at most 255 characters.
    void PutText(const std::string& text) {
        Put(static_cast<BYTE>(text.size()));
        PutBytes(text);
    }
    void PutList(const std::string& data, std::size_t elementSize, bool wideCount) {
        // The count is of elements and not of bytes: 12 bytes of floats give 3.
        const std::size_t count = data.size() / elementSize;
        wideCount ? Put(static_cast<DWORD>(count)) : Put(static_cast<WORD>(count));
        PutBytes(data);
    }
    // Each label must end in a tab, since the tabs are what is counted: "a\tb\t" gives a count of
    // 2 and two texts. A four-byte zero and an empty text close the list.
    void PutLabels(const std::string& tabbed) {
        Put(static_cast<WORD>(std::ranges::count(tabbed, '\t')));
        std::istringstream labels(tabbed);
        for (std::string label; std::getline(labels, label, '\t');) {
            PutText(label);
        }
        Put(0);
        PutText("");
    }

    void Layout(const char* layout) {
        std::istringstream text(layout);
        const std::vector<std::string> tokens(std::istream_iterator<std::string>(text), {});
        for (Token token = tokens.begin(); token != tokens.end(); ++token) {
            const char letter = token->front();
            // A version mark ends the whole layout for older versions: at "@3005" version 3004
            // stops and 3005 goes on. Later marks are then never reached.
            if (letter == '@' && m_version < std::stoi(token->substr(1))) {
                return;
            }
            if (letter == 'A' || letter == 'T') {
                // Loop returns the position of the closing bracket, which the for statement then
                // steps over, so every loop head needs its "]".
                token = Loop(token, std::find(token, tokens.end(), "]"));
            } else if (letter != '@') {
                Field(*token);
            }
        }
    }

    Token Loop(Token head, Token end) {
        const bool axes = head->front() == 'A';
        const UINT selector = axes ? QGP_nWORKINGAXIS : QGP_nWORKINGTABLE;
        const int number = std::stoi(head->substr(1));
        // "A2" runs over the axes 0 and 1, while "T5" runs over the tables 5 to 19. The tokens
        // inside go straight to Field, which ignores version marks and further loop heads.
        for (int index = axes ? 0 : number; index < (axes ? number : 20); ++index) {
            QGnset(m_chart, selector, index);
            std::for_each(head + 1, end, [&](const std::string& token) { Field(token); });
        }
        // Later fields outside the loop read the first axis or table again.
        QGnset(m_chart, selector, 0);
        return end;
    }

    void Field(const std::string& token) {
        const std::string rest = token.substr(1);
        // Gives 0 for a rest that is not a number, as after a quote or an exclamation mark, where
        // id is not used.
        const int id = std::atoi(rest.c_str());
        const bool isGraph = m_chart.Get(QGP_nOBJECTTYPE) == QGO_GRAPH;
        const bool wide = m_version >= 3000;
        switch (token.front()) {
            case '!':
                // Left out of a partial stream. Otherwise the rest counts as a token of its own,
                // so "!n7" acts as "n7".
                return m_partial ? void() : Field(rest);
            case '"':
                return PutText(rest);
            case 'k':
                return Put(id);
            case 'n':
                return Put(Number(id));
            case 'G':
                return Put(isGraph ? m_chart.Get(id) : 1);
            case 'X':
                return Put(isGraph ? 1 : 0);
            case 's':
                return PutText(Holder(id).GetText(id));
            case 'v':
                return PutBytes(Value(id));
            case 'F':
                return PutList(Value(id), sizeof(float), wide);
            case 'E':
                // An empty list is its zero count and a field of size 0.
                return PutList("", sizeof(float), wide);
            case 'D':
                return PutList(Value(id), sizeof(double), wide);
            case 'U':
                return PutList(Value(id), sizeof(int), true);
            case 'W':
                return PutList(Value(id), sizeof(COLORREF), false);
            case 'L':
                return PutLabels(Value(id));
            case 'Z':
                // Exactly 18 bytes: a text of 5 characters gets 13 zeros, and a longer one is cut.
                return PutBytes(m_chart.GetText(id).append(18, '\0').substr(0, 18));
            case 'M':
                // Two floats from one value: 3 gives 7 and 4993.
                Put(10.0F - static_cast<float>(m_chart.Get(id)));
                return Put(4990.0F + static_cast<float>(m_chart.Get(id)));
            case 'C': {
                COLORREF color = 0;
                // Here the number is the index of a subset and not a property.
                QGvgetcell(m_chart, QGP_dwaSUBSETCOLORS, id, &color);
                return Put(color);
            }
            case 'P':
                // Sixteen colours, each written twice as a four-byte int, 128 bytes in all.
                for (const int color :
                     {0x000000, 0x800000, 0x008000, 0x808000, 0x000080, 0x800080, 0x008080, 0x808080,
                      0xFFFFFF, 0xFF0000, 0x00FF00, 0xFFFF00, 0x0000FF, 0xFF00FF, 0x00FFFF, 0xC0C0C0}) {
                    Put(color);
                    Put(color);
                }
        }
    }

    bool Accepts(UINT id) const { return QGValidateProperty(m_chart.Get(QGP_nOBJECTTYPE), id); }

    // A stream also carries properties that its kind of chart refuses, and that so keep their defaults.
    const Chart& Holder(UINT id) const {
        // The chart itself if it accepts the property, then a new graph if that kind does, and a
        // new scientific graph for the rest.
        return Accepts(id) ? m_chart : QGValidateProperty(QGO_GRAPH, id) ? m_newGraph : m_newSGraph;
    }
    std::string Value(UINT id) const { return ValueBytes(Holder(id), id); }
    int Number(UINT id) const {
        static const std::map<UINT, UINT> kSecondNames = {
            {QGP_nPOINTLABELORIENTATION, QGP_nPOINTLABELORIENTATIONALT},
            {QGP_nNOPOINTSELECTION, QGP_nPOINTLABELSETALT},
            {QGP_nAXISSEPARATORLINE, QGP_nAXISSEPARATORLINEALT}};
        // A refused property with a second name is read from the chart under that name, before any
        // default is considered.
        return !Accepts(id) && kSecondNames.contains(id) ? m_chart.Get(kSecondNames.at(id))
                                                         : Holder(id).Get(id);
    }

    const Chart& m_chart;
    // Members are built before the constructor's body runs, so these defaults are ready when the
    // layouts ask for them.
    const Chart m_newGraph{QGO_GRAPH};
    const Chart m_newSGraph{QGO_SGRAPH};
    int m_version;
    bool m_partial;
};

}  // namespace

EncodedStream EncodeStream(const Chart& chart, int version, bool partial) {
    // The conversion to the return type keeps just the bytes and fields of the base.
    return Encoder(chart, version, partial);
}

std::vector<int> OlderVersions() {
    // In no sorted order: these six and then 3000 to 3035, 42 in all.
    std::vector<int> versions{kHeaderless, 2, 2999, 4002, 4003, 4004};
    for (int version = 3000; version <= 3035; ++version) {
        versions.push_back(version);
    }
    return versions;
}

}  // namespace qg::test
