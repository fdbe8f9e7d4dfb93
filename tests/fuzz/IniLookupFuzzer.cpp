// File bytes × section × key × default: the configuration reader must give what the reference
// gives for any file and any question.
#include <cstddef>
#include <cstdint>

#include "tests/fuzz/ReadCheck.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    std::string_view input(reinterpret_cast<const char*>(data), size);
    ini_fuzz::Query query = ini_fuzz::TakeQuery(input);
    ini_fuzz::CheckRead(input, query);
    return 0;
}
