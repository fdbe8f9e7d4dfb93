// The command-line reader that the console and the tools share: which option each argument
// names, the value it takes, and the numbers in values.
#include "app/OptionParser.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

namespace app {
namespace {

// Each entry has a long name, a letter and a placeholder for its value. An empty name or a zero
// letter means the option lacks that form, and an empty placeholder means it takes no value. The
// tests refer to entries by position: size is 0, the letter o is 1 and quiet is 2, so reordering
// them breaks the expected indexes.
constexpr OptionName kKnown[] = {{"size", 0, "WxH"}, {"", 'o', "FILE"}, {"quiet", 'q', ""}};

TEST(OptionParser, EachArgumentNamesItsOptionAndValue) {
    // Five arguments make four options, because "a.png" is the value of -o. "--si" is enough to
    // name size, as no other long name starts that way.
    const std::vector<std::string_view> arguments = {"-o", "a.png", "--si=8x8", "-q", "--quiet"};
    const GivenOptions given = ParseOptions(arguments, kKnown);
    ASSERT_EQ(given.Error, "");
    // Stops the test here if the count is wrong, before the elements are indexed.
    ASSERT_EQ(given.Given.size(), 4u);
    EXPECT_EQ(given.Given[0].Index, 1u);
    EXPECT_EQ(given.Given[0].Value, "a.png");
    EXPECT_EQ(given.Given[1].Index, 0u);
    EXPECT_EQ(given.Given[1].Value, "8x8");
    EXPECT_EQ(given.Given[2].Index, 2u);
    EXPECT_EQ(given.Given[3].Index, 2u);
}

TEST(OptionParser, WhatCameBeforeAMistakeIsKept) {
    // Here --size is the last argument and has nothing to take as its value. The -q read before it
    // stays in the result beside the error.
    const std::vector<std::string_view> arguments = {"-q", "--size"};
    const GivenOptions given = ParseOptions(arguments, kKnown);
    EXPECT_EQ(given.Error, "option '--size' requires an argument");
    ASSERT_EQ(given.Given.size(), 1u);
    EXPECT_EQ(given.Given[0].Index, 2u);
}

TEST(OptionParser, ALetterOnlyOptionHasNoLongForm) {
    // The entry for o has an empty long name, and neither that name nor its letter may match
    // "--o".
    const std::vector<std::string_view> arguments = {"--o", "a.png"};
    EXPECT_EQ(ParseOptions(arguments, kKnown).Error, "unrecognized option '--o'");
}

// A program that takes operands finds them after its options: from the first argument that is
// no option, or after "--", all the rest, options or not.
TEST(OptionParser, OperandsFollowTheOptions) {
    struct Case {
        std::vector<std::string_view> Arguments;
        std::size_t Options;
        std::vector<std::string> Operands;
    };
    // The value 8x8 belongs to --size and is not the first operand. Once "page" is met, the -q
    // after it is an operand too, so only one option is counted. The "--" appears in neither list,
    // while a single "-" is an operand.
    const Case cases[] = {
        {{"-q", "page", "Power Grid"}, 1, {"page", "Power Grid"}},
        {{"--size", "8x8", "page", "-q"}, 1, {"page", "-q"}},
        {{"-q", "--", "-page-"}, 1, {"-page-"}},
        {{"-", "x"}, 0, {"-", "x"}},
        {{"-q"}, 1, {}},
    };
    for (const Case& c : cases) {
        // The last argument lets the program take operands; without it the first one is an error,
        // as the check after the loop shows.
        const GivenOptions given = ParseOptions(c.Arguments, kKnown, true);
        SCOPED_TRACE(c.Arguments.front());
        EXPECT_EQ(given.Error, "");
        EXPECT_EQ(given.Given.size(), c.Options);
        EXPECT_EQ(given.Operands, c.Operands);
    }
    const std::vector<std::string_view> operand = {"page"};
    EXPECT_EQ(ParseOptions(operand, kKnown).Error, "unexpected argument 'page'")
        << "a program without operands still refuses them";
}

// An empty optional marks a refusal, so a valid 0 stays distinct from it. Leading zeros do not
// mean octal: "007" is 7. 2147483647 is the largest value of a 32-bit int, and one more is refused
// instead of wrapping.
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

// The point may come first, but signs, exponents and words such as "inf" are refused. The values
// can be compared exactly because 0.5 and 5 have exact binary forms.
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
