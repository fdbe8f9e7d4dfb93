#include "config/ConfigFolder.h"

#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <utility>

#include "base/Executable.h"
#include "charset/Charset.h"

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
    struct stat info;
    std::string why;
    if (stat(folder.c_str(), &info) != 0 || access(folder.c_str(), R_OK | X_OK) != 0)
        why = std::strerror(errno);
    else if (!S_ISDIR(info.st_mode))
        why = std::strerror(ENOTDIR);
    const bool readable = why.empty();
    if (std::exchange(FolderWasReadable(), readable) == readable) return;
    ReportFolderTrouble(readable ? "configuration folder " + folder + " can be read again"
                                 : "configuration folder " + folder + " cannot be read: " + why);
}

// The name the user sees, in UTF-8, when a file has it; else the name's own bytes.
std::string FileNameAsShown(const std::string& folder, const std::string& name) {
    const std::string shown = ui::InLocaleCharset(name);
    struct stat info;
    if (shown != name && lstat((folder + shown).c_str(), &info) == 0) return shown;
    return name;
}

}  // namespace

std::string ExecutableFolder() {
    if (!FolderSetByTest().empty()) return FolderSetByTest();
    // Without /proc there is no telling, and "ini/" is looked for in the working directory.
    const std::string path = ui::ExecutablePath().Value.value_or("");
    // Cutting after the last "/" also drops the " (deleted)" that follows a replaced executable.
    return path.substr(0, path.rfind('/') + 1);
}

std::string ConfigFolder() {
    if (!ChosenConfigFolder().empty()) return ChosenConfigFolder();
    return ExecutableFolder() + "ini/";
}

void SetConfigFolder(const std::string& folder) {
    if (folder.empty()) {
        ChosenConfigFolder().clear();
        return;
    }
    std::error_code error;
    std::filesystem::path absolute = std::filesystem::absolute(folder, error);
    std::string chosen = error ? folder : absolute.lexically_normal().string();
    if (!chosen.ends_with('/')) chosen += '/';
    ChosenConfigFolder() = chosen;
}

ui::Loaded<std::string> UseConfigFolder(const std::string& folder) {
    struct stat info;
    if (stat(folder.c_str(), &info) != 0) return {.Error = folder + ": " + std::strerror(errno)};
    if (!S_ISDIR(info.st_mode)) return {.Error = folder + ": " + std::strerror(ENOTDIR)};
    if (access(folder.c_str(), R_OK | X_OK) != 0)
        return {.Error = folder + ": " + std::strerror(errno)};
    SetConfigFolder(folder);
    return {ConfigFolder()};
}

TIniFile InConfigFolder(const std::string& name) {
    const std::string folder = ConfigFolder();
    LookAtFolder(folder);
    return TIniFile(folder + FileNameAsShown(folder, name), folder);
}

void SetExecutableFolderForTests(std::string folder) { FolderSetByTest() = std::move(folder); }

}  // namespace config
