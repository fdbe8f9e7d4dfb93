#include "ui/text/FaceLookup.h"

#include <fontconfig/fontconfig.h>
#include <strings.h>

#include <filesystem>
#include <optional>
#include <stdexcept>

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

FaceFile LookUp() {
    if (!FcInit()) throw std::runtime_error("fontconfig cannot be initialised");
    if (auto tahoma = Match("Tahoma", true)) return *tahoma;
    if (std::error_code error; std::filesystem::exists(kWineTahoma, error)) return {kWineTahoma, 0};
    if (auto dejaVu = Match("DejaVu Sans", false)) return *dejaVu;
    throw std::runtime_error("no font face found: install fonts-wine or fonts-dejavu-core");
}

}  // namespace

const FaceFile& TahomaFaceFile() {
    static const FaceFile face = LookUp();
    return face;
}

}  // namespace ui
