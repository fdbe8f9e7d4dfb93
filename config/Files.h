#pragma once
// What the configuration reader asks of the file system, which each operating system answers in
// its own way: files opened read-only and in binary, where an open file really lies, whether a
// folder can be read, and which names can name a file of the folder. Paths are the system's own
// bytes on Linux and UTF-8 on Windows.
#include <cstdint>
#include <span>
#include <string>
#include <string_view>

namespace config {

// The separator the system writes its paths with: "/" on Linux, "\" on Windows.
extern const char kSeparator;

// Whether `c` parts the folders of a path: "/" everywhere, "\" as well on Windows.
bool IsSeparator(char c);

// The folder of the file at `path`, ending with its separator: cut after the last separator, and
// on Windows also after a drive's ":" ("C:opconsole.exe"). Nothing when `path` has no folder.
std::string FolderOf(const std::string& path);

// What identifies one version of a file: a write changes the size or the modification time.
struct FileVersion {
    std::uintmax_t Size = 0;
    std::int64_t ModifiedNanoseconds = 0;  // since 1970, as the system clock counts
    bool operator==(const FileVersion&) const = default;
};

// A regular file opened for reading only, in binary: bytes come as they are in the file, line
// ends and a ^Z included. A directory, a pipe or a device at the path counts as missing and is
// not opened, and opening it never blocks.
class ReadOnlyFile {
public:
    explicit ReadOnlyFile(const std::string& path);
    ~ReadOnlyFile();
    ReadOnlyFile(const ReadOnlyFile&) = delete;
    ReadOnlyFile& operator=(const ReadOnlyFile&) = delete;

    bool IsOpen() const;
    // As the file was when it was opened.
    const FileVersion& OpenedVersion() const { return version_; }
    // Whether the file is still as it was when it was opened.
    bool Unchanged() const;
    // Reads into `buffer`; how many bytes came, 0 at the end or when it can no longer be read.
    std::size_t Read(std::span<char> buffer);
    // Where the open file really lies, links followed; empty when that cannot be told.
    std::string RealPath() const;

private:
    std::string path_;
    std::intptr_t handle_;  // a file descriptor on Linux, a HANDLE on Windows
    FileVersion version_;
};

// Where `folder` really lies, links followed, ending without a separator; empty when it cannot be
// told (it is gone).
std::string RealFolder(const std::string& folder);

// Why `folder` cannot be read as a folder ("No such file or directory", "Not a directory",
// "Permission denied"), or nothing when it can.
std::string FolderProblem(const std::string& folder);

// Whether a file name from the configuration can name a file in the configuration folder, and
// nothing else: one with "/" or a zero byte would lead out of it; on Windows also one that
// Windows cannot open as a file (the characters \ : * ? " < > | and control characters, device
// names such as CON or COM1.ini, a trailing dot or space).
bool NamesAFileOfTheFolder(std::string_view name);

// The name of the file that the configuration's 8-bit text `name` opens in `folder`.
std::string FileNameInFolder(const std::string& folder, const std::string& name);

}  // namespace config
