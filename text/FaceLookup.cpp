/*
 * Keeps the font service's answers in static storage, so repeated questions are not searched
 * again.
 */
#include "text/FaceLookup.h"

#include <unordered_map>

namespace ui {

const FaceFile& TahomaFaceFile() {
    // If the search throws, this stays unset and the next call searches again.
    static const FaceFile face = FindTahomaFace();
    return face;
}

const FaceFile* FallbackFaceFile(std::u32string_view characters) {
    // Misses are kept too, as empty optionals. Rehashing does not move elements, so returned
    // pointers stay valid.
    static std::unordered_map<std::u32string, std::optional<FaceFile>> found;
    auto it = found.find(std::u32string(characters));
    if (it == found.end())
        it = found.emplace(std::u32string(characters), FindFallbackFace(characters)).first;
    return it->second ? &*it->second : nullptr;
}

bool operator==(const FaceFile& a, const FaceFile& b) {
    return a.Path == b.Path && a.Index == b.Index;
}

std::string DisplayName(const std::filesystem::path& path) {
    const std::u8string utf8 = path.u8string();
    return std::string(utf8.begin(), utf8.end());
}

}  // namespace ui
