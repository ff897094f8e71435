#pragma once
// What the rule runner, the conditions, the actions and the check share about a step:
// where it stands, how authors read it, and what it names that a set may lack.
#include <optional>
#include <string>

#include "player/command_file.h"
#include "player/game_set.h"
#include "player/problems.h"

namespace slplay {

// A step of a rule, where it stands: for the problems it meets.
struct StepPlace {
    const GameSet& set;  // the set whose command file holds it
    const Entry& entry;
    const Step& step;
};

// The step as authors wrote it: "PRINT 99", "OBJ 1 -1", "LINK TOWER".
std::string step_text(const Step& step);
// "-1", "2.5": a number as the command file shows it.
std::string number_text(float value);

// The problem of a step: "STEP: TEXT", placed at its line and entry.
Problem step_problem(const StepPlace& place, const std::string& text);
// Stops the play at the step.
[[noreturn]] void stop_at(const StepPlace& place, const std::string& text);

// A number operand as a record number (locations, messages, objects); 0 when it can be none.
long long record_number(float operand);
// A number operand as a whole number (a location to compare with, a count).
long long whole(float operand);
// A flag's number, when it is one (1-255).
std::optional<int> flag_number(float operand);

// What the step names that `set` lacks: a message, a location or an object never
// written, a flag outside 1-255. Nothing when the step lacks nothing, or names a record of
// a file that could not be opened (which loading reports once). The text reads after the
// step's own ("message 99 was never written in B:CAVE.SL3").
std::optional<std::string> missing_reference(const GameSet& set, const Step& step);

}  // namespace slplay
