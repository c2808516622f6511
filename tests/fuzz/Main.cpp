// The fuzzer's command line. It writes scratch files into the current folder.
#include <windows.h>

#include <chrono>
#include <cstdio>
#include <cstring>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "fuzz/Attack.h"
#include "fuzz/Drivers.h"
#include "fuzz/Exchange.h"
#include "fuzz/Monitor.h"
#include "support/CrashReport.h"

namespace qg::fuzz {
namespace {

constexpr char kUsage[] = R"(qggraphs_fuzz DRIVER SEED                  repeats one round and prints its calls
qggraphs_fuzz DRIVER SEED ROUNDS [SECONDS] runs rounds from that seed on, until the first failure
qggraphs_fuzz store FOLDER                 writes sample charts
qggraphs_fuzz replay FROM TO               loads them, and writes them again with their pictures
qggraphs_fuzz attack TYPE INDEX            repeats one input of the load attack on charts of the type
qggraphs_fuzz attack TYPE INDEX STRIDE     runs every STRIDE-th input from INDEX on, or up to a further END
qggraphs_fuzz watchdog                     has the watchdog stop a step that takes too much memory at once
DRIVER is stored, calls or reentry; TYPE is a QGO_ value.
)";

const std::map<std::string, void (*)(Dice&)> kDrivers = {
    {"stored", FuzzStoredChart}, {"calls", FuzzCalls}, {"reentry", FuzzReentry}};

// A round is announced before it runs, so the last line before a crash report repeats the crash. It names
// the first seed of its run too, as a fault may need the rounds before it in the same process.
void RunRounds(const std::string& driver, std::uint32_t seed, int rounds, std::chrono::seconds time) {
    const auto end = std::chrono::steady_clock::now() + time;
    const std::uint32_t first = seed;
    StartWatchdog();
    for (; rounds > 0 && std::chrono::steady_clock::now() < end; --rounds, ++seed) {
        std::cout << "round " << driver << ' ' << seed << " from " << first << std::endl;
        g_calls = 0;
        BeginStep();
        Dice dice(seed);
        kDrivers.at(driver)(dice);
        std::cout << "survived " << g_calls << " calls" << std::endl;
    }
}

// A step that takes a little less memory than it may is let be; one that takes more, at once and without
// touching it, must be stopped, which ends the process with the watchdog's report.
bool TestWatchdog() {
    constexpr std::size_t kMegabyte = 1 << 20;
    constexpr DWORD kHeldMilliseconds = 1000;  // for several of the watchdog's polls
    StartWatchdog();
    for (const bool touched : {true, false}) {
        const std::size_t bytes = (touched ? 400 : 600) * kMegabyte;
        BeginStep();
        void* taken = VirtualAlloc(nullptr, bytes, MEM_COMMIT | MEM_RESERVE, PAGE_READWRITE);
        if (taken && touched) {
            std::memset(taken, 1, bytes);
        }
        Sleep(kHeldMilliseconds);
        VirtualFree(taken, 0, MEM_RELEASE);
        std::printf("a step took %zu MB%s, and was let be\n", bytes / kMegabyte, touched ? "" : " untouched");
        std::fflush(stdout);
    }
    return false;
}

bool Run(const std::vector<std::string>& words) {
    if (words.size() == 1 && words[0] == "watchdog") {
        return TestWatchdog();
    }
    if (words.size() == 2 && words[0] == "store") {
        StoreSamples(words[1]);
    } else if (words.size() == 3 && words[0] == "replay") {
        ReplaySamples(words[1], words[2]);
    } else if (words.size() >= 3 && words.size() <= 5 && words[0] == "attack") {
        g_tracing = words.size() == 3;
        return AttackLoads(std::stoi(words[1]), std::stoul(words[2]),
                           g_tracing ? std::nullopt : std::optional<std::size_t>(std::stoul(words[3])),
                           words.size() == 5 ? std::stoul(words[4]) : SIZE_MAX) == 0;
    } else if (words.size() >= 2 && kDrivers.contains(words[0])) {
        g_tracing = words.size() == 2;
        RunRounds(words[0], std::stoul(words[1]), g_tracing ? 1 : std::stoi(words[2]),
                  words.size() > 3 ? std::chrono::seconds(std::stoi(words[3])) : std::chrono::days(1));
    } else {
        std::fputs(kUsage, stderr);
        return false;
    }
    return true;
}

}  // namespace
}  // namespace qg::fuzz

int main(int argc, char** argv) {
    qg::test::InstallCrashReport();
    return qg::fuzz::Run({argv + 1, argv + argc}) ? 0 : 1;
}
