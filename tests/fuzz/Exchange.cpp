// Writes and reads the folders that the test script compares.
#include "fuzz/Exchange.h"

#include <fstream>
#include <stdexcept>
#include <string>
#include <vector>

#include "fuzz/Samples.h"
#include "support/Chart.h"
#include "support/Drawing.h"

namespace qg::fuzz {
namespace {

// Stores eight seeded charts of each type, or loads stored ones, builds them again and writes both
// the result and its picture. Both directions run through one loop that also names the files, so a
// replay asks for exactly the names that a store wrote. The store has to run first, since the
// replay reads its folder.
constexpr int kSamplesPerKind = 8;
constexpr int kWidth = 640;
constexpr int kHeight = 480;

template <typename Visitor>
void ForEachSample(Visitor visit) {
    for (const int type : test::kAllChartTypes) {
        for (int seed = 0; seed < kSamplesPerKind; ++seed) {
            test::Chart chart(type);
            const std::string name = std::to_string(type) + '-' + std::to_string(seed);
            // The seeds never collide between types: type 3 with seed 2 gives 26, under the name
            // "3-2". The first failure ends the whole walk.
            if (!visit(chart, type * kSamplesPerKind + seed, name)) {
                throw std::runtime_error("cannot exchange chart " + name);
            }
        }
    }
}

}  // namespace

void StoreSamples(const std::filesystem::path& folder) {
    std::filesystem::create_directories(folder);
    ForEachSample([&](test::Chart& chart, int seed, const std::string& name) {
        Dice dice(seed);
        Furnish(dice, chart);
        chart.Build(kWidth, kHeight);
        return QGsavetofile(chart, (folder / name).string().c_str());
    });
}

void ReplaySamples(const std::filesystem::path& from, const std::filesystem::path& to) {
    std::filesystem::create_directories(to);
    ForEachSample([&](test::Chart& chart, int, const std::string& name) {
        if (!QGloadfromfile(chart, (from / name).string().c_str())) {
            return 0;
        }
        // The size is the one used for storing, so it cannot be what makes two pictures differ.
        chart.Build(kWidth, kHeight);
        const std::vector<BYTE> image = test::ImageBytes(chart);
        std::ofstream(to / (name + ".wmf"), std::ios::binary)
            .write(reinterpret_cast<const char*>(image.data()), std::ssize(image));
        return QGsavetofile(chart, (to / name).string().c_str());
    });
}

}  // namespace qg::fuzz
