#pragma once
// The window on X11: an error about a window that is already gone (a request SDL sends
// while the window closes) ends a program through Xlib's default handler with status 1.
// It is harmless, so it is passed over; every other X error is handled as before.
namespace platform {

void pass_over_errors_about_gone_windows();

}  // namespace platform
