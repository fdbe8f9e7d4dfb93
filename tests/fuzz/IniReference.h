#pragma once
// A second, deliberately plain reading of one INI value, for the fuzzers to hold the configuration
// reader against: the whole file in memory, each rule applied in the order it is written down, no
// pieces, no early stops. It shares no code with config/.
#include <string>
#include <string_view>

namespace ini_reference {

// What reading `key` of `section` from a file of `fileBytes` gives, with the program's locale
// left at "C" (so UTF-16 text outside ASCII reads as "?").
std::string ReadString(std::string_view fileBytes, std::string_view section, std::string_view key,
                       std::string_view defaultValue);

}  // namespace ini_reference
