// Generates the black-and-white mask pictures that round the corners and ends of the bars, from
// their shape rules, as Windows bitmap files in the folder given on the command line.
#include <array>
#include <cstdint>
#include <cstdio>
#include <fstream>
#include <string>
#include <vector>

namespace {

// The top corner covers, in row y, columns 0 to kCornerRun[y] - 1.
constexpr std::array<int, 23> kCornerRun = {29, 21, 18, 16, 14, 12, 10, 8, 7, 6, 5, 4,
                                            3,  3,  2,  2,  1,  1,  1,  0, 0, 0, 0};
// Beside its two-column stripe, the end cap covers the last kCapRun[y] columns of row y.
constexpr std::array<int, 41> kCapRun = {18, 13, 11, 10, 8, 7, 6, 5, 4, 4,  3,  2,  2, 1,
                                         1,  1,  1,  1,  0, 0, 0, 0, 0, 1,  1,  1,  1, 1,
                                         2,  2,  3,  4,  4, 5, 6, 7, 8, 10, 11, 13, 18};
// The small left cap is white in the last kSmallCapWhite[y] columns of row y.
constexpr std::array<int, 17> kSmallCapWhite = {0, 1, 3, 4, 5, 5, 6, 6, 6, 6, 6, 5, 5, 4, 3, 1, 0};

bool InCornerTop(int x, int y) { return x < kCornerRun[y]; }
bool InCornerBottom(int x, int y) { return x < kCornerRun[22 - y]; }

struct Mask {
    const char* file;
    int width;
    int height;
    int bitsPerPixel;
    bool (*black)(int x, int y);
};

constexpr Mask kMasks[] = {
    {"outer_corner_top.bmp", 34, 23, 1, InCornerTop},
    {"inner_corner_top.bmp", 34, 23, 1, [](int x, int y) { return !InCornerTop(x, y); }},
    {"outer_corner_bottom.bmp", 34, 23, 1, InCornerBottom},
    {"inner_corner_bottom.bmp", 34, 23, 1, [](int x, int y) { return !InCornerBottom(x, y); }},
    {"end_cap.bmp", 41, 41, 24,
     [](int x, int y) { return x == 15 || x == 16 || x >= 41 - kCapRun[y]; }},
    {"small_left_cap.bmp", 14, 17, 1, [](int x, int y) { return x < 14 - kSmallCapWhite[y]; }},
};

void PutLittleEndian(std::vector<std::uint8_t>& out, std::uint32_t value, int bytes) {
    for (int i = 0; i < bytes; ++i) out.push_back(static_cast<std::uint8_t>(value >> (8 * i)));
}

// A 1-bit pixel is an index into the two-entry colour table: 0 black, 1 white.
void PutRow(std::uint8_t* row, const Mask& mask, int y) {
    for (int x = 0; x < mask.width; ++x) {
        if (mask.black(x, y)) continue;  // the row starts out black
        if (mask.bitsPerPixel == 1) {
            row[x / 8] |= static_cast<std::uint8_t>(0x80 >> (x % 8));
        } else {
            row[3 * x] = row[3 * x + 1] = row[3 * x + 2] = 0xFF;
        }
    }
}

std::vector<std::uint8_t> EncodeBitmapFile(const Mask& mask) {
    const std::uint32_t stride = (mask.width * mask.bitsPerPixel + 31) / 32 * 4;
    const std::uint32_t paletteSize = mask.bitsPerPixel == 1 ? 8 : 0;
    const std::uint32_t pixelOffset = 14 + 40 + paletteSize;
    const std::uint32_t fileSize = pixelOffset + stride * mask.height;

    std::vector<std::uint8_t> file;
    file.push_back('B');
    file.push_back('M');
    PutLittleEndian(file, fileSize, 4);
    PutLittleEndian(file, 0, 4);  // reserved
    PutLittleEndian(file, pixelOffset, 4);

    PutLittleEndian(file, 40, 4);
    PutLittleEndian(file, mask.width, 4);
    PutLittleEndian(file, mask.height, 4);  // positive: rows are stored bottom-up
    PutLittleEndian(file, 1, 2);            // planes
    PutLittleEndian(file, mask.bitsPerPixel, 2);
    PutLittleEndian(file, 0, 4);  // no compression
    PutLittleEndian(file, stride * mask.height, 4);
    PutLittleEndian(file, 0, 4);                               // horizontal resolution
    PutLittleEndian(file, 0, 4);                               // vertical resolution
    PutLittleEndian(file, mask.bitsPerPixel == 1 ? 2 : 0, 4);  // colours used
    PutLittleEndian(file, 0, 4);                               // colours important
    if (mask.bitsPerPixel == 1) {
        PutLittleEndian(file, 0x00000000, 4);  // index 0: black
        PutLittleEndian(file, 0x00FFFFFF, 4);  // index 1: white
    }

    for (int y = mask.height - 1; y >= 0; --y) {
        std::vector<std::uint8_t> row(stride, 0);
        PutRow(row.data(), mask, y);
        file.insert(file.end(), row.begin(), row.end());
    }
    return file;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s <output folder>\n", argv[0]);
        return 2;
    }
    for (const Mask& mask : kMasks) {
        const std::string path = std::string(argv[1]) + "/" + mask.file;
        const std::vector<std::uint8_t> bytes = EncodeBitmapFile(mask);
        std::ofstream out(path, std::ios::binary);
        out.write(reinterpret_cast<const char*>(bytes.data()),
                  static_cast<std::streamsize>(bytes.size()));
        if (!out) {
            std::fprintf(stderr, "%s: cannot write %s\n", argv[0], path.c_str());
            return 1;
        }
    }
    return 0;
}
