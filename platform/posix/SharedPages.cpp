#include "platform/posix/SharedPages.h"

#include <sys/mman.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdint>

namespace ui {
namespace {

std::size_t PageSize() { return static_cast<std::size_t>(sysconf(_SC_PAGESIZE)); }

// Removing pages from shared memory frees them for every mapping of it.
bool Remove(unsigned char* from, unsigned char* to) {
    return from >= to || madvise(from, static_cast<std::size_t>(to - from), MADV_REMOVE) == 0;
}

unsigned char* PageBelow(unsigned char* at) {
    const auto address = reinterpret_cast<std::uintptr_t>(at);
    return reinterpret_cast<unsigned char*>(address / PageSize() * PageSize());
}

unsigned char* PageAbove(unsigned char* at) {
    const auto address = reinterpret_cast<std::uintptr_t>(at) + PageSize() - 1;
    return reinterpret_cast<unsigned char*>(address / PageSize() * PageSize());
}

}  // namespace

SharedPages::SharedPages(void* start, std::size_t bytes, std::size_t rowBytes)
    : start_(static_cast<unsigned char*>(start)), bytes_(bytes), rowBytes_(rowBytes) {}

bool SharedPages::GiveBackRowsOutside(int keptTop, int keptBottom) {
    unsigned char* const end = start_ + bytes_;
    unsigned char* const first = PageAbove(start_);
    unsigned char* const last = PageBelow(end);
    unsigned char* const keptFrom = std::max(first, PageBelow(start_ + keptTop * rowBytes_));
    unsigned char* const keptTo = std::min(last, PageAbove(start_ + keptBottom * rowBytes_));
    if (!Remove(first, keptFrom) || !Remove(keptTo, last)) return false;
    givenBack_ = true;
    return true;
}

// In one call where the kernel can (Linux 5.14 and later), else by writing each page's first
// byte as it is; the pages kept are left as they are either way. Memory that is no longer mapped
// (a window surface that was replaced) is left alone.
void SharedPages::TakeBack() {
    if (!givenBack_) return;
    givenBack_ = false;
    unsigned char* const first = PageAbove(start_);
    unsigned char* const last = PageBelow(start_ + bytes_);
    if (first >= last) return;
    if (madvise(first, static_cast<std::size_t>(last - first), MADV_POPULATE_WRITE) == 0 ||
        errno != EINVAL)
        return;
    for (volatile unsigned char* page = first; page < last; page += PageSize()) *page = *page;
}

}  // namespace ui
