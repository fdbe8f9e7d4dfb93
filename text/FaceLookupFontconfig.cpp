// Faces found through fontconfig: the system's Tahoma or its stand-in, and fontconfig's order of
// faces for what Tahoma lacks.
#include "text/FaceLookup.h"

#include <fontconfig/fontconfig.h>
#include <strings.h>

#include <filesystem>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>

namespace ui {
namespace {

// Same em and line height as Tahoma: "Label1" at 35 pixels measures 99 x 42 in both.
constexpr const char* kWineTahoma = "/usr/share/wine/fonts/tahoma.ttf";

bool HasFamily(FcPattern* pattern, const char* family) {
    FcChar8* name = nullptr;
    for (int i = 0; FcPatternGetString(pattern, FC_FAMILY, i, &name) == FcResultMatch; ++i) {
        if (strcasecmp(reinterpret_cast<const char*>(name), family) == 0) return true;
    }
    return false;
}

// fontconfig always answers with some face; `exactOnly` refuses one of another family, since a
// substitute for Tahoma with other metrics would change every label's size.
std::optional<FaceFile> Match(const char* family, bool exactOnly) {
    FcPattern* wanted = FcNameParse(reinterpret_cast<const FcChar8*>(family));
    if (!wanted) return std::nullopt;
    FcConfigSubstitute(nullptr, wanted, FcMatchPattern);
    FcDefaultSubstitute(wanted);
    FcResult result = FcResultNoMatch;
    FcPattern* found = FcFontMatch(nullptr, wanted, &result);
    FcPatternDestroy(wanted);
    if (!found) return std::nullopt;

    std::optional<FaceFile> face;
    FcChar8* file = nullptr;
    int index = 0;
    if ((!exactOnly || HasFamily(found, family)) &&
        FcPatternGetString(found, FC_FILE, 0, &file) == FcResultMatch) {
        FcPatternGetInteger(found, FC_INDEX, 0, &index);
        face = FaceFile{reinterpret_cast<const char*>(file), index};
    }
    FcPatternDestroy(found);
    return face;
}

}  // namespace

FaceFile FindTahomaFace() {
    if (!FcInit()) throw std::runtime_error("fontconfig cannot be initialised");
    if (auto tahoma = Match("Tahoma", true)) return *tahoma;
    if (std::error_code error; std::filesystem::exists(kWineTahoma, error)) return {kWineTahoma, 0};
    if (auto dejaVu = Match("DejaVu Sans", false)) return *dejaVu;
    throw std::runtime_error("no font face found: install fonts-wine or fonts-dejavu-core");
}

namespace {

bool HasAll(FcPattern* font, std::u32string_view characters) {
    FcCharSet* charset = nullptr;
    if (FcPatternGetCharSet(font, FC_CHARSET, 0, &charset) != FcResultMatch) return false;
    for (char32_t c : characters)
        if (!FcCharSetHasChar(charset, c)) return false;
    return true;
}

// Bitmap faces are left out: they come in a few sizes only, and the text is drawn at any size.
bool IsOutline(FcPattern* font) {
    FcBool outline = FcFalse;
    return FcPatternGetBool(font, FC_OUTLINE, 0, &outline) == FcResultMatch && outline;
}

}  // namespace

std::optional<FaceFile> FindFallbackFace(std::u32string_view characters) {
    std::unique_ptr<FcPattern, decltype(&FcPatternDestroy)> wanted(FcPatternCreate(),
                                                                   FcPatternDestroy);
    std::unique_ptr<FcCharSet, decltype(&FcCharSetDestroy)> charset(FcCharSetCreate(),
                                                                    FcCharSetDestroy);
    if (!wanted || !charset) return std::nullopt;
    for (char32_t c : characters) FcCharSetAddChar(charset.get(), c);
    FcPatternAddCharSet(wanted.get(), FC_CHARSET, charset.get());
    FcPatternAddString(wanted.get(), FC_FAMILY, reinterpret_cast<const FcChar8*>("sans-serif"));
    FcConfigSubstitute(nullptr, wanted.get(), FcMatchPattern);
    FcDefaultSubstitute(wanted.get());  // adds the user's language from the locale
    FcResult result = FcResultNoMatch;
    std::unique_ptr<FcFontSet, decltype(&FcFontSetDestroy)> sorted(
        FcFontSort(nullptr, wanted.get(), FcFalse, nullptr, &result), FcFontSetDestroy);
    if (!sorted) return std::nullopt;
    for (int i = 0; i < sorted->nfont; ++i) {
        FcPattern* font = sorted->fonts[i];
        FcChar8* file = nullptr;
        int index = 0;
        if (!IsOutline(font) || !HasAll(font, characters) ||
            FcPatternGetString(font, FC_FILE, 0, &file) != FcResultMatch)
            continue;
        FcPatternGetInteger(font, FC_INDEX, 0, &index);
        return FaceFile{reinterpret_cast<const char*>(file), index};
    }
    return std::nullopt;
}

}  // namespace ui
