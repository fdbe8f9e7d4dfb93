/*
 * Holds one iconv descriptor whose value also tells whether it is open; the conversion calls use
 * it as it is, so IsOpen() must hold first.
 */
#include "charset/Iconv.h"

#include <cerrno>
#include <cstdint>
#include <utility>

namespace ui {
namespace {

const iconv_t kNone = reinterpret_cast<iconv_t>(static_cast<std::intptr_t>(-1));
constexpr std::size_t kFailed = static_cast<std::size_t>(-1);

}  // namespace

Iconv::Iconv(const char* to, const char* from) : descriptor_(iconv_open(to, from)) {}

// Leaves kNone behind, so the moved-from object's destructor does not close the descriptor again.
Iconv::Iconv(Iconv&& other) noexcept : descriptor_(std::exchange(other.descriptor_, kNone)) {}

Iconv::~Iconv() {
    if (IsOpen()) iconv_close(descriptor_);
}

bool Iconv::IsOpen() const { return descriptor_ != kNone; }

int Iconv::Convert(char*& in, std::size_t& inLeft, char*& out, std::size_t& outLeft) {
    // A count of inexact conversions is success too; errno counts only after kFailed.
    return iconv(descriptor_, &in, &inLeft, &out, &outLeft) == kFailed ? errno : 0;
}

int Iconv::Finish(char*& out, std::size_t& outLeft) {
    return iconv(descriptor_, nullptr, nullptr, &out, &outLeft) == kFailed ? errno : 0;
}

void Iconv::Reset() { iconv(descriptor_, nullptr, nullptr, nullptr, nullptr); }

}  // namespace ui
