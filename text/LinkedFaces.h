#pragma once
// The faces that Windows links to a face (its "font linking"): where the face lacks a character,
// Windows draws it in the first linked face that has it. The links are data, a list of
// "file,face[,scale...]" entries as the registry holds them, so that they can be given from
// elsewhere, as tests do under Wine, whose registry names linked files that it does not ship.
#include <ft2build.h>
#include FT_FREETYPE_H

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "text/FaceLookup.h"

namespace ui {

struct LinkedFace {
    std::filesystem::path File;
    std::string FaceName;  // which face of a font collection; empty for the file's first
};

// The entries as faces: a file named without a folder lies in `fontsFolder`; the scale figures
// that may follow the face's name are for GDI's own rendering and are left out.
std::vector<LinkedFace> ParseLinkedFaces(const std::vector<std::u16string>& entries,
                                         const std::filesystem::path& fontsFolder);

class LinkedFaces {
public:
    explicit LinkedFaces(std::vector<LinkedFace> faces);
    ~LinkedFaces();
    LinkedFaces(const LinkedFaces&) = delete;
    LinkedFaces& operator=(const LinkedFaces&) = delete;

    // The first linked face that has every one of `characters`; a file that is missing or no
    // font is passed over. Faces are opened once, when first asked.
    std::optional<FaceFile> FirstWith(std::u32string_view characters);

private:
    struct Opened {
        FaceFile File;
        FT_Face Face = nullptr;  // none when the file cannot be opened
    };
    Opened& Open(std::size_t i);

    FT_Library library_ = nullptr;
    std::vector<LinkedFace> faces_;
    std::vector<std::optional<Opened>> opened_;  // one a face, made when first asked
};

}  // namespace ui
