/*
 * Asks the C library for the codeset of the locale in force.
 */
#include <langinfo.h>

#include "text/CharacterSet.h"

namespace ui {

std::string CurrentCharacterSet() { return nl_langinfo(CODESET); }

}  // namespace ui
