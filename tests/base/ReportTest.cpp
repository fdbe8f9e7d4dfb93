// Lines on stderr: where stderr is the journal that JOURNAL_STREAM names, each starts with its
// priority; anywhere else they read as they always have.
#include "base/Report.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <cstdlib>
#include <optional>
#include <string>

namespace ui {
namespace {

// What the lines of a report say on stderr while JOURNAL_STREAM has `journalStream` (unset when
// absent); with `ownStream`, it names stderr as it is during the report plus `inodeOffset`.
std::string Said(std::optional<std::string> journalStream, bool ownStream = false,
                 unsigned long long inodeOffset = 0) {
    testing::internal::CaptureStderr();
    if (ownStream) {
        struct stat info {};
        EXPECT_EQ(fstat(2, &info), 0);
        journalStream =
            std::to_string(info.st_dev) + ":" + std::to_string(info.st_ino + inodeOffset);
    }
    if (journalStream)
        setenv("JOURNAL_STREAM", journalStream->c_str(), 1);
    else
        unsetenv("JOURNAL_STREAM");
    Report("cannot open the display :4242");
    Warn("running without control: XDG_RUNTIME_DIR is not set");
    WriteLine(Severity::Error, "Try 'opconsole --help' for more information.");
    unsetenv("JOURNAL_STREAM");
    return testing::internal::GetCapturedStderr();
}

TEST(Report, IntoTheJournalEachLineCarriesItsPriority) {
    const std::string name(ProgramName());
    EXPECT_EQ(Said(std::nullopt, true),
              "<3>" + name + ": cannot open the display :4242\n<4>" + name +
                  ": running without control: XDG_RUNTIME_DIR is not set\n"
                  "<3>Try 'opconsole --help' for more information.\n");
}

// Another file than stderr (the journal's stream handed to a parent whose child's stderr went
// elsewhere), a value that names nothing, none at all: the lines as they always were.
TEST(Report, ElsewhereTheLinesReadAsBefore) {
    const std::string name(ProgramName());
    const std::string plain = name + ": cannot open the display :4242\n" + name +
                              ": running without control: XDG_RUNTIME_DIR is not set\n"
                              "Try 'opconsole --help' for more information.\n";
    EXPECT_EQ(Said(std::nullopt, true, 1), plain) << "another inode";
    EXPECT_EQ(Said(std::string("")), plain);
    EXPECT_EQ(Said(std::string("journal")), plain);
    EXPECT_EQ(Said(std::nullopt), plain);
}

TEST(Report, TheStreamIsNamedByDeviceAndInodeInDecimal) {
    struct Case {
        const char* Value;
        bool Names;
    };
    const Case cases[] = {
        {"2049:131", true},   {"2049:132", false},   {"2048:131", false}, {"2049:131 ", false},
        {"2049:", false},     {":131", false},       {"2049-131", false}, {"0x801:131", false},
        {"+2049:131", false}, {"2049:131:1", false},
    };
    for (const Case& c : cases) EXPECT_EQ(NamesStream(c.Value, 2049, 131), c.Names) << c.Value;
}

}  // namespace
}  // namespace ui
