// The launcher: command lines it refuses before a program starts, --help and --version,
// key scripts from both options, the kit's folder, and the dumps it writes however the
// program ends (the state dump read back).
#include "platform/backends/launcher.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <optional>
#include <iostream>
#include <regex>
#include <sstream>
#include <stdexcept>
#include <string>
#include <vector>

#include "temp_folder.h"

namespace platform {
namespace {

// What a launch did: its exit status, what it said on standard error, and whether the
// program itself ran.
struct Launched {
    int status = -1;
    std::string output;
    std::string errors;
    bool program_ran = false;
    // The arguments as the program received them, after the launcher has taken out its own
    // options.
    std::vector<std::string> arguments;  // what the program was given
};

class LauncherTest : public testing::Test {
protected:
    // Builds an argv named "prog" that ends in a null pointer, wraps program so that the test sees
    // whether and with what it was called, and captures what launch writes to std::cout and
    // std::cerr.
    Launched launch_with(std::vector<std::string> options, const Program& program,
                         const LaunchSettings& settings = {}) {
        std::vector<std::string> words{"prog"};
        words.insert(words.end(), options.begin(), options.end());
        std::vector<char*> argv;
        // The pointers point into words, which is not changed afterwards and outlives the launch
        // call.
        for (std::string& word : words) argv.push_back(word.data());
        argv.push_back(nullptr);

        Launched launched;
        const Program watched = [&](Pc& pc, const std::vector<std::string>& arguments) {
            launched.program_ran = true;
            launched.arguments = arguments;
            return program(pc, arguments);
        };
        std::ostringstream output;
        std::ostringstream errors;
        // Puts string buffers in place of the standard streams' buffers. restore brings the
        // originals back both when launch throws, before rethrowing, and after it returns, so
        // later test output is not swallowed.
        std::streambuf* const standard_output = std::cout.rdbuf(output.rdbuf());
        std::streambuf* const standard_error = std::cerr.rdbuf(errors.rdbuf());
        const auto restore = [&] {
            std::cout.rdbuf(standard_output);
            std::cerr.rdbuf(standard_error);
        };
        try {
            launched.status = launch(static_cast<int>(words.size()), argv.data(), watched, settings);
        } catch (...) {
            restore();
            throw;
        }
        restore();
        launched.output = output.str();
        launched.errors = errors.str();
        return launched;
    }

    std::string path_of(const std::string& name) const { return (folder_.path() / name).string(); }

    test_support::TempFolder folder_;
};

// The groups that `pattern` captures at its first match in `text`; none when it does not match.
std::vector<std::string> captured(const std::string& text, const std::string& pattern) {
    // Returns groups from 1 on, leaving out the whole match at index 0; an optional group that
    // took no part comes back as an empty string.
    std::smatch match;
    if (!std::regex_search(text, match, std::regex(pattern))) return {};
    return std::vector<std::string>(match.begin() + 1, match.end());
}

// Does nothing and returns 0, for tests that check only what the launcher does around the program.
int quiet_program(Pc&, const std::vector<std::string>&) { return 0; }

TEST_F(LauncherTest, CommandLinesThatMakeNoSenseAreRefusedBeforeTheProgramStarts) {
    const struct {
        std::vector<std::string> options;
        std::string message;
    } cases[] = {
        {{"--interface=glass"}, "--interface must be one of: terminal, headless"},
        {{"--interface=headless", "--drive=G=games"}, "drive letters are A to F"},
        {{"--interface=headless", "--drive=B"}, "--drive takes LETTER=DIR"},
        {{"--interface=headless", "--seed=-1"}, "--seed takes a whole number"},
        {{"--interface=headless", "--keys=A{F13}"}, "unknown key {F13} in key script"},
        {{"--interface=headless", "--keys=A{ENTER"}, "unclosed { in key script"},
        {{"--interface=headless", "--keys-file=/nonexistent/KEYS.TXT"}, "cannot read key script file"},
    };
    for (const auto& c : cases) {
        const Launched launched = launch_with(c.options, quiet_program);
        EXPECT_EQ(launched.status, 2) << c.message;
        EXPECT_FALSE(launched.program_ran) << c.message;
        // rfind starting at 0 can match only at the start, so comparing its result with 0 checks
        // that the errors begin with "prog: ".
        EXPECT_EQ(launched.errors.rfind("prog: ", 0), 0u) << launched.errors;
        EXPECT_NE(launched.errors.find(c.message), std::string::npos) << launched.errors;
    }
}

LaunchSettings program_with_options() {
    LaunchSettings settings;
    settings.usage = {"usage: prog [--fast] [--to=X] NAME\n", "\nDoes things.\n"};
    // "--to=" ends in an equals sign and so takes a value, while "--fast" takes none. That is why
    // both "--fast=1" and a bare "--to" are refused below.
    settings.options = {"--fast", "--to="};
    return settings;
}

// An option nobody knows is named, with the program's usage, before anything starts; the
// program's own options reach it with its other arguments.
TEST_F(LauncherTest, AnOptionThatNeitherThePlatformNorTheProgramKnowsIsRefused) {
    const LaunchSettings settings = program_with_options();
    const struct {
        std::vector<std::string> options;
        std::string refused;
    } cases[] = {
        {{"--interface=headless", "--slow"}, "--slow"},
        {{"--interface=headless", "NAME", "--fast=1"}, "--fast=1"},
        {{"--interface=headless", "--to"}, "--to"},
        {{"--", "NAME"}, "--"},
    };
    // A lone "--" is not read as the end of options; it is refused like any unknown option. The
    // message is exactly the refused option, the usage line and a pointer to --help.
    for (const auto& c : cases) {
        const Launched launched = launch_with(c.options, quiet_program, settings);
        EXPECT_EQ(launched.status, 2) << c.refused;
        EXPECT_FALSE(launched.program_ran) << c.refused;
        EXPECT_EQ(launched.errors, "prog: unknown option " + c.refused +
                                       "\nusage: prog [--fast] [--to=X] NAME\n(prog --help lists every option)\n");
    }
    // The platform's own options, including an empty --keys, are taken out, and the program gets
    // its own options and its name argument in the order given.
    const Launched known =
        launch_with({"--interface=headless", "--fast", "--to=B", "NAME", "--keys="}, quiet_program, settings);
    EXPECT_EQ(known.status, 0) << known.errors;
    EXPECT_EQ(known.arguments, (std::vector<std::string>{"--fast", "--to=B", "NAME"}));
}

TEST_F(LauncherTest, HelpAndVersionAnswerWhereverTheyStandAndEnd) {
    const LaunchSettings settings = program_with_options();
    // --help answers even after an unknown interface and an unknown option. It prints the
    // program's usage and description before the platform's options, and ends with 0 without
    // starting the program.
    const Launched help = launch_with({"--interface=glass", "--slow", "--help"}, quiet_program, settings);
    EXPECT_EQ(help.status, 0);
    EXPECT_FALSE(help.program_ran);
    EXPECT_EQ(help.output.rfind("usage: prog [--fast] [--to=X] NAME\n\nDoes things.\n\nplatform options", 0), 0u)
        << help.output;
    for (const char* option : {"--interface=NAME", "--keys=TEXT", "--keys-file=FILE", "--dump-screen=FILE",
                               "--dump-state=FILE", "--drive=LETTER=DIR", "--printer=FILE", "--seed=N",
                               "--kit-folder=DIR", "--version"})
        EXPECT_NE(help.output.find(option), std::string::npos) << option;
    EXPECT_EQ(help.errors, "");

    // --version still answers after a positional argument. The regex requires the whole output to
    // be one line holding a three-part dotted version.
    const Launched version = launch_with({"NAME", "--version"}, quiet_program, settings);
    EXPECT_EQ(version.status, 0);
    EXPECT_FALSE(version.program_ran);
    EXPECT_EQ(captured(version.output, R"re(^prog \(STORYLOOM\) (\d+\.\d+\.\d+)\n$)re").size(), 1u) << version.output;
}

// The kit's own files are where --kit-folder says, else beside the program.
TEST_F(LauncherTest, TheKitFolderIsTheOneNamedElseBesideTheProgram) {
    // The file is written in upper case while the program asks for "catalog", and kit_copy still
    // finds it and returns the stored name.
    folder_.write("CATALOG", "the kit's catalog");
    std::optional<std::filesystem::path> named;
    std::optional<std::filesystem::path> beside;
    launch_with({"--interface=headless", "--kit-folder=" + folder_.path().string()},
                [&](Pc& pc, const std::vector<std::string>&) {
                    named = pc.files.kit_copy("catalog");
                    return 0;
                });
    launch_with({"--interface=headless"}, [&](Pc& pc, const std::vector<std::string>&) {
        beside = pc.files.kit_copy("CATALOG");
        return 0;
    });
    EXPECT_EQ(named, folder_.path() / "CATALOG");
    // The test program's folder holds no kit files.
    EXPECT_EQ(beside, std::nullopt);
}

// Keys join in the order of the options: "ab", then "cd" and Enter from the file, then "e". The
// file's final line end adds no key, which is why six reads suffice.
TEST_F(LauncherTest, KeysFromBothOptionsArriveInTheOrderGiven) {
    folder_.write("KEYS.TXT", "cd{ENTER}\n");
    std::string typed;
    const Launched launched = launch_with(
        {"--interface=headless", "--keys=ab", "--keys-file=" + path_of("KEYS.TXT"), "--keys=e"},
        [&](Pc& pc, const std::vector<std::string>&) {
            // read_key's result is cast to char, so Enter appears as '\r' in typed.
            for (int i = 0; i < 6; ++i) typed += static_cast<char>(pc.console.read_key());
            return 0;
        });
    EXPECT_EQ(launched.status, 0) << launched.errors;
    EXPECT_EQ(typed, "abcd\re");
}

TEST_F(LauncherTest, LineEndsInAKeyScriptFileAreNoKeys) {
    // Neither CR LF nor LF line ends, nor the empty line between them, add keys. What remains is
    // look, Enter, n, Enter, q: eight keys in all.
    folder_.write("WALK.TXT", "look{ENTER}\r\nn{ENTER}\n\nq\n");
    std::string typed;
    const Launched launched = launch_with({"--interface=headless", "--keys-file=" + path_of("WALK.TXT")},
                                          [&](Pc& pc, const std::vector<std::string>&) {
                                              for (int i = 0; i < 8; ++i) typed += static_cast<char>(pc.console.read_key());
                                              return 0;
                                          });
    EXPECT_EQ(launched.status, 0) << launched.errors;
    EXPECT_EQ(typed, "look\rn\rq");
}

// The state dump of a run that beeps, moves the cursor and waits for a key the script
// lacks: every field read back.
TEST_F(LauncherTest, TheStateDumpHoldsCellsCursorBeepsAndHowTheProgramEnded) {
    // An empty --keys gives a script with no keys, so read_key ends the run with status 3 and the
    // reason "script used up", and the state dump is still written.
    const Launched launched = launch_with(
        {"--interface=headless", "--keys=", "--dump-state=" + path_of("state.json")},
        [](Pc& pc, const std::vector<std::string>&) {
            pc.console.set_colours(14, 1);
            pc.console.print("Hi");
            pc.console.set_colours(7, 0);
            pc.console.beep();
            pc.console.beep();
            pc.console.locate(5, 10);
            pc.console.read_key();
            return 0;
        });
    EXPECT_EQ(launched.status, 3);
    const std::string state = folder_.read("state.json");
    using Fields = std::vector<std::string>;
    // H and i yellow on blue, then a blank in the colours of a cleared screen.
    const std::string cell = R"re(\[(\d+),(\d+),(\d+)\])re";
    // Each cell is dumped as a three-number array of code, foreground and background. The first
    // row opens with the two printed cells and then one cleared cell.
    EXPECT_EQ(captured(state, R"re("rows": \[\s*\[)re" + cell + "," + cell + "," + cell),
              (Fields{"72", "14", "1", "105", "14", "1", "32", "7", "0"}))
        << state.substr(0, 200);
    // That is 1 for the list of rows, 25 rows, 2000 cells and 1 for the palette, 2027 in all; any
    // other bracket in the dump would change the count.
    EXPECT_EQ(std::count(state.begin(), state.end(), '['), 1 + 25 + 25 * 80 + 1) << "25 rows of 80 cells, the palette";
    EXPECT_EQ(captured(state, R"re("mode": "([^"]*)")re"), Fields{"text"});
    // The regex captures the palette's first two entries, skips five, and captures the next two,
    // so it checks entries 0, 1, 7 and 8.
    EXPECT_EQ(captured(state, R"re("palette": \[(\d+), (\d+)(?:, \d+){5}, (\d+), (\d+))re"),
              (Fields{"0", "1", "7", "56"}))
        << "the text colours, brown as 20, the bright ones from 56";
    // locate(5, 10) reads back as row 5, column 10. The colours are the last ones set, 7 on 0, not
    // the ones the text was printed in.
    EXPECT_EQ(captured(state, R"re("cursor": \{"row": (\d+), "column": (\d+)\})re"), (Fields{"5", "10"}));
    EXPECT_EQ(captured(state, R"re("colours": \{"foreground": (\d+), "background": (\d+)\})re"), (Fields{"7", "0"}));
    EXPECT_EQ(captured(state, R"re("beeps": (\d+))re"), Fields{"2"});
    EXPECT_EQ(captured(state, R"re("exit": \{"status": (\d+), "reason": "([^"]*)"\})re"),
              (Fields{"3", "script used up"}));
}

TEST_F(LauncherTest, DumpsAreWrittenAfterAnInternalFailure) {
    const Launched launched =
        launch_with({"--interface=headless", "--dump-screen=" + path_of("screen.txt"),
                     "--dump-state=" + path_of("state.json")},
                    [](Pc& pc, const std::vector<std::string>&) -> int {
                        pc.console.print("half done");
                        throw std::logic_error("an impossible state");
                    });
    // An exception that escapes the program ends the launch with status 70, and its what() text
    // follows "prog: " on standard error. Both dumps are still written, and the screen dump starts
    // with the printed text followed by a blank.
    EXPECT_EQ(launched.status, 70);
    EXPECT_EQ(launched.errors, "prog: an impossible state\n");
    EXPECT_EQ(folder_.read("screen.txt").substr(0, 10), "half done ");
    EXPECT_EQ(captured(folder_.read("state.json"), R"re("exit": \{"status": (\d+), "reason": "([^"]*)"\})re"),
              (std::vector<std::string>{"70", "internal failure"}));
}

}  // namespace
}  // namespace platform
