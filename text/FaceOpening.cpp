#include "text/FaceOpening.h"

#include <fstream>
#include <stdexcept>

namespace ui {
namespace {

// The stream and the open file live together until FreeType closes the stream with the face.
struct FileStream {
    FT_StreamRec Stream{};
    std::ifstream File;
};

unsigned long Read(FT_Stream stream, unsigned long offset, unsigned char* buffer,
                   unsigned long count) {
    std::ifstream& file = static_cast<FileStream*>(stream->descriptor.pointer)->File;
    file.clear();
    file.seekg(static_cast<std::streamoff>(offset));
    // A count of 0 asks for a seek alone, which answers 0 when it succeeded.
    if (count == 0) return file ? 0 : 1;
    file.read(reinterpret_cast<char*>(buffer), static_cast<std::streamsize>(count));
    return static_cast<unsigned long>(file.gcount());
}

void Close(FT_Stream stream) { delete static_cast<FileStream*>(stream->descriptor.pointer); }

}  // namespace

FT_Face TryOpenFace(FT_Library library, const FaceFile& file) {
    auto* opened = new FileStream;
    opened->File.open(file.Path, std::ios::binary | std::ios::ate);
    if (!opened->File) {
        delete opened;
        return nullptr;
    }
    opened->Stream.size = static_cast<unsigned long>(opened->File.tellg());
    opened->Stream.descriptor.pointer = opened;
    opened->Stream.read = Read;
    opened->Stream.close = Close;
    FT_Open_Args args{};
    args.flags = FT_OPEN_STREAM;
    args.stream = &opened->Stream;
    // From here on FreeType owns the stream: it closes it when the face is done, or at once when
    // the file holds no such face.
    FT_Face face = nullptr;
    if (FT_Open_Face(library, &args, file.Index, &face) != 0) return nullptr;
    return face;
}

FT_Face OpenFace(FT_Library library, const FaceFile& file) {
    if (FT_Face face = TryOpenFace(library, file)) return face;
    throw std::runtime_error("cannot open the font face " + DisplayName(file.Path));
}

}  // namespace ui
