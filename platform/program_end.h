#pragma once
// Ends the program from anywhere (a key script used up, Ctrl-C, a hang-up), after the
// stack has unwound so that every file is closed. Caught once, by the launcher.
#include <string>

namespace platform {

struct ProgramEnd {
    int status;          // the process exit status
    std::string reason;  // recorded in the state dump
    // Said on standard error, after the program's name, once the face is gone (a terminal
    // given back first): why the program stopped, for a person who no longer sees its screen.
    std::string message = {};
};

namespace exit_status {
inline constexpr int normal = 0;
inline constexpr int script_used_up = 3;
inline constexpr int interrupted = 130;
}  // namespace exit_status

// The reason the state dump gives for a program ended by Ctrl-C or a signal.
inline constexpr const char* interrupted_reason = "interrupted";

}  // namespace platform
