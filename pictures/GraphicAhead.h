#pragma once
// A picture decoded on a thread of its own while the program does other work, such as opening
// the screen, which mostly waits for the display server: the picture is then ready for the first
// frame.
#include <cstdint>
#include <future>
#include <memory>
#include <span>

#include "base/Loaded.h"
#include "pictures/Picture.h"

namespace ui {

class GraphicAhead {
public:
    // Starts decoding the JPEG picture `bytes` at full size, the size a screen at least as large
    // as the picture needs; the bytes must outlive the picture, as the embedded ones do.
    explicit GraphicAhead(std::span<const std::uint8_t> bytes);

    // What LoadGraphic(bytes, largestDrawn) gives. The picture decoded ahead is taken, once, when
    // these are its bytes and LoadGraphic would decode them at its size; otherwise, as for a
    // smaller screen, the bytes are decoded now and the picture decoded ahead is dropped.
    Loaded<std::shared_ptr<const TGraphic>> Load(std::span<const std::uint8_t> bytes,
                                                 Size largestDrawn);

private:
    std::span<const std::uint8_t> bytes_;
    std::future<Loaded<std::shared_ptr<const TGraphic>>> decoding_;
};

}  // namespace ui
