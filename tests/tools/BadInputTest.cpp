// Whatever the INI files hold, both tools end with their documented exit codes and a clear
// result, never a crash: bad files of our own, and the INI reader's fuzz corpus where the source
// tree has one (tests/fuzz/corpus/).
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "tests/support/TempFolder.h"
#include "tests/tools/ToolRun.h"

namespace {

using namespace std::string_literals;
using test_support::TempFolder;
using tools_test::RunTool;
using tools_test::ToolRun;

struct BadFile {
    std::string name;
    std::string content;
};

// Bytes that look random but are the same on each run, so a failure can be repeated. The unsigned
// seed wraps at 32 bits by definition, and the byte comes from bits 16 to 23, because the lowest
// bits of such a generator repeat after a few steps. Seed 7 becomes 3429651764, which gives 0x6C
// as the first byte.
std::string Noise(std::size_t size, unsigned seed) {
    std::string bytes;
    for (std::size_t i = 0; i < size; ++i) {
        seed = seed * 1103515245 + 12345;
        bytes += static_cast<char>(seed >> 16);
    }
    return bytes;
}

std::string Repeated(const std::string& piece, std::size_t times) {
    std::string text;
    for (std::size_t i = 0; i < times; ++i) text += piece;
    return text;
}

std::vector<BadFile> BadFiles() {
    // Literals with zero bytes inside need the s suffix: built from a plain char pointer, the
    // string would end at the first zero. In the UTF-16 text, \0001 is a zero byte followed by the
    // digit 1, since an octal escape takes three digits at most.
    std::vector<BadFile> files = {
        {"noise", Noise(64 * 1024, 7)},
        {"noise with sections",
         "[FormLeft]\nPanel1=" + Noise(3000, 11) + "\n[1]\nPanel6=" + Noise(3000, 13)},
        {"utf16 broken",
         "\xFF\xFE[\0F\0o\0r\0m\0L\0e\0f\0t\0]\0\n\0P\0a\0n\0e\0l\0001\0=\0\x00\xD8\x00\xDC\x00\xD8x"s},
        {"zero bytes", "[FormLeft]\0\nPanel1=a\0b\n[1]\nPanel6=\0\0\0\n"s},
        {"one long header", "[" + std::string(200000, '[')},
        {"carriage returns only", std::string(100000, '\r')},
        {"ampersands and tabs", "[FormTop]\nPanel4=" + Repeated("&\t&&", 800) +
                                    "\n[FormLeft]\nPanel1=" + Repeated("&", 2047) +
                                    "\n[1]\nPanel1=" + Repeated("\t&", 1500)},
        {"right to left and marks",
         "[FormTop]\nPanel4=" + Repeated("\xD7\xA9\xD7\x9C\xCC\x81 ", 600) +
             "\n[FormLeft]\nPanel1=" + Repeated("\xD8\xB9\xD9\x8E", 900) +
             "\n[1]\nPanel6=" + Repeated("\xE0\xB8\x81\xE0\xB9\x89", 700)},
        {"many sections", Repeated("[FormLeft]\nPanel1=x\n[1]\n", 20000)},
        {"invalid utf-8",
         "[FormLeft]\nPanel1=" + std::string(3000, '\xFF') + "\n[1]\nPanel6=\xC3\n"},
    };
    const std::filesystem::path corpus = OPCONSOLE_SOURCE_DIR "/tests/fuzz/corpus";
    // With an error code the iterator of a folder that cannot be opened is simply at its end
    // instead of throwing, so a source tree without the corpus adds no files.
    std::error_code error;
    for (const auto& entry : std::filesystem::directory_iterator(corpus, error)) {
        if (!entry.is_regular_file()) continue;
        std::ifstream in(entry.path(), std::ios::binary);
        files.push_back({"corpus " + entry.path().filename().string(),
                         std::string(std::istreambuf_iterator<char>(in), {})});
    }
    return files;
}

void ExpectCheckEnds(const std::string& folder, const std::string& what) {
    ToolRun run = RunTool("opconsole-check", {"--config-dir", folder, "--size", "1280x720"});
    // Either verdict will do, as bad content may amount to errors or to warnings alone. Code 2,
    // the usage error, is refused, and so is anything on the error stream.
    EXPECT_TRUE(run.ExitCode == 0 || run.ExitCode == 1) << what << ": exit " << run.ExitCode;
    EXPECT_EQ(run.Err, "") << what;
}

// The arguments in `state` choose what is drawn. Each call in this test gets a fresh folder, so
// the picture found at the end must come from this run.
void ExpectPreview(const std::string& folder, std::vector<std::string> state,
                   const std::string& what) {
    std::string out = folder + "/preview.png";
    std::vector<std::string> arguments = {"--config-dir", folder, "--size", "1280x720", "-o", out};
    arguments.insert(arguments.end(), state.begin(), state.end());
    ToolRun run = RunTool("opconsole-preview", arguments);
    EXPECT_EQ(run.ExitCode, 0) << what << ": " << run.Err;
    EXPECT_EQ(run.Err, "") << what;
    EXPECT_TRUE(std::filesystem::is_regular_file(out)) << what;
}

TEST(BadInput, BothToolsEndCleanlyOnEveryBadFile) {
    for (const BadFile& bad : BadFiles()) {
        // As the layout file, and as a page file nothing opens.
        TempFolder asLayout;
        asLayout.Write("default.ini", bad.content);
        asLayout.Write("Page.ini", bad.content);
        ExpectCheckEnds(asLayout.Path().string(), bad.name + " as default.ini");
        ExpectPreview(asLayout.Path().string(), {"--show-frame"}, bad.name + " as default.ini");

        // As the page file of a menu entry.
        TempFolder asPage;
        // A well-formed layout whose one entry, Page, opens Page.ini, so that the bad content is
        // reached as a page, by the checker through the menu and by the preview through --page.
        asPage.Write("default.ini", "[FormLeft]\nPanel1=Page\n");
        asPage.Write("Page.ini", bad.content);
        ExpectCheckEnds(asPage.Path().string(), bad.name + " as a page");
        ExpectPreview(asPage.Path().string(), {"--page", "Page"}, bad.name + " as a page");
    }
}

}  // namespace
