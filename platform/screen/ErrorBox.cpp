#include "platform/screen/ErrorBox.h"

#include <SDL.h>

#include <algorithm>

#include "base/Report.h"
#include "charset/Charset.h"
#include "charset/Unicode.h"

namespace ui {

std::string Utf8Text(const std::string& text) {
    std::string utf8;
    for (const char32_t c : ToUnicode(text)) AppendUtf8(utf8, c);
    return utf8;
}

// On stderr the line starts with the program's name, as every other line there does; the title is
// the box's only.
void ShowErrorBox(const std::string& title, const std::string& message, SDL_Window* parent,
                  bool onStderr) {
    if (onStderr || SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_ERROR, Utf8Text(title).c_str(),
                                             Utf8Text(message).c_str(), parent) != 0) {
        std::string line = message;
        std::replace(line.begin(), line.end(), '\n', ' ');
        Report(line);
    }
}

}  // namespace ui
