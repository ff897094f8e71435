#pragma once
// Files that take their places together (the files of one picture): each is written whole
// under a temporary name beside its place, and only when every one of them is written are
// they renamed into place. Until then an earlier file of any of those names stays as it
// was, and a set that cannot be written leaves nothing behind.
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "platform/files/dos_files.h"

namespace platform {

class FileSetOutput {
public:
    explicit FileSetOutput(const DosFiles& files) : files_(files) {}
    // Removes the temporary files of a set not put in place.
    ~FileSetOutput();
    FileSetOutput(const FileSetOutput&) = delete;
    FileSetOutput& operator=(const FileSetOutput&) = delete;

    // The temporary file of a place: its Linux name with this added, in the same folder.
    static constexpr std::string_view partial_suffix = ".partial";

    // Writes `bytes` as the whole of the file `dos_name`, for now under its temporary
    // name. Neither is ever written through a symbolic link (75). Failures throw their
    // RunTimeError (61 for a full disk, 64 for a bad name...).
    void add(std::string_view dos_name, std::string_view bytes);

    // Puts every file added into its place, replacing an earlier file there. First makes
    // sure that each earlier file may be replaced (one that may not be written, a folder
    // or a symbolic link in its place: 70 or 75), so that a refusal leaves every earlier
    // file as it was; then renames them in the order they were added.
    void put_in_place();

private:
    struct Pending {
        std::filesystem::path place;
        std::filesystem::path partial;
    };
    void discard() noexcept;

    const DosFiles& files_;
    std::vector<Pending> pending_;
};

}  // namespace platform
