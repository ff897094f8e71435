/*
 * Decides whether one condition step of a rule holds, and gives the flag and object-location
 * references that conditions and actions both read and change. holds checks the step's references,
 * then switches on its code. Location tests compare the set's current location with the first
 * operand. Object tests compare an object's place with carried, nowhere or that location. Every
 * other code is a flag test handed to compare.
 */
#include "player/conditions.h"

namespace slplay {

namespace {

// The two banks share each test; any code not listed is taken as the below test.
bool compare(Code code, float value, float with) {
    switch (code) {
        case Code::flag_equal:
        case Code::fflag_equal: return value == with;
        case Code::flag_unequal:
        case Code::fflag_unequal: return value != with;
        case Code::flag_above:
        case Code::fflag_above: return value > with;
        default: return value < with;
    }
}

bool in_second_bank(Code code) {
    return code == Code::fflag_equal || code == Code::fflag_unequal || code == Code::fflag_above ||
           code == Code::fflag_below;
}

// A random number u in [0, 1) with u x 100 below n.
constexpr float percent = 100.0f;

}  // namespace

float& flag(PlayState& state, Bank bank, float number) {
    return state.flags[static_cast<std::size_t>(bank)][static_cast<std::size_t>(*flag_number(number))];
}

long long& object_location(PlayState& state, long long number) {
    return current_set(state).object_locations[number];
}

bool holds(PlayState& state, const StepPlace& place) {
    SetState& in_play = current_set(state);
    if (const std::optional<std::string> missing = missing_reference(*in_play.set, place.step)) stop_at(place, *missing);
    const Step& step = place.step;
    const float first = step.numbers[0];
    switch (step.code) {
        case Code::notat: return in_play.location != whole(first);
        case Code::at: return in_play.location == whole(first);
        case Code::at_above: return in_play.location > whole(first);
        case Code::at_below: return in_play.location < whole(first);
        case Code::exist: return object_location(state, record_number(first)) == carried;
        case Code::notexist: return object_location(state, record_number(first)) != carried;
        case Code::present: return object_location(state, record_number(first)) == in_play.location;
        case Code::gone: return object_location(state, record_number(first)) == nowhere;
        // Example: RAND 30 holds when next() gives 0.25, since 25 < 30, and fails at 0.3, since 30
        // is not below 30.
        case Code::rand: return state.pc.random.next() * percent < first;
        default: {
            const Bank bank = in_second_bank(step.code) ? Bank::fflag : Bank::flag;
            return compare(step.code, flag(state, bank, first), step.numbers[1]);
        }
    }
}

}  // namespace slplay
