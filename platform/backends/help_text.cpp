/*
 * Builds the texts printed for --help, --version and a refused command line from a program's
 * ProgramUsage plus the platform options, written once in platform_options. The face list in those
 * options is filled in from the faces registry at each call, so a new face shows in --help without
 * editing the text. STORYLOOM_VERSION must be defined by the build, or compilation stops.
 */
#include "platform/backends/help_text.h"

#include <filesystem>

#include "platform/backends/faces.h"

#ifndef STORYLOOM_VERSION
#error "STORYLOOM_VERSION comes from the build (the project's version)"
#endif

namespace platform {

namespace {

constexpr std::string_view kit_name = "STORYLOOM";

std::string platform_options() {
    return "\nplatform options (every program of the kit):\n"
           "  --interface=NAME       how the PC is shown: " + face_names() + "\n"
           "                         (by default the program's own choice among those that\n"
           "                         can start here, else headless)\n"
           "  --keys=TEXT            the key script of a headless run\n"
           "  --keys-file=FILE       the key script, read from FILE\n"
           "  --dump-screen=FILE     write the final screen as 25 lines of text\n"
           "  --dump-state=FILE      write the final screen's codes and colours, the cursor,\n"
           "                         the video mode, the palette, the beeps and how the\n"
           "                         program ended, as JSON\n"
           "  --dump-picture=FILE    write the final screen as a PNG picture\n"
           "  --adapter=NAME         the PC's display adapter: ega (default), cga or mono\n"
           "  --drive=LETTER=DIR     let drive LETTER (A-F) name folder DIR\n"
           "  --printer=FILE         append printouts to FILE (else the print spooler, lp)\n"
           "  --seed=N               fix the PC's random numbers\n"
           "  --kit-folder=DIR       where the kit's own files are (default: beside the\n"
           "                         program, or in ../share/storyloom from its folder)\n"
           "  --help                 show this and end\n"
           "  --version              show the kit's version and end\n";
}

}  // namespace

std::string program_name_from(const char* argv0) {
    // A missing argv[0] (argc of 0) or an empty one gives "program", so messages still have a name
    // to show.
    if (argv0 == nullptr || *argv0 == '\0') return "program";
    // "/usr/local/bin/tool" gives "tool"; a path ending in a slash has no last part and gives an
    // empty name.
    return std::filesystem::path(argv0).filename().string();
}

std::string help_text(const ProgramUsage& usage) {
    // Nothing is put between the parts: usage and details must end with their own line feeds, and
    // the platform options open with a blank line.
    return std::string(usage.usage) + std::string(usage.details) + platform_options();
}

std::string version_text(std::string_view program_name) {
    // For "tool" this gives "tool (STORYLOOM) " followed by the version and a line feed.
    return std::string(program_name) + " (" + std::string(kit_name) + ") " + STORYLOOM_VERSION + "\n";
}

std::string short_usage_text(std::string_view program_name, const ProgramUsage& usage) {
    // With usage "usage: tool FILE\n" the text ends on the line "(tool --help lists every
    // option)".
    return std::string(usage.usage) + "(" + std::string(program_name) + " --help lists every option)\n";
}

}  // namespace platform
