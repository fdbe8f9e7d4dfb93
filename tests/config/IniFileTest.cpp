// The reading rules of the configuration reader, one case per rule, each read from a real file.
#include "config/IniFile.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "tests/config/ReadCases.h"
#include "tests/config/SystemFiles.h"
#include "tests/support/TempFolder.h"

namespace {

using config::TIniFile;
using config_test::Prepare;
using config_test::ReadCase;
using config_test::ReadCases;
using test_support::TempFolder;

class IniReading : public testing::TestWithParam<ReadCase> {
protected:
    // One folder serves the whole table, made before the first case and deleted after the last.
    // The cases do not disturb one another because Prepare names each file after its case.
    static void SetUpTestSuite() { folder_ = new TempFolder; }
    static void TearDownTestSuite() { delete folder_; }

    static TempFolder* folder_;
};

TempFolder* IniReading::folder_ = nullptr;

TEST_P(IniReading, GivesTheValueTheRulesSay) {
    const ReadCase& c = GetParam();
    TIniFile ini(Prepare(c, *folder_));
    // UTF-16 text is converted to the current character set, so the set is chosen before the read.
    // If it cannot be taken, the test stops here rather than report a wrong conversion.
    test_support::ScopedCharset charset(c.charset);
    ASSERT_TRUE(charset.Taken());
    EXPECT_EQ(ini.ReadString(c.section, c.key, c.defaultValue), c.expected);
}

// The case name becomes the end of the test's name, so GoogleTest needs it to be unique and made
// of letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(Rules, IniReading, testing::ValuesIn(ReadCases()),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(IniFile, EveryReadSeesTheFileAsItIsNow) {
    TempFolder folder;
    std::string path = folder.Write("page.ini", "[1]\nPanel1=first\n");
    // One reader object stays in use while the file is rewritten, removed and written again.
    // Content kept from an earlier read would show up as "first" after the second write, or as
    // "second" after the removal.
    TIniFile ini(path);
    EXPECT_EQ(ini.ReadString("1", "Panel1", ""), "first");
    folder.Write("page.ini", "[1]\nPanel1=second\n");
    EXPECT_EQ(ini.ReadString("1", "Panel1", ""), "second");
    std::filesystem::remove(path);
    EXPECT_EQ(ini.ReadString("1", "Panel1", "gone"), "gone");
    folder.Write("page.ini", "[1]\nPanel1=back\n");
    EXPECT_EQ(ini.ReadString("1", "Panel1", ""), "back");
    EXPECT_EQ(ini.FileName(), path);
}

TEST(IniFile, UnreadableFileGivesDefault) {
    TempFolder folder;
    std::string path = folder.Write("locked.ini", "[FormTop]\nPanel1=x\n");
    // Must stay alive until the read below is done, as the file is unreadable only during its
    // lifetime.
    config_test::UnreadableFile locked(path);
    if (!locked.Unreadable()) GTEST_SKIP() << "this user reads every file";
    EXPECT_EQ(TIniFile(path).ReadString("FormTop", "Panel1", "Default"), "Default");
}

}  // namespace

// The lines as a checker numbers them: one per line end, whichever kind it is, and the last one
// without a line end.
TEST(IniLines, EveryLineEndEndsOneLine) {
    TempFolder folder;
    // The CR of a CR LF ends the reader's first 64 KiB piece, its LF starts the second.
    std::string split = "[1]\n;" + std::string(65536 - 6, 'a') + "\r\nPanel1=x";
    struct Case {
        std::string content;
        std::vector<std::string> lines;
    };
    // A line end at the very end leaves one more, empty line: "\r\r\n\n" holds CR, CR LF and LF,
    // three ends and so four lines. In split, the header and semicolon take 5 bytes and the
    // letters 65530, so the CR is byte 65536. Taking the LF after it for a new line end would add
    // an empty line.
    const Case cases[] = {
        {"a\r\nb\rc\nd", {"a", "b", "c", "d"}},
        {"a\r\n\r\nb\r\n", {"a", "", "b", ""}},
        {"\r\r\n\n", {"", "", "", ""}},
        {"\xEF\xBB\xBF"
         "a",
         {"a"}},
        {split, {"[1]", ";" + std::string(65536 - 6, 'a'), "Panel1=x"}},
    };
    for (const Case& c : cases) {
        std::vector<std::string> lines;
        std::string file = folder.Write("lines.ini", c.content);
        EXPECT_TRUE(config::ForEachLine(file, [&lines](std::string_view line) {
            // Copied into a string, because a view does not own its text.
            lines.emplace_back(line);
            return true;
        }));
        EXPECT_EQ(lines, c.lines) << c.content.substr(0, 20);
    }
    EXPECT_FALSE(config::ForEachLine((folder.Path() / "none.ini").string(),
                                     [](std::string_view) { return true; }));
}

TEST(IniFile, TellsTheListenerOfEveryRead) {
    TempFolder folder;
    std::string file = folder.Write("default.ini", "[FormTop]\nPanel1=x\n");
    // Declared before the listener is set, since the lambda writes to it by reference.
    std::vector<std::string> heard;
    config::ListenToReads(
        [&heard](const std::string& name, std::string_view section, std::string_view key) {
            heard.push_back(name + "|" + std::string(section) + "|" + std::string(key));
        });
    TIniFile(file).ReadString("FormTop", "Panel1", "");
    TIniFile(file + ".missing").ReadString("1", "Panel9", "");
    // The listener must go before heard does. The read of Panel2 after this shows that nothing
    // more is recorded, while the missing file's read above is still expected in the list.
    config::ListenToReads(nullptr);
    TIniFile(file).ReadString("FormTop", "Panel2", "");
    EXPECT_EQ(heard,
              (std::vector<std::string>{file + "|FormTop|Panel1", file + ".missing|1|Panel9"}));
}

namespace {

// The keys of a click, read in one pass, give what reading them one by one gives.
TEST(IniFile, KeysReadTogetherGiveWhatEachReadGives) {
    TempFolder folder;
    std::string path =
        folder.Write("default.ini",
                     "[FormTop]\nPanel4=Overview\nPanel1=MAIN\npanel1=second\nPanel3=\n"
                     "[FormLeft]\nPanel2=\"  Power Grid \"\n[formtop]\nPanel7=too "
                     "late\n[FormBottom]\nPanel4=EXIT\n");
    // The keys are not in the file's order and include an empty value, a quoted one, a missing key
    // and a missing section. Panel1 stands twice in the file, and the first, "MAIN", counts.
    const config::IniKey keys[] = {{"FormTop", "Panel1"},    {"FormTop", "Panel3"},
                                   {"FormTop", "Panel7"},    {"FormLeft", "Panel2"},
                                   {"FormBottom", "Panel4"}, {"FormBottom", "Panel9"},
                                   {"Missing", "Panel1"},    {"FormTop", "Panel4"}};
    TIniFile ini(path);
    config::IniValues values = ini.ReadKeys(keys);
    for (const config::IniKey& key : keys)
        EXPECT_EQ(values.ReadString(key.Section, key.Key, "Default "),
                  ini.ReadString(key.Section, key.Key, "Default "))
            << key.Section << " " << key.Key;
    EXPECT_EQ(values.ReadString("FormLeft", "Panel2", ""), "  Power Grid ");
    // Panel7 stands only under the second [formtop], and just the first section of a name is read,
    // so the default comes back.
    EXPECT_EQ(values.ReadString("FormTop", "Panel7", "Panel7"), "Panel7");
    // Panel2 of FormTop was not among the keys asked for. That is an error of the caller and
    // throws, unlike a key that was asked for and is missing, which gives the default.
    EXPECT_THROW(values.ReadString("FormTop", "Panel2", ""), std::logic_error);
}

// A file over the limit is read as missing, and one line on stderr says which file and why.
TEST(IniFile, OversizeFileIsReportedOnce) {
    TempFolder folder;
    std::string path =
        folder.Write("Huge.ini", "[1]\nPanel1=x\n" + std::string(config::kMaxIniFileBytes, ';'));
    // The file is 13 bytes over the limit, with Panel1 at its very start: a reader that merely
    // stopped at the limit would answer "x" instead of "gone". Two keys are asked for, so a
    // message per key would give two lines.
    const config::IniKey keys[] = {{"1", "Panel1"}, {"1", "Panel2"}};
    testing::internal::CaptureStderr();
    config::IniValues values = TIniFile(path).ReadKeys(keys);
    std::string said = testing::internal::GetCapturedStderr();
    EXPECT_EQ(values.ReadString("1", "Panel1", "gone"), "gone");
    EXPECT_EQ(std::count(said.begin(), said.end(), '\n'), 1) << said;
    EXPECT_NE(said.find(path), std::string::npos) << said;
    EXPECT_NE(said.find(std::to_string(config::kMaxIniFileBytes)), std::string::npos) << said;
}

}  // namespace
