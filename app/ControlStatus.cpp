/*
 * Writes a status as a single JSON object on one line, its keys in a fixed order. Texts arrive as
 * code points; each is escaped where JSON or the single line demands it and encoded as UTF-8
 * otherwise. An optional text that is absent becomes null, which keeps it apart from an empty one.
 */
#include "app/ControlStatus.h"

#include <cstdio>

namespace app {
namespace {

constexpr char32_t kReplacement = 0xFFFD;

// UTF-8 has no form for the surrogates, 0xD800 to 0xDFFF, nor for anything above 0x10FFFF.
bool IsCharacter(char32_t c) { return c <= 0x10FFFF && (c < 0xD800 || c > 0xDFFF); }

// The size of the value picks one to four bytes; the lead byte takes the top bits and each
// following byte six more. U+20AC becomes E2 82 AC.
void AppendUtf8(std::string& out, char32_t c) {
    if (!IsCharacter(c)) c = kReplacement;
    if (c < 0x80) {
        out += static_cast<char>(c);
    } else if (c < 0x800) {
        out += static_cast<char>(0xC0 | (c >> 6));
        out += static_cast<char>(0x80 | (c & 0x3F));
    } else if (c < 0x10000) {
        out += static_cast<char>(0xE0 | (c >> 12));
        out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (c & 0x3F));
    } else {
        out += static_cast<char>(0xF0 | (c >> 18));
        out += static_cast<char>(0x80 | ((c >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (c & 0x3F));
    }
}

const char* ShownName(ConsoleStatus::Shown shown) {
    switch (shown) {
        case ConsoleStatus::Shown::Picture: return "picture";
        case ConsoleStatus::Shown::Frame: return "frame";
        case ConsoleStatus::Shown::Page: return "page";
    }
    return "picture";
}

std::string JsonOrNull(const std::optional<std::u32string>& text) {
    return text ? JsonString(*text) : "null";
}

}  // namespace

std::string JsonString(std::u32string_view text) {
    std::string json = "\"";
    for (char32_t c : text) {
        switch (c) {
            case U'"': json += "\\\""; break;
            case U'\\': json += "\\\\"; break;
            case U'\n': json += "\\n"; break;
            case U'\r': json += "\\r"; break;
            case U'\t': json += "\\t"; break;
            default:
                if (c < 0x20 || c == 0x7F) {
                    char escaped[8];
                    std::snprintf(escaped, sizeof escaped, "\\u%04x", static_cast<unsigned>(c));
                    json += escaped;
                } else {
                    AppendUtf8(json, c);
                }
        }
    }
    return json + "\"";
}

std::string StatusJson(const ConsoleStatus& status) {
    return std::string("{\"shown\":\"") + ShownName(status.What) +
           "\",\"entry\":" + JsonOrNull(status.Entry) + ",\"folder\":" + JsonString(status.Folder) +
           ",\"pid\":" + std::to_string(status.ProcessId) +
           ",\"error\":" + JsonOrNull(status.LastError) + "}";
}

}  // namespace app
