/*
 * SAVE and LOAD on top of the saved play format. save_play asks for a file, builds a SavedPlay
 * from the state with saved_play_of, and writes its lines through a WholeTextFile, calling finish
 * and then put_in_place. restore_play reads the file's lines into a SavedPlayReader and passes the
 * result to restore, which checks the saved play against the sets before it changes any state. A
 * read or write error, a damaged file or a refusal is printed as one line naming the file, and the
 * play goes on.
 */
#include "player/saving.h"

#include "platform/files/text_files.h"
#include "platform/files/whole_text_file.h"
#include "platform/run_time_error.h"
#include "player/game_sets.h"
#include "player/player_texts.h"
#include "player/texts.h"

namespace slplay {

namespace {

// The longest line of a saved play kept: a serial name may be long, nothing else is.
constexpr std::size_t kept_line_length = 4096;

// Blanks around the answer are dropped; an empty answer gives the place, the first set's name and
// ".SAV", so "B:" and "CAVE" give "B:CAVE.SAV".
std::string file_to_use(PlayState& state, std::string_view question) {
    const std::string answer = ask_line(state, question);
    const std::string_view typed = without_blanks_around(answer);
    if (typed.empty()) return state.place + state.first_set + std::string(texts::save_extension);
    return std::string(typed);
}

std::string failure_text(const platform::RunTimeError& error) {
    return std::string(platform::error_text(error.number)) + " (error " + std::to_string(error.number) + ")";
}

}  // namespace

std::string_view without_blanks_around(std::string_view text) {
    while (!text.empty() && text.front() == ' ') text.remove_prefix(1);
    while (!text.empty() && text.back() == ' ') text.remove_suffix(1);
    return text;
}

SavedPlay saved_play_of(PlayState& state) {
    SavedPlay saved;
    // The game and the set in play are stored by set key, the same keys restore compares with.
    const SetState& first = state.sets.at(set_key(state.first_set));
    saved.game = set_key(state.first_set);
    saved.serial_name = first.set->header.serial_name;
    saved.current = state.current;
    // Flags are indexed from 1 to flag_count and only nonzero values are kept; restore zeroes
    // every flag before applying the saved ones, so leaving the zeros out loses nothing.
    for (std::size_t bank = 0; bank < state.flags.size(); ++bank)
        for (int number = 1; number <= flag_count; ++number)
            if (const float value = state.flags[bank][static_cast<std::size_t>(number)]; value != 0)
                saved.flags[bank][number] = value;
    for (const auto& [key, set_state] : state.sets) {
        // Only sets the play has entered are saved.
        if (!set_state.entered) continue;
        saved.sets.push_back(SavedSet{key, set_state.set->header.serial_name, set_state.location, set_state.object_locations});
    }
    return saved;
}

std::optional<std::string> restore(PlayState& state, const SavedPlay& saved) {
    const SetState& first = state.sets.at(set_key(state.first_set));
    // Both the first set's key and its serial name must match; a set of the same name from another
    // game is refused.
    if (saved.game != set_key(state.first_set) || saved.serial_name != first.set->header.serial_name)
        return "it holds a play of another game (" + saved.game + " " + saved.serial_name + ")";
    bool current_saved = false;
    for (const SavedSet& saved_set : saved.sets) {
        Problems problems;
        // A set that cannot be played stops the restore with the first of its problems.
        const SetState* set_state = set_named(state, saved_set.name, problems);
        if (set_state == nullptr) return "the set " + saved_set.name + " cannot be played: " + problems.front().description();
        const GameSet& set = *set_state->set;
        if (saved_set.serial_name != set.header.serial_name)
            return "it was saved from the set " + saved_set.name + " of another game (" + saved_set.serial_name + ")";
        if (!set.location(saved_set.location))
            return "the set " + saved_set.name + " has no location " + std::to_string(saved_set.location);
        // Equal counts, plus every saved object being in the set, mean the saved objects are
        // exactly the set's objects.
        if (saved_set.objects.size() != set.objects.size())
            return "the set " + saved_set.name + " has other objects now";
        for (const auto& [number, where] : saved_set.objects)
            if (!set.objects.contains(number)) return "the set " + saved_set.name + " has no object " + std::to_string(number);
        // The set in play must be among the saved sets; it is compared by its saved name.
        current_saved = current_saved || saved_set.name == saved.current;
    }
    // Every check comes before the first change, so a refusal leaves the play exactly as it was.
    if (!current_saved) return "the set in play, " + saved.current + ", is not among its sets";

    // Everything fits: the play becomes the saved one.
    for (auto& [key, set_state] : state.sets) reset(set_state);
    for (const SavedSet& saved_set : saved.sets) {
        SetState& set_state = state.sets.at(set_key(saved_set.name));
        set_state.entered = true;
        set_state.location = saved_set.location;
        set_state.object_locations = saved_set.objects;
    }
    for (std::size_t bank = 0; bank < state.flags.size(); ++bank) {
        // Each bank is zeroed before the saved flags go in, because only nonzero flags were saved.
        state.flags[bank].fill(0);
        for (const auto& [number, value] : saved.flags[bank]) state.flags[bank][static_cast<std::size_t>(number)] = value;
    }
    state.current = set_key(saved.current);
    return std::nullopt;
}

void save_play(PlayState& state) {
    const std::string file = file_to_use(state, texts::save_question);
    try {
        platform::WholeTextFile out(state.pc.files, file);
        // Every line is written before finish and put_in_place are called; any RunTimeError along
        // the way skips the remaining steps.
        for (const std::string& line : saved_play_lines(saved_play_of(state))) out.write_line(line);
        out.finish();
        out.put_in_place();
    } catch (const platform::RunTimeError& error) {
        print_line(state, std::string(texts::save_failed) + file + ": " + failure_text(error) + ".");
    }
}

void restore_play(PlayState& state) {
    const std::string file = file_to_use(state, texts::load_question);
    SavedPlay saved;
    try {
        platform::TextInput in(state.pc.files, file);
        SavedPlayReader reader;
        std::string line;
        while (!in.at_end()) {
            in.read_line(line, kept_line_length);
            reader.take(line);
        }
        // finish is inside the try, so a file without "end" is reported with a line number like
        // any other damage.
        saved = reader.finish();
    } catch (const platform::RunTimeError& error) {
        print_line(state, std::string(texts::load_failed) + file + ": " + failure_text(error) + ".");
        return;
    } catch (const SaveFileDamaged& damage) {
        print_line(state, std::string(texts::load_refused) + file + " (line " + std::to_string(damage.line) +
                              "): " + damage.text + ".");
        return;
    }
    // Only a file read whole and undamaged reaches restore; a refusal from restore is printed in
    // the same form as a damaged file.
    if (const std::optional<std::string> refusal = restore(state, saved))
        print_line(state, std::string(texts::load_refused) + file + ": " + *refusal + ".");
}

}  // namespace slplay
