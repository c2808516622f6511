// The property streams: their bytes in every version, and what loading and resetting do to a chart.
#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <cstring>
#include <iterator>
#include <sstream>

#include "api/StreamLayouts.h"
#include "support/EveryProperty.h"

namespace qg::test {
namespace {

constexpr int kCurrentVersion = 4005;
constexpr int kHeaderless = 0;
const Bytes kStreamId = {0xB0, 0x8C, 0x6D, 0xEA, 0x0E, 0x95, 0xD2, 0x11,
                         0xA0, 0x44, 0x00, 0xA0, 0xCC, 0x23, 0x20, 0xF5};

// Writes a chart's stream from the pinned layouts and the chart's getters.
class Encoder {
public:
    Encoder(const Chart& chart, int version, bool partial = false)
        : m_chart(chart), m_version(version), m_partial(partial) {
        if (version != kHeaderless) {
            bytes = kStreamId;
            Put(version);
        }
        const int type = chart.Get(QGP_nOBJECTTYPE);
        Layout(kCommonLayout);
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

    Bytes bytes;

private:
    using Token = std::vector<std::string>::const_iterator;

    template <typename T>
    void Put(T value) {
        PutBytes({reinterpret_cast<const char*>(&value), sizeof value});
    }
    void PutBytes(const std::string& data) { bytes.insert(bytes.end(), data.begin(), data.end()); }
    void PutText(const std::string& text) {
        Put(static_cast<BYTE>(text.size()));
        PutBytes(text);
    }
    void PutList(const std::string& data, std::size_t elementSize, bool wideCount) {
        const std::size_t count = data.size() / elementSize;
        wideCount ? Put(static_cast<DWORD>(count)) : Put(static_cast<WORD>(count));
        PutBytes(data);
    }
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
            if (letter == '@' && m_version < std::stoi(token->substr(1))) {
                return;
            }
            if (letter == 'A' || letter == 'T') {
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
        for (int index = axes ? 0 : number; index < (axes ? number : 20); ++index) {
            QGnset(m_chart, selector, index);
            std::for_each(head + 1, end, [&](const std::string& token) { Field(token); });
        }
        QGnset(m_chart, selector, 0);
        return end;
    }

    void Field(const std::string& token) {
        const std::string rest = token.substr(1);
        const int id = std::atoi(rest.c_str());
        const bool isGraph = m_chart.Get(QGP_nOBJECTTYPE) == QGO_GRAPH;
        const bool wide = m_version >= 3000;
        switch (token.front()) {
            case '!':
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
                return PutBytes(m_chart.GetText(id).append(18, '\0').substr(0, 18));
            case 'M':
                Put(10.0F - static_cast<float>(m_chart.Get(id)));
                return Put(4990.0F + static_cast<float>(m_chart.Get(id)));
            case 'C': {
                COLORREF color = 0;
                QGvgetcell(m_chart, QGP_dwaSUBSETCOLORS, id, &color);
                return Put(color);
            }
            case 'P':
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
        return Accepts(id) ? m_chart : QGValidateProperty(QGO_GRAPH, id) ? m_newGraph : m_newSGraph;
    }
    std::string Value(UINT id) const { return ValueBytes(Holder(id), id); }
    int Number(UINT id) const {
        static const std::map<UINT, UINT> kSecondNames = {
            {QGP_nPOINTLABELORIENTATION, QGP_nPOINTLABELORIENTATIONALT},
            {QGP_nPOINTLABELSET, QGP_nPOINTLABELSETALT},
            {QGP_nAXISSEPARATORLINE, QGP_nAXISSEPARATORLINEALT}};
        return !Accepts(id) && kSecondNames.contains(id) ? m_chart.Get(kSecondNames.at(id))
                                                         : Holder(id).Get(id);
    }

    const Chart& m_chart;
    const Chart m_newGraph{QGO_GRAPH};
    const Chart m_newSGraph{QGO_SGRAPH};
    int m_version;
    bool m_partial;
};

Bytes StorePartial(const Chart& chart) {
    HGLOBAL block = nullptr;
    DWORD size = 0;
    EXPECT_EQ(QGstorepartial(chart, &block, &size), 1);
    return TakeBlock(block, size);
}

// Tells where two streams part, instead of printing them.
testing::AssertionResult SameBytes(const Bytes& a, const Bytes& b) {
    if (a == b) {
        return testing::AssertionSuccess();
    }
    const auto at = std::ranges::mismatch(a, b).in1 - a.begin();
    return testing::AssertionFailure() << a.size() << " and " << b.size() << " bytes, different from " << at;
}

void Overwrite(Bytes& stream, std::size_t at, int value) {
    std::memcpy(&stream.at(at), &value, sizeof value);
}

std::size_t Find(const Bytes& stream, const std::string& text) {
    return std::string(stream.begin(), stream.end()).find(text);
}

std::size_t Find(const Bytes& stream, int value) {
    return Find(stream, std::string(reinterpret_cast<const char*>(&value), sizeof value));
}

class StreamOfKind : public testing::TestWithParam<int> {};

TEST_P(StreamOfKind, HasThePinnedLayoutAndSurvivesALoad) {
    Chart chart(GetParam());
    Scramble(chart);
    const Bytes stream = chart.Store();
    EXPECT_TRUE(SameBytes(stream, Encoder(chart, kCurrentVersion).bytes));
    EXPECT_TRUE(SameBytes(StorePartial(chart), Encoder(chart, kCurrentVersion, true).bytes));

    Chart copy(GetParam());
    ASSERT_TRUE(copy.Load(stream));
    EXPECT_TRUE(SameBytes(copy.Store(), stream));
}

TEST_P(StreamOfKind, EveryOlderVersionIsReadToItsLastByte) {
    Chart chart(GetParam());
    Scramble(chart);
    std::vector<int> versions{kHeaderless, 2, 2999, 4002, 4003, 4004};
    for (int version = 3000; version <= 3035; ++version) {
        versions.push_back(version);
    }
    for (const int version : versions) {
        SCOPED_TRACE(version);
        Bytes stream = Encoder(chart, version).bytes;
        Chart copy(GetParam());
        ASSERT_TRUE(copy.Load(stream));
        EXPECT_TRUE(SameBytes(Encoder(copy, version).bytes, stream));
        stream.pop_back();
        EXPECT_FALSE(copy.Load(stream));
    }
}

TEST_P(StreamOfKind, ResetRestoresEveryDefault) {
    Chart fresh(GetParam());
    Chart chart(GetParam());
    Scramble(chart);
    chart.Set(QGP_nHOSTWINDOW, 0x1234).Set({{QGP_nWORKINGTABLE, 7}, {QGP_nMODALDIALOG, 0}});
    QGreinitialize(fresh);
    ASSERT_EQ(QGreset(chart), 1);
    EXPECT_EQ(chart.Get(QGP_nWORKINGTABLE), 0);
    EXPECT_EQ(Differences(TakeSnapshot(chart), TakeSnapshot(fresh)),
              (std::set<UINT>{QGP_nIMAGECHANGED, QGP_nHOSTWINDOW}));
}

TEST_P(StreamOfKind, ADamagedStreamLeavesAChartThatStillWorks) {
    const Bytes intact = Chart(GetParam()).Store();
    for (std::size_t at = 0; at + sizeof(int) <= intact.size(); at += 23) {
        Bytes stream = intact;
        Overwrite(stream, at, at % 2 ? INT_MAX : -2);
        Chart chart(GetParam());
        chart.Load(stream);
        chart.Build(200, 150);
        EXPECT_EQ(QGreset(chart), 1) << at;
    }
}

INSTANTIATE_TEST_SUITE_P(Kinds, StreamOfKind, testing::ValuesIn(kAllChartTypes),
                         testing::PrintToStringParamName());

TEST(PropertyStream, AnOldStreamGetsTheValuesThatItsChartHad) {
    Chart old(QGO_SGRAPH);
    old.Set({{QGP_nWORKINGAXIS, 4},
             {QGP_nRYPOWEROFTEN, 3},
             {QGP_nCUSTOMIZEHOSTSETTINGS, 0},
             {QGP_nWORKINGAXIS, 0}});
    Chart chart(QGO_SGRAPH);
    Scramble(chart);
    chart.Set({{QGP_nSCALEDATABYPOWEROFTEN, 0}, {QGP_nBORDERSTYLE, QGBS_INSET}});
    ASSERT_TRUE(chart.Load(Encoder(old, 3006).bytes));

    const std::pair<UINT, int> expected[] = {
        {QGP_dwOUTLINECOLOR, -1},        {QGP_dwHATCHBACKCOLOR, -1},      {QGP_nSCALEDATABYPOWEROFTEN, 1},
        {QGP_nCUSTOMIZEHOSTSETTINGS, 1}, {QGP_nCUSTOMMENUDELIMITER, '|'}, {QGP_dwTABACKCOLOR, 1},
        {QGP_nTATEXTSIZE, 100},          {QGP_nLEGENDSTYLE, 0},           {QGP_nMULTIAXISSEPARATORSIZE, 100},
        {QGP_nCUSTOMGRIDNUMBERSRY, 0},   {QGP_nCUSTOMGRIDNUMBERSTX, 0},   {QGP_nANGLEINDEX, 35},
        {QGP_nBORDERSTYLE, QGBS_INSET}};
    for (const auto& [id, value] : expected) {
        EXPECT_EQ(chart.Get(id), value) << id;
    }
}

TEST(PropertyStream, AStreamWithoutPropertiesOnlyDropsTheCustomMenus) {
    Bytes stream = kStreamId;
    stream.back() = 0xF4;
    Chart chart(QGO_GRAPH);
    Scramble(chart);
    const Snapshot before = TakeSnapshot(chart);
    EXPECT_FALSE(chart.Load(stream));  // the version is missing

    stream.resize(20);
    EXPECT_TRUE(chart.Load(stream));
    EXPECT_EQ(Differences(before, TakeSnapshot(chart)),
              (std::set<UINT>{QGP_naCUSTOMMENUSTATE, QGP_naCUSTOMMENUCHECK, QGP_naCUSTOMMENULOCATION,
                              QGP_szaCUSTOMMENUTEXT, QGP_nIMAGECHANGED}));
}

TEST(PropertyStream, CountsAndTextsAreNotTrusted) {
    Chart source(QGO_GRAPH);
    source.Set(QGP_nSUBSETS, 77).SetText(QGP_szMAINTITLEFONT, "~").SetLabels(QGP_szaPOINTLABELS, {"only"});
    const Bytes intact = source.Store();

    Bytes stream = intact;
    Overwrite(stream, Find(stream, 77), INT_MAX);
    Chart chart(QGO_GRAPH);
    EXPECT_FALSE(chart.Load(stream));
    EXPECT_EQ(chart.Get(QGP_nSUBSETS), 1);

    stream = intact;
    const std::size_t face = Find(stream, "\x01~");
    stream[face] = 200;
    stream.insert(stream.begin() + static_cast<int>(face) + 1, 199, 'x');
    Overwrite(stream, Find(stream, "only") + 4, 1'000'000);  // how many labels the list stands for
    ASSERT_TRUE(chart.Load(stream));
    EXPECT_EQ(chart.GetText(QGP_szMAINTITLEFONT), std::string(48, 'x'));
    EXPECT_EQ(chart.GetText(QGP_szaPOINTLABELS), "only\t2\t3\t4\t");
}

TEST(PropertyStream, OnlyLiveCursorsOfTheHostTravel) {
    const int hand = HandleToLong(LoadCursorA(nullptr, IDC_HAND));
    const Host host;
    Chart source(host, QGO_GRAPH);
    ASSERT_NE(source.Get(QGP_nZOOMCURSOR), 0);
    source.Set({{QGP_nNORMALCURSOR, hand}, {QGP_nHOTSPOTCURSOR, 0x7EAD0BAD}});

    Chart chart(QGO_GRAPH);
    ASSERT_TRUE(chart.Load(source.Store()));
    EXPECT_EQ(chart.Get(QGP_nNORMALCURSOR), hand);
    EXPECT_EQ(chart.Get(QGP_nZOOMCURSOR), 0);
    EXPECT_EQ(chart.Get(QGP_nHOTSPOTCURSOR), 0);
}

TEST(PropertyStream, TheLoadedNullValueFillsEmptyAppends) {
    Chart chart(QGO_SGRAPH);
    ASSERT_TRUE(chart.Load(Chart(QGO_SGRAPH).SetDouble(QGP_dNULLDATAVALUE, -9).Store()));
    ASSERT_EQ(QGvset(chart, QGP_faAPPENDYDATA, nullptr, 1), 1);
    EXPECT_EQ(chart.GetArray<float>(QGP_faYDATA), (std::vector<float>{150, 75, 175, -9}));
}

TEST(PropertyStream, HostPolygonsAreNotTurnedASecondTime) {
    const PolygonRecord triangle{{{5, 0, 0}, {0, 5, 0}, {0, 0, 5}}, 3, RGB(200, 0, 0), 1, 0};
    Chart source(QGO_SGRAPH3D);
    source.Set({{QGP_nPOLYMODE, QGPLY_USERPOLYGONS}, {QGP_nDEGREEOFROTATION, 90}});
    ASSERT_EQ(QGvset(source, QGP_aPOLYGONDATA, &triangle, 1), 1);
    const auto vertices = [](const Bytes& stream) {
        const auto end =
            stream.begin() + static_cast<int>(Find(stream, std::string("\3\0\0\0\xC8\0\0\0", 8)));
        return Bytes(end - sizeof triangle.vertices, end);
    };
    const Bytes stream = source.Store();
    ASSERT_TRUE(source.Build(400, 300));
    EXPECT_EQ(vertices(source.Store()), vertices(stream));

    Chart copy(QGO_SGRAPH3D);
    ASSERT_TRUE(copy.Load(stream));
    ASSERT_TRUE(copy.Build(400, 300));
    EXPECT_EQ(vertices(copy.Store()), vertices(stream));
}

}  // namespace
}  // namespace qg::test
