// The edge values.
#include "fuzz/Dice.h"

#include <cfloat>
#include <climits>
#include <cmath>

namespace qg::fuzz {

// Draws from fixed tables of extreme and boundary values, in which a repeated entry comes up more
// often. EdgeFloat narrows what EdgeDouble yields, and every draw advances the same engine, so the
// order of calls decides which values a seed gives.
int Dice::EdgeInt() {
    if (OneIn(2)) {
        return Pick({INT_MAX, INT_MIN, INT_MAX, INT_MIN, INT_MAX - 1, INT_MIN + 1, 1 << 30, -(1 << 30)});
    }
    return Pick({0,   0,    -1,   -1,    1,     -2,    7,      20,    100,   -100,    255,     360,
                 999, 1000, 5000, -5000, 32767, 32768, -32768, 65535, 65536, 1000000, -1000000});
}

double Dice::EdgeDouble() {
    const double size = Pick<double>(
        {0,     0,     1,      NAN,     NAN,  INFINITY, INFINITY, DBL_MAX, DBL_MIN,         DBL_TRUE_MIN,
         1e300, 1e300, 1e-300, FLT_MAX, 1e30, 1e-30,    1e19,     1e15,    1 + DBL_EPSILON, INT_MAX,
         1e9,   1e-9,  3e6,    1e5,     1e-4, 360});
    // About a third are negated, which also yields -0.0 and minus infinity.
    return OneIn(3) ? -size : size;
}

float Dice::EdgeFloat() {
    const double value = EdgeDouble();
    // Casting a finite double beyond the float range is undefined, so 1e300 becomes FLT_MAX;
    // infinity and NaN go through the cast.
    if (std::isfinite(value) && std::abs(value) > FLT_MAX) {
        return value > 0 ? FLT_MAX : -FLT_MAX;
    }
    return OneIn(20) ? FLT_TRUE_MIN : static_cast<float>(value);
}

std::string Dice::EdgeText() {
    std::string piece = Pick({"",   "%s%n", "%999999d", "W",       " ",    "|",        "||",   "a|b|c",
                              "|L", "|H",   "|.0000|",  "$|,.0|%", "\t",   "a\t",      "\n",   "a\r\n",
                              "&",  "-",    "9",        "1e999",   "\x81", "\xFF\x01", "word "});
    std::string text;
    for (int copies = OneIn(60) ? 20000 : Pick({1, 1, 1, 2, 30, 300}); copies > 0; --copies) {
        text += piece;
    }
    return text;
}

}  // namespace qg::fuzz
