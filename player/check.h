#pragma once
// slplay --check: every problem of a game, found without playing it.
#include <ostream>
#include <string>

#include "platform/files/dos_files.h"

namespace slplay {

// Reads the set `dos_name` and every set its LINKs reach, and writes each problem found on
// a line of `out`, then how many there were. Returns 0 when there is none, 1 when there are
// problems, 2 when the set cannot be read at all.
int check_game(const platform::DosFiles& files, const std::string& dos_name, std::ostream& out);

}  // namespace slplay
