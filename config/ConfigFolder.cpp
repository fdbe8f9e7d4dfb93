#include "config/ConfigFolder.h"

#include <filesystem>
#include <utility>

#include "base/Executable.h"
#include "config/Files.h"

namespace config {

namespace {

std::string& ChosenConfigFolder() {
    static std::string folder;
    return folder;
}

std::string& FolderSetByTest() {
    static std::string folder;
    return folder;
}

// Whether the folder could be read when it was last looked at.
bool& FolderWasReadable() {
    static bool readable = true;
    return readable;
}

// Says when the folder stops being readable (deleted, moved away, its permissions taken, a link
// loop) and when it is back, once each, however often it is read meanwhile.
void LookAtFolder(const std::string& folder) {
    const std::string why = FolderProblem(folder);
    const bool readable = why.empty();
    if (std::exchange(FolderWasReadable(), readable) == readable) return;
    ReportFolderTrouble(readable ? "configuration folder " + folder + " can be read again"
                                 : "configuration folder " + folder + " cannot be read: " + why);
}

// The folder as an absolute path, ending with a separator; the path's bytes kept as they are
// (UTF-8 on Windows).
std::string AbsoluteFolder(const std::string& folder) {
    const std::filesystem::path given(std::u8string(folder.begin(), folder.end()));
    std::error_code error;
    const std::filesystem::path absolute = std::filesystem::absolute(given, error);
    const std::u8string normal = absolute.lexically_normal().u8string();
    std::string chosen = error ? folder : std::string(normal.begin(), normal.end());
    if (chosen.empty() || !IsSeparator(chosen.back())) chosen += kSeparator;
    return chosen;
}

}  // namespace

std::string ExecutableFolder() {
    if (!FolderSetByTest().empty()) return FolderSetByTest();
    // When the system cannot tell, "ini" is looked for in the working directory.
    const std::string path = ui::ExecutablePath().Value.value_or("");
    return FolderOf(path);
}

std::string ConfigFolder() {
    if (!ChosenConfigFolder().empty()) return ChosenConfigFolder();
    return ExecutableFolder() + "ini" + kSeparator;
}

void SetConfigFolder(const std::string& folder) {
    if (folder.empty())
        ChosenConfigFolder().clear();
    else
        ChosenConfigFolder() = AbsoluteFolder(folder);
}

ui::Loaded<std::string> UseConfigFolder(const std::string& folder) {
    if (std::string why = FolderProblem(folder); !why.empty())
        return {.Error = folder + ": " + why};
    SetConfigFolder(folder);
    return {ConfigFolder()};
}

TIniFile InConfigFolder(const std::string& name) {
    const std::string folder = ConfigFolder();
    LookAtFolder(folder);
    const std::string file = FileNameInFolder(folder, name);
    // A reader on no file at all gives every default, as a missing file does.
    if (!NamesAFileOfTheFolder(file)) return TIniFile("");
    return TIniFile(folder + file, folder);
}

void SetExecutableFolderForTests(std::string folder) { FolderSetByTest() = std::move(folder); }

}  // namespace config
