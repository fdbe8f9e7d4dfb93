#pragma once
// The reading rules of the configuration reader as a table of files and the values read from
// them: the reader's own test reads each in the process, the tool's test through opconsole-ini.
#include <ostream>
#include <span>
#include <string>

#include "tests/charset/support/ScopedCharset.h"
#include "tests/support/TempFolder.h"

namespace config_test {

enum class Place { File, NoFile, Directory, PipeOrDevice };

struct ReadCase {
    const char* name;
    Place place = Place::File;
    std::string content = {};
    std::string (*makeContent)() = nullptr;  // for large contents, made only when the case runs
    std::string section = "FormTop";
    std::string key = "Panel1";
    std::string defaultValue = "Default";
    std::string expected = {};
    // The character set UTF-16 files are converted to.
    test_support::Charset charset = test_support::Charset::Ascii;
};

// Each case is named in GoogleTest's reports by its name alone.
inline void PrintTo(const ReadCase& c, std::ostream* os) { *os << c.name; }

std::span<const ReadCase> ReadCases();

// Puts the case's file (or what stands in its place) into `folder`; answers the path to read.
std::string Prepare(const ReadCase& c, const test_support::TempFolder& folder);

}  // namespace config_test
