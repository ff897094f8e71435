/*
 * Turns the state of the set in play into screen text: a location's name and description, and the
 * objects lying somewhere. Both public functions share objects_at, which walks the set's current
 * object locations and looks each number up in the set's object records, so a moved object is
 * listed wherever its location now says.
 */
#include "player/descriptions.h"

#include "player/player_texts.h"
#include "player/texts.h"

namespace slplay {

namespace {

// The descriptions of the objects at `where`, in the order of their numbers.
std::vector<std::string> objects_at(const SetState& in_play, long long where) {
    std::vector<std::string> descriptions;
    // object_locations is a std::map, so objects come out in ascending number; a number with no
    // record in the set's objects is skipped, not printed blank.
    for (const auto& [number, location] : in_play.object_locations) {
        if (location != where) continue;
        const auto object = in_play.set->objects.find(number);
        if (object != in_play.set->objects.end()) descriptions.push_back(object->second.description);
    }
    return descriptions;
}

}  // namespace

void show_location(PlayState& state, bool objects) {
    SetState& in_play = current_set(state);
    const std::optional<Location> location = in_play.set->location(in_play.location);
    if (!location) {
        throw GameFileError{Problem{in_play.set->location_file.name(), 0, 0, "",
                                    "location " + std::to_string(in_play.location) +
                                        ", where the play stands, was never written"}};
    }
    print_line(state, location->name);
    print_lines(state, location->description);
    if (!objects) return;
    // The objects listed are those whose current location equals the play's location, so only
    // objects moved here by play or starting here appear.
    const std::vector<std::string> here = objects_at(in_play, in_play.location);
    if (here.empty()) return;
    print_line(state, texts::you_can_see);
    print_lines(state, here);
}

void show_inventory(PlayState& state) {
    const std::vector<std::string> carried_objects = objects_at(current_set(state), carried);
    if (carried_objects.empty()) {
        print_line(state, texts::carrying_nothing);
        return;
    }
    print_line(state, texts::carrying);
    print_lines(state, carried_objects);
}

}  // namespace slplay
