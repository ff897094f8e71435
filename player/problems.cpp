/*
 * Formats a Problem as one line of colon-joined parts, leaving out a line or entry of 0 together
 * with its separator.
 */
#include "player/problems.h"

#include "platform/visible_text.h"

namespace slplay {

std::string Problem::description() const {
    std::string described = file;
    if (line > 0) described += ":" + std::to_string(line);
    described += ": ";
    if (entry > 0) {
        described += "entry " + std::to_string(entry);
        if (!entry_words.empty()) described += " (" + entry_words + ")";
        described += ": ";
    }
    described += text;
    // The whole line passes through platform::visible_text, so the file name and entry words are
    // covered as well as the text.
    return platform::visible_text(described);
}

}  // namespace slplay
