/*
 * Starts opconsole-ini.exe with its output and errors sent to files, waits for its end and reads
 * them back. Arguments arrive as UTF-8, are widened and quoted into one command line, and so keep
 * letters outside the code page. UnreadableFile blocks other readers by holding the file open, not
 * by changing its permissions.
 */
#include <windows.h>

#include <fstream>
#include <sstream>

#include "tests/config/SystemFiles.h"

namespace config_test {

namespace {

std::string Contents(const std::filesystem::path& file) {
    std::ostringstream text;
    text << std::ifstream(file, std::ios::binary).rdbuf();
    return text.str();
}

// Going through u8string makes the path convert from UTF-8; a plain std::string would be read in
// the code page.
std::wstring Wide(const std::string& utf8) {
    return std::filesystem::path(std::u8string(utf8.begin(), utf8.end())).wstring();
}

// The argument quoted as the C runtime's command-line parser reads it back.
std::wstring Quoted(const std::wstring& argument) {
    std::wstring quoted = L"\"";
    std::size_t backslashes = 0;
    for (wchar_t c : argument) {
        if (c == L'\\') {
            ++backslashes;
            continue;
        }
        // Backslashes count as escapes only before a quote, so there they are doubled and one more
        // escapes the quote: a\"b becomes a\\\"b, while a\b stays as it is.
        quoted.append(c == L'"' ? backslashes * 2 + 1 : backslashes, L'\\');
        backslashes = 0;
        quoted += c;
    }
    quoted.append(backslashes * 2, L'\\');
    return quoted + L"\"";
}

HANDLE NewFile(const std::filesystem::path& path) {
    // TRUE makes the handle inheritable; without it the child could not write to the file.
    SECURITY_ATTRIBUTES inherited{sizeof inherited, nullptr, TRUE};
    return CreateFileW(path.c_str(), GENERIC_WRITE, FILE_SHARE_READ, &inherited, CREATE_ALWAYS,
                       FILE_ATTRIBUTE_NORMAL, nullptr);
}

}  // namespace

std::string MakePipeOrDevice(const std::filesystem::path& path) {
    // Nothing is created: the name asked for gives way to NUL.ini in the same folder, NUL being
    // Windows' name for its null device.
    return (path.parent_path() / "NUL.ini").string();
}

UnreadableFile::UnreadableFile(const std::string& path) : path_(path) {
    // A share mode of 0 makes other opens of the file fail until the destructor closes this
    // handle.
    handle_ = CreateFileW(Wide(path).c_str(), GENERIC_READ, 0, nullptr, OPEN_EXISTING,
                          FILE_ATTRIBUTE_NORMAL, nullptr);
    unreadable_ = handle_ != INVALID_HANDLE_VALUE;
}

UnreadableFile::~UnreadableFile() {
    if (unreadable_) CloseHandle(handle_);
}

// RunTool ignores its locale argument here.
bool ToolChoosesCharset() { return false; }

ToolRun RunTool(const std::filesystem::path& folder, const std::vector<std::string>& arguments,
                const char*) {
    const std::filesystem::path tool = OPCONSOLE_BUILD_DIR "/opconsole-ini.exe";
    std::wstring commandLine = Quoted(tool.wstring());
    for (const std::string& argument : arguments) commandLine += L" " + Quoted(Wide(argument));
    const HANDLE out = NewFile(folder / "out");
    const HANDLE err = NewFile(folder / "err");
    STARTUPINFOW startup{};
    startup.cb = sizeof startup;
    startup.dwFlags = STARTF_USESTDHANDLES;
    startup.hStdInput = INVALID_HANDLE_VALUE;
    startup.hStdOutput = out;
    startup.hStdError = err;
    PROCESS_INFORMATION process{};
    ToolRun run;
    // CreateProcessW may write into the command line, hence the modifiable buffer. The TRUE lets
    // the child inherit the two file handles.
    if (CreateProcessW(tool.c_str(), commandLine.data(), nullptr, nullptr, TRUE, 0, nullptr,
                       nullptr, &startup, &process)) {
        WaitForSingleObject(process.hProcess, INFINITE);
        DWORD code = 0;
        GetExitCodeProcess(process.hProcess, &code);
        run.exitCode = static_cast<int>(code);
        CloseHandle(process.hThread);
        CloseHandle(process.hProcess);
    }
    CloseHandle(out);
    CloseHandle(err);
    run.out = Contents(folder / "out");
    run.err = Contents(folder / "err");
    return run;
}

}  // namespace config_test
