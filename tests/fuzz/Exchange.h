// The two halves of an exchange of stored charts between the x86 and the x64 library.
#pragma once

#include <filesystem>

namespace qg::fuzz {

// Writes the files of sample charts of every kind, the same charts on every target.
void StoreSamples(const std::filesystem::path& folder);
// Loads each of these files, and writes what the chart then stores and what it shows. Throws when one fails.
void ReplaySamples(const std::filesystem::path& from, const std::filesystem::path& to);

}  // namespace qg::fuzz
