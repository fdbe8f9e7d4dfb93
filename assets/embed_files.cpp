// Writes a C++ source that holds files as byte arrays, so that the program carries its pictures
// inside itself. usage: embed_files <output.cpp> <Name>=<file>...
// Each Name becomes the span assets::embedded::Name declared in assets/Embedded.h.
#include <cstdio>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

namespace {

// Writes one file as the array k<name>; false, with nothing written, when the file cannot be
// opened.
bool WriteArray(std::ofstream& out, const std::string& name, const std::string& path) {
    // Binary mode keeps Windows from translating line ends, which would alter the picture's bytes.
    std::ifstream in(path, std::ios::binary);
    if (!in) return false;
    const std::vector<unsigned char> bytes{std::istreambuf_iterator<char>(in), {}};
    out << "constexpr std::uint8_t k" << name << "[] = {";
    for (std::size_t i = 0; i < bytes.size(); ++i) {
        // Sixteen values to a line. The cast makes the stream print a number: byte 0x42 becomes
        // "66," and not the letter B.
        out << (i % 16 == 0 ? "\n    " : " ") << static_cast<int>(bytes[i]) << ',';
    }
    out << "\n};\n";
    return true;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 3) {
        std::fprintf(stderr, "usage: %s <output.cpp> <Name>=<file>...\n", argv[0]);
        return 2;
    }
    std::ofstream out(argv[1]);
    out << "// Made by embed_files at build time from the generated pictures.\n"
           "#include \"assets/Embedded.h\"\n\nnamespace assets::embedded {\nnamespace {\n\n";
    // Kept until the arrays are written: the spans must be defined after the unnamed namespace
    // closes, to match the extern declarations in the header.
    std::vector<std::string> names;
    for (int i = 2; i < argc; ++i) {
        const std::string argument = argv[i];
        // The first "=" separates, so a path may contain others: "A=b=c" gives the name A and the
        // path "b=c".
        const std::size_t equals = argument.find('=');
        if (equals == std::string::npos) {
            std::fprintf(stderr, "%s: expected Name=file, got %s\n", argv[0], argv[i]);
            return 2;
        }
        names.push_back(argument.substr(0, equals));
        if (!WriteArray(out, names.back(), argument.substr(equals + 1))) {
            std::fprintf(stderr, "%s: cannot read %s\n", argv[0], argument.c_str() + equals + 1);
            return 1;
        }
    }
    out << "\n}  // namespace\n\n";
    for (const std::string& name : names) {
        out << "const std::span<const std::uint8_t> " << name << "{k" << name << "};\n";
    }
    out << "\n}  // namespace assets::embedded\n";
    // A stream that could not be opened stays failed, so that too is reported here.
    if (!out) {
        std::fprintf(stderr, "%s: cannot write %s\n", argv[0], argv[1]);
        return 1;
    }
    return 0;
}
