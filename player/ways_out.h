#pragma once
// The play ends at once (END, or QUIT answered Y), from wherever it is. Caught once, where
// the play runs.
namespace slplay {

struct PlayEnded {};

}  // namespace slplay
