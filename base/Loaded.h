#pragma once
// What every loader gives back: the thing loaded, or why it could not be. Files, pictures, the
// display and the instance lock are all loaded this way, so that a caller finds one shape and
// reports a failure once, with the name of what it asked for.
#include <optional>
#include <string>
#include <string_view>
#include <utility>

#include "base/Report.h"

namespace ui {

template <class T>
struct Loaded {
    std::optional<T> Value;  // present when the load succeeded
    // Why not, in one line. A loader given a path names it; one given bytes cannot, and its
    // caller adds the name when it reports.
    std::string Error;

    explicit operator bool() const { return Value.has_value(); }
};

// A failure to load `name`: "opconsole: space_scene.jpg: JPEG: Premature end of JPEG file".
inline void ReportFailure(std::string_view name, std::string_view error) {
    Report(std::string(name) + ": " + std::string(error));
}

// The loaded value, or `fallback` once the failure has been reported with `name`.
template <class T>
T ValueOrReport(Loaded<T> loaded, std::string_view name, T fallback) {
    if (loaded) return std::move(*loaded.Value);
    ReportFailure(name, loaded.Error);
    return fallback;
}

}  // namespace ui
