/*
 * Finds the first face in a list of linked ones that has a glyph for every character asked about.
 * The entries are parsed into paths and names up front, but a file is opened only when the search
 * reaches it, and the outcome is kept for later searches. The opened faces belong to one FreeType
 * library and are released with it.
 */
#include "text/LinkedFaces.h"

#include <stdexcept>

#include "text/FaceOpening.h"

namespace ui {
namespace {

std::u16string_view Trimmed(std::u16string_view text) {
    while (!text.empty() && text.front() == u' ') text.remove_prefix(1);
    while (!text.empty() && text.back() == u' ') text.remove_suffix(1);
    return text;
}

// As FreeType spells a face's name from the font's UTF-16 names: ASCII kept, anything else "?".
std::string AsFreeTypeName(std::u16string_view name) {
    std::string spelt;
    for (char16_t c : name) spelt += c >= 32 && c < 127 ? static_cast<char>(c) : '?';
    return spelt;
}

// Only ASCII letters are folded, whatever the locale.
bool SameName(std::string_view a, std::string_view b) {
    auto lower = [](char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; };
    if (a.size() != b.size()) return false;
    for (std::size_t i = 0; i < a.size(); ++i)
        if (lower(a[i]) != lower(b[i])) return false;
    return true;
}

// Windows names a face by its family, and a face other than the regular one by family and style
// ("Segoe UI Bold").
bool IsNamed(FT_Face face, std::string_view name) {
    // FreeType may leave either name null, which a std::string cannot be built from.
    const std::string family = face->family_name ? face->family_name : "";
    const std::string style = face->style_name ? face->style_name : "";
    return SameName(family, name) || SameName(family + " " + style, name);
}

bool HasAll(FT_Face face, std::u32string_view characters) {
    for (char32_t c : characters)
        if (FT_Get_Char_Index(face, c) == 0) return false;
    return true;
}

}  // namespace

std::vector<LinkedFace> ParseLinkedFaces(const std::vector<std::u16string>& entries,
                                         const std::filesystem::path& fontsFolder) {
    std::vector<LinkedFace> faces;
    for (std::u16string_view entry : entries) {
        const std::size_t comma = entry.find(u',');
        // Without a comma the count is npos, and the whole entry is the file.
        const std::u16string_view file = Trimmed(entry.substr(0, comma));
        if (file.empty()) continue;
        LinkedFace face;
        // A full path stays as it is: "/" yields to it.
        face.File = fontsFolder / std::filesystem::path(std::u16string(file));
        if (comma != std::u16string_view::npos) {
            const std::u16string_view rest = entry.substr(comma + 1);
            // Only the text up to the next comma is the name: "a.ttc, Some Face,128,96" gives
            // "Some Face".
            face.FaceName = AsFreeTypeName(Trimmed(rest.substr(0, rest.find(u','))));
        }
        faces.push_back(std::move(face));
    }
    return faces;
}

// The size is read from the member, since the parameter has been moved from by then; faces_ must
// therefore stay declared before opened_.
LinkedFaces::LinkedFaces(std::vector<LinkedFace> faces)
    : faces_(std::move(faces)), opened_(faces_.size()) {
    if (FT_Init_FreeType(&library_) != 0) throw std::runtime_error("FreeType cannot start");
}

LinkedFaces::~LinkedFaces() {
    // Faces are released before their library, which would otherwise discard them itself and leave
    // these handles dangling.
    for (auto& opened : opened_)
        if (opened && opened->Face) FT_Done_Face(opened->Face);
    FT_Done_FreeType(library_);
}

std::optional<FaceFile> LinkedFaces::FirstWith(std::u32string_view characters) {
    for (std::size_t i = 0; i < faces_.size(); ++i) {
        const Opened& opened = Open(i);
        if (opened.Face && HasAll(opened.Face, characters)) return opened.File;
    }
    return std::nullopt;
}

// The face of the file that has the linked name; the file's first face when none has it.
LinkedFaces::Opened& LinkedFaces::Open(std::size_t i) {
    if (opened_[i]) return *opened_[i];
    const LinkedFace& linked = faces_[i];
    // The slot is filled before the file is tried, so a file that fails to open is remembered with
    // a null face and not tried again.
    Opened& opened = opened_[i].emplace(Opened{{linked.File, 0}, nullptr});
    FT_Face first = TryOpenFace(library_, opened.File);
    if (!first || linked.FaceName.empty() || IsNamed(first, linked.FaceName)) {
        opened.Face = first;
        return opened;
    }
    // Face 0 has been checked already. If face 2 of three matches, face 1 is opened and closed,
    // face 0 is closed, and the slot records index 2, so the caller gets the matching face and not
    // just the file.
    for (FT_Long index = 1; index < first->num_faces; ++index) {
        FT_Face face = TryOpenFace(library_, {linked.File, static_cast<int>(index)});
        if (face && IsNamed(face, linked.FaceName)) {
            FT_Done_Face(first);
            opened = {{linked.File, static_cast<int>(index)}, face};
            return opened;
        }
        if (face) FT_Done_Face(face);
    }
    // No name matched: the slot still holds index 0, which agrees with this face.
    opened.Face = first;
    return opened;
}

}  // namespace ui
