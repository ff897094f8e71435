#pragma once
// How a person (or a test) sees the emulated PC. A backend shows the display and
// delivers keys; it holds no program logic. One single-threaded pump drives it:
// the program works, the console presents, the backend delivers the next key.
#include <chrono>
#include <optional>

#include "platform/keyboard/key.h"
#include "platform/screen/display.h"

namespace platform {

class Backend {
public:
    virtual ~Backend() = default;

    // Show the current state of the display (mode, cells or pixels, palette, cursor).
    // Called whenever the program waits for a key and at most once a frame while it
    // works; the display is only borrowed for the call. Must be cheap when nothing
    // changed: Display::generation() tells.
    virtual void present(const Display& display) = 0;

    // The next key. `timeout`: nullopt waits until a key comes, zero only looks, anything
    // else waits at most that long. `working` is true for the polls a program makes while
    // busy (the stop-key check), so that a key script hands them only keys typed ahead.
    // May throw ProgramEnd (script used up, interrupt).
    virtual std::optional<Key> next_key(std::optional<std::chrono::milliseconds> timeout,
                                        bool working) = 0;

    virtual void beep() = 0;

    // A tone of `frequency_hz` that lasts `length`, started without waiting for its end.
    // A face that cannot play tones sounds its beep.
    virtual void sound(int frequency_hz, std::chrono::milliseconds length) {
        (void)frequency_hz;
        (void)length;
        beep();
    }

    // False when no person watches and the keys come from a script (headless, batch):
    // time that a program lets pass goes by at once, and a pause that is only there to let
    // a person read is left out, so that a script does not depend on where pages break.
    virtual bool attended() const { return true; }
};

}  // namespace platform
