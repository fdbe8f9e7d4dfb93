#pragma once
// Which font file draws the toolkit's text. Every font of the console is Tahoma; where the system
// has none, a face with Tahoma's metrics stands in, so that labels keep their designed sizes.
#include <string>
#include <string_view>

namespace ui {

struct FaceFile {
    std::string Path;
    int Index = 0;  // the face's number within a font collection
};

// The face for Tahoma, looked up once per process: the system's own Tahoma, else the
// Tahoma-metric face of Debian's fonts-wine, else DejaVu Sans. Throws std::runtime_error when
// the system has no usable face at all.
const FaceFile& TahomaFaceFile();

// The installed face that best draws all of `characters` (one character and the marks on it),
// by fontconfig's order for those characters and the user's language; nothing when no outline
// face has them all. Looked up once per distinct text, then remembered.
const FaceFile* FallbackFaceFile(std::u32string_view characters);

bool operator==(const FaceFile&, const FaceFile&);

}  // namespace ui
