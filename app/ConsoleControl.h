#pragma once
// What the console does for another program that asks over its control socket (opconsole-ctl):
// each request takes the path that the user's own action, or the option asking for it at start,
// takes, and its answer is sent once the result is on the screen.
#include <functional>
#include <string>
#include <string_view>

#include "app/ControlStatus.h"
#include "toolkit/Application.h"

namespace app {

// The answer line to the request `message`. A request that cannot be read, or a page that no
// menu entry reads, is refused and changes nothing. `reload` shows anew what is shown, from the
// files, as SIGHUP does.
std::string AnswerRequest(ui::TApplication& application, std::string_view message,
                          const std::function<void()>& reload);

// What the console shows now.
ConsoleStatus CurrentStatus(const ui::TApplication& application);

}  // namespace app
