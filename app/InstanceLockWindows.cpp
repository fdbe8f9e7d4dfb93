// The lock on Windows: a mutex named in the session's own namespace ("Local\"), which the
// process holds open. Only its existence counts, not who owns it: the system destroys it when
// the last handle closes, however the process ends.
#include <windows.h>

#include "app/InstanceLock.h"
#include "app/LockName.h"
#include "base/WindowsText.h"

namespace app {

ui::Loaded<InstanceLock> InstanceLock::Take(const LockKeys& keys) {
    const std::wstring name = ui::WideFromUtf8("Local\\" + LockName(keys));
    HANDLE mutex = CreateMutexW(nullptr, FALSE, name.c_str());
    const DWORD reason = GetLastError();
    if (mutex && reason != ERROR_ALREADY_EXISTS)
        return {InstanceLock(reinterpret_cast<std::intptr_t>(mutex), {})};
    if (mutex) {
        CloseHandle(mutex);
        return {.Error = "a console already runs on " + LockedWhat(keys)};
    }
    // Another user's process in this session (a program run as someone else) made the name
    // first: its mutex is not for us to open, and it stops nothing.
    if (reason == ERROR_ACCESS_DENIED)
        return {InstanceLock(
            kNone, WithoutLock("its name for " + LockedWhat(keys) + " is held by another user"))};
    SetLastError(reason);
    return {InstanceLock(kNone, WithoutLock(ui::LastErrorText()))};
}

InstanceLock::~InstanceLock() {
    if (held_ != kNone) CloseHandle(reinterpret_cast<HANDLE>(held_));
}

}  // namespace app
