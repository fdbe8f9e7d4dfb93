/*
 * Splits a fuzzer's input into a question and a file's content, and compares two answers to that
 * question. CheckRead writes the content to a memory file that is reused from call to call, has
 * the configuration reader open it by path, and asks the reference about the same bytes. Equal
 * answers return silently; a difference, or a failure to create or write the file, aborts the
 * process so that the fuzzer records the input.
 */
#include "tests/fuzz/ReadCheck.h"

#include <sys/mman.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>

#include "config/IniFile.h"
#include "tests/fuzz/IniReference.h"

namespace ini_fuzz {

namespace {

std::string TakeField(std::string_view& data) {
    std::size_t end = data.find('\0');
    std::string field(data.substr(0, end));
    // Without a zero byte, end is npos and end + 1 would wrap to 0, removing nothing; the field
    // has then taken all the data, so all of it goes.
    data.remove_prefix(end == std::string_view::npos ? data.size() : end + 1);
    return field;
}

// One file in memory, written anew for every input; the reader opens it by name.
class MemoryFile {
public:
    MemoryFile() : fd_(memfd_create("fuzz.ini", MFD_CLOEXEC)) {
        if (fd_ < 0) {
            std::perror("memfd_create");
            std::abort();
        }
    }

    std::string Path() const { return "/proc/self/fd/" + std::to_string(fd_); }

    void Write(std::string_view bytes) {
        // Emptied first, or a shorter input would keep the tail of a longer one before it.
        if (ftruncate(fd_, 0) != 0 ||
            pwrite(fd_, bytes.data(), bytes.size(), 0) != static_cast<ssize_t>(bytes.size())) {
            std::perror("writing the file");
            std::abort();
        }
    }

private:
    int fd_;
};

std::string Shown(std::string_view text, std::size_t limit = 400) {
    std::string shown = "\"";
    for (std::size_t i = 0; i < text.size() && i < limit; ++i) {
        auto c = static_cast<unsigned char>(text[i]);
        // Quotes and backslashes are escaped as well, so an escape in the output cannot be
        // confused with the same characters in the input.
        if (c >= 0x20 && c < 0x7F && c != '\\' && c != '"') {
            shown += static_cast<char>(c);
        } else {
            char escaped[8];
            std::snprintf(escaped, sizeof escaped, "\\x%02X", c);
            shown += escaped;
        }
    }
    shown += text.size() > limit ? "\"..." : "\"";
    return shown + " (" + std::to_string(text.size()) + " bytes)";
}

}  // namespace

Query TakeQuery(std::string_view& data) {
    Query query;
    query.section = TakeField(data);
    query.key = TakeField(data);
    query.defaultValue = TakeField(data);
    return query;
}

void CheckRead(std::string_view fileBytes, const Query& query) {
    static MemoryFile file;
    file.Write(fileBytes);
    std::string read =
        config::TIniFile(file.Path()).ReadString(query.section, query.key, query.defaultValue);
    std::string expected =
        ini_reference::ReadString(fileBytes, query.section, query.key, query.defaultValue);
    if (read == expected) return;
    std::fprintf(stderr,
                 "The reader and the reference differ.\n  section %s\n  key %s\n  default %s\n"
                 "  file %s\n  reader gave    %s\n  reference gave %s\n",
                 Shown(query.section).c_str(), Shown(query.key).c_str(),
                 Shown(query.defaultValue).c_str(), Shown(fileBytes, 2000).c_str(),
                 Shown(read).c_str(), Shown(expected).c_str());
    std::abort();
}

}  // namespace ini_fuzz
