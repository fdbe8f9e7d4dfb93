// opconsole-check, run as an operator runs it: on the sample, on a folder with one fault of each
// kind, and on folders it cannot read.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <regex>
#include <string>
#include <vector>

#include "config/IniFile.h"
#include "tests/support/TempFolder.h"
#include "tests/tools/ToolRun.h"

namespace {

// The size limit of a configuration file, and one byte over it, as the checker writes them.
const std::string kLimit = std::to_string(config::kMaxIniFileBytes);
// Made from the same constant that sizes the oversized files, so a changed limit needs no edit in
// the expected messages.
const std::string kOverLimit = std::to_string(config::kMaxIniFileBytes + 1);

using test_support::TempFolder;
using tools_test::Lines;
using tools_test::RunTool;
using tools_test::ToolRun;

// Ends each line, the last one included, with a carriage return and a line feed. The entry at
// index i thus stands on line i + 1 of the file, which LineOf relies on.
std::string Joined(const std::vector<std::string>& lines) {
    std::string text;
    for (const std::string& line : lines) text += line + "\r\n";
    return text;
}

// The number of the line of `lines` that is `text`, counted from 1.
int LineOf(const std::vector<std::string>& lines, const std::string& text) {
    // Compares whole lines and takes the first match: "[FormTop]" at index 2 of the faulty layout
    // gives 3. A text that is not there gives one more than the number of lines, not an error, so
    // a mistyped text shows up as a wrong line number in the expected findings.
    return static_cast<int>(std::ranges::find(lines, text) - lines.begin()) + 1;
}

TEST(CheckTool, TheSampleChecksCleanAtEverySize) {
    // Both spellings of an option are used, with the value as the next argument and after an
    // equals sign. No --quiet here: empty output then means that there are no warnings either.
    ToolRun run = RunTool("opconsole-check",
                          {"--size", "1280x720", "--size", "1920x1080", "--size=3840x2160"});
    EXPECT_EQ(run.Out, "");
    EXPECT_EQ(run.Err, "");
    EXPECT_EQ(run.ExitCode, 0);
}

// One fault of each kind, in a layout file written with Windows line ends.
class FaultyFolder : public testing::Test {
protected:
    // Runs before each test of the fixture, after its members are made, so layout_ is ready to be
    // written. Lifesupport.ini differs from the LifeSupport.ini that the menu wants in one
    // letter's case, and so causes two findings: the entry's page is missing, and no entry opens
    // this file.
    void SetUp() override {
        folder_.Write("default.ini", Joined(layout_));
        folder_.Write("NavigationSystemsControl.ini",
                      "[1]\nPanel1=MAIN\nPanel6=SOLAR COLLECTOR ARRAY\n");
        folder_.Write("Lifesupport.ini", "[1]\nPanel1=AIR\n");
        folder_.Write("Orphan.ini", "[1]\nPanel1=NOBODY\nPanel26=x\n");
        // A folder with the name of a page file: the path exists, but there is no regular file to
        // read.
        std::filesystem::create_directory(folder_.Path() / "Comms.ini");
        std::string large = folder_.Write("Docking.ini", "[1]\nPanel1=x\n");
        // One byte over the limit is the smallest size that must be refused. Resizing pads the
        // file, so no large text has to be built.
        std::filesystem::resize_file(large, config::kMaxIniFileBytes + 1);
    }

    std::string File(const std::string& name) const { return Dir() + name; }
    // Ends in a slash, and the tests hand it to the checker like that. The expected paths hold a
    // single slash before the file name, so the checker must not add a second one.
    std::string Dir() const { return folder_.Path().string() + "/"; }
    int Line(const std::string& text) const { return LineOf(layout_, text); }

    TempFolder folder_;
    // Longer than the 2047 characters that are read of a value, so that its end is cut off.
    const std::string longValue_ = std::string(3000, 'x');
    // Ten words with nine spaces between them, 109 characters: more than the top bar has room for.
    const std::string longTitle_ = [] {
        std::string title = "Operations";
        for (int i = 0; i < 9; ++i) title += " Operations";
        return title;
    }();
    // Must stay declared after longValue_ and longTitle_: members are initialised in the order of
    // their declaration, and two of these lines use them. The expected line numbers are looked up
    // by text, so lines can be added or moved, but each text looked up has to be unique. The empty
    // entries Panel6 to Panel11 add no findings of their own.
    const std::vector<std::string> layout_ = {
        "; one fault of each kind",
        "Title=before any section",
        "[FormTop]",
        "Panel1=OPS",
        "Panle3=RING",
        "Panel4=" + longTitle_,
        "Panel7=caf\xE9",
        "[FromTop]",
        "Panel1=lost",
        "[FormLeft]",
        "Panel1=Navigation Systems Control",
        "Panel2=Life Support",
        "Panel3=Power/Grid",
        "Panel4=Comms",
        "Panel5=Docking",
        "Panel6=",
        "Panel7=",
        "Panel8=",
        "Panel9=",
        "Panel10=",
        "Panel11=",
        "Panel12=" + longValue_,
        "panel1=Again",
        "[FormBottom]",
        "Panel4=EXIT",
        "[formleft]",
        "Panel1=Ignored",
    };
};

// The findings are compared one by one, so their order is tested too: by file name with capitals
// before small letters, which puts default.ini last, then by line, a finding on the whole file
// first. The keys inside [FromTop] and the second [formleft] are not reported again, as their
// section already is.
TEST_F(FaultyFolder, ReportsEachFaultWithFileAndLine) {
    ToolRun run = RunTool("opconsole-check", {"--config-dir", Dir()});
    std::string layout = File("default.ini") + ":";
    auto at = [&](const std::string& text) { return layout + std::to_string(Line(text)); };
    // Each expected finding: where, how grave, and what the message says.
    const std::vector<std::vector<std::string>> expected = {
        {File("Lifesupport.ini"), "warning", "no menu entry opens this page file"},
        {File("NavigationSystemsControl.ini:3"), "warning", "\"SOLAR COLLECTOR ARRAY\" is "},
        {File("Orphan.ini"), "warning", "no menu entry opens this page file"},
        {File("Orphan.ini:3"), "warning", "key Panel26 is never read in [1]"},
        {at("Title=before any section"), "warning",
         "key Title stands before any section and is never read"},
        {at("Panle3=RING"), "warning",
         "key Panle3 is never read in [FormTop]; did you mean Panel3?"},
        {at("Panel4=" + longTitle_), "warning", "the title \"Operations Operations"},
        {at("Panel7=caf\xE9"), "warning",
         "bytes that are not valid in the locale's character set (UTF-8)"},
        {at("[FromTop]"), "warning", "section [FromTop] is never read; did you mean [FormTop]?"},
        {at("Panel1=Navigation Systems Control"), "warning", "\"Navigation Systems Control\" is "},
        {at("Panel2=Life Support"), "error",
         "menu entry \"Life Support\" opens LifeSupport.ini, but it is missing (there is "
         "Lifesupport.ini, but file names are case-sensitive)"},
        {at("Panel3=Power/Grid"), "error",
         "menu entry \"Power/Grid\" contains \"/\", so it never opens a page"},
        {at("Panel4=Comms"), "error",
         "menu entry \"Comms\" opens Comms.ini, but it is not a regular file"},
        {at("Panel5=Docking"), "error",
         "menu entry \"Docking\" opens Docking.ini, but it is " + kOverLimit +
             " bytes, over the limit of " + kLimit},
        {at("Panel12=" + longValue_), "warning",
         "the value of Panel12 is 3000 characters long; only its first 2047 are read"},
        {at("panel1=Again"), "warning",
         "key panel1 repeats the one on line " +
             std::to_string(Line("Panel1=Navigation Systems Control")) +
             "; only the first is read, so this one is ignored"},
        {at("[formleft]"), "warning",
         "section [formleft] repeats the one on line " + std::to_string(Line("[FormLeft]")) +
             "; only the first is read, so this one is ignored"},
    };
    std::vector<std::string> lines = Lines(run.Out);
    // Stops the test when the counts differ, because the loop uses the same index for both lists.
    ASSERT_EQ(lines.size(), expected.size()) << run.Out;
    for (std::size_t i = 0; i < lines.size(); ++i) {
        const auto& want = expected[i];
        // Place and gravity must open the line, while the message need only contain the given
        // words. That leaves out the pixel counts of the texts that are too wide; the next test
        // looks at those.
        EXPECT_TRUE(lines[i].starts_with(want[0] + ": " + want[1] + ": "))
            << lines[i] << "\nshould start with " << want[0] << ": " << want[1];
        EXPECT_NE(lines[i].find(want[2]), std::string::npos)
            << lines[i] << "\nshould say " << want[2];
    }
    EXPECT_EQ(run.Err, "");
    EXPECT_EQ(run.ExitCode, 1);
}

// The menu entry is cut on the left, as right-aligned texts are: the user sees its end.
TEST_F(FaultyFolder, SaysWhichPartOfACutTextTheUserSees) {
    ToolRun run = RunTool("opconsole-check", {"--config-dir", Dir(), "--size", "1280x720"});
    std::smatch match;
    // The element's width, 179 pixels, is written into the pattern, so a change to the menu's
    // layout at this size has to be made here as well. The two groups catch how much is too wide
    // and which part is seen.
    static const std::regex kCut(
        "\"Navigation Systems Control\" is ([0-9]+) pixels wider than its element \\(179 pixels\\) "
        "and is cut on the left: the user sees \"([^\"]*)\" \\(at 1280x720\\)");
    // Has to end the test on failure: without a match the groups are empty, and stoi would throw
    // on an empty string.
    ASSERT_TRUE(std::regex_search(run.Out, match, kCut)) << run.Out;
    // Copied out before the next search, which fills `match` anew.
    std::string seen = match[2];
    EXPECT_GT(std::stoi(match[1]), 50);
    // At least five letters and fewer than the whole: the text must really be cut, yet leave
    // something to recognise. ends_with then proves that the cut is on the left.
    EXPECT_GE(seen.size(), 5u);
    EXPECT_LT(seen.size(), std::string("Navigation Systems Control").size());
    EXPECT_TRUE(std::string("Navigation Systems Control").ends_with(seen)) << seen;

    // A page field is centred: cut on both sides, the middle shows.
    static const std::regex kCentred(
        "\"SOLAR COLLECTOR ARRAY\" is [0-9]+ pixels wider than its element \\([0-9]+ pixels\\) and "
        "is cut on both sides: the user sees \"([^\"]*)\"");
    ASSERT_TRUE(std::regex_search(run.Out, match, kCentred)) << run.Out;
    std::string middle = match[1];
    EXPECT_GE(middle.size(), 5u);
    // Finding the piece inside the text would also accept its beginning or its end, so the two
    // checks after this rule those out. "AR COLLECTOR AR" would pass all three; "SOLAR COLL" would
    // not.
    EXPECT_NE(std::string("SOLAR COLLECTOR ARRAY").find(middle), std::string::npos) << middle;
    EXPECT_FALSE(std::string("SOLAR COLLECTOR ARRAY").starts_with(middle)) << middle;
    EXPECT_FALSE(std::string("SOLAR COLLECTOR ARRAY").ends_with(middle)) << middle;

    // The title grows to the left, under the panels there: its end shows.
    static const std::regex kTitle(
        "the title \"[^\"]*\" is [0-9]+ pixels wider than the room the top bar leaves it "
        "\\([0-9]+ pixels\\) and is cut on the left: the user sees "
        "\"([^\"]*)\"; its left part lies under the panels left of it");
    ASSERT_TRUE(std::regex_search(run.Out, match, kTitle)) << run.Out;
    std::string titleEnd = match[1];
    EXPECT_GE(titleEnd.size(), 10u);
    // Shorter than the 109 characters of the whole title, so part of it must have been cut.
    EXPECT_LT(titleEnd.size(), longTitle_.size());
    EXPECT_TRUE(longTitle_.ends_with(titleEnd)) << titleEnd;
}

TEST_F(FaultyFolder, QuietPrintsErrorsOnly) {
    ToolRun run = RunTool("opconsole-check", {"--quiet", "--config-dir", Dir()});
    std::vector<std::string> lines = Lines(run.Out);
    // The four errors are the entries Life Support, Power/Grid, Comms and Docking. A further fault
    // in the fixture changes this number if it is an error, but not if it is a warning.
    EXPECT_EQ(lines.size(), 4u) << run.Out;
    for (const std::string& line : lines) EXPECT_NE(line.find(": error: "), std::string::npos);
    EXPECT_EQ(run.ExitCode, 1);
}

TEST(CheckTool, WarningsAloneEndWithZero) {
    TempFolder folder;
    folder.Write("default.ini",
                 "[FormTop]\n[FormBottom]\n"
                 "[FormLeft]\nPanel1=\nPanel2=\nPanel3=\nPanel4=\nPanel5=\nPanel6=\n"
                 "Panel7=\nPanel8=\nPanel9=\nPanel10=\nPanel11=\nPanel13=x\n");
    ToolRun run = RunTool("opconsole-check", {"--config-dir", folder.Path().string()});
    // The whole output is compared, so this warning must be the only finding.
    EXPECT_EQ(run.Out, folder.Path().string() +
                           "/default.ini:15: warning: key Panel13 is never read in [FormLeft]\n");
    EXPECT_EQ(run.ExitCode, 0);
}

// Writes the sample configuration into `folder`, with `file` changed by `edit`.
void WriteEditedSample(const TempFolder& folder, const std::string& file,
                       const std::function<std::string(std::string)>& edit) {
    for (const auto& entry : std::filesystem::directory_iterator(OPCONSOLE_SOURCE_DIR "/ini")) {
        // Read as binary, so that the copy keeps the sample's line ends and bytes as they are.
        std::ifstream in(entry.path(), std::ios::binary);
        // The extra parentheses around the first iterator are needed: without them the line would
        // declare a function named text instead of making a string.
        std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        const std::string name = entry.path().filename().string();
        // The other files are copied unchanged. If no file of the sample is called `file`, the
        // result is a plain copy and `edit` is never called.
        folder.Write(name, name == file ? edit(text) : text);
    }
}

// The text without the section `name`: its header and its lines up to the next section.
std::string WithoutSection(const std::string& text, const std::string& name) {
    // The line break in front makes sure that a header at the start of a line is found. A section
    // on the very first line of the text has none before it, so it is not found and the text comes
    // back unchanged.
    const std::size_t start = text.find("\n[" + name + "]");
    if (start == std::string::npos) return text;
    // Searches from one further on, or it would find the header just found.
    const std::size_t end = text.find("\n[", start + 1);
    // The rest begins with the line break before the next header, so the lines stay apart:
    // "a\n[X]\nk=1\n[Y]\n" without X gives "a\n[Y]\n". When the section is the last one, a single
    // line break closes the text.
    return text.substr(0, start) + (end == std::string::npos ? "\n" : text.substr(end));
}

// Without a section the console reads, the screen shows defaults: the bottom bar "Panel1" to
// "Panel5", an empty page.
TEST(CheckTool, ASectionTheConsoleReadsThatIsMissingIsAnError) {
    struct Case {
        std::string File;
        std::function<std::string(std::string)> Edit;
        std::string Says;
    };
    // The first three rows remove a section of the layout. The PowerGrid row keeps the page's
    // texts but puts them under [2], which shows that a file full of keys still counts as lacking
    // [1]; the 3 skips the old header.
    const Case cases[] = {
        {"default.ini", [](std::string t) { return WithoutSection(t, "FormTop"); },
         "default.ini: error: there is no section [FormTop]: each of its texts shows its default, "
         "its key's name (\"Panel1\", ...)"},
        {"default.ini", [](std::string t) { return WithoutSection(t, "FormLeft"); },
         "default.ini: error: there is no section [FormLeft]: "},
        {"default.ini", [](std::string t) { return WithoutSection(t, "FormBottom"); },
         "default.ini: error: there is no section [FormBottom]: "},
        {"PowerGrid.ini", [](std::string t) { return "[2]" + t.substr(t.find("[1]") + 3); },
         "PowerGrid.ini: error: there is no section [1]: the page that opens it shows none of its "
         "texts"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Says);
        TempFolder folder;
        WriteEditedSample(folder, c.File, c.Edit);
        ToolRun run =
            RunTool("opconsole-check", {"--quiet", "--config-dir", folder.Path().string()});
        const std::string said = folder.Path().string() + "/" + c.Says;
        // Exactly one line may begin like this. Other lines are not looked at, so further errors
        // that follow from the missing section do not fail the test.
        EXPECT_EQ(
            std::ranges::count_if(Lines(run.Out),
                                  [&](const std::string& line) { return line.starts_with(said); }),
            1)
            << run.Out;
        EXPECT_EQ(run.ExitCode, 1);
    }
}

// Bytes the locale's character set lacks are told in every locale: in the C locale, whose set is
// ASCII, every byte above 127.
TEST(CheckTool, BytesTheLocaleLacksAreToldInEveryLocale) {
    struct Case {
        std::string Locale;
        std::string Value;
        std::string Says;  // empty: nothing to tell
    };
    // The same word ends in C3 A9, its last letter in UTF-8, or in a lone E9, that letter in
    // Windows-1252. The C locale has neither. In UTF-8 the first is valid, while E9 opens a
    // sequence of three bytes that never comes.
    const Case cases[] = {
        {"C", "caf\xC3\xA9",
         "bytes above 127 are not in the locale's character set (ANSI_X3.4-1968)"},
        {"C", "caf\xE9", "bytes above 127 are not in the locale's character set (ANSI_X3.4-1968)"},
        {"POSIX", "caf\xC3\xA9", "bytes above 127 are not in the locale's character set"},
        {"C", "cafe", ""},
        {"C.UTF-8", "caf\xC3\xA9", ""},
        {"C.UTF-8", "caf\xE9",
         "bytes that are not valid in the locale's character set (UTF-8) are read as Windows-1252"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Locale + " " + c.Value);
        TempFolder folder;
        // Replaces the first Panel7 line of the sample's layout, whatever its section: the text
        // before it, the new value with a line break, then what follows the old line's end. The
        // sample must have such a key with a line break after it, or the positions are
        // meaningless.
        WriteEditedSample(folder, "default.ini", [&](std::string text) {
            const std::size_t at = text.find("Panel7=");
            return text.substr(0, at) + "Panel7=" + c.Value + "\n" +
                   text.substr(text.find('\n', at) + 1);
        });
        ToolRun run =
            RunTool("opconsole-check", {"--config-dir", folder.Path().string()}, c.Locale);
        // Where nothing is to be told the output must be wholly empty, which also shows that the
        // edited sample has no other findings.
        if (c.Says.empty()) {
            EXPECT_EQ(run.Out, "");
            continue;
        }
        // The unedited sample gives no findings, so the one line here comes from the value put in.
        ASSERT_EQ(Lines(run.Out).size(), 1u) << run.Out;
        EXPECT_NE(run.Out.find("/default.ini:"), std::string::npos) << run.Out;
        EXPECT_NE(run.Out.find(": warning: " + c.Says), std::string::npos) << run.Out;
        // The text is still read, so this stays a warning, and warnings alone end with 0.
        EXPECT_EQ(run.ExitCode, 0);
    }
}

// At twice the size on a 1920 x 1080 screen the menu's entries no longer fit between the bars:
// the checker names them at the size and scale given; at the design size they fit.
TEST(CheckTool, ElementsDrawnOverEachOtherAreErrorsAtTheSizeAndScaleGiven) {
    ToolRun scaled = RunTool("opconsole-check", {"--quiet", "--size", "1920x1080", "--scale", "2"});
    EXPECT_EQ(scaled.ExitCode, 1) << scaled.Out;
    // Leaves the numbers and captions of the two entries open, as several neighbours may collide,
    // but demands that the message ends with the size and the scale that were asked for.
    static const std::regex kOverlap(
        ": error: the menu's Panel[0-9]+ \\(\"[^\"]+\"\\) and the menu's Panel[0-9]+ "
        "\\(\"[^\"]+\"\\) "
        "are drawn over each other: the screen has no room for both at this size \\(at 1920x1080 "
        "at "
        "--scale 2\\)");
    EXPECT_TRUE(std::regex_search(scaled.Out, kOverlap)) << scaled.Out;
    // The page files must add no errors at this scale: each line has to concern the layout file.
    for (const std::string& line : Lines(scaled.Out))
        EXPECT_NE(line.find("default.ini"), std::string::npos) << line;

    // Run without --quiet, so the empty output rules out warnings as well as errors.
    ToolRun design = RunTool("opconsole-check", {"--size", "1920x1080", "--scale", "1"});
    EXPECT_EQ(design.Out, "");
    EXPECT_EQ(design.ExitCode, 0);
}

TEST(CheckTool, ALayoutFileItCannotReadIsAnError) {
    struct Case {
        const char* name;
        void (*make)(const std::filesystem::path& file);
        std::string says;
    };
    // Each `make` gets the path where default.ini belongs and puts something there, beside it, or
    // nothing at all. The lambdas capture nothing, which is what lets them be plain function
    // pointers.
    const Case cases[] = {
        {"missing", [](const std::filesystem::path&) {}, "it is missing"},
        {"in capitals",
         [](const std::filesystem::path& f) {
             // Needs a file system that tells capitals from small letters; on another, this file
             // would be found as default.ini.
             std::ofstream(f.parent_path() / "DEFAULT.INI") << "[FormTop]\n";
         },
         "it is missing; every bar and menu text shows its default (there is DEFAULT.INI, but file "
         "names are case-sensitive)"},
        {"a folder", [](const std::filesystem::path& f) { std::filesystem::create_directory(f); },
         "it is not a regular file"},
        {"too large",
         [](const std::filesystem::path& f) {
             // The unnamed stream is gone at the end of this statement and has written and closed
             // the file by then, so the resizing that follows works on a finished file.
             std::ofstream(f) << "[FormTop]\n";
             std::filesystem::resize_file(f, config::kMaxIniFileBytes + 1);
         },
         "over the limit of " + kLimit},
        {"a link out of the folder",
         [](const std::filesystem::path& f) { std::filesystem::create_symlink("/etc/passwd", f); },
         "it is a link to /etc/passwd, out of the configuration folder"},
    };
    for (const Case& c : cases) {
        TempFolder folder;
        c.make(folder.Path() / "default.ini");
        ToolRun run = RunTool("opconsole-check", {"--config-dir", folder.Path().string()});
        // There is no line number after the file name, because the finding concerns the file as a
        // whole.
        std::string expected =
            folder.Path().string() + "/default.ini: error: the console cannot read this file: ";
        EXPECT_TRUE(run.Out.starts_with(expected)) << c.name << ": " << run.Out;
        EXPECT_NE(run.Out.find(c.says), std::string::npos) << c.name << ": " << run.Out;
        // A layout that cannot be read has no sections either, but those must not be reported on
        // top: the one line gives the cause.
        EXPECT_EQ(Lines(run.Out).size(), 1u) << c.name;
        EXPECT_EQ(run.ExitCode, 1) << c.name;
    }
}

// A page file that is a link: within the folder it is read, out of it the console never reads it.
TEST(CheckTool, APageFileLinkedOutOfTheFolderIsAnError) {
    TempFolder folder;
    folder.Write("default.ini",
                 "[FormLeft]\nPanel1=Grid\nPanel2=Inside\nPanel3=\nPanel4=\nPanel5=\nPanel6=\n"
                 "Panel7=\nPanel8=\nPanel9=\nPanel10=\nPanel11=\n[FormTop]\n[FormBottom]\n");
    // Lies in a subfolder, so the link to it shows that anywhere below the configuration folder
    // counts as inside, not just the folder itself.
    folder.Write("pages/inside.ini", "[1]\nPanel1=x\n");
    std::filesystem::create_symlink("/etc/passwd", folder.Path() / "Grid.ini");
    // A relative target is resolved from the folder that holds the link, so this leads to
    // pages/inside.ini under the temporary folder. The other link has an absolute target outside
    // it.
    std::filesystem::create_symlink("pages/inside.ini", folder.Path() / "Inside.ini");
    ToolRun run = RunTool("opconsole-check", {"--config-dir", folder.Path().string(), "--quiet"});
    EXPECT_EQ(run.Out, folder.Path().string() +
                           "/default.ini:2: error: menu entry \"Grid\" opens Grid.ini, but it is a "
                           "link to /etc/passwd, out of the configuration folder, which the "
                           "console reads as missing\n");
    EXPECT_EQ(run.Err, "");
    EXPECT_EQ(run.ExitCode, 1);
}

TEST(CheckTool, ABadCommandLineIsAUsageError) {
    using Arguments = std::vector<std::string>;
    // Sizes without a height or with a width of zero, options lacking their value, an empty folder
    // name, an unknown option, a stray argument, a value given to a switch, and scales that are
    // refused. "1e0" equals 1 as a number, so it is the notation that is turned down.
    for (const Arguments& arguments : {Arguments{"--size", "1920"},
                                       {"--size", "0x100"},
                                       {"--size"},
                                       {"--config-dir", ""},
                                       {"--bogus"},
                                       {"ini"},
                                       {"--quiet=yes"},
                                       {"--scale", "9"},
                                       {"--scale", "1e0"},
                                       {"--scale"}}) {
        ToolRun run = RunTool("opconsole-check", arguments);
        // 2 keeps a mistyped command apart from 1, which means that the configuration has errors.
        EXPECT_EQ(run.ExitCode, 2) << arguments.front();
        // The usage text goes to the error stream, so a script that reads the findings never takes
        // it for one.
        EXPECT_EQ(run.Out, "");
        EXPECT_NE(run.Err.find("usage: opconsole-check"), std::string::npos) << run.Err;
    }
    // Help that was asked for is a success: the same usage text, but on the normal output and with
    // code 0.
    ToolRun help = RunTool("opconsole-check", {"--help"});
    EXPECT_EQ(help.ExitCode, 0);
    EXPECT_TRUE(help.Out.starts_with("usage: opconsole-check")) << help.Out;
}

}  // namespace
