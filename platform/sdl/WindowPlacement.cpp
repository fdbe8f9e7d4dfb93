#include "platform/sdl/WindowPlacement.h"

#include <SDL.h>

namespace ui {

namespace {

// Where SDL last placed the window, as it keeps it: asking costs no round trip.
Rect Bounds(SDL_Window* window) {
    Rect bounds;
    SDL_GetWindowPosition(window, &bounds.Left, &bounds.Top);
    SDL_GetWindowSize(window, &bounds.Width, &bounds.Height);
    return bounds;
}

}  // namespace

SDL_Window* OpenWindow(const Desktop& desktop, const std::string& title, const Rect& area,
                       bool wholeMonitor) {
    // A full-screen window that loses the focus, to the error box for instance, stays.
    SDL_SetHint(SDL_HINT_VIDEO_MINIMIZE_ON_FOCUS_LOSS, "0");
    // A window that must be full screen from its first configuration (Wayland's) is: SDL takes
    // the monitor for it from where the window lies.
    const bool fromStart = desktop.FullScreenFromStart();
    const Uint32 flags = SDL_WINDOW_BORDERLESS | (fromStart ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0);
    SDL_Window* window =
        SDL_CreateWindow(title.c_str(), area.Left, area.Top, area.Width, area.Height, flags);
    if (window && !fromStart && wholeMonitor && desktop.FullScreenWanted(window))
        SDL_SetWindowFullscreen(window, SDL_WINDOW_FULLSCREEN_DESKTOP);
    return window;
}

void MoveWindow(const Desktop& desktop, SDL_Window* window, const Rect& area, bool wholeMonitor) {
    // The window manager fits a window that it shows full screen on the wanted monitor to the
    // monitor's new size itself. Leaving the state to take it again would show the window with a
    // frame for a moment (sway tiles it meanwhile).
    if (wholeMonitor && desktop.ShownFullScreenOver(area)) {
        SDL_ShowWindow(window);
        return;
    }
    // A plain window that lies where it is wanted is left there: each move and resize waits for
    // the X server's answer.
    const bool fullScreen = wholeMonitor && desktop.FullScreenWanted(window);
    const bool isFullScreen = SDL_GetWindowFlags(window) & SDL_WINDOW_FULLSCREEN;
    if (!fullScreen && !isFullScreen && Bounds(window) == area) {
        SDL_ShowWindow(window);
        return;
    }
    // A full-screen window keeps its monitor: it leaves the state to move, and takes it again on
    // the new monitor.
    if (isFullScreen) SDL_SetWindowFullscreen(window, 0);
    SDL_SetWindowPosition(window, area.Left, area.Top);
    SDL_SetWindowSize(window, area.Width, area.Height);
    if (fullScreen) SDL_SetWindowFullscreen(window, SDL_WINDOW_FULLSCREEN_DESKTOP);
    SDL_ShowWindow(window);
}

}  // namespace ui
