#pragma once
// Opens a face of a font file by its path. FreeType opens files by 8-bit names only, which on
// Windows cannot spell every path (a user's own fonts live under the user's profile, whose name may
// be in any script), so the file is read through a stream of ours that opens the path as the
// system spells it.
#include <ft2build.h>
#include FT_FREETYPE_H

#include "text/FaceLookup.h"

namespace ui {

// The face, or nothing when the file is missing or holds no face with that index.
FT_Face TryOpenFace(FT_Library library, const FaceFile& file);

// The face; throws std::runtime_error naming the file when it cannot be opened.
FT_Face OpenFace(FT_Library library, const FaceFile& file);

}  // namespace ui
