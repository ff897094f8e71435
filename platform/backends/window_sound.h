#pragma once
// The PC's beep in the window: a short tone through the sound device, opened only while
// it sounds (an open device keeps a thread of SDL's awake). Without a sound device the
// caller shows the beep another way.
#include <chrono>
#include <cstdint>
#include <optional>

namespace platform {

class Beeper {
public:
    Beeper() = default;
    ~Beeper() { close(); }
    Beeper(const Beeper&) = delete;
    Beeper& operator=(const Beeper&) = delete;

    // Starts the tone (after any still sounding). False when there is no sound device;
    // after the first failure no device is tried again.
    bool beep();
    // Starts a square-wave tone of `frequency_hz` lasting `length` (after any still
    // sounding); false as for beep().
    bool tone(int frequency_hz, std::chrono::milliseconds length);

    // When to call `close_when_done` next: while a tone sounds, its end.
    std::optional<std::chrono::steady_clock::time_point> next_check() const;
    // Closes the device once the tones queued on it have played.
    void close_when_done();
    // Stops any tone and lets go of the sound device and SDL's sound.
    void close();

private:
    bool open();

    std::uint32_t device_ = 0;  // SDL's device id; 0 while none is open
    int rate_hz_ = 0;
    bool subsystem_started_ = false;
    bool unavailable_ = false;
    std::chrono::steady_clock::time_point sounding_until_{};
};

}  // namespace platform
