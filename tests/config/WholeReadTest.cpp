// A page fed by a live writer is read as one version of the file, whichever way it is written.
#include <gtest/gtest.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>
#include <thread>

#include "config/IniFile.h"
#include "tests/support/TempFolder.h"

namespace {

using config::TIniFile;
using test_support::TempFolder;
using namespace std::chrono_literals;

// A page whose first and last keys both hold `version`, of the size of a full page of texts: a
// read that mixes two versions, or sees the file emptied, gives two different values or none.
// (A writer that pauses in the middle of a much larger file can still be caught half way: a live
// writer should write a new file and rename it over the old one.)
std::string Page(int version) {
    const std::string value = std::to_string(version);
    std::string page = "[1]\nPanel1=" + value + "\n";
    for (int line = 0; line < 40; ++line)
        page += "; the logger's notes, line " + std::to_string(line) + "\n";
    return page + "Panel6=" + value + "\n";
}

// What `>` and many editors do: the file is emptied, then written.
void TruncateThenWrite(const std::filesystem::path& path, const std::string& text) {
    std::ofstream(path, std::ios::binary | std::ios::trunc) << text;
}

// What a live writer should do: a new file, renamed over the old one. Windows refuses to
// replace a file while a reader has it open, so there the writer tries again until the read is
// over; Linux never refuses.
void WriteNewAndRename(const std::filesystem::path& path, const std::string& text) {
    std::filesystem::path fresh = path;
    fresh += ".new";
    std::ofstream(fresh, std::ios::binary) << text;
    std::error_code refused;
    for (std::filesystem::rename(fresh, path, refused); refused;
         std::filesystem::rename(fresh, path, refused))
        std::this_thread::sleep_for(100us);
}

struct WriterCase {
    const char* Name;
    void (*Write)(const std::filesystem::path&, const std::string&);
};

class LiveWriter : public testing::TestWithParam<WriterCase> {};

TEST_P(LiveWriter, EveryReadGivesOneWholeVersion) {
    TempFolder folder;
    const std::filesystem::path path = folder.Path() / "PowerGrid.ini";
    GetParam().Write(path, Page(0));
    const config::IniKey keys[] = {{"1", "Panel1"}, {"1", "Panel6"}};
    TIniFile page(path.string());
    page.ReadKeys(keys);  // the page as shown before the writer starts

    std::atomic<bool> writing = true;
    std::atomic<int> written = 0;
    std::thread writer([&] {
        for (int version = 1; writing; ++version) {
            GetParam().Write(path, Page(version));
            written = version;
            std::this_thread::sleep_for(1ms);
        }
    });
    int mixed = 0;
    int reads = 0;
    std::string example;
    // Reads spread over the writer's work, not all done before it starts.
    for (; reads < 100 || written < 200; ++reads) {
        const int writtenBefore = written;
        const config::IniValues values = page.ReadKeys(keys);
        const std::string first = values.ReadString("1", "Panel1", "none");
        const std::string last = values.ReadString("1", "Panel6", "none");
        // A file found empty is waited for only so long: a writer that the system stopped
        // between emptying the file and filling it for longer (a busy machine) leaves it empty.
        // The read is wrong only if the writer wrote whole versions while it waited. (That an
        // emptied file is waited for is shown apart, below, without a race.)
        const bool writerStalled = written - writtenBefore < 2;
        if (first != last || (first == "none" && !writerStalled)) {
            ++mixed;
            example = first + " and " + last;
        }
        std::this_thread::sleep_for(300us);
    }
    writing = false;
    writer.join();
    EXPECT_EQ(mixed, 0) << "of " << reads << " reads; for example Panel1 and Panel6 read "
                        << example;
}

INSTANTIATE_TEST_SUITE_P(Writers, LiveWriter,
                         testing::Values(WriterCase{"TruncateThenWrite", TruncateThenWrite},
                                         WriterCase{"WriteNewAndRename", WriteNewAndRename}),
                         [](const auto& info) { return std::string(info.param.Name); });

// A read that comes between the truncation and the write waits for the write.
TEST(WholeRead, AFileReadRightAfterItWasTruncatedGivesWhatItsWriterWrites) {
    TempFolder folder;
    const std::filesystem::path path = folder.Path() / "PowerGrid.ini";
    TruncateThenWrite(path, "[1]\nPanel6=old\n");
    TIniFile page(path.string());
    ASSERT_EQ(page.ReadString("1", "Panel6", "none"), "old");

    TruncateThenWrite(path, "");
    std::thread writer([&] {
        std::this_thread::sleep_for(10ms);
        std::ofstream(path, std::ios::binary | std::ios::in | std::ios::out) << "[1]\nPanel6=new\n";
    });
    const std::string value = page.ReadString("1", "Panel6", "none");
    writer.join();
    EXPECT_EQ(value, "new");
}

// A file left empty is empty: the wait for a writer ends.
TEST(WholeRead, AFileLeftEmptyReadsAsEmpty) {
    TempFolder folder;
    const std::filesystem::path path = folder.Path() / "PowerGrid.ini";
    TruncateThenWrite(path, "[1]\nPanel6=old\n");
    TIniFile page(path.string());
    ASSERT_EQ(page.ReadString("1", "Panel6", "none"), "old");
    TruncateThenWrite(path, "");
    EXPECT_EQ(page.ReadString("1", "Panel6", "none"), "none");
}

}  // namespace
