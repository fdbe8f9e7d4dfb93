/*
 * Joins the names of the process's window station and the calling thread's desktop into one text.
 */
#include "platform/windows/Session.h"

#include <windows.h>

#include "base/WindowsText.h"

namespace ui {
namespace {

std::string NameOf(HANDLE object) {
    wchar_t name[256] = {};
    DWORD needed = 0;
    // The size is passed in bytes, which sizeof gives; a name that cannot be read or does not fit
    // becomes "?".
    if (!object || !GetUserObjectInformationW(object, UOI_NAME, name, sizeof name, &needed))
        return "?";
    return Utf8FromWide(name);
}

}  // namespace

std::string DesktopName() {
    return NameOf(GetProcessWindowStation()) + "\\" +
           NameOf(GetThreadDesktop(GetCurrentThreadId()));
}

std::string SessionDesktop() {
    DWORD session = 0;
    ProcessIdToSessionId(GetCurrentProcessId(), &session);
    return "session " + std::to_string(session) + " " + DesktopName();
}

}  // namespace ui
