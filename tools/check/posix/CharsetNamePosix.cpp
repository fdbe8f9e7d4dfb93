/*
 * Names the current locale's character set, which setlocale must have chosen beforehand.
 */
#include <langinfo.h>

#include "tools/check/CharsetName.h"

namespace tools::check {

std::string CharsetName() { return nl_langinfo(CODESET); }

}  // namespace tools::check
