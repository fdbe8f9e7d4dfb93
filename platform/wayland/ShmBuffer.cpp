/*
 * Makes a pixel buffer that the console and the compositor both map, so that a frame is shown
 * without sending its pixels over the socket. Create() sizes an anonymous memory file, maps it and
 * wraps it in a wl_buffer; the compositor's release event clears Busy.
 */
#include "platform/wayland/ShmBuffer.h"

#include <sys/mman.h>
#include <unistd.h>
#include <wayland-client.h>

namespace ui {
namespace {

void OnRelease(void* data, wl_buffer*) { *static_cast<bool*>(data) = false; }
const wl_buffer_listener kBufferListener{OnRelease};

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
    buffer->Pages = SharedPages(pixels, buffer->Bytes, static_cast<std::size_t>(stride));
    wl_shm_pool* pool = wl_shm_create_pool(shm, fd, static_cast<int32_t>(buffer->Bytes));
    buffer->Handle =
        wl_shm_pool_create_buffer(pool, 0, width, height, stride, WL_SHM_FORMAT_XRGB8888);
    wl_shm_pool_destroy(pool);
    // The mapping and the compositor's own descriptor keep the memory alive.
    close(fd);
    // The listener keeps the address of Busy, so the object must not move while Handle lives.
    wl_buffer_add_listener(buffer->Handle, &kBufferListener, &buffer->Busy);
    buffer->Stale.Add(buffer->Bounds());  // a new buffer holds nothing of the frame yet
    return buffer;
}

ShmBuffer::~ShmBuffer() {
    if (Handle) wl_buffer_destroy(Handle);
    if (Pixels) munmap(Pixels, Bytes);
}

// The compositor's mapping reads none of a released buffer.
void ShmBuffer::GiveBackRowsOutside(int keptTop, int keptBottom) {
    if (!Pages.GiveBackRowsOutside(keptTop, keptBottom)) return;
    // With a height of 1080 and rows 100 to 299 kept, rows 0 to 99 and the 780 rows from 300 on
    // become stale.
    Stale.Add({0, 0, Width, keptTop});
    Stale.Add({0, keptBottom, Width, Height - keptBottom});
}

}  // namespace ui
