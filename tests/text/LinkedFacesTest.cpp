// The faces linked to Tahoma, given as data the way the registry holds them: the first linked
// face that has a character draws it, whatever folder its file lies in.
#include <gtest/gtest.h>

#include <cstdint>
#include <fstream>
#include <iterator>
#include <optional>

#include "tests/support/TempFolder.h"
#include "text/FaceOpening.h"
#include "text/LinkedFaces.h"

namespace ui {

void PrintTo(const FaceFile& face, std::ostream* out) {
    *out << DisplayName(face.Path) << " face " << face.Index;
}

}  // namespace ui

namespace {

namespace fs = std::filesystem;
using ui::FaceFile;
using ui::LinkedFace;

// Copied beside the test by the build, from Debian's fonts-dejavu-core and fonts-noto-ui-core.
const fs::path kLatin = "fonts/DejaVuSans.ttf";
const fs::path kThai = "fonts/NotoSansThaiUI-Regular.ttf";

const std::u32string kThaiLetter = U"\u0E2A";
const std::u32string kHebrewLetter = U"\u05D0";  // DejaVu Sans has it, the Thai face not
const std::u32string kNoFaceHasIt = U"\u0378";   // unassigned

std::string Bytes(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
}

void Write(const fs::path& file, const std::string& bytes) {
    std::ofstream(file, std::ios::binary).write(bytes.data(), std::ssize(bytes));
}

std::uint32_t BigEndian(const std::string& bytes, std::size_t at, int size) {
    std::uint32_t value = 0;
    for (int i = 0; i < size; ++i) value = value << 8 | static_cast<unsigned char>(bytes[at + i]);
    return value;
}

void PutBigEndian(std::string& bytes, std::size_t at, std::size_t value) {
    for (int i = 0; i < 4; ++i) bytes[at + i] = static_cast<char>(value >> (24 - 8 * i));
}

std::size_t Aligned(std::size_t offset) { return (offset + 3) / 4 * 4; }

// A font collection, as most faces Windows links to are kept, made of whole font files: a
// header, each font's table directory with its tables' offsets counted from the collection's
// start, then each font's file unchanged.
std::string Collection(const std::vector<fs::path>& fonts) {
    std::vector<std::string> files;
    for (const fs::path& font : fonts) files.push_back(Bytes(font));
    std::string header("ttcf\0\1\0\0", 8);
    header.resize(12 + 4 * files.size());
    PutBigEndian(header, 8, files.size());
    auto directorySize = [](const std::string& file) { return 12 + 16 * BigEndian(file, 4, 2); };
    std::size_t dataStart = header.size();
    for (const std::string& file : files) dataStart += directorySize(file);
    dataStart = Aligned(dataStart);
    std::string directories, data;
    for (std::size_t i = 0; i < files.size(); ++i) {
        PutBigEndian(header, 12 + 4 * i, header.size() + directories.size());
        std::string directory = files[i].substr(0, directorySize(files[i]));
        for (std::size_t record = 12; record < directory.size(); record += 16)
            PutBigEndian(directory, record + 8,
                         BigEndian(directory, record + 8, 4) + dataStart + data.size());
        directories += directory;
        data += files[i];
        data.resize(Aligned(data.size()), '\0');
    }
    directories.resize(dataStart - header.size(), '\0');
    return header + directories + data;
}

// A folder whose name is in three scripts, as a user's profile may be: font files are opened by
// the name the system spells, not by an 8-bit name.
class LinkedFonts : public testing::Test {
protected:
    LinkedFonts() : folder_(temp_.Path() / fs::path(u8"Schriften \u00E4 \u5B57\u4F53")) {
        fs::create_directories(folder_);
        fs::copy_file(kLatin, folder_ / "latin.ttf");
        fs::copy_file(kThai, folder_ / "thai.ttf");
        Write(folder_ / "both.ttc", Collection({kLatin, kThai}));
        Write(folder_ / "notafont.ttf", "Nothing but text.");
    }

    fs::path In(const char* name) const { return folder_ / name; }

    // The lookup given these registry entries, with the files in the folder.
    std::optional<FaceFile> First(std::vector<std::u16string> entries,
                                  const std::u32string& characters) const {
        return ui::LinkedFaces(ui::ParseLinkedFaces(entries, folder_)).FirstWith(characters);
    }

private:
    test_support::TempFolder temp_;
    fs::path folder_;
};

TEST_F(LinkedFonts, TheFirstFaceThatHasTheCharacterDrawsIt) {
    const std::vector<std::u16string> latinFirst = {u"latin.ttf,DejaVu Sans",
                                                    u"thai.ttf,Noto Sans Thai UI"};
    EXPECT_EQ(First(latinFirst, U"A"), (FaceFile{In("latin.ttf"), 0}));
    EXPECT_EQ(First(latinFirst, kThaiLetter), (FaceFile{In("thai.ttf"), 0}));
    EXPECT_EQ(First(latinFirst, kHebrewLetter), (FaceFile{In("latin.ttf"), 0}));
    EXPECT_EQ(First(latinFirst, U" "), (FaceFile{In("latin.ttf"), 0})) << "both have a space";
    EXPECT_EQ(First({latinFirst[1], latinFirst[0]}, U" "), (FaceFile{In("thai.ttf"), 0}));
}

TEST_F(LinkedFonts, AFaceMustHaveEveryCharacterOfTheCluster) {
    const std::vector<std::u16string> both = {u"latin.ttf", u"thai.ttf"};
    EXPECT_EQ(First(both, U"A" + kThaiLetter), std::nullopt);
    EXPECT_EQ(First(both, kNoFaceHasIt), std::nullopt);
    EXPECT_EQ(First({}, U"A"), std::nullopt);
}

// Windows' registry names linked files that are not there (Wine ships none of them).
TEST_F(LinkedFonts, MissingFilesAndFilesThatAreNoFontArePassedOver) {
    EXPECT_EQ(First({u"MSGOTHIC.TTC,MS UI Gothic", u"notafont.ttf", u"thai.ttf"}, kThaiLetter),
              (FaceFile{In("thai.ttf"), 0}));
}

// The name after the file chooses the face of a collection; a name that no face has, or none,
// the first face.
TEST_F(LinkedFonts, TheNameChoosesTheFaceOfACollection) {
    EXPECT_EQ(First({u"both.ttc,Noto Sans Thai UI"}, kThaiLetter), (FaceFile{In("both.ttc"), 1}));
    EXPECT_EQ(First({u"both.ttc,noto sans thai ui,128,96"}, kThaiLetter),
              (FaceFile{In("both.ttc"), 1}));
    EXPECT_EQ(First({u"both.ttc,Noto Sans Thai UI Regular"}, kThaiLetter),
              (FaceFile{In("both.ttc"), 1}));
    EXPECT_EQ(First({u"both.ttc,DejaVu Sans"}, U"A"), (FaceFile{In("both.ttc"), 0}));
    EXPECT_EQ(First({u"both.ttc,DejaVu Sans"}, kThaiLetter), std::nullopt);
    EXPECT_EQ(First({u"both.ttc,No Such Face"}, U"A"), (FaceFile{In("both.ttc"), 0}));
    EXPECT_EQ(First({u"both.ttc"}, kThaiLetter), std::nullopt);

    // The face found is the one that draws: opened as the text draws it, it has the letter.
    FT_Library library = nullptr;
    ASSERT_EQ(FT_Init_FreeType(&library), 0);
    FT_Face face = ui::OpenFace(library, {In("both.ttc"), 1});
    EXPECT_STREQ(face->family_name, "Noto Sans Thai UI");
    EXPECT_NE(FT_Get_Char_Index(face, kThaiLetter[0]), 0u);
    FT_Done_Face(face);
    FT_Done_FreeType(library);
}

struct Entry {
    const char* Name;
    std::u16string Text;
    fs::path File;  // relative: in the fonts folder
    std::string FaceName;
};

void PrintTo(const Entry& entry, std::ostream* out) { *out << entry.Name; }

class LinkEntries : public testing::TestWithParam<Entry> {};

TEST_P(LinkEntries, ReadAsTheRegistryWritesThem) {
    const fs::path fonts = fs::current_path() / "Fonts";
    const std::vector<LinkedFace> faces = ui::ParseLinkedFaces({GetParam().Text}, fonts);
    ASSERT_EQ(faces.size(), 1u);
    EXPECT_EQ(faces[0].File, fonts / GetParam().File);
    EXPECT_EQ(faces[0].FaceName, GetParam().FaceName);
}

const fs::path kElsewhere = fs::current_path() / "Elsewhere" / "seguisym.ttf";

INSTANTIATE_TEST_SUITE_P(
    Registry, LinkEntries,
    testing::Values(
        Entry{"FileAndFace", u"MSGOTHIC.TTC,MS UI Gothic", "MSGOTHIC.TTC", "MS UI Gothic"},
        Entry{"ScalesLeftOut", u"MSGOTHIC.TTC,MS UI Gothic,128,96", "MSGOTHIC.TTC", "MS UI Gothic"},
        Entry{"FileAlone", u"SEGUISYM.TTF", "SEGUISYM.TTF", ""},
        Entry{"SpacesAroundTrimmed", u" MALGUN.TTF , Malgun Gothic ", "MALGUN.TTF",
              "Malgun Gothic"},
        Entry{"FullPathKept", kElsewhere.u16string() + u",Segoe UI Symbol", kElsewhere,
              "Segoe UI Symbol"},
        // As FreeType spells a name it reads from a font: ASCII kept, the rest "?".
        Entry{"NameOutsideAscii", u"YUGOTHM.TTC,\u6E38\u30B4\u30B7\u30C3\u30AF UI", "YUGOTHM.TTC",
              "????? UI"}),
    [](const testing::TestParamInfo<Entry>& info) { return std::string(info.param.Name); });

TEST(LinkEntriesEmpty, EntriesWithoutAFileAreLeftOut) {
    EXPECT_TRUE(ui::ParseLinkedFaces({u"", u",Tahoma", u" "}, "Fonts").empty());
}

}  // namespace
