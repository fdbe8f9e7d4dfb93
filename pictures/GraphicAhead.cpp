/*
 * Starts decoding a picture when constructed and hands over the result in Load if bytes and size
 * fit; otherwise Load decodes anew.
 */
#include "pictures/GraphicAhead.h"

#include "pictures/Jpeg.h"

namespace ui {

// Where no thread can be made, the picture is decoded when it is first asked for.
GraphicAhead::GraphicAhead(std::span<const std::uint8_t> bytes)
    : bytes_(bytes), decoding_(std::async(std::launch::async | std::launch::deferred, [bytes] {
          return LoadGraphic(bytes);
      })) {}

Loaded<std::shared_ptr<const TGraphic>> GraphicAhead::Load(std::span<const std::uint8_t> bytes,
                                                           Size largestDrawn) {
    // Compares address and length, not contents.
    const bool sameBytes = bytes.data() == bytes_.data() && bytes.size() == bytes_.size();
    if (sameBytes && decoding_.valid()) {
        // This waits for a decoding still running and empties the future, so a later call decodes
        // for itself.
        Loaded<std::shared_ptr<const TGraphic>> ahead = decoding_.get();
        const PackedPixels* pixels = ahead ? &(*ahead.Value)->Pixels() : nullptr;
        if (pixels &&
            Size{pixels->Width(), pixels->Height()} == JpegDecodedSize(bytes, largestDrawn))
            return ahead;
    }
    return LoadGraphic(bytes, largestDrawn);
}

}  // namespace ui
