/*
 * Builds the name from the active code page's number: 1252 gives "CP1252".
 */
#include <string>

#include "charset/CodePage.h"
#include "text/CharacterSet.h"

namespace ui {

std::string CurrentCharacterSet() { return "CP" + std::to_string(ActiveCodePage()); }

}  // namespace ui
