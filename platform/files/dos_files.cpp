#include "platform/files/dos_files.h"

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <new>
#include <optional>
#include <stdexcept>
#include <system_error>

#include <sys/stat.h>
#include <unistd.h>

#include "platform/run_time_error.h"

namespace platform {

namespace fs = std::filesystem;
namespace en = error_numbers;

namespace {

[[noreturn]] void fail(int number) { throw RunTimeError{number}; }

[[noreturn]] void fail_with(const std::error_code& error) {
    fail(error_number_for_errno(error.value()));
}

// DOS compares names by folding letters to capitals; other bytes compare as they are.
char folded(char c) { return (c >= 'a' && c <= 'z') ? static_cast<char>(c - 'a' + 'A') : c; }

bool same_name(std::string_view a, std::string_view b) {
    return a.size() == b.size() &&
           std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) { return folded(x) == folded(y); });
}

bool is_separator(char c) { return c == '\\' || c == '/'; }
bool is_wildcard(char c) { return c == '*' || c == '?'; }
bool has_wildcard(std::string_view s) { return std::any_of(s.begin(), s.end(), is_wildcard); }

bool is_folder(const fs::path& path) {
    std::error_code error;
    return fs::is_directory(path, error);
}

// The entry of `folder` called `name`: the exact name when it exists, else the first
// (in byte order) whose name differs only in the case of letters.
std::optional<std::string> find_entry(const fs::path& folder, const std::string& name, bool folders_only) {
    std::error_code error;
    const fs::path exact = folder / name;
    if (fs::exists(fs::symlink_status(exact, error)) && (!folders_only || is_folder(exact))) return name;

    std::optional<std::string> found;
    fs::directory_iterator it(folder, error);
    if (error) {
        if (error.value() == ENOENT || error.value() == ENOTDIR) fail(en::path_not_found);
        fail_with(error);
    }
    for (; it != fs::directory_iterator(); it.increment(error)) {
        std::string candidate = it->path().filename().string();
        if (!same_name(candidate, name)) continue;
        if (folders_only && !is_folder(it->path())) continue;
        if (!found || candidate < *found) found = std::move(candidate);
    }
    if (error) fail_with(error);
    return found;
}

// A name that must stand for one file: no wildcards, not empty.
void require_single(std::string_view name) {
    if (name.empty() || has_wildcard(name)) fail(en::bad_file_name);
}

// Glob matching with `*` (any run, also empty) and `?` (exactly one character).
bool glob(std::string_view name, std::string_view pattern) {
    std::size_t n = 0, p = 0;
    std::size_t star = std::string_view::npos, resume = 0;
    while (n < name.size()) {
        if (p < pattern.size() && (pattern[p] == '?' || folded(pattern[p]) == folded(name[n]))) {
            ++n;
            ++p;
        } else if (p < pattern.size() && pattern[p] == '*') {
            star = p++;
            resume = n;
        } else if (star != std::string_view::npos) {
            p = star + 1;
            n = ++resume;
        } else {
            return false;
        }
    }
    while (p < pattern.size() && pattern[p] == '*') ++p;
    return p == pattern.size();
}

}  // namespace

int error_number_for_errno(int error) {
    switch (error) {
        case ENOENT: return en::file_not_found;
        case ENOTDIR:
        case ELOOP: return en::path_not_found;
        case ENAMETOOLONG:
        case EINVAL:
        case EILSEQ: return en::bad_file_name;
        case EACCES:
        case EPERM:
        case EROFS:
        case ETXTBSY: return en::permission_denied;
        case EIO:
        case ENXIO:
        case ENODEV:
        case ENOMEDIUM: return en::disk_not_ready;
        case ENOSPC:
        case EFBIG:
        case EDQUOT: return en::disk_full;
        case EEXIST:
        case ENOTEMPTY: return en::file_already_exists;
        case EMFILE:
        case ENFILE: return en::too_many_files;
        case EXDEV: return en::rename_across_disks;
        // Memory the system could not give is no fault of the file: the program ran out.
        case ENOMEM: throw std::bad_alloc();
        default: return en::path_file_access_error;  // EISDIR, EBUSY and the rest
    }
}

bool matches_pattern(std::string_view name, std::string_view pattern) {
    if (glob(name, pattern)) return true;
    // As on DOS, "*.*" and "NAME.*" also take names without an extension, and a pattern
    // ending in a point ("README.") asks for exactly such names.
    if (name.find('.') != std::string_view::npos) return false;
    if (pattern.ends_with(".*")) return glob(name, pattern.substr(0, pattern.size() - 2));
    if (pattern.ends_with('.')) return glob(name, pattern.substr(0, pattern.size() - 1));
    return false;
}

DosFiles::DosFiles() {
    std::error_code error;
    fs::path here = fs::current_path(error);
    if (error) here = ".";
    drives_.fill(here);
}

namespace {
std::size_t drive_index(char letter) {
    const char capital = folded(letter);
    if (capital < first_drive || capital > last_drive) {
        throw std::invalid_argument(std::string("no drive ") + letter + ":");
    }
    return static_cast<std::size_t>(capital - first_drive);
}
}  // namespace

void DosFiles::map_drive(char letter, fs::path folder) {
    std::error_code error;
    fs::path absolute = fs::absolute(folder, error);
    drives_[drive_index(letter)] = error ? std::move(folder) : std::move(absolute);
}

const fs::path& DosFiles::drive_folder(char letter) const { return drives_[drive_index(letter)]; }

DosFiles::Split DosFiles::split(std::string_view dos_name) const {
    // DOS ignored blanks after a name.
    while (!dos_name.empty() && dos_name.back() == ' ') dos_name.remove_suffix(1);
    if (dos_name.empty()) fail(en::bad_file_name);
    for (unsigned char c : dos_name) {
        if (c < 32 || c == 127) fail(en::bad_file_name);
    }

    Split result{current_drive, {}, {}};
    if (dos_name.size() >= 2 && dos_name[1] == ':') {
        const char letter = folded(dos_name[0]);
        if (letter < 'A' || letter > 'Z') fail(en::bad_file_name);
        if (letter < first_drive || letter > last_drive) fail(en::path_not_found);
        result.drive = letter;
        dos_name.remove_prefix(2);
    }
    if (dos_name.find(':') != std::string_view::npos) fail(en::bad_file_name);

    // The drive's folder is both its root and its current directory, so a leading
    // separator changes nothing; ".." may climb only as far as that folder.
    while (!dos_name.empty() && is_separator(dos_name.front())) dos_name.remove_prefix(1);
    std::vector<std::string> parts;
    std::size_t start = 0;
    for (;;) {
        const auto end = std::find_if(dos_name.begin() + start, dos_name.end(), is_separator);
        const std::size_t stop = static_cast<std::size_t>(end - dos_name.begin());
        parts.emplace_back(dos_name.substr(start, stop - start));
        if (end == dos_name.end()) break;
        start = stop + 1;
    }
    result.name = std::move(parts.back());
    parts.pop_back();
    for (std::string& part : parts) {
        if (part.empty() || has_wildcard(part)) fail(en::bad_file_name);
        if (part == ".") continue;
        if (part == "..") {
            if (result.folders.empty()) fail(en::path_not_found);
            result.folders.pop_back();
            continue;
        }
        result.folders.push_back(std::move(part));
    }
    if (result.name == "." || result.name == "..") fail(en::bad_file_name);
    return result;
}

fs::path DosFiles::folder_of(const Split& split, bool for_writing) const {
    fs::path folder = drive_folder(split.drive);
    // A drive whose folder is gone is a drive without a disk.
    if (!is_folder(folder)) fail(en::disk_not_ready);
    for (const std::string& part : split.folders) {
        const auto entry = find_entry(folder, part, true);
        if (!entry) fail(en::path_not_found);
        folder /= *entry;
        if (!is_folder(folder)) fail(en::path_not_found);
        // The drive's folder is taken as mapped; a link below it could lead anywhere.
        std::error_code error;
        if (for_writing && fs::is_symlink(fs::symlink_status(folder, error))) fail(en::path_file_access_error);
    }
    return folder;
}

fs::path DosFiles::existing(std::string_view dos_name) const {
    const Split parts = split(dos_name);
    require_single(parts.name);
    const fs::path folder = folder_of(parts);
    const auto entry = find_entry(folder, parts.name, false);
    if (!entry) fail(en::file_not_found);
    return folder / *entry;
}

fs::path DosFiles::for_writing(std::string_view dos_name) const {
    return naming_file(dos_name, [&] {
        const Split parts = split(dos_name);
        require_single(parts.name);
        const fs::path folder = folder_of(parts, true);
        const auto entry = find_entry(folder, parts.name, false);
        return folder / (entry ? *entry : parts.name);
    });
}

bool DosFiles::exists(std::string_view dos_name) const {
    try {
        return !is_folder(existing(dos_name));
    } catch (const RunTimeError& error) {
        if (error.number == en::file_not_found || error.number == en::path_not_found) return false;
        throw;
    }
}

namespace {
bool is_readable_file(const fs::path& path) {
    struct stat status {};
    return ::stat(path.c_str(), &status) == 0 && S_ISREG(status.st_mode) && ::access(path.c_str(), R_OK) == 0;
}
}  // namespace

bool DosFiles::readable(std::string_view dos_name) const {
    fs::path path;
    try {
        path = existing(dos_name);
    } catch (const RunTimeError&) {
        return false;
    }
    return is_readable_file(path);
}

std::optional<fs::path> DosFiles::kit_copy(std::string_view name) const {
    if (name.empty() || std::any_of(name.begin(), name.end(), [](char c) { return is_separator(c) || c == ':'; }))
        return std::nullopt;
    for (const fs::path& folder : kit_folders_) {
        if (!is_folder(folder)) continue;
        try {
            const auto entry = find_entry(folder, std::string(name), false);
            if (entry && is_readable_file(folder / *entry)) return folder / *entry;
        } catch (const RunTimeError&) {
            // A folder that cannot be read holds nothing for us.
        }
    }
    return std::nullopt;
}

std::vector<std::string> DosFiles::list(std::string_view pattern) const {
    const Split parts = split(pattern);
    const std::string wanted = parts.name.empty() ? "*.*" : parts.name;
    const fs::path folder = folder_of(parts);

    std::vector<std::string> names;
    std::error_code error;
    fs::directory_iterator it(folder, error);
    if (error) fail_with(error);
    for (; it != fs::directory_iterator(); it.increment(error)) {
        std::error_code kind_error;
        if (!it->is_regular_file(kind_error)) continue;
        std::string name = it->path().filename().string();
        if (matches_pattern(name, wanted)) names.push_back(std::move(name));
    }
    if (error) fail_with(error);
    std::sort(names.begin(), names.end());
    return names;
}

void DosFiles::remove(std::string_view pattern) const {
    naming_file(pattern, [&] {
        const Split parts = split(pattern);
        const fs::path folder = folder_of(parts, true);
        // One file by its name is found without listing the folder (when its case matches).
        if (!parts.name.empty() && !has_wildcard(parts.name)) {
            const auto entry = find_entry(folder, parts.name, false);
            std::error_code error;
            if (!entry || !fs::is_regular_file(folder / *entry, error)) fail(en::file_not_found);
            if (!fs::remove(folder / *entry, error) && error) fail_with(error);
            return;
        }
        const std::vector<std::string> names = list(pattern);
        if (names.empty()) fail(en::file_not_found);
        for (const std::string& name : names) {
            std::error_code error;
            if (!fs::remove(folder / name, error) && error) fail_with(error);
        }
    });
}

void DosFiles::rename(std::string_view from, std::string_view to) const {
    naming_file(to, [&] { rename_file(from, to); });
}

void DosFiles::rename_file(std::string_view from, std::string_view to) const {
    // Taking a file out of a folder changes that folder as much as putting one in.
    const fs::path source = for_writing(from);
    std::error_code error;
    if (!fs::exists(fs::symlink_status(source, error))) fail(en::file_not_found);
    if (is_folder(source)) fail(en::path_file_access_error);

    const Split target = split(to);
    require_single(target.name);
    // Different drives are different disks, even when they share a Linux file system.
    if (drive_folder(target.drive) != drive_folder(split(from).drive)) fail(en::rename_across_disks);
    const fs::path folder = folder_of(target, true);
    const auto entry = find_entry(folder, target.name, false);
    // Only the file itself may already answer to the new name (a change of case).
    std::error_code same_error;
    if (entry && !fs::equivalent(folder / *entry, source, same_error)) fail(en::file_already_exists);

    if (std::rename(source.c_str(), (folder / target.name).c_str()) != 0) {
        fail(error_number_for_errno(errno));
    }
}

}  // namespace platform
