// The same reading with the file's bytes placed across the point where the reader's first piece
// of the file ends (it reads 64 KiB at a time), so that a line, a CR LF, a UTF-16 code unit or a
// surrogate pair is cut between two pieces.
//
// After the query, one byte says how far into the content that point falls, and one byte fills
// the space before the content: repeated in a plain file, as a UTF-16 character after FF FE.
// A byte-order mark at the start of the content stays at the start of the file.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <string>

#include "tests/fuzz/ReadCheck.h"

namespace {

constexpr std::size_t kReadPiece = 64 * 1024;

std::string PlacedAcrossPiece(std::string_view content, std::size_t offset, char fill) {
    std::string_view mark;
    for (std::string_view candidate : {"\xFF\xFE", "\xEF\xBB\xBF"})
        if (content.starts_with(candidate)) mark = candidate;
    content.remove_prefix(mark.size());
    std::string file(mark);
    file.append(kReadPiece - std::min(kReadPiece, mark.size() + offset), fill);
    if (mark == "\xFF\xFE")  // the fill as a UTF-16 character
        for (std::size_t i = mark.size() + 1; i < file.size(); i += 2) file[i] = '\0';
    file += content;
    return file;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    std::string_view input(reinterpret_cast<const char*>(data), size);
    ini_fuzz::Query query = ini_fuzz::TakeQuery(input);
    if (input.size() < 2) return 0;
    std::size_t offset = static_cast<unsigned char>(input[0]);
    char fill = input[1];
    input.remove_prefix(2);
    ini_fuzz::CheckRead(PlacedAcrossPiece(input, offset, fill), query);
    return 0;
}
