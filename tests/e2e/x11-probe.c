/* Asks the X server what a screenshot cannot show, for the end-to-end tests:
 *   x11-probe cursor   prints "shown" or "hidden": whether the pointer's image has any pixel
 *   x11-probe saver    prints "on", "off" or "disabled": the screen saver's state */
#include <X11/Xlib.h>
#include <X11/extensions/Xfixes.h>
#include <X11/extensions/scrnsaver.h>
#include <stdio.h>
#include <string.h>

static int CursorShown(Display* display) {
    XFixesCursorImage* image = XFixesGetCursorImage(display);
    if (!image) return -1;
    int shown = 0;
    for (unsigned long i = 0; i < (unsigned long)image->width * image->height; ++i)
        if (image->pixels[i] >> 24) shown = 1;
    XFree(image);
    return shown;
}

static const char* SaverState(Display* display) {
    XScreenSaverInfo* info = XScreenSaverAllocInfo();
    if (!info || !XScreenSaverQueryInfo(display, DefaultRootWindow(display), info)) return NULL;
    const char* state = info->state == ScreenSaverOn    ? "on"
                        : info->state == ScreenSaverOff ? "off"
                                                        : "disabled";
    XFree(info);
    return state;
}

int main(int argc, char** argv) {
    Display* display = XOpenDisplay(NULL);
    if (!display || argc != 2) {
        fprintf(stderr, "usage: x11-probe cursor|saver (with DISPLAY set)\n");
        return 2;
    }
    int status = 0;
    if (strcmp(argv[1], "cursor") == 0) {
        int shown = CursorShown(display);
        if (shown < 0)
            status = 1;
        else
            puts(shown ? "shown" : "hidden");
    } else if (strcmp(argv[1], "saver") == 0) {
        const char* state = SaverState(display);
        if (!state)
            status = 1;
        else
            puts(state);
    } else {
        status = 2;
    }
    XCloseDisplay(display);
    return status;
}
