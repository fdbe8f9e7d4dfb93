#pragma once
// The native window behind SDL's, for the helpers that talk to the X server or the Wayland
// compositor directly.
#include <memory>
#include <optional>

#include "platform/wayland/WaylandPresenter.h"
#include "platform/x11/X11Window.h"

struct SDL_Window;

namespace ui {

// Whether SDL runs on its Wayland driver.
bool OnWayland();

// The X11 window, where SDL runs on X11.
std::optional<X11Window> X11WindowOf(SDL_Window* window);

// Shared-memory presentation for the window, where it lives on Wayland and the compositor offers
// shared memory.
std::unique_ptr<WaylandPresenter> WaylandPresenterFor(SDL_Window* window);

}  // namespace ui
