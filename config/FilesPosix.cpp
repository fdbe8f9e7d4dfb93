#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <climits>
#include <cstdlib>
#include <cstring>
#include <utility>

#include "charset/Charset.h"
#include "config/Files.h"

namespace config {

namespace {

constexpr std::intptr_t kClosed = -1;

int Fd(std::intptr_t handle) { return static_cast<int>(handle); }

FileVersion VersionOf(const struct stat& info) {
    return {static_cast<std::uintmax_t>(info.st_size),
            std::int64_t{info.st_mtim.tv_sec} * 1'000'000'000 + info.st_mtim.tv_nsec};
}

std::string RealPathOf(const std::string& path) {
    char resolved[PATH_MAX];
    return realpath(path.c_str(), resolved) ? resolved : "";
}

}  // namespace

const char kSeparator = '/';

bool IsSeparator(char c) { return c == '/'; }

// This also drops the " (deleted)" that follows the path of a replaced executable.
std::string FolderOf(const std::string& path) { return path.substr(0, path.rfind('/') + 1); }

// A pipe is opened without blocking, so that a read can never hang.
ReadOnlyFile::ReadOnlyFile(const std::string& path)
    : path_(path), handle_(open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK | O_NOCTTY)) {
    struct stat info;
    if (handle_ != kClosed && (fstat(Fd(handle_), &info) != 0 || !S_ISREG(info.st_mode)))
        close(Fd(std::exchange(handle_, kClosed)));
    if (handle_ != kClosed) version_ = VersionOf(info);
}

ReadOnlyFile::~ReadOnlyFile() {
    if (handle_ != kClosed) close(Fd(handle_));
}

bool ReadOnlyFile::IsOpen() const { return handle_ != kClosed; }

bool ReadOnlyFile::Unchanged() const {
    struct stat info;
    return fstat(Fd(handle_), &info) == 0 && VersionOf(info) == version_;
}

std::size_t ReadOnlyFile::Read(std::span<char> buffer) {
    ssize_t count;
    do count = read(Fd(handle_), buffer.data(), buffer.size());
    while (count < 0 && errno == EINTR);
    return count > 0 ? static_cast<std::size_t>(count) : 0;
}

std::string ReadOnlyFile::RealPath() const {
    char opened[PATH_MAX];
    const std::string link = "/proc/self/fd/" + std::to_string(Fd(handle_));
    const ssize_t length = readlink(link.c_str(), opened, sizeof opened - 1);
    if (length <= 0) return RealPathOf(path_);  // without /proc, where the path leads now
    return std::string(opened, static_cast<std::size_t>(length));
}

std::string RealFolder(const std::string& folder) {
    std::string real = RealPathOf(folder);
    if (real.size() > 1 && real.ends_with('/')) real.pop_back();
    return real;
}

std::string FolderProblem(const std::string& folder) {
    struct stat info;
    if (stat(folder.c_str(), &info) != 0) return std::strerror(errno);
    if (!S_ISDIR(info.st_mode)) return std::strerror(ENOTDIR);
    if (access(folder.c_str(), R_OK | X_OK) != 0) return std::strerror(errno);
    return {};
}

// "\" is an ordinary character of a Linux file name.
bool NamesAFileOfTheFolder(std::string_view name) {
    return name.find('/') == std::string_view::npos && name.find('\0') == std::string_view::npos;
}

// In a UTF-8 locale a name that is not UTF-8 is the Windows-1252 text the user sees: the file
// named so in UTF-8 when there is one, else the file of the name's own bytes.
std::string FileNameInFolder(const std::string& folder, const std::string& name) {
    const std::string shown = ui::InLocaleCharset(name);
    struct stat info;
    if (shown != name && lstat((folder + shown).c_str(), &info) == 0) return shown;
    return name;
}

}  // namespace config
