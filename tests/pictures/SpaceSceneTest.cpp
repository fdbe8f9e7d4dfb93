// The background picture: its JFIF layout, read from the embedded bytes, and its decoding.
#include <gtest/gtest.h>

#include <map>
#include <vector>

#include "assets/Pictures.h"
#include "pictures/Jpeg.h"
#include "pictures/Picture.h"

namespace {

constexpr std::uint8_t kSoi = 0xD8, kEoi = 0xD9, kApp0 = 0xE0, kApp14 = 0xEE, kDqt = 0xDB,
                       kSof0 = 0xC0, kDht = 0xC4, kSos = 0xDA;

struct Segment {
    std::uint8_t marker;
    std::vector<std::uint8_t> payload;  // without the length field
};

// Two bytes with the high one first, as JPEG stores its numbers: 0x03 0x00 gives 3 * 256 + 0 =
// 768. Nothing is checked here, so at + 1 must lie inside the bytes.
int Word(const std::vector<std::uint8_t>& bytes, std::size_t at) {
    return bytes[at] << 8 | bytes[at + 1];
}

// Every marker of the file in order, stepping over the entropy-coded data after each scan header.
std::vector<Segment> Segments(std::span<const std::uint8_t> bytes) {
    std::vector<Segment> segments;
    std::size_t at = 0;
    while (at + 1 < bytes.size()) {
        EXPECT_EQ(bytes[at], 0xFF) << "at " << at;
        const std::uint8_t marker = bytes[at + 1];
        at += 2;
        // These two markers have no length field; reading one would take the bytes that follow for
        // a length.
        if (marker == kSoi || marker == kEoi) {
            segments.push_back({marker, {}});
            continue;
        }
        // The length counts its own two bytes but not the marker: an APP0 segment of length 16 has
        // a payload of 14 bytes.
        const std::size_t length = bytes[at] << 8 | bytes[at + 1];
        segments.push_back({marker, {bytes.begin() + at + 2, bytes.begin() + at + length}});
        at += length;
        if (marker != kSos) continue;
        // Scan data: 0xFF is followed by 0 (a stuffed byte) or a restart marker inside it.
        while (at + 1 < bytes.size() &&
               !(bytes[at] == 0xFF && bytes[at + 1] != 0 && (bytes[at + 1] & 0xF8) != 0xD0)) {
            // Scan data has no length, so its end is searched for byte by byte. The mask 0xF8
            // turns the restart markers 0xD0 to 0xD7 into 0xD0, and they are stepped over; 0xD9
            // becomes 0xD8 and stops the loop with `at` on its 0xFF, where the outer loop goes on.
            ++at;
        }
    }
    return segments;
}

TEST(SpaceScene, IsABaselineJfifFileWithFullResolutionColour) {
    const auto bytes = assets::Bytes(assets::Picture::SpaceScene);
    const std::vector<Segment> segments = Segments(bytes);
    EXPECT_EQ(bytes[bytes.size() - 2], 0xFF);
    EXPECT_EQ(bytes[bytes.size() - 1], kEoi);

    // The Huffman tables may come in any number; everything else is exactly this, in this order:
    // no restart interval, one frame of baseline coding, one scan.
    std::vector<std::uint8_t> layout;
    // The pointers lead into `segments`, which must not change while they are used. For a marker
    // the file lacks, operator[] gives an empty list.
    std::map<std::uint8_t, std::vector<const Segment*>> byMarker;
    for (const Segment& segment : segments) {
        byMarker[segment.marker].push_back(&segment);
        if (segment.marker != kDht) layout.push_back(segment.marker);
    }
    EXPECT_EQ(layout,
              (std::vector<std::uint8_t>{kSoi, kApp0, kApp14, kDqt, kDqt, kSof0, kSos, kEoi}));

    ASSERT_EQ(byMarker[kApp0].size(), 1u);
    const std::vector<std::uint8_t>& jfif = byMarker[kApp0][0]->payload;
    ASSERT_EQ(jfif.size(), 14u);
    // The length 5 is given because the closing zero belongs to the identifier; without it the
    // string would end after four characters.
    EXPECT_EQ(std::string(jfif.begin(), jfif.begin() + 5), std::string("JFIF\0", 5));
    EXPECT_EQ(jfif[5], 1);  // version 1.02
    EXPECT_EQ(jfif[6], 2);
    EXPECT_EQ(jfif[7], 0);  // density unit: aspect ratio only
    EXPECT_EQ(Word(jfif, 8), 100);
    EXPECT_EQ(Word(jfif, 10), 100);
    EXPECT_EQ(jfif[12], 0);  // no thumbnail
    EXPECT_EQ(jfif[13], 0);

    ASSERT_EQ(byMarker[kApp14].size(), 1u);
    const std::vector<std::uint8_t>& adobe = byMarker[kApp14][0]->payload;
    ASSERT_EQ(adobe.size(), 12u);
    EXPECT_EQ(std::string(adobe.begin(), adobe.begin() + 5), "Adobe");
    EXPECT_EQ(adobe[11], 1);  // colour transform: YCbCr

    std::vector<int> tables;
    for (const Segment* dqt : byMarker[kDqt]) {
        // A table is one byte, precision in the high half and number in the low half, then 64
        // one-byte entries; a segment may hold several. The step of 65 fits 8-bit tables only,
        // which the expected values 0 and 1 confirm by their zero high half.
        for (std::size_t at = 0; at < dqt->payload.size(); at += 65) {
            tables.push_back(dqt->payload[at]);
        }
    }
    EXPECT_EQ(tables, (std::vector<int>{0, 1}));  // 8-bit tables 0 and 1

    ASSERT_EQ(byMarker[kSof0].size(), 1u);
    const std::vector<std::uint8_t>& frame = byMarker[kSof0][0]->payload;
    // Six bytes for precision, height, width and component count, then three for each of the three
    // components: 6 + 3 * 3 = 15. The highest index read below is 8 + 3 * 2 = 14.
    ASSERT_EQ(frame.size(), 15u);
    EXPECT_EQ(frame[0], 8);
    EXPECT_EQ(Word(frame, 1), 768);
    EXPECT_EQ(Word(frame, 3), 1024);
    ASSERT_EQ(frame[5], 3);
    // Component number, sampling factors and quantization table. 0x11 is one by one; as all three
    // components have it, colour is stored as finely as brightness.
    const std::uint8_t expectedComponents[3][3] = {{1, 0x11, 0}, {2, 0x11, 1}, {3, 0x11, 1}};
    for (int c = 0; c < 3; ++c) {
        EXPECT_EQ(frame[6 + 3 * c], expectedComponents[c][0]);
        EXPECT_EQ(frame[7 + 3 * c], expectedComponents[c][1]) << "sampling of component " << c;
        EXPECT_EQ(frame[8 + 3 * c], expectedComponents[c][2]) << "table of component " << c;
    }

    ASSERT_EQ(byMarker[kSos].size(), 1u);
    EXPECT_EQ(byMarker[kSos][0]->payload[0], 3);  // interleaved: all components in the one scan
}

TEST(SpaceScene, DecodesAt1024x768) {
    const auto bytes = assets::Bytes(assets::Picture::SpaceScene);
    const auto decoded = ui::DecodeJpeg(bytes);
    ASSERT_TRUE(decoded) << decoded.Error;
    EXPECT_EQ(decoded.Value->Width(), 1024);
    EXPECT_EQ(decoded.Value->Height(), 768);

    const auto loaded = ui::LoadGraphic(bytes);
    ASSERT_TRUE(loaded) << loaded.Error;
    const ui::TGraphic& graphic = **loaded.Value;
    EXPECT_EQ(graphic.Width(), 1024);
    EXPECT_EQ(graphic.Height(), 768);
    EXPECT_EQ(graphic.Pixels().Width(), 1024);
    EXPECT_EQ(graphic.Pixels().At(300, 512), decoded.Value->At(300, 512));
}

std::vector<std::uint8_t> SceneCopy() {
    const auto bytes = assets::Bytes(assets::Picture::SpaceScene);
    return {bytes.begin(), bytes.end()};
}

// The first byte of the scan data, or 0 when there is no scan header. The header's length counts
// itself: a marker at 600 with length 12 gives 602 + 12 = 614.
std::size_t ScanStart(const std::vector<std::uint8_t>& bytes) {
    for (std::size_t at = 0; at + 1 < bytes.size(); ++at) {
        if (bytes[at] == 0xFF && bytes[at + 1] == kSos) return at + 2 + Word(bytes, at + 2);
    }
    return 0;
}

TEST(SpaceScene, DamagedFilesGiveAnErrorAndNoPixels) {
    struct Damage {
        const char* name;
        std::vector<std::uint8_t> bytes;
    };
    std::vector<Damage> damages;
    std::vector<std::uint8_t> half = SceneCopy();
    half.resize(half.size() / 2);
    damages.push_back({"cut in the scan data", half});
    std::vector<std::uint8_t> headerOnly = SceneCopy();
    headerOnly.resize(300);
    damages.push_back({"cut in the headers", headerOnly});
    std::vector<std::uint8_t> garbled = SceneCopy();
    const std::size_t scan = ScanStart(garbled);
    for (std::size_t i = 0; i < 4000; ++i) {
        // The cast keeps the low eight bits, so the pattern repeats every 256 bytes. At i = 168 it
        // gives 0xFF and then 0x82, which is neither a stuffed byte nor a restart marker.
        garbled[scan + 20000 + i] = static_cast<std::uint8_t>(i * 131 + 7);
    }
    damages.push_back({"garbled scan data", garbled});
    std::vector<std::uint8_t> noHeight = SceneCopy();
    for (std::size_t at = 0; at + 1 < noHeight.size(); ++at) {
        if (noHeight[at] == 0xFF && noHeight[at + 1] == kSof0) {
            // After the marker's two bytes come two of length and one of precision, so the height
            // is at 5 and 6.
            noHeight[at + 5] = noHeight[at + 6] = 0;
            break;
        }
    }
    damages.push_back({"zero height", noHeight});
    damages.push_back({"only the start marker", {0xFF, 0xD8, 0xFF}});

    for (const Damage& damage : damages) {
        SCOPED_TRACE(damage.name);
        const auto decoded = ui::DecodeJpeg(damage.bytes);
        EXPECT_FALSE(decoded);
        EXPECT_NE(decoded.Error, "");
        // The reason reaches the caller of the picture loader, which has no picture to draw.
        const auto graphic = ui::LoadGraphic(damage.bytes);
        EXPECT_FALSE(graphic);
        EXPECT_EQ(graphic.Error, decoded.Error);
        // Decoded smaller, every byte of the data is still read.
        const auto small = ui::LoadGraphic(damage.bytes, {128, 96});
        EXPECT_FALSE(small);
        EXPECT_EQ(small.Error, decoded.Error);
    }
    // Searching backwards from position 0 can match only at the start, so this asks whether the
    // text begins with the prefix.
    EXPECT_EQ(ui::DecodeJpeg(half).Error.rfind("JPEG: ", 0), 0u) << ui::DecodeJpeg(half).Error;
}

}  // namespace
