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

// The highest tone played: above it a square wave at the device's rate is no tone at all.
constexpr int highest_frequency_hz = 20000;
// The longest tone played at once, so that a huge length cannot queue minutes of sound.
constexpr std::chrono::milliseconds longest_tone{10000};

std::vector<std::int16_t> square_wave(int rate_hz, int frequency_hz, std::chrono::milliseconds length) {
    const auto count = static_cast<std::size_t>(static_cast<long long>(rate_hz) * length.count() / 1000);
    std::vector<std::int16_t> samples(count);
    const int half_period = std::max(1, rate_hz / (2 * frequency_hz));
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

bool Beeper::beep() { return tone(beep_frequency_hz, beep_length); }

bool Beeper::tone(int frequency_hz, std::chrono::milliseconds length) {
    if (!open()) return false;
    length = std::clamp(length, std::chrono::milliseconds{0}, longest_tone);
    // A tone too low or too high to hear is silence of its length, as on the PC's speaker.
    const bool audible = frequency_hz > 0 && frequency_hz <= highest_frequency_hz;
    std::vector<std::int16_t> samples = square_wave(rate_hz_, audible ? frequency_hz : 1, length);
    if (!audible) std::fill(samples.begin(), samples.end(), std::int16_t{0});
    if (samples.empty()) return true;
    if (SDL_QueueAudio(device_, samples.data(), static_cast<Uint32>(samples.size() * sizeof samples[0])) != 0) return false;
    SDL_PauseAudioDevice(device_, 0);
    sounding_until_ = std::max(sounding_until_, Clock::now()) + length;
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
