#pragma once
// What a running console answers when asked for its status: one line of JSON that a script can
// read with any JSON reader, for example
//   {"shown":"page","entry":"Power Grid","folder":"/srv/wall/","pid":4242,"error":null}
#include <optional>
#include <string>

namespace app {

struct ConsoleStatus {
    enum class Shown { Picture, Frame, Page };
    Shown What = Shown::Picture;
    std::optional<std::u32string> Entry;  // the chosen menu entry's text, while a page is shown
    std::u32string Folder;                // the configuration folder
    long long ProcessId = 0;
    std::optional<std::u32string> LastError;  // the last error a handler met, if any
};

// The status as one line of JSON, without a newline: UTF-8, with quotes, backslashes and control
// characters escaped, and a code point that is no character written as U+FFFD.
std::string StatusJson(const ConsoleStatus& status);

// `text` as a JSON string, quotes included.
std::string JsonString(std::u32string_view text);

}  // namespace app
