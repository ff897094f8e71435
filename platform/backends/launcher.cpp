#include "platform/backends/launcher.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <charconv>
#include <csignal>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <memory>
#include <new>
#include <optional>
#include <sstream>
#include <stdexcept>

#include "platform/backends/faces.h"
#include "platform/backends/headless_backend.h"
#include "platform/backends/key_script.h"
#include "platform/backends/screen_dump.h"
#include "platform/program_end.h"
#include "platform/screen/png_writer.h"
#include "platform/screen/renderer.h"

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
    std::string dump_picture;
    Adapter adapter = Adapter::ega;
    std::string printer;
    std::optional<std::uint32_t> seed;
    std::optional<std::string> kit_folder;
    std::vector<std::pair<char, std::string>> drives;
    std::vector<std::string> program_arguments;
};

struct UsageError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

// An option that neither the platform nor the program knows: refused with the usage.
struct UnknownOption {
    std::string option;
};

constexpr std::string_view help_option = "--help";
constexpr std::string_view version_option = "--version";
constexpr std::string_view option_start = "--";

// Where the kit's own files are looked for unless --kit-folder names the place: beside
// the program (a build, or a kit unpacked into one folder), then where an installation
// puts them, share/storyloom beside the program's bin folder.
constexpr std::string_view installed_kit_folder = "../share/storyloom";

std::vector<std::filesystem::path> default_kit_folders() {
    std::error_code error;
    const std::filesystem::path program = std::filesystem::read_symlink("/proc/self/exe", error);
    if (error) return {};
    const std::filesystem::path folder = program.parent_path();
    return {folder, (folder / installed_kit_folder).lexically_normal()};
}

bool program_takes(const LaunchSettings& settings, std::string_view argument) {
    for (std::string_view option : settings.options) {
        if (option.ends_with('=') ? argument.starts_with(option) : argument == option) return true;
    }
    return false;
}

struct FaceUnavailable {
    std::string face;
    std::string reason;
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
    // Line ends lay a script out (a walkthrough, one command a line) and are no keys: the
    // Enter key is written {ENTER}.
    std::erase_if(script, [](char c) { return c == '\n' || c == '\r'; });
    return script;
}

std::uint32_t seed_from(const std::string& text) {
    std::uint32_t seed = 0;
    auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), seed);
    if (text.empty() || error != std::errc() || end != text.data() + text.size()) {
        throw UsageError("--seed takes a whole number from 0 to 4294967295");
    }
    return seed;
}

PlatformOptions parse_options(int argc, char** argv, const LaunchSettings& settings) {
    PlatformOptions options;
    auto value_of = [](std::string_view argument, std::string_view option) -> std::optional<std::string> {
        if (argument.substr(0, option.size()) == option) return std::string(argument.substr(option.size()));
        return std::nullopt;
    };
    for (int i = 1; i < argc; ++i) {
        std::string_view argument = argv[i];
        if (auto v = value_of(argument, "--interface=")) {
            if (face_named(*v) == nullptr) throw UsageError("--interface must be one of: " + face_names());
            options.interface = *v;
        } else if (auto v = value_of(argument, "--keys=")) {
            options.keys += *v;
        } else if (auto v = value_of(argument, "--keys-file=")) {
            options.keys += read_key_script_file(*v);
        } else if (auto v = value_of(argument, "--dump-screen=")) {
            options.dump_screen = *v;
        } else if (auto v = value_of(argument, "--dump-state=")) {
            options.dump_state = *v;
        } else if (auto v = value_of(argument, "--dump-picture=")) {
            options.dump_picture = *v;
        } else if (auto v = value_of(argument, "--adapter=")) {
            const auto adapter = adapter_named(*v);
            if (!adapter) throw UsageError("--adapter must be ega, cga or mono");
            options.adapter = *adapter;
        } else if (auto v = value_of(argument, "--printer=")) {
            options.printer = *v;
        } else if (auto v = value_of(argument, "--seed=")) {
            options.seed = seed_from(*v);
        } else if (auto v = value_of(argument, "--kit-folder=")) {
            options.kit_folder = *v;
        } else if (auto v = value_of(argument, "--drive=")) {
            if (v->size() < 3 || (*v)[1] != '=') throw UsageError("--drive takes LETTER=DIR, e.g. --drive=B=games");
            char letter = static_cast<char>(std::toupper(static_cast<unsigned char>((*v)[0])));
            if (letter < first_drive || letter > last_drive) throw UsageError("drive letters are A to F");
            options.drives.emplace_back(letter, v->substr(2));
        } else if (argument.starts_with(option_start) && !program_takes(settings, argument)) {
            throw UnknownOption{std::string(argument)};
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

// The face the command line names, or else the first of the program's preferred faces
// that can start here; headless when none can.
const Face& choose_face(const PlatformOptions& options, const LaunchSettings& settings) {
    if (options.interface) return *face_named(*options.interface);
    for (std::string_view name : settings.preferred_faces) {
        const Face* face = face_named(name);
        if (face != nullptr && (face->unavailable == nullptr || !face->unavailable())) return *face;
    }
    return *face_named("headless");
}

std::unique_ptr<Backend> make_backend(const PlatformOptions& options, const LaunchSettings& settings) {
    if (settings.batch) return std::make_unique<BatchBackend>();
    const Face& face = choose_face(options, settings);
    FaceSettings face_settings;
    face_settings.script = parse_key_script(options.keys);
    try {
        if (face.unavailable != nullptr) {
            if (auto reason = face.unavailable()) throw std::runtime_error(*reason);
        }
        return face.start(std::move(face_settings));
    } catch (const std::runtime_error& e) {
        throw FaceUnavailable{std::string(face.name), e.what()};
    }
}

}  // namespace

int launch(int argc, char** argv, const Program& program, LaunchSettings settings) {
    const std::string program_name = program_name_from(argc > 0 ? argv[0] : nullptr);
    // Asked for anywhere on the line, they answer before anything else is looked at.
    for (int i = 1; i < argc; ++i) {
        if (argv[i] == help_option) {
            std::cout << help_text(settings.usage) << std::flush;
            return exit_status::normal;
        }
        if (argv[i] == version_option) {
            std::cout << version_text(program_name) << std::flush;
            return exit_status::normal;
        }
    }
    // A file size limit is a full disk: the write that meets it fails (error 61) instead
    // of ending the program half way through a file.
    std::signal(SIGXFSZ, SIG_IGN);
    PlatformOptions options;
    std::unique_ptr<Backend> backend;
    try {
        options = parse_options(argc, argv, settings);
        backend = make_backend(options, settings);
    } catch (const UnknownOption& e) {
        std::cerr << program_name << ": unknown option " << e.option << "\n"
                  << short_usage_text(program_name, settings.usage);
        return usage_status;
    } catch (const UsageError& e) {
        std::cerr << program_name << ": " << e.what() << "\n";
        return usage_status;
    } catch (const KeyScriptError& e) {
        std::cerr << program_name << ": " << e.what() << "\n";
        return usage_status;
    } catch (const FaceUnavailable& e) {
        std::cerr << program_name << ": cannot start the " << e.face << " interface: " << e.reason
                  << "\n(use --interface=headless with a key script to run without a "
                  << (e.face == "window" ? "display" : "terminal") << ")\n";
        return usage_status;
    }

    Pc pc(*backend, options.adapter);
    int status = exit_status::normal;
    std::string reason = "normal end";
    std::string failure;
    try {
        for (const auto& [letter, folder] : options.drives) pc.files.map_drive(letter, folder);
        if (options.kit_folder)
            pc.files.set_kit_folders({*options.kit_folder});
        else
            pc.files.set_kit_folders(default_kit_folders());
        pc.printer.set_output_file(options.printer);
        if (options.seed) pc.random.fix_seed(*options.seed);
        status = program(pc, options.program_arguments);
        pc.console.present();
    } catch (const ProgramEnd& end) {
        status = end.status;
        reason = end.reason;
        failure = end.message;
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
    // Made only when asked for: a program that ran out of memory may have none to spare.
    if (!options.dump_screen.empty()) write_file(options.dump_screen, screen_text(pc.console.screen()));
    if (!options.dump_state.empty()) write_file(options.dump_state, state_json(pc.console, status, reason));
    if (!options.dump_picture.empty()) {
        RgbImage picture;
        render(pc.console.display(), picture);
        try {
            write_png(options.dump_picture, picture);
        } catch (const PngWriteError& e) {
            std::cerr << program_name << ": " << e.what() << "\n";
        }
    }
    return status;
}

}  // namespace platform
