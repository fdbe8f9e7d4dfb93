#include "app/InstanceLock.h"

#include <cstdint>
#include <cstdio>
#include <utility>

#include "app/LockName.h"
#include "config/Files.h"

namespace app {
namespace {

// FNV-1a: the same name for the same keys, whichever build computes it.
std::uint64_t NameHash(const std::string& text) {
    std::uint64_t hash = 14695981039346656037ull;
    for (unsigned char c : text) hash = (hash ^ c) * 1099511628211ull;
    return hash;
}

// Where the folder really lies, links followed; as given when it cannot be told. Windows tells
// it in its long form ("\\?\C:\..." or "\\?\UNC\server\..."), shown as users write it.
std::string RealFolder(const std::string& folder) {
    std::string real = config::RealFolder(folder);
    if (real.starts_with(R"(\\?\UNC\)"))
        real.replace(0, 8, R"(\\)");
    else if (real.starts_with(R"(\\?\)"))
        real.erase(0, 4);
    return real.empty() ? folder : real;
}

}  // namespace

std::string InstanceName(const LockKeys& keys) {
    const std::string key = keys.DisplayServer + '\n' + RealFolder(keys.ConfigFolder) + '\n' +
                            std::to_string(keys.Monitor);
    char name[17];
    std::snprintf(name, sizeof name, "%016llx", static_cast<unsigned long long>(NameHash(key)));
    return name;
}

std::string ControlSocketName(const LockKeys& keys) {
    return "opconsole-" + InstanceName(keys) + ".sock";
}

std::string ControlSocketPath(const std::string& runtimeFolder, const LockKeys& keys) {
    return runtimeFolder + "/" + ControlSocketName(keys);
}

std::string LockName(const LockKeys& keys) { return "opconsole-lock-" + InstanceName(keys); }

std::string LockedWhat(const LockKeys& keys) {
    std::string what = "display " + keys.DisplayName;
    if (keys.Monitor != 0) what += " (monitor " + std::to_string(keys.Monitor) + ")";
    return what + " with the configuration in " + RealFolder(keys.ConfigFolder);
}

std::string WithoutLock(const std::string& why) {
    return "running without the single-instance lock: " + why;
}

InstanceLock::InstanceLock(InstanceLock&& other) noexcept
    : held_(std::exchange(other.held_, kNone)), unheld_(std::move(other.unheld_)) {}

}  // namespace app
