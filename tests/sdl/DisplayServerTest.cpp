// The display server the console shows on, told the same way for every spelling of its name.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "platform/wayland/WaylandSocket.h"
#include "platform/x11/X11Server.h"
#include "tests/support/TempFolder.h"

namespace {

// Checks that different names for one display reduce to one string, so servers can be told apart
// by comparing strings. The X11 results are compared only with each other, leaving their exact
// form open, while the Wayland results must be exact paths.
TEST(DisplayServer, EverySpellingOfOneX11DisplayIsOneServer) {
    const std::string local = ui::X11DisplayServer(":0");
    for (const char* spelling : {":0.0", "unix:0", "unix:0.0", "unix/:0", ":00", "local/unix:0"})
        EXPECT_EQ(ui::X11DisplayServer(spelling), local) << spelling;
    // Screen 1 of display 0 counts as different, and so does localhost, which names a TCP
    // connection and not the local socket.
    for (const char* other : {":1", ":0.1", "localhost:0", "tcp/localhost:0", "wall:0", "[::1]:0"})
        EXPECT_NE(ui::X11DisplayServer(other), local) << other;
    EXPECT_EQ(ui::X11DisplayServer("Wall:0.0"), ui::X11DisplayServer("wall:0"));
    EXPECT_EQ(ui::X11DisplayServer("wall:0"), ui::X11DisplayServer("tcp/wall:0"));
}

TEST(DisplayServer, TheWaylandSocketIsTheRealPathItLeadsTo) {
    test_support::TempFolder temp;
    // The temporary folder may itself lie behind a link, so the expected paths start from its
    // resolved form.
    const std::string runtime = std::filesystem::canonical(temp.Path()).string();
    temp.Write("wayland-0", "");
    std::filesystem::create_symlink("wayland-0", temp.Path() / "wayland-kiosk");
    const std::string socket = runtime + "/wayland-0";
    EXPECT_EQ(ui::WaylandSocketPath("wayland-0", runtime), socket);
    EXPECT_EQ(ui::WaylandSocketPath("", runtime), socket);
    EXPECT_EQ(ui::WaylandSocketPath("wayland-kiosk", runtime), socket);
    EXPECT_EQ(ui::WaylandSocketPath(socket, "/elsewhere"), socket);
    // No such file exists, yet the joined path still comes back.
    EXPECT_EQ(ui::WaylandSocketPath("wayland-1", runtime), runtime + "/wayland-1");
}

}  // namespace
