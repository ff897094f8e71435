#pragma once
// Where a line of the adventure source stands, for the messages of a batch build.
#include <string>

namespace sloom {

struct SourcePlace {
    std::string file_name;  // the main source file or an include file, as it was opened
    long long line = 0;     // its physical line there; 0: the file as a whole
};

// "CAVE.ADV:12", or the file name alone.
inline std::string place_text(const SourcePlace& place) {
    if (place.line == 0) return place.file_name;
    return place.file_name + ":" + std::to_string(place.line);
}

}  // namespace sloom
