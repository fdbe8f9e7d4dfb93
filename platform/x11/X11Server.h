#pragma once
// The X server as one server, whatever its name looks like, and the end of the console when the
// connection to it is lost.
#include <string>
#include <string_view>

namespace ui {

// The server that the display name `display` reaches, the same for every spelling of it: ":0",
// ":0.0", "unix:0" and "unix/:0" all reach the local socket /tmp/.X11-unix/X0, screen 0.
// "host:0" reaches host's TCP port 6000 and is another server.
std::string X11DisplayServer(std::string_view display);

// A lost connection to the X server (the server ended, the network went) ends the console with
// exit code 1 and one line on stderr after the program's name, in place of Xlib's own words.
void EndOnLostX11Connection();

}  // namespace ui
