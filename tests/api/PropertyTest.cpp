// The property accessors: which identifiers they take, what they do with values, and bad input.
#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <cmath>
#include <cstring>
#include <functional>
#include <utility>

#include "support/DebugLog.h"
#include "support/EveryProperty.h"

namespace qg::test {
namespace {

using Ints = std::vector<int>;
using Floats = std::vector<float>;

// A handle value that the tests use as one belonging to no chart. With it the number and data
// getters return -1 and log QGERR_INVALIDHANDLE, unless a null pointer in the same call is noticed
// first.
const HWND kNoChart = reinterpret_cast<HWND>(31234);

// Whether `change` makes the next image request reinitialise the chart.
template <typename Change>
bool Marks(Chart& chart, Change change) {
    // Building first uses up the reset that creating the chart or an earlier change left pending.
    // Without it a previous change on the same chart would be counted as the work of this one, and
    // the callers that expect false would fail.
    chart.Build(200, 150);
    change();
    // The log is opened after the change and just before the image request, so the count below is
    // about what the request reports and not about what the setter said.
    DebugLog log;
    QGgetmeta(chart);
    // The reinitialisation is recognised by its diagnostic alone, so this helper depends on the
    // image request logging QGERR_FORCEREINITRESET whenever it resets the chart.
    return std::ranges::count(log.Take(), QGERR_FORCEREINITRESET) > 0;
}

// The value travels as a bare address, so T has to be the element type of the list: float for
// QGP_faYDATA, int for QGP_naANGLES, double for QGP_daYDATA. Passing 3 where 3.0F is meant would
// hand over the bytes of an int. Cell -1 is not a place in the list but asks for a new size.
template <typename T>
int SetCell(const Chart& chart, UINT id, int cell, T value) {
    return QGvsetcell(chart, id, cell, &value);
}

// Picks identifiers on either side of the block edges, such as 3599 and 3600 for a graph or 3299
// and 3300 for the scientific one. Kind 999 does not exist and still gets 2500, because the block
// from 2100 to 2999 is common to whatever kind is asked about. UINT(-5) wraps to 4294967291, far
// above the last block.
TEST(Properties, ValidationGoesByBlocksAndTwoLists) {
    struct Case {
        int type;
        UINT id;
        bool accepted;
    };
    DebugLog log;
    for (const auto& [type, id, accepted] : std::initializer_list<Case>{{999, 2500, true},
                                                                        {999, 3000, false},
                                                                        {QGO_GRAPH, 2099, false},
                                                                        {QGO_GRAPH, UINT(-5), false},
                                                                        {QGO_GRAPH, 3599, true},
                                                                        {QGO_GRAPH, 3600, false},
                                                                        {QGO_SGRAPH, 3299, true},
                                                                        {QGO_SGRAPH, 3300, false},
                                                                        {QGO_SGRAPH, 3899, true},
                                                                        {QGO_PGRAPH, 3650, true},
                                                                        {QGO_PGRAPH, 3900, false},
                                                                        {QGO_PIECHART, 3001, false},
                                                                        {QGO_PIECHART, 3049, true},
                                                                        {QGO_PIECHART, 3999, true},
                                                                        {QGO_SGRAPH3D, 3001, false},
                                                                        {QGO_SGRAPH3D, 3141, true},
                                                                        {QGO_SGRAPH3D, 4199, true},
                                                                        {QGO_SGRAPH3D, 4200, false}}) {
        SCOPED_TRACE(testing::Message() << type << ' ' << id);
        EXPECT_EQ(QGValidateProperty(type, id), accepted);
        // A refusal is logged as an unknown property, except on the 3-D graph, which refuses in
        // silence. Its rows 3001 and 4200 therefore expect an empty log together with a false
        // result.
        EXPECT_EQ(log.Take(), accepted || type == QGO_SGRAPH3D ? Ints{} : Ints{QGERR_UNKNOWNPROPERTY});
    }
}

// Every identifier from below the first block to above the last, for every kind and an unknown one.
TEST(Properties, EachKindTakesItsBlocksAndNothingElse) {
    // Both ends belong to the block, so a single identifier is written with the same number twice.
    struct Block {
        UINT first;
        UINT last;
    };
    // With the clamp margin (3064) and the point-skip tolerance (3104), which the 3-D graph keeps and stores.
    const Block taken3D[] = {
        {3000, 3000}, {3005, 3005}, {3011, 3014}, {3016, 3016}, {3017, 3017}, {3024, 3024}, {3027, 3027},
        {3029, 3029}, {3032, 3032}, {3033, 3033}, {3035, 3035}, {3036, 3036}, {3038, 3038}, {3040, 3040},
        {3042, 3042}, {3043, 3043}, {3050, 3050}, {3055, 3055}, {3057, 3057}, {3060, 3060}, {3063, 3064},
        {3078, 3078}, {3081, 3081}, {3082, 3082}, {3089, 3089}, {3090, 3090}, {3092, 3092}, {3095, 3095},
        {3100, 3100}, {3104, 3105}, {3116, 3116}, {3130, 3130}, {3138, 3142}, {3155, 3157}, {3160, 3160},
        {3162, 3162}, {3163, 3163}, {3202, 3202}, {3208, 3208}, {3210, 3210}, {3211, 3211}, {3213, 3213},
        {3214, 3214}, {3216, 3219}, {3221, 3223}, {3227, 3229}, {3236, 3236}, {3242, 3242}, {3244, 3244},
        {3246, 3246}, {3258, 3258}, {3260, 3264}, {3268, 3271}, {3276, 3276}, {3277, 3277}, {3279, 3279},
        {3280, 3280}, {3287, 3287}, {3289, 3293}, {3415, 3415}, {3600, 3600}, {3605, 3605}, {3615, 3615},
        {3620, 3620}, {3625, 3625}, {3630, 3630}, {3635, 3635}, {3642, 3646}, {3656, 3656}, {3658, 3658},
        {3659, 3659}, {3674, 3674}, {3682, 3685}, {3690, 3690}, {3691, 3691}, {4000, 4199}};
    const auto in = [](UINT id, UINT first, UINT last) { return id >= first && id <= last; };
    // Restates the rule independently of the library, so that the loop below can compare the two
    // for each identifier. The common block is tested before the kind, which is how the unknown
    // kind 999 comes to accept 2100 to 2999 and then falls to the default for the rest.
    const auto accepts = [&](int type, UINT id) {
        if (in(id, 2100, 2999)) {
            return true;
        }
        switch (type) {
            case QGO_GRAPH:
                return in(id, 3000, 3599);
            case QGO_SGRAPH:
                return in(id, 3000, 3299) || in(id, 3600, 3899);
            case QGO_PGRAPH:
                return in(id, 3000, 3899);
            case QGO_PIECHART:
                // A pie takes just four identifiers out of the graphs' range besides its own block
                // from 3900 to 3999. A new property in the 3000s that a pie should accept has to
                // be added here as well.
                return id == QGP_fLEGENDSCALE || id == QGP_naGRAPHRECTPIXELS || id == QGP_nLEGENDLOCATION ||
                       id == 3159 || in(id, 3900, 3999);
            case QGO_SGRAPH3D:
                return std::ranges::any_of(taken3D, [&](const Block& b) { return in(id, b.first, b.last); });
            default:
                return false;
        }
    };
    // Runs 2301 identifiers for six kinds, 13806 checks in all. Starting at 2000 and ending at
    // 4300 leaves a margin outside the blocks, so a block that grows by one at either end is
    // noticed.
    for (const int type : {QGO_GRAPH, QGO_PIECHART, QGO_SGRAPH, QGO_PGRAPH, QGO_SGRAPH3D, 999}) {
        for (UINT id = 2000; id <= 4300; ++id) {
            EXPECT_EQ(QGValidateProperty(type, id), accepts(type, id))
                << "type " << type << ", property " << id;
        }
    }
}

TEST(Properties, FailuresHaveTheirOwnResultsAndDiagnostics) {
    const Chart chart(QGO_GRAPH);
    DebugLog log;
    char buffer[300] = "";
    // The call under test is an argument, so it has already run and logged by the time the body
    // reads the log. The log is emptied only if the result was right; after a wrong result its
    // message stays behind and can make the following check fail too, so the first failure is the
    // one to look at.
    const auto fails = [&](int result, int expected, int message) {
        return result == expected && log.Take() == Ints{message};
    };
    EXPECT_TRUE(fails(QGnget(kNoChart, QGP_nPOINTS), -1, QGERR_INVALIDHANDLE));
    EXPECT_TRUE(fails(QGvget(kNoChart, QGP_faYDATA, nullptr), -1, QGERR_INVALIDHANDLE));
    // One diagnostic goes with two results. An identifier that the number getter does not know
    // here gives 0, while the main title, which exists but is no number, gives -1, so a caller
    // cannot tell the cases apart by the message alone.
    EXPECT_TRUE(fails(QGnget(chart, QGP_nGROUPING), 0, QGERR_UNKNOWNPROPERTY));
    EXPECT_TRUE(fails(QGnget(chart, QGP_szMAINTITLE), -1, QGERR_UNKNOWNPROPERTY));
    EXPECT_TRUE(fails(QGnset(chart, QGP_dwWORKINGDESKFORECOLOR, 1), 0, QGERR_UNKNOWNPROPERTY));
    EXPECT_TRUE(fails(QGszget(chart, QGP_szaMULTISUBTITLES, buffer), 0, QGERR_UNKNOWNPROPERTY));
    EXPECT_TRUE(fails(QGvget(chart, QGP_faAPPENDYDATA, nullptr), -1, QGERR_UNKNOWNPROPERTY));
    EXPECT_TRUE(fails(QGvset(chart, QGP_naKEYDOWNDATA, buffer, 1), 0, QGERR_UNKNOWNPROPERTY));
    EXPECT_TRUE(fails(QGvsetcell(chart, QGP_daBESTFITCOEFFICIENTS, 0, buffer), 0, QGERR_UNKNOWNPROPERTY));
    // A null pointer for a single value is an error of its own, although other setters accept
    // null: an empty text for QGszset, or null data for an append.
    EXPECT_TRUE(fails(QGvset(chart, QGP_dMANUALMINY, nullptr, 0), 0, QGERR_NULLDATA));
    EXPECT_TRUE(fails(QGnset(chart, QGP_nROTATIONINCREMENT, 3), 0, QGERR_UNKNOWNPROPERTY));
    // The 3-D graph takes its whole block, and has no number 4100.
    const Chart graph3D(QGO_SGRAPH3D);
    // Being accepted by QGValidateProperty is not the same as existing. 4100 lies inside the block
    // 4000 to 4199 and passes validation, yet both the setter and the getter report it as unknown.
    EXPECT_TRUE(fails(QGnset(graph3D, 4100, 1), 0, QGERR_UNKNOWNPROPERTY));
    EXPECT_TRUE(fails(QGnget(graph3D, 4100), -1, QGERR_UNKNOWNPROPERTY));

    // The pointer is looked at before the handle.
    EXPECT_TRUE(fails(QGvset(kNoChart, QGP_faXDATA, nullptr, 5), 0, QGERR_NULLDATA));
    // Both arguments are bad here, and the message names the data. Swapping the two checks in the
    // library would turn it into QGERR_INVALIDHANDLE and fail this line.
    EXPECT_TRUE(fails(QGvsetcellEx(kNoChart, QGP_faXDATA, 0, 0, nullptr), 0, QGERR_NULLDATA));
    EXPECT_TRUE(fails(QGgetglobal(kNoChart, nullptr), 0, QGERR_NULLDESTINATION));

    // For a null destination on a good handle only the result 0 is checked; the log is not looked
    // at. The last line shows that QGsetgraph reports success even without a chart or data.
    EXPECT_EQ(QGszget(chart, QGP_szMAINTITLE, nullptr), 0);
    EXPECT_EQ(QGvgetcell(chart, QGP_faYDATA, 0, nullptr), 0);
    EXPECT_EQ(QGsetgraph(kNoChart, nullptr), 1);
}

// Gives the properties distinct values first and reads them back afterwards. If two identifiers
// wrote to the same place, the later write would show through the earlier one, and that identifier
// would turn up in the set of differences.
TEST(Properties, NoTwoIdentifiersShareAValueButTheSecondNames) {
    for (const int type : kAllChartTypes) {
        SCOPED_TRACE(type);
        Chart chart(type);
        const Snapshot given = Scramble(chart);

        std::set<UINT> expected;
        // This switch reads as 0 on the other kinds whatever it is given, so it differs from the
        // scrambled value there. The test of the common numbers states the same rule in its own
        // terms, and the two have to be changed together.
        if (type != QGO_GRAPH) {
            expected.insert(QGP_nALLOWPOINTSPAGE);
        }
        // The subset switch is kept by the three x/y kinds and reads as 0 on the pie and the 3-D
        // graph.
        if (type == QGO_PIECHART || type == QGO_SGRAPH3D) {
            expected.insert(QGP_nALLOWSUBSETSPAGE);
        }
        if (type == QGO_SGRAPH || type == QGO_PGRAPH) {
            expected.insert(QGP_nAXISSEPARATORLINEALT);
        }
        if (type == QGO_PGRAPH) {
            expected.insert({QGP_nPOINTLABELORIENTATION, QGP_nNOPOINTSELECTION});
        }
        // The sets must match exactly, so the test fails both when a new pair of identifiers
        // starts to share a value and when a listed one stops doing so.
        EXPECT_EQ(Differences(given, TakeSnapshot(chart)), expected);
    }
}

TEST(Properties, SettersAdjustWhatTheyAreGiven) {
    struct Case {
        int type;
        UINT id;
        int given;
        int kept;
    };
    // Three ways of adjusting appear in these rows. A working axis is clamped into 0 to 5, so 9
    // becomes 5 and -3 becomes 0. A data precision is capped at 3 but has no lower bound, so -4
    // stays. A working table outside 0 to 19 is ignored, so 20 leaves the 0 that a new chart
    // starts with.
    for (const auto& [type, id, given, kept] : std::initializer_list<Case>{
             {QGO_GRAPH, QGP_nSUBSETS, 0, 1},
             {QGO_GRAPH, QGP_nDATAPRECISION, 6, 3},
             {QGO_GRAPH, QGP_nUSERDATAPRECISION, -4, -4},
             {QGO_GRAPH, QGP_nWORKINGAXIS, 9, 5},
             {QGO_PGRAPH, QGP_nWORKINGAXIS, -3, 0},
             {QGO_GRAPH, QGP_nWORKINGTABLE, 20, 0},
             {QGO_GRAPH, QGP_nMINIMUMPOINTSIZE, -1, 0},
             {QGO_SGRAPH, QGP_nMINIMUMPOINTSIZE, 4, 0},
             {QGO_GRAPH, QGP_nCLAMPMARGIN, -7, 0},
             {QGO_GRAPH, QGP_nCLAMPMARGIN, INT_MAX, 2'000'000'002},  // kept as a float
             {QGO_GRAPH, QGP_nPOINTSTOGRAPH, 5, 0},
             {QGO_GRAPH, QGP_nUSERPOINTSTOGRAPH, 4, 4},
             {QGO_GRAPH, QGP_nUSERPOINTSTOGRAPH, -2, 0},
             {QGO_PGRAPH, QGP_nUSERPOINTSTOGRAPH, 5, 0},
             {QGO_GRAPH, QGP_nSUBSETSTOGRAPH, -1, 0},
             {QGO_SGRAPH, QGP_nUSERSUBSETSTOGRAPH, -1, 0},
             {QGO_PGRAPH, QGP_nUSERSUBSETSTOGRAPH, 50, 50},
             {QGO_GRAPH, QGP_nPLOTTINGMETHOD, QGPM_BARSTACKED, QGPM_LINE},
             {QGO_GRAPH, QGP_nUSERPLOTTINGMETHOD, QGPM_AREASTACKED, QGPM_LINE},
             {QGO_GRAPH, QGP_nPLOTTINGMETHOD, QGPM_BARSTACKEDPERCENT + 1, QGPM_BARSTACKEDPERCENT + 1},
             {QGO_SGRAPH, QGP_nPLOTTINGMETHOD, QGPM_BARSTACKED, QGPM_BARSTACKED},
             {QGO_PGRAPH, QGP_nUSERPLOTTINGMETHOD, QGPM_AREASTACKEDPERCENT, QGPM_AREASTACKEDPERCENT},
             {QGO_SGRAPH3D, QGP_nPLOTTINGMETHOD, QGPM_BARSTACKED, QGPM_BARSTACKED},
             {QGO_SGRAPH3D, QGP_nMANUALCONTOURSCALECONTROL, 3, 3},
             {QGO_SGRAPH, QGP_nPOLARMODE, 7, QGPOLAR_RX},
             {QGO_GRAPH, QGP_nQUICKSTYLE, QGQS_DARKLINE, QGQS_DARKLINE}}) {
        // A new chart serves each row, so a value kept from one row cannot explain the result of
        // the next. Set still reports nothing about the adjustment; it shows only on reading back.
        EXPECT_EQ(Chart(type).Set(id, given).Get(id), kept) << id;
    }
    // A graph takes the stacked methods only when it draws them in a later pass.
    EXPECT_EQ(Chart(QGO_GRAPH)
                  .Set({{QGP_nSTACKEDLATERPASS, 0}, {QGP_nPLOTTINGMETHOD, QGPM_AREASTACKEDPERCENT}})
                  .Get(QGP_nPLOTTINGMETHOD),
              QGPM_AREASTACKEDPERCENT);
}

// All 211 numbers that every kind has keep what they are given, from INT_MIN to INT_MAX, but where their rule
// says otherwise; those that can only be read refuse.
TEST(Properties, CommonNumbersKeepWhatTheyAreGiven) {
    // These can be read like the other numbers, but a set returns 0, logs an unknown property and
    // leaves the old value in place.
    const UINT readOnly[] = {QGP_nOBJECTTYPE,
                             QGP_dwWORKINGDESKFORECOLOR,
                             QGP_dwWORKINGDESKBACKCOLOR,
                             QGP_dwWORKINGSHADOWCOLOR,
                             QGP_dwWORKINGGRAPHFORECOLOR,
                             QGP_dwWORKINGGRAPHBACKCOLOR,
                             QGP_dwWORKINGTABLEFORECOLOR,
                             QGP_dwWORKINGTABLEBACKCOLOR,
                             QGP_nMEMORYBITMAP,
                             QGP_nMEMORYDC,
                             QGP_nPAINTING};
    // Tested on their own: the counts, and the cursor of the x/y graphs.
    const UINT counts[] = {QGP_nSUBSETS, QGP_nPOINTS};
    // On the x/y kinds a cursor position depends on the data, so it may be refused. On the pie and
    // the 3-D graph these two are plain numbers and go through the loop with the rest.
    const UINT cursor[] = {QGP_nCURSORSUBSET, QGP_nCURSORPOINT};
    const auto in = [](const auto& ids, UINT id) { return std::ranges::find(ids, id) != std::end(ids); };
    for (const int type : kAllChartTypes) {
        const bool xy = type != QGO_PIECHART && type != QGO_SGRAPH3D;
        // Predicts what a read gives after a set. The old value is needed for the properties that
        // ignore what is out of range: a working table of 20 keeps the old table, whereas a
        // precision of 12 becomes 3 and INT_MIN is left alone. Properties not named here must
        // store the number untouched.
        const auto kept = [&](UINT id, int old, int given) {
            switch (id) {
                case QGP_nDATAPRECISION:
                case QGP_nUSERDATAPRECISION:
                    return std::min(given, 3);
                case QGP_nQUICKSTYLE:
                    return given >= QGQS_NONE && given <= QGQS_DARKNOBORDER ? given : old;
                case QGP_nWORKINGTABLE:
                    return given >= 0 && given <= 19 ? given : old;
                case QGP_nALLOWSUBSETSPAGE:
                    return xy ? given : 0;
                case QGP_nALLOWPOINTSPAGE:
                    return type == QGO_GRAPH ? given : 0;
                default:
                    return given;
            }
        };
        Chart chart(type);
        DebugLog log;
        int numbers = 0;
        // The block holds texts and lists as well as numbers. Reading an identifier as a number
        // and looking for a diagnostic sorts them out, so no separate list of the numbers is
        // needed.
        for (UINT id = 2100; id <= 2999; ++id) {
            const int old = chart.Get(id);
            if (!log.Take().empty()) {
                continue;  // not a number
            }
            // Counted before the exceptions are skipped, so the total includes the counts, the
            // cursor and the numbers that can only be read.
            ++numbers;
            if (in(counts, id) || (xy && in(cursor, id))) {
                continue;
            }
            // The values sit around the known limits: 2 is below the precision cap of 3 and 12
            // above it, 19 is the last working table and 20 the first one refused. INT_MIN and
            // INT_MAX show that the rest are stored without clamping or overflow.
            for (const int given : {INT_MIN, -1, 0, 2, 12, 19, 20, 1000, INT_MAX}) {
                SCOPED_TRACE(testing::Message()
                             << "type " << type << ", property " << id << ", value " << given);
                if (in(readOnly, id)) {
                    EXPECT_EQ(QGnset(chart, id, given), 0);
                    EXPECT_EQ(log.Take(), Ints{QGERR_UNKNOWNPROPERTY});
                    EXPECT_EQ(chart.Get(id), old);
                    continue;
                }
                EXPECT_EQ(QGnset(chart, id, given), 1);
                EXPECT_EQ(chart.Get(id), kept(id, old, given));
                EXPECT_EQ(log.Take(), Ints{});
                // The old value is put back because some of these numbers steer others. A working
                // table left at 19, for instance, would make the table properties that follow
                // answer for another table.
                QGnset(chart, id, old);
            }
            // Anything that putting the old value back has logged is dropped here. Left in the
            // log, it would make the next identifier look as if it were not a number and silently
            // skip it.
            log.Take();
        }
        // Guards the sorting above: a number that starts to log on reading would otherwise just be
        // skipped. Adding a common number to the library means raising this total.
        EXPECT_EQ(numbers, 211) << "type " << type;
    }
}

// The file name is set on axis 3 and read on axis 0. The plain graph keeps one for each axis and
// so reads an empty text, while the polar graph has a single background and reads "1700" back.
TEST(Properties, GraphBackgroundsArePerAxisExceptOnThePolarGraph) {
    for (const int type : {QGO_GRAPH, QGO_PGRAPH}) {
        Chart chart(type);
        chart.Set(QGP_nWORKINGAXIS, 3).SetText(QGP_szGRAPHBMPFILENAME, "1700").Set(QGP_nWORKINGAXIS, 0);
        EXPECT_EQ(chart.GetText(QGP_szGRAPHBMPFILENAME), type == QGO_PGRAPH ? "1700" : "");
    }
}

// The numbers of the x/y graphs that each axis keeps for itself.
const UINT kPerAxisNumbers[] = {QGP_nCOMPARISONPLOTTINGMETHOD,
                                QGP_nUSERCOMPARISONPLOTTINGMETHOD,
                                QGP_nHIGHLOWSTYLE,
                                QGP_nSHOWYAXIS,
                                QGP_nSHOWRYAXIS,
                                QGP_nNEGATEYNUMBERS,
                                QGP_nNEGATERYNUMBERS,
                                QGP_nMANUALYPOWEROFTEN,
                                QGP_dwYAXISCOLOR,
                                QGP_dwRYAXISCOLOR,
                                QGP_nYPOWEROFTEN,
                                QGP_nEXTENDYTICKS,
                                QGP_nEXTENDRYTICKS,
                                QGP_nYAXISSCALECONTROL,
                                QGP_nMANUALSCALECONTROLY,
                                QGP_nPLOTTINGMETHOD,
                                QGP_nDECADEGRIDY,
                                QGP_nDECADEGRIDRY,
                                QGP_nUSERPLOTTINGMETHOD,
                                QGP_nYAXISTICKMARKS,
                                QGP_nRYAXISTICKMARKS,
                                QGP_nCOMPARISONSUBSETS,
                                QGP_nYSCALEPERCENT,
                                QGP_nYSCALEOFFSET,
                                QGP_nRYSCALEPERCENT,
                                QGP_nRYSCALEOFFSET,
                                QGP_nCUSTOMGRIDNUMBERS,
                                QGP_nCUSTOMGRIDNUMBERSRY,
                                QGP_nRYAXISCOMPARISONSUBSETS,
                                QGP_nRYAXISSCALECONTROL,
                                QGP_nMANUALRYPOWEROFTEN,
                                QGP_nMANUALSCALECONTROLRY,
                                QGP_nRYPOWEROFTEN,
                                QGP_nPLOTOPTION,
                                QGP_nMANUALYAXISGRID,
                                QGP_nMANUALRYAXISGRID,
                                QGP_nFORCERIGHTYAXIS};

// Every number of the blocks of the graphs reads back what it was given, on the working axis alone where
// each axis keeps one, and on every axis otherwise.
TEST(Properties, TheGraphsNumbersKeepWhatTheyAreGiven) {
    const UINT readOnly[] = {QGP_nPOINTSCROLLPOSITIONS, QGP_nPOINTSCROLLSTEP};
    DebugLog log;
    for (const int type : {QGO_GRAPH, QGO_SGRAPH, QGO_PGRAPH, QGO_SGRAPH3D}) {
        for (UINT id = 3000; id < 4200; ++id) {
            // The working axis is left out because setting it would move the selection on which
            // the comparison further down relies. Identifiers that the kind does not take are
            // skipped as well, along with the whole range from 3600 to 3999.
            if ((id >= 3600 && id < 4000) || id == QGP_nWORKINGAXIS || !QGValidateProperty(type, id)) {
                continue;
            }
            SCOPED_TRACE(testing::Message() << "type " << type << ", property " << id);
            // A new chart for each identifier keeps the settings of one from changing how the next
            // reads.
            Chart chart(type);
            const bool xy = type != QGO_SGRAPH3D;
            if (xy) {
                chart.Set(QGP_nWORKINGAXIS, 2);
            }
            // Clears what validation or selecting the axis may have logged, since the next lines
            // take a message as the sign that the identifier is not a number.
            log.Take();
            const int first = chart.Get(id);
            if (!log.Take().empty()) {
                continue;  // not a number
            }
            // The test value has to differ from the starting one, or a setter that does nothing
            // would pass: a property that starts at 3 gets 2, and one that starts elsewhere gets
            // 3. Both are small enough to lie within the limits of these numbers.
            const int value = first == 3 ? 2 : 3;
            if (std::ranges::count(readOnly, id) > 0) {
                EXPECT_EQ(QGnset(chart, id, value), 0);
                EXPECT_EQ(log.Take(), Ints{QGERR_UNKNOWNPROPERTY});
                EXPECT_EQ(chart.Get(id), first);
                continue;
            }
            EXPECT_EQ(QGnset(chart, id, value), 1);
            EXPECT_EQ(chart.Get(id), value);
            if (xy) {
                const bool perAxis = std::ranges::count(kPerAxisNumbers, id) > 0;
                // Going back to axis 0 tells the two kinds of storage apart. A value of the whole
                // chart still reads as set, while one kept per axis reads as it began. The
                // starting value was read on axis 2, so this also requires both axes to begin
                // alike.
                EXPECT_EQ(chart.Set(QGP_nWORKINGAXIS, 0).Get(id), perAxis ? first : value);
            }
        }
    }
}

// What is kept per axis or per table answers for the axis or table selected, and for no other.
TEST(Properties, PerAxisAndPerTableValuesAreKeptApart) {
    const UINT perAxisDoubles[] = {QGP_dMANUALMINY,       QGP_dMANUALMAXY,      QGP_dZOOMMINRY,
                                   QGP_dZOOMMAXRY,        QGP_dMANUALMINRY,     QGP_dMANUALMAXRY,
                                   QGP_dMANUALYAXISLINE,  QGP_dMANUALYAXISTICK, QGP_dMANUALRYAXISLINE,
                                   QGP_dMANUALRYAXISTICK, QGP_dZOOMMINY,        QGP_dZOOMMAXY};
    const UINT perAxisTexts[] = {QGP_szYAXISLABEL, QGP_szRYAXISLABEL, QGP_szYNUMBERTEXT, QGP_szRYNUMBERTEXT};
    // Checked with table 19, the last that can be selected, so that storage for too few tables
    // would show.
    const UINT perTable[] = {
        QGP_nTAROWS,     QGP_nTACOLUMNS,     QGP_nTAHEADERROWS, QGP_nTAHEADERCOLUMN, QGP_nTAHEADERORIENTATION,
        QGP_nTALOCATION, QGP_nTABORDERSTYLE, QGP_dwTABACKCOLOR, QGP_dwTATEXTCOLOR,   QGP_nTATEXTSIZE,
        QGP_nTADRAWPASS, QGP_nTARESERVED,    QGP_nTASHOW};
    // Gives the property a value on the selected axis or table, and reads it there and on the first one.
    const auto expectKeptApart = [](int type, UINT selector, int selected, UINT id, auto set, auto get) {
        Chart chart(type);
        // Read before a selection is made, and compared later with axis or table 0, which a new
        // chart has selected.
        const auto first = get(chart, id);
        set(chart.Set(selector, selected), id);
        // Has to be read while the other axis or table is still selected; the next line moves the
        // selection back to 0.
        const auto given = get(chart, id);
        EXPECT_EQ(get(chart.Set(selector, 0), id), first) << type << ' ' << id;
        // Without this check a setter that was ignored would pass, because the first axis or table
        // would then be unchanged for the wrong reason.
        EXPECT_NE(given, first) << type << ' ' << id;
    };
    const auto number = [](const Chart& chart, UINT id) { return chart.Get(id); };
    const auto real = [](const Chart& chart, UINT id) { return chart.GetDouble(id); };
    const auto text = [](const Chart& chart, UINT id) { return chart.GetText(id); };
    for (const int type : {QGO_GRAPH, QGO_SGRAPH, QGO_PGRAPH}) {
        for (const UINT id : perAxisDoubles) {
            expectKeptApart(
                type, QGP_nWORKINGAXIS, 2, id, [](Chart& c, UINT i) { c.SetDouble(i, 3.5); }, real);
        }
        for (const UINT id : perAxisTexts) {
            expectKeptApart(
                type, QGP_nWORKINGAXIS, 2, id, [](Chart& c, UINT i) { c.SetText(i, "axis 3"); }, text);
        }
    }
    // Tables exist on all kinds, unlike the axes above, so the pie and the 3-D graph take part
    // here too.
    for (const int type : kAllChartTypes) {
        for (const UINT id : perTable) {
            expectKeptApart(
                type, QGP_nWORKINGTABLE, 19, id, [](Chart& c, UINT i) { c.Set(i, 3); }, number);
        }
    }
}

// What counts is the call and not its effect: a minimum point size of -1, which is stored as 0,
// marks the chart just as a useful value does. All the checks share one chart, which Marks builds
// anew before each change.
TEST(Properties, MostSettersMarkTheChartAsChanged) {
    const Host host;
    Chart chart(host, QGO_GRAPH);
    chart.SetColors(QGP_dwaPOINTCOLORS, {1, 2, 3, 4});
    const float value = 5;
    EXPECT_TRUE(Marks(chart, [&] { chart.Set(QGP_nSHOWLEGEND, 0); }));
    EXPECT_TRUE(Marks(chart, [&] { chart.Set(QGP_nMINIMUMPOINTSIZE, -1); }));
    EXPECT_TRUE(Marks(chart, [&] { chart.SetText(QGP_szSUBTITLE, ""); }));
    EXPECT_TRUE(Marks(chart, [&] { SetCell(chart, QGP_faYDATA, 0, value); }));
    EXPECT_TRUE(Marks(chart, [&] { QGvset(chart, QGP_dwaAPPENDPOINTCOLORS, nullptr, 1); }));
    // These three numbers, set together here, are the ones that leave the chart unmarked. The test
    // after this one holds the other common numbers to the opposite.
    EXPECT_FALSE(Marks(chart, [&] {
        chart.Set({{QGP_nHOSTWINDOW, 0}, {QGP_nCHANGEDBYUSER, 0}, {QGP_nIMAGECHANGED, 0}});
    }));
    // Appending y data does not ask for a reinitialisation at the next request, in contrast to
    // appending point colours above. Another test here shows that the append rebuilds the image at
    // once instead.
    EXPECT_FALSE(Marks(chart, [&] { QGvset(chart, QGP_faAPPENDYDATA, &value, 1); }));
    EXPECT_FALSE(Marks(chart, [&] { QGvsetEx(chart, QGP_faYDATA, 0, 1, &value, nullptr); }));
    // Cell 0, written above, marks the chart, but cell 4 does not. A new graph holds four y
    // values, so this is the first cell beyond them.
    EXPECT_FALSE(Marks(chart, [&] { SetCell(chart, QGP_faYDATA, 4, value); }));
}

// Even a value that the property already has marks the chart, on every kind.
TEST(Properties, EveryCommonNumberButThreeMarksTheChart) {
    const UINT unmarked[] = {QGP_nCHANGEDBYUSER, QGP_nIMAGECHANGED, QGP_nHOSTWINDOW};
    for (const int type : kAllChartTypes) {
        const Host host;
        Chart chart(host, type);
        for (UINT id = 2100; id <= 2999; ++id) {
            const int value = chart.Get(id);
            const bool xy = type != QGO_PIECHART && type != QGO_SGRAPH3D;
            if (id == QGP_nCURSORPOINT && xy) {
                continue;  // refused on a point without data
            }
            // Setting what was just read leaves the state alone and shows whether the identifier
            // is a number that can be set. This call may mark the chart itself, which does no harm
            // because Marks builds before it measures.
            if (QGnset(chart, id, value) == 0) {
                continue;  // not a number, or one that can only be read
            }
            EXPECT_EQ(Marks(chart, [&] { QGnset(chart, id, value); }),
                      std::ranges::find(unmarked, id) == std::end(unmarked))
                << "type " << type << ", property " << id;
        }
    }
}

// Arrays follow the counts from a product of 1000 cells on. 40 subsets of 24 points make 960 cells
// and leave the four starting values as they are; 40 of 25 make 1000.
TEST(Properties, LargeCountsSizeTheArraysWithoutTouchingData) {
    Chart graph(QGO_GRAPH);
    graph.Set({{QGP_nSUBSETS, 40}, {QGP_nPOINTS, 24}});
    EXPECT_EQ(graph.GetArray<float>(QGP_faYDATA).size(), 4U);
    graph.Set(QGP_nPOINTS, 25);
    // The labels were never given, so the 25 places come back as nothing but their tabs.
    EXPECT_EQ(graph.GetText(QGP_szaPOINTLABELS), std::string(25, '\t'));
    // The last cell is written and the same count set once more, to show that sizing an array that
    // already fits neither clears nor cuts it.
    SetCell(graph, QGP_faYDATA, 999, 7.0F);
    graph.Set(QGP_nPOINTS, 25);
    EXPECT_EQ(graph.GetArray<float>(QGP_faYDATA).size(), 1000U);
    EXPECT_EQ(graph.GetArray<float>(QGP_faYDATA).back(), 7.0F);

    Chart surface(QGO_SGRAPH3D);
    // The 3-D graph starts with ten subsets, so 100 points give the 1000 cells. With the switch
    // for double z data on, z is sized as doubles while x stays in floats.
    surface.Set({{QGP_nDOUBLEZDATA, 1}, {QGP_nPOINTS, 100}});
    EXPECT_EQ(surface.GetArray<float>(QGP_faXDATA).size(), 1000U);
    EXPECT_EQ(surface.GetArray<double>(QGP_daZDATA).size(), 1000U);

    // A pie has no switches for double data: asking for them is refused, and its float arrays are sized.
    Chart pie(QGO_PIECHART);
    DebugLog log;
    pie.Set({{QGP_nSUBSETS, 40}, {QGP_nPOINTS, 25}});
    EXPECT_EQ(log.Take(), (Ints{QGERR_UNKNOWNPROPERTY, QGERR_UNKNOWNPROPERTY}));
    EXPECT_EQ(pie.GetArray<float>(QGP_faYDATA).size(), 1000U);
    EXPECT_EQ(pie.GetArray<float>(QGP_faXDATA).size(), 1000U);
}

// A chart must be able to load what it stores, and a load refuses counts that far exceed the data.
TEST(Properties, CountsThatNoDataCanMeetAreRefused) {
    DebugLog log;
    for (const int type : kAllChartTypes) {
        Chart chart(type);
        const int points = chart.Get(QGP_nPOINTS);
        GlobalPropsRecord record;
        // The record is filled from the chart first and then changed in its point count alone, so
        // a refusal by QGsetglobal can only come from that count.
        QGgetglobal(chart, &record);
        record.points = 1 << 30;
        EXPECT_EQ(QGnset(chart, QGP_nSUBSETS, INT_MAX), 0);
        EXPECT_EQ(QGnset(chart, QGP_nPOINTS, 0x3FFFFFFF), 0);
        EXPECT_EQ(QGsetglobal(chart, &record), 0);
        // Neither count may have moved: a refusal has to come before anything is stored, also when
        // the counts arrive inside a record with many other values.
        EXPECT_EQ(std::pair(chart.Get(QGP_nSUBSETS), chart.Get(QGP_nPOINTS)),
                  std::pair(record.subsets, points));
        EXPECT_EQ(std::ranges::count(log.Take(), QGERR_INVALIDDATA), 3);
        chart.Set(QGP_nPOINTS, 100'000);  // ahead of the data, whose arrays are sized to the counts
    }

    // Nor may data become that much shorter than the counts: a 3-D graph may lack the fewest cells.
    Chart surface(QGO_SGRAPH3D);
    // Ten subsets of 10'000 points ask for 100'000 cells. Cutting x and then y to a single value
    // is accepted, and cutting z as well is what goes too far, so the order of the three calls
    // matters to the expected results.
    surface.Set(QGP_nPOINTS, 10'000);
    const float one = 1;
    EXPECT_EQ(QGvset(surface, QGP_faXDATA, &one, 1), 1);
    EXPECT_EQ(QGvset(surface, QGP_faYDATA, &one, 1), 1);
    EXPECT_EQ(QGvset(surface, QGP_faZDATA, &one, 1), 0);
    // The same shortening by the other route, a new size of 1 given in cell -1, is refused too.
    // Both routes have to make the check, or the counts could end up far beyond the data.
    EXPECT_EQ(QGvsetcell(surface, QGP_faZDATA, -1, &one), 0);
    EXPECT_EQ(surface.GetArray<float>(QGP_faZDATA).size(), 100'000U);
    EXPECT_EQ(std::ranges::count(log.Take(), QGERR_INVALIDDATA), 2);
    // With one point the counts ask for only ten cells, and the resize that was refused a moment
    // ago now succeeds.
    surface.Set(QGP_nPOINTS, 1);
    EXPECT_EQ(QGvsetcell(surface, QGP_faZDATA, -1, &one), 1);
}

TEST(Properties, TheCursorRefusesPointsThatAreNotThere) {
    Chart chart(QGO_GRAPH);
    // The 0 in the second subset stands for a missing value here. Point 1 is therefore accepted on
    // subset 0, where y is 2, and refused on subset 1. Point 3 is refused because the points run
    // from 0 to 2.
    chart.SetData({{1, 2, 3}, {4, 0, 6}}).Set(QGP_nCURSORMODE, QGCM_CROSS).Build(200, 150);
    EXPECT_EQ(QGnset(chart, QGP_nCURSORPOINT, 1), 1);
    EXPECT_EQ(QGnset(chart, QGP_nCURSORPOINT, 3), 0);
    chart.Set(QGP_nCURSORSUBSET, 1);
    EXPECT_EQ(QGnset(chart, QGP_nCURSORPOINT, 1), 0);
}

// The cursor stands on a graphed subset; its point is looked for in that subset, whichever it is.
TEST(Properties, TheCursorLooksForItsPointInTheGraphedSubset) {
    Chart chart(QGO_GRAPH);
    chart.SetData({{1, 0, 3}, {4, 5, 6}, {7, 8, 0}})
        .SetInts(QGP_naRANDOMSUBSETSTOGRAPH, {2, 0})
        .Set(QGP_nCURSORMODE, QGCM_CROSS)
        .Build(200, 150);
    chart.Set(QGP_nCURSORSUBSET, 2);
    EXPECT_EQ(QGnset(chart, QGP_nCURSORPOINT, 1), 1);
    EXPECT_EQ(QGnset(chart, QGP_nCURSORPOINT, 2), 0);
    chart.Set(QGP_nCURSORSUBSET, 0);
    EXPECT_EQ(QGnset(chart, QGP_nCURSORPOINT, 1), 0);
    EXPECT_EQ(QGnset(chart, QGP_nCURSORPOINT, 2), 1);
}

// The limit belongs to the property and the kind together: a y axis label keeps 64 characters on a
// graph and 100 on the 3-D graph. Text of 300 characters is longer than each limit, and the setter
// cuts it without failing.
TEST(Properties, TextsAreCutToTheirLongestLength) {
    struct Case {
        int type;
        UINT id;
        std::size_t length;
    };
    for (const auto& [type, id, length] : std::initializer_list<Case>{{QGO_GRAPH, QGP_szMAINTITLE, 255},
                                                                      {QGO_GRAPH, QGP_szYAXISLABEL, 64},
                                                                      {QGO_SGRAPH3D, QGP_szYAXISLABEL, 100},
                                                                      {QGO_GRAPH, QGP_szUNITPREFIXES, 15},
                                                                      {QGO_GRAPH, QGP_szUPPERLIMITLABEL, 127},
                                                                      {QGO_GRAPH, QGP_szTAFONT, 48}}) {
        Chart chart(type);
        EXPECT_EQ(chart.SetText(id, std::string(300, 'x')).GetText(id).size(), length) << id;
        // A null text is accepted and empties the property, unlike null data for a single value,
        // which is an error.
        EXPECT_EQ(QGszset(chart, id, nullptr), 1);
        EXPECT_EQ(chart.GetText(id), "");
    }
}

TEST(Properties, LabelsTravelAsTabbedText) {
    Chart chart(QGO_GRAPH);
    // Four pieces go in and two labels come out: the empty one between the neighbouring tabs is
    // passed over, and "c" has no place because the chart has two subsets.
    chart.Set(QGP_nSUBSETS, 2).SetText(QGP_szaSUBSETLABELS, "a\t\tb\tc");
    char text[16];
    // Filling the buffer first shows where the library stops writing. QGvget leaves the sixth byte
    // of the buffer and everything after it alone, as it adds no terminator after the last tab,
    // whereas QGszget ends the text properly.
    std::memset(text, '#', sizeof text);
    EXPECT_EQ(QGvget(chart, QGP_szaSUBSETLABELS, text), 0);
    EXPECT_EQ(std::string(text, 5), "a\tb\t#");
    EXPECT_EQ(QGszget(chart, QGP_szaSUBSETLABELS, text), 1);
    EXPECT_STREQ(text, "a\tb\t");

    // The fill goes into labels 1 to 3, and the list grows to hold them. The next call covers
    // labels 0 to 2 but brings just "x" and no fill, so 1 and 2 keep their "f".
    EXPECT_EQ(QGvsetEx(chart, QGP_szaMULTISUBTITLES, 1, 3, nullptr, "f"), 1);
    EXPECT_EQ(QGvsetEx(chart, QGP_szaMULTISUBTITLES, 0, 3, "x", nullptr), 1);
    EXPECT_EQ(ValueBytes(chart, QGP_szaMULTISUBTITLES), "x\tf\tf\tf\t");
    // Label 4 lies past the end of the four stored ones and reads as its number counted from one,
    // hence "5".
    EXPECT_EQ(QGvgetEx(chart, QGP_szaMULTISUBTITLES, 3, 2, text), 1);
    EXPECT_STREQ(text, "f\t5\t");

    chart.SetLabels(QGP_szaPOINTLABELS, {std::string(80, 'x')});
    // Sizes count the tab after each label: 80 characters are cut to 64, and 64 + 1 gives 65.
    // Resizing to three labels adds two without text, of one byte each, which makes 67.
    EXPECT_EQ(QGvget(chart, QGP_szaPOINTLABELS, nullptr), 65);
    EXPECT_EQ(QGvsetcell(chart, QGP_szaPOINTLABELS, -1, "3"), 1);
    EXPECT_EQ(QGvget(chart, QGP_szaPOINTLABELS, nullptr), 67);

    // As text, a list takes as many labels as the chart has places for; as an array, as many as it is given.
    for (const int type : {QGO_SGRAPH, QGO_SGRAPH3D}) {
        Chart points(type);
        points.Set({{QGP_nSUBSETS, 2}, {QGP_nPOINTS, 2}}).SetText(QGP_szaDATAPOINTLABELS, "a\tb\tc\td\te");
        EXPECT_EQ(points.GetText(QGP_szaDATAPOINTLABELS), "a\tb\tc\td\t") << type;
    }
    // Three labels are kept although the chart has two subsets, which is the difference between
    // the array form and the text form above.
    EXPECT_EQ(QGvset(chart, QGP_szaSUBSETLABELS, "p\tq\tr", 3), 1);
    EXPECT_EQ(chart.GetText(QGP_szaSUBSETLABELS), "p\tq\tr\t");

    // A label that was never given reads as its number, after "Subset " for the subsets once reinitialised.
    chart.Set(QGP_nSUBSETS, 5);
    // Labels 3 and 4 were never given. The list holds p, q and r, and the read answers for the
    // missing one without storing it first.
    EXPECT_EQ(QGvgetcell(chart, QGP_szaSUBSETLABELS, 4, text), 1);
    EXPECT_STREQ(text, "5");
    QGreinitialize(chart);
    EXPECT_EQ(QGvgetcell(chart, QGP_szaSUBSETLABELS, 4, text), 1);
    EXPECT_STREQ(text, "Subset 5");
    EXPECT_EQ(QGvgetcell(chart, QGP_szaPOINTLABELS, 3, text), 1);
    EXPECT_STREQ(text, "4");
}

TEST(Properties, RangesGrowAnArrayAndNeverLeaveIt) {
    Chart chart(QGO_GRAPH);
    const float fill = 3.5F;
    float copy[3] = {};
    // A new graph has four y values, the last being 175. Writing two cells from index 5 on grows
    // the list to seven and fills the gap at index 4 with 0, so reading from 3 gives 175, 0 and
    // 3.5.
    EXPECT_EQ(QGvsetEx(chart, QGP_faYDATA, 5, 2, nullptr, &fill), 1);
    EXPECT_EQ(QGvgetEx(chart, QGP_faYDATA, 3, 3, copy), 1);
    EXPECT_EQ(Floats(copy, copy + 3), (Floats{175, 0, 3.5F}));

    // Cells 5 to 7 would be needed and the list ends at 6. A range that runs over the end is
    // refused as a whole and is not shortened.
    EXPECT_EQ(QGvgetEx(chart, QGP_faYDATA, 5, 3, copy), 0);
    EXPECT_EQ(QGvsetEx(chart, QGP_faYDATA, -1, 2, copy, nullptr), 0);
    // Start plus count would overflow an int here, so the limit has to be checked in a way that
    // does not wrap to a small or negative end.
    EXPECT_EQ(QGvsetEx(chart, QGP_faYDATA, INT_MAX, 2, copy, nullptr), 0);
    EXPECT_EQ(QGvset(chart, QGP_faYDATA, copy, INT_MAX), 0);
    // A negative count is reported as success but changes nothing: the list still has its seven
    // values at the check further down.
    EXPECT_EQ(QGvset(chart, QGP_faYDATA, copy, -1), 1);
    // A float given as a size has to be a number in range. -1 is below zero even after truncation,
    // NaN converts to no integer, and 1e30 is far beyond what an int can hold.
    for (const float size : {-1.0F, NAN, 1e30F}) {
        EXPECT_EQ(SetCell(chart, QGP_faYDATA, -1, size), 0);
    }
    EXPECT_EQ(SetCell(chart, QGP_faZDATA, INT_MAX - 1, fill), 0);
    EXPECT_EQ(chart.GetArray<float>(QGP_faYDATA).size(), 7U);

    // 2.9 is truncated to 2 and the first two values survive, so shrinking keeps the front of the
    // list.
    EXPECT_EQ(SetCell(chart, QGP_faYDATA, -1, 2.9F), 1);
    EXPECT_EQ(chart.GetArray<float>(QGP_faYDATA), (Floats{100, 150}));
    // A negative int empties the list and succeeds, where the float list above refused -1.0F. The
    // two element types follow different rules, and callers may rely on either.
    EXPECT_EQ(SetCell(chart, QGP_naANGLES, -1, -4), 1);
    EXPECT_EQ(QGvget(chart, QGP_naANGLES, nullptr), 0);
}

// Cell -1 takes its value as the new size: a number truncated toward zero, a text read as one.
TEST(Properties, ASizeGivenInACellIsTruncated) {
    struct Case {
        UINT id;
        std::function<int(const Chart&, UINT)> resize;
        int bytesEach;  // a label without text takes one, its tab
        int size;
    };
    // Keeps the type of its argument, and with it the element type that SetCell passes on: 12.9F
    // goes in as a float, 3.7 as a double and -4 as an int.
    const auto to = [](auto size) {
        return [=](const Chart& c, UINT id) { return SetCell(c, id, -1, size); };
    };
    const auto text = [](const char* size) {
        return [=](const Chart& c, UINT id) { return QGvsetcell(c, id, -1, size); };
    };
    // For a float list, 12.9 becomes 12 cells of 4 bytes, 48 in all. Both -0.5 and -0.999 truncate
    // to 0 and so empty the list, although they are negative. The text " 3 labels" is read past
    // its leading space up to the first character that is not a digit.
    const Case cases[] = {
        {QGP_faYDATA, to(12.9F), 4, 12}, {QGP_faYDATA, to(-0.5F), 4, 0},
        {QGP_daYDATA, to(-0.999), 8, 0}, {QGP_daYDATA, to(3.7), 8, 3},
        {QGP_naANGLES, to(-4), 4, 0},    {QGP_szaPOINTLABELS, text(" 3 labels"), 1, 3},
    };
    for (const auto& [id, resize, bytesEach, size] : cases) {
        Chart chart(QGO_GRAPH);
        // Two doubles are put in first, so that a size of 0 has something to remove and a size of
        // 3 something to extend.
        chart.SetDoubles(QGP_daYDATA, {1, 2});
        EXPECT_EQ(resize(chart, id), 1) << id;
        EXPECT_EQ(QGvget(chart, id, nullptr), bytesEach * size) << id;
    }
}

// What could not be held fails as memory that cannot be had, and leaves the list as it was.
TEST(Properties, AListTooLongToHoldIsAMemoryFailure) {
    const Chart chart(QGO_GRAPH);
    const float one = 1;
    const int many = INT_MAX;
    // Covers the routes by which a list can grow: whole lists, ranges with a fill, new sizes and
    // far cells, for numbers as well as labels. As an example, 1 << 29 floats and one more need
    // 2147483652 bytes, just past INT_MAX.
    const std::function<int()> calls[] = {
        [&] { return QGvset(chart, QGP_faYDATA, &one, INT_MAX); },
        [&] { return QGvset(chart, QGP_szaSUBSETLABELS, "a", 1 << 30); },
        [&] { return QGvsetEx(chart, QGP_faYDATA, 1 << 29, 1, nullptr, &one); },
        [&] { return QGvsetEx(chart, QGP_szaMULTISUBTITLES, 1 << 30, 1, nullptr, "x"); },
        [&] { return QGvsetcell(chart, QGP_naANGLES, -1, &many); },
        [&] { return QGvsetcell(chart, QGP_szaPOINTLABELS, -1, "999999999"); },
        [&] { return QGvsetcell(chart, QGP_faZDATA, INT_MAX - 1, &one); },
    };
    const std::vector<float> data = chart.GetArray<float>(QGP_faYDATA);
    DebugLog log;
    for (std::size_t i = 0; i < std::size(calls); ++i) {
        EXPECT_EQ(calls[i](), 0) << i;
        // Exactly one message is expected from each call. Taking the log inside the loop keeps the
        // calls apart.
        EXPECT_EQ(log.Take(), Ints{QGERR_MEMORYEXCEPTION}) << i;
    }
    // Compared with a copy made before the calls, so a failure halfway that had already resized or
    // overwritten the y data would show.
    EXPECT_EQ(chart.GetArray<float>(QGP_faYDATA), data);
    EXPECT_EQ(QGvget(chart, QGP_szaMULTISUBTITLES, nullptr), 0);
}

// Every list and the last cell that each cell function reaches, on every kind that takes the list.
TEST(Properties, CellsEndAtEachListsOwnLimits) {
    // Three subsets and four points give different limits for lists per subset, per point and per
    // cell: the last places are 2, 3 and 11. Equal counts would hide a list that is measured by
    // the wrong one.
    constexpr int kS = 3;
    constexpr int kP = 4;
    constexpr int kSize = -1;  // as far as the list goes, which is nowhere once it is emptied
    // Setting and reading have separate limits. A cell may be set beyond the present end, and the
    // list grows to it. Reading an emptied list works only where the library has a default to
    // answer with, as for the subset colours up to 4999.
    struct Case {
        std::vector<UINT> ids;
        int lastSet;
        int lastReadWhenEmpty;
    };
    const Case cases[] = {
        {{QGP_szaSUBSETLABELS}, kS - 1, kS - 1},
        {{QGP_szaPOINTLABELS}, kP - 1, kP - 1},
        {{QGP_faXDATA, QGP_faYDATA}, kS * kP - 1, kS * kP - 1},
        {{QGP_dwaSUBSETCOLORS}, 4999, 4999},
        {{QGP_dwaSUBSETMONOCOLORS}, 4999, 4999},
        {{QGP_naANGLES}, 360, kSize},
        {{QGP_naAVOIDSUBSETLINES}, 1000, kSize},
        {{QGP_naSUBSETSINLEGEND, QGP_naEXTRALEGENDTYPE, QGP_szaEXTRALEGENDTEXT, QGP_dwaEXTRALEGENDCOLOR},
         5000,
         kSize},
        {{QGP_szaMULTISUBTITLES, QGP_szaMULTIBOTTOMTITLES}, 9, kSize},
        {{QGP_naCUSTOMMENUSTATE, QGP_naCUSTOMMENUCHECK, QGP_naCUSTOMMENULOCATION, QGP_szaCUSTOMMENUTEXT},
         900,
         kSize},
        {{QGP_naSUBSETHATCH}, 4999, kSize},
        {{QGP_naTATYPE, QGP_naTAHOTSPOT, QGP_naTACOLUMNWIDTH, QGP_naTAJUSTIFICATION}, 4999, kSize},
        {{QGP_szaTATEXT, QGP_dwaTACOLORS, QGP_szaTACELLFONT}, 5000, kSize},
        {{QGP_naMULTIAXESSUBSETS}, 5, kSize},
        {{QGP_naGRAPHANNOTATIONAXIS, QGP_naYAXISANNOTATIONAXIS, QGP_naRESERVEDLIST}, 299999, kSize},
        {{QGP_faMULTIAXESPROPORTIONS}, 5, 5},
        {{QGP_naEXTRALEGENDAXIS}, 5000, 14},
        {{QGP_daXDATA, QGP_daYDATA}, kS * kP - 1, kS * kP - 1},
        {{QGP_naEXTRALEGENDSUBSETS}, 5, kSize},
        {{QGP_naRANDOMSUBSETSTOGRAPH, QGP_naUSERRANDOMSUBSETSTOGRAPH}, kS - 1, kS - 1},
        {{QGP_naGRAPHANNOTATIONHOTSPOT, QGP_naYAXISANNOTATIONHOTSPOT, QGP_naXAXISANNOTATIONHOTSPOT},
         299999,
         kSize},
        {{QGP_daCUSTOMGRIDCELLS}, 198, 198},
        {{QGP_faWORKINGAXESPROPORTIONS}, 5, 5},
        {{QGP_szaAXISTEXTS}, 9, kSize},
        {{QGP_naPOINTCOLORSUBSETS, QGP_naPOINTTYPESUBSETS}, kS - 1, kSize},
        {{QGP_naPOINTTYPES, QGP_dwaPOINTCOLORS}, kS * kP - 1, kSize},
        {{QGP_szaHORZLINEANNOTATIONTEXT, QGP_szaGRAPHANNOTATIONTEXT, QGP_szaVERTLINEANNOTATIONTEXT},
         299999,
         kSize},
        {{QGP_daYAXISANNOTATION, QGP_szaYAXISANNOTATIONTEXT, QGP_naYAXISANNOTATIONTYPE,
          QGP_dwaYAXISANNOTATIONCOLOR, QGP_daXAXISANNOTATION, QGP_szaXAXISANNOTATIONTEXT,
          QGP_naXAXISANNOTATIONTYPE, QGP_dwaXAXISANNOTATIONCOLOR},
         299999,
         kSize},
        {{QGP_dwaGRAPHANNOTATIONCOLOR, QGP_dwaVERTLINEANNOTATIONCOLOR, QGP_dwaHORZLINEANNOTATIONCOLOR,
          QGP_naGRAPHANNOTATIONTYPE},
         299999,
         kSize},
        {{QGP_naSUBSETPOINTTYPES, QGP_naSUBSETLINESTYLES}, 4999, 4999},
        {{QGP_daGRAPHANNOTATIONX, QGP_daGRAPHANNOTATIONY, QGP_daVERTLINEANNOTATION, QGP_daHORZLINEANNOTATION},
         299999,
         kSize},
        {{QGP_naAUTOSTATSUBSETS}, 9, 9},
        {{QGP_naRANDOMPOINTSTOGRAPH, QGP_naUSERRANDOMPOINTSTOGRAPH}, kP - 1, kP - 1},
        {{QGP_naPOINTLABELSTEPS}, 4999, 4999},
        {{QGP_szaDATAPOINTLABELS}, kS * kP - 1, kS * kP - 1},
        {{QGP_szaCONTOURLEGENDLABELS, QGP_szaZAXISANNOTATIONTEXT}, 299999, kSize},
        {{QGP_daZAXISANNOTATION, QGP_naZAXISANNOTATIONTYPE, QGP_dwaZAXISANNOTATIONCOLOR,
          QGP_daGRAPHANNOTATIONZ},
         299999,
         kSize},
        {{QGP_daZDATA}, kS * kP - 1, kS * kP - 1},
    };
    for (const int type : kAllChartTypes) {
        for (const auto& [ids, lastSet, lastRead] : cases) {
            for (const UINT id : ids) {
                // The table serves all kinds at once; lists that a kind does not take are passed
                // over, so a row need not name its kinds.
                if (!QGValidateProperty(type, id)) {
                    continue;
                }
                SCOPED_TRACE(testing::Message() << "type " << type << ", property " << id);
                Chart chart(type);
                chart.Set({{QGP_nSUBSETS, kS}, {QGP_nPOINTS, kP}});
                // Emptied first, so that the reads below meet the defaults or nothing, and not the
                // starting data of the chart.
                QGvset(chart, id, nullptr, 0);
                char value[16] = "";
                // For the rows with kSize this asks for cell -1, which cannot be read, and the
                // next line asks for cell 0, which is not there after emptying. For the others the
                // two lines stand on either side of the last place with a default.
                EXPECT_EQ(QGvgetcell(chart, id, lastRead, value), lastRead >= 0);
                EXPECT_EQ(QGvgetcell(chart, id, lastRead + 1, value), 0);
                // The highest place has to be reachable from an empty list in one step, and the
                // place after it refused.
                EXPECT_EQ(QGvsetcell(chart, id, lastSet, value), 1);
                EXPECT_EQ(QGvsetcell(chart, id, lastSet + 1, value), 0);
                // Of the negative cells just -1 has a meaning when setting; -2 must not be taken
                // for a size or an index.
                EXPECT_EQ(QGvsetcell(chart, id, -2, value), 0);
                // -1 sizes the list by the value, here 0; the fixed block of grid cells has no size to set.
                EXPECT_EQ(QGvsetcell(chart, id, -1, value), id != QGP_daCUSTOMGRIDCELLS);
            }
        }
    }
    const Chart graph(QGO_GRAPH);
    double coefficient = 0;
    // There are 140 coefficients, from 0 to 139. They can be read cell by cell but not written, so
    // even cell 0 refuses a value.
    EXPECT_EQ(QGvgetcell(graph, QGP_daBESTFITCOEFFICIENTS, 139, &coefficient), 1);
    EXPECT_EQ(QGvgetcell(graph, QGP_daBESTFITCOEFFICIENTS, 140, &coefficient), 0);
    EXPECT_EQ(QGvsetcell(graph, QGP_daBESTFITCOEFFICIENTS, 0, &coefficient), 0);
}

TEST(Properties, TheSurfaceColoursAreCellsOfThe3DGraphOnly) {
    const Chart surface(QGO_SGRAPH3D);
    COLORREF color = 0;
    EXPECT_EQ(SetCell(surface, QGP_dwaSUBSETCOLORS, QGCELL_PIXELCOLOR, RGB(1, 2, 3)), 1);
    EXPECT_EQ(QGvgetcell(surface, QGP_dwaSUBSETCOLORS, QGCELL_PIXELCOLOR, &color), 1);
    EXPECT_EQ(color, RGB(1, 2, 3));
    // The same cell on a plain graph is refused and not stored as some far subset colour. The kind
    // has to be looked at before the cell is treated as an index.
    EXPECT_EQ(SetCell(Chart(QGO_GRAPH), QGP_dwaSUBSETCOLORS, QGCELL_PIXELCOLOR, color), 0);
}

TEST(Properties, TwoIndexesFindTheirCell) {
    struct Case {
        UINT id;
        int orientation;
        int row;
        int column;
        int cell;  // -1: refused
    };
    // Three subsets and the four points of a new graph: by subset, row 1 and column 2 give 1 * 4 +
    // 2 = 6; by point, 2 * 3 + 1 = 7. Table cells ignore the orientation and use the five columns,
    // 2 * 5 + 1 = 11. A menu row has 30 places, so column 29 gives 89 and column 30 is refused and
    // does not run into the next row. 1 << 30 times 4 would overflow an int.
    for (const auto& [id, orientation, row, column, cell] :
         std::initializer_list<Case>{{QGP_faYDATA, QGDO_BYSUBSET, 1, 2, 6},
                                     {QGP_faYDATA, QGDO_BYPOINT, 1, 2, 7},
                                     {QGP_faXDATA, QGDO_BYSUBSET, 5, 2, 2},
                                     {QGP_naTATYPE, QGDO_BYPOINT, 2, 1, 11},
                                     {QGP_naTACOLUMNWIDTH, QGDO_BYSUBSET, 2, 1, 9},
                                     {QGP_naCUSTOMMENUSTATE, QGDO_BYSUBSET, 2, 29, 89},
                                     {QGP_naCUSTOMMENUSTATE, QGDO_BYSUBSET, 2, 30, -1},
                                     {QGP_faYDATA, QGDO_BYSUBSET, 1 << 30, 1, -1}}) {
        Chart chart(QGO_GRAPH);
        chart.Set({{QGP_nSUBSETS, 3}, {QGP_nTACOLUMNS, 5}, {QGP_nDATAORIENTATION, orientation}})
            .SetInts(id, {});
        int value = 42;
        EXPECT_EQ(QGvsetcellEx(chart, id, row, column, &value), cell >= 0) << id;
        // The list was emptied above, and setting a cell grows it exactly that far, so its length
        // less one tells which cell was hit. A refused set leaves it empty, which gives the -1 of
        // the table.
        EXPECT_EQ(std::ssize(chart.GetArray<int>(id)) - 1, cell) << id;
        EXPECT_EQ(QGvgetcellEx(chart, id, row, column, &value), cell >= 0) << id;
    }
}

TEST(Properties, AppendsScrollEverySubset) {
    Chart chart(QGO_GRAPH);
    // Two subsets of three points, with -1 chosen as the null value so that the places left empty
    // by an append can be told from real data.
    chart.SetData({{1, 2, 3}, {4, 5, 6}}).SetFloats(QGP_faXDATA, {7, 8, 9}).SetDouble(QGP_dNULLDATAVALUE, -1);
    chart.SetText(QGP_szaPOINTLABELS, "a\tb\tc").Set(QGP_nPOLARSTORED, 1);
    // Without data the new points are filled with the null value. Two points are appended to each
    // subset, so 1, 2, 3 moves along to 3, -1, -1 and 4, 5, 6 to 6, -1, -1.
    EXPECT_EQ(QGvset(chart, QGP_faAPPENDYDATA, nullptr, 2), 1);
    EXPECT_EQ(chart.GetArray<float>(QGP_faYDATA), (Floats{3, -1, -1, 6, -1, -1}));

    chart.Set(QGP_nAPPENDATEND, 0);
    // One appended point needs one value for each subset: 10 goes to the first and 20 to the
    // second. With appending at the end switched off, they enter at the front and the last value
    // of each row drops out.
    const float fresh[] = {10, 20};
    EXPECT_EQ(QGvset(chart, QGP_faAPPENDYDATA, fresh, 1), 1);
    EXPECT_EQ(chart.GetArray<float>(QGP_faYDATA), (Floats{10, 3, -1, 20, 6, -1}));
    // Labels follow the same direction as the data: "n" comes in at the front and "c" falls off
    // the end.
    EXPECT_EQ(QGvset(chart, QGP_szaAPPENDPOINTLABELS, "n", 1), 1);
    EXPECT_EQ(chart.GetText(QGP_szaPOINTLABELS), "n\ta\tb\t");

    EXPECT_EQ(QGvset(chart, QGP_faAPPENDYDATA, fresh, 4), 1);         // more than there are points
    EXPECT_EQ(QGvset(chart, QGP_dwaAPPENDPOINTCOLORS, fresh, 1), 0);  // an array that is too short
}

TEST(Properties, AGraphRebuildsAtOnceAfterAYAppend) {
    const Host host;
    Chart chart(host, QGO_GRAPH);
    // With 0 the append rebuilds the image and raises the changed flag; with 1 the rebuild is held
    // back and the flag stays down.
    for (const int heldBack : {0, 1}) {
        chart.Set(QGP_nPOLARSTORED, heldBack).Build();
        // The flag is cleared after the build and just before the append, as the build itself may
        // raise it.
        chart.Set(QGP_nIMAGECHANGED, 0).SetFloats(QGP_faAPPENDYDATA, {120});
        EXPECT_EQ(chart.Get(QGP_nIMAGECHANGED), !heldBack);
    }
}

TEST(Properties, SomeRecordsExistOnlyInPlaces) {
    Chart chart(QGO_SGRAPH);
    EXPECT_STREQ(chart.GetValue<ExtraAxisRecord>(QGP_naEXTRATXAXIS).title, "Extra Top X Axis");
    const ExtraAxisRecord axis{};
    // The extra axis can be read on the axis selected at first, but setting one while axis 5 is
    // selected is refused.
    EXPECT_EQ(QGvset(chart.Set(QGP_nWORKINGAXIS, 5), QGP_naEXTRAXAXIS, &axis, 1), 0);

    double radius = 5;
    chart.SetDouble(QGP_dPOLARGRIDVALUE1, 2);
    // This kind of chart has no such value, so the read returns 0 and leaves the caller's variable
    // alone. It was set to 5 beforehand to make a stray write visible.
    EXPECT_EQ(QGvget(chart, QGP_dPOLARGRIDVALUE1, &radius), 0);
    EXPECT_EQ(radius, 5);

    chart.Build(400, 300);
    // Without a host window the graph rectangle stays empty even after a build. The same request
    // on a chart in a window gives a real area inside the 400 by 300 image.
    const RECT windowless = chart.GetValue<RECT>(QGP_naGRAPHRECTPIXELS);
    EXPECT_EQ(windowless.right, 0);
    const Host host;
    Chart shown(host, QGO_GRAPH, 400, 300);
    shown.Build();
    const RECT area = shown.GetValue<RECT>(QGP_naGRAPHRECTPIXELS);
    EXPECT_TRUE(area.left > 0 && area.right > 300 && area.right < 400 && area.bottom < 300);
}

TEST(Properties, EveryRecordAndSingleValueHasItsSize) {
    struct Case {
        UINT id;
        int bytes;
    };
    // With a null destination QGvget returns the bytes it would write, and callers size their
    // buffers by that. A changed number here means that existing buffers no longer fit.
    const Case cases[] = {
        {QGP_naWINDOWRECT, 16},
        {QGP_naHOTSPOTDATA, 28},
        {QGP_naKEYDOWNDATA, 12},
        {QGP_naMOUSEPOSITION, 8},
        {QGP_naGRAPHLOCATION, 24},
        {QGP_naGRAPHRECTPIXELS, 16},
        {QGP_naAXISRECTPIXELS, 16},
        {QGP_naDAYLIGHTSTART, 32},
        {QGP_naDAYLIGHTEND, 32},
        {QGP_naCUSTOMAXISLABEL, 64},
        {QGP_naEXTRAXAXIS, 120},
        {QGP_naEXTRATXAXIS, 120},
        {QGP_fFONTSCALE, 4},
        {QGP_fTITLESCALE, 4},
        {QGP_fMULTISUBTITLESCALE, 4},
        {QGP_fMULTIBOTTOMTITLESCALE, 4},
        {QGP_fAXISLABELSCALE, 4},
        {QGP_fCURSORPROMPTSCALE, 4},
        {QGP_fAXISTITLESCALE, 4},
        {QGP_fLEGENDSCALE, 4},
        {QGP_fGRAPHASPECT, 4},
        {QGP_fRESERVEDFLOAT, 4},
        {QGP_fPOINTMARGINLINE, 4},
        {QGP_fPOINTMARGINAREA, 4},
        {QGP_fPOINTMARGINBAR, 4},
        {QGP_fPERSPECTIVEDEPTH, 4},
        {QGP_nRESERVEDINT, 4},
        {QGP_dUPPERLIMIT, 8},
        {QGP_dBARWIDTH, 8},
        {QGP_dLOWERLIMIT, 8},
        {QGP_dMANUALMINY, 8},
        {QGP_dMANUALMAXY, 8},
        {QGP_dZOOMMINRY, 8},
        {QGP_dZOOMMAXRY, 8},
        {QGP_dSESSIONSTART, 8},
        {QGP_dSESSIONEND, 8},
        {QGP_dROOMFACTOR1, 8},
        {QGP_dROOMFACTOR2, 8},
        {QGP_dROOMFACTOR3, 8},
        {QGP_dROOMFACTOR4, 8},
        {QGP_dROOMFACTOR5, 8},
        {QGP_dROOMFACTOR6, 8},
        {QGP_dGRAPHANNOTATIONSYMBOLSCALE, 8},
        {QGP_dLINEGAPTHRESHOLD, 8},
        {QGP_dMANUALMINRY, 8},
        {QGP_dMANUALMAXRY, 8},
        {QGP_dZOOMMINX, 8},
        {QGP_dZOOMMAXX, 8},
        {QGP_dMANUALYAXISLINE, 8},
        {QGP_dMANUALYAXISTICK, 8},
        {QGP_dMANUALRYAXISLINE, 8},
        {QGP_dMANUALRYAXISTICK, 8},
        {QGP_dNULLDATAVALUE, 8},
        {QGP_dNULLDATAVALUEX, 8},
        {QGP_dNULLDATAVALUEZ, 8},
        {QGP_dZOOMMINY, 8},
        {QGP_dZOOMMAXY, 8},
        {QGP_dSTACKEDMAXOVERRIDE, 8},
        {QGP_dSTACKEDMINOVERRIDE, 8},
        {QGP_dMANUALMINX, 8},
        {QGP_dMANUALMAXX, 8},
        {QGP_dMANUALXAXISLINE, 8},
        {QGP_dMANUALXAXISTICK, 8},
        {QGP_dMANUALMINTX, 8},
        {QGP_dMANUALMAXTX, 8},
        {QGP_dMANUALTXAXISLINE, 8},
        {QGP_dMANUALTXAXISTICK, 8},
        {QGP_dMANUALMINZ, 8},
        {QGP_dMANUALMAXZ, 8},
        {QGP_dMANUALZSPACING, 8},
        {QGP_dZOOMMINTX, 8},
        {QGP_dZOOMMAXTX, 8},
        {QGP_dPOLARGRIDVALUE1, 8},
        {QGP_dPOLARGRIDVALUE2, 8},
        {QGP_dPOLARGRIDVALUE3, 8},
        {QGP_dMANUALZAXISLINE, 8},
        {QGP_dMANUALCONTOURINTERVAL, 8},
        {QGP_dMANUALCONTOURMIN, 8},
        {QGP_dMANUALCONTOURMAX, 8},
    };
    for (const int type : kAllChartTypes) {
        const Chart chart(type);
        for (const auto& [id, bytes] : cases) {
            // Most of these exist on some kinds only, and for the others there is no size to
            // check.
            if (QGValidateProperty(type, id)) {
                EXPECT_EQ(QGvget(chart, id, nullptr), bytes) << "type " << type << ", property " << id;
            }
        }
    }
    DebugLog log;
    // The polygon data has an identifier but cannot be read, so asking for its size gives -1 and
    // not 0.
    EXPECT_EQ(QGvget(Chart(QGO_SGRAPH3D), QGP_aPOLYGONDATA, nullptr), -1);
    EXPECT_EQ(log.Take(), Ints{QGERR_UNKNOWNPROPERTY});
}

TEST(Properties, TheGlobalRecordPassesByTheChecks) {
    Chart chart(QGO_SGRAPH);
    // Distinct values in the properties make a field that is copied to the wrong place visible,
    // which the starting values might hide.
    Scramble(chart);
    // Sixty characters are more than the record keeps of a subtitle, which matters when the record
    // is written back below.
    chart.SetText(QGP_szSUBTITLE, std::string(60, 's'));
    GlobalPropsRecord record;
    // Bytes that QGgetglobal does not write keep their '#'. The check on byte 47 of the main title
    // shows that the title is copied without filling the rest of its field.
    std::memset(&record, '#', sizeof record);
    // Stops the test on failure, since the checks that follow would read a record that holds
    // nothing but filler.
    ASSERT_EQ(QGgetglobal(chart, &record), 1);
    EXPECT_EQ(record.objectType, QGO_SGRAPH);
    EXPECT_EQ(record.mainTitle[47], '#');
    EXPECT_EQ(record.userMonoColors.shadow, COLORREF(chart.Get(QGP_dwUSERMONOSHADOWCOLOR)));
    EXPECT_EQ(record.userLabelFont.italic, chart.Get(QGP_nUSERLABELITALIC));

    const Snapshot before = TakeSnapshot(chart);
    // Going through the record, 0 subsets are stored as they are, while the setter for the same
    // number turns 0 into 1.
    record.subsets = 0;
    // The trailing blank, tab and blank are dropped when the record is taken over, and the title
    // reads back as "Title".
    std::strcpy(record.mainTitle, "Title \t ");
    // Fills the whole field and leaves no terminator, so the library must stop at the end of the
    // field by itself. 47 characters are kept.
    std::memset(record.tableFont, 'f', sizeof record.tableFont);
    ASSERT_EQ(QGsetglobal(chart, &record), 1);
    // Three of these were changed in the record. The subtitle was not, but its 60 characters had
    // already been cut when the record was read, so writing it back shortens the chart's own text.
    // Other properties must come through the round trip unchanged.
    EXPECT_EQ(Differences(before, TakeSnapshot(chart)),
              (std::set<UINT>{QGP_szMAINTITLE, QGP_szSUBTITLE, QGP_nSUBSETS, QGP_szTABLEFONT}));
    EXPECT_EQ(chart.Get(QGP_nSUBSETS), 0);
    EXPECT_EQ(chart.GetText(QGP_szMAINTITLE), "Title");
    EXPECT_EQ(chart.GetText(QGP_szTABLEFONT), std::string(47, 'f'));
}

}  // namespace
}  // namespace qg::test
