#pragma once
// The fuzzers hand their input to the programs as files: one private folder per process,
// mapped as every drive, rewritten for each input.
#include <unistd.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>

#include "platform/dos_files.h"

namespace fuzzing {

class FuzzFolder {
public:
    FuzzFolder()
        : folder_(std::filesystem::temp_directory_path() / ("storyloom-fuzz-" + std::to_string(::getpid()))) {
        std::filesystem::create_directories(folder_);
        for (char drive = platform::first_drive; drive <= platform::last_drive; ++drive) files_.map_drive(drive, folder_);
    }
    // Empties the folder, so that no input sees what an earlier one left.
    void reset() {
        for (const auto& entry : std::filesystem::directory_iterator(folder_)) std::filesystem::remove_all(entry.path());
    }
    void write(const std::string& name, const std::uint8_t* data, std::size_t size) {
        std::ofstream(folder_ / name, std::ios::binary).write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
    }
    const std::filesystem::path& path() const { return folder_; }
    platform::DosFiles& files() { return files_; }

private:
    std::filesystem::path folder_;
    platform::DosFiles files_;
};

}  // namespace fuzzing
