// On Windows the console runs in the user's session, started by the user, a shortcut in the
// Startup folder or a scheduled task; none of them waits to hear that it is ready or alive, so
// there is no one to tell.
#include "app/ServiceNotifier.h"

namespace app {

ServiceNotifier::ServiceNotifier(ui::TApplication&) {}

void ServiceNotifier::Ready() {}

}  // namespace app
