// A font that only the test process sees, in which one digit is far wider than the others, as the digits of
// many fonts are, for showing which of several numbered texts a layout finds widest.
#pragma once

#include <string>

namespace qg::test {

// Installs, once per process, a copy of this system's Arial in which `digit` is three times as wide, and
// returns the copy's face name. Empty when the font's tables cannot be read.
std::string WideDigitFace(char digit);

}  // namespace qg::test
