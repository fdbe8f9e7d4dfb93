/*
 * Compresses a bitmap into JPEG bytes in memory, passing libjpeg one converted row at a time. The
 * order of the calls matters: error handler, destination, image description, defaults, quality,
 * then the rows.
 */
#include "bench/pictures/LargeJpeg.h"

#include <cstdio>
#include <cstdlib>

// jpeglib.h needs size_t and FILE declared before it.
#include <jpeglib.h>

namespace bench {

std::vector<std::uint8_t> EncodeJpeg(const ui::Bitmap& pixels, int quality) {
    jpeg_compress_struct info{};
    jpeg_error_mgr errors{};
    // Set before the compressor is created, since creation can already report errors; the standard
    // handler ends the process on a fatal one.
    info.err = jpeg_std_error(&errors);
    jpeg_create_compress(&info);
    unsigned char* encoded = nullptr;
    unsigned long size = 0;
    jpeg_mem_dest(&info, &encoded, &size);
    info.image_width = static_cast<JDIMENSION>(pixels.Width());
    info.image_height = static_cast<JDIMENSION>(pixels.Height());
    info.input_components = 3;
    info.in_color_space = JCS_RGB;
    // Reads in_color_space, so that comes first; the quality follows because the defaults would
    // overwrite its tables.
    jpeg_set_defaults(&info);
    jpeg_set_quality(&info, quality, TRUE);
    jpeg_start_compress(&info, TRUE);
    std::vector<JSAMPLE> row(static_cast<std::size_t>(pixels.Width()) * 3);
    while (info.next_scanline < info.image_height) {
        const ui::Pixel* in = pixels.Row(static_cast<int>(info.next_scanline));
        for (int x = 0; x < pixels.Width(); ++x) {
            row[3 * x] = ui::RedOf(in[x]);
            row[3 * x + 1] = ui::GreenOf(in[x]);
            row[3 * x + 2] = ui::BlueOf(in[x]);
        }
        JSAMPROW rows = row.data();
        jpeg_write_scanlines(&info, &rows, 1);
    }
    jpeg_finish_compress(&info);
    jpeg_destroy_compress(&info);
    // The buffer and its size are final only after finishing. Destroying the compressor leaves the
    // buffer to the caller, hence the free below.
    std::vector<std::uint8_t> bytes(encoded, encoded + size);
    std::free(encoded);
    return bytes;
}

}  // namespace bench
