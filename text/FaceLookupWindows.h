#pragma once
// What Windows says about faces, each part apart so that tests can look at it and hand the
// lookup their own linked faces (Wine's registry names linked files that Wine does not ship).
// Windows only.
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "text/FaceLookup.h"
#include "text/LinkedFaces.h"

namespace ui {

// The system's fonts folder (C:\Windows\Fonts).
std::filesystem::path WindowsFontsFolder();

// The entries of the faces that Windows links to Tahoma (FontLink\SystemLink), in order; none when
// the registry has none.
std::vector<std::u16string> TahomaLinkEntries();

// The face that GDI draws text of the family in: the family's own wherever it is installed,
// else the face that GDI's font mapper puts in its place.
std::optional<FaceFile> GdiFace(std::u16string_view family);

// DirectWrite's system fallback for `characters` in Tahoma's place, in the user's language: the
// face that has every one of them, if any does.
std::optional<FaceFile> SystemFallbackFace(std::u32string_view characters);

// For tests only: the faces linked to Tahoma from now on, in place of the registry's. Called
// before the first text is drawn, since the faces found are remembered.
void UseLinkedFacesForTests(std::vector<LinkedFace> faces);

}  // namespace ui
