#pragma once
// A text file whose presence marks something finished (a compiled set's header file): it
// appears whole or not at all. It is written under a temporary name beside its place and
// renamed into place in one step, which replaces an earlier file of that name.
#include <filesystem>
#include <string>
#include <string_view>

#include "platform/files/dos_files.h"
#include "platform/files/text_files.h"

namespace platform {

class WholeTextFile {
public:
    WholeTextFile() = default;
    // Creates (or empties) the temporary file: the place's Linux name with
    // `partial_suffix` added, in the same folder; never through a symbolic link (75).
    WholeTextFile(const DosFiles& files, std::string_view dos_name);
    // A file not yet put in place is removed.
    ~WholeTextFile();
    WholeTextFile(WholeTextFile&& other) noexcept;
    // Discards the file held before; discard it first when the new one has the same name.
    WholeTextFile& operator=(WholeTextFile&& other) noexcept;

    static constexpr std::string_view partial_suffix = ".partial";

    // True from creation until the file is put in place or discarded.
    bool is_pending() const { return !partial_path_.empty(); }
    void write(std::string_view text) { output_.write(text); }
    void write_line(std::string_view text) { output_.write_line(text); }
    // Writes out what is held and closes the temporary file, reporting any failure.
    void finish() { output_.close(); }
    // Renames the finished file into its place (run-time error when that fails; the
    // temporary file then stays pending, to be discarded).
    void put_in_place();
    // Removes the temporary file, failures ignored.
    void discard() noexcept;

private:
    const DosFiles* files_ = nullptr;
    std::string dos_name_;
    std::filesystem::path partial_path_;  // empty when nothing is pending
    TextOutput output_;
};

}  // namespace platform
