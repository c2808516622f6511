// Numbers to text and back, fixed fields, and the conversion to int.
#include "core/Text.h"

#include <gtest/gtest.h>

#include <cfloat>
#include <cmath>

#include "core/Numeric.h"

namespace qg {
namespace {

TEST(Numeric, ConversionTruncatesAndSaturates) {
    const std::pair<double, int> cases[] = {
        {-1.9, -1},       {2147483647.5, kIntMax}, {-2147483648.5, kIntMin},
        {1e300, kIntMax}, {-INFINITY, kIntMin},    {NAN, 0}};
    for (const auto& [value, expected] : cases) {
        EXPECT_EQ(ToInt(value), expected) << value;
    }
    // 0.9f is slightly below 0.9, so the product is about 89.999998 and truncates to 89.
    EXPECT_EQ(Scale(100, 0.9f), 89);
    // The true quotient, like the product in the next check, is 2147483648, one more than an int
    // holds.
    EXPECT_EQ(SatDiv(kIntMin, -1), kIntMax);
    EXPECT_EQ(CheckedProduct(65536, 32768), std::nullopt);
}

TEST(Text, NumbersPrintWithinBounds) {
    EXPECT_EQ(FormatFixed(-12.3456, 2), "-12.35");
    EXPECT_EQ(FormatFixed(1e20, 3, 5), "10000");
    // A sign, the 309 digits of DBL_MAX, a point and 60 decimals: the number of decimals is held
    // at 60 however many are asked for.
    EXPECT_EQ(FormatFixed(-DBL_MAX, kIntMax).size(), 1 + 309 + 1 + 60u);
    EXPECT_EQ(FormatGeneral(1234567), "1.23457e+06");
    // The width of 3 includes the sign.
    EXPECT_EQ(FormatPadded(-7, 3), "-07");
}

TEST(Text, NumbersAreReadFromTheStartOfAText) {
    const std::pair<const char*, double> cases[] = {
        {" +1.5e1x", 15}, {"-.5", -0.5}, {"nan", 0}, {"--1", 0}, {"", 0}, {"1e999", DBL_MAX}, {"1e-999", 0}};
    for (const auto& [text, expected] : cases) {
        EXPECT_EQ(ParseDouble(text), expected) << text;
    }
    EXPECT_EQ(ParseInt(" -12.9"), -12);
    EXPECT_EQ(ParseInt("99999999999"), kIntMax);
}

TEST(Text, FixedFieldsAreNeverOverrun) {
    // The field is full and has no terminator, so reading must stop at its size. Writing gives up
    // the last character for the terminator.
    char field[4] = {'a', 'b', 'c', 'd'};
    EXPECT_EQ(FieldText(field), "abcd");
    SetFieldText(field, "wxyz");
    EXPECT_STREQ(field, "wxy");
}

}  // namespace
}  // namespace qg
