#pragma once
// What every program of the kit says about its command line: its usage, --help and
// --version. The platform's options are described here once; each program gives the
// lines about its own part.
#include <string>
#include <string_view>

namespace platform {

// What a program tells the launcher about its own part of the command line.
struct ProgramUsage {
    // "usage: NAME ..." lines, shown with --help and when the command line is refused.
    std::string_view usage;
    // What the program does and its own options, shown with --help after the usage.
    std::string_view details;
};

// The program name as a person typed it: the last part of argv[0].
std::string program_name_from(const char* argv0);

// --help: the usage, the details and the platform options.
std::string help_text(const ProgramUsage& usage);
// --version: "NAME (STORYLOOM) VERSION".
std::string version_text(std::string_view program_name);
// After a refused option: the usage and where to learn more.
std::string short_usage_text(std::string_view program_name, const ProgramUsage& usage);

}  // namespace platform
