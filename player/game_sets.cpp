/*
 * Keeps the sets of one play in PlayState::sets under their capitalised names, loading each the
 * first time it is named and keeping its location and object positions while the play is in
 * another set. begin_play and link_to both reach a set through set_named, then make it current and
 * describe its location, which show_location finds through current_set.
 */
#include "player/game_sets.h"

#include <cctype>

#include "player/descriptions.h"
#include "player/texts.h"

namespace slplay {

namespace {
constexpr long long opening_message = 1;
constexpr long long first_location = 1;
}  // namespace

SetState& current_set(PlayState& state) { return state.sets.at(state.current); }

// Upper-casing makes "cave" and "CAVE" one set; toupper gets an unsigned char so bytes above 127
// stay within its defined range.
std::string set_key(std::string_view name) {
    std::string key(name);
    for (char& c : key) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return key;
}

void reset(SetState& set_state) {
    set_state.entered = false;
    set_state.location = first_location;
    set_state.object_locations.clear();
    for (const auto& [number, object] : set_state.set->objects) set_state.object_locations[number] = object.start;
}

SetState* set_named(PlayState& state, const std::string& name, Problems& problems) {
    const std::string key = set_key(name);
    if (const auto found = state.sets.find(key); found != state.sets.end()) return &found->second;
    const std::size_t problems_before = problems.size();
    std::unique_ptr<GameSet> set = load_game_set(state.pc.files, state.place, name, problems);
    // Any problem added refuses the set, not only a null result, so a set that loaded with faults
    // is never stored and is loaded again the next time it is named.
    if (!set || problems.size() != problems_before) return nullptr;
    SetState& added = state.sets[key];
    added.set = std::move(set);
    reset(added);
    return &added;
}

void begin_play(PlayState& state) {
    Problems problems;
    SetState* first = set_named(state, state.first_set, problems);
    // The first problem stops the play; the second field tells whether more problems followed it.
    if (first == nullptr) throw GameFileError{problems.front(), problems.size() > 1};
    // current must be set before show_location, which reads the set through current_set.
    state.current = set_key(state.first_set);
    first->entered = true;
    const GameSet& set = *first->set;
    const std::optional<std::vector<std::string>> opening = set.message(opening_message);
    if (!opening) {
        throw GameFileError{Problem{set.message_file_name(), 0, 0, "",
                                    "message 1, which opens the play, was never written"}};
    }
    state.pc.random.seed_from_time_of_day();
    state.pc.console.clear();
    print_lines(state, *opening);
    show_location(state, true);
}

void link_to(PlayState& state, const StepPlace& place, const std::string& name) {
    Problems problems;
    SetState* next = set_named(state, name, problems);
    if (next == nullptr) stop_at(place, "the set " + name + " cannot be played: " + problems.front().description());
    // A set met before keeps its location and objects, since reset is called only when the set is
    // first stored.
    state.current = set_key(name);
    next->entered = true;
    show_location(state, true);
}

}  // namespace slplay
