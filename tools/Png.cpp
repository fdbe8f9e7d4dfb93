#include "tools/Png.h"

#include <png.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <memory>
#include <vector>

#include "tools/OutputFile.h"

namespace tools {

namespace {

struct FileCloser {
    void operator()(std::FILE* file) const { std::fclose(file); }
};

// libpng reports its errors by a long jump back into the function that set it up; only plain
// data lives across it.
std::string WriteRows(std::FILE* file, const ui::Bitmap& frame) {
    png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
    png_infop info = png ? png_create_info_struct(png) : nullptr;
    if (!info) {
        png_destroy_write_struct(&png, nullptr);
        return "out of memory";
    }
    std::vector<png_byte> row(static_cast<std::size_t>(frame.Width()) * 3);
    if (setjmp(png_jmpbuf(png))) {
        png_destroy_write_struct(&png, &info);
        return "cannot write the picture";
    }
    png_init_io(png, file);
    png_set_IHDR(png, info, static_cast<png_uint_32>(frame.Width()),
                 static_cast<png_uint_32>(frame.Height()), 8, PNG_COLOR_TYPE_RGB,
                 PNG_INTERLACE_NONE, PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
    // One filter and the fastest compression: trying every filter on every row and compressing
    // harder took most of the time at 3840 x 2160 for a file hardly smaller.
    png_set_filter(png, PNG_FILTER_TYPE_BASE, PNG_FILTER_SUB);
    png_set_compression_level(png, 1);
    png_write_info(png, info);
    for (int y = 0; y < frame.Height(); ++y) {
        const ui::Pixel* pixels = frame.Row(y);
        for (int x = 0; x < frame.Width(); ++x) {
            row[3 * x] = ui::RedOf(pixels[x]);
            row[3 * x + 1] = ui::GreenOf(pixels[x]);
            row[3 * x + 2] = ui::BlueOf(pixels[x]);
        }
        png_write_row(png, row.data());
    }
    png_write_end(png, nullptr);
    png_destroy_write_struct(&png, &info);
    return {};
}

}  // namespace

// The picture is written beside its destination and renamed to it when it is complete, so that a
// failure never leaves half a picture where the last good one was.
std::string WritePng(const ui::Bitmap& frame, const std::string& path) {
    const std::string partial = path + ".part";
    std::string error;
    std::unique_ptr<std::FILE, FileCloser> file(CreateOutputFile(partial, error));
    if (!file) return error;
    error = WriteRows(file.get(), frame);
    if (error.empty() && (std::fflush(file.get()) != 0 || std::ferror(file.get())))
        error = std::strerror(errno);
    if (std::fclose(file.release()) != 0 && error.empty()) error = std::strerror(errno);
    if (error.empty()) error = ReplaceWith(partial, path);
    if (!error.empty()) RemoveOutputFile(partial);
    return error;
}

}  // namespace tools
