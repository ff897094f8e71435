/*
 * Runs slplay from its arguments to its exit status. The arguments become a CommandLine, and a
 * UsageError becomes a ProgramEnd with status 2 that carries the usage text. A check hands its
 * work to check_game. Otherwise play builds a PlayState, begins the play and runs turns until an
 * exception ends it. PlayEnded gives the normal status; a problem of the game's files, or a read
 * error, is printed by stop_play and then ends the program with status 2. A transcript that cannot
 * be written ends the program at once.
 */
#include "player/program.h"

#include <algorithm>
#include <cctype>
#include <iostream>
#include <optional>

#include "game_files/layout.h"
#include "platform/program_end.h"
#include "platform/run_time_error.h"
#include "player/check.h"
#include "player/game_sets.h"
#include "player/play_state.h"
#include "player/player_texts.h"
#include "player/texts.h"
#include "player/turn.h"
#include "player/ways_out.h"

namespace slplay {

namespace {

constexpr int usage_status = 2;
constexpr int game_file_status = 2;
constexpr std::string_view game_file_reason = "a problem of the game's files";
constexpr std::string_view set_extension_start = ".SL";
constexpr std::string_view help_hint = "(slplay --help lists every option)";

struct CommandLine {
    std::string name;
    std::optional<std::string> transcript;
    bool check = false;
};

struct UsageError {
    std::string text;
};

// "CAVE.SL6" names the set CAVE, as "CAVE" does.
std::string set_name_of(std::string name) {
    const std::size_t dot = name.rfind('.');
    // The size test lets only an extension of exactly ".SL" plus one character through: for
    // "cave.sl6" the dot is at 4 and the size is 8 = 4 + 3 + 1, the extension uppercases to
    // ".SL6", and the name is cut to "cave"; "CAVE.SAV" and "CAVE.SL7" stay whole.
    if (dot != std::string::npos && name.size() == dot + set_extension_start.size() + 1) {
        std::string extension = name.substr(dot);
        for (char& c : extension) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
        const char digit = extension.back();
        if (extension.starts_with(set_extension_start) && digit >= '1' && digit <= '6') name.resize(dot);
    }
    return name;
}

CommandLine command_line_of(const std::vector<std::string>& arguments) {
    CommandLine line;
    for (const std::string& argument : arguments) {
        // "--check" must match exactly, while a transcript argument is matched by its prefix and
        // the rest is the file name; the options may come before or after the name.
        if (argument == check_option) {
            line.check = true;
        } else if (argument.starts_with(transcript_option)) {
            line.transcript = argument.substr(transcript_option.size());
            if (line.transcript->empty()) throw UsageError{"--transcript needs a file name"};
        } else if (line.name.empty()) {
            line.name = set_name_of(argument);
        } else {
            throw UsageError{"one game at a time: " + line.name + " or " + argument + "?"};
        }
    }
    if (line.name.empty()) throw UsageError{"name the game to play"};
    // The option combination is refused even though each option alone is valid.
    if (line.check && line.transcript) throw UsageError{"--check plays nothing, so it writes no transcript"};
    return line;
}

// Shows why the play stopped on the screen (and in the transcript), and ends the program
// with it said on standard error as well.
[[noreturn]] void stop_play(PlayState& state, const std::string& message) {
    try {
        std::size_t start = 0;
        // Each piece of the message up to a newline becomes its own screen line, and the text
        // after the last newline is printed too: "a\nb" prints "a", then "b".
        for (std::size_t end; (end = message.find('\n', start)) != std::string::npos; start = end + 1)
            print_line(state, std::string_view(message).substr(start, end - start));
        print_line(state, std::string_view(message).substr(start));
    } catch (const TranscriptError&) {
        // The play stops anyway; what stopped it is said below.
    }
    // The whole message, newlines included, goes into the ProgramEnd as well, so it reaches
    // standard error even when printing it failed.
    throw platform::ProgramEnd{game_file_status, std::string(game_file_reason), message};
}

int play(platform::Pc& pc, const CommandLine& line) {
    PlayState state(pc);
    // split_set_name gives the place (such as a drive) and the first set's name; saving later
    // joins the two to name the default save file.
    std::tie(state.place, state.first_set) = split_set_name(line.name);
    try {
        // The transcript is opened inside the try, so any TranscriptError thrown while opening it
        // ends the program through the last handler.
        if (line.transcript) state.transcript.emplace(*line.transcript);
        begin_play(state);
        // The loop has no exit of its own: only an exception ends the play.
        for (;;) play_turn(state);
    } catch (const PlayEnded&) {
        return platform::exit_status::normal;
    } catch (const GameFileError& error) {
        std::string message = error.problem.description();
        // The hint goes on a line of its own, and only when the set has problems beyond the one
        // shown.
        if (error.more) message += "\n" + std::string(texts::more_problems);
        stop_play(state, message);
    } catch (const platform::RunTimeError& error) {
        // A file of the set failed while it was read (a disk gone, a read error).
        stop_play(state, (error.file.empty() ? line.name : error.file) + ": " +
                             std::string(platform::error_text(error.number)) + " (error " +
                             std::to_string(error.number) + ")");
    } catch (const TranscriptError& error) {
        // Nothing is printed here; the program ends with the same status 2 as a problem of the
        // game's files, with its own reason.
        throw platform::ProgramEnd{game_file_status, "the transcript cannot be written", error.message};
    }
}

}  // namespace

int run_player(platform::Pc& pc, const std::vector<std::string>& arguments) {
    CommandLine line;
    try {
        line = command_line_of(arguments);
    } catch (const UsageError& error) {
        // The usage error, the usage text and the hint all go into one ProgramEnd, one after
        // another.
        throw platform::ProgramEnd{usage_status, "usage",
                                   error.text + "\n" + std::string(usage_text) + std::string(help_hint)};
    }
    // A check returns check_game's own status and opens no transcript.
    if (line.check) return check_game(pc.files, line.name, std::cout);
    return play(pc, line);
}

}  // namespace slplay
