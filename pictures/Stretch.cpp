// Scaling the background picture into its element: where it goes, and nearest-neighbour sampling.
#include <cstring>
#include <vector>

#include "pictures/Picture.h"

namespace ui {
namespace {

// The source row or column that destination offset `offset` shows.
int SourceIndex(int offset, int destinationSize, int sourceSize) {
    return static_cast<int>(static_cast<long long>(offset) * sourceSize / destinationSize);
}

}  // namespace

// The aspect ratio is held as a double, but the quotient and product are taken in extended
// precision before they are cut toward zero: that is why 1080 rows of a 4:3 picture are 1439
// columns wide, not 1440.
Rect ProportionalDestination(int w, int h, int cw, int ch) {
    if (w <= 0 || h <= 0) return {0, 0, cw, ch};
    const long double aspect = static_cast<double>(w) / h;
    int width = 0, height = 0;
    if (h < w) {
        width = cw;
        height = static_cast<int>(cw / aspect);
        if (ch < height) {
            width = static_cast<int>(aspect * ch);
            height = ch;
        }
    } else {
        width = static_cast<int>(aspect * ch);
        height = ch;
        if (cw < width) {
            width = cw;
            height = static_cast<int>(cw / aspect);
        }
    }
    return {(cw - width) / 2, (ch - height) / 2, width, height};
}

void DrawStretched(Bitmap& target, const Rect& clip, const Rect& destination,
                   const PackedPixels& source) {
    const Rect area = Intersect(Intersect(clip, target.Bounds()), destination);
    if (area.Empty() || source.Width() == 0 || source.Height() == 0) return;

    // Where each column's pixel starts in a source row.
    std::vector<int> columns(area.Width);
    for (int i = 0; i < area.Width; ++i) {
        columns[i] =
            SourceIndex(area.Left + i - destination.Left, destination.Width, source.Width()) *
            PackedPixels::kBytesPerPixel;
    }
    int previousSourceRow = -1;
    for (int y = area.Top; y < area.Bottom(); ++y) {
        Pixel* out = target.Row(y) + area.Left;
        const int sourceRow = SourceIndex(y - destination.Top, destination.Height, source.Height());
        if (sourceRow == previousSourceRow) {
            // An enlarged picture repeats rows: copy the row just drawn.
            std::memcpy(out, target.Row(y - 1) + area.Left, area.Width * sizeof(Pixel));
            continue;
        }
        const std::uint8_t* in = source.Row(sourceRow);
        for (int i = 0; i < area.Width; ++i) out[i] = PackedPixels::Read(in + columns[i]);
        previousSourceRow = sourceRow;
    }
}

}  // namespace ui
