#include "platform/wayland/ShmBuffer.h"

#include <sys/mman.h>
#include <unistd.h>
#include <wayland-client.h>

namespace ui {
namespace {

void OnRelease(void* data, wl_buffer*) { *static_cast<bool*>(data) = false; }
const wl_buffer_listener kBufferListener{OnRelease};

std::size_t PageSize() { return static_cast<std::size_t>(sysconf(_SC_PAGESIZE)); }

}  // namespace

std::unique_ptr<ShmBuffer> ShmBuffer::Create(wl_shm* shm, int width, int height) {
    auto buffer = std::make_unique<ShmBuffer>();
    const int stride = width * static_cast<int>(sizeof(Pixel));
    buffer->Width = width;
    buffer->Height = height;
    buffer->Bytes = static_cast<std::size_t>(stride) * height;
    int fd = memfd_create("opconsole-frame", MFD_CLOEXEC);
    if (fd < 0 || ftruncate(fd, static_cast<off_t>(buffer->Bytes)) != 0) {
        if (fd >= 0) close(fd);
        return nullptr;
    }
    void* pixels = mmap(nullptr, buffer->Bytes, PROT_READ | PROT_WRITE, MAP_SHARED, fd, 0);
    if (pixels == MAP_FAILED) {
        close(fd);
        return nullptr;
    }
    buffer->Pixels = static_cast<Pixel*>(pixels);
    wl_shm_pool* pool = wl_shm_create_pool(shm, fd, static_cast<int32_t>(buffer->Bytes));
    buffer->Handle =
        wl_shm_pool_create_buffer(pool, 0, width, height, stride, WL_SHM_FORMAT_XRGB8888);
    wl_shm_pool_destroy(pool);
    close(fd);
    wl_buffer_add_listener(buffer->Handle, &kBufferListener, &buffer->Busy);
    buffer->Stale.Add(buffer->Bounds());  // a new buffer holds nothing of the frame yet
    return buffer;
}

ShmBuffer::~ShmBuffer() {
    if (Handle) wl_buffer_destroy(Handle);
    if (Pixels) munmap(Pixels, Bytes);
}

// Only whole pages go back, so the rows kept take the pages they share with their neighbours.
// Removing pages from shared memory frees them for the compositor's mapping too, which reads
// none of a released buffer.
void ShmBuffer::GiveBackRowsOutside(int keptTop, int keptBottom) {
    const std::size_t page = PageSize();
    const std::size_t stride = static_cast<std::size_t>(Width) * sizeof(Pixel);
    auto* bytes = reinterpret_cast<unsigned char*>(Pixels);
    const std::size_t keptFrom = keptTop * stride / page * page;
    const std::size_t keptTo = std::min(Bytes, (keptBottom * stride + page - 1) / page * page);
    if (keptFrom > 0) madvise(bytes, keptFrom, MADV_REMOVE);
    if (keptTo < Bytes) madvise(bytes + keptTo, Bytes - keptTo, MADV_REMOVE);
    Stale.Add({0, 0, Width, keptTop});
    Stale.Add({0, keptBottom, Width, Height - keptBottom});
    PagesGivenBack = true;
}

// In one call where the kernel can (Linux 5.14 and later), else by writing each page's first
// byte as it is; the pages kept are left as they are either way.
void ShmBuffer::TakePagesBack() {
    if (!PagesGivenBack) return;
    PagesGivenBack = false;
    if (madvise(Pixels, Bytes, MADV_POPULATE_WRITE) == 0) return;
    auto* bytes = reinterpret_cast<volatile unsigned char*>(Pixels);
    for (std::size_t at = 0; at < Bytes; at += PageSize()) bytes[at] = bytes[at];
}

}  // namespace ui
