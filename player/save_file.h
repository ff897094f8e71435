#pragma once
// The saved play: a small text file of the kit's own, which names the game it belongs to
// (the set the play began with and its serial name) and holds the whole play: the flags,
// the set in play, and for each set the play has been in its location and where each of
// its objects lies.
//
//   STORYLOOM saved play
//   version 1
//   game CAVE
//   serial CAVE0001
//   current CAVE
//   flag 1 1           a flag that is not 0: its number and value
//   fflag 1 2          the same in the second bank
//   set CAVE           then its serial name, location and objects
//   serial CAVE0001
//   location 11
//   object 1 -1
//   end
#include <array>
#include <map>
#include <string>
#include <vector>

namespace slplay {

struct SavedSet {
    std::string name;
    std::string serial_name;
    long long location = 0;
    std::map<long long, long long> objects;  // number -> location
};

struct SavedPlay {
    std::string game;         // the set the play began with
    std::string serial_name;  // its serial name
    std::string current;      // the set in play
    std::array<std::map<int, float>, 2> flags;  // by bank: the flags that are not 0
    std::vector<SavedSet> sets;
};

// A saved play that cannot be read back: where and why.
struct SaveFileDamaged {
    long long line;
    std::string text;
};

// The file's lines.
std::vector<std::string> saved_play_lines(const SavedPlay& play);

// Reads the lines of a saved play, one at a time.
class SavedPlayReader {
public:
    // Takes the next line; throws SaveFileDamaged for a line out of place or unreadable.
    void take(const std::string& line);
    // The play, once every line is taken; throws SaveFileDamaged when the file was cut short.
    SavedPlay finish();

private:
    enum class Expecting { title, version, header, body, done };
    [[noreturn]] void damaged(const std::string& text) const;

    SavedPlay play_;
    Expecting expecting_ = Expecting::title;
    long long line_ = 0;
};

}  // namespace slplay
