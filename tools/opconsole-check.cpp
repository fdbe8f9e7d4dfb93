// opconsole-check [--config-dir DIR] [--size WxH]... [--scale F] [--quiet]
// Reads the configuration folder as the console does, runs the console's own screens on the
// headless platform, and reports what an operator would otherwise find only at the screen.
#include <clocale>
#include <cstdio>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "app/OptionParser.h"
#include "app/SystemStart.h"
#include "base/Report.h"
#include "config/ConfigFolder.h"
#include "config/Files.h"
#include "config/IniFile.h"
#include "config/IniRules.h"
#include "tools/CommandLine.h"
#include "tools/check/Checks.h"

namespace {

using namespace tools::check;

constexpr std::string_view kUsage =
    "usage: opconsole-check [--config-dir DIR] [--size WxH]... [--scale F] [--quiet]\n";

constexpr std::string_view kHelp =
    "Checks the console's configuration folder and reports one finding a line,\n"
    "FILE:LINE: error: ... or FILE:LINE: warning: ..., sorted by file and line.\n"
    "\n"
    "  --config-dir DIR  the folder to check (default: ini/ beside the console)\n"
    "  --size WxH        the screen size at which texts are measured (default: 1920x1080);\n"
    "                    may be given several times\n"
    "  --scale F         the console's --scale: lay out at F times the size of 96 dpi\n"
    "  --quiet           print errors only\n"
    "  --help            this text\n"
    "\n"
    "Exit status: 0 when there is no error (warnings allowed), 1 when there is one,\n"
    "2 for a usage error.\n";

constexpr app::OptionName kOptions[] = {
    {"config-dir", 0, "DIR"}, {"size", 0, "WxH"}, {"scale", 0, "F"}, {"quiet"}, {"help"}};

// Compared letter for letter, so a file named "Default.ini" counts as a page file and not as the
// layout.
constexpr const char* kLayoutFile = "default.ini";

// An empty ConfigDir stands for the default folder. Once Read has succeeded, Sizes holds at least
// one size and no size twice.
struct Request {
    std::string ConfigDir;
    std::vector<tools::ScreenSize> Sizes;
    int PixelsPerInch = 96;
    bool Quiet = false;
    bool Help = false;
};

// Returns the first error, or nothing when `request` is filled. The options in line.Given are
// taken before line.Error is looked at, so a bad value among them is reported ahead of the
// parser's own error.
std::optional<std::string> Read(const app::GivenOptions& line, Request& request) {
    for (const app::GivenOption& option : line.Given) {
        const std::string_view name = kOptions[option.Index].Long;
        if (name == "config-dir") {
            if (auto error = tools::TakeConfigDir(option.Value, request.ConfigDir)) return error;
        } else if (name == "size") {
            tools::ScreenSize size;
            if (auto error = tools::TakeSize(option.Value, size)) return error;
            // A repeated size is dropped, so that its texts are not measured twice: 800x600,
            // 1920x1080, 800x600 leaves two entries, in the order first given.
            if (std::ranges::find(request.Sizes, size) == request.Sizes.end())
                request.Sizes.push_back(size);
        } else if (name == "scale") {
            if (auto error = tools::TakeScale(option.Value, request.PixelsPerInch)) return error;
        } else if (name == "quiet") {
            request.Quiet = true;
        } else if (name == "help") {
            request.Help = true;
        }
    }
    if (!line.Error.empty()) return line.Error;
    // The default stands in only when no size was given; a single --size replaces it and does not
    // add to it.
    if (request.Sizes.empty()) request.Sizes.push_back({1920, 1080});
    return std::nullopt;
}

// Page files: every other file of the folder whose name ends in ".ini", in any case; the console
// opens only those in small letters, and the others are told as such.
std::vector<std::string> PageFileNames(const std::string& folder) {
    std::vector<std::string> names;
    std::error_code error;
    // Built from char8_t, the path takes the bytes as UTF-8 on every system; a plain std::string
    // would be read in the ANSI code page on Windows.
    const std::filesystem::path path(std::u8string(folder.begin(), folder.end()));
    // With the error code, a folder that cannot be opened gives an empty list instead of an
    // exception.
    for (const auto& entry : std::filesystem::directory_iterator(path, error)) {
        const std::u8string own = entry.path().filename().u8string();
        std::string name(own.begin(), own.end());
        // The length is tested first because size() - 4 would wrap round for a shorter name and
        // substr would throw: "a.b" stops here, while ".ini" itself passes.
        bool ini = name.size() >= 4 && config::SameName(name.substr(name.size() - 4), ".ini");
        if (ini && name != kLayoutFile) names.push_back(name);
    }
    // A directory is listed in no particular order; sorting makes each run go through the files in
    // the same one.
    std::ranges::sort(names);
    return names;
}

// Runs the checks in turn, all adding to one Findings: names and bytes of each readable file, then
// sections, the menu, and last the checks that depend on a screen size. A layout file that cannot
// be read ends it early with that single finding.
Findings Check(const Request& request) {
    config::SetConfigFolder(request.ConfigDir);
    Folder folder;
    // Findings name the files as the user named the folder.
    folder.Display = request.ConfigDir.empty() ? config::ConfigFolder() : request.ConfigDir;
    // File names are appended to Display as it stands, so it has to end in a separator; one that
    // the user typed is not doubled.
    if (folder.Display.empty() || !config::IsSeparator(folder.Display.back()))
        folder.Display += config::kSeparator;
    folder.IniFileNames = PageFileNames(config::ConfigFolder());

    Findings findings;
    ConsoleReads reads = LearnConsoleReads();
    std::string layoutPath = config::ConfigFolder() + kLayoutFile;
    Inspected layout = Inspect(layoutPath);
    // Path and display name are set before the file is read, so that the finding below can name it
    // even when it is unreadable. The scan further down replaces this value.
    folder.Layout = {layoutPath, folder.Display + kLayoutFile, {}};
    folder.LayoutReadable = layout.State == FileState::Readable;
    if (!folder.LayoutReadable) {
        std::string message = "the console cannot read this file: " + WhyUnread(layout) +
                              "; every bar and menu text shows its default";
        // On a system that tells small letters from capitals, "DEFAULT.INI" lands among the page
        // files; naming it here shows the user why the layout seems to be missing.
        for (const std::string& other : folder.IniFileNames)
            if (config::SameName(other, kLayoutFile))
                message += " (there is " + other + ", but file names are case-sensitive)";
        findings.Add({folder.Layout.Display, 0, Severity::Error, message, {}});
        return findings;
    }
    folder.Layout = Scan(layoutPath, folder.Layout.Display);
    CheckNames(folder.Layout, reads.Layout, findings);
    CheckBytes(folder.Layout, findings);
    for (const std::string& name : folder.IniFileNames) {
        std::string path = config::ConfigFolder() + name;
        if (Inspect(path).State != FileState::Readable) continue;  // told with its menu entry
        ScannedFile page = Scan(path, folder.Display + name);
        CheckNames(page, reads.Page, findings);
        CheckBytes(page, findings);
    }
    CheckSections(folder.Layout, reads.Layout,
                  "each of its texts shows its default, its key's name (\"Panel1\", ...)",
                  findings);
    for (const std::string& name : folder.IniFileNames) {
        std::string path = config::ConfigFolder() + name;
        if (Inspect(path).State != FileState::Readable) continue;
        CheckSections(Scan(path, folder.Display + name), reads.Page,
                      "the page that opens it shows none of its texts", findings);
    }
    CheckMenu(folder, findings);
    // Every size is laid out at the same PixelsPerInch, and CheckTextWidths starts a new headless
    // console for each, so nothing clicked at one size carries over to the next.
    for (tools::ScreenSize size : request.Sizes) {
        const tools::ScreenSetup screen{size, request.PixelsPerInch};
        CheckTextWidths(folder, reads, screen, findings);
        CheckOverlaps(folder, screen, findings);
    }
    return findings;
}

}  // namespace

int main(int argc, char* argv[]) {
    // The console's locale: the character set its texts are read in.
    std::setlocale(LC_ALL, "");
    // A file over the size limit is a finding here, with its file and line, not a line on stderr.
    config::ReportOversizeFilesTo(nullptr);
    config::ReportFolderTroubleTo(nullptr);
    const std::vector<std::string> given = app::ProgramArguments(argc, argv);
    // These views point into the strings of `given`, which must therefore live as long as they do.
    const std::vector<std::string_view> arguments(given.begin(), given.end());
    Request request;
    if (auto error = Read(app::ParseOptions(arguments, kOptions), request))
        return app::ReportMisuse(*error, kUsage);
    // Reached only when Read found no error, so --help next to a wrong option ends as a usage
    // error.
    if (request.Help) {
        std::fwrite(kUsage.data(), 1, kUsage.size(), stdout);
        std::fwrite(kHelp.data(), 1, kHelp.size(), stdout);
        return 0;
    }
    try {
        Findings findings = Check(request);
        findings.Print(stdout, request.Quiet);
        // Quiet bears on the printing alone: warnings by themselves give 0 with or without it.
        return findings.HasErrors() ? 1 : 0;
    } catch (const std::exception& failure) {
        ui::Report(failure.what());
        // A check broken off by an exception shares status 1 with a found error; the message tells
        // them apart.
        return 1;
    }
}
