#include <fcntl.h>
#include <io.h>
#include <windows.h>

#include "base/WindowsText.h"
#include "tools/OutputFile.h"

namespace tools {

std::FILE* CreateOutputFile(const std::string& path, std::string& error) {
    const std::wstring wide = ui::WideFromUtf8(path);
    // Whatever was left at the name goes, a link itself and not what it leads to; the file is
    // then made new, so that nothing that came meanwhile is written through.
    DeleteFileW(wide.c_str());
    HANDLE handle = CreateFileW(wide.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_NEW,
                                FILE_ATTRIBUTE_NORMAL, nullptr);
    if (handle == INVALID_HANDLE_VALUE) {
        error = ui::LastErrorText();
        return nullptr;
    }
    const int fd = _open_osfhandle(reinterpret_cast<intptr_t>(handle), _O_WRONLY | _O_BINARY);
    std::FILE* file = fd < 0 ? nullptr : _fdopen(fd, "wb");
    if (!file) {
        error = "cannot write the file";
        if (fd < 0)
            CloseHandle(handle);
        else
            _close(fd);
    }
    return file;
}

// std::rename does not replace an existing file on Windows.
std::string ReplaceWith(const std::string& from, const std::string& to) {
    if (MoveFileExW(ui::WideFromUtf8(from).c_str(), ui::WideFromUtf8(to).c_str(),
                    MOVEFILE_REPLACE_EXISTING))
        return {};
    return ui::LastErrorText();
}

void RemoveOutputFile(const std::string& path) { DeleteFileW(ui::WideFromUtf8(path).c_str()); }

}  // namespace tools
