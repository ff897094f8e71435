#include "platform/backends/window_sound.h"

#include <SDL.h>

#include <algorithm>
#include <cstdint>
#include <vector>

namespace platform {
namespace {

// The PC speaker's beep: a square wave of 800 Hz for a quarter of a second.
constexpr int beep_frequency_hz = 800;
constexpr std::chrono::milliseconds beep_length{250};
constexpr std::int16_t beep_amplitude = 6000;  // of 32767: clearly heard, not startling
constexpr int wanted_rate_hz = 48000;
constexpr Uint16 device_buffer_samples = 1024;
// The device plays what it was handed a little after it was handed over.
constexpr std::chrono::milliseconds device_latency{100};

using Clock = std::chrono::steady_clock;

std::vector<std::int16_t> beep_samples(int rate_hz) {
    const auto count = static_cast<std::size_t>(rate_hz * beep_length.count() / 1000);
    std::vector<std::int16_t> samples(count);
    const int half_period = std::max(1, rate_hz / (2 * beep_frequency_hz));
    for (std::size_t i = 0; i < count; ++i) {
        samples[i] = (static_cast<int>(i) / half_period) % 2 == 0 ? beep_amplitude : static_cast<std::int16_t>(-beep_amplitude);
    }
    return samples;
}

}  // namespace

void Beeper::close() {
    if (device_ != 0) SDL_CloseAudioDevice(device_);
    device_ = 0;
    if (subsystem_started_) SDL_QuitSubSystem(SDL_INIT_AUDIO);
    subsystem_started_ = false;
}

bool Beeper::open() {
    if (device_ != 0) return true;
    if (unavailable_) return false;
    if (!subsystem_started_) {
        if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
            unavailable_ = true;
            return false;
        }
        subsystem_started_ = true;
    }
    // A driver that lists no device at all has none to open (and opening the default
    // anyway makes some drivers write complaints to standard error).
    if (SDL_GetNumAudioDevices(0) == 0) {
        unavailable_ = true;
        return false;
    }
    SDL_AudioSpec wanted{};
    wanted.freq = wanted_rate_hz;
    wanted.format = AUDIO_S16SYS;
    wanted.channels = 1;
    wanted.samples = device_buffer_samples;
    SDL_AudioSpec obtained{};
    device_ = SDL_OpenAudioDevice(nullptr, 0, &wanted, &obtained, SDL_AUDIO_ALLOW_FREQUENCY_CHANGE);
    if (device_ == 0) {
        unavailable_ = true;
        return false;
    }
    rate_hz_ = obtained.freq;
    return true;
}

bool Beeper::beep() {
    if (!open()) return false;
    const std::vector<std::int16_t> samples = beep_samples(rate_hz_);
    if (SDL_QueueAudio(device_, samples.data(), static_cast<Uint32>(samples.size() * sizeof samples[0])) != 0) return false;
    SDL_PauseAudioDevice(device_, 0);
    sounding_until_ = std::max(sounding_until_, Clock::now()) + beep_length;
    return true;
}

std::optional<Clock::time_point> Beeper::next_check() const {
    if (device_ == 0) return std::nullopt;
    return sounding_until_ + device_latency;
}

void Beeper::close_when_done() {
    if (device_ == 0 || Clock::now() < sounding_until_ + device_latency) return;
    if (SDL_GetQueuedAudioSize(device_) != 0) {
        sounding_until_ = Clock::now();
        return;
    }
    SDL_CloseAudioDevice(device_);
    device_ = 0;
}

}  // namespace platform
