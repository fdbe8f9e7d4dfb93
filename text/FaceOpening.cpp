#include "text/FaceOpening.h"

#include <cstdio>
#include <stdexcept>

namespace ui {
namespace {

// A C stream rather than std::ifstream: the C++ streams bring the locale machinery, whose set-up
// alone keeps a megabyte of the C++ library's pages resident.
std::FILE* OpenForReading(const std::filesystem::path& path) {
#ifdef _WIN32
    return _wfopen(path.c_str(), L"rb");
#else
    return std::fopen(path.c_str(), "rb");
#endif
}

// The stream and the open file live together until FreeType closes the stream with the face.
struct FileStream {
    FT_StreamRec Stream{};
    std::FILE* File = nullptr;

    ~FileStream() {
        if (File) std::fclose(File);
    }
};

unsigned long Read(FT_Stream stream, unsigned long offset, unsigned char* buffer,
                   unsigned long count) {
    std::FILE* file = static_cast<FileStream*>(stream->descriptor.pointer)->File;
    const bool sought = std::fseek(file, static_cast<long>(offset), SEEK_SET) == 0;
    // A count of 0 asks for a seek alone, which answers 0 when it succeeded.
    if (count == 0) return sought ? 0 : 1;
    if (!sought) return 0;
    return static_cast<unsigned long>(std::fread(buffer, 1, count, file));
}

void Close(FT_Stream stream) { delete static_cast<FileStream*>(stream->descriptor.pointer); }

// The size of an open file, or -1 when it cannot be told.
long SizeOf(std::FILE* file) {
    if (std::fseek(file, 0, SEEK_END) != 0) return -1;
    return std::ftell(file);
}

}  // namespace

FT_Face TryOpenFace(FT_Library library, const FaceFile& file) {
    auto* opened = new FileStream;
    opened->File = OpenForReading(file.Path);
    const long size = opened->File ? SizeOf(opened->File) : -1;
    if (size < 0) {
        delete opened;
        return nullptr;
    }
    opened->Stream.size = static_cast<unsigned long>(size);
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
