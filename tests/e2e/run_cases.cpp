// Runs the programs of the kit headless on every case folder under cases/<program>/<case>/
// and compares what they leave behind with the case's expectations. A case folder holds:
//   args               optional; one program argument a line, after --interface=headless
//   examples           optional; names of files of the kit's examples/ folder, copied into
//                      the working folder first (a game's source, its pictures)
//   compile            optional; sources compiled there with `sloom --batch --to=C` before the
//                      run, one a line, in order (a game to play)
//   keys               the key script (--keys-file=)
//   input/             copied into a fresh working folder in which the program runs
//   expected/screen.txt   the final screen (--dump-screen=), compared exactly
//   expected/colours.txt  optional; the final screen's colours (--dump-state=), compared exactly
//   expected/status       the exit status
//   expected/files/       files the run must leave in the working folder, byte for byte
//   expected/absent       optional; names that must not exist afterwards (any case)
//   expected/beeps        optional; how many times the program beeped (--dump-state=)
//   expected/picture.png  optional; the final picture (--dump-picture=), compared pixel by pixel
// Given --regenerate (only tests/e2e/regenerate does that) the run rewrites screen.txt,
// status, colours.txt, beeps and picture.png where there are such, and the files already
// in expected/files instead of comparing. A test run never regenerates: with STORYLOOM_REGENERATE set in the
// environment every case fails, since whoever set it expects expectations to be
// rewritten, which a passing run would hide.
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <iostream>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "case_files.h"
#include "case_pictures.h"
#include "child_process.h"
#include "screen_colours.h"

namespace fs = std::filesystem;

namespace {

constexpr std::chrono::seconds default_deadline{20};

// The programs' binaries, as the build placed them.
const std::map<std::string, fs::path>& program_paths() {
    static const std::map<std::string, fs::path> paths = {
#ifdef STORYLOOM_SLTABS_PATH
        {"sltabs", STORYLOOM_SLTABS_PATH},
#endif
#ifdef STORYLOOM_SLOOM_PATH
        {"sloom", STORYLOOM_SLOOM_PATH},
#endif
#ifdef STORYLOOM_SLDRAW_PATH
        {"sldraw", STORYLOOM_SLDRAW_PATH},
#endif
#ifdef STORYLOOM_SLPLAY_PATH
        {"slplay", STORYLOOM_SLPLAY_PATH},
#endif
    };
    return paths;
}

// Set by main() from the command line.
bool regenerate_option = false;

bool regenerating() { return regenerate_option; }

bool regeneration_asked_by_environment() { return std::getenv("STORYLOOM_REGENERATE") != nullptr; }

// Sanitizer builds run slower; STORYLOOM_E2E_DEADLINE (seconds) gives them more time.
std::chrono::seconds deadline() {
    const char* value = std::getenv("STORYLOOM_E2E_DEADLINE");
    if (value == nullptr) return default_deadline;
    const long seconds = std::strtol(value, nullptr, 10);
    return seconds > 0 ? std::chrono::seconds(seconds) : default_deadline;
}

// Test names keep letters, digits and underscores only, so that a case can be picked
// with --gtest_filter (where "-" starts the negative patterns).
std::string test_name_for(const std::string& folder_name) {
    std::string name = folder_name;
    for (char& c : name)
        if (!std::isalnum(static_cast<unsigned char>(c)) && c != '_') c = '_';
    return name;
}

// A fresh folder under the system's temporary folder.
fs::path make_scratch_folder() {
    std::string pattern = (fs::temp_directory_path() / "storyloom-e2e-XXXXXX").string();
    if (mkdtemp(pattern.data()) == nullptr) throw std::runtime_error("cannot create a scratch folder");
    return pattern;
}

class CaseRun : public testing::Test {
public:
    CaseRun(std::string program, fs::path case_folder)
        : program_(std::move(program)), case_folder_(std::move(case_folder)) {}

    void TestBody() override {
        const auto found = program_paths().find(program_);
        if (found == program_paths().end()) GTEST_SKIP() << program_ << " is not part of this build";
        if (!regenerating() && regeneration_asked_by_environment())
            FAIL() << "STORYLOOM_REGENERATE is set, but a test run never rewrites expectations: "
                      "unset it, and regenerate with tests/e2e/regenerate";
        const fs::path expected = case_folder_ / "expected";
        if (!regenerating() && !fs::exists(expected / "screen.txt"))
            FAIL() << "no expected/screen.txt: write one with tests/e2e/regenerate " << case_folder_.string();

        const fs::path scratch = make_scratch_folder();
        const fs::path work = scratch / "work";
        fs::create_directories(work);
        if (fs::is_directory(case_folder_ / "input"))
            fs::copy(case_folder_ / "input", work, fs::copy_options::recursive);
        for (const std::string& name : e2e::non_empty_lines(case_folder_ / "examples"))
            fs::copy_file(fs::path(STORYLOOM_E2E_EXAMPLES_PATH) / name, work / name, fs::copy_options::overwrite_existing);
        for (const std::string& source : e2e::non_empty_lines(case_folder_ / "compile")) {
            const auto compiler = program_paths().find("sloom");
            if (compiler == program_paths().end()) GTEST_SKIP() << "sloom, which compiles the game, is not part of this build";
            const e2e::ChildResult compiled =
                e2e::run_child(compiler->second, {"--batch", "--to=C", "--quiet", source}, work, scratch / "compile.txt",
                               scratch / "compile-errors.txt", deadline());
            ASSERT_EQ(compiled.exit_status, 0) << "sloom could not compile " << source << ": "
                                               << e2e::read_file(scratch / "compile-errors.txt").value_or("") << compiled.failure;
        }

        std::vector<std::string> arguments{"--interface=headless"};
        for (const std::string& argument : e2e::non_empty_lines(case_folder_ / "args")) arguments.push_back(argument);
        if (fs::exists(case_folder_ / "keys"))
            arguments.push_back("--keys-file=" + fs::absolute(case_folder_ / "keys").string());
        const fs::path screen_file = scratch / "screen.txt";
        arguments.push_back("--dump-screen=" + screen_file.string());
        const bool with_colours = fs::exists(expected / "colours.txt");
        const bool with_beeps = fs::exists(expected / "beeps");
        const fs::path state_file = scratch / "state.json";
        if (with_colours || with_beeps) arguments.push_back("--dump-state=" + state_file.string());
        const bool with_picture = fs::exists(expected / "picture.png");
        const fs::path picture_file = scratch / "picture.png";
        if (with_picture) arguments.push_back("--dump-picture=" + picture_file.string());

        const e2e::ChildResult result = e2e::run_child(found->second, arguments, work, scratch / "stdout.txt",
                                                      scratch / "stderr.txt", deadline());
        ASSERT_TRUE(result.failure.empty()) << result.failure;
        ASSERT_FALSE(result.timed_out) << program_ << " did not end within " << deadline().count()
                                       << " s (waiting for a key the script lacks?); files kept in "
                                       << scratch.string();
        Outcome outcome;
        outcome.screen = e2e::read_file(screen_file).value_or("");
        outcome.errors = e2e::read_file(scratch / "stderr.txt").value_or("");
        outcome.status = result.exit_status;
        if (with_colours || with_beeps) {
            const auto state = e2e::read_file(state_file);
            ASSERT_TRUE(state) << "no state dump was written; files kept in " << scratch.string();
            if (with_colours) outcome.colours = e2e::colour_runs(*state);
            if (with_beeps) outcome.beeps = beep_count(*state);
        }
        if (with_picture) outcome.picture = picture_file;

        if (regenerating())
            regenerate(expected, work, outcome);
        else
            compare(expected, work, outcome);

        if (HasFailure())
            std::cout << "the run's files are kept in " << scratch.string() << "\n";
        else
            fs::remove_all(scratch);
    }

private:
    // What a run left behind, besides its files; the optional parts only where the case
    // expects them.
    struct Outcome {
        std::string screen;
        std::string errors;
        int status = 0;
        std::optional<std::string> colours;
        std::optional<std::string> beeps;
        std::optional<fs::path> picture;
    };

    // The beep count of a state dump, as its digits; empty when the dump has none.
    static std::string beep_count(const std::string& state) {
        const std::string key = "\"beeps\": ";
        const std::size_t at = state.find(key);
        if (at == std::string::npos) return "";
        std::size_t end = at + key.size();
        while (end < state.size() && std::isdigit(static_cast<unsigned char>(state[end]))) ++end;
        return state.substr(at + key.size(), end - at - key.size());
    }

    void compare(const fs::path& expected, const fs::path& work, const Outcome& outcome) {
        const std::string screen_report =
            e2e::screen_differences(e2e::read_file(expected / "screen.txt").value_or(""), outcome.screen);
        if (!screen_report.empty()) ADD_FAILURE() << "the final screen differs:\n" << screen_report;
        if (outcome.colours) {
            const std::string colour_report =
                e2e::screen_differences(e2e::read_file(expected / "colours.txt").value_or(""), *outcome.colours);
            if (!colour_report.empty()) ADD_FAILURE() << "the final screen's colours differ:\n" << colour_report;
        }
        if (outcome.beeps) {
            const auto expected_beeps = e2e::non_empty_lines(expected / "beeps");
            EXPECT_EQ(*outcome.beeps, expected_beeps.empty() ? "" : expected_beeps.front()) << "beeps";
        }
        if (outcome.picture) {
            const std::string picture_report = e2e::picture_differences(expected / "picture.png", *outcome.picture);
            if (!picture_report.empty()) ADD_FAILURE() << "the final picture differs: " << picture_report;
        }
        const auto expected_status = e2e::non_empty_lines(expected / "status");
        ASSERT_FALSE(expected_status.empty()) << "expected/status is missing";
        EXPECT_EQ(std::to_string(outcome.status), expected_status.front())
            << "exit status; standard error said:\n" << outcome.errors;
        for (const fs::path& name : e2e::files_under(expected / "files")) {
            const auto actual = e2e::read_file(work / name);
            if (!actual) {
                ADD_FAILURE() << name.string() << " was not written";
                continue;
            }
            const std::string file_report = e2e::byte_differences(*e2e::read_file(expected / "files" / name), *actual);
            if (!file_report.empty()) ADD_FAILURE() << name.string() << " differs: " << file_report;
        }
        for (const std::string& name : e2e::non_empty_lines(expected / "absent"))
            EXPECT_FALSE(e2e::exists_in_any_case(work, name)) << name << " should not exist";
    }

    // Only the files the case already lists are rewritten, colours.txt, beeps and
    // picture.png included: adding one to the expectations is a decision, not a side effect
    // of regenerating.
    void regenerate(const fs::path& expected, const fs::path& work, const Outcome& outcome) {
        e2e::write_file(expected / "screen.txt", outcome.screen);
        if (outcome.colours) e2e::write_file(expected / "colours.txt", *outcome.colours);
        if (outcome.beeps) e2e::write_file(expected / "beeps", *outcome.beeps + "\n");
        if (outcome.picture) {
            if (fs::exists(*outcome.picture))
                fs::copy_file(*outcome.picture, expected / "picture.png", fs::copy_options::overwrite_existing);
            else
                ADD_FAILURE() << "no picture was written, so it cannot be regenerated";
        }
        e2e::write_file(expected / "status", std::to_string(outcome.status) + "\n");
        for (const fs::path& name : e2e::files_under(expected / "files")) {
            const auto actual = e2e::read_file(work / name);
            if (!actual) {
                ADD_FAILURE() << name.string() << " was not written, so it cannot be regenerated";
                continue;
            }
            e2e::write_file(expected / "files" / name, *actual);
        }
        std::cout << "regenerated " << case_folder_.string() << "\n";
    }

    std::string program_;
    fs::path case_folder_;
};

std::vector<fs::path> sorted_folders(const fs::path& folder) {
    std::vector<fs::path> folders;
    std::error_code error;
    if (!fs::is_directory(folder, error)) return folders;
    for (const auto& entry : fs::directory_iterator(folder))
        if (entry.is_directory()) folders.push_back(entry.path());
    std::sort(folders.begin(), folders.end());
    return folders;
}

void register_cases(const fs::path& cases_folder) {
    for (const fs::path& program_folder : sorted_folders(cases_folder)) {
        const std::string program = program_folder.filename().string();
        for (const fs::path& case_folder : sorted_folders(program_folder)) {
            testing::RegisterTest(test_name_for(program).c_str(),
                                  test_name_for(case_folder.filename().string()).c_str(), nullptr, nullptr,
                                  __FILE__, __LINE__,
                                  [=]() -> testing::Test* { return new CaseRun(program, case_folder); });
        }
    }
}

}  // namespace

int main(int argc, char** argv) {
    testing::InitGoogleTest(&argc, argv);
    for (int i = 1; i < argc; ++i)
        if (std::string(argv[i]) == "--regenerate") regenerate_option = true;
    register_cases(STORYLOOM_E2E_CASES_PATH);
    return RUN_ALL_TESTS();
}
