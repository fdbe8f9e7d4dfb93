#pragma once
// What both fuzzers share: how their input names the value to read, and the check that the
// configuration reader and the plain reference read the same from the same file.
#include <string>
#include <string_view>

namespace ini_fuzz {

struct Query {
    std::string section;
    std::string key;
    std::string defaultValue;
};

// An input starts with "section\0key\0default\0"; these come off the front of `data`, and what is
// left is for the file. A field the input ends inside is cut there, and the ones after it are
// empty. Callers pass names as C strings, so the names hold no zero byte.
Query TakeQuery(std::string_view& data);

// Writes `fileBytes` to a file, reads `query` from it through config::TIniFile and through the
// reference, and aborts with both answers when they differ.
void CheckRead(std::string_view fileBytes, const Query& query);

}  // namespace ini_fuzz
