#include "platform/backends/launcher.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <csignal>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <iostream>
#include <memory>
#include <new>
#include <optional>
#include <sstream>
#include <stdexcept>

#include "platform/backends/headless_backend.h"
#include "platform/backends/key_script.h"
#include "platform/backends/screen_dump.h"
#include "platform/backends/terminal_backend.h"
#include "platform/program_end.h"

namespace platform {

namespace {

constexpr int usage_status = 2;
constexpr int failure_status = 70;
// Memory that runs out is a failure of the machine, as a full disk is, not of the program.
constexpr int out_of_memory_status = 2;
constexpr const char* out_of_memory_text = "out of memory";

struct PlatformOptions {
    std::optional<std::string> interface;
    std::string keys;
    std::string dump_screen;
    std::string dump_state;
    std::string printer;
    std::vector<std::pair<char, std::string>> drives;
    std::vector<std::string> program_arguments;
};

struct UsageError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

// A key script file must be a plain file: a device, a pipe or a folder would be read for
// ever, wait for a writer, or read as nothing.
std::string read_key_script_file(const std::string& path) {
    const int descriptor = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (descriptor < 0) throw UsageError("cannot read key script file " + path + ": " + std::strerror(errno));
    struct stat status {};
    const bool plain = ::fstat(descriptor, &status) == 0 && S_ISREG(status.st_mode);
    ::close(descriptor);
    if (!plain) throw UsageError("key script file " + path + " is not a plain file");
    std::ifstream in(path, std::ios::binary);
    if (!in) throw UsageError("cannot read key script file " + path);
    std::ostringstream text;
    text << in.rdbuf();
    std::string script = text.str();
    // A key script file usually ends with a line end that is not meant as a key.
    while (!script.empty() && (script.back() == '\n' || script.back() == '\r')) script.pop_back();
    return script;
}

PlatformOptions parse_options(int argc, char** argv) {
    PlatformOptions options;
    auto value_of = [](std::string_view argument, std::string_view option) -> std::optional<std::string> {
        if (argument.substr(0, option.size()) == option) return std::string(argument.substr(option.size()));
        return std::nullopt;
    };
    for (int i = 1; i < argc; ++i) {
        std::string_view argument = argv[i];
        if (auto v = value_of(argument, "--interface=")) {
            if (*v != "terminal" && *v != "headless") throw UsageError("--interface must be terminal or headless");
            options.interface = *v;
        } else if (auto v = value_of(argument, "--keys=")) {
            options.keys += *v;
        } else if (auto v = value_of(argument, "--keys-file=")) {
            options.keys += read_key_script_file(*v);
        } else if (auto v = value_of(argument, "--dump-screen=")) {
            options.dump_screen = *v;
        } else if (auto v = value_of(argument, "--dump-state=")) {
            options.dump_state = *v;
        } else if (auto v = value_of(argument, "--printer=")) {
            options.printer = *v;
        } else if (auto v = value_of(argument, "--drive=")) {
            if (v->size() < 3 || (*v)[1] != '=') throw UsageError("--drive takes LETTER=DIR, e.g. --drive=B=games");
            char letter = static_cast<char>(std::toupper(static_cast<unsigned char>((*v)[0])));
            if (letter < first_drive || letter > last_drive) throw UsageError("drive letters are A to F");
            options.drives.emplace_back(letter, v->substr(2));
        } else {
            options.program_arguments.emplace_back(argument);
        }
    }
    return options;
}

void write_file(const std::string& path, const std::string& contents) {
    if (path.empty()) return;
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out << contents;
    if (!out) std::cerr << "cannot write " << path << "\n";
}

std::unique_ptr<Backend> make_backend(const PlatformOptions& options, LaunchSettings settings) {
    if (settings.batch) return std::make_unique<BatchBackend>();
    std::string interface = options.interface.value_or(isatty(STDOUT_FILENO) ? "terminal" : "headless");
    if (interface == "headless") return std::make_unique<HeadlessBackend>(parse_key_script(options.keys));
    return std::make_unique<TerminalBackend>();
}

}  // namespace

int launch(int argc, char** argv, const Program& program, LaunchSettings settings) {
    const std::string program_name = argc > 0 ? argv[0] : "program";
    // A file size limit is a full disk: the write that meets it fails (error 61) instead
    // of ending the program half way through a file.
    std::signal(SIGXFSZ, SIG_IGN);
    PlatformOptions options;
    std::unique_ptr<Backend> backend;
    try {
        options = parse_options(argc, argv);
        backend = make_backend(options, settings);
    } catch (const UsageError& e) {
        std::cerr << program_name << ": " << e.what() << "\n";
        return usage_status;
    } catch (const KeyScriptError& e) {
        std::cerr << program_name << ": " << e.what() << "\n";
        return usage_status;
    } catch (const std::exception& e) {
        std::cerr << program_name << ": cannot start the terminal interface: " << e.what()
                  << "\n(use --interface=headless with a key script to run without a terminal)\n";
        return usage_status;
    }

    Pc pc(*backend);
    int status = exit_status::normal;
    std::string reason = "normal end";
    std::string failure;
    try {
        for (const auto& [letter, folder] : options.drives) pc.files.map_drive(letter, folder);
        pc.printer.set_output_file(options.printer);
        status = program(pc, options.program_arguments);
        pc.console.present();
    } catch (const ProgramEnd& end) {
        status = end.status;
        reason = end.reason;
    } catch (const std::bad_alloc&) {
        status = out_of_memory_status;
        reason = out_of_memory_text;
        failure = out_of_memory_text;
    } catch (const std::exception& e) {
        status = failure_status;
        reason = "internal failure";
        failure = e.what();
    }
    // The terminal is given back before anything is said on standard error.
    backend.reset();
    if (!failure.empty()) std::cerr << program_name << ": " << failure << "\n";
    write_file(options.dump_screen, screen_text(pc.console.screen()));
    write_file(options.dump_state, state_json(pc.console, status, reason));
    return status;
}

}  // namespace platform
