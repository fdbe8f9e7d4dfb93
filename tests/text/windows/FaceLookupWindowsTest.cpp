// Faces as Windows gives them: Tahoma, the faces linked to it in the registry and DirectWrite's
// fallback. Under Wine the registry links Tahoma to files that Wine does not ship, so the text
// tests hand the lookup faces beside the test in their place (below).
#include <gtest/gtest.h>

#include <algorithm>
#include <cwctype>

#include "text/FaceLookupWindows.h"
#include "text/FaceOpening.h"

namespace {

namespace fs = std::filesystem;

// The faces beside the test, linked to Tahoma for every test of the text layer in place of the
// registry's, as a Windows with them installed would link them.
class LinkedFacesBesideTheTest : public testing::Environment {
public:
    void SetUp() override {
        ui::UseLinkedFacesForTests(ui::ParseLinkedFaces(
            {u"DejaVuSans.ttf,DejaVu Sans", u"NotoSansThaiUI-Regular.ttf,Noto Sans Thai UI",
             u"DroidSansFallbackFull.ttf,Droid Sans Fallback"},
            fs::absolute("fonts")));
    }
};

[[maybe_unused]] testing::Environment* const kLinked =
    testing::AddGlobalTestEnvironment(new LinkedFacesBesideTheTest);

// A face file as the text layer opens it.
class OpenedFace {
public:
    explicit OpenedFace(const ui::FaceFile& file) {
        if (FT_Init_FreeType(&library_) == 0) face_ = ui::TryOpenFace(library_, file);
    }
    ~OpenedFace() {
        if (face_) FT_Done_Face(face_);
        if (library_) FT_Done_FreeType(library_);
    }
    OpenedFace(const OpenedFace&) = delete;
    OpenedFace& operator=(const OpenedFace&) = delete;

    bool Has(char32_t c) const { return face_ && FT_Get_Char_Index(face_, c) != 0; }

private:
    FT_Library library_ = nullptr;
    FT_Face face_ = nullptr;
};

std::wstring Lower(std::wstring text) {
    std::transform(text.begin(), text.end(), text.begin(),
                   [](wchar_t c) { return std::towlower(c); });
    return text;
}

// The text is drawn in a face that opens and has Latin letters: Tahoma from the fonts folder,
// or the face GDI draws Tahoma in (under Wine without Tahoma in the fonts folder, a face it found
// on the host, named by a path in the system's inner form, \??\Z:\...).
TEST(WindowsFaces, TahomaOrWhatGdiDrawsInItsPlaceOpens) {
    const ui::FaceFile& tahoma = ui::TahomaFaceFile();
    EXPECT_TRUE(OpenedFace(tahoma).Has(U'A')) << ui::DisplayName(tahoma.Path);
    if (tahoma.Path.parent_path() == ui::WindowsFontsFolder()) {
        EXPECT_EQ(Lower(tahoma.Path.filename().wstring()), L"tahoma.ttf");
    }

    const std::optional<ui::FaceFile> drawn = ui::GdiFace(u"Tahoma");
    ASSERT_TRUE(drawn);
    EXPECT_TRUE(OpenedFace(*drawn).Has(U'A')) << ui::DisplayName(drawn->Path);
}

// Windows and Wine both link Tahoma to the Far East's faces, by file name in the fonts folder.
TEST(WindowsFaces, TheRegistryLinksTahomaToFacesInTheFontsFolder) {
    const std::vector<std::u16string> entries = ui::TahomaLinkEntries();
    ASSERT_GE(entries.size(), 2u);
    const fs::path folder = ui::WindowsFontsFolder();
    for (const ui::LinkedFace& face : ui::ParseLinkedFaces(entries, folder)) {
        EXPECT_EQ(face.File.parent_path(), folder);
        EXPECT_FALSE(face.FaceName.empty()) << ui::DisplayName(face.File);
    }
}

// Whatever DirectWrite's fallback finds has the character. Wine's fallback knows only faces of
// Windows' own, which a Wine prefix lacks: there it finds nothing, and this is skipped.
TEST(WindowsFaces, SystemFallbackFindsAFaceThatHasTheCharacter) {
    int found = 0;
    for (char32_t c : {U'\u05D0', U'\u0E2A', U'\u63A7', U'\u30AB', U'\u0915'}) {
        if (const std::optional<ui::FaceFile> face = ui::SystemFallbackFace(std::u32string(1, c))) {
            ++found;
            EXPECT_TRUE(OpenedFace(*face).Has(c)) << ui::DisplayName(face->Path);
        }
    }
    EXPECT_EQ(ui::SystemFallbackFace(U"\u0378"), std::nullopt) << "no face has U+0378";
    if (found == 0) GTEST_SKIP() << "DirectWrite's fallback found no face here";
}

}  // namespace
