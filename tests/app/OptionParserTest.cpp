// The command-line reader that the console and the tools share: which option each argument
// names, the value it takes, and the numbers in values.
#include "app/OptionParser.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

namespace app {
namespace {

constexpr OptionName kKnown[] = {{"size", 0, "WxH"}, {"", 'o', "FILE"}, {"quiet", 'q', ""}};

TEST(OptionParser, EachArgumentNamesItsOptionAndValue) {
    const std::vector<std::string_view> arguments = {"-o", "a.png", "--si=8x8", "-q", "--quiet"};
    const GivenOptions given = ParseOptions(arguments, kKnown);
    ASSERT_EQ(given.Error, "");
    ASSERT_EQ(given.Given.size(), 4u);
    EXPECT_EQ(given.Given[0].Index, 1u);
    EXPECT_EQ(given.Given[0].Value, "a.png");
    EXPECT_EQ(given.Given[1].Index, 0u);
    EXPECT_EQ(given.Given[1].Value, "8x8");
    EXPECT_EQ(given.Given[2].Index, 2u);
    EXPECT_EQ(given.Given[3].Index, 2u);
}

TEST(OptionParser, WhatCameBeforeAMistakeIsKept) {
    const std::vector<std::string_view> arguments = {"-q", "--size"};
    const GivenOptions given = ParseOptions(arguments, kKnown);
    EXPECT_EQ(given.Error, "option '--size' requires an argument");
    ASSERT_EQ(given.Given.size(), 1u);
    EXPECT_EQ(given.Given[0].Index, 2u);
}

TEST(OptionParser, ALetterOnlyOptionHasNoLongForm) {
    const std::vector<std::string_view> arguments = {"--o", "a.png"};
    EXPECT_EQ(ParseOptions(arguments, kKnown).Error, "unrecognized option '--o'");
}

TEST(OptionParser, WholeNumbersAreDigitsOnlyAndFitAnInt) {
    const struct {
        std::string_view text;
        std::optional<int> value;
    } cases[] = {
        {"0", 0},
        {"12", 12},
        {"007", 7},
        {"2147483647", 2147483647},
        {"", {}},
        {"-1", {}},
        {"+1", {}},
        {" 1", {}},
        {"1 ", {}},
        {"1.0", {}},
        {"0x10", {}},
        {"2147483648", {}},
        {"99999999999", {}},
    };
    for (const auto& c : cases) EXPECT_EQ(WholeNumber(c.text), c.value) << "'" << c.text << "'";
}

TEST(OptionParser, DecimalsAreDigitsAndAPointOnly) {
    const struct {
        std::string_view text;
        std::optional<double> value;
    } cases[] = {
        {"5", 5.0},  {"0.5", 0.5}, {".5", 0.5},  {"", {}},    {"-5", {}},
        {"1e3", {}}, {"1.5x", {}}, {"1..5", {}}, {"inf", {}},
    };
    for (const auto& c : cases) EXPECT_EQ(Decimal(c.text), c.value) << "'" << c.text << "'";
}

}  // namespace
}  // namespace app
