/*
 * Installs an Xlib error handler that drops BadWindow errors and hands every other error to the
 * handler that was in place before.
 */
#include "platform/backends/window_x11_errors.h"

#include <X11/Xlib.h>

namespace platform {
namespace {

XErrorHandler earlier_handler = nullptr;

int handle_x_error(::Display* display, XErrorEvent* error) {
    // Returning 0 lets Xlib carry on after the error.
    if (error->error_code == BadWindow) return 0;
    return earlier_handler != nullptr ? earlier_handler(display, error) : 0;
}

}  // namespace

void pass_over_errors_about_gone_windows() {
    const XErrorHandler earlier = XSetErrorHandler(handle_x_error);
    // Without this check, a second call would save handle_x_error as its own earlier handler, and
    // it would then call itself forever.
    if (earlier != handle_x_error) earlier_handler = earlier;
}

}  // namespace platform
