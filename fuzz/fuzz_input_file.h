#pragma once
// The fuzzers hand their input to the programs as files: one private folder per process,
// mapped as every drive, rewritten for each input. The folder stands alone inside a
// private parent, so that a file written beside it (a name that climbed out of its drive)
// shows up at once.
#include <unistd.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>
#include <system_error>

#include "platform/files/dos_files.h"

namespace fuzzing {

class FuzzFolder {
public:
    FuzzFolder()
        : parent_(std::filesystem::temp_directory_path() / ("storyloom-fuzz-" + std::to_string(::getpid()))),
          folder_(parent_ / "drive") {
        std::filesystem::create_directories(folder_);
        for (char drive = platform::first_drive; drive <= platform::last_drive; ++drive) files_.map_drive(drive, folder_);
    }
    ~FuzzFolder() {
        std::error_code ignored;
        std::filesystem::remove_all(parent_, ignored);
    }
    FuzzFolder(const FuzzFolder&) = delete;
    FuzzFolder& operator=(const FuzzFolder&) = delete;

    // Empties the folder, so that no input sees what an earlier one left.
    void reset() {
        for (const auto& entry : std::filesystem::directory_iterator(folder_)) std::filesystem::remove_all(entry.path());
    }
    void write(const std::string& name, const std::uint8_t* data, std::size_t size) {
        std::ofstream(folder_ / name, std::ios::binary).write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
    }
    // True when the private parent holds nothing but the folder: nothing was written
    // outside the drives.
    bool nothing_outside() const {
        std::size_t entries = 0;
        for ([[maybe_unused]] const auto& entry : std::filesystem::directory_iterator(parent_)) ++entries;
        return entries == 1 && std::filesystem::is_directory(folder_);
    }
    const std::filesystem::path& path() const { return folder_; }
    platform::DosFiles& files() { return files_; }

private:
    std::filesystem::path parent_;
    std::filesystem::path folder_;
    platform::DosFiles files_;
};

}  // namespace fuzzing
