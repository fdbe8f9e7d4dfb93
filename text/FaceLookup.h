#pragma once
// Which font file draws the toolkit's text. Every font of the console is Tahoma; where the system
// has none, a face with Tahoma's metrics stands in, so that labels keep their designed sizes.
// The system's own font service answers: fontconfig on Linux (FaceLookupFontconfig.cpp), the fonts
// folder, font linking and DirectWrite on Windows (FaceLookupWindows.cpp).
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace ui {

struct FaceFile {
    std::filesystem::path Path;  // wide on Windows, where font files may have any name
    int Index = 0;               // the face's number within a font collection
};

// The face for Tahoma, looked up once per process. On Linux: the system's own Tahoma, else the
// Tahoma-metric face of Debian's fonts-wine, else DejaVu Sans. On Windows: the system's Tahoma.
// Throws std::runtime_error when the system has no usable face at all.
const FaceFile& TahomaFaceFile();

// The installed face that best draws all of `characters` (one character and the marks on it), in
// the system's order for those characters and the user's language; nothing when no outline face
// has them all. Looked up once per distinct text, then remembered.
const FaceFile* FallbackFaceFile(std::u32string_view characters);

bool operator==(const FaceFile&, const FaceFile&);

// What the system's font service answers, asked anew at each call; the two functions above
// remember the answers.
FaceFile FindTahomaFace();
std::optional<FaceFile> FindFallbackFace(std::u32string_view characters);

// The path as UTF-8, for messages.
std::string DisplayName(const std::filesystem::path& path);

}  // namespace ui
