// The least an SDL2 program does to put one frame on the screen, as the anchor beside the
// console's whole-process figures: a borderless window of the given size at the top-left corner,
// filled with one colour and presented once. It then waits until it is told to quit (SIGTERM).
// Given a box, each press of the left button fills the box with the other of two colours and
// presents only the box: the anchor beside the console's click to pixels. Given "tick", it does
// the same to a box of a clock's size once a second, woken by a 1 s timeout: the anchor beside
// the idle console with its clock ticking.
// Usage: minimal_sdl_window WIDTH HEIGHT [WIDTHxHEIGHT+LEFT+TOP | tick]
#include <SDL.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>

int main(int argc, char** argv) {
    SDL_Rect box{};
    const bool ticking = argc == 4 && std::strcmp(argv[3], "tick") == 0;
    if (ticking) box = {0, 0, 200, 23};
    if ((argc != 3 && argc != 4) ||
        (argc == 4 && !ticking &&
         std::sscanf(argv[3], "%dx%d+%d+%d", &box.w, &box.h, &box.x, &box.y) != 4)) {
        std::fprintf(stderr,
                     "usage: minimal_sdl_window WIDTH HEIGHT [WIDTHxHEIGHT+LEFT+TOP | tick]\n");
        return 2;
    }
    // The plain window surface, as the console uses: left to itself SDL may load the GL stack
    // to accelerate it.
    SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
    if (SDL_Init(SDL_INIT_VIDEO) != 0) {
        std::fprintf(stderr, "minimal_sdl_window: %s\n", SDL_GetError());
        return 1;
    }
    SDL_Window* window = SDL_CreateWindow("minimal", 0, 0, std::atoi(argv[1]), std::atoi(argv[2]),
                                          SDL_WINDOW_BORDERLESS);
    SDL_Surface* surface = window ? SDL_GetWindowSurface(window) : nullptr;
    if (!surface) {
        std::fprintf(stderr, "minimal_sdl_window: %s\n", SDL_GetError());
        return 1;
    }
    const Uint32 colours[] = {SDL_MapRGB(surface->format, 0x20, 0x40, 0x60),
                              SDL_MapRGB(surface->format, 0x60, 0x40, 0x20)};
    SDL_FillRect(surface, nullptr, colours[0]);
    SDL_UpdateWindowSurface(window);
    int shown = 0;
    auto toggle = [&] {
        shown = 1 - shown;
        SDL_FillRect(surface, &box, colours[shown]);
        SDL_UpdateWindowSurfaceRects(window, &box, 1);
    };
    SDL_Event event;
    Uint32 nextTick = SDL_GetTicks() + 1000;
    for (;;) {
        if (ticking) {
            const Uint32 now = SDL_GetTicks();
            const int left = SDL_TICKS_PASSED(now, nextTick) ? 0 : static_cast<int>(nextTick - now);
            if (!SDL_WaitEventTimeout(&event, left)) {
                if (SDL_TICKS_PASSED(SDL_GetTicks(), nextTick)) {
                    toggle();
                    nextTick += 1000;
                }
                continue;
            }
        } else if (!SDL_WaitEvent(&event)) {
            break;
        }
        if (event.type == SDL_QUIT) break;
        if (!ticking && box.w > 0 && event.type == SDL_MOUSEBUTTONDOWN &&
            event.button.button == SDL_BUTTON_LEFT)
            toggle();
    }
    SDL_DestroyWindow(window);
    SDL_Quit();
    return 0;
}
