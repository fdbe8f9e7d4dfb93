#include "pictures/Jpeg.h"

#include <csetjmp>
#include <cstdio>
#include <string>
#include <utility>

// jpeglib.h needs size_t and FILE declared before it.
#include <jpeglib.h>

namespace ui {
namespace {

// A damaged header can claim up to 65500 x 65500 pixels; such a picture is refused before any
// memory is taken for it.
constexpr unsigned long long kMaxPixels = 1ULL << 26;

struct ErrorManager {
    jpeg_error_mgr library{};  // first, so that libjpeg's pointer to it points to the whole
    std::jmp_buf escape{};
    char message[JMSG_LENGTH_MAX] = {};
};

[[noreturn]] void Escape(j_common_ptr info) {
    auto* errors = reinterpret_cast<ErrorManager*>(info->err);
    errors->library.format_message(info, errors->message);
    std::longjmp(errors->escape, 1);
}

// A warning means corrupt or missing data, after which libjpeg would carry on and hand out a
// picture with grey or garbled parts.
void OnMessage(j_common_ptr info, int level) {
    if (level < 0) Escape(info);
}

// Everything that must outlive a jump out of libjpeg.
struct Decoder {
    jpeg_decompress_struct info{};
    ErrorManager errors;

    Decoder() {
        info.err = jpeg_std_error(&errors.library);
        errors.library.error_exit = Escape;
        errors.library.emit_message = OnMessage;
    }
    ~Decoder() { jpeg_destroy_decompress(&info); }
    Decoder(const Decoder&) = delete;
    Decoder& operator=(const Decoder&) = delete;

    std::string Error() const { return std::string("JPEG: ") + errors.message; }
    bool Refuse(const char* why) {
        std::snprintf(errors.message, sizeof errors.message, "%s", why);
        return false;
    }
};

// libjpeg writes each row straight into the picture's: blue, green, red, as PackedPixels keeps
// them; greyscale pictures are spread into the three channels alike.
void ReadRows(jpeg_decompress_struct& info, PackedPixels& pixels) {
    while (info.output_scanline < info.output_height) {
        JSAMPROW row = pixels.Row(static_cast<int>(info.output_scanline));
        jpeg_read_scanlines(&info, &row, 1);
    }
}

// The smallest of libjpeg's scales M/8 whose output is at least `atLeast`; full size (8/8) when
// no smaller one is. libjpeg computes the output size of each scale itself, rounding up.
void ChooseScale(jpeg_decompress_struct& info, Size atLeast) {
    constexpr unsigned kEighths = 8;
    info.scale_denom = kEighths;
    for (unsigned eighths = 1; eighths <= kEighths; ++eighths) {
        info.scale_num = eighths;
        jpeg_calc_output_dimensions(&info);
        if (static_cast<long long>(info.output_width) >= atLeast.Width &&
            static_cast<long long>(info.output_height) >= atLeast.Height)
            return;
    }
}

// Runs libjpeg from the headers to the last row. All it fills lives outside this frame, so the
// jump back on an error skips no destructor.
bool Run(Decoder& decoder, std::span<const std::uint8_t> bytes, Size atLeast,
         JpegPicture& picture) {
    jpeg_decompress_struct& info = decoder.info;
    if (setjmp(decoder.errors.escape)) return false;
    jpeg_create_decompress(&info);
    jpeg_mem_src(&info, bytes.data(), static_cast<unsigned long>(bytes.size()));
    jpeg_read_header(&info, TRUE);
    if (static_cast<unsigned long long>(info.image_width) * info.image_height > kMaxPixels) {
        return decoder.Refuse("the picture is too large");
    }
    if (info.out_color_space != JCS_RGB && info.out_color_space != JCS_GRAYSCALE) {
        return decoder.Refuse("only colour and greyscale pictures are supported");
    }
    picture.FullSize = {static_cast<int>(info.image_width), static_cast<int>(info.image_height)};
    ChooseScale(info, atLeast);
    info.out_color_space = JCS_EXT_BGR;
    jpeg_start_decompress(&info);
    picture.Pixels =
        PackedPixels(static_cast<int>(info.output_width), static_cast<int>(info.output_height));
    ReadRows(info, picture.Pixels);
    jpeg_finish_decompress(&info);
    return true;
}

}  // namespace

bool LooksLikeJpeg(std::span<const std::uint8_t> bytes) {
    return bytes.size() >= 3 && bytes[0] == 0xFF && bytes[1] == 0xD8 && bytes[2] == 0xFF;
}

Loaded<JpegPicture> DecodeJpeg(std::span<const std::uint8_t> bytes, Size atLeast) {
    Decoder decoder;
    JpegPicture picture;
    if (!Run(decoder, bytes, atLeast, picture)) return {.Error = decoder.Error()};
    return {std::move(picture)};
}

Loaded<Bitmap> DecodeJpeg(std::span<const std::uint8_t> bytes) {
    Loaded<JpegPicture> picture = DecodeJpeg(bytes, kFullSize);
    if (!picture) return {.Error = picture.Error};
    return {picture.Value->Pixels.Unpacked()};
}

}  // namespace ui
