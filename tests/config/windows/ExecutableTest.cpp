// The executable's own path on Windows: found through the wide API, so that a folder named in a
// script outside the code page still leads to the configuration beside it.
#include <gtest/gtest.h>
#include <windows.h>

#include <filesystem>
#include <string>

#include "base/Executable.h"
#include "base/Report.h"
#include "config/ConfigFolder.h"
#include "tests/support/TempFolder.h"

namespace {

namespace fs = std::filesystem;

constexpr const wchar_t* kCopyFolder = L"OPCONSOLE_TEST_COPY_FOLDER";

fs::path Path(const std::string& utf8) { return fs::path(std::u8string(utf8.begin(), utf8.end())); }

fs::path OwnPath() {
    wchar_t path[MAX_PATH * 4];
    return fs::path(std::wstring(path, GetModuleFileNameW(nullptr, path, MAX_PATH * 4)));
}

TEST(ExecutableWindows, NameIsTheFileNameWithoutExe) {
    EXPECT_EQ(ui::ProgramName(), "test_config");
    EXPECT_EQ(Path(*ui::ExecutablePath().Value), OwnPath());
}

// The test runs a copy of itself from a folder named in Latin, Greek and Chinese letters, which no
// code page holds at once; the copy checks the folder it finds.
TEST(ExecutableWindows, AFolderNamedInAnyScriptIsFound) {
    wchar_t expected[MAX_PATH * 4];
    if (GetEnvironmentVariableW(kCopyFolder, expected, MAX_PATH * 4) > 0) {
        EXPECT_EQ(Path(config::ExecutableFolder()), fs::path(expected) / "");
        EXPECT_EQ(Path(config::ConfigFolder()), fs::path(expected) / "ini" / "");
        return;
    }
    test_support::TempFolder temp;
    const fs::path folder = temp.Path() / L"Caf\u00E9 \u03A9 \u8868";
    fs::create_directories(folder);
    const fs::path copy = folder / "test_config.exe";
    fs::copy_file(OwnPath(), copy);
    SetEnvironmentVariableW(kCopyFolder, folder.c_str());
    std::wstring commandLine =
        L"\"" + copy.wstring() +
        L"\" --gtest_filter=ExecutableWindows.AFolderNamedInAnyScriptIsFound";
    STARTUPINFOW startup{};
    startup.cb = sizeof startup;
    PROCESS_INFORMATION process{};
    ASSERT_TRUE(CreateProcessW(copy.c_str(), commandLine.data(), nullptr, nullptr, FALSE, 0,
                               nullptr, nullptr, &startup, &process));
    WaitForSingleObject(process.hProcess, INFINITE);
    DWORD code = 1;
    GetExitCodeProcess(process.hProcess, &code);
    CloseHandle(process.hThread);
    CloseHandle(process.hProcess);
    SetEnvironmentVariableW(kCopyFolder, nullptr);
    EXPECT_EQ(code, 0u) << "the copy did not find its folder";
}

}  // namespace
