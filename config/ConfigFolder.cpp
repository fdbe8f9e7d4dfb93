#include "config/ConfigFolder.h"

#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <utility>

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

// The full path of the running executable as the kernel reports it; empty if it cannot.
std::string ExecutablePath() {
    std::string path(256, '\0');
    for (;;) {
        ssize_t length = readlink("/proc/self/exe", path.data(), path.size());
        if (length < 0) return {};
        if (static_cast<std::size_t>(length) < path.size()) {
            path.resize(static_cast<std::size_t>(length));
            return path;
        }
        path.resize(path.size() * 2);  // the path may have been cut: try a larger buffer
    }
}

}  // namespace

std::string ExecutableFolder() {
    if (!FolderSetByTest().empty()) return FolderSetByTest();
    std::string path = ExecutablePath();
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

bool UseConfigFolder(const std::string& folder, std::string& error) {
    struct stat info;
    if (stat(folder.c_str(), &info) != 0) {
        error = folder + ": " + std::strerror(errno);
        return false;
    }
    if (!S_ISDIR(info.st_mode)) {
        error = folder + ": " + std::strerror(ENOTDIR);
        return false;
    }
    if (access(folder.c_str(), R_OK | X_OK) != 0) {
        error = folder + ": " + std::strerror(errno);
        return false;
    }
    SetConfigFolder(folder);
    return true;
}

void SetExecutableFolderForTests(std::string folder) { FolderSetByTest() = std::move(folder); }

}  // namespace config
