// The command line: what each option sets, and what a misuse says.
#include "app/Options.h"

#include <gtest/gtest.h>

#include <cmath>
#include <initializer_list>
#include <string>
#include <vector>

namespace app {
namespace {

using Action = CommandLine::Action;

// Lets a test write its arguments in braces. The vector is gone after the call, but the views in
// it point to string literals, which last as long as the program.
CommandLine Parse(std::initializer_list<std::string_view> arguments) {
    std::vector<std::string_view> list(arguments);
    return ParseCommandLine(list);
}

TEST(Options, NoneGiveTheConsoleAsItAlwaysWas) {
    CommandLine line = Parse({});
    EXPECT_EQ(line.What, Action::Run);
    const Options& o = line.Values;
    EXPECT_EQ(o.ConfigDir, "");
    EXPECT_EQ(o.Monitor, 0);
    EXPECT_FALSE(o.KeepAwake);
    // This field, Scale and ExitHoldSeconds are optionals, so the check is that no value was
    // given, not that the value is zero.
    EXPECT_FALSE(o.HideCursorSeconds);
    EXPECT_FALSE(o.ShowFrame);
    EXPECT_EQ(o.Page, "");
    EXPECT_FALSE(o.Watch);
    EXPECT_FALSE(o.NoDialogs);
    EXPECT_FALSE(o.Scale);
    EXPECT_FALSE(o.ExitHoldSeconds);
}

TEST(Options, EachOptionSetsItsValue) {
    // There is no --show-frame among these arguments; ShowFrame is set by --page alone.
    CommandLine line = Parse({"--config-dir", "/srv/wall", "--monitor", "2", "--keep-awake",
                              "--hide-cursor", "5", "--page", "Power Grid", "--watch",
                              "--no-dialogs", "--scale", "1.5", "--exit-hold", "2.5"});
    ASSERT_EQ(line.What, Action::Run) << line.Error;
    const Options& o = line.Values;
    EXPECT_EQ(o.ConfigDir, "/srv/wall");
    EXPECT_EQ(o.Monitor, 2);
    EXPECT_TRUE(o.KeepAwake);
    EXPECT_EQ(o.HideCursorSeconds, 5.0);
    EXPECT_TRUE(o.ShowFrame) << "a page needs the frame";
    EXPECT_EQ(o.Page, "Power Grid");
    EXPECT_TRUE(o.Watch);
    EXPECT_TRUE(o.NoDialogs);
    EXPECT_EQ(o.Scale, 1.5);
    EXPECT_EQ(o.ExitHoldSeconds, 2.5);
}

TEST(Options, AnExitThatNeverEndsTheConsoleIsAnEndlessHold) {
    CommandLine line = Parse({"--exit-hold", "never"});
    ASSERT_EQ(line.What, Action::Run) << line.Error;
    // Must hold before the value is read in the next line. "never" is stored as infinity, which
    // differs from leaving the option out: then the optional is empty.
    ASSERT_TRUE(line.Values.ExitHoldSeconds);
    EXPECT_TRUE(std::isinf(*line.Values.ExitHoldSeconds));
}

TEST(Options, ValuesMayBeAttachedWithAnEqualsSignAndNamesShortened) {
    // Only the first equals sign separates name and value, so the folder is "/a=b". A shortened
    // name must fit a single option: "--hide" does, while "--h" could also be --help and is
    // refused as ambiguous.
    CommandLine line = Parse({"--config-dir=/a=b", "--mon=1", "--hide=0.5", "--show", "--sc=2"});
    ASSERT_EQ(line.What, Action::Run) << line.Error;
    EXPECT_EQ(line.Values.ConfigDir, "/a=b");
    EXPECT_EQ(line.Values.Monitor, 1);
    EXPECT_EQ(line.Values.HideCursorSeconds, 0.5);
    EXPECT_TRUE(line.Values.ShowFrame);
    EXPECT_EQ(line.Values.Scale, 2.0);
}

TEST(Options, AValueMayLookLikeAnOption) {
    // An option that needs a value takes the next argument whatever it looks like, so "--watch"
    // becomes the page's text and does not switch watching on.
    CommandLine line = Parse({"--page", "--watch"});
    ASSERT_EQ(line.What, Action::Run) << line.Error;
    EXPECT_EQ(line.Values.Page, "--watch");
    EXPECT_FALSE(line.Values.Watch);
}

TEST(Options, TheLastOfARepeatedOptionCounts) {
    EXPECT_EQ(Parse({"--monitor", "1", "--monitor", "3"}).Values.Monitor, 3);
}

// Reading goes on after --help or --version, so a later mistake still makes the whole line a
// misuse. Between the two, the one given first decides.
TEST(Options, HelpAndVersionWinOverEverythingElseThatIsRight) {
    EXPECT_EQ(Parse({"--help"}).What, Action::Help);
    EXPECT_EQ(Parse({"-h"}).What, Action::Help);
    EXPECT_EQ(Parse({"--watch", "--version"}).What, Action::Version);
    EXPECT_EQ(Parse({"-V"}).What, Action::Version);
    EXPECT_EQ(Parse({"--version", "--help"}).What, Action::Version) << "the first one asked";
    EXPECT_EQ(Parse({"--help", "--bogus"}).What, Action::Misuse);
}

struct MisuseCase {
    std::vector<std::string_view> Arguments;
    std::string Error;
};

TEST(Options, AMisuseSaysWhatIsWrong) {
    // A dash with one letter is read as an option, so "-x" is an invalid one, but "-hV" is not
    // split into two letters and counts as a stray argument. An empty value after "--config-dir="
    // has its own message, unlike a missing value. Numbers are checked for range as well as form:
    // 90000 seconds is well written but refused. The word "never" must be in small letters.
    const MisuseCase cases[] = {
        {{"--bogus"}, "unrecognized option '--bogus'"},
        {{"-x"}, "invalid option -- 'x'"},
        {{"-hV"}, "unexpected argument '-hV'"},
        {{"picture.jpg"}, "unexpected argument 'picture.jpg'"},
        {{"-"}, "unexpected argument '-'"},
        {{"--", "--watch"}, "unexpected argument '--watch'"},
        {{"--h"}, "option '--h' is ambiguous"},
        {{"--monitor"}, "option '--monitor' requires an argument"},
        {{"--watch=yes"}, "option '--watch' doesn't allow an argument"},
        {{"--monitor", "one"}, "invalid monitor number 'one'"},
        {{"--monitor", "-1"}, "invalid monitor number '-1'"},
        {{"--monitor", "99999999999"}, "invalid monitor number '99999999999'"},
        {{"--hide-cursor", "-5"}, "invalid number of seconds '-5'"},
        {{"--hide-cursor", "1e3"}, "invalid number of seconds '1e3'"},
        {{"--hide-cursor", "90000"}, "invalid number of seconds '90000'"},
        {{"--hide-cursor", ""}, "invalid number of seconds ''"},
        {{"--scale", "0"}, "invalid scale '0' (from 0.25 to 8)"},
        {{"--scale", "9"}, "invalid scale '9' (from 0.25 to 8)"},
        {{"--scale", "1.5x"}, "invalid scale '1.5x' (from 0.25 to 8)"},
        {{"--config-dir="}, "the configuration folder must not be empty"},
        {{"--page", ""}, "the page's text must not be empty"},
        {{"--exit-hold", "0"}, "invalid number of seconds '0' (or 'never')"},
        {{"--exit-hold", "Never"}, "invalid number of seconds 'Never' (or 'never')"},
        {{"--exit-hold", "90000"}, "invalid number of seconds '90000' (or 'never')"},
    };
    for (const MisuseCase& c : cases) {
        CommandLine line = ParseCommandLine(c.Arguments);
        // The expected message is printed on a failure, as it tells which case went wrong.
        EXPECT_EQ(line.What, Action::Misuse) << c.Error;
        EXPECT_EQ(line.Error, c.Error);
    }
}

TEST(Options, AnEmptyArgumentAfterDoubleDashAloneIsFine) {
    // The "--" only ends the options and is no operand itself. With nothing after it there is
    // nothing to refuse, whereas "-- --watch" is a misuse.
    EXPECT_EQ(Parse({"--"}).What, Action::Run);
}

TEST(Options, TheHelpNamesEveryOptionAndFitsATerminal) {
    std::string help = HelpText();
    for (const char* name : {"--help", "--version", "--config-dir DIR", "--monitor N",
                             "--keep-awake", "--hide-cursor SECONDS", "--show-frame", "--page TEXT",
                             "--watch", "--no-dialogs", "--scale F"})
        EXPECT_NE(help.find(name), std::string::npos) << name;
    std::size_t start = 0;
    // Measures each line without its newline. For "ab\ncd\n" the first pass has start 0 and end 2,
    // the next start 3 and end 5, so both lengths are 2. The start has to move before the next
    // search, which begins from it.
    for (std::size_t end = help.find('\n'); end != std::string::npos;
         start = end + 1, end = help.find('\n', start))
        EXPECT_LE(end - start, 80u) << help.substr(start, end - start);
}

TEST(Options, TheVersionIsOneLine) {
    EXPECT_TRUE(VersionText().starts_with("opconsole "));
    // The first newline must be the last character, which rules out a second line as well as a
    // missing newline at the end.
    EXPECT_EQ(VersionText().find('\n'), VersionText().size() - 1);
}

}  // namespace
}  // namespace app
