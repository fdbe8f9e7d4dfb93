#include "config/ConfigFolder.h"

#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <utility>

#include "base/Executable.h"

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

void SetExecutableFolderForTests(std::string folder) { FolderSetByTest() = std::move(folder); }

}  // namespace config
