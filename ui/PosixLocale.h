#pragma once
// The clock's formats as the user's POSIX locale (LC_TIME and friends) gives them.
#include "ui/LocaleFormats.h"

namespace ui {

LocaleFormats ReadPosixLocaleFormats();

}  // namespace ui
