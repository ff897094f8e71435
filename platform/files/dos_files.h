#pragma once
// DOS-style file names on a Linux file system. A name may start with a drive letter and
// a colon ("B:CAVE.SL1"), use "\" or "/" as separators, and is matched case-insensitively
// against existing files (an exact match first). Each drive letter A-F names a folder
// (by default the current directory), which is also that drive's root and current
// directory; no name ever leads outside its drive's folder. A name without a drive letter
// is on drive C, the disk the programs were started from. Trailing blanks of a name are
// ignored, as DOS ignored them. Failures throw RunTimeError with the run-time's error
// number: 64 for a malformed name (empty, control characters, wildcards where one file
// is meant), 76 for a missing folder or a ".." above the drive's folder, 71 for a drive
// whose folder is gone, 53 for a missing file. Names are read through symbolic links, but
// a file is never created, replaced, renamed or deleted through a linked folder below the
// drive's folder (75), so that nothing is written outside it.
#include <array>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/run_time_error.h"

namespace platform {

inline constexpr char first_drive = 'A';
inline constexpr char last_drive = 'F';
// The drive of a name that gives none: the one the program was started from.
inline constexpr char current_drive = 'C';

class DosFiles {
public:
    DosFiles();  // every drive names the current directory

    // Maps drive `letter` (A-F, either case; another letter is std::invalid_argument)
    // to `folder`, kept as an absolute path.
    void map_drive(char letter, std::filesystem::path folder);
    const std::filesystem::path& drive_folder(char letter) const;

    // The Linux path of an existing file (53 when there is none, 76 when a folder
    // on the way is missing, 64 for a malformed name).
    std::filesystem::path existing(std::string_view dos_name) const;
    // The Linux path under which to create or replace a file: the existing file when
    // one matches case-insensitively, else the name as given in its (existing) folder.
    // A folder on the way that is a symbolic link is refused with 75; the file itself is
    // opened with open_for_writing(), which refuses a link there. Errors name the file.
    std::filesystem::path for_writing(std::string_view dos_name) const;
    bool exists(std::string_view dos_name) const;
    // True when the name answers to a plain file this program can open for reading; false
    // for anything else (no such file, a folder or a device, no permission, a malformed
    // name, a drive without a disk), which is never a run-time error here.
    bool readable(std::string_view dos_name) const;

    // Names (without folder) of the files matching a pattern such as "*.ADV" or
    // "B:CAVE.SL?", sorted; empty when none match. `*` and `?` work as in DOS,
    // letters case-insensitively; a name that ends at a drive or folder ("B:") lists
    // every file there. Folders are never listed.
    std::vector<std::string> list(std::string_view pattern) const;
    // Deletes every file matching the pattern; 53 when none matches. A matching symbolic
    // link is deleted itself, never what it leads to.
    void remove(std::string_view pattern) const;
    // Gives an existing file a new name, possibly in another folder of the same drive:
    // 53 when `from` is missing, 58 when a file answers to `to` already, 74 when `to`
    // is on a drive with another folder.
    void rename(std::string_view from, std::string_view to) const;

    // The folders that hold the kit's own files (the instruction files that are printed
    // when the current directory has none), looked in in this order. None at first.
    void set_kit_folders(std::vector<std::filesystem::path> folders) { kit_folders_ = std::move(folders); }
    // The Linux path of the kit's own copy of the file `name` (no drive, no folder),
    // found whatever the case of its letters: the first that is a plain file this
    // program can read. None when no kit folder holds one.
    std::optional<std::filesystem::path> kit_copy(std::string_view name) const;

private:
    struct Split {
        char drive;
        std::vector<std::string> folders;  // the folder components
        std::string name;                  // the last component (may be empty or a pattern)
    };
    Split split(std::string_view dos_name) const;
    // The folder a split name lies in; for writing, none below the drive's folder may be a
    // symbolic link.
    std::filesystem::path folder_of(const Split& split, bool for_writing = false) const;
    void rename_file(std::string_view from, std::string_view to) const;

    std::array<std::filesystem::path, last_drive - first_drive + 1> drives_;
    std::vector<std::filesystem::path> kit_folders_;
};

// The run-time error number for a failed system call's errno (ENOENT 53, ENOTDIR 76,
// ENOSPC 61, EACCES 70, EIO 71, EISDIR 75...). ENOMEM is no error of the file: it throws
// std::bad_alloc, so that the program says it ran out of memory.
int error_number_for_errno(int error);

// Runs `action`; a RunTimeError it throws that names no file yet is given `dos_name`, so
// that a message outside the error screen can say which file failed.
template <class Action>
decltype(auto) naming_file(std::string_view dos_name, Action&& action);

// True when `name` (no folder part) matches a DOS wildcard pattern, letters compared
// without regard to case.
bool matches_pattern(std::string_view name, std::string_view pattern);

template <class Action>
decltype(auto) naming_file(std::string_view dos_name, Action&& action) {
    try {
        return action();
    } catch (RunTimeError& error) {
        if (error.file.empty()) error.file = dos_name;
        throw;
    }
}

}  // namespace platform
