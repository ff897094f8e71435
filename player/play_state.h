#pragma once
// The state of one play: the sets met so far with their own state, the flags they share,
// where the play stands, and how its texts reach the screen and the transcript.
#include <array>
#include <map>
#include <memory>
#include <optional>
#include <string>

#include "platform/pc.h"
#include "player/game_set.h"
#include "player/transcript.h"

namespace slplay {

inline constexpr int flag_count = 255;  // flags 1-255 in each bank
inline constexpr long long carried = -1;
inline constexpr long long nowhere = 0;

// What a set keeps while the play is in another set.
struct SetState {
    std::unique_ptr<GameSet> set;
    bool entered = false;             // the play has been in the set
    long long location = 1;
    std::map<long long, long long> object_locations;  // by object number
};

enum class Bank { flag, fflag };

struct PlayState {
    explicit PlayState(platform::Pc& pc_) : pc(pc_) {}

    platform::Pc& pc;
    std::string place;       // where the sets are (drive and folders)
    std::string first_set;   // the set the play began with, as named on the command line
    std::map<std::string, SetState> sets;  // by name in capitals
    std::string current;     // the key of the set in play
    std::array<std::array<float, flag_count + 1>, 2> flags{};  // [bank][number]; index 0 unused

    // Texts on their way out.
    std::optional<Transcript> transcript;
    int lines_since_key = 0;  // screen lines printed since the player last pressed a key
    bool picture_shown = false;
};

SetState& current_set(PlayState& state);

// The key a set's name has in PlayState::sets.
std::string set_key(std::string_view name);

}  // namespace slplay
