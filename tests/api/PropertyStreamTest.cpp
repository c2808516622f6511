// The property streams: their bytes in every version, and what loading and resetting do to a chart.
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <climits>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <limits>
#include <map>
#include <set>
#include <sstream>
#include <string_view>

#include "support/EveryProperty.h"
#include "support/StreamEncoder.h"
#include "support/StreamLayouts.h"

namespace qg::test {
namespace {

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
    EXPECT_TRUE(SameBytes(stream, EncodeStream(chart, kCurrentVersion).bytes));
    EXPECT_TRUE(SameBytes(chart.Store(/*partial=*/true), EncodeStream(chart, kCurrentVersion, true).bytes));

    Chart copy(GetParam());
    ASSERT_TRUE(copy.Load(stream));
    EXPECT_TRUE(SameBytes(copy.Store(), stream));
}

TEST_P(StreamOfKind, EveryOlderVersionIsReadToItsLastByte) {
    Chart chart(GetParam());
    Scramble(chart);
    for (const int version : OlderVersions()) {
        SCOPED_TRACE(version);
        Bytes stream = EncodeStream(chart, version).bytes;
        Chart copy(GetParam());
        ASSERT_TRUE(copy.Load(stream));
        EXPECT_TRUE(SameBytes(EncodeStream(copy, version).bytes, stream));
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

// A stream that is damaged, or that is refused only once it has been read to its end, leaves the chart as it
// was on every way in, down to what no stream holds.
TEST_P(StreamOfKind, AFailedLoadLeavesTheChartExactlyAsItWas) {
    constexpr char kFile[] = "failed-load.bin";
    constexpr RECT kRect{0, 0, 400, 300};
    const int type = GetParam();
    Chart source(type);
    Scramble(source);
    source.Set(QGP_nPOINTS, 0x1234);
    Host host;
    Chart chart(host, type);
    ASSERT_TRUE(chart.SetLabels(QGP_szaCUSTOMMENUTEXT, {"Kept"}).Build());
    host.TakeCodes();
    const Snapshot before = TakeSnapshot(chart);
    const Bytes stored = chart.Store();

    for (const bool partial : {false, true}) {
        const Bytes intact = source.Store(partial);
        Bytes beyondItsData = intact;
        const std::size_t counts = Find(intact, std::string("\3\0\0\0\x34\x12\0\0", 8));
        ASSERT_NE(counts, std::string::npos);
        Overwrite(beyondItsData, counts + 4, 1 << 25);
        for (const Bytes& stream : {Bytes(intact.begin(), intact.begin() + intact.size() / 2),
                                    Bytes(intact.begin(), intact.end() - 1), beyondItsData}) {
            SCOPED_TRACE(testing::Message() << (partial ? "partial, " : "") << stream.size() << " bytes");
            EXPECT_FALSE(chart.Load(stream, partial));
            if (!partial) {
                const Bytes file = ChartFile(type, stream);
                std::ofstream(kFile, std::ios::binary)
                    .write(reinterpret_cast<const char*>(file.data()), std::ssize(file));
                EXPECT_EQ(QGloadfromfile(chart, kFile), 0);
                EXPECT_FALSE(QGcreatefromfile(kFile, host.Window(), &kRect, 9));
            }
            EXPECT_TRUE(SameBytes(chart.Store(), stored));
        }
    }
    std::remove(kFile);
    EXPECT_EQ(Differences(before, TakeSnapshot(chart)), std::set<UINT>{});
    EXPECT_EQ(host.TakeCodes(), std::vector<int>{});  // nor did a window of QGcreatefromfile come and go

    ASSERT_TRUE(chart.Load(source.Store()));
    EXPECT_TRUE(SameBytes(chart.Store(), source.Store()));
}

// Left alone: the window that the chart would talk to, and the diagnostics of the whole process.
const std::set<UINT> kLeftAlone = {QGP_nHOSTWINDOW, QGP_nDEBUGOUTPUT};

// Sets a number, or a single float or double to `real`.
void SetNumber(const Chart& chart, UINT id, int number, double real) {
    const int size = kLeftAlone.contains(id) ? 0 : QGvget(chart, id, nullptr);
    const float single = static_cast<float>(real);
    if (size == sizeof real) {
        QGvset(chart, id, &real, 1);
    } else if (size == sizeof single) {
        QGvset(chart, id, &single, 1);
    } else if (size < 0) {
        QGnset(chart, id, number);
    }
}

// Whatever a chart accepts, however wild, it must be able to load again, from the files that it writes too.
TEST_P(StreamOfKind, WhatAChartStoresLoadsAgain) {
    constexpr char kFile[] = "loads-again.bin";
    using Real = std::numeric_limits<double>;
    constexpr int kEachAlone = 0x3FFFFFFF;
    const std::pair<int, double> kEdges[] = {{INT_MIN, -Real::infinity()},
                                             {-1, -Real::max()},
                                             {0, Real::quiet_NaN()},
                                             {1, Real::denorm_min()},
                                             {2, -0.0},
                                             {0x7FFF, 1e300},
                                             {0xFFFF, Real::infinity()},
                                             {0x10000, Real::max()},
                                             {kEachAlone, 1e-300},
                                             {INT_MAX, 3.4e38}};
    for (const auto& [number, real] : kEdges) {
        for (const bool reinitialised : {false, true}) {
            const auto loadsAgain = [&](Chart& chart) {
                if (reinitialised) {
                    QGreinitialize(chart);
                }
                return ReloadFault(chart);
            };
            const char* const then = reinitialised ? ", reinitialised" : "";
            // Once the subsets take a value, that of the points may be refused: each count is tried alone
            // too.
            for (const UINT count : {QGP_nSUBSETS, QGP_nPOINTS}) {
                Chart alone(GetParam());
                QGnset(alone, count, number);
                EXPECT_EQ(loadsAgain(alone), "") << count << " set to " << number << then;
            }
            // The global record sets both counts at once, as they stand, without sizing the data. Counts
            // below one, which a chart takes for one, are taken, however far below.
            for (const auto& [subsets, points] : {std::pair{number, 2}, {2, number}, {number, number}}) {
                Chart global(GetParam());
                const int taken = DeclareCounts(global, subsets, points);
                if (number <= 1) {
                    EXPECT_EQ(taken, 1) << "global counts " << subsets << " and " << points;
                }
                EXPECT_EQ(loadsAgain(global), "") << "global counts " << subsets << " and " << points << then;
            }
            // With every property set, its files come back too.
            const auto comesBack = [&](Chart& chart) {
                const std::string fault = loadsAgain(chart);
                return fault.empty() ? FileFault(chart, kFile) : fault;
            };
            Chart chart(GetParam());
            ForEachProperty(chart, [&](UINT id, int) { SetNumber(chart, id, number, real); });
            const std::string fault = comesBack(chart);
            // Another property's value may hide the fault of one: at a value far beyond credible counts,
            // each property is also set alone and its stream loaded again.
            const bool eachAlone = number == kEachAlone && !reinitialised;
            if (fault.empty() && !eachAlone) {
                continue;
            }
            // Which settings it takes, each on a chart of its own.
            std::set<UINT> culprits;
            std::string firstFault = fault;
            for (UINT id = kFirstId; id <= kLastId; ++id) {
                if (!QGValidateProperty(GetParam(), id)) {
                    continue;
                }
                Chart alone(GetParam());
                SetNumber(alone, id, number, real);
                if (const std::string its = fault.empty() ? loadsAgain(alone) : comesBack(alone);
                    !its.empty()) {
                    culprits.insert(id);
                    firstFault = firstFault.empty() ? its : firstFault;
                }
            }
            if (!firstFault.empty()) {
                ADD_FAILURE() << firstFault << " after " << number << " or " << real << then << ": "
                              << testing::PrintToString(culprits);
            }
        }
    }
    std::remove(kFile);
}

// A chart's labels are counted for its subsets and points when it is reinitialised; a chart that has fewer of
// them since, by its setters or by a partial stream, still stores what loads again.
TEST_P(StreamOfKind, LabelsCountedForMoreSubsetsAndPointsLoadAgain) {
    Chart set(GetParam());
    Chart loaded(GetParam());
    for (Chart* chart : {&set, &loaded}) {
        chart->SetData(std::vector(12, std::vector<float>(9, 5)));
        QGreinitialize(*chart);
    }
    set.Set({{QGP_nSUBSETS, 3}, {QGP_nPOINTS, 2}});
    EXPECT_EQ(ReloadFault(set), "");

    ASSERT_TRUE(loaded.Load(Chart(GetParam()).SetData({{1, 2}, {3, 4}, {5, 6}}).Store(true), true));
    ASSERT_EQ(loaded.Get(QGP_nSUBSETS), 3);
    EXPECT_EQ(ReloadFault(loaded), "");
}

// A look keeps the chart's counts, which must be credible for the data of the chart that it goes into: the
// look of a chart of many subsets loads back into it, but not into a fresh chart, which it leaves as it was.
TEST_P(StreamOfKind, ALookOfManySubsetsLoadsOnlyIntoAChartWithTheirData) {
    constexpr int kSubsets = 70'000;  // more above a fresh chart's cells than a count may claim
    Chart large(GetParam());
    ASSERT_EQ(QGnset(large, QGP_nSUBSETS, kSubsets), 1);
    const Bytes look = large.Store(true);
    Chart fresh(GetParam());
    const Bytes before = fresh.Store();
    EXPECT_FALSE(fresh.Load(look, true));
    EXPECT_EQ(fresh.Store(), before);
    EXPECT_TRUE(large.Load(look, true));
    EXPECT_EQ(large.Store(true), look);
}

// Counts below one, which only the global record sets, load again, and the chart that has them answers its
// host before it is reinitialised, which takes each of them for one.
TEST_P(StreamOfKind, CountsBelowOneServeTheHostBeforeAReinitialisation) {
    const Host host;
    for (const auto& [subsets, points] :
         {std::pair{INT_MIN, 2}, {2, INT_MIN}, {INT_MIN, INT_MIN}, {0, 0}, {-5, 1000}}) {
        const std::string counts = std::to_string(subsets) + " and " + std::to_string(points);
        Chart source(GetParam());
        ASSERT_EQ(DeclareCounts(source, subsets, points), 1) << counts;
        const Bytes stream = source.Store();

        Chart loaded(host, GetParam(), 300, 200);
        ASSERT_TRUE(loaded.Load(stream)) << counts;
        EXPECT_EQ(loaded.Store(), stream) << counts;
        EXPECT_EQ(loaded.Get(QGP_nSUBSETS), subsets);
        EXPECT_EQ(loaded.Get(QGP_nPOINTS), points);
        QGresetimage(loaded, 0, 0);
        loaded.Command(53042);  // the menu's grid lines, which rebuild the image as the counts stand
        for (const UINT id : {QGP_faYDATA, QGP_daYDATA, QGP_szaSUBSETLABELS, QGP_szaPOINTLABELS}) {
            QGvget(loaded, id, nullptr);
            float value = 0;
            QGvgetcell(loaded, id, 0, &value);
        }
        loaded.GetText(QGP_szaSUBSETLABELS);
        const float one = 1;
        QGvsetcell(loaded, QGP_faYDATA, 0, &one);
        const SIZE size{200, 150};
        if (HGLOBAL block = nullptr; QGcopypngtohglobal(loaded, &size, &block)) {
            GlobalFree(block);
        }
        RedrawWindow(loaded, nullptr, nullptr, RDW_INVALIDATE | RDW_UPDATENOW);

        ASSERT_EQ(QGreinitialize(loaded), 1) << counts;
        EXPECT_EQ(loaded.Get(QGP_nSUBSETS), std::max(subsets, 1)) << counts;
        EXPECT_EQ(loaded.Get(QGP_nPOINTS), std::max(points, 1)) << counts;
        EXPECT_EQ(ReloadFault(loaded), "") << counts;
    }
}

// A contour plot whose counts the global record has set below one draws an empty grid when a menu command
// rebuilds it before it is reinitialised.
TEST(PropertyStream, ContoursOfCountsBelowOneAreAnEmptyGrid) {
    const Host host;
    constexpr int kSide = 6;
    std::vector<float> east;
    std::vector<float> north;
    for (int row = 0; row < kSide; ++row) {
        for (int column = 0; column < kSide; ++column) {
            east.push_back(static_cast<float>(column));
            north.push_back(static_cast<float>(row));
        }
    }
    for (const UINT method : {QGPM_CONTOURLINES, QGPM_CONTOURCOLORS}) {
        for (const auto& [subsets, points] :
             {std::pair{INT_MIN, kSide}, {kSide, INT_MIN}, {INT_MIN, INT_MIN}}) {
            Chart contour(host, QGO_SGRAPH, 300, 200);
            contour.Set({{QGP_nSUBSETS, kSide}, {QGP_nPOINTS, kSide}, {QGP_nALLOWCONTOURCOLORS, 1}})
                .Set(QGP_nPLOTTINGMETHOD, static_cast<int>(method))
                .SetFloats(QGP_faXDATA, east)
                .SetFloats(QGP_faYDATA, north)
                .SetFloats(QGP_faZDATA, north);
            ASSERT_TRUE(contour.Build());
            ASSERT_EQ(DeclareCounts(contour, subsets, points), 1);
            contour.Command(53091);  // a contour style from the menu, which rebuilds the image at once
            EXPECT_EQ(contour.Get(QGP_nSUBSETS), subsets);
            EXPECT_TRUE(contour.Build());
        }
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
    ASSERT_TRUE(chart.Load(EncodeStream(old, 3006).bytes));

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

// The version from which the x/y part of a graph's stream holds each property: 0 for all streams.
std::map<UINT, int> FirstVersions() {
    std::map<UINT, int> first;
    int version = 0;
    std::istringstream layout(std::string(kXyCoreLayout) + kCartesianLayout);
    for (std::string token; layout >> token;) {
        if (token.front() == '@') {
            version = std::stoi(token.substr(1));
        } else if (std::string_view("nsvFDUWLMGZ").find(token.front()) != std::string_view::npos &&
                   token.size() > 1 && std::isdigit(static_cast<unsigned char>(token[1]))) {
            first.try_emplace(static_cast<UINT>(std::stoi(token.substr(1))), version);
        }
    }
    return first;
}

// What an older stream lacks keeps the chart's value, but for the few that such a stream's chart had fixed.
TEST(PropertyStream, AnOldStreamLeavesWhatItLacks) {
    const std::set<UINT> kGivenToOldStreams = {
        QGP_dwOUTLINECOLOR,          QGP_dwHATCHBACKCOLOR,     QGP_nSCALEDATABYPOWEROFTEN,
        QGP_nCUSTOMIZEHOSTSETTINGS,  QGP_nCUSTOMMENUDELIMITER, QGP_dwTABACKCOLOR,
        QGP_dwTATEXTCOLOR,           QGP_nTATEXTSIZE,          QGP_nLEGENDSTYLE,
        QGP_nMULTIAXISSEPARATORSIZE, QGP_nANGLEINDEX};
    const std::map<UINT, int> first = FirstVersions();
    for (const int type : {QGO_GRAPH, QGO_SGRAPH}) {
        Chart scrambled(type);
        Scramble(scrambled);
        const Snapshot before = TakeSnapshot(scrambled);
        for (const int version : OlderVersions()) {
            SCOPED_TRACE(testing::Message() << type << " " << version);
            Chart chart(type);
            ASSERT_TRUE(chart.Load(scrambled.Store()));
            ASSERT_TRUE(chart.Load(EncodeStream(Chart(type), version).bytes));
            std::set<UINT> changed;
            for (const UINT id : Differences(before, TakeSnapshot(chart))) {
                const auto row = first.find(id);
                if (row != first.end() && row->second > version && !kGivenToOldStreams.contains(id)) {
                    changed.insert(id);
                }
            }
            EXPECT_EQ(changed, std::set<UINT>{});
        }
    }
}

TEST(PropertyStream, CarriesThePageOfSubsetsLastBuilt) {
    Chart chart(QGO_GRAPH);
    chart.SetData(std::vector(9, std::vector<float>{1, 2, 3}));
    ASSERT_TRUE(chart.Set({{QGP_nSUBSETSTOGRAPH, 3}, {QGP_nCURRENTSCROLLROW, 5}}).Build());
    // The page at row 5 starts with the fifth subset. A list of ints is its count followed by its elements.
    const auto page = [](std::vector<int> list) {
        list.insert(list.begin(), static_cast<int>(list.size()));
        return std::string(reinterpret_cast<const char*>(list.data()), list.size() * sizeof(int));
    };
    const Bytes stream = chart.Store();
    EXPECT_NE(Find(stream, page({4, 5, 6})), std::string::npos);

    Chart copy(QGO_GRAPH);
    ASSERT_TRUE(copy.Load(stream));
    EXPECT_EQ(copy.Store(), stream);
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

TEST(PropertyStream, AHeadOfVersionOneBringsOnlyTheCommonPart) {
    Chart source(QGO_GRAPH);
    source.SetText(QGP_szMAINTITLE, "Common").Set(QGP_nPLOTTINGMETHOD, QGPM_BAR);
    const Bytes headerless = EncodeStream(source, 0).bytes;
    Bytes stream = kStreamId;
    stream.insert(stream.end(), {1, 0, 0, 0});
    stream.insert(stream.end(), headerless.begin(), headerless.end());

    Chart chart(QGO_GRAPH);
    chart.Set(QGP_nPLOTTINGMETHOD, QGPM_AREA);
    ASSERT_TRUE(chart.Load(stream));
    EXPECT_EQ(chart.GetText(QGP_szMAINTITLE), "Common");
    EXPECT_EQ(chart.Get(QGP_nPLOTTINGMETHOD), QGPM_AREA);

    ASSERT_TRUE(chart.Load(headerless));
    EXPECT_EQ(chart.Get(QGP_nPLOTTINGMETHOD), QGPM_BAR);
}

// A version is a signed number: one below zero comes before every other and is read in the oldest layout.
TEST(PropertyStream, AHeadOfANegativeVersionIsOfTheOldestLayout) {
    Chart source(QGO_GRAPH);
    Scramble(source);
    const Bytes headerless = EncodeStream(source, kHeaderless).bytes;
    for (const int version : {-1, INT_MIN}) {
        Bytes stream = kStreamId;
        stream.resize(stream.size() + sizeof version);
        Overwrite(stream, kStreamId.size(), version);
        stream.insert(stream.end(), headerless.begin(), headerless.end());

        Chart chart(QGO_GRAPH);
        ASSERT_TRUE(chart.Load(stream)) << version;
        EXPECT_TRUE(SameBytes(EncodeStream(chart, kHeaderless).bytes, headerless));
    }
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
