/*
 * Carries out one action step of a rule against the play state. Each action changes the set's
 * location, an object's place or a flag, writes to the screen, waits or sounds through the
 * console, or hands play to another set. carry_out checks the step's references against the set in
 * play before its switch runs. LINK returns rule_ends, so the caller passes over the rule's later
 * actions. END, and a QUIT answered Y, throw PlayEnded.
 */
#include "player/actions.h"

#include <algorithm>
#include <chrono>
#include <cmath>

#include "player/conditions.h"
#include "player/descriptions.h"
#include "player/game_sets.h"
#include "player/picture_display.h"
#include "player/player_texts.h"
#include "player/saving.h"
#include "player/texts.h"
#include "player/ways_out.h"

namespace slplay {

namespace {

// The PC's timer ticks 18.2 times a second; PAUSE and SOUND count in its ticks.
constexpr double ticks_per_second = 18.2;
// The longest wait one step makes: an hour of ticks.
constexpr double longest_wait_ticks = 3600 * ticks_per_second;
// A tone's frequency is kept to what a speaker can be asked for.
constexpr long long highest_frequency_hz = 65535;

// Example: 18.2 ticks give 18.2 × 1000 / 18.2 = 1000 ms. A negative count gives 0 ms, and a count
// past 65520 ticks is cut to 3 600 000 ms.
std::chrono::milliseconds ticks(float count) {
    const double clamped = std::clamp(static_cast<double>(count), 0.0, longest_wait_ticks);
    return std::chrono::milliseconds(std::lround(clamped * 1000.0 / ticks_per_second));
}

// A random whole number from 1 to n, as INT(RND * n) + 1; 1 when n is below 1.
float random_whole(PlayState& state, float n) {
    // Example: with n = 6 and next() giving 0.5, floor(0.5 × 6) + 1 gives 4.
    const long long top = whole(n);
    if (top < 1) return 1;
    return static_cast<float>(std::floor(static_cast<double>(state.pc.random.next()) * static_cast<double>(top)) + 1);
}

// Only a carried object is moved, to the current location of the set in play; objects elsewhere
// stay. DROP and DUMP both go through here.
void put_carried_here(PlayState& state, long long number) {
    long long& where = object_location(state, number);
    if (where == carried) where = current_set(state).location;
}

}  // namespace

AfterAction carry_out(PlayState& state, const StepPlace& place) {
    // The check runs before the switch, so that no case acts on a message, object or flag that the
    // set lacks.
    if (const std::optional<std::string> missing = missing_reference(*current_set(state).set, place.step))
        stop_at(place, *missing);
    const Step& step = place.step;
    const float first = step.numbers[0];
    const float second = step.numbers[1];
    switch (step.code) {
        case Code::print: print_lines(state, *current_set(state).set->message(record_number(first))); break;
        case Code::show: show_location(state, false); break;
        case Code::showf: show_location(state, true); break;
        case Code::go_to: current_set(state).location = record_number(first); break;
        case Code::obj: object_location(state, record_number(first)) = whole(second); break;
        case Code::drop: put_carried_here(state, record_number(first)); break;
        case Code::dump:
            for (auto& [number, where] : current_set(state).object_locations) put_carried_here(state, number);
            break;
        case Code::inven: show_inventory(state); break;
        case Code::flagset: flag(state, Bank::flag, first) = second; break;
        case Code::flagadd: flag(state, Bank::flag, first) += second; break;
        case Code::fflagadd: flag(state, Bank::fflag, first) += second; break;
        case Code::fflagdec: flag(state, Bank::fflag, first) -= 1; break;
        case Code::randset: flag(state, Bank::flag, first) = random_whole(state, second); break;
        case Code::cls: clear_screen(state); break;
        case Code::presskey: wait_for_key(state); break;
        case Code::pause: state.pc.console.pause(ticks(first)); break;
        case Code::sound:
            state.pc.console.sound(static_cast<int>(std::clamp(whole(first), 0LL, highest_frequency_hz)), ticks(second));
            break;
        case Code::graph: show_picture(state, step.name); break;
        case Code::link: link_to(state, place, step.name); return AfterAction::rule_ends;
        case Code::save: save_play(state); break;
        case Code::load: restore_play(state); break;
        case Code::quit: {
            // Only Y or y ends the play; any other key lets the rule's next action follow.
            const std::uint8_t answer = ask_key(state, texts::quit_question);
            if (answer == 'Y' || answer == 'y') throw PlayEnded{};
            break;
        }
        case Code::end: throw PlayEnded{};
        default: break;
    }
    return AfterAction::go_on;
}

}  // namespace slplay
