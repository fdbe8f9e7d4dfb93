#pragma once
// The user's locale formats for the clock, from the operating system: the
// POSIX locale (LC_TIME) on Linux, the user's regional settings (GetLocaleInfoEx) on Windows.
#include "locale/LocaleFormats.h"

namespace ui {

// The formats as the locale has them now, read afresh on every call and kept nowhere: a platform
// calls it at start and again whenever the system says that its settings have changed (on
// Windows, WM_SETTINGCHANGE), and the next tick shows the new form.
LocaleFormats ReadUserLocaleFormats();

}  // namespace ui
