// What a round of each driver consists of.
#include "fuzz/Drivers.h"

#include <algorithm>
#include <cstring>
#include <fstream>

#include "fuzz/Monitor.h"
#include "fuzz/Samples.h"
#include "fuzz/Session.h"
#include "support/StreamEncoder.h"

namespace qg::fuzz {
namespace {

// Plays one round of chart calls per driver, with the dice choosing the chart type, the data and
// the steps. FuzzStoredChart encodes a furnished chart, damages the bytes and loads them into a
// session; FuzzCalls either lets damage pile up or keeps restoring the chart; FuzzReentry answers
// messages with further calls. The draws form one sequence, so an added or moved draw changes what
// follows it for the same seed.
constexpr char kChartFile[] = "chart.tmp";

// The graph and the scientific graph have most of the code.
int AnyType(Dice& dice) {
    return dice.OneIn(3) ? dice.Pick({QGO_GRAPH, QGO_SGRAPH}) : dice.Pick(test::kAllChartTypes);
}

template <typename T>
void Overwrite(test::Bytes& bytes, std::size_t offset, T value) {
    // A value that would run past the end is dropped, not cut: in 10 bytes, a four-byte value fits
    // at offset 6 but not at 7.
    if (offset + sizeof value <= bytes.size()) {
        Trace("overwrite", offset, +value);
        std::memcpy(&bytes[offset], &value, sizeof value);
    }
}

// Damage to a value lets the rest of the stream load; damage to a count or a length shifts it.
void DamageField(Dice& dice, test::Bytes& bytes, const test::StreamField& field) {
    if (field.size < sizeof(int)) {
        if (field.size > 0 && dice.OneIn(20)) {
            // The write is two bytes wide, so on a one-byte field it also changes the byte that
            // follows.
            Overwrite(bytes, field.offset, static_cast<std::uint16_t>(dice.EdgeInt()));
        }
    } else if (field.size % sizeof(double) == 0 && dice.OneIn(2)) {
        Overwrite(bytes, field.offset + dice.Below(field.size / sizeof(double)) * sizeof(double),
                  dice.EdgeDouble());
    } else {
        // Picks a whole int counted from the field's start: a field of 10 bytes offers offsets 0
        // and 4, and its last two bytes stay as they are.
        const std::size_t offset = field.offset + dice.Below(field.size / sizeof(int)) * sizeof(int);
        dice.OneIn(5) ? Overwrite(bytes, offset, dice.EdgeFloat())
                      : Overwrite(bytes, offset, dice.OneIn(3) ? dice.Below(8) : dice.EdgeInt());
    }
}

void DamageBlindly(Dice& dice, test::Bytes& bytes) {
    // The stream must not be empty, because Below takes a remainder by the size.
    const int offset = dice.Below(bytes.size());
    switch (dice.Below(4)) {
        case 0:
            // Keeps at least one byte; the last offset leaves the stream whole.
            bytes.resize(offset + 1);
            break;
        case 1:
            bytes.erase(bytes.begin() + offset);
            break;
        case 2:
            bytes.insert(bytes.begin() + offset, dice.Between(1, 8), static_cast<std::uint8_t>(dice.Bits()));
            break;
        default:
            Overwrite(bytes, offset, dice.Bits());
    }
}

test::Bytes DamagedStream(Dice& dice, int type, bool partial) {
    static const std::vector<int> kOlderVersions = test::OlderVersions();
    const test::Chart source(type);
    Furnish(dice, source);
    // Version 1 tells the kinds to read nothing of their own, and a head that ends in F4 has no properties.
    constexpr int kKindsReadNothing = 1;
    constexpr std::uint8_t kNoPropertiesEnd = 0xF4;
    // Half the streams are current, 1 in 32 is version 1, and the rest take an older version from
    // the list.
    const int version = dice.OneIn(2)    ? test::kCurrentVersion
                        : dice.OneIn(16) ? kKindsReadNothing
                                         : dice.Pick(kOlderVersions);
    auto [bytes, fields] = test::EncodeStream(source, version, partial);
    if (version != test::kHeaderless && dice.OneIn(32)) {
        bytes[test::kStreamId.size() - 1] = kNoPropertiesEnd;
    }
    // The later fields are mostly those of unused axes and tables.
    for (int count = dice.Pick({1, 5, 20, 60}); count > 0; --count) {
        // The inner draw sets a limit and the outer one picks below it, which favours early
        // fields: of 100 fields, an inner 9 picks among the first ten. The + 1 keeps the limit
        // above zero.
        DamageField(dice, bytes, fields[dice.Below(dice.Below(fields.size()) + 1)]);
    }
    // This comes after the field damage, because the recorded offsets no longer match once bytes
    // are inserted or erased.
    if (dice.OneIn(4)) {
        DamageBlindly(dice, bytes);
    }
    return bytes;
}

void WriteChartFile(Dice& dice, int type, const test::Bytes& stream) {
    const int named = dice.OneIn(8) ? dice.Pick({AnyType(dice), dice.EdgeInt()}) : type;
    const int length = dice.OneIn(8) ? dice.EdgeInt() : static_cast<int>(stream.size());
    test::Bytes file =
        test::ChartFile(static_cast<std::uint32_t>(named), static_cast<std::uint32_t>(length), stream);
    if (dice.OneIn(10)) {
        // The new size may cut the file inside its header or just after it, or pad a shorter file
        // with zeros.
        file.resize(dice.Below(2 * test::kChartFileHeaderSize));
    }
    // The temporary is closed at the end of the statement, so the file is written out before the
    // caller loads it.
    std::ofstream(kChartFile, std::ios::binary)
        .write(reinterpret_cast<const char*>(file.data()), std::ssize(file));
}

void Step(Session& session, void (Session::*action)()) {
    BeginStep();
    (session.*action)();
}

// Any calls in any order, with their damage left to pile up.
void Wander(Dice& dice) {
    Session session(dice, AnyType(dice));
    if (!dice.OneIn(10)) {
        Furnish(dice, session.Chart());
        Step(session, &Session::Build);
    }
    for (int steps = dice.Pick({30, 100}); steps > 0; --steps) {
        Step(session, &Session::Act);
    }
}

// Piled-up damage soon leaves nothing to draw, so this goes back to the sound chart again and again.
void Probe(Dice& dice) {
    const int type = AnyType(dice);
    Session session(dice, type);
    // Drawn once and used to seed a new Dice in each probe, so Furnish repeats its choices after
    // every reset while the hostile settings keep drawing from the round's dice.
    const std::uint32_t sample = dice.Bits();
    for (int probes = 0; probes < 8; ++probes) {
        BeginStep();
        CALL(QGreset, session.Chart());
        Dice again(sample);
        Furnish(again, session.Chart());
        for (int builds = 0; builds < 4; ++builds) {
            // These add up over the four builds of a probe, to as many as 48 calls, until the next
            // reset.
            for (int count = dice.Pick({1, 4, 12}); count > 0; --count) {
                session.SetHostile();
            }
            Step(session, &Session::Build);
            Step(session, dice.Pick({&Session::Locate, &Session::Mouse, &Session::Scroll, &Session::Key,
                                     &Session::BuildPartly, &Session::Get}));
        }
    }
    Step(session, &Session::Paint);
}

}  // namespace

void FuzzStoredChart(Dice& dice) {
    const int type = AnyType(dice);
    const bool partial = dice.OneIn(8);
    const test::Bytes stream = DamagedStream(dice, type, partial);
    Session session(dice, type);
    // One round in four loads over a chart that already has data and has been built.
    if (dice.OneIn(4)) {
        Furnish(dice, session.Chart());
        Step(session, &Session::Build);
    }
    // A partial stream must go through Load, the only one of these calls that is told it is
    // partial.
    if (partial || !dice.OneIn(4)) {
        session.Load(stream, partial);
    } else {
        WriteChartFile(dice, type, stream);
        dice.OneIn(2) ? session.CreateFromFile(kChartFile) : session.LoadFile(kChartFile);
    }
    for (const auto action :
         {&Session::Build, &Session::Paint, &Session::Locate, &Session::Scroll, &Session::Mouse,
          &Session::Key, &Session::Export, &Session::Act, &Session::Reload}) {
        Step(session, action);
    }
}

void FuzzCalls(Dice& dice) {
    dice.OneIn(3) ? Wander(dice) : Probe(dice);
}

void FuzzReentry(Dice& dice) {
    // A host that answers every notification with a call that causes another has only itself to blame.
    constexpr int kMostAnswersPerStep = 4;
    // Zero outside a step, so messages caused by furnishing get no answer. Nested answers share
    // the count, which bounds the recursion.
    int answersLeft = 0;
    Session session(dice, AnyType(dice));
    const auto interfere = [&](int oneIn) {
        if (answersLeft == 0 || !dice.OneIn(oneIn)) {
            return;
        }
        // Counted before the calls, because they can send messages that lead back here.
        --answersLeft;
        Trace("{");
        for (int calls = dice.Between(1, 3); calls > 0; --calls) {
            const auto rare =
                dice.Pick({&Session::DestroyChart, &Session::DestroyParent, &Session::Recreate});
            const auto usual = dice.Pick({&Session::Act, &Session::Act, &Session::Reload, &Session::Build});
            (session.*(dice.OneIn(12) ? rare : usual))();
        }
        Trace("}");
    };
    // OneIn(1) is always true, so a modal loop is answered whenever the step has answers left.
    session.inModalLoop = [&] { interfere(1); };
    session.Parent().onMessage = [&](UINT message, WPARAM wParam, LPARAM) {
        if (message == WM_COMMAND || message == WM_PARENTNOTIFY || message == QGWM_INVALIDATE) {
            Trace("parent hears", message, HIWORD(wParam));
            interfere(message == WM_COMMAND && HIWORD(wParam) != QGWN_CUSTOMAXISLABEL ? 3 : 10);
        }
        return false;
    };

    Furnish(dice, session.Chart());
    for (const UINT id : {QGP_nCUSTOMGRIDNUMBERS, QGP_nCUSTOMGRIDNUMBERSRY, QGP_nCUSTOMGRIDNUMBERSX}) {
        CALL(QGnset, session.Chart(), id, dice.Below(2));
    }
    // An answer may destroy the parent, which ends the round; a chart lost alone is replaced
    // below.
    for (int steps = 0; steps < 15 && IsWindow(session.Parent().Window()); ++steps) {
        answersLeft = kMostAnswersPerStep;
        Step(session, dice.Pick({&Session::Build, &Session::Paint, &Session::Command, &Session::Key,
                                 &Session::Mouse, &Session::Mouse, &Session::Scroll, &Session::Export,
                                 &Session::Launch, &Session::WorkDialog, &Session::Act}));
        // Ends the answers before the chart is replaced, or messages sent meanwhile could set off
        // calls that destroy the new one.
        answersLeft = 0;
        if (QGnget(session.Chart(), QGP_nOBJECTTYPE) < 0) {
            session.Recreate();
            Furnish(dice, session.Chart());
        }
    }
}

}  // namespace qg::fuzz
