// The dress of axis numbers.
#include "core/NumberText.h"

#include <gtest/gtest.h>

namespace qg {
namespace {

TEST(NumberText, TemplatesGivePrefixSuffixAndDecimals) {
    // The divider splits the text into prefix, number format and suffix, so the space before net
    // belongs to the suffix.
    const NumberTemplate money = ParseNumberTemplate("$|,.00| net", '|');
    EXPECT_EQ(money.prefix, "$");
    EXPECT_EQ(money.suffix, " net");
    EXPECT_EQ(money.minDecimals, 2);
    EXPECT_TRUE(money.hasComma);
    EXPECT_EQ(ParseNumberTemplate("|0.00|", '|').minDecimals, 4);
    // Without its divider in the text, nothing is taken as prefix or suffix.
    const NumberTemplate undivided = ParseNumberTemplate("a|b", '#');
    EXPECT_EQ(undivided.prefix + undivided.suffix, "");
}

TEST(NumberText, GroupsUpToThreeTimesAndLocalisesTheRealPoint) {
    NumberStyle style{.format = {.decimals = 1}, .thousands = '.', .decimalPoint = ','};
    EXPECT_EQ(FormatNumber(1234567.5, style), "1.234.567,5");
    EXPECT_EQ(FormatNumber(-123.5, style), "-123,5");
    // Grouping stops after three separators, so the leading group keeps four digits.
    EXPECT_EQ(FormatNumber(1234567890123, style), "1234.567.890.123,0");
    style.maxLength = 4;
    // The limit of 4 applies to the digits before they are grouped; the separator comes on top.
    EXPECT_EQ(FormatNumber(1e300, style), "1.000");
}

TEST(NumberText, WritesFractionsInLowestTerms) {
    const NumberStyle eighths{.format = {.decimals = 3}, .fractionStep = 0.125};
    EXPECT_EQ(FormatNumber(2.375, eighths), "2 3/8");
    // 2.5 is four eighths, reduced to 1/2.
    EXPECT_EQ(FormatNumber(2.5, eighths), "2 1/2");
    EXPECT_EQ(FormatNumber(3, eighths), "3");
    // A fifth is no binary fraction, so the number falls back to its three decimals.
    EXPECT_EQ(FormatNumber(2.4, {.format = {.decimals = 3}, .fractionStep = 0.2}), "2.400");
}

TEST(NumberText, UnitLettersStandForPowersOfAThousandOnly) {
    // The letters sit two characters apart from the power -12 upwards, with no place for 0. Powers
    // that aren't a multiple of three, or lie beyond the list, are written as exponents.
    const std::pair<int, const char*> cases[] = {{-12, "p"}, {-3, "m"}, {0, ""},     {3, "K"},     {12, "T"},
                                                 {2, "e2"},  {4, "e4"}, {15, "e15"}, {-15, "e-15"}};
    for (const auto& [power, unit] : cases)
        EXPECT_EQ(UnitSuffix(power, "p n u m K M B T "), unit);
    // The list ends before the letter for 12, and the result is empty.
    EXPECT_EQ(UnitSuffix(12, "p n"), "");

    const NumberStyle watts{.prefix = "~", .unit = "K", .suffix = "W"};
    EXPECT_EQ(FormatNumber(2, watts), "~2KW");
    EXPECT_EQ(FormatNumber(0, watts), "~0W");
}

TEST(NumberText, StationsSplitOffTheHundreds) {
    EXPECT_EQ(StationText("1234.5", '.'), "12+34.5");
    EXPECT_EQ(StationText("1234,5", ','), "12+34,5");
    // With no hundreds to split off, a 0 stands before the plus.
    EXPECT_EQ(StationText("12.5", '.'), "0+12.5");
    // The minimum length pads 5 to 005 first, which gives the two digits after the plus.
    EXPECT_EQ(StationText(FormatNumber(5, {.format = {.minLength = 3}}), '.'), "0+05");
}

}  // namespace
}  // namespace qg
