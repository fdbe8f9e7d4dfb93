#include <windows.h>

#include <algorithm>
#include <array>
#include <cerrno>
#include <cstring>
#include <utility>

#include "base/WindowsText.h"
#include "charset/Charset.h"
#include "charset/Unicode.h"
#include "config/Files.h"

namespace config {

namespace {

HANDLE Handle(std::intptr_t handle) { return reinterpret_cast<HANDLE>(handle); }

const std::intptr_t kClosed = reinterpret_cast<std::intptr_t>(INVALID_HANDLE_VALUE);

// Between 1601, where Windows counts file times from, and 1970, in its 100 ns ticks.
constexpr std::int64_t kTicksFrom1601To1970 = 116'444'736'000'000'000;

std::int64_t NanosecondsSince1970(const FILETIME& time) {
    const std::int64_t ticks =
        static_cast<std::int64_t>(time.dwHighDateTime) << 32 | time.dwLowDateTime;
    return (ticks - kTicksFrom1601To1970) * 100;
}

bool VersionOf(HANDLE file, FileVersion& version) {
    BY_HANDLE_FILE_INFORMATION info;
    if (!GetFileInformationByHandle(file, &info)) return false;
    version = {static_cast<std::uintmax_t>(info.nFileSizeHigh) << 32 | info.nFileSizeLow,
               NanosecondsSince1970(info.ftLastWriteTime)};
    return true;
}

// Opened so that writers, renames and deletions of others go on while the file is read.
HANDLE Open(const std::string& path, DWORD flags) {
    if (path.empty()) return INVALID_HANDLE_VALUE;
    return CreateFileW(ui::WideFromUtf8(path).c_str(), GENERIC_READ,
                       FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr,
                       OPEN_EXISTING, flags, nullptr);
}

std::string FinalPath(HANDLE file) {
    std::wstring path(MAX_PATH, L'\0');
    for (;;) {
        const DWORD length =
            GetFinalPathNameByHandleW(file, path.data(), static_cast<DWORD>(path.size()), 0);
        if (length == 0) return {};
        if (length < path.size()) {
            path.resize(length);
            return ui::Utf8FromWide(path);
        }
        path.resize(length);
    }
}

int ErrnoOf(DWORD error) {
    switch (error) {
        case ERROR_FILE_NOT_FOUND:
        case ERROR_PATH_NOT_FOUND:
        case ERROR_INVALID_NAME:
        case ERROR_BAD_NETPATH: return ENOENT;
        case ERROR_ACCESS_DENIED:
        case ERROR_SHARING_VIOLATION: return EACCES;
        default: return EIO;
    }
}

// The names Windows gives to devices, which open the device in any folder, also with an
// extension: "CON", "nul.ini", "COM1.txt". The superscript digits are UTF-8, as the names are.
bool IsDeviceName(std::string_view name) {
    std::string base(name.substr(0, name.find('.')));
    while (!base.empty() && base.back() == ' ') base.pop_back();
    std::ranges::transform(base, base.begin(), [](char c) {
        return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c;
    });
    constexpr std::array<std::string_view, 6> kDevices{"CON", "PRN",    "AUX",
                                                       "NUL", "CONIN$", "CONOUT$"};
    if (std::ranges::find(kDevices, base) != kDevices.end()) return true;
    if (!base.starts_with("COM") && !base.starts_with("LPT")) return false;
    const std::string_view number = std::string_view(base).substr(3);
    constexpr std::array<std::string_view, 12> kNumbers{
        "1", "2", "3", "4", "5", "6", "7", "8", "9", "\xC2\xB9", "\xC2\xB2", "\xC2\xB3"};
    return std::ranges::find(kNumbers, number) != kNumbers.end();
}

}  // namespace

const char kSeparator = '\\';

bool IsSeparator(char c) { return c == '\\' || c == '/'; }

std::string FolderOf(const std::string& path) {
    return path.substr(0, path.find_last_of("\\/:") + 1);
}

// Windows opens every file in binary: CR LF and ^Z reach the reader as they are.
ReadOnlyFile::ReadOnlyFile(const std::string& path)
    : path_(path), handle_(reinterpret_cast<std::intptr_t>(Open(path, FILE_ATTRIBUTE_NORMAL))) {
    if (handle_ == kClosed) return;
    // A device or a pipe is no configuration file; a folder does not open without being asked.
    if (GetFileType(Handle(handle_)) != FILE_TYPE_DISK || !VersionOf(Handle(handle_), version_))
        CloseHandle(Handle(std::exchange(handle_, kClosed)));
}

ReadOnlyFile::~ReadOnlyFile() {
    if (handle_ != kClosed) CloseHandle(Handle(handle_));
}

bool ReadOnlyFile::IsOpen() const { return handle_ != kClosed; }

bool ReadOnlyFile::Unchanged() const {
    FileVersion now;
    return VersionOf(Handle(handle_), now) && now == version_;
}

std::size_t ReadOnlyFile::Read(std::span<char> buffer) {
    DWORD count = 0;
    const DWORD asked = static_cast<DWORD>(std::min<std::size_t>(buffer.size(), 1 << 30));
    if (!ReadFile(Handle(handle_), buffer.data(), asked, &count, nullptr)) return 0;
    return count;
}

std::string ReadOnlyFile::RealPath() const { return FinalPath(Handle(handle_)); }

std::string RealFolder(const std::string& folder) {
    const HANDLE handle = Open(folder, FILE_FLAG_BACKUP_SEMANTICS);  // opens a folder
    if (handle == INVALID_HANDLE_VALUE) return {};
    std::string real = FinalPath(handle);
    CloseHandle(handle);
    while (!real.empty() && IsSeparator(real.back())) real.pop_back();
    return real;
}

std::string FolderProblem(const std::string& folder) {
    const DWORD attributes = GetFileAttributesW(ui::WideFromUtf8(folder).c_str());
    if (attributes == INVALID_FILE_ATTRIBUTES) return std::strerror(ErrnoOf(GetLastError()));
    if (!(attributes & FILE_ATTRIBUTE_DIRECTORY)) return std::strerror(ENOTDIR);
    const HANDLE handle = Open(folder, FILE_FLAG_BACKUP_SEMANTICS);
    if (handle == INVALID_HANDLE_VALUE) return std::strerror(ErrnoOf(GetLastError()));
    CloseHandle(handle);
    return {};
}

bool NamesAFileOfTheFolder(std::string_view name) {
    if (name.empty() || name.back() == '.' || name.back() == ' ') return false;
    const bool forbidden = std::ranges::any_of(name, [](char c) {
        return static_cast<unsigned char>(c) < 0x20 ||
               std::string_view("\\/:*?\"<>|").find(c) != std::string_view::npos;
    });
    return !forbidden && !IsDeviceName(name);
}

// Paths are UTF-8: the name's text in the code page, as the user sees it, becomes UTF-8.
std::string FileNameInFolder(const std::string&, const std::string& name) {
    std::string utf8;
    for (char32_t c : ui::ToUnicode(name)) ui::AppendUtf8(utf8, c);
    return utf8;
}

}  // namespace config
